#pragma once

#include "model/common/Pendencia.h"

#include <string>

namespace zirk {

class CadastroTabelas;

// An asset of the rural activity, of the set Brasil or Exterior (`Pais`), with its value on 31/12 of
// the base year; an asset abroad also names its country (`PaisBem`).
class BemAR
{
public:
    static constexpr const char *Ficha = "Bens da Atividade Rural";

    const std::string &GetPais() const { return m_pais; }
    void SetPais(const std::string &valor) { m_pais = valor; }
    int GetPaisBem() const { return m_paisBem; }
    void SetPaisBem(int valor) { m_paisBem = valor; }
    const std::string &GetDiscriminacao() const { return m_discriminacao; }
    void SetDiscriminacao(const std::string &valor) { m_discriminacao = valor; }
    const std::string &GetCodigo() const { return m_codigo; }
    void SetCodigo(const std::string &valor) { m_codigo = valor; }
    double GetValorAnoAtual() const { return m_valorAnoAtual; }
    void SetValorAnoAtual(double valor) { m_valorAnoAtual = valor; }

    void ValidarCodigo(const std::string &codigo, const CadastroTabelas &tabelas) const;
    // The country code as the text of three digits.
    void ValidarPaisBem(const std::string &paisBem, const CadastroTabelas &tabelas) const;
    void ValidarDiscriminacao(const std::string &discriminacao) const;

    void Validar(ListaPendencias &pendencias, int item, const CadastroTabelas &tabelas) const;

private:
    std::string m_pais;
    int m_paisBem = 0;
    std::string m_discriminacao;
    std::string m_codigo;
    double m_valorAnoAtual = 0;
};

} // namespace zirk
