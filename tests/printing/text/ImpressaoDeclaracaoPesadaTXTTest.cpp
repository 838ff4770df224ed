/*
 * Prints one heavy benchmark declaration in full, under the complete model and again under the
 * simplified one, and checks the job from several sides. The fixture's constructor does the
 * printing, so a test starts with the finished text and with the facade that still holds the
 * declaration. The tests then compare the text with a golden file, walk through it in order
 * against values asked of the facade, look for the sections of the model, and cut it into pages to
 * check header and length. The boolean parameter is the model: true for complete, false for
 * simplified.
 */
#include "base/text/Texto.h"
#include "bench/comum/DeclaracaoPesada.h"
#include "common/PastaTemporaria.h"
#include "common/SaidaDeTeste.h"
#include "common/model/TabelasDeTeste.h"
#include "model/common/Formatador.h"
#include "model/declaration/Bem.h"
#include "model/declaration/CadastroBens.h"
#include "model/declaration/CadastroDeclaracoes.h"
#include "model/declaration/CadastroDependentes.h"
#include "model/declaration/CadastroPagamentos.h"
#include "model/declaration/CadastroRendPJ.h"
#include "model/declaration/CadastroRendimentosPFExterior.h"
#include "model/declaration/ColecaoRendimentosPF.h"
#include "model/declaration/DeclaracaoCompleta.h"
#include "model/declaration/Dependente.h"
#include "model/declaration/FamiliaBens.h"
#include "model/declaration/FamiliaDependentes.h"
#include "model/declaration/FamiliaPagamentos.h"
#include "model/declaration/FamiliaRendLucrosDividendos.h"
#include "model/declaration/FamiliaRendPJ.h"
#include "model/declaration/Pagamento.h"
#include "model/declaration/RendLucrosDividendos.h"
#include "model/declaration/RendPJ.h"
#include "model/declaration/RendimentoPFExterior.h"
#include "model/kit/Ordenacao.h"
#include "model/variableincome/CadastroRendaVariavel.h"
#include "model/variableincome/CadastroRendaVariavelPlanilha.h"
#include "model/variableincome/FamiliaRendaVariavel.h"
#include "model/variableincome/FamiliaRendaVariavelPlanilha.h"
#include "model/variableincome/GanhosLiquidosPerdas.h"
#include "model/variableincome/RendaVariavel.h"
#include "model/variableincome/RendaVariavelPlanilha.h"
#include "printing/text/ImpressaoDeclaracaoTXT.h"
#include "printing/text/SistemaImpressaoDeTeste.h"
#include "printing/text/TabelaAcentos.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace zirk {
namespace {

namespace fs = std::filesystem;

// Binary mode keeps the CR LF pairs as they are on disk, which the byte comparison needs. A file
// that cannot be opened gives an empty string, so the comparison reports it, not this function.
std::string LerGolden(const std::string &nome)
{
    std::ifstream arquivo(fs::path(ZIRK_SOURCE_DIR "/tests/printing/text") / nome, std::ios::binary);
    std::ostringstream conteudo;
    conteudo << arquivo.rdbuf();
    return conteudo.str();
}

// Builds a whole label line: three blanks of margin, the label padded to the width, the value and
// CR LF. With the default width "Codigo" gets 49 blanks, so the value starts 58 characters into
// the line.
std::string Rotulo(const std::string &rotulo, const std::string &valor, std::size_t largura = 55)
{
    return "   " + Texto::PreencherDireita(rotulo, largura) + valor + "\r\n";
}

// A text as the job holds it in the mode without accents.
std::string SemAcento(const std::string &texto)
{
    return TabelaAcentos::Converter(texto, TabelaAcentos::Modo::SemAcento);
}

// Uses the model's own formatter, so a check compares which value was printed and not how numbers
// are rounded or grouped.
std::string Valor(double valor)
{
    return Formatador::FormatarValor(valor);
}

// Finds each line after the one before, as the job must hold them in order; a page break may fall
// between two lines of a group.
class LeituraEmOrdem
{
public:
    explicit LeituraEmOrdem(const std::string &texto)
        : m_texto(texto)
    {
    }
    // Takes one or more whole lines, each ended by CR LF. They need not be adjacent in the job,
    // only in this order, so a page header between two of them does no harm.
    void Esperar(const std::string &linhas)
    {
        // A piece after the last CR LF is not searched, so a line passed without its ending would
        // go unchecked.
        for (std::size_t inicio = 0, fim; (fim = linhas.find("\r\n", inicio)) != std::string::npos;
             inicio = fim + 2) {
            const std::string linha = linhas.substr(inicio, fim + 2 - inicio);
            const std::size_t achada = m_texto.find(linha, m_posicao);
            // A fatal assertion leaves this method but not the test that called it. The position
            // stays where it was, and later calls go on searching from there.
            ASSERT_NE(achada, std::string::npos) << linha;
            m_posicao = achada + linha.size();
        }
    }

private:
    // Held by reference: the string passed in must outlive the reader. The tests pass the
    // fixture's own text.
    const std::string &m_texto;
    // Just past the last line found. Moving it forward is what lets equal lines, such as the same
    // label in many items, match successive items instead of the first one again.
    std::size_t m_posicao = 0;
};

// The heavy declaration of the benchmarks printed whole, in each model, against a golden file and,
// value by value, against the declaration the facade holds.
class ImpressaoDeclaracaoPesadaTXTTeste : public ::testing::TestWithParam<bool>
{
protected:
    ImpressaoDeclaracaoPesadaTXTTeste()
        : pesada({}, GetParam(), tabelas.Compartilhado())
        , sistema(std::make_shared<teste::SistemaImpressaoDeTeste>(saida.Caminho()))
        , execucao(sistema)
        , id(pesada.Chave())
    {
        // The null selection prints without switching a section off, and "S/ACENTO" is why the
        // expected labels below carry no accents.
        ImpressaoDeclaracaoTXT::ImprimirDeclaracaoTexto(execucao, pesada.FachadaCompartilhada(), id, nullptr,
                                                        "S/ACENTO", TMsgErro());
        texto = saida.Ler("saida.prn");
    }

    // The order of these members matters, because they are built in it: the declaration needs the
    // tables, the system needs the folder's path, the run needs the system and the key comes from
    // the declaration.
    teste::TabelasDeTeste tabelas;
    bench::DeclaracaoPesada pesada;
    teste::PastaTemporaria saida;
    std::shared_ptr<teste::SistemaImpressaoDeTeste> sistema;
    ExecucaoImpTexto execucao;
    IdDeclaracao id;
    std::string texto;
};

TEST_P(ImpressaoDeclaracaoPesadaTXTTeste, IgualAoGolden)
{
    // Confirms that the parameter reached the model: the cast succeeds just for a complete
    // declaration, so a simplified one must give null here. Without this the text could be
    // compared with the wrong golden file.
    ASSERT_EQ(dynamic_cast<DeclaracaoCompleta *>(
                  pesada.Fachada().Cadastro<CadastroDeclaracoes>().RecuperarDeclaracao(id))
                  != nullptr,
              GetParam());
    const std::string golden = GetParam() ? "pesada_completa.txt" : "pesada_simplificada.txt";
    // Left beside the suite, to be compared with the golden file by hand when they differ.
    std::ofstream(teste::ArquivoDeSaida(golden), std::ios::binary) << texto;
    // Comparing to a bool keeps a failure to the file names; an equality assertion would put both
    // long texts in the message.
    EXPECT_TRUE(texto == LerGolden(golden))
        << "differs from " << golden << "; the printed text is in " << teste::ArquivoDeSaida(golden);
}

TEST_P(ImpressaoDeclaracaoPesadaTXTTeste, CadaValorDasListasVemDoModelo)
{
    IFachadaZirk &f = pesada.Fachada();
    // The rule that closes an asset, 74 dashes after the margin, as wide as the underscores of the
    // page header.
    const std::string tracejado = "   " + std::string(74, '-') + "\r\n";
    LeituraEmOrdem leitura(texto);

    auto rendimentos = f.Lista<CadastroRendPJ>(id, false).Recuperar();
    // The counts fixed here and below keep the loops from passing over a list that came back short
    // or empty.
    ASSERT_EQ(rendimentos->Quantidade(), 300);
    for (int i = 0; i < rendimentos->Quantidade(); ++i) {
        const RendPJ &r = *rendimentos->GetItem(i);
        std::string linhas = "   Nome da fonte pagadora: " + SemAcento(r.GetNomeFontePagadora()) + "\r\n"
            + Rotulo("CNPJ/CPF", r.GetCGCCPFFormatado())
            + Rotulo("Rend. recebidos de pes. juridica", Valor(r.GetRendimentos()));
        // The official pension line belongs to the complete model, so it is expected between the
        // income and the tax withheld for that model alone.
        if (GetParam())
            linhas += Rotulo("Contr. previd. oficial", Valor(r.GetPrevidenciaOficial()));
        leitura.Esperar(linhas);
        leitura.Esperar(Rotulo("Imposto na fonte", Valor(r.GetImpostoRetidoFonte())));
    }

    auto dependentes = f.Lista<CadastroDependentes>(id).Recuperar(OrdemAtual);
    ASSERT_EQ(dependentes->Quantidade(), 100);
    for (int i = 0; i < dependentes->Quantidade(); ++i)
        leitura.Esperar(Rotulo("Codigo", dependentes->GetItem(i)->GetCodigo())
                        + "   Nome: " + SemAcento(dependentes->GetItem(i)->GetNome()) + "\r\n");
    // This total follows its label at once, without padding, so Rotulo cannot build the line.
    leitura.Esperar("   TOTAL DE DEDUCAO COM DEPENDENTES:"
                    + Valor(f.Cadastro<CadastroDependentes>().CalcularDeducaoDependentes(id)) + "\r\n");

    // Payments are looked for in the complete model only; the section test below checks that the
    // simplified one has no such title.
    if (GetParam()) {
        auto pagamentos = f.Lista<CadastroPagamentos>(id).Recuperar(OrdemAtual);
        ASSERT_EQ(pagamentos->Quantidade(), 500);
        for (int i = 0; i < pagamentos->Quantidade(); ++i) {
            const Pagamento &p = *pagamentos->GetItem(i);
            leitura.Esperar(Rotulo("Codigo", p.GetCodigo()) + "   Nome do Beneficiario: " + p.GetNome()
                            + "\r\n" + Rotulo("CPF/CNPJ", Formatador::FormatarNI(p.GetNIBeneficiario()))
                            + Rotulo("Valor pago", Valor(p.GetValorPago()))
                            + Rotulo("Parc. Nao dedutivel", Valor(p.GetValorDedutivel())));
        }
    }

    auto bens = f.Lista<CadastroBens>(id).Recuperar(OrdemAtual);
    ASSERT_EQ(bens->Quantidade(), 1000);
    for (int i = 0; i < bens->Quantidade(); ++i) {
        const Bem &b = *bens->GetItem(i);
        leitura.Esperar(Rotulo("Codigo", b.GetCodigo()));
        leitura.Esperar(Rotulo("Situacao em 31/12/2005", Valor(b.GetValorAnoAnterior()))
                        + Rotulo("Situacao em 31/12/2006", Valor(b.GetValorAnoAtual())) + tracejado);
    }
    // The totals of the assets use a label width of 45, ten less than the item lines above them.
    leitura.Esperar(
        Rotulo("TOTAL EM 31/12/2005", Valor(f.Cadastro<CadastroBens>().CalcularTotalAnoAnterior(id)), 45)
        + Rotulo("TOTAL EM 31/12/2006", Valor(f.Cadastro<CadastroBens>().CalcularTotalAnoAtual(id)), 45));

    // The variable income of each month, then the funds' months.
    const auto coluna = [](double valor) {
        // A column of the variable income tables: the value padded to 18 characters, so its
        // trailing blanks are part of the match.
        return Texto::PreencherDireita(Valor(valor), 18);
    };
    auto bolsa = f.Lista<CadastroRendaVariavel>(id).Recuperar();
    // Searches go from January to December with one reader, so a month printed out of turn fails
    // even when its values are right.
    for (int mes = 1; mes <= 12; ++mes) {
        const RendaVariavel &m = *bolsa->BuscarPorMes(mes);
        leitura.Esperar("   Ouro Acoes                           "
                        + coluna(m.GetGCComuns().GetMercVistaAcoes()) + " "
                        + coluna(m.GetGCDayTrade().GetMercVistaAcoes()) + "\r\n");
        leitura.Esperar("   Total do Imposto Devido:             "
                        + coluna(f.Cadastro<CadastroRendaVariavel>().CalcularTotalImpostoDevidoMes(id, mes))
                        + "\r\n");
        leitura.Esperar("   Imposto a pagar:                     "
                        + coluna(f.Cadastro<CadastroRendaVariavel>().CalcularImpostoAPagarMes(id, mes))
                        + "\r\n");
    }
    auto fundos = f.Lista<CadastroRendaVariavelPlanilha>(id).Recuperar();
    for (int mes = 1; mes <= 12; ++mes)
        leitura.Esperar("   RESULTADO LIQUIDO DO MES:               "
                        + coluna(fundos->BuscarPorMes(mes)->GetResutadoLiqMes()) + "\r\n");
}

TEST_P(ImpressaoDeclaracaoPesadaTXTTeste, SecoesDoModeloECadaMesDePessoaFisica)
{
    // The endings matter. The simplified model has the exempt income heading too, but padded to
    // 55, so blanks and not CR LF follow it; and "IMPOSTO PAGO" also occurs inside its longer
    // titles, hence the margin and CR LF around it.
    if (!GetParam()) {
        // The simplified model prints its own sections in the place of the complete model's.
        for (const char *secao : {"RECEBIDOS DE PESSOA FISICA", "RENDIMENTOS ISENTOS E NAO-TRIBUTAVEIS\r\n",
                                  "PAGAMENTOS E DOACOES", "   IMPOSTO PAGO\r\n"})
            EXPECT_EQ(texto.find(secao), std::string::npos) << secao;
        for (const char *secao : {"DEMAIS RENDIMENTOS E IMPOSTO PAGO DO TITULAR",
                                  "DEMAIS RENDIMENTOS E IMPOSTO PAGO DOS DEPENDENTES",
                                  "TRANSPORTES (Valores em reais)", "   Desconto simplificado"})
            EXPECT_NE(texto.find(secao), std::string::npos) << secao;
        return;
    }
    IFachadaZirk &f = pesada.Fachada();
    LeituraEmOrdem leitura(texto);
    // The holder's twelve months and totals come first, then the dependants', all read with one
    // position.
    for (bool dependentes : {false, true}) {
        const ColecaoRendimentosPF &meses
            = *f.Lista<CadastroRendimentosPFExterior>(id, dependentes).Recuperar();
        for (int mes = 1; mes <= 12; ++mes) {
            leitura.Esperar(Rotulo("Pessoa fisica", Valor(meses.BuscarPorMes(mes)->GetRendPF())));
            leitura.Esperar(Rotulo("Carne-Leao", Valor(meses.BuscarPorMes(mes)->GetCarneLeao())));
        }
        leitura.Esperar("   TOTAIS\r\n"
                        + Rotulo("Pessoa fisica",
                                 Valor(f.Cadastro<CadastroRendimentosPFExterior>().CalcularTotalRendPF(
                                     id, dependentes))));
        leitura.Esperar(Rotulo(
            "Carne-Leao",
            Valor(f.Cadastro<CadastroRendimentosPFExterior>().CalcularTotalCarneLeao(id, dependentes))));
    }
}

TEST_P(ImpressaoDeclaracaoPesadaTXTTeste, CadaPaginaAbreComOCabecalhoENaoPassaDoLimite)
{
    const std::string traco = "   " + std::string(74, '_');
    const std::vector<std::string> cabecalho {traco,
                                              "   IMPOSTO DE RENDA - PESSOA FISICA",
                                              "   CPF:" + id.GetCPFFormatado(),
                                              "   NOME:" + id.GetNome(),
                                              "   EXERCICIO:2007   ANO BASE:2006",
                                              traco};
    std::vector<std::vector<std::string>> paginas(1);
    std::istringstream linhas(texto);
    for (std::string linha; std::getline(linhas, linha);) {
        // getline stops at the LF and leaves the CR, which is dropped here. This relies on the job
        // ending its lines with CR LF.
        linha.pop_back();
        if (linha == "\f")
            paginas.emplace_back();
        else
            paginas.back().push_back(linha);
    }
    ASSERT_GT(paginas.size(), 100u);
    // A form feed opens a new entry, so the one that closes the job leaves an empty last page,
    // removed before the pages are checked.
    EXPECT_TRUE(paginas.back().empty()) << "the closing form feed ends the job";
    paginas.pop_back();
    for (std::size_t p = 0; p < paginas.size(); ++p) {
        SCOPED_TRACE(p);
        // Must be fatal: the next line takes the first six lines by iterator and would run past
        // the end of a shorter page.
        ASSERT_GE(paginas[p].size(), cabecalho.size());
        EXPECT_EQ(std::vector<std::string>(paginas[p].begin(), paginas[p].begin() + 6), cabecalho);
        // The header counts two lines more than it writes: 61 counted lines at most.
        EXPECT_LE(paginas[p].size(), 59u);
    }
}

// Bool gives false and then true; the function turns them into readable suffixes of the test
// names.
INSTANTIATE_TEST_SUITE_P(Modelos, ImpressaoDeclaracaoPesadaTXTTeste, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool> &modelo) {
                             return modelo.param ? "Completa" : "Simplificada";
                         });

} // namespace
} // namespace zirk
