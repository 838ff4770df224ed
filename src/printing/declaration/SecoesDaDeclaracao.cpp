/*
 * Describes sections of one declaration by fetching its records through the facade, choosing the
 * table of columns or values that suits them and turning it into report lines. Identificacao
 * prints a card, ImpostoPago captions and values in pairs, RendJuridica a list with header, detail
 * and footer, and Conjuge three alternative boxes. The text of cards, pairs and totals is fixed
 * while the method runs, whereas the list's rows come from a source that asks its collection at
 * each use. The methods change no member and can be called in any order.
 */
#include "printing/declaration/SecoesDaDeclaracao.h"

#include "facade/IFachadaZirk.h"
#include "model/common/Formatador.h"
#include "model/common/IdDeclaracao.h"
#include "model/declaration/CadastroContribuintes.h"
#include "model/declaration/CadastroDeclaracoes.h"
#include "model/declaration/CadastroRendPJ.h"
#include "model/declaration/Conjuge.h"
#include "model/declaration/Contribuinte.h"
#include "model/declaration/Declaracao.h"
#include "model/declaration/DeclaracaoCompleta.h"
#include "model/declaration/Endereco.h"
#include "model/declaration/FamiliaRendPJ.h"
#include "model/declaration/RendPJ.h"
#include "printing/common/TabelasDasListas.h"
#include "printing/common/TabelasDeValores.h"
#include "printing/declaration/GradeDaLista.h"
#include "printing/declaration/QuadroDeValores.h"

namespace zirk {

using namespace relatorio;

namespace {

Banda Titulo(const std::string &titulo, bool dinheiro)
{
    return SecoesDeListas::Titulo(titulo, dinheiro);
}

Secao SemInformacoes(const std::string &nome, const std::string &titulo,
                     const char *texto = "Sem informações")
{
    return SecoesDeListas::SemInformacoes(nome, titulo, texto);
}

} // namespace

// The facade and the id are kept as references, not copies, so both must outlive this object; a
// temporary id would be gone once the constructing statement ends.
SecoesDaDeclaracao::SecoesDaDeclaracao(IFachadaZirk &fachada, const IdDeclaracao &id)
    : m_fachada(fachada)
    , m_id(id)
    , m_rendimentos(fachada, id)
    , m_listas(fachada, id)
    , m_resumos(fachada, id)
{
}

Secao SecoesDaDeclaracao::Identificacao() const
{
    // The taxpayer and the declaration are dereferenced at once, so both records must exist before
    // this section is described.
    const Contribuinte &contribuinte = *m_fachada.Registro<CadastroContribuintes>(m_id).Recuperar();
    const Declarante declarante {m_id, contribuinte,
                                 *m_fachada.Cadastro<CadastroDeclaracoes>().RecuperarDeclaracao(m_id)};
    // The table depends on two facts: whether the address is abroad, and whether GetRetificadora()
    // is exactly 1; other values count as not rectifying.
    const TabelaDaLista<Declarante> tabela = TabelasDasListas::Identificacao(
        contribuinte.GetEndereco().NoExteriorInformado(), declarante.declaracao.GetRetificadora() == 1);
    Banda linhas = Titulo(tabela.titulo, false);
    // Ficha reads the values into text during this call, so declarante and tabela may be local.
    const Banda ficha = GradeDaLista::Ficha(tabela.colunas, &declarante);
    linhas.insert(linhas.end(), ficha.begin(), ficha.end());
    return Secao("srIdentificacao").Linhas(std::move(linhas)).MantidaJunta();
}

Secao SecoesDaDeclaracao::ImpostoPago() const
{
    // Each value is read on its own: one that fails stays empty and the others still print.
    const TabelaDeValores tabela
        = TabelasDeValores::ImpostoPago(m_fachada.Cadastro<CadastroDeclaracoes>().RecuperarCompleta(m_id));
    // A table with no title gives an empty band here, and the pairs then simply come first.
    Banda linhas = QuadroDeValores::Titulo(tabela);
    const Banda pares = QuadroDeValores::EmPares(tabela);
    linhas.insert(linhas.end(), pares.begin(), pares.end());
    return Secao("srImpostoPago").Linhas(std::move(linhas)).MantidaJunta();
}

// The two flags choose the columns, the names, the extra CPF line and the footer. Records are not
// copied here; only the footer's totals are worked out at once.
Secao SecoesDaDeclaracao::RendJuridica(bool dependentes, bool simplificada) const
{
    const TabelaDaLista<RendPJ> tabela
        = TabelasDasListas::RendimentosPJ(m_fachada, m_id, !simplificada, dependentes);
    const std::string &titulo = tabela.titulo;
    // Built before the list because it goes into the section as its substitute; the two cases
    // differ in name and in the capital letter of the text.
    Secao substituta = dependentes ? SemInformacoes("srRendJuridicaDepSem", titulo, "Sem Informações")
                                   : SemInformacoes("srRendJuridicaSem", titulo);
    const ColunasDaLista<RendPJ> &colunas = tabela.colunas;
    const Colunas grade = GradeDaLista::Grade(colunas);
    // The source keeps shared ownership of the collection and copies of the columns' readers, so
    // it goes on working after tabela is destroyed at the end of this method.
    auto fonte = GradeDaLista::Fonte(tabela.itens(), colunas);

    Banda cabecalho = Titulo(titulo, true);
    // This must be a copy: Linhas() returns a reference into the temporary QuadroDeValores, which
    // is destroyed at the end of the statement.
    const Banda principal = QuadroDeValores().Acrescentar(tabela.cabecalho).Linhas();
    const Banda cabecas = grade.CabecasEmLinhas();
    // The header is put together in print order: title, the table's own header lines, then the
    // column heads next to the rows they name.
    cabecalho.insert(cabecalho.end(), principal.begin(), principal.end());
    cabecalho.insert(cabecalho.end(), cabecas.begin(), cabecas.end());
    Banda detalhe;
    // For dependants a line with the CPF goes above the record's grid fields. Celula::Campo names
    // a field of the source, and Fonte registers only columns whose noRelatorio is not Nada, so
    // the CPFDep column must be one of those.
    if (dependentes)
        detalhe.push_back(
            Linha {Celula::Rotulo(GradeDaLista::Cabeca(colunas, "CPFDep")), Celula::Campo("CPFDep")});
    detalhe.push_back(grade.Campos());
    CadastroRendPJ &rendPJ = m_fachada.Cadastro<CadastroRendPJ>();
    // Totals come from the register's own calculations, not from adding up the printed rows.
    // Passing the member function lets one lambda serve each total with the same id and holder or
    // dependant choice.
    const auto total
        = [&rendPJ, this, dependentes](double (CadastroRendPJ::*calcular)(const IdDeclaracao &, bool)) {
              return Celula::Rotulo(Formatador::FormatarValor((rendPJ.*calcular)(m_id, dependentes)));
          };
    Banda rodape;
    if (simplificada) {
        rodape.push_back(Linha {Celula::Rotulo("TOTAL").Negrito().Largura(60),
                                total(&CadastroRendPJ::CalcularTotalRendimentos).Largura(20).Direita(),
                                total(&CadastroRendPJ::CalcularTotalImpostoRetidoFonte).AteOFim().Direita()}
                             .ReguaAcima());
    } else {
        // The first four cells take 40 + 15 + 15 + 15 = 85 and the last runs to the margin. The
        // simplified footer has only income and tax withheld, after a caption of 60.
        rodape.push_back(Linha {Celula::Rotulo("TOTAL").Negrito().Largura(40),
                                total(&CadastroRendPJ::CalcularTotalRendimentos).Largura(15).Direita(),
                                total(&CadastroRendPJ::CalcularTotalPrevidenciaOficial).Largura(15).Direita(),
                                total(&CadastroRendPJ::CalcularTotalImpostoRetidoFonte).Largura(15).Direita(),
                                total(&CadastroRendPJ::CalcularTotalDecimoTerceiro).AteOFim().Direita()}
                             .ReguaAcima());
    }
    Lista lista(dependentes ? "jitpRendJuridicaDep" : "jitpRendJuridica", fonte);
    lista.Cabecalho(std::move(cabecalho)).Detalhe(std::move(detalhe)).Rodape(std::move(rodape));
    // Two suffixes give four names, from srRendJuridica to srRendJuridicaDepSimpl, while the
    // list's name above changes only with dependentes.
    Secao secao(std::string(dependentes ? "srRendJuridicaDep" : "srRendJuridica")
                + (simplificada ? "Simpl" : ""));
    secao.ComLista(std::move(lista)).Substituta(std::move(substituta));
    return secao;
}

std::vector<Secao> SecoesDaDeclaracao::Conjuge() const
{
    // The three boxes are described whatever the data say, and the calls to Mostrar below pick
    // them by index, so the order of the push_back calls must stay: complete, simplified, no
    // information.
    std::vector<Secao> secoes;
    secoes.push_back(m_listas.Conjuge(false));
    secoes.push_back(m_listas.Conjuge(true));
    // The box for no spouse's values has the title of the spouse's table.
    secoes.push_back(
        SemInformacoes("srConjugeSem", TabelasDeValores::Conjuge(nullptr, false).front().rotulo));
    // The class name needs its namespace because inside this method Conjuge means the member
    // function.
    zirk::Conjuge *conjuge = m_fachada.Registro<CadastroConjuges>(m_id).Recuperar();
    // The null test comes first, and simplificada starts from informados, so a null spouse is not
    // dereferenced on either line.
    const bool informados = conjuge && conjuge->GetBensComunsInformados() == 1;
    const bool simplificada = informados && conjuge->GetEhSimplificada() == 1;
    // The conditions exclude each other, so one box shows: a null spouse or values not given shows
    // the third, values given with GetEhSimplificada() equal to 1 the second, and values given
    // otherwise the first.
    secoes[0].Mostrar(informados && !simplificada);
    secoes[1].Mostrar(simplificada);
    secoes[2].Mostrar(!informados);
    return secoes;
}

} // namespace zirk
