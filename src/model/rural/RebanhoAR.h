#pragma once

#include "model/common/Pendencia.h"

#include <string>

namespace zirk {

// The movement in the base year of the herd of one species (1 to 5), of the set Brasil or Exterior
// (`Pais`), in heads.
class RebanhoAR
{
public:
    static constexpr const char *Ficha = "Movimentação do Rebanho";
    static constexpr int QuantidadeEspecies = 5;

    const std::string &GetPais() const { return m_pais; }
    void SetPais(const std::string &valor) { m_pais = valor; }
    int GetCodigo() const { return m_codigo; }
    void SetCodigo(int valor) { m_codigo = valor; }
    double GetEstoqueInicial() const { return m_estoqueInicial; }
    void SetEstoqueInicial(double valor) { m_estoqueInicial = valor; }
    double GetAquisicoes() const { return m_aquisicoes; }
    void SetAquisicoes(double valor) { m_aquisicoes = valor; }
    double GetNascidos() const { return m_nascidos; }
    void SetNascidos(double valor) { m_nascidos = valor; }
    double GetConsumosPerdas() const { return m_consumosPerdas; }
    void SetConsumosPerdas(double valor) { m_consumosPerdas = valor; }
    double GetVendas() const { return m_vendas; }
    void SetVendas(double valor) { m_vendas = valor; }
    double GetEstoqueFinal() const
    {
        return EstoqueFinal(m_estoqueInicial, m_aquisicoes, m_nascidos, m_consumosPerdas, m_vendas);
    }

    // Each check puts the candidate in place of its quantity, keeps the other four as stored, and
    // refuses a final stock below zero.
    void ValidarEstoqueInicial(double valor) const;
    void ValidarAquisicoes(double valor) const;
    void ValidarNascidos(double valor) const;
    void ValidarConsumosPerdas(double valor) const;
    void ValidarVendas(double valor) const;

    void Validar(ListaPendencias &pendencias, int item) const;

private:
    static double EstoqueFinal(double inicial, double aquisicoes, double nascidos, double consumosPerdas,
                               double vendas)
    {
        return inicial + aquisicoes + nascidos - (consumosPerdas + vendas);
    }
    static void ValidarSaldo(double estoqueFinal);

    std::string m_pais;
    int m_codigo = 0;
    double m_estoqueInicial = 0;
    double m_aquisicoes = 0;
    double m_nascidos = 0;
    double m_consumosPerdas = 0;
    double m_vendas = 0;
};

} // namespace zirk
