#pragma once

#include "model/declaration/IRepositorioContribuinte.h"
#include "store/declaration/FabricaContribuinte.h"
#include "store/kit/RepositorioRegistroXML.h"

namespace zirk {

// The taxpayer, with the address and the spouse inside: the element Contribuinte after IdDeclaracao.
struct RegistroContribuinteXML
{
    using Item = Contribuinte;
    using Fabrica = FabricaContribuinte;
    static constexpr const char *Elemento = FabricaContribuinte::NomeElemento;
    static constexpr const char *Antecessor = "IdDeclaracao";
    static constexpr const char *ErroRecuperando
        = "Repositório XML - Erro recuperando cache local de Contribuinte";
    static constexpr const char *SalvarAntesDeRecuperar
        = "Repositório XML - Salvar Contribuinte antes de Recuperar Contribuinte";
    static constexpr const char *ErroSalvando = "Repositório XML - Erro salvando Contribuinte";
};

class RepositorioContribuinteXML final
    : public RepositorioRegistroXML<RegistroContribuinteXML, IRepositorioContribuinte>
{
public:
    using RepositorioRegistroXML::RepositorioRegistroXML;

    void SetIgnorarErroChecksum(bool) override { }
    bool GetIgnorarErroChecksum() const override { return false; }
};

// Instantiated once, in RepositorioContribuinteXML.cpp: the files that use the repository only link to it.
extern template class RepositorioRegistroXML<RegistroContribuinteXML, IRepositorioContribuinte>;

} // namespace zirk
