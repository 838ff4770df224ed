#pragma once

#include "printing/kit/Linha.h"
#include "printing/kit/Secao.h"

#include <string>

namespace zirk {

class IFachadaZirk;
class IdDeclaracao;

// The declaration report's list sections (dependants, payments, assets, debts, campaign donations),
// each with its "Sem informações" box for an empty list, and the spouse and estate sections. Every
// list is fetched through the facade when its section is described.
class SecoesDeListas
{
public:
    SecoesDeListas(IFachadaZirk &fachada, const IdDeclaracao &id);

    relatorio::Secao Dependentes(bool completa) const;
    relatorio::Secao Pagamentos() const;
    relatorio::Secao Bens() const;
    relatorio::Secao Dividas() const;
    relatorio::Secao DoacoesCampanha() const;
    // "srConjugeComp" (the spouse filed the complete model) or "srConjugeSimp".
    relatorio::Secao Conjuge(bool simplificada) const;
    relatorio::Secao Inventariante() const;

    // A section's title, with "(Valores em Reais)" at its right when it carries money.
    static relatorio::Banda Titulo(const std::string &titulo, bool dinheiro);
    // The box that prints in place of an empty list: its title and the single line of texto.
    static relatorio::Secao SemInformacoes(const std::string &nome, const std::string &titulo,
                                           const char *texto = "Sem informações");

private:
    IFachadaZirk &m_fachada;
    const IdDeclaracao &m_id;
};

} // namespace zirk
