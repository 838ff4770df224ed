#pragma once

#include "model/tables/IRepositorioTabelas.h"

#include <memory>

namespace zirk {

// The one registry of reference tables: hands out one iterator per table and checks that a code
// belongs to a table. Codes are compared exactly, as text (case and blanks count).
class CadastroTabelas
{
public:
    // Makes the shared registry over the repository (a damaged table always raises); when it exists
    // already, returns it unchanged.
    static CadastroTabelas &Create(std::shared_ptr<IRepositorioTabelas> repositorio);
    // The shared registry; raises ECadastroTabelas when none was made.
    static CadastroTabelas &Instancia();
    // Drops the shared registry (at the end of the run, and between tests).
    static void Liberar();

    IteratorTabela ObterNaturezaOcupacao() { return m_repositorio->RecuperarNaturezaOcupacao(); }
    IteratorTabela ObterOcupacaoPrincipal() { return m_repositorio->RecuperarOcupacaoPrincipal(); }
    IteratorRepresentacao ObterRepresentacoes() { return m_repositorio->RecuperarRepresentacoes(); }
    IteratorCEP ObterCeps() { return m_repositorio->RecuperarCeps(); }
    IteratorTabela ObterUFs() { return m_repositorio->RecuperarUFs(); }
    IteratorTabela ObterMunicipios() { return m_repositorio->RecuperarMunicipios(); }
    IteratorTabela ObterPaises() { return m_repositorio->RecuperarPaises(); }
    IteratorTabela ObterTipoLogradouros() { return m_repositorio->RecuperarTipoLogradouros(); }
    IteratorTabela ObterDependencias() { return m_repositorio->RecuperarDependencias(); }
    IteratorTabela ObterTipoBens() { return m_repositorio->RecuperarTipoBens(); }
    IteratorTabela ObterTipoBensAR() { return m_repositorio->RecuperarTipoBensAR(); }
    IteratorTabela ObterTipoDivida() { return m_repositorio->RecuperarTipoDivida(); }
    IteratorTabela ObterTipoPagamentos() { return m_repositorio->RecuperarTipoPagamentos(); }
    IteratorTabela ObterTipoAtividadesRurais() { return m_repositorio->RecuperarTipoAtividadesRurais(); }
    IteratorTabela ObterCondicoesExploracao() { return m_repositorio->RecuperarCondicoesExploracao(); }
    IteratorTabela ObterBancos() { return m_repositorio->RecuperarBancos(); }
    IteratorTabela ObterBancosDebito() { return m_repositorio->RecuperarBancosDebito(); }

    // Raise ElementoTabelaInvalidoException unless a row, from the iterator's cursor on, has the code.
    void VerificarElemento(const ElementoTabela &elemento, IIteratorTabela &tabela);
    // The same against the second-level occupations under every first-level one.
    void VerificarElementoComposto(const ElementoTabela &elemento);
    void VerificarRepresentacao(const Representacao &representacao, IIteratorRepresentacao &tabela);
    // VerificarElemento for a bare code.
    void VerificarCodigo(const std::string &codigo, IIteratorTabela &tabela);
    // A country code, trimmed and filled with '0' on the left to three digits, against table Paises.
    void VerificarPais(const std::string &codigo);

    IRepositorioTabelas &GetRepositorio() { return *m_repositorio; }

private:
    explicit CadastroTabelas(std::shared_ptr<IRepositorioTabelas> repositorio);

    std::shared_ptr<IRepositorioTabelas> m_repositorio;
};

} // namespace zirk
