#pragma once

#include "model/declaration/Contribuinte.h"
#include "model/declaration/IRepositorioContribuinte.h"
#include "model/kit/NaDeclaracao.h"

namespace zirk {

class CadastroTabelas;

class CadastroContribuintes : public CadastroRegistro<Contribuinte>
{
public:
    explicit CadastroContribuintes(std::shared_ptr<IRepositorioContribuinte> repositorio)
        : CadastroRegistro(repositorio)
    {
    }

    void Validar(const IdDeclaracao &id, ListaPendencias &pendencias, const CadastroTabelas &tabelas)
    {
        Recuperar(id)->Validar(pendencias, tabelas);
    }
};

// The taxpayer is checked between the CPF and name and the questions of the identification sheet.
template<>
struct NaDeclaracao<CadastroContribuintes>
    : VerificadaNaFicha<Modelos::Qualquer, EtapaVerificacao::Identificacao, Contribuinte::Ficha, ComTabelas>
{
};

} // namespace zirk
