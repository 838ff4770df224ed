/*
 * Holds one debt and the checks on it. The setters store whatever they are given, so a record may
 * be invalid until Validar is run; the field checks can be called earlier on a value not yet
 * stored.
 */
#pragma once

#include "model/common/Pendencia.h"

#include <string>

namespace zirk {

// Used by reference only, so the header needs no definition of the tables.
class CadastroTabelas;

// A debt or real charge of the sheet "Dívidas e Ônus Reais", on 31/12/2005 and 31/12/2006.
class Divida
{
public:
    static constexpr const char *Ficha = "Dívidas e Ônus Reais";

    // The labels by which the pending issues name the fields, and the sheet finds them.
    static constexpr const char *CampoCodigo = "Código do Dívida";
    static constexpr const char *CampoDiscriminacao = "Descrição da dívida";
    static constexpr const char *CampoValorAnterior = "Valor da Dívida no ano anterior";
    static constexpr const char *CampoValorAtual = "Valor da Dívida no ano atual";
    // Shared by ValidarCodigo and Validar, which keeps both texts the same.
    static constexpr const char *CodigoInvalido = "Código de dívida/obrigação em branco ou inválido";

    const std::string &GetDiscriminacao() const { return m_discriminacao; }
    void SetDiscriminacao(const std::string &valor) { m_discriminacao = valor; }
    const std::string &GetCodigo() const { return m_codigo; }
    void SetCodigo(const std::string &valor) { m_codigo = valor; }
    double GetValorAnoAnterior() const { return m_valorAnoAnterior; }
    void SetValorAnoAnterior(double valor) { m_valorAnoAnterior = valor; }
    double GetValorAnoAtual() const { return m_valorAnoAtual; }
    void SetValorAnoAtual(double valor) { m_valorAnoAtual = valor; }

    void ValidarCodigo(const std::string &codigo, const CadastroTabelas &tabelas) const;
    void ValidarDiscriminacao(const std::string &discriminacao) const;

    // Appends the issues of the stored values to the list, as row `item` of the sheet.
    void Validar(ListaPendencias &pendencias, int item, const CadastroTabelas &tabelas) const;

private:
    std::string m_discriminacao;
    std::string m_codigo;
    // Zero also stands for "not entered": Validar raises an issue when both amounts are zero.
    double m_valorAnoAnterior = 0;
    double m_valorAnoAtual = 0;
};

} // namespace zirk
