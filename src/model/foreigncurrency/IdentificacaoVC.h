/*
 * Groups the descriptive data of one sale, with no amounts among them. An item built on
 * ComIdentificacaoVC owns it through a unique_ptr, so callers reach it by a raw pointer that is
 * null until one is set and dangles once another replaces it. The fields are independent: setting
 * one never alters another.
 */
#pragma once

#include "base/text/DataHora.h"

#include <string>

namespace zirk {

// Who bought, what was sold and when: the identification of one sale of the demonstrative.
class IdentificacaoVC
{
public:
    const std::string &GetNomeAdquirente() const { return m_nomeAdquirente; }
    void SetNomeAdquirente(const std::string &valor) { m_nomeAdquirente = valor; }
    // The buyer's CPF or CNPJ.
    const std::string &GetNumeroAdquirente() const { return m_numeroAdquirente; }
    void SetNumeroAdquirente(const std::string &valor) { m_numeroAdquirente = valor; }
    const std::string &GetDescricaoBem() const { return m_descricaoBem; }
    void SetDescricaoBem(const std::string &valor) { m_descricaoBem = valor; }
    const std::string &GetEnderecoBem() const { return m_enderecoBem; }
    void SetEnderecoBem(const std::string &valor) { m_enderecoBem = valor; }
    const std::string &GetDescricaoOperacao() const { return m_descricaoOperacao; }
    void SetDescricaoOperacao(const std::string &valor) { m_descricaoOperacao = valor; }
    TDateTime GetDataAquisicao() const { return m_dataAquisicao; }
    void SetDataAquisicao(TDateTime valor) { m_dataAquisicao = valor; }
    TDateTime GetDataAlienacao() const { return m_dataAlienacao; }
    void SetDataAlienacao(TDateTime valor) { m_dataAlienacao = valor; }
    // Sold in instalments.
    bool GetIndicadorPrestacao() const { return m_indicadorPrestacao; }
    void SetIndicadorPrestacao(bool valor) { m_indicadorPrestacao = valor; }

private:
    std::string m_nomeAdquirente;
    // Text rather than a number, so the leading zeros of a CPF or CNPJ survive.
    std::string m_numeroAdquirente;
    std::string m_descricaoBem;
    std::string m_enderecoBem;
    std::string m_descricaoOperacao;
    // DataVazia marks a date not yet given, here and for the sale date below.
    TDateTime m_dataAquisicao = DataVazia;
    TDateTime m_dataAlienacao = DataVazia;
    // Only a flag: setting it creates no instalments, and none are held here.
    bool m_indicadorPrestacao = false;
};

} // namespace zirk
