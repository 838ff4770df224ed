/*
 * Builds lookup tables from plain rows given by a test and hands them out through iterators. Each
 * setter builds a new list, so calling it again replaces the earlier rows instead of adding to
 * them. Each retrieval passes through AntesDeRecuperar first, which either throws the configured
 * failure or counts the call.
 */
#include "common/model/RepositorioTabelasMemoria.h"

#include "model/tables/ElementoTabelaComposite.h"

namespace zirk::teste {

RepositorioTabelasMemoria::Lista<ElementoTabela> RepositorioTabelasMemoria::CriarLista(const Linhas &linhas)
{
    auto lista = std::make_shared<ListaPossuidora<ElementoTabela>>();
    // Rows keep the order given, and repeated codes are not filtered here.
    for (const auto &[codigo, descricao] : linhas)
        lista->Adicionar(std::make_unique<ElementoTabela>(codigo, descricao));
    return lista;
}

void RepositorioTabelasMemoria::SetCeps(const std::vector<LinhaCep> &linhas)
{
    m_ceps = std::make_shared<ListaPossuidora<Cep>>();
    for (const LinhaCep &linha : linhas) {
        auto cep = std::make_unique<Cep>();
        cep->SetCodigoMunicipio(linha.codigoMunicipio);
        cep->SetCEPInicial(linha.cepInicial);
        cep->SetCEPFinal(linha.cepFinal);
        m_ceps->Adicionar(std::move(cep));
    }
}

void RepositorioTabelasMemoria::SetRepresentacoes(const std::vector<LinhaRepresentacao> &linhas)
{
    m_representacoes = std::make_shared<ListaPossuidora<Representacao>>();
    for (const LinhaRepresentacao &linha : linhas) {
        auto representacao = std::make_unique<Representacao>();
        representacao->SetCodigo(linha.codigo);
        representacao->SetPais(linha.pais);
        representacao->SetCidade(linha.cidade);
        representacao->SetRepresentacao(linha.representacao);
        m_representacoes->Adicionar(std::move(representacao));
    }
}

void RepositorioTabelasMemoria::SetOcupacaoPrincipal(const std::vector<GrupoOcupacao> &grupos)
{
    m_ocupacoes = std::make_shared<ListaPossuidora<ElementoTabela>>();
    // A group with no children still gets an iterator, over an empty list.
    for (const GrupoOcupacao &grupo : grupos) {
        // The children's list lives as long as the iterator the group holds.
        auto filhos = std::make_shared<ColecaoElementosTabela>(Visao(CriarLista(grupo.filhos)));
        m_ocupacoes->Adicionar(
            std::make_unique<ElementoTabelaComposite>(grupo.codigo, grupo.descricao, filhos));
    }
}

void RepositorioTabelasMemoria::AntesDeRecuperar()
{
    // The failure is thrown before the count, so failed retrievals do not show in recuperacoes. It
    // is not cleared here, so later calls fail too while it remains set.
    if (m_falha)
        std::rethrow_exception(m_falha);
    ++recuperacoes;
}

IteratorTabela RepositorioTabelasMemoria::Recuperar(Tabela tabela)
{
    AntesDeRecuperar();
    return Iterador(m_tabelas[tabela]);
}

IteratorTabela RepositorioTabelasMemoria::RecuperarOcupacaoPrincipal()
{
    AntesDeRecuperar();
    IteratorTabela grupos = Iterador(m_ocupacoes);
    // Each group received its children's iterator once, in SetOcupacaoPrincipal, and successive
    // calls share it. Without this step, a position left by an earlier reader would carry over to
    // the next one.
    ElementoTabelaComposite::RebobinarFilhos(grupos->GetLista());
    return grupos;
}

IteratorRepresentacao RepositorioTabelasMemoria::RecuperarRepresentacoes()
{
    AntesDeRecuperar();
    return Iterador(m_representacoes);
}

IteratorCEP RepositorioTabelasMemoria::RecuperarCeps()
{
    AntesDeRecuperar();
    return Iterador(m_ceps);
}

} // namespace zirk::teste
