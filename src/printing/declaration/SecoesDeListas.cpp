/*
 * Builds the list sections of the declaration report. Each list method takes a table description
 * from TabelasDasListas (title, columns, items, footer), turns the columns into a grid through
 * GradeDaLista, and joins head, detail and foot bands into a Lista. ComLista then wraps that list
 * in a Secao together with the box that replaces it when it is empty. The spouse and estate
 * sections hold a single record instead, so they are laid out as fixed lines kept together. The
 * facade and the id are held by reference, so both must outlive the object.
 */
#include "printing/declaration/SecoesDeListas.h"

#include "base/text/NumeroTexto.h"
#include "facade/IFachadaZirk.h"
#include "model/common/Formatador.h"
#include "model/common/IdDeclaracao.h"
#include "model/declaration/CadastroInventariantes.h"
#include "model/declaration/Conjuge.h"
#include "model/declaration/Dependente.h"
#include "model/declaration/FamiliaBens.h"
#include "model/declaration/FamiliaDependentes.h"
#include "model/declaration/FamiliaDividas.h"
#include "model/declaration/FamiliaEleicoes.h"
#include "model/declaration/FamiliaPagamentos.h"
#include "model/declaration/Inventariante.h"
#include "model/tables/CadastroTabelas.h"
#include "model/tables/IIteratorTabela.h"
#include "printing/common/TabelasDasListas.h"
#include "printing/common/TabelasDeValores.h"
#include "printing/declaration/GradeDaLista.h"
#include "printing/declaration/QuadroDeValores.h"
#include "printing/kit/Colunas.h"

namespace zirk {

using namespace relatorio;

namespace {

// The heads of the assets and the debts, under the note over their two value columns.
Banda CabecalhoDeBens(const std::string &titulo, const Colunas &grade)
{
    // The note row goes between the title and the column heads. It starts at 66, where
    // RodapeDeBens places the first of its two totals, so the caption is centred over both value
    // columns.
    Banda cabecalho = SecoesDeListas::Titulo(titulo, true);
    cabecalho.push_back(Linha {Celula::Rotulo("SITUAÇÃO EM").Negrito().Em(66).AteOFim().Centro()});
    cabecalho.push_back(grade.Cabecas());
    return cabecalho;
}

// The totals of the assets and the debts on one line, under their two value columns.
Banda RodapeDeBens(const TabelaDeValores &totais)
{
    // Calls valor() at once, so the totals are those in force when the section is described.
    const auto valor = [](const LinhaDeValor &linha) {
        return Celula::Rotulo(Formatador::FormatarValor(linha.valor()));
    };
    // Needs a table of at least two lines: the first gives the caption and the left total, the
    // second only its value. The caption fills 0 to 66, the first total 66 to 83 (66 + 17), and
    // the second runs from 83 to the end. These positions must follow the value columns of the
    // grid above.
    return {Linha {Celula::Rotulo(totais.at(0).rotulo).Negrito().Largura(66),
                   valor(totais.at(0)).Em(66).Largura(17).Direita(),
                   valor(totais.at(1)).Em(83).AteOFim().Direita()}
                .ReguaAcima()};
}

// The substitute takes the section's name with "Sem" added, so "srBens" is replaced by
// "srBensSem".
Secao ComLista(const std::string &nome, const std::string &titulo, Lista lista)
{
    Secao secao(nome);
    secao.ComLista(std::move(lista)).Substituta(SecoesDeListas::SemInformacoes(nome + "Sem", titulo));
    return secao;
}

// The foot of a list that has no total: an empty label gives the line a cell, and the rule above
// it closes the table.
Banda Regua()
{
    return {Linha {Celula::Rotulo("")}.ReguaAcima()};
}

} // namespace

SecoesDeListas::SecoesDeListas(IFachadaZirk &fachada, const IdDeclaracao &id)
    : m_fachada(fachada)
    , m_id(id)
{
}

Banda SecoesDeListas::Titulo(const std::string &titulo, bool dinheiro)
{
    // Returns a band of one line, to which the callers append the column heads or the record's
    // lines.
    return {Linha::Titulo(titulo, dinheiro ? QuadroDeValores::ValoresEmReais : "")};
}

Secao SecoesDeListas::SemInformacoes(const std::string &nome, const std::string &titulo, const char *texto)
{
    // The title carries no money note here, even for a section whose list has one, because no
    // value is printed. Keeping the box together stops a page break between the title and its
    // text.
    return Secao(nome).Linhas(Titulo(titulo, false)).Linhas({Linha {Celula::Rotulo(texto)}}).MantidaJunta();
}

Secao SecoesDeListas::Dependentes(bool completa) const
{
    // completa adds the money note and the total; the columns come from the same table in both
    // cases.
    const TabelaDaLista<Dependente> tabela = TabelasDasListas::Dependentes(m_fachada, m_id);
    const ColunasDaLista<Dependente> &colunas = tabela.colunas;
    const Colunas grade = GradeDaLista::Grade(colunas);
    Banda cabecalho = Titulo(tabela.titulo, completa);
    cabecalho.push_back(grade.Cabecas());
    Banda rodape;
    // Without completa the footer band stays empty and tabela.rodape is not read at all. With it,
    // the caption fills 0 to 80 and the total runs from there to the end.
    if (completa)
        rodape.push_back(Linha {
            Celula::Rotulo(tabela.rodape.at(0).rotulo).Negrito().Largura(80),
            Celula::Rotulo(Formatador::FormatarValor(tabela.rodape.at(0).valor())).Em(80).AteOFim().Direita()}
                             .ReguaAcima());
    Lista lista("jitpDependentes", GradeDaLista::Fonte(tabela.itens(), colunas));
    lista.Cabecalho(std::move(cabecalho)).Detalhe({grade.Campos()}).Rodape(std::move(rodape));
    return ComLista("srDependentes", tabela.titulo, std::move(lista));
}

Secao SecoesDeListas::Pagamentos() const
{
    const TabelaDaLista<Pagamento> tabela = TabelasDasListas::Pagamentos(m_fachada, m_id);
    const ColunasDaLista<Pagamento> &colunas = tabela.colunas;
    const Colunas grade = GradeDaLista::Grade(colunas);
    Banda cabecalho = Titulo(tabela.titulo, true);
    cabecalho.push_back(grade.Cabecas());
    Lista lista("jitpPagamentos", GradeDaLista::Fonte(tabela.itens(), colunas));
    // A payment takes two lines: the grid's fields, then the dependant's label and name. Those two
    // are found by field name, so the names here must match the ones the columns give to the
    // source.
    lista.Cabecalho(std::move(cabecalho))
        .Detalhe(
            {grade.Campos(),
             Linha {Celula::Campo("LabelNomeDependente").Em(8), Celula::Campo("NomeDependente").AteOFim()}})
        .Rodape(Regua());
    return ComLista("srPagamentos", tabela.titulo, std::move(lista));
}

Secao SecoesDeListas::Bens() const
{
    const TabelaDaLista<Bem> tabela = TabelasDasListas::Bens(m_fachada, m_id);
    const ColunasDaLista<Bem> &colunas = tabela.colunas;
    const Colunas grade = GradeDaLista::Grade(colunas);
    Lista lista("jitpBens", GradeDaLista::Fonte(tabela.itens(), colunas));
    // The second line of an asset shows its country. The name starts at 15 and is 51 wide, ending
    // at 66, just where the value columns begin.
    lista.Cabecalho(CabecalhoDeBens(tabela.titulo, grade))
        .Detalhe({grade.Campos(),
                  Linha {Celula::Campo("CodPais").Em(10), Celula::Campo("NomePais").Em(15).Largura(51)}})
        .Rodape(RodapeDeBens(tabela.rodape));
    return ComLista("srBens", tabela.titulo, std::move(lista));
}

Secao SecoesDeListas::Dividas() const
{
    const TabelaDaLista<Divida> tabela = TabelasDasListas::Dividas(m_fachada, m_id);
    const ColunasDaLista<Divida> &colunas = tabela.colunas;
    const Colunas grade = GradeDaLista::Grade(colunas);
    Lista lista("jitpDividas", GradeDaLista::Fonte(tabela.itens(), colunas));
    // Shares its head and foot with the assets, so the value columns of the debts must keep the
    // same positions. A debt has one detail line.
    lista.Cabecalho(CabecalhoDeBens(tabela.titulo, grade))
        .Detalhe({grade.Campos()})
        .Rodape(RodapeDeBens(tabela.rodape));
    return ComLista("srDividas", tabela.titulo, std::move(lista));
}

Secao SecoesDeListas::DoacoesCampanha() const
{
    const TabelaDaLista<Eleicao> tabela = TabelasDasListas::DoacoesCampanha(m_fachada, m_id);
    const std::string &titulo = tabela.titulo;
    const ColunasDaLista<Eleicao> &colunas = tabela.colunas;
    const Colunas grade = GradeDaLista::Grade(colunas);
    Banda cabecalho = Titulo(titulo, true);
    cabecalho.push_back(grade.Cabecas());
    Lista lista("jitpDoacoesCampanha", GradeDaLista::Fonte(tabela.itens(), colunas));
    lista.Cabecalho(std::move(cabecalho)).Detalhe({grade.Campos()}).Rodape(Regua());
    return ComLista("srDoacoesCampanha", titulo, std::move(lista));
}

Secao SecoesDeListas::Conjuge(bool simplificada) const
{
    // simplificada selects both the lines of the table and the name of the section, so the two
    // must be changed together.
    const TabelaDeValores tabela
        = TabelasDeValores::Conjuge(m_fachada.Registro<CadastroConjuges>(m_id).Recuperar(), simplificada);
    const Banda quadro = QuadroDeValores().Acrescentar(tabela).Linhas();
    // The title lines must come first, since the box's lines are appended behind them.
    Banda linhas = QuadroDeValores::Titulo(tabela);
    linhas.insert(linhas.end(), quadro.begin(), quadro.end());
    return Secao(simplificada ? "srConjugeSimp" : "srConjugeComp").Linhas(std::move(linhas)).MantidaJunta();
}

Secao SecoesDeListas::Inventariante() const
{
    // The zirk:: prefix is needed because inside this class the plain name finds the method, not
    // the type. Espolio supplies just the title and the columns; the record is fetched below.
    const TabelaDaLista<zirk::Inventariante> tabela = TabelasDasListas::Espolio();
    Banda linhas = Titulo(tabela.titulo, false);
    // Ficha lays the single record out as a form, using the same kind of column descriptions as
    // the lists.
    const Banda ficha
        = GradeDaLista::Ficha(tabela.colunas, m_fachada.Registro<CadastroInventariantes>(m_id).Recuperar());
    linhas.insert(linhas.end(), ficha.begin(), ficha.end());
    return Secao("srInventariante").Linhas(std::move(linhas)).MantidaJunta();
}

} // namespace zirk
