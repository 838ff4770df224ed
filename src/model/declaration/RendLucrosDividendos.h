#pragma once

#include "model/common/Pendencia.h"

#include <string>

namespace zirk {

// One line of profits and dividends received: the paying company, the value and whether the holder
// or a dependant received it. The complete model shows the lines among the exempt incomes, the
// simplified model among the other incomes of the holder or of the dependants.
class RendLucrosDividendos
{
public:
    static constexpr const char *Titular = "Titular";
    static constexpr const char *Dependente = "Dependente";
    static constexpr const char *Campo = "Botão Lucros e Dividendos";

    int GetChave() const { return m_chave; }
    void SetChave(int valor) { m_chave = valor; }
    const std::string &GetTipo() const { return m_tipo; }
    void SetTipo(const std::string &valor) { m_tipo = valor; }
    const std::string &GetCNPJ() const { return m_cnpj; }
    // Kept as digits: the mask the sheet types is removed.
    void SetCNPJ(const std::string &valor);
    const std::string &GetNome() const { return m_nome; }
    void SetNome(const std::string &valor) { m_nome = valor; }
    double GetValor() const { return m_valor; }
    void SetValor(double valor) { m_valor = valor; }

    // Raises EErroZirk for a CNPJ in blank or invalid.
    void ValidarCNPJ(const std::string &cnpj) const;
    // Raises EAvisoZirk for a name that is blank after trimming.
    void ValidarNome(const std::string &nome) const;

    // Appends the pending issues of this line, as row `item`, on the exempt-income sheet when
    // `isento` (complete model), else on the holder's or the dependants' other-income sheet.
    void Validar(ListaPendencias &pendencias, int item, bool isento) const;

    // The sheet whose button shows the line.
    std::string Ficha(bool isento) const;

private:
    int m_chave = 0;
    std::string m_tipo;
    std::string m_cnpj;
    std::string m_nome;
    double m_valor = 0;
};

} // namespace zirk
