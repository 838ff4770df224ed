/*
 * Checks the printed text of a declaration section by section, on small data that each test sets
 * up through a facade and usually prints into a folder of its own. The fixture writes the same
 * person's declaration twice, key "A" for the complete model and "S" for the simplified one, and
 * its key decides which of them a test prints. Some tests look for fragments of the job; others
 * cut it into pages to check breaks, headers and titles that must stay with their first line. The
 * largest one builds the expected lines of a whole declaration with a layout helper and a function
 * per section, and compares them with the pages read back.
 */
#include "printing/text/ImpressaoDeclaracaoTXT.h"

#include "base/text/DataHora.h"
#include "base/text/Texto.h"
#include "common/PastaTemporaria.h"
#include "common/SaidaDeTeste.h"
#include "common/model/TabelasDeTeste.h"
#include "common/printing/AplicacaoQt.h"
#include "common/printing/LeitorPdf.h"
#include "common/store/AmbienteDeclaracoes.h"
#include "facade/FabricaZirk.h"
#include "facade/FachadaZirk.h"
#include "model/common/Formatador.h"
#include "model/declaration/Alimentando.h"
#include "model/declaration/Bem.h"
#include "model/declaration/CadastroAlimentandos.h"
#include "model/declaration/CadastroBens.h"
#include "model/declaration/CadastroContribuintes.h"
#include "model/declaration/CadastroDeclaracoes.h"
#include "model/declaration/CadastroDependentes.h"
#include "model/declaration/CadastroDividas.h"
#include "model/declaration/CadastroInventariantes.h"
#include "model/declaration/CadastroPagamentos.h"
#include "model/declaration/CadastroRendIsentosNaoTributaveis.h"
#include "model/declaration/CadastroRendPJ.h"
#include "model/declaration/CadastroRendTribExclusiva.h"
#include "model/declaration/CalculosResumoCompleta.h"
#include "model/declaration/CalculosResumoSimples.h"
#include "model/declaration/Conjuge.h"
#include "model/declaration/Contribuinte.h"
#include "model/declaration/ControladorResumos.h"
#include "model/declaration/Declaracao.h"
#include "model/declaration/Dependente.h"
#include "model/declaration/Divida.h"
#include "model/declaration/Endereco.h"
#include "model/declaration/FamiliaConjuge.h"
#include "model/declaration/InformacoesBancarias.h"
#include "model/declaration/Inventariante.h"
#include "model/declaration/Pagamento.h"
#include "model/declaration/RendIsentosNaoTributaveis.h"
#include "model/declaration/RendPJ.h"
#include "model/declaration/RendTribExclusiva.h"
#include "model/rural/BemAR.h"
#include "model/rural/CadastroBensAR.h"
#include "model/rural/CadastroDividasAR.h"
#include "model/rural/CadastroIdentificacaoAR.h"
#include "model/rural/CadastroRebanhoAR.h"
#include "model/rural/DividaAR.h"
#include "model/rural/IIteratorRebanhoAR.h"
#include "model/rural/IdentificacaoAR.h"
#include "model/rural/RebanhoAR.h"
#include "model/variableincome/CadastroRendaVariavel.h"
#include "model/variableincome/CadastroRendaVariavelPlanilha.h"
#include "model/variableincome/FamiliaRendaVariavel.h"
#include "model/variableincome/FamiliaRendaVariavelPlanilha.h"
#include "model/variableincome/RendaVariavel.h"
#include "model/variableincome/RendaVariavelPlanilha.h"
#include "printing/text/SistemaImpressaoDeTeste.h"
#include "printing/text/SistemaImpressaoQt.h"
#include "printing/text/SistemaImpressaoQtEmPdf.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

namespace zirk {
namespace {

namespace fs = std::filesystem;

// A small declaration reached through a facade of its own; the printed job lands in a folder of
// the test.
class ImpressaoDeclaracaoTXTTeste : public ::testing::Test
{
protected:
    // Only members declared before the run can feed it: the folder gives the system its path, and
    // the system is what the run prints on. The declarations must be on disk before the facade is
    // mounted over that directory.
    ImpressaoDeclaracaoTXTTeste()
        : sistema(std::make_shared<teste::SistemaImpressaoDeTeste>(saida.Caminho()))
        , execucao(sistema)
    {
        ambiente.EscreverDeclaracao("A", "Ana");
        // "S" is the same person's declaration in the simplified model.
        ambiente.EscreverDeclaracao("S", "Ana");
        fachada = FabricaZirk::MontarFachada(ambiente.DirDados(), tabelas.Compartilhado());
        // The name, the CPF and the model are put on the key itself. The page header shows this
        // name and CPF, and UsarModelo copies both when it switches to the other declaration.
        id.SetNome("ANA DE SOUZA");
        id.SetCPF("11144477735");
        id.SetCompleta(true);
        PreencherIdentificacao();
    }

    // The taxpayer, the address and the answers of the declaration of the fixture's key.
    void PreencherIdentificacao()
    {
        // The objects are changed in place through references from the facade, with no step to
        // store them. Printing later through the same facade sees the changes, which the tests
        // rely on throughout.
        Contribuinte &c = *fachada->Registro<CadastroContribuintes>(id).Recuperar();
        c.SetDataNascimento(DataHora::Codificar(1960, 3, 9));
        c.SetTituloEleitoral("012345678901");
        c.SetNaturezaOcupacao(ElementoTabela("11", "Empregado de empresa"));
        c.SetOcupacaoPrincipal(ElementoTabela("212", "Engenheiro"));
        Endereco &e = c.GetEndereco();
        e.SetTipoLogradouro("RUA");
        e.SetLogradouro("DAS FLORES");
        e.SetNumero("120");
        e.SetComplemento("AP 3");
        e.SetBairro("CENTRO");
        e.SetMunicipio(ElementoTabela("7107", "SAO PAULO"));
        e.SetUF(ElementoTabela("SP", "SAO PAULO"));
        e.SetCEP("01310100");
        Declaracao &d = *fachada->Cadastro<CadastroDeclaracoes>().RecuperarDeclaracao(id);
        // The answers are numbers: 0 prints as NAO, 1 as SIM, and -1, used in a test below, stands
        // for no answer.
        d.SetDeclaracaoConjunta(0);
        d.SetMudancaEndereco(1);
        d.SetNumeroReciboUltimaDeclaracao("1234567890");
    }

    // Prints a single section as a job of its own and returns the text. It takes a plain function
    // pointer, so a lambda passed here cannot capture anything; it must work with the three
    // arguments it gets. Sections that also need the model or the place have a different signature
    // and set up their own ImpTexto.
    std::string Imprimir(void (*secao)(ImpTexto &, IFachadaZirk &, const IdDeclaracao &))
    {
        ImpTexto imp(execucao, TMsgErro());
        imp.DefinirAcentuacao("S/ACENTO");
        // With the header cleared a page still opens with the two header rules, but without the
        // lines between them. Expected texts below therefore start with more rules than the title
        // alone has.
        imp.LimparCabecalho();
        secao(imp, *fachada, id);
        // Sending closes the job with a form feed, so even a section that prints nothing yields
        // "\f\r\n". The file holds the last job alone, which the tests that print several times
        // and compare whole texts depend on.
        imp.EnviarImpressora();
        return saida.Ler("saida.prn");
    }

    // Read as binary, so that CR LF is compared as written. A file that cannot be opened comes
    // back empty and makes the comparison fail.
    static std::string LerGolden(const std::string &nome)
    {
        std::ifstream arquivo(fs::path(ZIRK_SOURCE_DIR "/tests/printing/text") / nome, std::ios::binary);
        std::ostringstream conteudo;
        conteudo << arquivo.rdbuf();
        return conteudo.str();
    }

    teste::TabelasDeTeste tabelas;
    teste::AmbienteDeclaracoes ambiente;
    teste::PastaTemporaria saida;
    std::shared_ptr<teste::SistemaImpressaoDeTeste> sistema;
    std::shared_ptr<FachadaZirk> fachada;
    // Starts on the complete declaration; UsarModelo replaces it.
    IdDeclaracao id {"A"};

    // The fixture's key switched to the declaration of the model asked for.
    void UsarModelo(bool completa)
    {
        // The key's text is given on construction, so a new key is built and assigned over the old
        // one. What was set in one declaration does not carry over to the other: after switching
        // to "S" the taxpayer's data must be filled in again if the test prints them.
        IdDeclaracao outro(completa ? "A" : "S");
        outro.SetNome(id.GetNome());
        outro.SetCPF(id.GetCPF());
        outro.SetCompleta(completa);
        id = outro;
    }

    // The run the test's jobs go on, over the test's system.
    ExecucaoImpTexto execucao;
};

TEST_F(ImpressaoDeclaracaoTXTTeste, IdentificacaoDeUmaDeclaracaoPequenaIgualAoGolden)
{
    const std::string obtido = Imprimir(&ImpressaoDeclaracaoTXT::ImprimirIdentificacao);
    EXPECT_EQ(obtido, LerGolden("identificacao.txt"));
}

// An address type of 1 replaces the municipality and CEP lines with city, state and country, and
// the state line takes the foreign code "X77". In the phone lines the label and its blanks make 55
// characters: 12 + 43 for "DDI/Telefone" and 7 + 48 for "DDI/Fax".
TEST_F(ImpressaoDeclaracaoTXTTeste, EnderecoNoExteriorImprimeTelefonesEEstadoComCodigoExterior)
{
    Endereco &e = fachada->Registro<CadastroContribuintes>(id).Recuperar()->GetEndereco();
    e.SetTipoEndereco(1);
    e.SetCodigoExterior("X77");
    e.SetCidade("LISBOA");
    e.SetCodigoPais("607");
    e.SetDDDFone("351");
    e.SetNumeroFone("21345678");
    e.SetDDDFax("351");
    e.SetNumeroFax("21000000");
    const std::string obtido = Imprimir(&ImpressaoDeclaracaoTXT::ImprimirIdentificacao);
    EXPECT_NE(obtido.find("   DDI/Telefone" + std::string(43, ' ') + "351 21345678\r\n"), std::string::npos);
    EXPECT_NE(obtido.find("   DDI/Fax" + std::string(48, ' ') + "351 21000000\r\n"), std::string::npos);
    EXPECT_NE(obtido.find("   Cidade :LISBOA\r\n   Estado : X77\r\n   Pais : 607\r\n"), std::string::npos);
    EXPECT_EQ(obtido.find("Municipio"), std::string::npos);
    EXPECT_EQ(obtido.find("   CEP "), std::string::npos);
}

// A rectifying declaration shows the receipt number of the one it replaces, under a label that
// names 2007. The label runs over two lines, and just the second is padded: 17 characters and 38
// blanks before the number.
TEST_F(ImpressaoDeclaracaoTXTTeste, RetificadoraImprimeReciboDaDeclaracaoAnteriorDe2007)
{
    Declaracao &d = *fachada->Cadastro<CadastroDeclaracoes>().RecuperarDeclaracao(id);
    d.SetRetificadora(1);
    d.SetNumeroReciboDeclaracaoAnterior("9988776655");
    const std::string obtido = Imprimir(&ImpressaoDeclaracaoTXT::ImprimirIdentificacao);
    EXPECT_NE(obtido.find("   Retificadora" + std::string(43, ' ')
                          + "SIM\r\n"
                            "   Numero do recibo da declaracao anterior\r\n"
                            "   exercicio de 2007"
                          + std::string(38, ' ') + "9988776655\r\n"),
              std::string::npos);
    // The ordinary label names 2006, the year of the last declaration, so its absence shows that
    // the one label took the other's place. The search works because this section is printed
    // without the page header, which holds that year too.
    EXPECT_EQ(obtido.find("2006"), std::string::npos);
}

// With no answer the rectifying line is left out altogether, while the two other questions keep
// their line, ended by a colon and a blank instead of padding.
TEST_F(ImpressaoDeclaracaoTXTTeste, RespostasEmBrancoImprimemSoOsTitulos)
{
    Declaracao &d = *fachada->Cadastro<CadastroDeclaracoes>().RecuperarDeclaracao(id);
    d.SetRetificadora(-1);
    d.SetDeclaracaoConjunta(-1);
    d.SetMudancaEndereco(-1);
    const std::string obtido = Imprimir(&ImpressaoDeclaracaoTXT::ImprimirIdentificacao);
    EXPECT_EQ(obtido.find("Retificadora"), std::string::npos);
    EXPECT_NE(obtido.find("\r\n   Declaracao em conjunto: \r\n   Endereco diferente: \r\n"),
              std::string::npos);
}

TEST_F(ImpressaoDeclaracaoTXTTeste, DeclaracaoInteiraAbreComCabecalhoEIdentificacao)
{
    ImpressaoDeclaracaoTXT::ImprimirDeclaracaoTexto(execucao, fachada, id, nullptr, "S/ACENTO", TMsgErro());
    // Printing is given the shared pointer, so a copy kept after the call would raise the count
    // above one.
    EXPECT_EQ(fachada.use_count(), 1) << "the facade is the caller's, not kept by the printer";
    const std::string obtido = saida.Ler("saida.prn");
    const std::string traco = "   " + std::string(74, '_') + "\r\n";
    // Searching backwards from position 0 can match at the very start alone, which makes this a
    // test of how the job begins. The section's title has no rule above it here: the rule that
    // closes the page header serves.
    EXPECT_EQ(obtido.rfind(traco
                               + "   IMPOSTO DE RENDA - PESSOA FISICA\r\n   CPF:111.444.777-35\r\n"
                                 "   NOME:ANA DE SOUZA\r\n   EXERCICIO:2007   ANO BASE:2006\r\n"
                               + traco + "   IDENTIFICACAO DO CONTRIBUINTE\r\n",
                           0),
              0u);
}

// "C/ACENTO" on a printer of the system: the letters of code page 437 print as themselves.
TEST_F(ImpressaoDeclaracaoTXTTeste, ComAcentoNaImpressoraDoSistemaSaiComAsLetrasAcentuadas)
{
    // Printing through Qt needs the application object, so it must exist before the system is put
    // in place.
    teste::AplicacaoQt::Garantir();
    const std::string pdf = teste::ArquivoDeSaida("declaracao_com_acento.pdf").string();
    // Replaces the system inside the run the fixture already made. From here this test prints into
    // a PDF, and nothing new reaches the folder's "saida.prn".
    execucao.sistema = std::make_shared<teste::SistemaImpressaoQtEmPdf>(pdf);
    ASSERT_TRUE(ImpressaoDeclaracaoTXT::ImprimirDeclaracaoTexto(execucao, fachada, id, nullptr, "C/ACENTO",
                                                                TMsgErro()));
    const std::string texto = teste::LeitorPdf::Texto(pdf);
    // The street type was stored as "RUA" and is expected as "Rua". The last two fragments stop at
    // the cedilla: code page 437 has that letter but no a with a tilde to follow it.
    for (const char *trecho : {"Título eleitoral", "Endereço : Rua DAS FLORES", "Município :SAO PAULO",
                               "Código - Descriç", "IDENTIFICAÇ"})
        EXPECT_NE(texto.find(trecho), std::string::npos) << trecho << "\n" << texto;
    // These are the signs that show up when bytes of code page 437 are read as Windows-1252: 0x87
    // is a cedilla in the first and a double dagger in the second, and 0xA1 is an accented i in
    // the first and an inverted exclamation mark in the second.
    for (const char *errado : {"‡", "T¡tulo", "Munic¡pio"})
        EXPECT_EQ(texto.find(errado), std::string::npos) << errado;
}

TEST_F(ImpressaoDeclaracaoTXTTeste, SelecaoSemIdentificacaoNaoImprimeASecao)
{
    // A section is printed unless the selection has it switched off by name, so one call is enough
    // to remove it and leave the rest.
    SrVisible selecao;
    selecao.Desligar("Identificacao");
    ImpressaoDeclaracaoTXT::ImprimirDeclaracaoTexto(execucao, fachada, id, &selecao, "S/ACENTO", TMsgErro());
    const std::string obtido = saida.Ler("saida.prn");
    EXPECT_EQ(obtido.find("IDENTIFICACAO"), std::string::npos);
}

// A label line as the job holds it: margin, label padded to the width, value.
std::string Rotulo(const std::string &rotulo, const std::string &valor, std::size_t largura = 55)
{
    // A label longer than the width is not cut; the value then follows it directly, as the last
    // test shows for the padding itself.
    return "   " + Texto::PreencherDireita(rotulo, largura) + valor + "\r\n";
}

// Runs the section for the holder and for the dependants under both models. One income of equal
// values goes into each list, so the expected texts differ just by what the section adds or leaves
// out.
TEST_F(ImpressaoDeclaracaoTXTTeste, RendimentosPJDoModeloEDeQuemRecebeu)
{
    for (bool dependentes : {false, true}) {
        auto rendimento = std::make_unique<RendPJ>();
        rendimento->SetNomeFontePagadora("EMPRESA");
        rendimento->SetCGCCPF("11222333000181");
        // The beneficiary's CPF is stored for the dependants' income alone, and the line that
        // shows it is expected there alone.
        if (dependentes)
            rendimento->SetCpfBeneficiario("98765432100");
        rendimento->SetRendimentos(1000);
        rendimento->SetPrevidenciaOficial(110);
        rendimento->SetImpostoRetidoFonte(50);
        rendimento->SetDecimoTerceiro(83.33);
        fachada->Lista<CadastroRendPJ>(id, dependentes).Incluir(std::move(rendimento));
    }
    const std::string tracejado = "   " + std::string(74, '-') + "\r\n";
    struct Caso
    {
        bool completa;
        bool dependentes;
    };
    // The key stays on the complete declaration in all four cases. The model comes from the
    // argument of the section, so the simplified layout is tested on the same data.
    for (const Caso caso : {Caso {true, false}, Caso {false, false}, Caso {true, true}, Caso {false, true}}) {
        SCOPED_TRACE(std::to_string(caso.completa) + std::to_string(caso.dependentes));
        // These two sections take the model as a fourth argument, which is why Imprimir cannot run
        // them and the job is set up by hand below.
        const auto secao = caso.dependentes ? &ImpressaoDeclaracaoTXT::ImprimirRendimentosPJDependentes
                                            : &ImpressaoDeclaracaoTXT::ImprimirRendimentosPJ;
        ImpTexto imp(execucao, TMsgErro());
        imp.DefinirAcentuacao("S/ACENTO");
        imp.LimparCabecalho();
        secao(imp, *fachada, id, caso.completa);
        imp.EnviarImpressora();
        const std::string obtido = saida.Ler("saida.prn");

        std::string esperado = "   Nome da fonte pagadora: EMPRESA\r\n";
        if (caso.dependentes)
            esperado += Rotulo("CPF do dependente", "987.654.321-00");
        esperado += Rotulo("CNPJ/CPF", "11.222.333/0001-81")
            + Rotulo("Rend. recebidos de pes. juridica", "1.000,00");
        // The pension and the thirteenth salary are lines of the complete model. The tax withheld
        // stands between them in both, so they are added in two separate steps to keep the printed
        // order.
        if (caso.completa)
            esperado += Rotulo("Contr. previd. oficial", "110,00");
        esperado += Rotulo("Imposto na fonte", "50,00");
        if (caso.completa)
            esperado += Rotulo("13. salario", "83,33");
        // A dashed rule closes a dependant's income; the holder's ends without one, directly
        // before the form feed.
        if (caso.dependentes)
            esperado += tracejado;
        esperado += "\f\r\n";
        // The principal payer's label is in capitals for the holder and in mixed case for the
        // dependants. It is followed by a rule and then by the incomes, which the search below
        // checks as one unbroken block.
        const std::string principal = caso.dependentes ? "CNPJ/CPF da principal fonte pagadora"
                                                       : "CNPJ/CPF DA PRINCIPAL FONTE PAGADORA";
        EXPECT_NE(obtido.find(Rotulo(principal, "11.222.333/0001-81") + "   " + std::string(74, '_') + "\r\n"
                              + esperado),
                  std::string::npos)
            << obtido;
    }
}

TEST_F(ImpressaoDeclaracaoTXTTeste, OutrosSemDescricaoELucrosSemLista)
{
    // The line after the profits is the first line of the next item. Finding the two side by side
    // shows that nothing was printed between them for the empty list.
    const std::string isentos = Imprimir(&ImpressaoDeclaracaoTXT::ImprimirRendimentosIsentos);
    EXPECT_NE(isentos.find(Rotulo("Lucros e dividendos recebidos", "0,00")
                           + "   Parcela isenta de proventos de aposentadoria, reserva\r\n"),
              std::string::npos)
        << "an empty list of profits prints no line";
    // Without a description the exempt income has the label "Outros" and the exclusive income
    // "Outros:", with a colon.
    EXPECT_NE(isentos.find(Rotulo("Outros", "0,00")), std::string::npos);
    EXPECT_NE(
        Imprimir(&ImpressaoDeclaracaoTXT::ImprimirRendimentosExclusivos).find(Rotulo("Outros:", "0,00")),
        std::string::npos);

    // A description takes the place of the standard label and its value goes on the same line, as
    // in "PREMIO" padded to 55 and then 12,50.
    fachada->Registro<CadastroRendIsentosNaoTributaveis>(id).Recuperar()->SetIsentoDescricao("PREMIO");
    fachada->Registro<CadastroRendIsentosNaoTributaveis>(id).Recuperar()->SetIsentoOutros(12.5);
    fachada->Registro<CadastroRendTribExclusiva>(id).Recuperar()->SetDescricaoOutros("JUROS");
    fachada->Registro<CadastroRendTribExclusiva>(id).Recuperar()->SetOutros(7);
    EXPECT_NE(Imprimir(&ImpressaoDeclaracaoTXT::ImprimirRendimentosIsentos).find(Rotulo("PREMIO", "12,50")),
              std::string::npos);
    EXPECT_NE(Imprimir(&ImpressaoDeclaracaoTXT::ImprimirRendimentosExclusivos).find(Rotulo("JUROS", "7,00")),
              std::string::npos);
}

TEST_F(ImpressaoDeclaracaoTXTTeste, RendimentosPFImprimemOsDozeMesesEOsTotais)
{
    // LinhasDoTrabalho cuts the job into lines. The month's name starts after eight characters:
    // three of margin and five of "Mes: ".
    const std::vector<std::string> linhas
        = teste::LinhasDoTrabalho(Imprimir(&ImpressaoDeclaracaoTXT::ImprimirRendimentosPF));
    std::vector<std::string> meses;
    for (const std::string &linha : linhas)
        if (linha.rfind("   Mes: ", 0) == 0)
            meses.push_back(linha.substr(8));
    EXPECT_EQ(meses,
              (std::vector<std::string> {"JAN", "FEV", "MAR", "ABR", "MAI", "JUN", "JUL", "AGO", "SET", "OUT",
                                         "NOV", "DEZ"}));
    const std::string texto = Imprimir(&ImpressaoDeclaracaoTXT::ImprimirRendimentosPF);
    // The search for the last total starts from here, because the same label with the same 0,00 is
    // printed in the months above. The form feed after it proves that nothing follows the totals.
    const std::size_t totais = texto.find("   TOTAIS\r\n" + Rotulo("Pessoa fisica", "0,00"));
    ASSERT_NE(totais, std::string::npos);
    EXPECT_NE(texto.find(Rotulo("Carne-Leao", "0,00") + "\f\r\n", totais), std::string::npos);
}

// With no items a section prints neither its title nor the rules of a page header, so the whole
// job is the closing form feed. The header must therefore wait for a first line to print.
TEST_F(ImpressaoDeclaracaoTXTTeste, ListasVaziasNaoImprimemNemOTitulo)
{
    for (auto secao :
         {ImpressaoDeclaracaoTXT::ImprimirDependentes, ImpressaoDeclaracaoTXT::ImprimirPagamentos,
          ImpressaoDeclaracaoTXT::ImprimirBens, ImpressaoDeclaracaoTXT::ImprimirDividas,
          ImpressaoDeclaracaoTXT::ImprimirDoacoesCampanha})
        EXPECT_EQ(Imprimir(secao), "\f\r\n");
}

// The payment's code decides two things: whether the beneficiary is shown by NIT or by CPF/CNPJ,
// and in which list the key is looked up to name the person the payment was for.
TEST_F(ImpressaoDeclaracaoTXTTeste, PagamentoMostraNitOuCpfCnpjEONomeDeQuemOPagamentoAtende)
{
    auto dependente = std::make_unique<Dependente>("");
    dependente->SetNome("PEDRO");
    // The dependant is found by ChaveBeneficiario and the alimentando by Chave. The keys 7 and 4
    // differ, so a lookup in the wrong list finds nobody instead of the wrong name.
    dependente->SetChaveBeneficiario(7);
    fachada->Lista<CadastroDependentes>(id).Incluir(std::move(dependente));
    auto alimentando = std::make_unique<Alimentando>();
    alimentando->SetNome("MARIA");
    alimentando->SetChave(4);
    fachada->Lista<CadastroAlimentandos>(id).Incluir(std::move(alimentando));

    struct Caso
    {
        const char *codigo;
        int chave;
        const char *linhaNi; // the identification line of the beneficiary
        const char *nome; // the dependant's or alimentando's line, or null for none
    };
    const Caso casos[] = {
        {"18", 0, "NIT", nullptr}, // domestic employee: NIT mask
        {"03", 7, "CPF/CNPJ", "PEDRO"}, // education of a dependant
        {"03", 99, "CPF/CNPJ", nullptr}, // a key that matches no dependant
        {"05", 4, "CPF/CNPJ", "MARIA"}, // education of an alimentando
        {"06", 7, "CPF/CNPJ", nullptr}, // alimentandos are not looked up among dependants
        {"09", 7, "CPF/CNPJ", nullptr}, // other codes name nobody
    };
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.codigo + std::string(" ") + std::to_string(caso.chave));
        auto pagamentos = fachada->Lista<CadastroPagamentos>(id).Recuperar(0);
        // The loop ends only because the collection reflects each removal. It must run before the
        // new payment goes in, or fragments of an earlier case could satisfy the search.
        while (pagamentos->Quantidade() > 0)
            fachada->Lista<CadastroPagamentos>(id).Excluir(pagamentos->Primeiro());
        auto pagamento = std::make_unique<Pagamento>("");
        pagamento->SetCodigo(caso.codigo);
        pagamento->SetNome("BENEFICIARIO");
        // Both identifications are filled in every case, so the printed line shows which one the
        // code selected and not which one happened to be present.
        pagamento->SetNIT("12345678901");
        pagamento->SetNIBeneficiario("11222333000181");
        pagamento->SetChaveDependente(caso.chave);
        pagamento->SetValorPago(1234.5);
        pagamento->SetValorDedutivel(10);
        fachada->Lista<CadastroPagamentos>(id).Incluir(std::move(pagamento));

        const std::string obtido = Imprimir(ImpressaoDeclaracaoTXT::ImprimirPagamentos);
        // The NIT mask groups the eleven digits 3-5-2-1, so 12345678901 becomes 123.45678.90-1.
        const std::string ni = std::string(caso.linhaNi) == "NIT" ? Rotulo("NIT", "123.45678.90-1")
                                                                  : Rotulo("CPF/CNPJ", "11.222.333/0001-81");
        std::string esperado = Rotulo("Codigo", caso.codigo) + "   Nome do Beneficiario: BENEFICIARIO\r\n"
            + ni + Rotulo("Valor pago", "1.234,50") + Rotulo("Parc. Nao dedutivel", "10,00");
        // A key that matches nobody, or a code that names nobody, leaves the line out, and the
        // dashed rule then follows the amounts directly. The rule is part of the search, so an
        // unexpected name would break the match.
        if (caso.nome)
            esperado += "   Nome do Dependente/alimentando: " + std::string(caso.nome) + "\r\n";
        esperado += "   " + std::string(74, '-') + "\r\n";
        EXPECT_NE(obtido.find(esperado), std::string::npos) << obtido;
    }
}

TEST_F(ImpressaoDeclaracaoTXTTeste, BemNoExteriorMostraOPaisETotaisComecamNaColuna46)
{
    struct Caso
    {
        int pais;
        std::string linhaPais; // empty: no country line
    };
    // Country 0 prints no line, 249 prints its number and name, and 777, for which no name is
    // found, prints its number followed by a blank. These lines start with four blanks: the margin
    // and one of their own.
    const Caso casos[] = {{0, ""}, {249, "    249 ESTADOS UNIDOS"}, {777, "    777 "}};
    for (const Caso &caso : casos) {
        auto bens = fachada->Lista<CadastroBens>(id).Recuperar(0);
        // Empties the list so that the totals of each case are those of one asset. As with the
        // payments, it counts on the collection shrinking with each removal.
        while (bens->Quantidade() > 0)
            fachada->Lista<CadastroBens>(id).Excluir(bens->Primeiro());
        auto bem = std::make_unique<Bem>();
        bem->SetCodigo("11");
        bem->SetDiscriminacao("CASA");
        bem->SetCodigoPais(caso.pais);
        bem->SetValorAnoAnterior(1000);
        bem->SetValorAnoAtual(2500.75);
        fachada->Lista<CadastroBens>(id).Incluir(std::move(bem));

        const std::string obtido = Imprimir(ImpressaoDeclaracaoTXT::ImprimirBens);
        // The country comes with a blank line after it, on top of the one after the description. A
        // blank line is four blanks, the margin and one more, and not an empty line.
        const std::string pais = caso.linhaPais.empty() ? "" : caso.linhaPais + "\r\n    \r\n";
        EXPECT_NE(obtido.find(Rotulo("Codigo", "11") + "   Discriminacao: CASA\r\n    \r\n" + pais
                              + Rotulo("Situacao em 31/12/2005", "1.000,00")
                              + Rotulo("Situacao em 31/12/2006", "2.500,75")),
                  std::string::npos)
            << obtido;
        // With a width of 45 the value starts in column 46, counted after the margin, while the
        // asset's own values above start in column 56.
        EXPECT_NE(obtido.find(Rotulo("TOTAL EM 31/12/2005", "1.000,00", 45)
                              + Rotulo("TOTAL EM 31/12/2006", "2.500,75", 45)),
                  std::string::npos);
    }
}

// The totals of the debts keep the full width of 55, unlike those of the assets.
TEST_F(ImpressaoDeclaracaoTXTTeste, TotaisDasDividasComecamNaColuna56)
{
    auto divida = std::make_unique<Divida>();
    divida->SetCodigo("12");
    divida->SetDiscriminacao("FINANCIAMENTO");
    // Negative zero must print as 0,00 without a sign. The other amount shows the rounding to two
    // places and the grouping: 1234567.891 becomes 1.234.567,89.
    divida->SetValorAnoAnterior(-0.0);
    divida->SetValorAnoAtual(1234567.891);
    fachada->Lista<CadastroDividas>(id).Incluir(std::move(divida));
    const std::string obtido = Imprimir(ImpressaoDeclaracaoTXT::ImprimirDividas);
    EXPECT_NE(obtido.find(Rotulo("Codigo", "12") + "   Discriminacao: FINANCIAMENTO\r\n"
                          + Rotulo("Situacao em 31/12/2005", "0,00")
                          + Rotulo("Situacao em 31/12/2006", "1.234.567,89") + "   " + std::string(74, '-')
                          + "\r\n" + Rotulo("TOTAL EM 31/12/2005", "0,00")
                          + Rotulo("TOTAL EM 31/12/2006", "1.234.567,89")),
              std::string::npos)
        << obtido;
}

TEST_F(ImpressaoDeclaracaoTXTTeste, ConjugeMostraOBlocoDetalhadoSalvoQuandoNaoESimplificada)
{
    Conjuge &conjuge = *fachada->Registro<CadastroConjuges>(id).Recuperar();
    conjuge.SetCPF("98765432100");
    conjuge.SetBaseCalculo(100);
    conjuge.SetImpostoRetidoFonte(20);
    conjuge.SetCarneLeao(5);
    conjuge.SetRendIsentos(7);
    conjuge.SetRendTribExclusiva(9);
    // Of the three answers just 0, an explicit no, gives the short block. Both yes (1) and no
    // answer (-1) give the detailed one.
    for (int indicador : {-1, 1, 0}) {
        SCOPED_TRACE(indicador);
        conjuge.SetEhSimplificada(indicador);
        const std::string obtido = Imprimir(&ImpressaoDeclaracaoTXT::ImprimirConjuge);
        const std::string detalhado = Rotulo("Base de calculo do imposto devido", "100,00")
            + Rotulo("Imposto retido na fonte", "20,00") + Rotulo("Carne-leao e imposto complementar", "5,00")
            + Rotulo("Rendimentos isentos e nao-tributaveis", "7,00")
            + "   Rendimentos sujeitos a tributacao\r\n" + Rotulo("exclusiva(inclusive 13. salario)", "9,00");
        // The short block puts one total in the place of the separate tax lines. It and the result
        // are asked of the spouse object, so the test checks that the printer passes on those
        // figures and does not repeat their calculation.
        const std::string curto = Rotulo("Base de calculo", "100,00")
            + Rotulo("Total do imposto pago", Formatador::FormatarValor(conjuge.CalcularTotalImpostoPago()))
            + Rotulo("Rendimentos isentos e nao-tributaveis", "7,00")
            + Rotulo("Rendimentos sujeitos a tributacao exclusiva", "9,00");
        EXPECT_NE(obtido.find(Rotulo("CPF do conjuge", "987.654.321-00")
                              + (indicador == 0 ? curto : detalhado) + "    \r\n"
                              + Rotulo("RESULTADO", Formatador::FormatarValor(conjuge.CalcularResultado()))),
                  std::string::npos)
            << obtido;
    }
}

// A spouse without a CPF prints its label over a blank value, as the report does, not the mask's dots.
TEST_F(ImpressaoDeclaracaoTXTTeste, ConjugeSemCpfImprimeORotuloEmBranco)
{
    const std::string obtido = Imprimir(&ImpressaoDeclaracaoTXT::ImprimirConjuge);
    EXPECT_NE(obtido.find("INFORMACOES DO CONJUGE"), std::string::npos) << obtido;
    // The padded label and an empty value: 55 characters after the margin, then CR LF. The next
    // check looks for the separators an empty CPF would leave in the mask.
    EXPECT_NE(obtido.find(Rotulo("CPF do conjuge", "")), std::string::npos) << obtido;
    EXPECT_EQ(obtido.find(".   .   -"), std::string::npos) << obtido;
}

// Without a CPF the label ends in a colon and is not padded; with one it loses the colon and is
// padded to 55. The name and address lines keep their colon and a blank in both cases.
TEST_F(ImpressaoDeclaracaoTXTTeste, InventarianteSemCpfImprimeSoORotulo)
{
    Inventariante &inventariante = *fachada->Registro<CadastroInventariantes>(id).Recuperar();
    inventariante.SetNomeInventariante("JOSE");
    inventariante.SetEndInventariante("RUA A, 1");
    EXPECT_NE(Imprimir(&ImpressaoDeclaracaoTXT::ImprimirEspolio)
                  .find("   INVENTARIANTE\r\n   " + std::string(74, '_')
                        + "\r\n   CPF do inventariante:\r\n   Nome do inventariante: JOSE\r\n"
                          "   Endereco do inventariante: RUA A, 1\r\n"),
              std::string::npos);
    inventariante.SetCPFInventariante("11144477735");
    EXPECT_NE(Imprimir(&ImpressaoDeclaracaoTXT::ImprimirEspolio)
                  .find(Rotulo("CPF do inventariante", "111.444.777-35")),
              std::string::npos);
}

// Six lines an asset. Printed alone under the page header, the first page holds the rule, the header (counted
// as eight), the title and its rule, then eight assets and two lines of the ninth; the third line of
// the ninth opens page two, which holds the header and 53 counted lines.
TEST_F(ImpressaoDeclaracaoTXTTeste, ListaLongaDeBensQuebraAsPaginasComOCabecalho)
{
    // An asset takes six lines: code, description, a blank line, the two years' values and a
    // dashed rule. Thirty of them make 180 lines, enough to fill whole pages between the first and
    // the last.
    for (int i = 0; i < 30; ++i) {
        auto bem = std::make_unique<Bem>();
        bem->SetCodigo("11");
        bem->SetDiscriminacao("BEM " + std::to_string(i));
        fachada->Lista<CadastroBens>(id).Incluir(std::move(bem));
    }
    {
        ImpTexto imp(execucao, TMsgErro());
        imp.DefinirAcentuacao("S/ACENTO");
        // The real page header is set here, where Imprimir would clear it, because the breaks
        // depend on the lines the header counts for.
        ImpressaoDeclaracaoTXT::DefinirCabecalhoDeclaracao(imp, id);
        ImpressaoDeclaracaoTXT::ImprimirBens(imp, *fachada, id);
        imp.EnviarImpressora();
    }
    const std::vector<std::string> linhas = teste::LinhasDoTrabalho(saida.Ler("saida.prn"));
    const std::string traco = "   " + std::string(74, '_');
    const std::vector<std::string> cabecalho {traco,
                                              "   IMPOSTO DE RENDA - PESSOA FISICA",
                                              "   CPF:111.444.777-35",
                                              "   NOME:ANA DE SOUZA",
                                              "   EXERCICIO:2007   ANO BASE:2006",
                                              traco};

    std::vector<std::vector<std::string>> paginas(1);
    for (const std::string &linha : linhas) {
        if (linha == "\f")
            paginas.emplace_back();
        else
            paginas.back().push_back(linha);
    }
    // Entries 0 to 3 hold printed lines. Entry 4 is opened by the form feed that closes the job
    // and stays empty.
    ASSERT_EQ(paginas.size(), 5u) << "three pages and the closing form feed";
    EXPECT_TRUE(paginas.back().empty());
    // In counted lines the page is full: 1 + 8 + 2 + 48 + 2 = 61. Two of the eight counted for the
    // header are not written, which leaves the 59 lines expected here.
    ASSERT_EQ(paginas[0].size(), 1 + 6 + 2 + 8 * 6 + 2u);
    // On the first page the rule above the title comes before the page header, so the header is
    // compared one line further down than on the pages that follow.
    EXPECT_EQ(paginas[0][0], traco);
    EXPECT_EQ(std::vector<std::string>(paginas[0].begin() + 1, paginas[0].begin() + 7), cabecalho);
    EXPECT_EQ(paginas[0].back(), "   Discriminacao: BEM 8");
    for (std::size_t p = 1; p < 3; ++p) {
        ASSERT_EQ(paginas[p].size(), 6 + 53u) << p;
        EXPECT_EQ(std::vector<std::string>(paginas[p].begin(), paginas[p].begin() + 6), cabecalho);
    }
    // The third line of the ninth asset, its blank line, comes straight after the header: an asset
    // is not kept together across a break.
    EXPECT_EQ(paginas[1][6], "    ");
    EXPECT_EQ(paginas[1][7], Texto::PreencherDireita("   Situacao em 31/12/2005", 58) + "0,00");
    // The last page takes what is left of the 180 lines: 180 - 50 - 53 - 53 = 24, then the two
    // totals and the six lines of the header, 32 in all.
    EXPECT_EQ(paginas[3].size(), 6 + (30 * 6 - 8 * 6 - 2 - 53 - 53) + 2u) << "the rest and the two totals";
}

// A declaration with tax to pay: 60,000.00 from one source with 5,000.00 withheld.
void ComImpostoAPagar(IFachadaZirk &fachada, const IdDeclaracao &id)
{
    // A call adds one more income to the holder's list and does not replace an earlier one.
    // Calling it twice for one declaration would double the income, so callers do it once for each
    // key.
    auto rendimento = std::make_unique<RendPJ>();
    rendimento->SetNomeFontePagadora("EMPRESA");
    rendimento->SetCGCCPF("11222333000181");
    rendimento->SetRendimentos(60000);
    rendimento->SetImpostoRetidoFonte(5000);
    fachada.Lista<CadastroRendPJ>(id, false).Incluir(std::move(rendimento));
}

TEST_F(ImpressaoDeclaracaoTXTTeste, ResumoDaContaDeDebitoOuCreditoEQuotasNoMaximo)
{
    struct Caso
    {
        bool completa;
        bool aPagar;
        std::string esperado;
    };
    // The order counts. The cases of one model share a declaration, and the income added for the
    // case with tax to pay stays in it, so the case without tax must run first. The complete
    // summary prints the bank's labels with the value right after them; the simplified one pads
    // them to 55.
    const Caso casos[] = {
        {true, false,
         "   INFORMACOES BANCARIAS\r\n   Banco: 001\r\n   Agencia:\r\n   Conta para credito: 12345-6\r\n"},
        {true, true,
         "   Debito Automatico: SIM\r\n   Banco: 001\r\n   Agencia:\r\n   Conta para debito: 12345-6\r\n"},
        {false, false,
         "   INFORMACOES BANCARIAS\r\n" + Rotulo("Banco: ", "001") + Rotulo("Agencia:", "")
             + Rotulo("Conta para credito: ", "12345-6")},
        {false, true,
         "   Debito Automatico: SIM\r\n" + Rotulo("Banco: ", "001") + Rotulo("Agencia:", "")
             + Rotulo("Conta para debito: ", "12345-6")},
    };
    for (const Caso &caso : casos) {
        SCOPED_TRACE(std::to_string(caso.completa) + std::to_string(caso.aPagar));
        UsarModelo(caso.completa);
        // Adds the income if the list is still empty, which keeps the tax the same however the
        // cases are arranged.
        if (caso.aPagar && fachada->Lista<CadastroRendPJ>(id, false).Recuperar()->Quantidade() == 0)
            ComImpostoAPagar(*fachada, id);
        InformacoesBancarias &banco
            = fachada->Cadastro<CadastroDeclaracoes>().RecuperarDeclaracao(id)->GetInformacoesBancarias();
        banco.SetCodigoBanco("001");
        // Automatic debit is switched on in all four cases, yet its line is expected only where
        // there is tax to pay. Without tax the same account is printed as the one for the credit.
        banco.SetDebitoAutomatico(true);
        banco.SetContaCorrente("12345");
        banco.SetDVContaCorrente("6");
        // Nine is more than the maximum in both situations, so the number printed must be the
        // maximum: 8 with this tax to pay and 0 with none.
        fachada->Cadastro<CadastroDeclaracoes>().RecuperarDeclaracao(id)->SetNumeroQuotas(9);
        const std::string obtido
            = Imprimir(caso.completa ? &ImpressaoDeclaracaoTXT::ImprimirResumoCompleta
                                     : &ImpressaoDeclaracaoTXT::ImprimirResumoSimplificada);
        EXPECT_NE(obtido.find(caso.esperado), std::string::npos) << obtido;
        EXPECT_EQ(obtido.find("Debito Automatico") != std::string::npos, caso.aPagar);
        const int maximo
            = fachada->Cadastro<CadastroDeclaracoes>().RecuperarDeclaracao(id)->CalcularMaximoQuotas();
        EXPECT_EQ(maximo, caso.aPagar ? 8 : 0);
        EXPECT_NE(obtido.find(Rotulo("Numero de quotas", std::to_string(maximo))), std::string::npos);
    }
}

// Prints a short section, the summary and the short section again, to see a page break on either
// side of the summary.
TEST_F(ImpressaoDeclaracaoTXTTeste, ResumoComecaEmPaginaNovaEOQueSegueTambem)
{
    for (bool completa : {true, false}) {
        UsarModelo(completa);
        ComImpostoAPagar(*fachada, id);
        // Converts to the plain function pointer Imprimir asks for because it captures nothing.
        // The model is therefore read from the key and not from the loop's variable.
        const std::string obtido = Imprimir([](ImpTexto &imp, IFachadaZirk &f, const IdDeclaracao &d) {
            ImpressaoDeclaracaoTXT::ImprimirEspolio(imp, f, d);
            if (d.GetCompleta())
                ImpressaoDeclaracaoTXT::ImprimirResumoCompleta(imp, f, d);
            else
                ImpressaoDeclaracaoTXT::ImprimirResumoSimplificada(imp, f, d);
            ImpressaoDeclaracaoTXT::ImprimirEspolio(imp, f, d);
        });
        const std::string traco = "   " + std::string(74, '_') + "\r\n";
        // The header is empty here: a page opens with its two rules.
        EXPECT_NE(obtido.find("\f\r\n" + traco + traco + traco + "   RESUMO\r\n"), std::string::npos);
        EXPECT_NE(obtido.find("\f\r\n" + traco + traco + traco + "   INVENTARIANTE\r\n"), std::string::npos);
        // The complete summary is longer than a page and breaks once more by itself.
        EXPECT_EQ(std::count(obtido.begin(), obtido.end(), '\f'), completa ? 4 : 3);
    }
}

// Every value of each summary against the holder the facade fills, in the order printed.
TEST_F(ImpressaoDeclaracaoTXTTeste, CadaValorDosResumosVemDoModelo)
{
    const auto v = [](double valor) {
        return Formatador::FormatarValor(valor);
    };
    // Looks for the lines in the order given, from where the last one ended. That matters for
    // labels that repeat, such as the three TOTAL lines, which would otherwise all match the
    // first. A missing line is reported and the search goes on from the same place, so one failure
    // does not hide the rest.
    const auto emOrdem = [](const std::string &texto, const std::vector<std::string> &linhas) {
        std::size_t posicao = 0;
        for (const std::string &linha : linhas) {
            const std::size_t achada = texto.find(linha, posicao);
            EXPECT_NE(achada, std::string::npos) << linha;
            if (achada != std::string::npos)
                posicao = achada + linha.size();
        }
    };

    // The income comes first because the holder takes its figures when the controller fills it,
    // and the job is printed afterwards from the same declaration.
    ComImpostoAPagar(*fachada, id);
    CalculosResumoCompleta c(id);
    fachada->Cadastro<ControladorResumos>().CalcularResumoCompleta(c);
    // Guards against a summary of zeros, where many of the comparisons below would match without
    // saying much.
    ASSERT_GT(c.GetImpostoDevido(), 0);
    // An item whose label runs over several lines is looked for by its last line, the one with the
    // value. So "em bolsa - Lei n. 11.033, de 2004)" stands for the whole tax withheld item.
    // Income from abroad is the sum of the holder's and the dependants'.
    emOrdem(
        Imprimir(&ImpressaoDeclaracaoTXT::ImprimirResumoCompleta),
        {Rotulo("Recebidos de pessoas juridicas pelo titular", v(c.GetRendPJTitular())),
         Rotulo("Recebidos de pessoas juridicas pelos dependentes", v(c.GetRendPJDependentes())),
         Rotulo("Recebidos de pessoas fisicas pelo titular", v(c.GetRendPFTitular())),
         Rotulo("Recebidos de pessoas fisicas pelos dependentes", v(c.GetRendPFDependentes())),
         Rotulo("Recebidos do exterior", v(c.GetRendExteriorTitular() + c.GetRendExteriorDependentes())),
         Rotulo("Resultado tributavel da Atividade Rural", v(c.GetResultadoAtividadeRural())),
         Rotulo("TOTAL", v(c.GetTotalRendimentosTributaveis())),
         Rotulo("Contribuicao a previdencia oficial", v(c.GetPrevidenciaOficial())),
         Rotulo("Contribuicao a previdencia privada e FAPI", v(c.GetPrevidenciaPrivada())),
         Rotulo("Dependentes", v(c.GetDeducaoDependentes())),
         Rotulo("Despesas com instrucao", v(c.GetDeducaoInstrucao())),
         Rotulo("Despesas medicas", v(c.GetDeducaoDespesasMedicas())),
         Rotulo("Pensao alimenticia judicial", v(c.GetPensaoAlimenticia())),
         Rotulo("Livro caixa", v(c.GetLivroCaixa())),
         Rotulo("TOTAL", v(c.GetTotalDeducoes())),
         Rotulo("Base de calculo", v(c.GetBaseCalculo())),
         Rotulo("Imposto", v(c.GetImpostoTabela())),
         Rotulo("Deducao de incentivo", v(c.GetDeducaoIncentivo())),
         Rotulo("Imposto devido I", v(c.GetImpostoDevidoI())),
         Rotulo("Contribuicao Prev. Social emp. domestico", v(c.GetContribuicaoPrevidenciaria())),
         Rotulo("Imposto devido II", v(c.GetImpostoDevido())),
         Rotulo("Imposto retido na fonte do titular", v(c.GetImpostoRetidoFonteTitular())),
         Rotulo("Imposto retido na fonte dos dependentes", v(c.GetImpostoRetidoFontePJDependentes())),
         Rotulo("Carne-Leao", v(c.GetCarneLeao())),
         Rotulo("Imposto complementar", v(c.GetImpostoComplementar())),
         Rotulo("Imposto Pago no exterior", v(c.GetImpostoPagoExteriorDedutivel())),
         Rotulo("em bolsa - Lei n. 11.033, de 2004)", v(c.GetImpostoRetidoFonteLei())),
         Rotulo("TOTAL", v(c.GetTotalImpostoPago())),
         Rotulo("IMPOSTO A RESTITUIR", v(c.GetImpostoRestituir())),
         Rotulo("SALDO DE IMPOSTO A PAGAR", v(c.GetSaldoImpostoPagar())),
         Rotulo("Valor da quota",
                v(fachada->Cadastro<CadastroDeclaracoes>().RecuperarDeclaracao(id)->CalcularValorQuota())),
         Rotulo("Ganho de Capital-Moeda em Especie", v(c.GetImpostoEspecieVariacaoCambial())),
         Rotulo("Bens e direitos em 31/12/2005", v(c.GetBensAnoAnterior())),
         Rotulo("Bens e direitos em 31/12/2006", v(c.GetBensAnoAtual())),
         Rotulo("Dividas e onus reais em 31/12/2005", v(c.GetDividasAnoAnterior())),
         Rotulo("Dividas e onus reais em 31/12/2006", v(c.GetDividasAnoAtual())),
         Rotulo("Informacoes do conjuge", v(c.GetResultadoConjuge())),
         Rotulo("Rendimentos isentos e nao-tributaveis", v(c.GetTotalRendimentosIsentos())),
         Rotulo("Rendimentos sujeitos a tributacao exclusiva/definitiva",
                v(c.GetTotalRendimentosExclusivos())),
         Rotulo("Imposto pago sobre Ganhos de Capital", v(c.GetImpostoPagoGanhosCapital())),
         Rotulo("aplicacoes financeiras", v(c.GetImpostoBensVariacaoCambial())),
         Rotulo("dados informados pelo contribuinte", v(c.GetTotalIRFonteLei11033())),
         Rotulo("Imposto pago sobre Renda Variavel", v(c.GetImpostoPagoRendaVariavel())),
         Rotulo("Comites Financ. e Candidatos ", v(c.GetDoacoesEleitorais()))});

    // The other key is another declaration, still without income, so the tax has to be set up
    // again before the simplified summary is calculated.
    UsarModelo(false);
    ComImpostoAPagar(*fachada, id);
    CalculosResumoSimples s(id);
    fachada->Cadastro<ControladorResumos>().CalcularResumoSimples(s);
    ASSERT_GT(s.GetDescontoSimplificado(), 0);
    // The totals of assets and debts are asked of their own registers here, while the complete
    // summary above takes them from its holder.
    emOrdem(
        Imprimir(&ImpressaoDeclaracaoTXT::ImprimirResumoSimplificada),
        {Rotulo("de pessoa juridica pelo titular", v(s.GetRendPJTitular())),
         Rotulo("juridica pelos dependentes", v(s.GetRendPJDependentes())),
         Rotulo("pessoa fisica/exterior", v(s.GetRendPF())),
         Rotulo("Resultado tributavel da Atividade Rural", v(s.GetResultadoAtividadeRural())),
         Rotulo("TOTAL DE RENDIMENTOS TRIBUTAVEIS", v(s.GetTotalRendimentosTributaveis())),
         Rotulo("Desconto simplificado", v(s.GetDescontoSimplificado())),
         Rotulo("Base de calculo do imposto", v(s.GetBaseCalculo())),
         Rotulo("IMPOSTO DEVIDO", v(s.GetImpostoDevido())),
         Rotulo("Imposto retido na fonte do titular", v(s.GetImpostoRetidoFonteTitular())),
         Rotulo("Carne-leao e imposto complementar", v(s.GetCarneLeao())),
         Rotulo("em bolsa - Lei n. 11.033, de 2004)", v(s.GetImpostoRetidoFonteLei())),
         Rotulo("IMPOSTO A RESTITUIR", v(s.GetImpostoRestituir())),
         Rotulo("SALDO DO IMPOSTO A PAGAR", v(s.GetSaldoImpostoPagar())),
         Rotulo("Valor da quota",
                v(fachada->Cadastro<CadastroDeclaracoes>().RecuperarDeclaracao(id)->CalcularValorQuota())),
         Rotulo("Imposto a pagar - Ganho de Capital moeda em especie",
                v(s.GetImpostoEspecieVariacaoCambial())),
         Rotulo("Rendimentos isentos e nao-tributaveis", v(s.GetTotalRendimentosIsentos())),
         Rotulo("Rendimentos sujeitos a tributacao exclusiva/definitiva",
                v(s.GetTotalRendimentosExclusivos())),
         Rotulo("Bens e direitos em 31/12/2005",
                v(fachada->Cadastro<CadastroBens>().CalcularTotalAnoAnterior(id))),
         Rotulo("Bens e direitos em 31/12/2006",
                v(fachada->Cadastro<CadastroBens>().CalcularTotalAnoAtual(id))),
         Rotulo("Dividas e onus reais em 31/12/2005",
                v(fachada->Cadastro<CadastroDividas>().CalcularTotalAnoAnterior(id))),
         Rotulo("Dividas e onus reais em 31/12/2006",
                v(fachada->Cadastro<CadastroDividas>().CalcularTotalAnoAtual(id))),
         Rotulo("dados informados pelo contribuinte", v(s.GetTotalIRFonteLei11033())),
         Rotulo("Comites Financ. e Candidatos ", v(s.GetDoacoesEleitorais()))});
}

// The lines of a text print as the Parts lay them out, each with its margin: label lines padded to 55
// (or the width given) and the value, headings, blank lines of one blank, title blocks between rules.
class LayoutDaParte
{
public:
    // Adds the margin and no line ending: the text read back is cut at CR LF before the
    // comparison.
    void Texto(const std::string &texto) { linhas.push_back("   " + texto); }
    // A blank line is the margin and one blank, four characters in all. An empty string would not
    // match it.
    void Branco() { Texto(" "); }
    void Traco() { Texto(std::string(74, '_')); }
    void Titulo(const std::string &titulo)
    {
        Traco();
        Texto(titulo);
        Traco();
    }
    // A heading without a value that is still padded, so its trailing blanks are compared too.
    // Where the layout has an unpadded heading, Texto must be used instead; the two look alike on
    // paper but not here.
    void Cabecalho(const std::string &texto, std::size_t largura = 55)
    {
        // Before "::" the compiler looks for types and namespaces only, so this names the class
        // Texto although the method of the same name is in scope.
        Texto(Texto::PreencherDireita(texto, largura));
    }
    void Rotulo(const std::string &rotulo, const std::string &valor, std::size_t largura = 55)
    {
        Texto(Texto::PreencherDireita(rotulo, largura) + valor);
    }
    void Valor(const std::string &rotulo, double valor) { Rotulo(rotulo, Formatador::FormatarValor(valor)); }
    // An item of several texts: each but the last a heading (padded, where the layout says so), the
    // last a label line with the value.
    void Item(const std::vector<std::string> &textos, double valor, bool cabecalhosPreenchidos = false)
    {
        // Writing the limit as i + 1 avoids the wrap of size() - 1 on an empty list, but the last
        // text is still taken below, so a list needs at least one. With a single text the loop
        // does nothing and the item is one label line.
        for (std::size_t i = 0; i + 1 < textos.size(); ++i)
            cabecalhosPreenchidos ? Cabecalho(textos[i]) : Texto(textos[i]);
        Valor(textos.back(), valor);
    }

    // Grows in the order of the calls and is read directly by the test, for the body as well as
    // for the page header.
    std::vector<std::string> linhas;
};

// The identification of the fixture's declaration (Part of the entry and identification).
void Identificacao(LayoutDaParte &l)
{
    // No rule is added above this title, because the page header that opens the job ends in one.
    // Titulo would expect one line too many.
    l.Texto("IDENTIFICAÇÃO DO CONTRIBUINTE");
    l.Traco();
    l.Rotulo("CPF", "111.444.777-35");
    l.Texto("Nome: ANA DE SOUZA");
    // The date set as year 1960, month 3, day 9, printed with the day first.
    l.Rotulo("Data de nascimento", "09/03/1960");
    l.Rotulo("Título eleitoral", "012345678901");
    l.Texto("Endereço : Rua DAS FLORES");
    l.Rotulo("Número", "120");
    l.Texto("Complemento : AP 3");
    l.Texto("Bairro/Distrito: CENTRO");
    l.Texto("Município :SAO PAULO");
    l.Rotulo("Estado", "SP");
    l.Rotulo("CEP", "01.310-100");
    // A heading and its value share a string, parted by a bar. The two blocks have the same shape:
    // a blank line, the heading, a fixed caption, then code and description.
    for (const char *ocupacao :
         {"NATUREZA DA OCUPAÇÃO|11 - Empregado de empresa", "OCUPAÇÃO PRINCIPAL|212 - Engenheiro"}) {
        const std::string texto(ocupacao);
        l.Branco();
        l.Texto(texto.substr(0, texto.find('|')));
        l.Texto("Código - Descrição");
        l.Texto(texto.substr(texto.find('|') + 1));
    }
    l.Branco();
    // The fixture leaves the rectifying answer alone, and it is expected as NÃO. That selects the
    // label of the 2006 receipt, unpadded in its first line and padded in the second. The last two
    // answers come from the 0 and the 1 the fixture sets.
    l.Rotulo("Retificadora", "NÃO");
    l.Texto("Número do recibo da declaração anterior");
    l.Rotulo("do exercício de 2006", "1234567890");
    l.Rotulo("Declaração em conjunto", "NÃO");
    l.Rotulo("Endereço diferente", "SIM");
}

// The holder's one income from a company, 60.000,00 with 5.000,00 withheld.
void RendimentoPJ(LayoutDaParte &l, bool completa)
{
    // The holder's section alone is expected, since no income is added for the dependants and an
    // empty list prints no title.
    l.Titulo("RENDIMENTOS TRIBUTÁVEIS RECEBIDOS DE PESSOAS JURÍDICAS PELO TITULAR");
    l.Rotulo("CNPJ/CPF DA PRINCIPAL FONTE PAGADORA", "11.222.333/0001-81");
    l.Traco();
    l.Texto("Nome da fonte pagadora: EMPRESA");
    l.Rotulo("CNPJ/CPF", "11.222.333/0001-81");
    l.Valor("Rend. recebidos de pes. jurídica", 60000);
    // The two lines of the complete model are expected even at zero, because it is the model and
    // not the value that decides them.
    if (completa)
        l.Valor("Contr. previd. oficial", 0);
    l.Valor("Imposto na fonte", 5000);
    if (completa)
        l.Valor("13º salário", 0);
}

// Months of nothing and their totals.
void RendimentosPF(LayoutDaParte &l, const std::string &titulo)
{
    // The seven labels serve the months and the totals alike, in the same order.
    const std::vector<std::string> rotulos {"Pessoa física", "Exterior",           "Previdência oficial",
                                            "Dependentes",   "Pensão alimentícia", "Livro caixa",
                                            "Carnê-Leão"};
    l.Titulo(titulo);
    // A month takes nine lines: its name, seven values and a blank one. With three lines of title,
    // the rule, the heading and the seven totals the section has 120 lines, so it cannot fit on a
    // page and breaks within its months.
    for (const char *mes :
         {"JAN", "FEV", "MAR", "ABR", "MAI", "JUN", "JUL", "AGO", "SET", "OUT", "NOV", "DEZ"}) {
        l.Texto(std::string("Mês: ") + mes);
        for (const std::string &rotulo : rotulos)
            l.Valor(rotulo, 0);
        l.Branco();
    }
    l.Traco();
    l.Texto("TOTAIS");
    for (const std::string &rotulo : rotulos)
        l.Valor(rotulo, 0);
}

void Isentos(LayoutDaParte &l)
{
    l.Titulo("RENDIMENTOS ISENTOS E NÃO-TRIBUTÁVEIS");
    // An inner list is one item, its label cut where the printed line ends; the value of zero goes
    // on the last piece. Blanks at the end of a piece, as after "redução do ganho de", are printed
    // and must stay, since these headings are not padded.
    const std::vector<std::vector<std::string>> itens {
        {"Bolsa de estudo e pesquisa, desde que não represente",
         "vantagem ao doador e não caracterize contraprestação", "de serviço"},
        {"Capital das apólices de seguro ou pecúlio pago por",
         "morte do segurado, prêmio de seguro restituído em",
         "qualquer caso e Pecúlio recebido de entidades de", "previdência privada em decorrência de morte ou",
         "invalidez permanente"},
        {"Indenizações por rescisão de contrato de trabalho,", "inclusive a título de PDV, e por acidente de",
         "trabalho e FGTS"},
        {"Lucro na alienação de bens e/ou direitos de pequeno",
         "valor ou do único imóvel e redução do ganho de ", "capital"},
        {"Lucros e dividendos recebidos"},
        {"Parcela isenta de proventos de aposentadoria, reserva",
         "remunerada, reforma e pensão de declarantes com", "65 anos ou mais"},
        {"Pensão, proventos de aposentadoria ou reforma por",
         "moléstia grave ou aposentadoria ou reforma por", "acidente em serviço"},
        {"Rendimentos de cadernetas de poupança e letras ", "hipotecárias"},
        {"Rendimento de sócio ou titular de microempresa ou ",
         "empresa de pequeno porte optante pelo simples, exceto", "pro labore,Aluguéis e Serviços Prestados"},
        {"Transferências patrimoniais - doações, heranças,",
         "meações e dissolução da sociedade conjugal ou unidade", "familiar"},
        {"Parcela isenta correspondente à atividade rural"},
        {"Outros"},
        {"Rendimentos isentos e não-tributáveis dos dependentes"},
    };
    for (const auto &item : itens)
        l.Item(item, 0);
    // A blank line sets this total apart. The exclusive income has none before its total, so there
    // TOTAL is simply the last item of the list.
    l.Branco();
    l.Valor("TOTAL", 0);
}

void Exclusivos(LayoutDaParte &l)
{
    l.Titulo("RENDIMENTOS SUJEITOS À TRIBUTAÇÃO EXCLUSIVA / DEFINITIVA");
    // The same form as the exempt income: headings unpadded, value on the last piece. "Outros:"
    // keeps its colon because the declaration has no description for it.
    const std::vector<std::vector<std::string>> itens {
        {"13º salário"},
        {"Ganhos de capital na alienação de bens e/ou direitos"},
        {"Ganhos de capital na alienação de bens, direitos e",
         "aplicações financeiras adquiridos em moeda estrangeira"},
        {"Ganhos de capital na alienação de moeda", "estrangeira em espécie"},
        {"Ganhos líquidos em renda variável (bolsas de valores,",
         "de mercadorias, de futuros e assemelhadas)"},
        {"Rendimentos de aplicações financeiras"},
        {"Outros:"},
        {"13º salário recebido pelos dependentes"},
        {"Rendimentos sujeitos à tributação exclusiva/definitiva", "dos dependentes, exceto 13º salário"},
        {"TOTAL"},
    };
    for (const auto &item : itens)
        l.Item(item, 0);
}

void ImpostoPago(LayoutDaParte &l)
{
    l.Titulo("IMPOSTO PAGO");
    l.Valor("Imposto complementar", 0);
    l.Valor("Imposto pago no exterior", 0);
    // The law is cited without "nº" here, while the summaries have it. The two labels must not be
    // made alike, since the comparison is exact.
    l.Item({"Imposto de renda na fonte (Operações", "em bolsa - Lei 11.033, de 2004)"}, 0);
}

// The holder's and the dependants' other incomes of the simplified model, none.
void DemaisRendimentos(LayoutDaParte &l, bool dependentes)
{
    l.Traco();
    // Padded to 74 and not to the usual 55, the width of the rules above and below it.
    l.Cabecalho(std::string("DEMAIS RENDIMENTOS E IMPOSTO PAGO ")
                    + (dependentes ? "DOS DEPENDENTES" : "DO TITULAR") + " (Valores em reais)",
                74);
    l.Traco();
    l.Branco();
    // These headings are padded, so the blank that ends the dependants' text in one place and the
    // holder's in another disappears in the padding: both variants give the same 55 characters.
    const std::vector<std::vector<std::string>> itens {
        {dependentes ? "Total dos rendimentos tributáveis recebidos "
                     : "Total dos rendimentos tributáveis recebidos",
         "de pessoa física/exterior"},
        {"Carnê-leão e imposto complementar"},
    };
    for (const auto &item : itens)
        l.Item(item, 0, true);
    l.Cabecalho("Rendimentos isentos e não-tributáveis");
    // A blank at the start of a text does show, unlike one at the end of a heading. So
    // "exclusiva/definitiva)" is set one character further in for the holder than for the
    // dependants, and the two leading labels keep their indent of three blanks.
    const std::vector<std::vector<std::string>> outros {
        {"   Lucros e dividendos recebidos"},
        {"   Demais rendimentos isentos e não-tributáveis"},
        {dependentes ? "13º salário recebido (rendimento sujeito à tributação "
                     : "13º salário recebido (rendimento sujeito à tributação",
         dependentes ? "exclusiva/definitiva)" : " exclusiva/definitiva)"},
        {"Rendimentos sujeitos à tributação exclusiva/definitiva", "exceto 13º salário"},
        {dependentes ? "Imposto de renda na fonte (Operações em" : "Imposto de renda na fonte (Operações em ",
         "bolsa - Lei nº 11.033, de 2004)"},
    };
    for (const auto &item : outros)
        l.Item(item, 0, true);
    // Just the dependants' block ends in a blank line; the holder's is followed directly by the
    // rule of the next one.
    if (dependentes)
        l.Branco();
}

void Transportes(LayoutDaParte &l)
{
    // This section prints for a declaration that has nothing to transfer, with zeros, unlike the
    // lists that vanish when empty. Its three headings are padded and set off by blank lines.
    l.Titulo("TRANSPORTES (Valores em reais)");
    l.Branco();
    l.Cabecalho("RENDIMENTO TRIBUTÁVEL");
    l.Valor("Resultado tributável da atividade rural", 0);
    l.Branco();
    l.Cabecalho("RENDIMENTOS ISENTOS E NÃO-TRIBUTÁVEIS");
    l.Valor("Parcela isenta correspondente à atividade rural", 0);
    l.Valor("Parcela isenta proveniente de ganhos de capital", 0);
    // The item is given padded headings, as are the others in this section that run over two
    // lines. In the complete model's sections the first lines of an item are not padded.
    l.Item({"Parcela isenta proveniente de ", "ganhos de capital moeda estrangeira"}, 0, true);
    l.Valor("Subtotal", 0);
    l.Branco();
    l.Cabecalho("RENDIMENTOS SUJEITOS À TRIBUTAÇÃO EXCLUSIVA/DEFINITIVA");
    l.Valor("Ganhos de capital na alienação de bens e/ou direitos", 0);
    l.Item({"Ganhos de capital na alienação de bens, direitos e ",
            "aplicações financeiras adquiridos em moeda estrangeira"},
           0, true);
    l.Item({"Ganhos de capital na alienação de moeda", "estrangeira em espécie"}, 0, true);
    l.Valor("Ganhos líquidos em renda variável", 0);
    l.Valor("Subtotal", 0);
}

// A spouse without an answer to the simplified model: the detailed block; the CPF printed as given (blank
// when none was).
void Conjuge(LayoutDaParte &l, const std::string &cpf)
{
    l.Titulo("INFORMAÇÕES DO CÔNJUGE");
    l.Rotulo("CPF do cônjuge", cpf);
    // Zeros, since the fixture gives the spouse no values. With no answer about the simplified
    // model the detailed block is the one expected.
    for (const char *rotulo : {"Base de cálculo do imposto devido", "Imposto retido na fonte",
                               "Carnê-leão e imposto complementar", "Rendimentos isentos e não-tributáveis"})
        l.Valor(rotulo, 0);
    l.Item({"Rendimentos sujeitos à tributação", "exclusiva(inclusive 13º salário)"}, 0);
    l.Branco();
    l.Valor("RESULTADO", 0);
}

void Espolio(LayoutDaParte &l)
{
    l.Titulo("INVENTARIANTE");
    // With nothing filled in, the CPF label ends at its colon, while the name and the address keep
    // a blank after theirs. That blank is all that is left of an empty value.
    l.Texto("CPF do inventariante:");
    l.Texto("Nome do inventariante: ");
    l.Texto("Endereço do inventariante: ");
}

// The number of quotas chosen, or the largest allowed when that is smaller.
std::string QuotasImpressas(Declaracao &d)
{
    // For example, with 9 chosen and 8 allowed it gives 8, and with no tax to pay it gives 0. Both
    // summaries use it, so they must agree on the number.
    const int maximo = d.CalcularMaximoQuotas();
    return std::to_string(std::min(d.GetNumeroQuotas(), maximo));
}

// The bank lines of a balance to pay, no bank given: the account is for the debit.
void ResumoCompleto(LayoutDaParte &l, const CalculosResumoCompleta &c, Declaracao &d)
{
    l.Titulo("RESUMO");
    l.Texto("RENDIMENTOS TRIBUTÁVEIS");
    l.Valor("Recebidos de pessoas jurídicas pelo titular", c.GetRendPJTitular());
    l.Valor("Recebidos de pessoas jurídicas pelos dependentes", c.GetRendPJDependentes());
    l.Valor("Recebidos de pessoas físicas pelo titular", c.GetRendPFTitular());
    l.Valor("Recebidos de pessoas físicas pelos dependentes", c.GetRendPFDependentes());
    l.Valor("Recebidos do exterior", c.GetRendExteriorTitular() + c.GetRendExteriorDependentes());
    l.Valor("Resultado tributável da Atividade Rural", c.GetResultadoAtividadeRural());
    // Two totals of this summary, of the income and of the deductions, stand between blank lines.
    const auto total = [&l](double valor) {
        l.Branco();
        l.Valor("TOTAL", valor);
        l.Branco();
    };
    total(c.GetTotalRendimentosTributaveis());
    l.Texto("DEDUÇÕES");
    l.Valor("Contribuição à previdência oficial", c.GetPrevidenciaOficial());
    l.Valor("Contribuição à previdência privada e FAPI", c.GetPrevidenciaPrivada());
    l.Valor("Dependentes", c.GetDeducaoDependentes());
    l.Valor("Despesas com instrução", c.GetDeducaoInstrucao());
    l.Valor("Despesas médicas", c.GetDeducaoDespesasMedicas());
    l.Valor("Pensão alimentícia judicial", c.GetPensaoAlimenticia());
    l.Valor("Livro caixa", c.GetLivroCaixa());
    total(c.GetTotalDeducoes());
    l.Texto("IMPOSTO DEVIDO");
    l.Valor("Base de cálculo", c.GetBaseCalculo());
    l.Valor("Imposto", c.GetImpostoTabela());
    l.Valor("Dedução de incentivo", c.GetDeducaoIncentivo());
    l.Valor("Imposto devido I", c.GetImpostoDevidoI());
    l.Valor("Contribuição Prev. Social emp. doméstico", c.GetContribuicaoPrevidenciaria());
    l.Valor("Imposto devido II", c.GetImpostoDevido());
    l.Branco();
    l.Texto("IMPOSTO PAGO");
    l.Valor("Imposto retido na fonte do titular", c.GetImpostoRetidoFonteTitular());
    l.Valor("Imposto retido na fonte dos dependentes", c.GetImpostoRetidoFontePJDependentes());
    l.Valor("Carnê-Leão", c.GetCarneLeao());
    l.Valor("Imposto complementar", c.GetImpostoComplementar());
    l.Valor("Imposto Pago no exterior", c.GetImpostoPagoExteriorDedutivel());
    // The value of a two-line item stands on its second line, beside the part of the label that
    // closes the parenthesis.
    l.Item({"Imposto retido na fonte (Operações", "em bolsa - Lei nº 11.033, de 2004)"},
           c.GetImpostoRetidoFonteLei());
    l.Branco();
    l.Valor("TOTAL", c.GetTotalImpostoPago());
    l.Branco();
    l.Valor("IMPOSTO A RESTITUIR", c.GetImpostoRestituir());
    l.Branco();
    l.Valor("SALDO DE IMPOSTO A PAGAR", c.GetSaldoImpostoPagar());
    l.Branco();
    l.Texto("PARCELAMENTO");
    // Here the value of a quota comes before their number; the simplified summary has them the
    // other way round.
    l.Valor("Valor da quota", d.CalcularValorQuota());
    l.Rotulo("Número de quotas", QuotasImpressas(d));
    l.Texto("INFORMAÇÕES BANCÁRIAS");
    // Fixed texts, valid while the declaration has tax to pay and no bank data. With nothing to
    // pay the debit line would go and the account would be for the credit. The labels are not
    // padded, and the bank's alone ends in a blank.
    l.Texto("Debito Automático: NÃO");
    l.Texto("Banco: ");
    l.Texto("Agencia:");
    l.Texto("Conta para débito:");
    l.Branco();
    l.Branco();
    l.Texto("IMPOSTO A PAGAR");
    l.Branco();
    l.Valor("Ganho de Capital-Moeda em Espécie", c.GetImpostoEspecieVariacaoCambial());
    l.Branco();
    l.Branco();
    l.Texto("EVOLUÇÃO PATRIMONIAL");
    l.Branco();
    l.Valor("Bens e direitos em 31/12/2005", c.GetBensAnoAnterior());
    l.Valor("Bens e direitos em 31/12/2006", c.GetBensAnoAtual());
    l.Valor("Dívidas e ônus reais em 31/12/2005", c.GetDividasAnoAnterior());
    l.Valor("Dívidas e ônus reais em 31/12/2006", c.GetDividasAnoAtual());
    l.Valor("Informações do cônjuge", c.GetResultadoConjuge());
    // A padded heading among unpadded ones: the other headings of this summary go through Texto.
    l.Cabecalho("DEMAIS INFORMAÇÕES");
    l.Valor("Rendimentos isentos e não-tributáveis", c.GetTotalRendimentosIsentos());
    l.Valor("Rendimentos sujeitos à tributação exclusiva/definitiva", c.GetTotalRendimentosExclusivos());
    l.Valor("Imposto pago sobre Ganhos de Capital", c.GetImpostoPagoGanhosCapital());
    l.Item({"Imposto pago Moeda Estrangeira - Bens, direitos e", "aplicações financeiras"},
           c.GetImpostoBensVariacaoCambial());
    l.Item({"Total do imposto retido na fonte (Operações em", "bolsa - Lei nº 11.033, de 2004), conforme",
            "dados informados pelo contribuinte"},
           c.GetTotalIRFonteLei11033());
    l.Valor("Imposto pago sobre Renda Variável", c.GetImpostoPagoRendaVariavel());
    l.Item({"Doações a Part. Políticos, ", "Comitês Financ. e Candidatos "}, c.GetDoacoesEleitorais());
}

void ResumoSimplificado(LayoutDaParte &l, const CalculosResumoSimples &s, Declaracao &d)
{
    l.Titulo("RESUMO");
    // Items of two lines where the complete summary has a single one for the same kind of income.
    // Their first lines are not padded.
    l.Item({"Rendimentos tributáveis recebidos", "de pessoa jurídica pelo titular"}, s.GetRendPJTitular());
    l.Item({"Rendimentos tributáveis recebidos de pessoa", "jurídica pelos dependentes"},
           s.GetRendPJDependentes());
    l.Item({"Rendimentos tributáveis recebidos de", "pessoa física/exterior"}, s.GetRendPF());
    l.Valor("Resultado tributável da Atividade Rural", s.GetResultadoAtividadeRural());
    l.Branco();
    l.Valor("TOTAL DE RENDIMENTOS TRIBUTÁVEIS", s.GetTotalRendimentosTributaveis());
    l.Branco();
    l.Valor("Desconto simplificado", s.GetDescontoSimplificado());
    l.Valor("Base de cálculo do imposto", s.GetBaseCalculo());
    l.Branco();
    l.Valor("IMPOSTO DEVIDO", s.GetImpostoDevido());
    l.Branco();
    l.Valor("Imposto retido na fonte do titular", s.GetImpostoRetidoFonteTitular());
    l.Valor("Carnê-leão e imposto complementar", s.GetCarneLeao());
    l.Item({"Imposto retido na fonte (Operações", "em bolsa - Lei nº 11.033, de 2004)"},
           s.GetImpostoRetidoFonteLei());
    l.Branco();
    l.Valor("IMPOSTO A RESTITUIR", s.GetImpostoRestituir());
    l.Valor("SALDO DO IMPOSTO A PAGAR", s.GetSaldoImpostoPagar());
    l.Branco();
    l.Texto("PARCELAMENTO");
    l.Rotulo("Número de quotas", QuotasImpressas(d));
    l.Valor("Valor da quota", d.CalcularValorQuota());
    l.Branco();
    l.Texto("INFORMAÇÕES BANCÁRIAS");
    l.Texto("Debito Automático: NÃO");
    // Bank and agency are padded to 55 with no value after them, and the agency is written with
    // its accent here, without it in the complete summary.
    l.Rotulo("Banco: ", "");
    l.Rotulo("Agência:", "");
    // Without account, the caption alone, not padded (the agency's is).
    l.Texto("Conta para débito: ");
    l.Branco();
    l.Valor("Imposto a pagar - Ganho de Capital moeda em espécie", s.GetImpostoEspecieVariacaoCambial());
    l.Branco();
    l.Texto("OUTRAS INFORMAÇÕES");
    l.Valor("Rendimentos isentos e não-tributáveis", s.GetTotalRendimentosIsentos());
    l.Valor("Rendimentos sujeitos à tributação exclusiva/definitiva", s.GetTotalRendimentosExclusivos());
    // Zeros written out, not taken from the holder: the declaration has neither assets nor debts.
    // A test that added some would have to change these lines.
    for (const char *rotulo : {"Bens e direitos em 31/12/2005", "Bens e direitos em 31/12/2006",
                               "Dívidas e ônus reais em 31/12/2005", "Dívidas e ônus reais em 31/12/2006"})
        l.Valor(rotulo, 0);
    // The two blanks before the parenthesis are part of the printed text; the complete summary has
    // one there.
    l.Item({"Total do imposto retido na fonte  (Operações em", "bolsa - Lei nº 11.033, de 2004), conforme",
            "dados informados pelo contribuinte"},
           s.GetTotalIRFonteLei11033());
    l.Item({"Doações a Part. Políticos, ", "Comitês Financ. e Candidatos "}, s.GetDoacoesEleitorais());
    // This summary ends with a rule of its own, which comes on top of the one that opens the next
    // title.
    l.Traco();
}

// The whole declaration of each model printed in text mode with accents into a plain-text file in UTF-8,
// and read back line by line against its Parts' layout: every page opens with the page header between
// rules and ends with a form feed; the sections of the model follow in the Parts' order, the lists of
// nothing left out, every line as the Parts write it.
TEST_F(ImpressaoDeclaracaoTXTTeste, ArquivoDeTextoIgualAoLayoutDasPartesNosDoisModelos)
{
    teste::AplicacaoQt::Garantir();
    for (const bool completa : {true, false}) {
        SCOPED_TRACE(completa ? "completa" : "simplificada");
        UsarModelo(completa);
        // The constructor filled in the declaration "A" alone, so "S" needs the same data before
        // it is printed. For "A" it sets the same values again.
        PreencherIdentificacao();
        ComImpostoAPagar(*fachada, id);
        const std::string arquivo = (saida.Caminho() / "declaracao.txt").string();
        // The second function chooses the destination in the place of a dialog: it ignores the
        // destinations offered and answers with a UTF-8 file. It refers to the path by reference,
        // so the path must live until printing has ended, as it does within the loop.
        ExecucaoImpTexto paraArquivo(std::make_shared<SistemaImpressaoQt>(
            SistemaImpressaoQt::NovaVisualizacao {},
            [&](const std::vector<DestinoTexto> &, const std::string &) {
                return DestinoTexto {DestinoTexto::Tipo::Arquivo, arquivo, "",
                                     DestinoTexto::Codificacao::Utf8};
            }));
        ASSERT_TRUE(ImpressaoDeclaracaoTXT::ImprimirDeclaracaoTexto(paraArquivo, fachada, id, nullptr,
                                                                    "C/ACENTO", TMsgErro()));

        // Asked for again from the facade, since the summaries need its quotas to work out the
        // lines expected.
        Declaracao &d = *fachada->Cadastro<CadastroDeclaracoes>().RecuperarDeclaracao(id);
        // The calls from here on follow the order of the sections in the job. Sections left out
        // because their lists are empty, such as payments, assets and debts, have no call.
        LayoutDaParte esperado;
        Identificacao(esperado);
        RendimentoPJ(esperado, completa);
        if (completa) {
            RendimentosPF(esperado, "RENDIMENTOS TRIBUTÁVEIS RECEBIDOS DE PESSOA FÍSICA");
            RendimentosPF(esperado, "RENDIMENTOS TRIBUTÁVEIS RECEBIDOS DE PESSOA FÍSICA PELOS DEPENDENTES");
            Isentos(esperado);
            Exclusivos(esperado);
            ImpostoPago(esperado);
        } else {
            DemaisRendimentos(esperado, false);
            DemaisRendimentos(esperado, true);
            Transportes(esperado);
        }
        // The spouse's CPF is masked just when there is one; otherwise the label stands over
        // nothing, as a test above checks.
        const std::string cpfDoConjuge = fachada->Registro<CadastroConjuges>(id).Recuperar()->GetCPF();
        Conjuge(esperado, cpfDoConjuge.empty() ? "" : Formatador::FormatarCPF(cpfDoConjuge));
        Espolio(esperado);
        if (completa) {
            // The holder is filled by the same controller, so this test checks the layout and the
            // place of the figures, not the tax calculation.
            CalculosResumoCompleta c(id);
            fachada->Cadastro<ControladorResumos>().CalcularResumoCompleta(c);
            ResumoCompleto(esperado, c, d);
        } else {
            CalculosResumoSimples s(id);
            fachada->Cadastro<ControladorResumos>().CalcularResumoSimples(s);
            ResumoSimplificado(esperado, s, d);
        }
        // The title is expected twice, for the variable income and for its sheet. With no values
        // both sections print it and nothing else.
        esperado.Titulo("RENDA VARIÁVEL");
        esperado.Titulo("RENDA VARIÁVEL");

        // Built with the same helper as the body, so that the header's lines carry the same
        // margin. It has six lines, the number cut from each page below.
        LayoutDaParte cabecalho;
        cabecalho.Traco();
        for (const char *linha : {"IMPOSTO DE RENDA - PESSOA FÍSICA", "CPF:111.444.777-35",
                                  "NOME:ANA DE SOUZA", "EXERCÍCIO:2007   ANO BASE:2006"})
            cabecalho.Texto(linha);
        cabecalho.Traco();
        std::vector<std::string> corpo;
        std::size_t paginas = 0;
        std::vector<std::string> pagina;
        const std::string texto = saida.Ler("declaracao.txt");
        // Cuts the file at CR LF by hand. A last piece without that ending fails at once, which
        // also keeps the loop from going on with a position that was not found.
        for (std::size_t inicio = 0, fim; inicio < texto.size(); inicio = fim + 2) {
            fim = texto.find("\r\n", inicio);
            ASSERT_NE(fim, std::string::npos) << "a line not ended by CR LF";
            const std::string linha = texto.substr(inicio, fim - inicio);
            // A form feed on a line of its own ends the page gathered so far. Until one comes,
            // lines are collected without being judged.
            if (linha != "\f") {
                pagina.push_back(linha);
                continue;
            }
            ++paginas;
            // Must be fatal, because the next lines step six places into the page.
            ASSERT_GE(pagina.size(), cabecalho.linhas.size()) << "page " << paginas;
            EXPECT_EQ(std::vector<std::string>(pagina.begin(), pagina.begin() + 6), cabecalho.linhas)
                << "page " << paginas;
            // Joining the bodies without their headers makes the comparison independent of where
            // the pages break. The expected lines need no knowledge of the page length.
            corpo.insert(corpo.end(), pagina.begin() + 6, pagina.end());
            pagina.clear();
        }
        EXPECT_TRUE(pagina.empty()) << "the last page break ends the file";
        EXPECT_GE(paginas, 3u);
        for (std::size_t i = 0; i < std::max(corpo.size(), esperado.linhas.size()); ++i) {
            const std::string lida = i < corpo.size() ? corpo[i] : "<none>";
            const std::string daParte = i < esperado.linhas.size() ? esperado.linhas[i] : "<none>";
            // Stops at the first difference, since a line too many or too few would shift all that
            // follow. The number counts lines of the joined bodies, without headers.
            ASSERT_EQ(lida, daParte) << "line " << i + 1 << " of the pages' bodies";
        }
    }
}

TEST_F(ImpressaoDeclaracaoTXTTeste, RendaVariavelSemValorSoOTituloComUmValorOsDozeMeses)
{
    const std::string traco = "   " + std::string(74, '_') + "\r\n";
    // The rules at the top are the title's own and the two of the empty page header. A rule under
    // the title and the form feed complete the job.
    const std::string titulo = traco + traco + traco + "   RENDA VARIAVEL\r\n" + traco + "\f\r\n";
    EXPECT_EQ(Imprimir(&ImpressaoDeclaracaoTXT::ImprimirRendaVariavel), titulo);
    EXPECT_EQ(Imprimir(&ImpressaoDeclaracaoTXT::ImprimirRendaVariavelPlanilha), titulo);

    // A value in one month is enough to print all twelve, so January and December are looked for
    // although they hold zeros.
    fachada->Lista<CadastroRendaVariavel>(id).Recuperar()->BuscarPorMes(2)->GetGCComuns().SetMercVistaAcoes(
        1500);
    fachada->Lista<CadastroRendaVariavel>(id)
        .Recuperar()
        ->BuscarPorMes(2)
        ->GetGCDayTrade()
        .SetMercTermoOutros(-30);
    const std::string bolsa = Imprimir(&ImpressaoDeclaracaoTXT::ImprimirRendaVariavel);
    for (const char *mes : {"JANEIRO", "FEVEREIRO", "MARCO", "DEZEMBRO"})
        EXPECT_NE(bolsa.find(std::string("   GANHOS LIQUIDOS OU PERDAS - ") + mes + "/2006\r\n"),
                  std::string::npos)
            << mes;
    // The two columns of a line: 18 characters, a blank, 18 characters. Values are set to the left
    // and the trailing blanks count in the match.
    const auto colunas = [](const std::string &comum, const std::string &dayTrade) {
        return Texto::PreencherDireita(comum, 18) + " " + Texto::PreencherDireita(dayTrade, 18) + "\r\n";
    };
    EXPECT_NE(
        bolsa.find("FEVEREIRO/2006\r\n   " + std::string(74, '-')
                   + "\r\n   TIPO DE MERCADO/ATIVO                OPERACOES COMUNS  OPERACOES DAY-TRADE\r\n"
                     "   >> Mercado a vista\r\n   Ouro Acoes                           "
                   + colunas("1.500,00", "0,00")),
        std::string::npos);
    EXPECT_NE(bolsa.find("   Outros                               " + colunas("0,00", "-30,00")),
              std::string::npos);
    // Counts form feeds. One closes any job, so more than one means that a page broke on the way.
    EXPECT_EQ(std::count(bolsa.begin(), bolsa.end(), '\f') > 1, true) << "twelve months take several pages";

    // The rate as the sheet stores it, a fraction, printed as a percentage.
    fachada->Lista<CadastroRendaVariavelPlanilha>(id).Recuperar()->BuscarPorMes(3)->SetAliquotaImposto(0.2);
    // A result in the same month makes its lines easy to tell from those of the months at zero.
    fachada->Lista<CadastroRendaVariavelPlanilha>(id).Recuperar()->BuscarPorMes(3)->SetResutadoLiqMes(100);
    const std::string fundos = Imprimir(&ImpressaoDeclaracaoTXT::ImprimirRendaVariavelPlanilha);
    EXPECT_NE(fundos.find("   MARCO\r\n   RESULTADO LIQUIDO DO MES:               100,00"),
              std::string::npos);
    EXPECT_NE(fundos.find("   ALIQUOTA DO IMPOSTO:                    20,00"), std::string::npos);
    EXPECT_NE(fundos.find("   DEZEMBRO\r\n"), std::string::npos);
}

// A title block near the foot of a page goes to the next page with the first line under it, whatever
// count the page has reached; one that fits stays.
TEST_F(ImpressaoDeclaracaoTXTTeste, TituloNuncaSeparadoDaPrimeiraLinha)
{
    // The values lie around the limit of 61 counted lines. The block and its first line need four:
    // 57 + 4 = 61 still fits, 58 + 4 = 62 does not.
    for (const int contadas : {56, 57, 58, 59, 60, 61}) {
        SCOPED_TRACE(contadas);
        {
            ImpTexto imp(execucao, TMsgErro());
            imp.DefinirAcentuacao("S/ACENTO");
            imp.LimparCabecalho();
            // Fills the page by the printer's own count, which includes what the header adds, so
            // the title starts exactly at the count of the case.
            while (imp.LinhasContadas() < contadas)
                imp.ImprimirTexto("linha");
            ImpressaoDeclaracaoTXT::ImprimirTitulo(imp, "TITULO");
            imp.ImprimirTexto("PRIMEIRA");
            imp.EnviarImpressora();
        }
        std::vector<std::vector<std::string>> paginas(1);
        // Pages are cut as in the other tests: a form feed on its own line opens the next one.
        std::istringstream linhas(saida.Ler("saida.prn"));
        for (std::string linha; std::getline(linhas, linha);) {
            if (!linha.empty() && linha.back() == '\r')
                linha.pop_back();
            if (linha == "\f")
                paginas.emplace_back();
            else
                paginas.back().push_back(linha);
        }
        const std::string traco = "   " + std::string(74, '_');
        const auto comTitulo = std::find_if(paginas.begin(), paginas.end(), [](const auto &pagina) {
            return std::find(pagina.begin(), pagina.end(), "   TITULO") != pagina.end();
        });
        ASSERT_NE(comTitulo, paginas.end());
        const auto titulo = std::find(comTitulo->begin(), comTitulo->end(), "   TITULO");
        // Makes the four steps around the title valid: it is not the first line of its page, and
        // at least two lines follow it there.
        ASSERT_TRUE(titulo != comTitulo->begin() && comTitulo->end() - titulo >= 3);
        EXPECT_EQ(*(titulo - 1), traco);
        EXPECT_EQ(*(titulo + 1), traco);
        EXPECT_EQ(*(titulo + 2), "   PRIMEIRA");
        // 57 counted lines leave room for the block and its first line on the same page.
        EXPECT_EQ(comTitulo == paginas.begin(), contadas <= 57);
    }
}

// The place's title between rules is never left alone at a page's foot: whatever the lines above it,
// the page that shows it shows the first line under it too.
TEST_F(ImpressaoDeclaracaoTXTTeste, TituloDoLocalRuralNuncaSeparadoDaPrimeiraLinha)
{
    using Parte = void (*)(ImpTexto &, IFachadaZirk &, const IdDeclaracao &, bool);
    // The five parts share a signature with the place as its last argument, so one loop can run
    // them all. The names serve to identify a failing case.
    const std::pair<const char *, Parte> partes[] = {
        {"imoveis", &ImpressaoDeclaracaoTXT::ImprimirIdentificacaoAR},
        {"resultado", &ImpressaoDeclaracaoTXT::ImprimirResultadoAR},
        {"rebanho", &ImpressaoDeclaracaoTXT::ImprimirRebanhoAR},
        {"bens", &ImpressaoDeclaracaoTXT::ImprimirBensAR},
        {"dividas", &ImpressaoDeclaracaoTXT::ImprimirDividasAR},
    };
    // A property, an asset and a debt are added for both places, so that the lists the parts print
    // are not empty and their titles appear.
    for (const bool exterior : {false, true}) {
        auto imovel = std::make_unique<IdentificacaoAR>();
        imovel->SetCodigo("1");
        fachada->Lista<CadastroIdentificacaoAR>(id, exterior).Incluir(std::move(imovel));
        auto bem = std::make_unique<BemAR>();
        bem->SetCodigo("01");
        bem->SetDiscriminacao("TRATOR");
        fachada->Lista<CadastroBensAR>(id, exterior).Incluir(std::move(bem));
        auto divida = std::make_unique<DividaAR>();
        divida->SetDiscriminacao("FINANCIAMENTO");
        fachada->Lista<CadastroDividasAR>(id, exterior).Incluir(std::move(divida));
    }
    const std::string traco = "   " + std::string(74, '_');
    for (const auto &[nome, parte] : partes) {
        for (const bool exterior : {false, true}) {
            // The range starts well before the foot of the page and ends at its limit, because the
            // number of lines above the place's title differs from part to part.
            for (int contadas = 52; contadas <= 61; ++contadas) {
                SCOPED_TRACE(std::string(nome) + (exterior ? " exterior " : " brasil ")
                             + std::to_string(contadas));
                {
                    ImpTexto imp(execucao, TMsgErro());
                    imp.DefinirAcentuacao("S/ACENTO");
                    imp.LimparCabecalho();
                    while (imp.LinhasContadas() < contadas)
                        imp.ImprimirTexto("linha");
                    parte(imp, *fachada, id, exterior);
                    imp.EnviarImpressora();
                }
                const std::vector<std::string> linhas = teste::LinhasDoTrabalho(saida.Ler("saida.prn"));
                const auto titulo = std::find_if(linhas.begin(), linhas.end(), [](const std::string &l) {
                    return l.rfind("   ATIVIDADE RURAL - ", 0) == 0;
                });
                ASSERT_NE(titulo, linhas.end());
                // Rules are skipped whatever their number, since abroad two follow the title and
                // in Brazil one. What comes next must be a line of text; a form feed would mean
                // that the page ended after the title.
                const auto seguinte = std::find_if(titulo + 1, linhas.end(),
                                                   [&traco](const std::string &l) { return l != traco; });
                ASSERT_NE(seguinte, linhas.end());
                EXPECT_NE(*seguinte, "\f") << "the title ends its page";
            }
        }
    }
}

TEST_F(ImpressaoDeclaracaoTXTTeste, AtividadeRuralSoComImovelDoLocal)
{
    // A local helper is needed because this section takes the place as a further argument.
    const auto imprimir = [&](bool exterior) {
        ImpTexto imp(execucao, TMsgErro());
        imp.DefinirAcentuacao("S/ACENTO");
        imp.LimparCabecalho();
        ImpressaoDeclaracaoTXT::ImprimirAtividadeRural(imp, *fachada, id, exterior);
        imp.EnviarImpressora();
        return saida.Ler("saida.prn");
    };
    // The asset goes in before any property exists, to show that the property alone opens the
    // section. It stays in the list and is looked for again at the end, when Brazil has its
    // property.
    auto bem = std::make_unique<BemAR>();
    bem->SetCodigo("01");
    bem->SetDiscriminacao("TRATOR");
    fachada->Lista<CadastroBensAR>(id, false).Incluir(std::move(bem));
    EXPECT_EQ(imprimir(false), "\f\r\n") << "assets without a property print nothing";

    for (bool exterior : {false, true}) {
        SCOPED_TRACE(exterior);
        auto imovel = std::make_unique<IdentificacaoAR>();
        imovel->SetCodigo("1");
        imovel->SetNomeImovel("FAZENDA");
        imovel->SetParticipacao(50);
        // The area is printed with a decimal comma but without a thousands point, unlike the
        // amounts of money: 1234,50.
        imovel->SetArea(1234.5);
        imovel->SetNumeroDVN("12345678");
        fachada->Lista<CadastroIdentificacaoAR>(id, exterior).Incluir(std::move(imovel));
        const std::string obtido = imprimir(exterior);
        const std::string traco = "   " + std::string(74, '_') + "\r\n";
        EXPECT_NE(obtido.find("   Participacao: 50,00%\r\n"), std::string::npos);
        EXPECT_NE(obtido.find("   Area(ha): 1234,50\r\n"), std::string::npos);
        // The number is stored for both places and expected for Brazil alone, so its absence
        // abroad comes from the layout and not from the data.
        EXPECT_EQ(obtido.find("N. na DVN: 12345678") != std::string::npos, !exterior);
        EXPECT_EQ(obtido.find("RECEITAS E DESPESAS") != std::string::npos, !exterior)
            << "abroad the receipts print only for a country";
        // The two openings differ in more than the name: Brazil's title ends in a blank and has
        // one rule under it, the other has no blank and two rules.
        const std::string abertura = exterior ? "   ATIVIDADE RURAL - EXTERIOR\r\n" + traco + traco
                                              : "   ATIVIDADE RURAL - BRASIL \r\n" + traco;
        EXPECT_NE(obtido.find(abertura + "   Apuracao do Resultado (Valores em reais)\r\n"),
                  std::string::npos);
        EXPECT_NE(obtido.find("MOVIMENTACAO DO REBANHO"), std::string::npos);
    }
    EXPECT_NE(imprimir(false).find("   01      TRATOR"), std::string::npos);
}

TEST_F(ImpressaoDeclaracaoTXTTeste, RebanhoDeCincoEspeciesComRegrasEntreElas)
{
    auto imovel = std::make_unique<IdentificacaoAR>();
    imovel->SetCodigo("1");
    fachada->Lista<CadastroIdentificacaoAR>(id, false).Incluir(std::move(imovel));
    auto rebanhos = fachada->Lista<CadastroRebanhoAR>(id, false).Recuperar();
    // Nothing was added to the herd: the list comes with its five species, and the test changes
    // one of them in place.
    ASSERT_EQ(rebanhos->Quantidade(), 5);
    rebanhos->BuscarPorCodigo(1)->SetEstoqueInicial(1200);
    ImpTexto imp(execucao, TMsgErro());
    imp.DefinirAcentuacao("S/ACENTO");
    imp.LimparCabecalho();
    ImpressaoDeclaracaoTXT::ImprimirRebanhoAR(imp, *fachada, id, false);
    imp.EnviarImpressora();
    const std::vector<std::string> linhas = teste::LinhasDoTrabalho(saida.Ler("saida.prn"));
    const std::string traco = "   " + std::string(74, '_');
    std::vector<std::string> especies;
    const auto primeira = std::find_if(linhas.begin(), linhas.end(),
                                       [](const std::string &l) { return l.rfind("   Bovinos", 0) == 0; });
    ASSERT_NE(primeira, linhas.end());
    const std::size_t inicio = static_cast<std::size_t>(primeira - linhas.begin());
    // A species takes four lines: its figures, a dashed one, another that is not checked here, and
    // a closing rule. The loop stops after five and does not read past the last line.
    for (std::size_t i = inicio; i + 3 < linhas.size() && especies.size() < 5; i += 4) {
        // The name's column is the 28 characters between the margin and the first bar, trimmed of
        // its padding.
        especies.push_back(Texto::Aparar(linhas[i].substr(3, 28)));
        EXPECT_EQ(linhas[i + 1],
                  "                               |-----------------|------------|--------------");
        // The name was added just above, so the size is already 5 for the last species. That one
        // ends in a blank line instead of a rule.
        EXPECT_EQ(linhas[i + 3], especies.size() < 5 ? traco : "    ") << i;
    }
    EXPECT_EQ(especies,
              (std::vector<std::string> {"Bovinos e bufalinos", "Suinos", "Caprinos e ovinos",
                                         "Asininos, equinos e muares", "Outros"}));
    EXPECT_EQ(linhas[inicio], "   Bovinos e bufalinos         |1.200,00         |0,00        |0,00      ");
}

TEST(ImpressaoDeclaracaoTXTFormatos, RotuloConta55CaracteresComAcentosENaoECortado)
{
    const std::size_t largura = ImpressaoDeclaracaoTXT::LarguraRotulo;
    // The label has six letters, though its accented one takes two bytes in UTF-8. Six and 49 make
    // 55, so the padding counts characters; counting bytes would leave 48 blanks and shift the
    // value by one column.
    EXPECT_EQ(Texto::PreencherDireita("Título", largura), "Título" + std::string(49, ' '));
    const std::string longo(60, 'x');
    EXPECT_EQ(Texto::PreencherDireita(longo, largura), longo);
}

} // namespace
} // namespace zirk
