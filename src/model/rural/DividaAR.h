#pragma once

#include "model/common/Pendencia.h"

#include <string>

namespace zirk {

// A debt tied to the rural activity, of the set Brasil or Exterior (`Pais`): contracted before and
// in the base year, and what was paid of it in the base year.
class DividaAR
{
public:
    static constexpr const char *Ficha = "Dívidas Vinculadas à Atividade Rural";

    const std::string &GetPais() const { return m_pais; }
    void SetPais(const std::string &valor) { m_pais = valor; }
    const std::string &GetDiscriminacao() const { return m_discriminacao; }
    void SetDiscriminacao(const std::string &valor) { m_discriminacao = valor; }
    double GetContraidaAnoAnterior() const { return m_contraidaAnoAnterior; }
    void SetContraidaAnoAnterior(double valor) { m_contraidaAnoAnterior = valor; }
    double GetContraidaAnoAtual() const { return m_contraidaAnoAtual; }
    void SetContraidaAnoAtual(double valor) { m_contraidaAnoAtual = valor; }
    double GetPagaAnoAtual() const { return m_pagaAnoAtual; }
    void SetPagaAnoAtual(double valor) { m_pagaAnoAtual = valor; }

    void ValidarDiscriminacao(const std::string &discriminacao) const;

    void Validar(ListaPendencias &pendencias, int item) const;

private:
    std::string m_pais;
    std::string m_discriminacao;
    double m_contraidaAnoAnterior = 0;
    double m_contraidaAnoAtual = 0;
    double m_pagaAnoAtual = 0;
};

} // namespace zirk
