#pragma once

#include "model/kit/NaDeclaracao.h"
#include "model/tables/IRepositorioTabelas.h"

#include <memory>

namespace zirk {

// The one registry of reference tables: hands out one iterator per table and checks that a code
// belongs to a table. Codes are compared exactly, as text (case and blanks count).
class CadastroTabelas
{
public:
    // Over the repository; a damaged table always raises.
    explicit CadastroTabelas(std::shared_ptr<IRepositorioTabelas> repositorio);

    IteratorTabela ObterNaturezaOcupacao() const { return m_repositorio->RecuperarNaturezaOcupacao(); }
    IteratorTabela ObterOcupacaoPrincipal() const { return m_repositorio->RecuperarOcupacaoPrincipal(); }
    IteratorRepresentacao ObterRepresentacoes() const { return m_repositorio->RecuperarRepresentacoes(); }
    IteratorCEP ObterCeps() const { return m_repositorio->RecuperarCeps(); }
    IteratorTabela ObterUFs() const { return m_repositorio->RecuperarUFs(); }
    IteratorTabela ObterMunicipios() const { return m_repositorio->RecuperarMunicipios(); }
    IteratorTabela ObterPaises() const { return m_repositorio->RecuperarPaises(); }
    IteratorTabela ObterTipoLogradouros() const { return m_repositorio->RecuperarTipoLogradouros(); }
    IteratorTabela ObterDependencias() const { return m_repositorio->RecuperarDependencias(); }
    IteratorTabela ObterTipoBens() const { return m_repositorio->RecuperarTipoBens(); }
    IteratorTabela ObterTipoBensAR() const { return m_repositorio->RecuperarTipoBensAR(); }
    IteratorTabela ObterTipoDivida() const { return m_repositorio->RecuperarTipoDivida(); }
    IteratorTabela ObterTipoPagamentos() const { return m_repositorio->RecuperarTipoPagamentos(); }
    IteratorTabela ObterTipoAtividadesRurais() const
    {
        return m_repositorio->RecuperarTipoAtividadesRurais();
    }
    IteratorTabela ObterCondicoesExploracao() const { return m_repositorio->RecuperarCondicoesExploracao(); }
    IteratorTabela ObterBancos() const { return m_repositorio->RecuperarBancos(); }
    IteratorTabela ObterBancosDebito() const { return m_repositorio->RecuperarBancosDebito(); }

    // Raise ElementoTabelaInvalidoException unless a row, from the iterator's cursor on, has the code.
    void VerificarElemento(const ElementoTabela &elemento, IIteratorTabela &tabela) const;
    // The same against the second-level occupations under every first-level one.
    void VerificarElementoComposto(const ElementoTabela &elemento) const;
    void VerificarRepresentacao(const Representacao &representacao, IIteratorRepresentacao &tabela) const;
    // VerificarElemento for a bare code.
    void VerificarCodigo(const std::string &codigo, IIteratorTabela &tabela) const;
    // A country code, trimmed and filled with '0' on the left to three digits, against table Paises.
    void VerificarPais(const std::string &codigo) const;

    IRepositorioTabelas &GetRepositorio() { return *m_repositorio; }

private:
    std::shared_ptr<IRepositorioTabelas> m_repositorio;
};

// The reference tables are the same for every declaration, which never writes them.
template<> struct NaDeclaracao<CadastroTabelas> : SemVerificacao
{
};

} // namespace zirk
