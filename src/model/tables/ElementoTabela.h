/*
 * Holds one code and description pair, the row type that the table iterators hand out and that
 * composite rows extend.
 */
#pragma once

#include <string>

namespace zirk {

// One row of a reference table: a code and its description.
class ElementoTabela
{
public:
    ElementoTabela() = default;
    ElementoTabela(std::string codigo, std::string descricao)
        : m_codigo(std::move(codigo))
        , m_descricao(std::move(descricao))
    {
    }
    // Being virtual, it also makes the dynamic_cast in ElementoTabelaComposite::RebobinarFilhos
    // possible.
    virtual ~ElementoTabela() = default;

    const std::string &GetCodigo() const { return m_codigo; }
    void SetCodigo(const std::string &codigo) { m_codigo = codigo; }
    const std::string &GetDescricao() const { return m_descricao; }
    void SetDescricao(const std::string &descricao) { m_descricao = descricao; }

    // Two rows with the same code but different descriptions are unequal.
    bool operator==(const ElementoTabela &outro) const
    {
        return m_codigo == outro.m_codigo && m_descricao == outro.m_descricao;
    }

private:
    std::string m_codigo;
    std::string m_descricao;
};

} // namespace zirk
