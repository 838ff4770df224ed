/*
 * Holds the figures of one cash sale as plain stored values: each setter writes one field, and
 * nothing is computed from the others. Sales are gathered in the owning collection aliased at the
 * end, which an Especie item holds. A pointer to a sale therefore lasts only as long as that
 * collection does.
 */
#pragma once

#include "base/text/DataHora.h"
#include "model/foreigncurrency/ColecaoPartesVC.h"

#include <string>

namespace zirk {

// One sale of foreign currency in cash.
class CustoAlienacaoEspecie
{
public:
    int GetNumeroItem() const { return m_numeroItem; }
    void SetNumeroItem(int valor) { m_numeroItem = valor; }
    const std::string &GetNomeAdquirente() const { return m_nomeAdquirente; }
    void SetNomeAdquirente(const std::string &valor) { m_nomeAdquirente = valor; }
    // The buyer's CPF or CNPJ.
    const std::string &GetAdquirente() const { return m_adquirente; }
    void SetAdquirente(const std::string &valor) { m_adquirente = valor; }
    TDateTime GetDataAlienacao() const { return m_dataAlienacao; }
    void SetDataAlienacao(TDateTime valor) { m_dataAlienacao = valor; }
    double GetAlienacao() const { return m_alienacao; }
    void SetAlienacao(double valor) { m_alienacao = valor; }
    // Quantity of the currency sold.
    double GetQuantidadeAlienada() const { return m_quantidadeAlienada; }
    void SetQuantidadeAlienada(double valor) { m_quantidadeAlienada = valor; }
    // Unit cost.
    double GetCusto() const { return m_custo; }
    void SetCusto(double valor) { m_custo = valor; }
    // Stored apart from the unit cost and the quantity: changing either leaves this total as it
    // was.
    double GetCustoTotal() const { return m_custoTotal; }
    void SetCustoTotal(double valor) { m_custoTotal = valor; }
    // Especie stores a gain of its own, so changing this one does not update it.
    double GetGanhoCapital() const { return m_ganhoCapital; }
    void SetGanhoCapital(double valor) { m_ganhoCapital = valor; }

private:
    int m_numeroItem = 0;
    std::string m_nomeAdquirente;
    std::string m_adquirente;
    // Holds DataVazia until a date is set.
    TDateTime m_dataAlienacao = DataVazia;
    double m_alienacao = 0;
    double m_quantidadeAlienada = 0;
    double m_custo = 0;
    double m_custoTotal = 0;
    double m_ganhoCapital = 0;
};

using ColecaoCustoAlienacaoEspecie = ColecaoPartesVC<CustoAlienacaoEspecie>;

} // namespace zirk
