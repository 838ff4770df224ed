/*
 * Describes the estate executor's record to RepositorioRegistroXML: where its element stands,
 * which messages its failures carry, and how it is turned into XML and back. The conversions only
 * forward to FabricaInventariante.
 */
#pragma once

#include "model/declaration/FamiliaInventariante.h"
#include "store/declaration/FabricaInventariante.h"
#include "store/kit/RepositorioRegistroXML.h"

namespace zirk {

// The estate executor: the element Inventariante after Dividas.
struct RegistroInventarianteXML
{
    using Item = Inventariante;
    static constexpr const char *Elemento = FabricaInventariante::NomeElemento;
    static constexpr const char *Antecessor = "Dividas";
    static constexpr const char *ErroRecuperando
        = "Repositório XML - Erro recuperando cache local de Inventariante!";
    static constexpr const char *SalvarAntesDeRecuperar
        = "Repositório XML - Salvar Inventariante antes de Recuperar Inventariante";
    static constexpr const char *ErroSalvando = "Repositório XML - Erro salvando Inventariante";

    // The element belongs to rascunho, so it is valid only while that document lives. Taking the
    // address of a reference means the factory's null case does not arise here.
    static pugi::xml_node Gerar(const Inventariante &i, pugi::xml_document *rascunho, const std::string &uri)
    {
        return FabricaInventariante::GerarElemento(&i, Elemento, rascunho, uri);
    }
    // The declaration's identity is not needed to build an executor, so it is left unnamed. An
    // absent element gives a blank executor.
    static std::unique_ptr<Inventariante> Ler(pugi::xml_node no, const IdDeclaracao &)
    {
        return FabricaInventariante::LerElemento(no);
    }
};

using RepositorioInventarianteXML = RepositorioRegistroXML<RegistroInventarianteXML>;

// Instantiated once, in RepositorioInventarianteXML.cpp: the files that use the repository only link to it.
extern template class RepositorioRegistroXML<RegistroInventarianteXML>;

} // namespace zirk
