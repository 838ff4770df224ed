/*
 * Prints a declaration as plain text by walking a fixed table of sections and running those that
 * fit its model, complete or simplified, and the caller's selection. A section reads its records
 * through the facade, gets a description of columns or value lines from the shared table makers,
 * and hands it to one of two interpreters: ImprimirItemDaLista for an item of a list,
 * ImprimirTabela for captions with values. Variable income has line writers of its own. They share
 * one ImpTexto, whose page position carries over from section to section, so the order of the
 * calls is the order on paper. Nothing goes to the printer until the last section has been
 * spooled.
 */
#include "printing/text/ImpressaoDeclaracaoTXT.h"

#include "printing/common/CabecalhoDaDeclaracao.h"
#include "printing/common/NomeDoDocumento.h"
#include "printing/common/NomesImpressos.h"

#include "base/text/NumeroTexto.h"
#include "base/text/Texto.h"
#include "model/common/Formatador.h"
#include "model/declaration/Bem.h"
#include "model/declaration/CadastroContribuintes.h"
#include "model/declaration/CadastroDeclaracoes.h"
#include "model/declaration/CadastroInventariantes.h"
#include "model/declaration/CadastroRendImpostoPago.h"
#include "model/declaration/CadastroRendIsentosNaoTributaveis.h"
#include "model/declaration/CadastroRendTribExclusiva.h"
#include "model/declaration/CadastroRendimentosPFExterior.h"
#include "model/declaration/CalculosResumoCompleta.h"
#include "model/declaration/CalculosResumoSimples.h"
#include "model/declaration/CalculosTransporte.h"
#include "model/declaration/ColecaoRendimentosPF.h"
#include "model/declaration/Conjuge.h"
#include "model/declaration/Contribuinte.h"
#include "model/declaration/ControladorResumos.h"
#include "model/declaration/Declaracao.h"
#include "model/declaration/DeclaracaoCompleta.h"
#include "model/declaration/Dependente.h"
#include "model/declaration/Divida.h"
#include "model/declaration/Endereco.h"
#include "model/declaration/FamiliaBens.h"
#include "model/declaration/FamiliaDependentes.h"
#include "model/declaration/FamiliaDividas.h"
#include "model/declaration/FamiliaEleicoes.h"
#include "model/declaration/FamiliaPagamentos.h"
#include "model/declaration/FamiliaRendLucrosDividendos.h"
#include "model/declaration/FamiliaRendPJ.h"
#include "model/declaration/InformacoesBancarias.h"
#include "model/declaration/Inventariante.h"
#include "model/declaration/Pagamento.h"
#include "model/declaration/RendImpostoPago.h"
#include "model/declaration/RendIsentosNaoTributaveis.h"
#include "model/declaration/RendLucrosDividendos.h"
#include "model/declaration/RendPJ.h"
#include "model/declaration/RendTribExclusiva.h"
#include "model/declaration/RendimentoPFExterior.h"
#include "model/rural/BemAR.h"
#include "model/rural/CadastroRebanhoAR.h"
#include "model/rural/CadastroReceitasDespesasAR.h"
#include "model/rural/CadastroResultadoAR.h"
#include "model/rural/DividaAR.h"
#include "model/rural/FamiliaBensAR.h"
#include "model/rural/FamiliaDividasAR.h"
#include "model/rural/FamiliaIdentificacaoAR.h"
#include "model/rural/IIteratorRebanhoAR.h"
#include "model/rural/IIteratorReceitasDespesasAR.h"
#include "model/rural/IIteratorReceitasDespesasExteriorAR.h"
#include "model/rural/IdentificacaoAR.h"
#include "model/rural/RebanhoAR.h"
#include "model/rural/ReceitaDespesaAR.h"
#include "model/rural/ReceitaDespesaExteriorAR.h"
#include "model/rural/ResultadoAR.h"
#include "model/variableincome/CadastroRendaVariavel.h"
#include "model/variableincome/CadastroRendaVariavelPlanilha.h"
#include "model/variableincome/FamiliaRendaVariavel.h"
#include "model/variableincome/FamiliaRendaVariavelPlanilha.h"
#include "model/variableincome/GanhosLiquidosPerdas.h"
#include "model/variableincome/RendaVariavel.h"
#include "model/variableincome/RendaVariavelPlanilha.h"
#include "printing/common/TabelasDaAtividadeRural.h"
#include "printing/common/TabelasDaRendaVariavel.h"
#include "printing/common/TabelasDasListas.h"
#include "printing/common/TabelasDeValores.h"

#include <algorithm>
#include <functional>
#include <optional>
#include <utility>

namespace zirk {

namespace {

// One section of the text mode: the model that prints it, the flags of the selection that choose it
// (any of them) and how it prints.
struct SecaoDoTexto
{
    // Ambos prints for either model. The other two exclude each other, so a section whose form
    // differs between the models has a row for each.
    enum class Modelo { Ambos, Completo, Simplificado };

    Modelo modelo;
    // One of these flags being on is enough to print the section. The row keeps pointers and not
    // copies, so the names must last as long as the static table, as string literals do.
    std::vector<const char *> bandeiras;
    // The common signature of a section. A printing method that needs one more argument, such as
    // complete or abroad, is wrapped in a lambda in the table that fixes it.
    std::function<void(ImpTexto &, IFachadaZirk &, const IdDeclaracao &)> imprimir;
};

// The sections in the text mode's order, which is its own; a model's rows that stand in the place of
// the other model's follow them.
const std::vector<SecaoDoTexto> &SecoesDoTexto()
{
    using I = ImpressaoDeclaracaoTXT;
    using V = SrVisible;
    using M = SecaoDoTexto::Modelo;
    using Id = const IdDeclaracao &;
    // clang-format off
    static const std::vector<SecaoDoTexto> secoes {
        {M::Ambos, {"Identificacao"}, &I::ImprimirIdentificacao},
        {M::Completo, {"RendJuridica"},
         [](ImpTexto &imp, IFachadaZirk &f, Id id) { I::ImprimirRendimentosPJ(imp, f, id, true); }},
        {M::Simplificado, {"RendJuridicaSimpl"},
         [](ImpTexto &imp, IFachadaZirk &f, Id id) { I::ImprimirRendimentosPJ(imp, f, id, false); }},
        {M::Completo, {"RendJuridicaDep"},
         [](ImpTexto &imp, IFachadaZirk &f, Id id) { I::ImprimirRendimentosPJDependentes(imp, f, id, true); }},
        {M::Simplificado, {"RendJuridicaDepSimpl"},
         [](ImpTexto &imp, IFachadaZirk &f, Id id) { I::ImprimirRendimentosPJDependentes(imp, f, id, false); }},
        {M::Completo, {"RendFisica"}, &I::ImprimirRendimentosPF},
        {M::Completo, {"RendFisicaDep"}, &I::ImprimirRendimentosPFDependentes},
        {M::Completo, {"Isentos"}, &I::ImprimirRendimentosIsentos},
        {M::Completo, {"Exclusiva"}, &I::ImprimirRendimentosExclusivos},
        {M::Completo, {"ImpostoPago"}, &I::ImprimirImpostoPago},
        {M::Simplificado, {"DemaisRendTitSimpl"}, &I::ImprimirDemaisRendimentosTitular},
        {M::Simplificado, {"DemaisRendDepSimpl"}, &I::ImprimirDemaisRendimentosDependentes},
        {M::Simplificado, {"TransportesSimpl"}, &I::ImprimirTransportes},
        {M::Ambos, {"Dependentes"}, I::ImprimirDependentes},
        {M::Completo, {"Pagamentos"}, I::ImprimirPagamentos},
        {M::Ambos, {"Bens"}, I::ImprimirBens},
        {M::Ambos, {"Dividas"}, I::ImprimirDividas},
        {M::Ambos, {V::ConjugeComp, V::ConjugeSimp}, &I::ImprimirConjuge},
        {M::Ambos, {"Espolio"}, &I::ImprimirEspolio},
        {M::Ambos, {"DoacoesCampanha"}, I::ImprimirDoacoesCampanha},
        {M::Completo, {"Resumo"}, &I::ImprimirResumoCompleta},
        {M::Simplificado, {"ResumoSimpl"}, &I::ImprimirResumoSimplificada},
        {M::Ambos, {V::AtividadeRuralBrasil},
         [](ImpTexto &imp, IFachadaZirk &f, Id id) { I::ImprimirAtividadeRural(imp, f, id, false); }},
        {M::Ambos, {V::AtividadeRuralExterior},
         [](ImpTexto &imp, IFachadaZirk &f, Id id) { I::ImprimirAtividadeRural(imp, f, id, true); }},
        {M::Ambos, {V::RendaVariavel}, &I::ImprimirRendaVariavel},
        {M::Ambos, {V::RendaVariavelPlanilha}, &I::ImprimirRendaVariavelPlanilha},
    };
    // clang-format on
    return secoes;
}

// Compares two answers: whether the row is for the complete model and whether the declaration is
// complete. For a simplified declaration a Completo row gives true == false and is left out, while
// a Simplificado row gives false == false and prints.
bool DoModelo(const SecaoDoTexto &secao, bool completa)
{
    return secao.modelo == SecaoDoTexto::Modelo::Ambos
        || (secao.modelo == SecaoDoTexto::Modelo::Completo) == completa;
}

} // namespace

// Gives one inner list for each section the model prints, in printing order. Flags that choose the
// same section stay together: the spouse's section yields one entry with two names, not two
// entries. It goes through the same DoModelo test as the printing, so the two agree on what
// belongs to a model.
std::vector<std::vector<std::string>> ImpressaoDeclaracaoTXT::BandeirasDasSecoes(bool completa)
{
    std::vector<std::vector<std::string>> bandeiras;
    for (const SecaoDoTexto &secao : SecoesDoTexto())
        if (DoModelo(secao, completa))
            bandeiras.emplace_back(secao.bandeiras.begin(), secao.bandeiras.end());
    return bandeiras;
}

// Spools the whole declaration before sending it, and returns the engine's answer about the
// sending. A chosen section with no data decides for itself whether to print its title, an empty
// block or nothing, so being selected does not mean that lines appear.
bool ImpressaoDeclaracaoTXT::ImprimirDeclaracaoTexto(ExecucaoImpTexto &execucao,
                                                     std::shared_ptr<IFachadaZirk> fachada,
                                                     const IdDeclaracao &declaracao, const SrVisible *selecao,
                                                     const std::string &acentuacao, const TMsgErro &mensagens)
{
    // An exception leaves here with the job neither sent nor freed: the engine is released on
    // unwinding only, nothing reaches the printer.
    auto imp = std::make_unique<ImpTexto>(execucao, mensagens);
    // The mode and the header must be in place before the first section prints: the conversion is
    // applied to the lines as they are spooled, and the header goes out with the page that the
    // first line opens.
    imp->DefinirAcentuacao(acentuacao);
    imp->DefinirDocumento(NomeDoDocumento::De(declaracao.GetCPFFormatado(), NomeDoDocumento::Declaracao));
    DefinirCabecalhoDeclaracao(*imp, declaracao);

    const bool completa = declaracao.GetCompleta();
    for (const SecaoDoTexto &secao : SecoesDoTexto()) {
        if (!DoModelo(secao, completa))
            continue;
        // A null selection means the whole declaration. The null test has to come first, because
        // the lambda after it dereferences the pointer.
        if (selecao == nullptr
            || std::any_of(secao.bandeiras.begin(), secao.bandeiras.end(),
                           [selecao](const char *bandeira) { return selecao->Ligada(bandeira); }))
            secao.imprimir(*imp, *fachada, declaracao);
    }
    return imp->EnviarImpressora();
}

// Pads the caption so that values under one another start in the same column: with a width of 6,
// "CPF" becomes "CPF   " and the value follows. Caption and value reach the engine as one text, so
// together they count towards its wrapping width.
void ImpressaoDeclaracaoTXT::ImprimirRotulo(ImpTexto &imp, const std::string &rotulo,
                                            const std::string &valor, std::size_t largura)
{
    imp.ImprimirTexto(Texto::PreencherDireita(rotulo, largura) + valor);
}

// Formats the amount and leaves the alignment to ImprimirRotulo, so amounts and plain texts
// printed with the same width begin in the same column.
void ImpressaoDeclaracaoTXT::ImprimirValor(ImpTexto &imp, const std::string &rotulo, double valor,
                                           std::size_t largura)
{
    ImprimirRotulo(imp, rotulo, Formatador::FormatarValor(valor), largura);
}

// Prints a caption of several lines with the value beside the last one. For {"Total", "do ano"}
// and a width of 10, "Total" goes on a line alone and "do ano    " is followed by the amount. The
// flag pads the lines above the last; the last is padded in either case. `textos` needs at least
// one entry, since the loop and the final line both step back from its end.
void ImpressaoDeclaracaoTXT::ImprimirItem(ImpTexto &imp, const std::vector<std::string> &textos, double valor,
                                          bool cabecalhosPreenchidos, std::size_t largura)
{
    for (auto texto = textos.begin(); texto + 1 != textos.end(); ++texto)
        imp.ImprimirTexto(cabecalhosPreenchidos ? Texto::PreencherDireita(*texto, largura) : *texto);
    ImprimirValor(imp, *(textos.end() - 1), valor, largura);
}

// A blank line is a text of one blank, so it takes the same path through the engine as any other
// line and uses up room on the page.
void ImpressaoDeclaracaoTXT::ImprimirBranco(ImpTexto &imp)
{
    imp.ImprimirTexto(" ");
}

// The room reserved here covers the title block and one line below it, nothing above. A caller
// that prints lines which belong over the title must reserve for the whole group before its first
// line, or the page may end between them and the title.
void ImpressaoDeclaracaoTXT::ImprimirTitulo(ImpTexto &imp, const std::string &titulo)
{
    // A title at the foot of a page, away from what it names, says nothing: the block and the first
    // line under it go to the next page together.
    imp.ManterJuntas(LinhasDoTitulo + 1);
    imp.ImprimirTraco();
    imp.ImprimirTexto(titulo);
    imp.ImprimirTraco();
}

// Builds the page header from the shared description of the declaration. Where a caption has
// several lines in the text mode, the last one is taken, so each entry gives one header line; CPF
// and name are joined to their values. Clearing comes first because the header belongs to the run
// and adding only appends: without it the lines of an earlier job would stay on top.
void ImpressaoDeclaracaoTXT::DefinirCabecalhoDeclaracao(ImpTexto &imp, const IdDeclaracao &declaracao)
{
    const CabecalhoDaDeclaracao cabecalho = CabecalhoDaDeclaracao::De(declaracao);
    imp.LimparCabecalho();
    imp.AdicionarCabecalho(cabecalho.imposto.LinhasNoTexto().back());
    imp.AdicionarCabecalho(cabecalho.cpf.LinhasNoTexto().back() + cabecalho.cpf.texto());
    imp.AdicionarCabecalho(cabecalho.nome.LinhasNoTexto().back() + cabecalho.nome.texto());
    imp.AdicionarCabecalho(cabecalho.exercicio.LinhasNoTexto().back());
}

namespace {

// Each item of a list, in the list's order.
template<class Iterador, class Acao> void ParaCadaItem(const Iterador &itens, Acao acao)
{
    // The item is dereferenced without a test, so the positions from 0 to Quantidade() - 1 must
    // each hold one.
    for (int i = 0; i < itens.Quantidade(); ++i)
        acao(*itens.GetItem(i));
}

// The lines of an item of a list, a column each in the table's order, and the dashes that close it
// where the list has them; the rules between items are left out after the last one.
template<class T>
void ImprimirItemDaLista(ImpTexto &imp, const ColunasDaLista<T> &colunas, const T &item,
                         bool tracejado = true, bool ultimo = true)
{
    using I = ImpressaoDeclaracaoTXT;
    using C = ColunaDaLista<T>;
    // The form's fixed columns gather on one line, printed before whatever line follows them.
    std::optional<std::string> emColunas;
    // Prints the gathered columns, if there are any, and forgets them so that the next column
    // starts a new line. The optional tells "nothing gathered" from a gathered line that happens
    // to be empty, so calling this with no columns open prints nothing.
    const auto fecharColunas = [&imp, &emColunas] {
        if (emColunas)
            imp.ImprimirTexto(*emColunas);
        emColunas.reset();
    };
    for (const C &coluna : colunas) {
        if (coluna.noTexto == C::NoTexto::Nada)
            continue;
        // Rules carry no value, so they are dealt with before the item is asked for one. The
        // gathered columns are closed even when the rule between items is then left out for the
        // last item. Since `ultimo` is true by default, a caller that does not pass it gets no
        // such rules.
        if (coluna.noTexto == C::NoTexto::Tracejado || coluna.noTexto == C::NoTexto::ReguaEntreItens) {
            fecharColunas();
            if (coluna.noTexto == C::NoTexto::Tracejado)
                imp.ImprimirTracejado();
            else if (!ultimo)
                imp.ImprimirTraco();
            continue;
        }
        // No value and an empty value differ. Without a value the line disappears for this item,
        // caption included, and the gathered columns stay open; an empty text still counts as a
        // value and goes on to the layouts below.
        const std::optional<std::string> valor = coluna.NoTextoDe(item);
        if (!valor)
            continue;
        if (coluna.noTexto == C::NoTexto::EmColuna) {
            // Adds caption and padded value to the open line and prints nothing yet. Captions "A:"
            // and "B:" with values "12" and "7", both 4 wide, gather as "A:12  B:7   ". The width
            // here is the column's own: zero means no padding, not the default label width.
            emColunas = emColunas.value_or("") + coluna.rotuloNoTexto
                + Texto::PreencherDireita(*valor, coluna.larguraNoTexto);
            continue;
        }
        fecharColunas();
        // The replacement text takes the place of the caption as well as of the value. Without
        // one, an empty value prints its caption with nothing after it. Fixed columns have left
        // the loop body by now, so this does not apply to them.
        if (valor->empty() && coluna.vazioNoTexto) {
            imp.ImprimirTexto(*coluna.vazioNoTexto);
            continue;
        }
        // A width of zero means that the column sets none, and the common label width is used.
        const std::size_t largura = coluna.larguraNoTexto ? coluna.larguraNoTexto : I::LarguraRotulo;
        switch (coluna.noTexto) {
        case C::NoTexto::Rotulo: {
            // As in ImprimirItem, the upper lines of the caption print alone and the last carries
            // the value. The split must yield at least one line, because back() and the loop's end
            // test count on it.
            const std::vector<std::string> rotulo = LinhaDeValor::Linhas(coluna.rotuloNoTexto);
            for (auto linha = rotulo.begin(); linha + 1 != rotulo.end(); ++linha)
                imp.ImprimirTexto(*linha);
            I::ImprimirRotulo(imp, rotulo.back(), *valor, largura);
            break;
        }
        case C::NoTexto::EmLinha:
            imp.ImprimirTexto(coluna.rotuloNoTexto + *valor);
            break;
        case C::NoTexto::Linhas:
            // Here the value itself is split and printed line by line; the column's caption is not
            // used.
            for (const std::string &linha : LinhaDeValor::Linhas(*valor))
                imp.ImprimirTexto(linha);
            break;
        // These cases do not get here: the tests at the top of the loop have already moved on to
        // the next column for them.
        case C::NoTexto::EmColuna:
        case C::NoTexto::Tracejado:
        case C::NoTexto::ReguaEntreItens:
        case C::NoTexto::Nada:
            break;
        }
    }
    // Columns at the end of a table have no later line to push them out, so without this call they
    // would be lost. It has to come before the closing dashes, which belong under them.
    fecharColunas();
    if (tracejado)
        imp.ImprimirTracejado();
}

// A list under its title, an item after the other, and its totals; an empty list prints nothing.
template<class T> void ImprimirLista(ImpTexto &imp, const TabelaDaLista<T> &tabela)
{
    // `itens` is a function that fetches the list. It is called once and the result kept, so the
    // count tested and the items printed come from the same list.
    const auto itens = tabela.itens();
    if (itens->Quantidade() == 0)
        return;
    ImpressaoDeclaracaoTXT::ImprimirTitulo(imp, tabela.TituloNoTexto());
    ParaCadaItem(*itens, [&](const T &item) { ImprimirItemDaLista(imp, tabela.colunas, item); });
    // The totals are value lines, not columns, so they go through the other interpreter, with the
    // label width that the table sets for its footer.
    ImpressaoDeclaracaoTXT::ImprimirTabela(imp, tabela.rodape, tabela.larguraDoRodapeNoTexto);
}

// The section of a list, from the list's table that `Tabela` makes.
template<auto Tabela>
void ImprimirSecaoDaLista(ImpTexto &imp, IFachadaZirk &fachada, const IdDeclaracao &declaracao)
{
    // The table maker is a template argument and not a parameter. That gives each list a function
    // with the plain signature of a section, which can be stored in the table of sections as it
    // is.
    ImprimirLista(imp, Tabela(fachada, declaracao));
}

} // namespace

// The plain list sections have no bodies of their own: each constant holds the instance of
// ImprimirSecaoDaLista for its table maker. They are values, not functions, which is why the table
// of sections names them without an ampersand. A new list of this kind needs a maker that takes
// the facade and the declaration, a constant here and a row in that table.
const ImpressaoDeclaracaoTXT::Secao ImpressaoDeclaracaoTXT::ImprimirDependentes
    = &ImprimirSecaoDaLista<&TabelasDasListas::Dependentes>;
const ImpressaoDeclaracaoTXT::Secao ImpressaoDeclaracaoTXT::ImprimirPagamentos
    = &ImprimirSecaoDaLista<&TabelasDasListas::Pagamentos>;
const ImpressaoDeclaracaoTXT::Secao ImpressaoDeclaracaoTXT::ImprimirBens
    = &ImprimirSecaoDaLista<&TabelasDasListas::Bens>;
const ImpressaoDeclaracaoTXT::Secao ImpressaoDeclaracaoTXT::ImprimirDividas
    = &ImprimirSecaoDaLista<&TabelasDasListas::Dividas>;
const ImpressaoDeclaracaoTXT::Secao ImpressaoDeclaracaoTXT::ImprimirDoacoesCampanha
    = &ImprimirSecaoDaLista<&TabelasDasListas::DoacoesCampanha>;

// Prints one person as if it were a single item of a list: the identifier, the taxpayer and the
// declaration's record are joined in a Declarante so that the columns can read from the three of
// them. The title has a rule below it and none above, and no dashes close the block.
void ImpressaoDeclaracaoTXT::ImprimirIdentificacao(ImpTexto &imp, IFachadaZirk &fachada,
                                                   const IdDeclaracao &declaracao)
{
    // The result is dereferenced at once, so the declaration must have its taxpayer record. The
    // reference is used until the end of the section, which needs the record to stay alive that
    // long.
    const Contribuinte &contribuinte = *fachada.Registro<CadastroContribuintes>(declaracao).Recuperar();
    const Declarante declarante {declaracao, contribuinte,
                                 *fachada.Cadastro<CadastroDeclaracoes>().RecuperarDeclaracao(declaracao)};
    // The shape of the table depends on the data: whether the address is abroad, and whether the
    // declaration is marked as rectifying. For the second, 1 is the value that counts as yes.
    const TabelaDaLista<Declarante> tabela = TabelasDasListas::Identificacao(
        contribuinte.GetEndereco().NoExteriorInformado(), declarante.declaracao.GetRetificadora() == 1);
    imp.ImprimirTexto(tabela.TituloNoTexto());
    imp.ImprimirTraco();
    ImprimirItemDaLista(imp, tabela.colunas, declarante, false);
}

namespace {

// The legal-entity incomes of the holder or of the dependants; the two differ in the title, the
// case of the main-payer label, the dependant's CPF and a dashed line after every income.
void ImprimirRendimentosPJDe(ImpTexto &imp, IFachadaZirk &fachada, const IdDeclaracao &declaracao,
                             bool completa, bool dependentes)
{
    using I = ImpressaoDeclaracaoTXT;
    // The model affects nothing but the table made here. The holder or dependants choice goes to
    // the table too and is used once more below, for the dashes, so the same loop serves the four
    // forms.
    const TabelaDaLista<RendPJ> tabela
        = TabelasDasListas::RendimentosPJ(fachada, declaracao, completa, dependentes);
    const auto rendimentos = tabela.itens();
    if (rendimentos->Quantidade() == 0)
        return;
    I::ImprimirTitulo(imp, tabela.TituloNoTexto());
    // The heading lines print once, between the title and the first income. The test for an empty
    // list stands before both, so neither appears without an income under it.
    I::ImprimirTabela(imp, tabela.cabecalho);
    // Only the dependants' incomes are parted by dashes.
    ParaCadaItem(*rendimentos, [&](const RendPJ &rendimento) {
        ImprimirItemDaLista(imp, tabela.colunas, rendimento, dependentes);
    });
}

// The monthly incomes from individuals and abroad of the holder or of the dependants, and their
// year totals, which print also for an empty sheet.
void ImprimirRendimentosPFDe(ImpTexto &imp, IFachadaZirk &fachada, const IdDeclaracao &declaracao,
                             bool dependentes)
{
    using I = ImpressaoDeclaracaoTXT;
    const ColecaoRendimentosPF &meses
        = *fachada.Lista<CadastroRendimentosPFExterior>(declaracao, dependentes).Recuperar();
    const TabelaMensal tabela = TabelasDasListas::Mensal(dependentes);
    const auto &colunas = tabela.colunas;
    if (meses.Quantidade() > 0) {
        I::ImprimirTitulo(imp, tabela.tituloNoTexto);
        // Two countings meet here: the names start at 0 and the lookup at 1, so i = 0 prints the
        // first month's name and searches for month 1. The count also bounds the month numbers: a
        // collection of 12 covers months 1 to 12. A month with no record still prints its name and
        // the blank line, with no values between.
        for (int i = 0; i < meses.Quantidade(); ++i) {
            imp.ImprimirTexto("Mês: " + MesAbreviado(i));
            if (const RendimentoPFExterior *mes = meses.BuscarPorMes(i + 1))
                for (const ColunaMensal &coluna : colunas)
                    I::ImprimirValor(imp, coluna.rotuloNoTexto, (mes->*coluna.valor)());
            I::ImprimirBranco(imp);
        }
    }
    imp.ImprimirTraco();
    imp.ImprimirTexto(tabela.totalNoTexto);
    // A column carries two member pointers, one to the month's value and one to the register's
    // method for the total. The totals are thus asked of the register and not added up from the
    // lines above, which is how they can print when no month did.
    for (const ColunaMensal &coluna : colunas)
        I::ImprimirValor(
            imp, coluna.rotuloNoTexto,
            (fachada.Cadastro<CadastroRendimentosPFExterior>().*coluna.total)(declaracao, dependentes));
}

// A left-aligned column of a fixed width: the text padded with blanks.
std::string Coluna(const std::string &texto, std::size_t largura)
{
    return Texto::PreencherDireita(texto, largura);
}

} // namespace

void ImpressaoDeclaracaoTXT::ImprimirRendimentosPJ(ImpTexto &imp, IFachadaZirk &fachada,
                                                   const IdDeclaracao &declaracao, bool completa)
{
    ImprimirRendimentosPJDe(imp, fachada, declaracao, completa, false);
}

void ImpressaoDeclaracaoTXT::ImprimirRendimentosPJDependentes(ImpTexto &imp, IFachadaZirk &fachada,
                                                              const IdDeclaracao &declaracao, bool completa)
{
    ImprimirRendimentosPJDe(imp, fachada, declaracao, completa, true);
}

void ImpressaoDeclaracaoTXT::ImprimirRendimentosPF(ImpTexto &imp, IFachadaZirk &fachada,
                                                   const IdDeclaracao &declaracao)
{
    ImprimirRendimentosPFDe(imp, fachada, declaracao, false);
}

void ImpressaoDeclaracaoTXT::ImprimirRendimentosPFDependentes(ImpTexto &imp, IFachadaZirk &fachada,
                                                              const IdDeclaracao &declaracao)
{
    ImprimirRendimentosPFDe(imp, fachada, declaracao, true);
}

void ImpressaoDeclaracaoTXT::ImprimirRendimentosIsentos(ImpTexto &imp, IFachadaZirk &fachada,
                                                        const IdDeclaracao &declaracao)
{
    // The exempt incomes are one table with a marked place for a list in the middle. It is split
    // at that mark so that the profits and dividends, which are items and not value lines, can be
    // printed between the halves.
    const auto [antes, depois] = TabelasDeValores::AntesEDepoisDaLista(TabelasDeValores::Isentos(
        fachada.Registro<CadastroRendIsentosNaoTributaveis>(declaracao).Recuperar(), fachada, declaracao));
    ImprimirTabela(imp, antes);
    const TabelaDaLista<RendLucrosDividendos> lucros
        = TabelasDasListas::LucrosEDividendos(fachada, declaracao);
    // The items go in without a title or dashes, so they read as part of the table around them.
    // With no items the two halves simply follow each other.
    ParaCadaItem(*lucros.itens(), [&](const RendLucrosDividendos &lucro) {
        ImprimirItemDaLista(imp, lucros.colunas, lucro, false);
    });
    ImprimirTabela(imp, depois);
}

void ImpressaoDeclaracaoTXT::ImprimirRendimentosExclusivos(ImpTexto &imp, IFachadaZirk &fachada,
                                                           const IdDeclaracao &declaracao)
{
    ImprimirTabela(
        imp,
        TabelasDeValores::Exclusivos(fachada.Registro<CadastroRendTribExclusiva>(declaracao).Recuperar(),
                                     fachada, declaracao));
}

void ImpressaoDeclaracaoTXT::ImprimirImpostoPago(ImpTexto &imp, IFachadaZirk &fachada,
                                                 const IdDeclaracao &declaracao)
{
    // Asks for the complete form of the declaration. In the table of sections this one has a row
    // for the complete model alone, so a simplified declaration does not reach this call from
    // there.
    ImprimirTabela(
        imp,
        TabelasDeValores::ImpostoPago(fachada.Cadastro<CadastroDeclaracoes>().RecuperarCompleta(declaracao)));
}

void ImpressaoDeclaracaoTXT::ImprimirDemaisRendimentosTitular(ImpTexto &imp, IFachadaZirk &fachada,
                                                              const IdDeclaracao &declaracao)
{
    // One record holds the amounts of the holder and of the dependants, and the flag passed to the
    // table decides whose are printed. The dependants' section below differs from this one in that
    // flag alone. The record must exist, because it is dereferenced without a test.
    const RendImpostoPago &r = *fachada.Registro<CadastroRendImpostoPago>(declaracao).Recuperar();
    ImprimirTabela(imp, TabelasDeValores::DemaisRendimentos(&r, false));
}

void ImpressaoDeclaracaoTXT::ImprimirDemaisRendimentosDependentes(ImpTexto &imp, IFachadaZirk &fachada,
                                                                  const IdDeclaracao &declaracao)
{
    const RendImpostoPago &r = *fachada.Registro<CadastroRendImpostoPago>(declaracao).Recuperar();
    ImprimirTabela(imp, TabelasDeValores::DemaisRendimentos(&r, true));
}

void ImpressaoDeclaracaoTXT::ImprimirTransportes(ImpTexto &imp, IFachadaZirk &fachada,
                                                 const IdDeclaracao &declaracao)
{
    // The object starts with just the declaration's identifier and is filled in place by the
    // controller, so the calculation must come before the table is made. The values of the lines
    // are asked for while the table prints, and `t` stays in scope until that has ended.
    CalculosTransporte t(declaracao);
    fachada.Cadastro<ControladorResumos>().CalcularTransporte(t);
    ImprimirTabela(imp, TabelasDeValores::Transportes(t));
}

void ImpressaoDeclaracaoTXT::ImprimirConjuge(ImpTexto &imp, IFachadaZirk &fachada,
                                             const IdDeclaracao &declaracao)
{
    const Conjuge &conjuge = *fachada.Registro<CadastroConjuges>(declaracao).Recuperar();
    // Only a spouse who answered "no" to the simplified model shows the short block; an unanswered
    // indicator shows the detailed one.
    ImprimirTabela(imp, TabelasDeValores::Conjuge(&conjuge, conjuge.GetEhSimplificada() != 0));
}

void ImpressaoDeclaracaoTXT::ImprimirEspolio(ImpTexto &imp, IFachadaZirk &fachada,
                                             const IdDeclaracao &declaracao)
{
    // The table is used for its title and columns; the single record is fetched here rather than
    // through the table's list. It counts as the last item by default, so no rule between items
    // follows it.
    const TabelaDaLista<Inventariante> tabela = TabelasDasListas::Espolio();
    ImprimirTitulo(imp, tabela.TituloNoTexto());
    ImprimirItemDaLista(imp, tabela.colunas,
                        *fachada.Registro<CadastroInventariantes>(declaracao).Recuperar(), false);
}

namespace {

// The bank data of a summary from its table: a heading, then each caption run into its value or,
// `preenchidos` (the simplified summary's form), padded to the label width where the line says so.
void ImprimirInformacoesBancarias(ImpTexto &imp, const InformacoesBancarias &banco, double saldoAPagar,
                                  bool preenchidos)
{
    // The balance to pay goes to the table maker together with the bank data. This loop then
    // decides how the lines it gets back are laid out.
    for (const LinhaDeValor &linha :
         TabelasDeValores::InformacoesBancarias(banco, saldoAPagar, preenchidos)) {
        if (!linha.NoTexto())
            continue;
        const std::string rotulo = linha.LinhasNoTexto().back();
        // A heading prints its caption alone. Any other line that is shown has its text asked for
        // without a test, so a line of the bank table that is not a heading must carry one.
        if (linha.tipo == LinhaDeValor::Tipo::Cabeca)
            imp.ImprimirTexto(rotulo);
        else if (linha.Tem(LinhaDeValor::PreenchidaNoTexto))
            ImpressaoDeclaracaoTXT::ImprimirRotulo(imp, rotulo, linha.texto());
        else
            imp.ImprimirTexto(rotulo + linha.texto());
    }
}

} // namespace

namespace {

// A line's caption, where it has one, padded to the label width, then its value padded to the line's
// column: a line's part in the form's fixed columns.
std::string NaColunaDoTexto(const LinhaDeValor &linha, std::size_t largura)
{
    // Gives the part of one line in a row of fixed columns. With a caption width of 6 and a value
    // width of 4, "UF" and "SP" give "UF    SP  ". An empty caption stays empty instead of
    // becoming 6 blanks, so its value follows straight after the column before it. A text is
    // preferred; the amount is formatted when there is none.
    const std::string rotulo = linha.LinhasNoTexto().back();
    const std::string valor = linha.texto ? linha.texto() : Formatador::FormatarValor(linha.valor());
    return (rotulo.empty() ? rotulo : Coluna(rotulo, largura)) + Coluna(valor, linha.larguraNoTexto);
}

} // namespace

// Prints value lines one after the other according to their type and their flags for the text
// mode. Sections, list headings and list footers come through here. `largura` is the caption width
// for the captioned lines and the fixed columns; the bank block does not receive it and uses the
// default of ImprimirRotulo.
void ImpressaoDeclaracaoTXT::ImprimirTabela(ImpTexto &imp, const TabelaDeValores &tabela, std::size_t largura)
{
    using L = LinhaDeValor;
    // The lines in the form's fixed columns gather on one line, printed before whatever line follows them.
    std::optional<std::string> emColunas;
    // Works like its namesake in ImprimirItemDaLista: prints the open row of columns, if any, and
    // leaves none open.
    const auto fecharColunas = [&imp, &emColunas] {
        if (emColunas)
            imp.ImprimirTexto(*emColunas);
        emColunas.reset();
    };
    for (const L &linha : tabela) {
        // Lines hidden in the text mode are passed over before the columns are closed, so a hidden
        // line between two columns does not break their row in two.
        if (!linha.NoTexto())
            continue;
        // The column flag is looked at before the type, so a line that has it joins the open row
        // whatever its type is.
        if (linha.Tem(L::EmColunaNoTexto)) {
            emColunas = emColunas.value_or("") + NaColunaDoTexto(linha, largura);
            continue;
        }
        fecharColunas();
        // The flag means something different for each type: a heading is padded to the caption
        // width, the upper lines of an amount's caption are padded, the bank block is asked for in
        // its padded form, and a title is filled to the full text width.
        const bool preenchida = linha.Tem(L::PreenchidaNoTexto);
        switch (linha.tipo) {
        case L::Tipo::Cabeca:
            if (preenchida)
                ImprimirRotulo(imp, linha.rotulo, "", largura);
            else
                imp.ImprimirTexto(linha.rotulo);
            break;
        case L::Tipo::Valor:
        case L::Tipo::Total:
            // A line with a text prints the last line of its caption and the text. One with an
            // amount prints its whole caption, with the amount beside the last line.
            if (linha.texto)
                ImprimirRotulo(imp, linha.LinhasNoTexto().back(), linha.texto(), largura);
            else
                ImprimirItem(imp, linha.LinhasNoTexto(), linha.valor(), preenchida, largura);
            break;
        case L::Tipo::Branco:
            ImprimirBranco(imp);
            break;
        case L::Tipo::Banco:
            // The line's value is the balance to pay, which the block needs besides the bank data.
            // `banco` is dereferenced untested, so a line of this type must point to its data.
            ImprimirInformacoesBancarias(imp, *linha.banco, linha.valor(), preenchida);
            break;
        case L::Tipo::Regua:
            imp.ImprimirTraco();
            break;
        case L::Tipo::Tracejado:
            imp.ImprimirTracejado();
            break;
        case L::Tipo::Titulo:
            // A title has three forms: a rule below only, a block filled to the full width with a
            // blank line after it, or the common block. Only the common one reserves room for
            // itself and its next line; the other two print wherever the page stands.
            if (linha.Tem(L::SoReguaAbaixoNoTexto)) {
                imp.ImprimirTexto(linha.LinhasNoTexto().back());
                imp.ImprimirTraco();
            } else if (preenchida) {
                imp.ImprimirTraco();
                // Fills the title to 74 columns, the widest text that the engine leaves on one
                // line.
                imp.ImprimirTexto(
                    Texto::PreencherDireita(linha.LinhasNoTexto().back(), ImpTexto::LarguraTexto));
                imp.ImprimirTraco();
                ImprimirBranco(imp);
            } else {
                ImprimirTitulo(imp, linha.LinhasNoTexto().back());
            }
            break;
        // Marks the place of a list and prints nothing. A section that has items for it splits the
        // table there with AntesEDepoisDaLista and prints them between the halves.
        case L::Tipo::Lista:
            break;
        }
    }
    // A table may end with columns still open; this prints them.
    fecharColunas();
}

void ImpressaoDeclaracaoTXT::ImprimirResumoCompleta(ImpTexto &imp, IFachadaZirk &fachada,
                                                    const IdDeclaracao &declaracao)
{
    // The summary is calculated into `r` before the page is broken and before the table is made
    // from it, since the table's lines take their values from there.
    CalculosResumoCompleta r(declaracao);
    fachada.Cadastro<ControladorResumos>().CalcularResumoCompleta(r);
    // Gives the summary a page of its own. The break takes effect when the next line is printed,
    // so this one puts the summary on a new page and the one at the end does the same for the
    // section after it.
    imp.ForcarSaltoPagina();
    ImprimirTabela(imp,
                   TabelasDeValores::ResumoCompleta(
                       r, *fachada.Cadastro<CadastroDeclaracoes>().RecuperarDeclaracao(declaracao)));
    imp.ForcarSaltoPagina();
}

void ImpressaoDeclaracaoTXT::ImprimirResumoSimplificada(ImpTexto &imp, IFachadaZirk &fachada,
                                                        const IdDeclaracao &declaracao)
{
    // Follows the same order as the complete summary: calculate, break the page, print. This table
    // also takes the facade and the declaration.
    CalculosResumoSimples r(declaracao);
    fachada.Cadastro<ControladorResumos>().CalcularResumoSimples(r);
    imp.ForcarSaltoPagina();
    ImprimirTabela(imp,
                   TabelasDeValores::ResumoSimplificada(
                       r, *fachada.Cadastro<CadastroDeclaracoes>().RecuperarDeclaracao(declaracao), fachada,
                       declaracao));
    // The closing rule must come before the break. After it, the rule would be the line that opens
    // the next page.
    imp.ImprimirTraco();
    imp.ForcarSaltoPagina();
}

namespace {

// Width of a value column in both forms of the variable income. The head over the common
// operations is padded with it too, so a change here moves head and values together.
constexpr std::size_t LarguraValorRendaVariavel = 18;

// Left-aligns the amount in its column: "20,00" has five characters and is followed by 13 blanks.
std::string ValorEmColuna(double valor)
{
    return Coluna(Formatador::FormatarValor(valor), LarguraValorRendaVariavel);
}

// Joins caption and value without padding the caption. The captions of the sheet must therefore
// have equal lengths in the table itself if their values are to line up.
void LinhaValor(ImpTexto &imp, const std::string &rotulo, double valor)
{
    imp.ImprimirTexto(rotulo + ValorEmColuna(valor));
}

// A line of a month of the variable income: its caption, then the common operations' and the
// day-trade's values (or fixed texts) in columns, or its one value.
void LinhaDoMes(ImpTexto &imp, const LinhaDaRendaVariavel &linha, const RendaVariavel &mes, int numero)
{
    // The caption may take several lines; the values stand beside the last one.
    const std::vector<std::string> rotulo = LinhaDeValor::Linhas(linha.rotuloNoTexto);
    for (auto texto = rotulo.begin(); texto + 1 != rotulo.end(); ++texto)
        imp.ImprimirTexto(*texto);
    // A column has either a function or a fixed text. The function gets the month's number besides
    // its record, so a line can depend on which month it is. The common column is padded even when
    // it holds a text, which keeps the day-trade column in its place.
    const std::string comuns = linha.comuns ? ValorEmColuna(linha.comuns(mes, numero))
                                            : Coluna(linha.textoComuns, LarguraValorRendaVariavel);
    if (!linha.DuasColunas())
        imp.ImprimirTexto(rotulo.back() + comuns);
    else
        imp.ImprimirTexto(
            rotulo.back() + comuns + " "
            + (linha.dayTrade ? ValorEmColuna(linha.dayTrade(mes, numero)) : linha.textoDayTrade));
}

// A month's block, a line of the table after the other: its title over a rule, the columns' heads,
// and a heading between dashed lines.
void ImprimirMesRendaVariavel(ImpTexto &imp, const TabelaDaRendaVariavel &tabela, int m,
                              const RendaVariavel &mes)
{
    using P = LinhaDaRendaVariavel::Parte;
    // Titulo and Cabecas are tested before Cabeca(), so they keep their own layouts whatever it
    // answers. Lines that match none of the three are values and go to LinhaDoMes.
    for (const LinhaDaRendaVariavel &linha : tabela) {
        if (linha.parte == P::Titulo) {
            imp.ImprimirTracejado();
            imp.ImprimirTexto(linha.rotuloNoTexto + TabelasDaRendaVariavel::NomeDoMes(m));
            // The 74 hyphens match the engine's text width, so this text fills one line and does
            // not wrap.
            imp.ImprimirTexto(std::string(74, '-'));
        } else if (linha.parte == P::Cabecas) {
            imp.ImprimirTexto(linha.rotuloNoTexto + Coluna(linha.textoComuns, LarguraValorRendaVariavel)
                              + linha.textoDayTrade);
        } else if (linha.Cabeca()) {
            imp.ImprimirTracejado();
            imp.ImprimirTexto(linha.rotuloNoTexto);
            imp.ImprimirTracejado();
        } else {
            LinhaDoMes(imp, linha, mes, m);
        }
    }
}

} // namespace

void ImpressaoDeclaracaoTXT::ImprimirRendaVariavel(ImpTexto &imp, IFachadaZirk &fachada,
                                                   const IdDeclaracao &declaracao)
{
    ImprimirTitulo(imp, TabelasDaRendaVariavel::Titulo().LinhasNoTexto().back());
    // The title is already out at this point: a declaration with no values in any month shows the
    // title and nothing under it.
    auto meses = fachada.Lista<CadastroRendaVariavel>(declaracao).Recuperar();
    if (!meses->TemValores())
        return;
    const TabelaDaRendaVariavel tabela = TabelasDaRendaVariavel::Mes(fachada, declaracao);
    // Months are looked up by number from 1 up to the count, so they print in calendar order
    // whatever their order in the list. A month with no record leaves no trace.
    for (int m = 1; m <= meses->Quantidade(); ++m)
        if (const RendaVariavel *mes = meses->BuscarPorMes(m))
            ImprimirMesRendaVariavel(imp, tabela, m, *mes);
}

void ImpressaoDeclaracaoTXT::ImprimirRendaVariavelPlanilha(ImpTexto &imp, IFachadaZirk &fachada,
                                                           const IdDeclaracao &declaracao)
{
    ImprimirTitulo(imp, TabelasDaRendaVariavel::Titulo().LinhasNoTexto().back());
    // As in the detailed form, the title stands alone when the sheet has no values. The months
    // come from a register of their own, not from the one that ImprimirRendaVariavel reads.
    auto meses = fachada.Lista<CadastroRendaVariavelPlanilha>(declaracao).Recuperar();
    if (!meses->TemValores())
        return;
    const TabelaDaPlanilha &planilha = TabelasDaRendaVariavel::Planilha();
    imp.ImprimirTracejado();
    // The heads print once above the months, not again for each of them.
    imp.ImprimirTexto(planilha.cabeca.LinhasNoTexto().back());
    for (int m = 1; m <= meses->Quantidade(); ++m) {
        const RendaVariavelPlanilha *mes = meses->BuscarPorMes(m);
        // The test comes before the month's name and its line of hyphens, so a month without a
        // record does not leave a heading with nothing below.
        if (!mes)
            continue;
        imp.ImprimirTexto(std::string(74, '-'));
        // The names are counted from 0 and the months from 1, so month 1 reads entry 0.
        imp.ImprimirTexto(MesesPorExtenso.at(m - 1));
        for (const LinhaDaPlanilha &linha : planilha.linhas) {
            // The sheet keeps the rate as a fraction (0.2); the form reads it as a percentage (20,00).
            const double valor = (mes->*linha.valor)();
            LinhaValor(imp, linha.rotuloNoTexto, linha.taxa ? valor * 100 : valor);
        }
        imp.ImprimirTracejado();
    }
}

namespace {

// The lines of a list's items, the lines over them first; the lines before the place of the list
// print also for an empty list. `itens` gives each item and whether it is the last.
template<class T, class Itens>
void ImprimirItensDaLista(ImpTexto &imp, const TabelaDaLista<T> &tabela, bool vazia, Itens itens)
{
    using I = ImpressaoDeclaracaoTXT;
    // The heading lines of the table are split at the mark for the list. The first half prints in
    // either case. The second goes directly over the items and is left out when there are none,
    // together with the items themselves.
    const auto [antes, depois] = TabelasDeValores::AntesEDepoisDaLista(tabela.cabecalhoNoTexto);
    I::ImprimirTabela(imp, antes);
    if (vazia)
        return;
    I::ImprimirTabela(imp, depois);
    // The items get no closing dashes. Where the table wants rules between them, they come from
    // its ReguaEntreItens columns, which is what `ultimo` is passed for.
    itens([&imp, &tabela](const T &item, bool ultimo) {
        ImprimirItemDaLista(imp, tabela.colunas, item, false, ultimo);
    });
}

// Each item of a family's list, in its order.
template<class T, class Iterador> auto CadaItem(const Iterador &lista)
{
    // The returned function holds the list by reference, so the caller must keep the list in a
    // variable of its own until the printing is over. The last item is told by position: among
    // three, the one at i = 2.
    return [&lista](auto imprimir) {
        for (int i = 0; i < lista.Quantidade(); ++i)
            imprimir(static_cast<const T &>(*lista.GetItem(i)), i + 1 == lista.Quantidade());
    };
}

} // namespace

void ImpressaoDeclaracaoTXT::ImprimirAtividadeRural(ImpTexto &imp, IFachadaZirk &fachada,
                                                    const IdDeclaracao &declaracao, bool exterior)
{
    using T = TabelasDaAtividadeRural;
    // The properties decide for the whole block. Without one in the chosen place, Brazil or
    // abroad, the result, the herd, the assets and the debts are not printed either, even if they
    // have data.
    if (T::Imoveis(fachada, declaracao, exterior).itens()->Quantidade() == 0)
        return;
    ImprimirIdentificacaoAR(imp, fachada, declaracao, exterior);
    // The two places have different forms: in Brazil the receipts and expenses go month by month,
    // abroad they go country by country.
    if (!exterior)
        ImprimirReceitasDespesasAR(imp, fachada, declaracao);
    else
        ImprimirReceitasDespesasExteriorAR(imp, fachada, declaracao);
    ImprimirResultadoAR(imp, fachada, declaracao, exterior);
    ImprimirRebanhoAR(imp, fachada, declaracao, exterior);
    // The assets and the debts print their titles before looking at their items, so the empty
    // lists are kept out here. The herd is called without such a test and shows its title even
    // when it has no species.
    if (T::Bens(fachada, declaracao, exterior).itens()->Quantidade() > 0)
        ImprimirBensAR(imp, fachada, declaracao, exterior);
    if (T::Dividas(fachada, declaracao, exterior).itens()->Quantidade() > 0)
        ImprimirDividasAR(imp, fachada, declaracao, exterior);
}

void ImpressaoDeclaracaoTXT::ImprimirIdentificacaoAR(ImpTexto &imp, IFachadaZirk &fachada,
                                                     const IdDeclaracao &declaracao, bool exterior)
{
    const TabelaDaLista<IdentificacaoAR> tabela
        = TabelasDaAtividadeRural::Imoveis(fachada, declaracao, exterior);
    const auto imoveis = tabela.itens();
    // The 3 are the rule, the place and the blank line printed here before the title block; the 1
    // is the first line below it. The whole group is reserved before its first line, because the
    // reservation inside ImprimirTitulo comes too late to hold these three to the title.
    imp.ManterJuntas(3 + LinhasDoTitulo + 1);
    imp.ImprimirTraco();
    imp.ImprimirTexto(TabelasDaAtividadeRural::Local(exterior));
    ImprimirBranco(imp);
    ImprimirTitulo(imp, tabela.TituloNoTexto());
    // The list is declared not empty without a test, because ImprimirAtividadeRural has already
    // returned when there are no properties.
    ImprimirItensDaLista(imp, tabela, false, CadaItem<IdentificacaoAR>(*imoveis));
}

void ImpressaoDeclaracaoTXT::ImprimirReceitasDespesasAR(ImpTexto &imp, IFachadaZirk &fachada,
                                                        const IdDeclaracao &declaracao)
{
    auto meses = fachada.Lista<CadastroReceitasDespesasAR>(declaracao).Recuperar();
    // With no months, the title and the totals are left out as well.
    if (meses->Quantidade() == 0)
        return;
    const TabelaDaLista<MesDaAtividadeRural> tabela
        = TabelasDaAtividadeRural::ReceitasDespesas(fachada, declaracao);
    ImprimirTitulo(imp, tabela.TituloNoTexto());
    ImprimirItensDaLista(imp, tabela, false, [&meses](auto imprimir) {
        // The record is paired with its month number, which is taken from its position: the item
        // at 0 is month 1. The list must therefore be in calendar order without gaps. The pair is
        // a temporary and lasts for this one call.
        for (int i = 0; i < meses->Quantidade(); ++i)
            imprimir(MesDaAtividadeRural {i + 1, meses->GetItem(i)}, i + 1 == meses->Quantidade());
    });
    // The totals come last, as value lines with the table's own footer width, after the last
    // month.
    ImprimirTabela(imp, tabela.rodape, tabela.larguraDoRodapeNoTexto);
}

void ImpressaoDeclaracaoTXT::ImprimirReceitasDespesasExteriorAR(ImpTexto &imp, IFachadaZirk &fachada,
                                                                const IdDeclaracao &declaracao)
{
    const TabelaDaLista<ReceitaDespesaExteriorAR> tabela
        = TabelasDaAtividadeRural::ReceitasDespesasExterior(fachada, declaracao);
    const auto paises = tabela.itens();
    // With no countries, neither the title nor the totals print.
    if (paises->Quantidade() == 0)
        return;
    ImprimirTitulo(imp, tabela.TituloNoTexto());
    ImprimirItensDaLista(imp, tabela, false, CadaItem<ReceitaDespesaExteriorAR>(*paises));
    ImprimirTabela(imp, tabela.rodape, tabela.larguraDoRodapeNoTexto);
}

void ImpressaoDeclaracaoTXT::ImprimirResultadoAR(ImpTexto &imp, IFachadaZirk &fachada,
                                                 const IdDeclaracao &declaracao, bool exterior)
{
    // Abroad a second rule follows the title block; the first line under it goes with them too.
    if (exterior)
        imp.ManterJuntas(LinhasDoTitulo + 2);
    // ImprimirTitulo makes its own reservation, one line smaller than the one above. Once the
    // larger one has been met, the smaller one also fits, so abroad the page is not broken a
    // second time between the two.
    ImprimirTitulo(
        imp, exterior ? TabelasDaAtividadeRural::Local(true) : TabelasDaAtividadeRural::Local(false) + " ");
    if (exterior)
        imp.ImprimirTraco();
    // The result lines use the rural label width instead of the default one, so their amounts
    // start in a column that suits this table.
    ImprimirTabela(imp,
                   TabelasDeValores::ResultadoRural(
                       fachada.Cadastro<CadastroResultadoAR>().Recuperar(declaracao, exterior), fachada,
                       declaracao, exterior),
                   TabelasDeValores::LarguraNoTextoDoRural);
}

void ImpressaoDeclaracaoTXT::ImprimirRebanhoAR(ImpTexto &imp, IFachadaZirk &fachada,
                                               const IdDeclaracao &declaracao, bool exterior)
{
    auto rebanhos = fachada.Lista<CadastroRebanhoAR>(declaracao, exterior).Recuperar();
    const TabelaDaLista<EspecieDoRebanho> tabela = TabelasDaAtividadeRural::Rebanho(exterior);
    ImprimirTitulo(imp, tabela.TituloNoTexto());
    // The count serves as the highest species code as well as the test for an empty herd. The
    // species are then found by code from 1 upwards, and a code with no record is skipped.
    const int especies = rebanhos->Quantidade();
    // For an empty herd the title and the lines before the place of the list still print, but no
    // species and no closing blank line.
    ImprimirItensDaLista(imp, tabela, especies == 0, [&rebanhos, especies](auto imprimir) {
        // The last species is told by its code, not by how many were printed: with a count of 5 it
        // is the one with code 5. The code travels with the record so that the columns can use
        // both.
        for (int codigo = 1; codigo <= especies; ++codigo)
            if (const RebanhoAR *rebanho = rebanhos->BuscarPorCodigo(codigo))
                imprimir(EspecieDoRebanho {codigo, rebanho}, codigo == especies);
    });
    if (especies > 0)
        ImprimirBranco(imp);
}

void ImpressaoDeclaracaoTXT::ImprimirBensAR(ImpTexto &imp, IFachadaZirk &fachada,
                                            const IdDeclaracao &declaracao, bool exterior)
{
    const TabelaDaLista<BemAR> tabela = TabelasDaAtividadeRural::Bens(fachada, declaracao, exterior);
    const auto bens = tabela.itens();
    // The place's title goes with the title block under it and that block's first line.
    imp.ManterJuntas(2 + LinhasDoTitulo + 1);
    // This rule and the place below it are the 2 in the reservation above. A line added here
    // before the title has to be added to that number too.
    imp.ImprimirTraco();
    imp.ImprimirTexto(TabelasDaAtividadeRural::Local(exterior));
    ImprimirTitulo(imp, tabela.TituloNoTexto());
    ImprimirItensDaLista(imp, tabela, false, CadaItem<BemAR>(*bens));
    // The blank line parts the assets from the block that follows, and belongs to the items:
    // without them it is left out.
    if (bens->Quantidade() > 0)
        ImprimirBranco(imp);
}

void ImpressaoDeclaracaoTXT::ImprimirDividasAR(ImpTexto &imp, IFachadaZirk &fachada,
                                               const IdDeclaracao &declaracao, bool exterior)
{
    const TabelaDaLista<DividaAR> tabela = TabelasDaAtividadeRural::Dividas(fachada, declaracao, exterior);
    const auto dividas = tabela.itens();
    // No place is printed over this title, so the reservation made by ImprimirTitulo is enough.
    ImprimirTitulo(imp, tabela.TituloNoTexto());
    // The emptiness is tested here as well as in ImprimirAtividadeRural. Called directly with no
    // debts, this prints the title and the lines before the place of the list, and stops there.
    ImprimirItensDaLista(imp, tabela, dividas->Quantidade() == 0, CadaItem<DividaAR>(*dividas));
}

} // namespace zirk
