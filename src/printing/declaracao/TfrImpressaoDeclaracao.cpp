/*
 * Builds the income-tax declaration report from data read through the facade and hands it to a
 * printer or a PDF file. Montar assembles the sections in print order, taking some from this class
 * and the rest from helper classes that write lists, incomes and summaries. The declaration's
 * model, complete or simplified, decides which sections are added; the caller's selection then
 * hides some of them by name, so section names tie the two steps together. The spouse boxes are
 * settled last, from the spouse's data. Imprimir and GravarPdf each call Montar afresh, and the
 * paper chosen beforehand is the one setting kept between calls.
 */
#include "printing/declaracao/TfrImpressaoDeclaracao.h"

#include "printing/CabecalhoImpresso.h"

#include "facade/IFachadaZirk.h"
#include "model/common/DataHora.h"
#include "model/common/Formatador.h"
#include "model/common/IdDeclaracao.h"
#include "model/declaration/Conjuge.h"
#include "model/declaration/Contribuinte.h"
#include "model/declaration/Declaracao.h"
#include "model/declaration/DeclaracaoCompleta.h"
#include "model/declaration/Endereco.h"
#include "model/declaration/FamiliaRendPJ.h"
#include "model/declaration/RendPJ.h"
#include "printing/EnderecoImpresso.h"
#include "printing/declaracao/QuadroDeValores.h"
#include "printing/declaracao/SecoesDeListas.h"
#include "printing/declaracao/SecoesDeRendimentos.h"
#include "printing/declaracao/SecoesDeResumo.h"
#include "printing/kit/CamposDoIterador.h"
#include "printing/kit/CamposPorNome.h"
#include "printing/kit/SaidaImpressora.h"
#include "printing/kit/SaidaPdf.h"

#include <functional>

namespace zirk {

using namespace relatorio;

namespace {

// Turns a stored answer into text: 1 gives "SIM" and 0 gives "NÃO".
std::string SimNao(int resposta)
{
    if (resposta == 1)
        return "SIM";
    if (resposta == 0)
        return "NÃO";
    // Other values count as not answered and leave the cell blank, so a missing reply is not
    // printed as "NÃO".
    return {};
}

// A column head that shares its line with five others: a smaller type so that none runs into its
// neighbour.
Celula CabecaEstreita(const char *texto)
{
    return Celula::Rotulo(texto).Negrito().Tamanho(7);
}

// Borrows the title band of the list sections, so the boxes built here start with the same heading
// as theirs. Callers pass true for dinheiro when the box holds money values, and false for the
// identification box.
Banda Titulo(const std::string &titulo, bool dinheiro)
{
    return SecoesDeListas::Titulo(titulo, dinheiro);
}

// Box printed in place of data, carrying the title of the section it stands for. In Montar it
// serves both as the substitute of the two employer lists and as a spouse box in its own right.
Secao SemInformacoes(const std::string &nome, const std::string &titulo,
                     const char *texto = "Sem informações")
{
    return SecoesDeListas::SemInformacoes(nome, titulo, texto);
}

} // namespace

// Keeps a reference to the facade, not a copy, so the facade must outlive this object.
TfrImpressaoDeclaracao::TfrImpressaoDeclaracao(IFachadaZirk &fachada)
    : m_fachada(fachada)
{
}

// Takes effect on the next Montar, which reads m_papel. Without a call the report uses Carta, the
// member's initial value.
void TfrImpressaoDeclaracao::DefinirPapel(bool carta)
{
    m_papel = carta ? Papel::Carta() : Papel::A4();
}

// Works by position and expects bare digits: "12345678" becomes "12.345678" and then "12.345-678".
// Punctuation already in the text would be counted as characters and push the marks out of place.
std::string TfrImpressaoDeclaracao::FormatarCEP(const std::string &cep)
{
    std::string texto = cep;
    // The strict comparison avoids a trailing mark: "12" is left as it is, while "123" becomes
    // "12.3".
    if (texto.size() > 2)
        texto.insert(2, ".");
    // The size is taken after the dot went in, so position 6 is the one after the fifth original
    // character. "12345" is "12.345" by now, six long, and gets no dash.
    if (texto.size() > 6)
        texto.insert(6, "-");
    return texto;
}

// Adds the taxpayer's box, the same for both models. Two flags steer it: whether the address is
// abroad, and whether the declaration rectifies an earlier one.
void TfrImpressaoDeclaracao::AdicionarIdentificacao(Relatorio &relatorio, const IdDeclaracao &id)
{
    // The facade must hold both a taxpayer and a declaration for this id, because the two pointers
    // are used without a null test.
    Contribuinte *contribuinte = m_fachada.RecuperarContribuinte(id);
    Declaracao *declaracao = m_fachada.RecuperarDeclaracao(id);
    const Endereco &endereco = contribuinte->GetEndereco();
    const bool exterior = endereco.NoExteriorInformado();

    const TDateTime nascimento = contribuinte->GetDataNascimento();
    // A date not later than DataVazia means none was filled in; it prints as blank instead of as a
    // meaningless day.
    const std::string dataNascimento = nascimento > DataVazia ? DataHora::DataParaTexto(nascimento) : "";
    // Only an answer of exactly 1 counts as a rectification. An unanswered question behaves like 0
    // here, although SimNao prints it as blank further down.
    const bool retificadora = declaracao->GetRetificadora() == 1;

    Banda linhas = Titulo("IDENTIFICAÇÃO DO CONTRIBUINTE", false);
    linhas.push_back(Linha {Celula::Rotulo("CPF: ").Negrito(),
                            Celula::Rotulo(id.GetCPFFormatado()).Largura(25),
                            Celula::Rotulo("Nome: ").Negrito(), Celula::Rotulo(id.GetNome()).AteOFim()});
    linhas.push_back(Linha {Celula::Rotulo("Data de nascimento: ").Negrito(),
                            Celula::Rotulo(dataNascimento).Largura(25),
                            Celula::Rotulo("Título eleitoral: ").Negrito(),
                            Celula::Rotulo(contribuinte->GetTituloEleitoral()).AteOFim()});
    linhas.push_back(Linha {Celula::Rotulo("Endereço: ").Negrito(),
                            Celula::Rotulo(EnderecoImpresso::TipoLogradouro(endereco.GetTipoLogradouro())
                                           + " " + endereco.GetLogradouro())
                                .AteOFim()});
    linhas.push_back(Linha {
        Celula::Rotulo("Número: ").Negrito(), Celula::Rotulo(endereco.GetNumero()).Largura(25),
        Celula::Rotulo("Complemento: ").Negrito(), Celula::Rotulo(endereco.GetComplemento()).AteOFim()});
    // The cells are gathered in a vector because their number varies: six for an address abroad
    // (district, city, country) and four for one in the country (district, municipality), two
    // cells for each item.
    std::vector<Celula> local {Celula::Rotulo("Bairro/Distrito: ").Negrito(),
                               Celula::Rotulo(endereco.GetBairro()).Largura(30)};
    if (exterior) {
        local.push_back(Celula::Rotulo("Cidade:").Negrito());
        local.push_back(Celula::Rotulo(endereco.GetCidade()).Largura(25));
        local.push_back(Celula::Rotulo("País:").Negrito());
        local.push_back(Celula::Rotulo(endereco.GetCodigoPais()).AteOFim());
    } else {
        local.push_back(Celula::Rotulo("Município: ").Negrito());
        local.push_back(Celula::Rotulo(endereco.GetMunicipio().GetDescricao()).AteOFim());
    }
    linhas.push_back(Linha(std::move(local)));
    // This row keeps the same seven cells in both cases, so just the labels and the first value
    // depend on exterior. Phone code and number are separate cells under one label.
    linhas.push_back(Linha {
        Celula::Rotulo(exterior ? "Cód. Ext.: " : "UF: ").Negrito(),
        Celula::Rotulo(exterior ? endereco.GetCodigoExterior() : endereco.GetUF().GetCodigo()).Largura(15),
        Celula::Rotulo(exterior ? "ZIP:" : "CEP: ").Negrito(),
        Celula::Rotulo(FormatarCEP(endereco.GetCEP())).Largura(20),
        Celula::Rotulo(exterior ? "DDI/Telefone: " : "DDD/Telefone: ").Negrito(),
        Celula::Rotulo(endereco.GetDDDFone()).Largura(8),
        Celula::Rotulo(endereco.GetNumeroFone()).AteOFim()});
    const ElementoTabela &natureza = contribuinte->GetNaturezaOcupacao();
    linhas.push_back(Linha {Celula::Rotulo("Natureza da ocupação: ").Negrito(),
                            Celula::Rotulo(natureza.GetCodigo()).Largura(8),
                            Celula::Rotulo(natureza.GetDescricao()).Quebrando().Moldura().AteOFim()});
    const ElementoTabela &ocupacao = contribuinte->GetOcupacaoPrincipal();
    linhas.push_back(Linha {Celula::Rotulo("Ocupação principal: ").Negrito(),
                            Celula::Rotulo(ocupacao.GetCodigo()).Largura(8),
                            Celula::Rotulo(ocupacao.GetDescricao()).Quebrando().Moldura().AteOFim()});
    linhas.push_back(Linha {Celula::Rotulo("Retificadora? ").Negrito(),
                            Celula::Rotulo(SimNao(declaracao->GetRetificadora())).AteOFim()});
    // Label and number are chosen by the same flag and must stay paired: a rectifying declaration
    // shows the receipt of the declaration it replaces, for 2007, and the others show the last one
    // delivered, for 2006.
    linhas.push_back(Linha {
        Celula::Rotulo(retificadora ? "Nº do recibo da declaração anterior do exercício de 2007"
                                    : "Nº do recibo da última declaração entregue do exercício de 2006")
            .Negrito(),
        Celula::Rotulo(retificadora ? declaracao->GetNumeroReciboDeclaracaoAnterior()
                                    : declaracao->GetNumeroReciboUltimaDeclaracao())
            .AteOFim()});
    linhas.push_back(
        Linha {Celula::Rotulo("O endereço atual é diferente do constante na última declaração? ").Negrito(),
               Celula::Rotulo(SimNao(declaracao->GetMudancaEndereco())).AteOFim()});
    // Montar finds this section again by the name "srIdentificacao" when it applies the selection,
    // so a new name has to be changed there as well.
    relatorio.Adicionar(Secao("srIdentificacao").Linhas(std::move(linhas)).MantidaJunta());
}

// Adds the box of taxes already paid. Montar calls it just for the complete model, since the
// getters used here belong to DeclaracaoCompleta.
void TfrImpressaoDeclaracao::AdicionarImpostoPago(Relatorio &relatorio, const IdDeclaracao &id)
{
    // The cast yields null when the declaration is of another type, so id.GetCompleta() and the
    // stored object's type have to agree.
    auto *completa = dynamic_cast<DeclaracaoCompleta *>(m_fachada.RecuperarDeclaracao(id));
    // Each value is read on its own: one that fails stays empty and the others still print.
    const auto valor = QuadroDeValores::LeitoresDe(completa);
    // Takes the address of a getter, has valor make a reader from it and lets Ler turn that into
    // the cell's text. A further value needs no more than its getter's address.
    const auto ler = [&valor](double (DeclaracaoCompleta::*leitura)() const) {
        return QuadroDeValores::Ler(valor(leitura));
    };
    Banda linhas = Titulo("IMPOSTO PAGO", true);
    // The two columns of values line up with the money at the right margin of the other boxes.
    linhas.push_back(
        Linha {Celula::Rotulo("Imposto complementar: ").Largura(30),
               Celula::Rotulo(ler(&DeclaracaoCompleta::GetImpostoComplementar)).Largura(15).Direita(),
               Celula::Rotulo("Imposto pago no exterior: ").Em(55).Largura(30),
               Celula::Rotulo(ler(&DeclaracaoCompleta::GetImpostoPagoExterior)).AteOFim().Direita()});
    // The label's width of 85 equals the 55 + 30 taken up by the second label of the row above, so
    // the last value cells of both rows begin at the same place. Change these widths together.
    linhas.push_back(Linha {
        Celula::Rotulo("Imposto de renda na fonte (Operações em bolsa - Lei 11.033, de 2004): ").Largura(85),
        Celula::Rotulo(ler(&DeclaracaoCompleta::GetImpRendaFonteLei)).AteOFim().Direita()});
    relatorio.Adicionar(Secao("srImpostoPago").Linhas(std::move(linhas)).MantidaJunta());
}

// Builds the list of employers and other paying companies in one of four forms: holder or
// dependents, each in the simplified or the complete layout. The dependentes flag goes to each
// facade call, so rows, main payer and totals refer to the same people.
Secao TfrImpressaoDeclaracao::RendJuridica(const IdDeclaracao &id, bool dependentes, bool simplificada,
                                           const std::string &titulo, Secao substituta)
{
    std::shared_ptr<IIteratorRendPJ> rendimentos = m_fachada.RecuperarRendimentosPJ(id, dependentes);
    // Makes a field reader from a getter of RendPJ. The inner lambda copies the member pointer, so
    // it stays valid after the call to dinheiro has ended.
    const auto dinheiro = [](double (RendPJ::*leitura)() const) {
        return [leitura](const RendPJ &r) {
            return Formatador::FormatarValor((r.*leitura)());
        };
    };
    // The names on the left are the keys that Celula::Campo uses in the detail rows below, and the
    // two must match. One set serves all forms; "Previdencia" and "DecimoTerceiro" are printed by
    // the complete layout alone, "CPFDep" by the dependents' lists alone.
    auto fonte = CamposDoIterador(rendimentos,
                                  {{"NomeFonte",
                                    [](const RendPJ &r) {
                                        return r.GetNomeFontePagadora();
                                    }},
                                   {"CNPJFonte",
                                    [](const RendPJ &r) {
                                        return r.GetCGCCPFFormatado();
                                    }},
                                   {"Rendimentos", dinheiro(&RendPJ::GetRendimentos)},
                                   {"Previdencia", dinheiro(&RendPJ::GetPrevidenciaOficial)},
                                   {"RetidoFonte", dinheiro(&RendPJ::GetImpostoRetidoFonte)},
                                   {"DecimoTerceiro", dinheiro(&RendPJ::GetDecimoTerceiro)},
                                   {"CPFDep", [](const RendPJ &r) {
                                        return Formatador::FormatarNI(r.GetCpfBeneficiario());
                                    }}});

    const std::string principal
        = Formatador::FormatarNI(m_fachada.ObterCNPJMaiorFontePagadora(id, dependentes));
    Banda cabecalho = Titulo(titulo, true);
    cabecalho.push_back(
        Linha {Celula::Rotulo("CNPJ/CPF da principal fonte pagadora: "), Celula::Rotulo(principal)});
    Banda detalhe;
    Banda rodape;
    // Footer totals come from the facade already calculated and become fixed text here; they are
    // not summed from the rows. A change in which incomes count must therefore reach both the
    // iterator and the totals.
    const auto total = [](double valor) {
        return Celula::Rotulo(Formatador::FormatarValor(valor));
    };
    // Pushed before the value row of either layout, so the dependent's CPF stands above the payer
    // it belongs to.
    if (dependentes)
        detalhe.push_back(Linha {Celula::Rotulo("CPF do dependente: "), Celula::Campo("CPFDep")});
    if (simplificada) {
        // Head, detail and footer repeat the widths 40, 20 and 20, with the last column taking
        // what is left. The footer's "TOTAL" is 60 wide, 40 + 20, which puts the first sum under
        // "RENDIMENTOS".
        cabecalho.push_back(Linha {Celula::Rotulo("NOME DA FONTE PAGADORA").Negrito().Largura(40),
                                   Celula::Rotulo("CNPJ/CPF").Negrito().Largura(20),
                                   Celula::Rotulo("RENDIMENTOS").Negrito().Largura(20).Direita(),
                                   Celula::Rotulo("IMPOSTO NA FONTE").Negrito().AteOFim().Direita()}
                                .ReguaAbaixo());
        detalhe.push_back(Linha {Celula::Campo("NomeFonte").Quebrando().Largura(40),
                                 Celula::Campo("CNPJFonte").Largura(20),
                                 Celula::Campo("Rendimentos").Largura(20).Direita(),
                                 Celula::Campo("RetidoFonte").AteOFim().Direita()});
        rodape.push_back(
            Linha {Celula::Rotulo("TOTAL").Negrito().Largura(60),
                   total(m_fachada.CalcularTotalRendimentosPJ(id, dependentes)).Largura(20).Direita(),
                   total(m_fachada.CalcularTotalImpostoRetidoFontePJ(id, dependentes)).AteOFim().Direita()}
                .ReguaAcima());
    } else {
        // Six columns: 24 and 16 for payer and number, three of 15 for money, and the rest of the
        // line for the last one. Detail rows use the same widths, so a change here has to be made
        // there too.
        cabecalho.push_back(Linha {CabecaEstreita("NOME DA FONTE PAGADORA").Largura(24),
                                   CabecaEstreita("CNPJ/CPF").Largura(16),
                                   CabecaEstreita("REND. RECEBIDOS").Largura(15).Direita(),
                                   CabecaEstreita("CONTR. PREVID.").Largura(15).Direita(),
                                   CabecaEstreita("IMPOSTO NA FONTE").Largura(15).Direita(),
                                   CabecaEstreita("13º SALÁRIO").AteOFim().Direita()});
        // Second line of the heads, completing "REND. RECEBIDOS" and "CONTR. PREVID.". The blank
        // cell of 40 skips the first two columns, 24 + 16, and the rule is set on this line so
        // that it falls below both.
        cabecalho.push_back(Linha {Celula::Rotulo("").Largura(40),
                                   CabecaEstreita("DE PES. JURÍDICA").Largura(15).Direita(),
                                   CabecaEstreita("OFICIAL").Largura(15).Direita()}
                                .ReguaAbaixo());
        detalhe.push_back(Linha {Celula::Campo("NomeFonte").Quebrando().Largura(24),
                                 Celula::Campo("CNPJFonte").Largura(16),
                                 Celula::Campo("Rendimentos").Largura(15).Direita(),
                                 Celula::Campo("Previdencia").Largura(15).Direita(),
                                 Celula::Campo("RetidoFonte").Largura(15).Direita(),
                                 Celula::Campo("DecimoTerceiro").AteOFim().Direita()});
        // "TOTAL" spans 40, again 24 + 16, so the four sums fall under their money columns.
        rodape.push_back(
            Linha {Celula::Rotulo("TOTAL").Negrito().Largura(40),
                   total(m_fachada.CalcularTotalRendimentosPJ(id, dependentes)).Largura(15).Direita(),
                   total(m_fachada.CalcularTotalPrevidenciaOficialPJ(id, dependentes)).Largura(15).Direita(),
                   total(m_fachada.CalcularTotalImpostoRetidoFontePJ(id, dependentes)).Largura(15).Direita(),
                   total(m_fachada.CalcularTotalDecimoTerceiroPJ(id, dependentes)).AteOFim().Direita()}
                .ReguaAcima());
    }
    Lista lista(dependentes ? "jitpRendJuridicaDep" : "jitpRendJuridica", fonte);
    lista.Cabecalho(std::move(cabecalho)).Detalhe(std::move(detalhe)).Rodape(std::move(rodape));
    // The name carries the form, for example "srRendJuridicaDepSimpl" for dependents in the
    // simplified model. The selection table in Montar spells out the four results, while the
    // list's own name leaves out the "Simpl" part.
    Secao secao(std::string(dependentes ? "srRendJuridicaDep" : "srRendJuridica")
                + (simplificada ? "Simpl" : ""));
    secao.ComLista(std::move(lista)).Substituta(std::move(substituta));
    return secao;
}

// Order matters: sections are added first, in the order they print, then hidden by name. Hiding
// before adding would find nothing to hide.
Relatorio TfrImpressaoDeclaracao::Montar(const IdDeclaracao &id, const SrVisible *selecao)
{
    const bool completa = id.GetCompleta();
    Relatorio relatorio;
    relatorio.DefinirPapel(m_papel);
    // Gives the formatted CPF followed by "-Declaração-ZIRK 2007".
    relatorio.DefinirNomeDocumento(id.GetCPFFormatado() + "-" + "Declaração" + "-" + "ZIRK" + " " + "2007");
    relatorio.DefinirCabecalhoPagina(CabecalhoImpresso(
        id, completa ? "DECLARAÇÃO DE AJUSTE ANUAL" : "DECLARAÇÃO DE AJUSTE ANUAL SIMPLIFICADA"));

    AdicionarIdentificacao(relatorio, id);

    // Only the sections of the declaration's model are described.
    const std::string tituloPJ = "RENDIMENTOS TRIBUTÁVEIS RECEBIDOS DE PESSOAS JURÍDICAS PELO TITULAR";
    const std::string tituloPJDep
        = "RENDIMENTOS TRIBUTÁVEIS RECEBIDOS DE PESSOAS JURÍDICAS PELOS DEPENDENTES";
    // The substitute box goes in together with its list rather than as a section of its own, and
    // has the same title, so the heading stays the same when there are no rows.
    relatorio.Adicionar(
        RendJuridica(id, false, !completa, tituloPJ, SemInformacoes("srRendJuridicaSem", tituloPJ)));
    relatorio.Adicionar(RendJuridica(id, true, !completa, tituloPJDep,
                                     SemInformacoes("srRendJuridicaDepSem", tituloPJDep, "Sem Informações")));
    // Created outside the branch because both models need it: the simplified one for its income
    // boxes here, and either one for the closing summary.
    const SecoesDeResumo resumos(m_fachada, id);
    if (completa) {
        const SecoesDeRendimentos rendimentos(m_fachada, id);
        relatorio.Adicionar(rendimentos.RendFisica(false));
        relatorio.Adicionar(rendimentos.RendFisica(true));
        relatorio.Adicionar(rendimentos.Isentos());
        relatorio.Adicionar(rendimentos.Exclusiva());
        AdicionarImpostoPago(relatorio, id);
    } else {
        relatorio.Adicionar(resumos.RendImpostoPago(false));
        relatorio.Adicionar(resumos.RendImpostoPago(true));
        relatorio.Adicionar(resumos.Transportes());
    }

    const SecoesDeListas listas(m_fachada, id);
    if (completa) {
        relatorio.Adicionar(listas.Dependentes(completa));
        relatorio.Adicionar(listas.Pagamentos());
    }
    relatorio.Adicionar(listas.Bens());
    relatorio.Adicionar(listas.Dividas());
    relatorio.Adicionar(listas.DoacoesCampanha());
    relatorio.Adicionar(listas.Conjuge(false));
    relatorio.Adicionar(listas.Conjuge(true));
    // Unlike the substitutes of the employer lists, this box is a full section, because the choice
    // among the three spouse boxes depends on the spouse's data and not on an empty list.
    relatorio.Adicionar(SemInformacoes("srConjugeSem", "INFORMAÇÕES DO CÔNJUGE"));
    relatorio.Adicionar(listas.Inventariante());
    relatorio.Adicionar(completa ? resumos.ResumoCompleta() : resumos.ResumoSimplificada());

    if (selecao) {
        // Pairs each section name with its flag in the selection. The table covers both models at
        // once, and the spouse boxes are left out because they follow their own rule below.
        const std::pair<const char *, bool> bandeiras[] {
            {"srIdentificacao", selecao->GetIdentificacao()},
            {"srRendJuridica", selecao->GetRendJuridica()},
            {"srRendJuridicaDep", selecao->GetRendJuridicaDep()},
            {"srRendFisica", selecao->GetRendFisica()},
            {"srRendFisicaDep", selecao->GetRendFisicaDep()},
            {"srIsentos", selecao->GetIsentos()},
            {"srExclusiva", selecao->GetExclusiva()},
            {"srImpostoPago", selecao->GetImpostoPago()},
            {"srDependentes", selecao->GetDependentes()},
            {"srPagamentos", selecao->GetPagamentos()},
            {"srBens", selecao->GetBens()},
            {"srDividas", selecao->GetDividas()},
            {"srDoacoesCampanha", selecao->GetDoacoesCampanha()},
            {"srInventariante", selecao->GetEspolio()},
            {"srResumo", selecao->GetResumo()},
            {"srRendJuridicaSimpl", selecao->GetRendJuridicaSimpl()},
            {"srRendJuridicaDepSimpl", selecao->GetRendJuridicaDepSimpl()},
            {"srRendImpPagoSimplTit", selecao->GetDemaisRendTitSimpl()},
            {"srRendImpPagoSimplDep", selecao->GetDemaisRendDepSimpl()},
            {"srTransportesSimpl", selecao->GetTransportesSimpl()},
            {"srResumoSimpl", selecao->GetResumoSimpl()},
        };
        // A flag can hide a section but not bring one in. Contem skips names of the other model:
        // with a complete declaration "srResumoSimpl" was not added, so its flag has no effect.
        for (const auto &[nome, mostrar] : bandeiras)
            if (!mostrar && relatorio.Contem(nome))
                relatorio.Procurar(nome).Mostrar(false);
    }

    // The spouse part, when chosen (by either of its flags), prints the one of its three boxes that
    // the spouse's data call for.
    const bool conjugeEscolhido = !selecao || selecao->GetConjugeComp() || selecao->GetConjugeSimp();
    // All three start hidden, which is also the final state when the spouse part was not chosen.
    // Procurar is called without asking Contem first, so the three names must have been added
    // above for either model.
    for (const char *conjuge : {"srConjugeComp", "srConjugeSimp", "srConjugeSem"})
        relatorio.Procurar(conjuge).Mostrar(false);
    if (conjugeEscolhido) {
        Conjuge *conjuge = m_fachada.RecuperarConjuge(id);
        // A missing spouse record and one whose common assets were not marked as informed are
        // treated alike, and both lead to "srConjugeSem".
        const bool informados = conjuge && conjuge->GetBensComunsInformados() == 1;
        // Testing informados first keeps a null spouse from being used, and also makes the three
        // conditions below exclusive. Informed with GetEhSimplificada at 1 shows "srConjugeSimp",
        // informed with another value shows "srConjugeComp", and not informed shows
        // "srConjugeSem".
        const bool simplificada = informados && conjuge->GetEhSimplificada() == 1;
        relatorio.Procurar("srConjugeComp").Mostrar(informados && !simplificada);
        relatorio.Procurar("srConjugeSimp").Mostrar(simplificada);
        relatorio.Procurar("srConjugeSem").Mostrar(!informados);
    }
    return relatorio;
}

// Reads the data again at each call, so edits made since an earlier printout are included. The
// result is whatever SaidaImpressora answers.
bool TfrImpressaoDeclaracao::Imprimir(const IdDeclaracao &id, const SrVisible *selecao,
                                      IVisualizacaoImpressao &visualizacao)
{
    const Relatorio relatorio = Montar(id, selecao);
    return SaidaImpressora::Imprimir(relatorio, visualizacao);
}

// Goes through the same Montar as printing, so equal arguments and unchanged data describe the
// same report in both outputs.
int TfrImpressaoDeclaracao::GravarPdf(const IdDeclaracao &id, const SrVisible *selecao,
                                      const std::string &caminho)
{
    const Relatorio relatorio = Montar(id, selecao);
    return SaidaPdf::Gravar(relatorio, caminho);
}

} // namespace zirk
