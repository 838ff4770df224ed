#include "AmbienteFicha.h"
#include "CaixasDoPrograma.h"
#include "Jornada.h"
#include "common/model/TabelasRuraisDeTeste.h"
#include "gui/sheets/identification/TFMDependentes.h"
#include "gui/sheets/incomes/TfmRendImpPago.h"
#include "gui/sheets/incomes/TfmRendImpPagoDependente.h"
#include "gui/sheets/incomes/TfmRendPF.h"
#include "gui/sheets/incomes/TfmRendPFDependente.h"
#include "gui/sheets/kit/FichaListaBase.h"
#include "gui/sheets/variableincome/TFMRendaVariavel.h"
#include "gui/sheets/variableincome/TfmRendaVariavelPlanilha.h"
#include "model/declaration/Bem.h"
#include "model/declaration/Divida.h"
#include "model/declaration/Pagamento.h"

#include <QMessageBox>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace zirk::teste {
namespace {

using jornada::Esperado;
using jornada::Passo;

// A sheet of the declaration typed whole from its first control: the keys, and what the file then
// holds. `classe` opens a sheet whose title another sheet also has.
struct Roteiro
{
    const char *nome;
    const char *titulo;
    std::optional<ClasseFicha> classe;
    std::vector<Passo> passos;
    std::vector<Esperado> esperados;
};

std::ostream &operator<<(std::ostream &saida, const Roteiro &roteiro)
{
    return saida << roteiro.nome;
}

// Typed into the focused control as it stands (a grid's cell is opened by the first key), then that
// many Tabs.
Passo Digitado(const char *texto, int tabs = 1)
{
    return {QString::fromUtf8(texto), tabs};
}

Passo Teclas(std::vector<QKeySequence> teclas, int tabs = 1)
{
    return {QString(), tabs, std::move(teclas)};
}

// Shift+Tab that many times.
Passo Voltar(int vezes)
{
    return {QString(), 0, std::vector<QKeySequence>(static_cast<size_t>(vezes), QKeySequence("Shift+Tab"))};
}

const QKeySequence Direita(Qt::Key_Right);
const QKeySequence Baixo(Qt::Key_Down);
const QKeySequence Espaco(Qt::Key_Space);
const QKeySequence Enter(Qt::Key_Return);
// The donations' node of the tree, shorter than the sheet's title.
constexpr const char *TituloDoacoes = "Doações a Part. Políticos, Comitês Financ. e Candidatos";

const std::vector<Roteiro> &Roteiros()
{
    static const std::vector<Roteiro> roteiros = {
        {"Contribuinte",
         "Identificação do Contribuinte",
         std::nullopt,
         // The name stored when the declaration was made is selected first and typed over.
         {{QString::fromUtf8("MARIA   DA  SILVA"),
           1,
           {QKeySequence(Qt::Key_Home), QKeySequence("Shift+End")}},
          Digitado("01021970"),
          Digitado("123456782194"),
          Teclas({}),
          Teclas({QKeySequence("R")}),
          Digitado("DAS FLORES"),
          Digitado("100"),
          Digitado("APTO 12"),
          Digitado("CENTRO"),
          Teclas({Baixo, Baixo}),
          Teclas({QKeySequence("S")}),
          Digitado("01310100"),
          Digitado("11"),
          Digitado("32251234"),
          Digitado("11"),
          Digitado("202"),
          Teclas({Direita, Espaco}),
          Teclas({Direita, Espaco}),
          Teclas({Enter}, 0)},
         {{"IdDeclaracao", "Nome", "MARIA DA SILVA"},
          {"Contribuinte", "DataNascimento", "01/02/1970"},
          {"Contribuinte", "TituloEleitoral", "0123456782194"},
          {"Contribuinte/Endereco", "TipoEndereco", "0"},
          {"Contribuinte/Endereco", "TipoLogradouro", "RUA"},
          {"Contribuinte/Endereco", "Logradouro", "DAS FLORES"},
          {"Contribuinte/Endereco", "Numero", "100"},
          {"Contribuinte/Endereco", "Complemento", "APTO 12"},
          {"Contribuinte/Endereco", "Bairro", "CENTRO"},
          {"Contribuinte/Endereco/UF", "Codigo", "SP"},
          {"Contribuinte/Endereco/Municipio", "Descricao", "São Paulo"},
          {"Contribuinte/Endereco", "CEP", "01310100"},
          {"Contribuinte/Endereco", "DDDFone", "11"},
          {"Contribuinte/Endereco", "NumeroFone", "32251234"},
          {"Contribuinte/NaturezaOcupacao", "Codigo", "11"},
          {"Contribuinte/OcupacaoPrincipal", "Codigo", "202"},
          {"IdDeclaracao", "Retificadora", "N"}}},
        {"Inventariante",
         "Espólio",
         std::nullopt,
         {Digitado("52998224725"), Digitado("JOSE   DOS SANTOS"), Digitado("RUA DO INVENTARIO 10")},
         {{"Inventariante", "CPFInventariante", "52998224725"},
          {"Inventariante", "NomeInventariante", "JOSE DOS SANTOS"},
          {"Inventariante", "EndInventariante", "RUA DO INVENTARIO 10"}}},
        // Tab out of the birth date starts the second dependant; the third, left untouched, is never
        // written.
        {"Dependentes",
         "Dependentes",
         std::nullopt,
         {Digitado("21"), Digitado("MARIA DA SILVA"), Digitado("52998224725"), Digitado("10052000"),
          Digitado("21"), Digitado("JOAO DA SILVA"), Digitado("39053344705"), Digitado("03032003")},
         {{"Dependentes/Dependente[1]", "Codigo", "21"},
          {"Dependentes/Dependente[1]", "Nome", "MARIA DA SILVA"},
          {"Dependentes/Dependente[1]", "CPF", "52998224725"},
          {"Dependentes/Dependente[1]", "DataNascimento", "10/05/2000"},
          {"Dependentes/Dependente[2]", "Codigo", "21"},
          {"Dependentes/Dependente[2]", "Nome", "JOAO DA SILVA"},
          {"Dependentes/Dependente[2]", "CPF", "39053344705"},
          {"Dependentes/Dependente[2]", "DataNascimento", "03/03/2003"},
          {"Dependentes/Dependente[3]", "", ""}}},
        {"RendPJTitular",
         "pelo Titular",
         std::nullopt,
         {Digitado("EMPRESA UM"), Digitado("11222333000181"), Digitado("1000"), Digitado("100"),
          Digitado("50"), Digitado("5000"), Digitado("EMPRESA DOIS"), Digitado("12345678000195"),
          Digitado("2500,5"), Digitado("0"), Digitado("0"), Digitado("0")},
         {{"RendsPJ/Titular/RendPJ[1]", "NomeFontePagadora", "EMPRESA UM"},
          {"RendsPJ/Titular/RendPJ[1]", "CGCCPF", "11222333000181"},
          {"RendsPJ/Titular/RendPJ[1]", "RedimentoPJ", "1000"},
          {"RendsPJ/Titular/RendPJ[1]", "PrevidenciaOficial", "100"},
          {"RendsPJ/Titular/RendPJ[1]", "ImpostoRetidoFonte", "50"},
          {"RendsPJ/Titular/RendPJ[1]", "DecimoTerceiro", "5000"},
          {"RendsPJ/Titular/RendPJ[2]", "NomeFontePagadora", "EMPRESA DOIS"},
          {"RendsPJ/Titular/RendPJ[2]", "CGCCPF", "12345678000195"},
          {"RendsPJ/Titular/RendPJ[2]", "RedimentoPJ", "2500,5"},
          {"RendsPJ/Titular/RendPJ[3]", "", ""}}},
        {"RendPJDependentes",
         "pelos Dependentes",
         std::nullopt,
         {Digitado("52998224725"), Digitado("EMPRESA TRES"), Digitado("11222333000181"), Digitado("800"),
          Digitado("80"), Digitado("40"), Digitado("0"), Digitado("39053344705"), Digitado("EMPRESA QUATRO"),
          Digitado("12345678000195"), Digitado("300"), Digitado("0"), Digitado("0"), Digitado("0")},
         {{"RendsPJ/Dependente/RendPJ[1]", "CpfBeneficiario", "52998224725"},
          {"RendsPJ/Dependente/RendPJ[1]", "NomeFontePagadora", "EMPRESA TRES"},
          {"RendsPJ/Dependente/RendPJ[1]", "CGCCPF", "11222333000181"},
          {"RendsPJ/Dependente/RendPJ[1]", "RedimentoPJ", "800"},
          {"RendsPJ/Dependente/RendPJ[1]", "PrevidenciaOficial", "80"},
          {"RendsPJ/Dependente/RendPJ[1]", "ImpostoRetidoFonte", "40"},
          {"RendsPJ/Dependente/RendPJ[2]", "CpfBeneficiario", "39053344705"},
          {"RendsPJ/Dependente/RendPJ[2]", "NomeFontePagadora", "EMPRESA QUATRO"},
          {"RendsPJ/Dependente/RendPJ[2]", "RedimentoPJ", "300"},
          {"RendsPJ/Dependente/RendPJ[3]", "", ""}}},
        {"RendPF",
         nullptr,
         ClasseFicha::De<TfmRendPF>(),
         {Digitado("1500,5"), Digitado("200"), Digitado("0"), Digitado("0"), Digitado("0"), Digitado("0"),
          Digitado("35,2")},
         {{"RendsPF/RendimentoPFExterior[1]", "RendPF", "1500,5"},
          {"RendsPF/RendimentoPFExterior[1]", "RendExterior", "200"},
          {"RendsPF/RendimentoPFExterior[1]", "CarneLeao", "35,2"}}},
        {"ImpostoPago",
         "Imposto Pago",
         std::nullopt,
         {Digitado("150,25"), Digitado("0"), Teclas({Enter}, 0), Digitado("80")},
         {{"DadosDeclaracao/Completa", "ImpostoComplementar", "150,25"},
          {"DadosDeclaracao/Completa", "ImpostoRendaFontaLei", "80"}}},
        // The model question opens while the CPF is typed, so the Tab out of the CPF reaches it.
        {"Conjuge",
         "Informações do Cônjuge",
         std::nullopt,
         {Digitado("52998224725"), Teclas({Espaco}), Digitado("30000"), Digitado("2500,5"), Digitado("300"),
          Digitado("1200"), Digitado("5000")},
         {{"Contribuinte/Conjuge", "CPF", "52998224725"},
          {"Contribuinte/Conjuge", "EhSimplificada", "S"},
          {"Contribuinte/Conjuge", "BensComunsInformados", "S"},
          {"Contribuinte/Conjuge", "BaseCalculo", "30000"},
          {"Contribuinte/Conjuge", "ImpostoRetidoFonte", "2500,5"},
          {"Contribuinte/Conjuge", "CarneLeao", "300"},
          {"Contribuinte/Conjuge", "RendIsentos", "1200"},
          {"Contribuinte/Conjuge", "RendTribExclusiva", "5000"}}},
        // The complete model's answer, unanswered before: the arrow reaches it, Space chooses it. No
        // carnê-leão field then, the tax field holds all paid.
        {"ConjugeCompleto",
         "Informações do Cônjuge",
         std::nullopt,
         {Digitado("52998224725"), Teclas({Direita, Espaco}), Digitado("48000"), Digitado("6100"),
          Digitado("900"), Digitado("2500")},
         {{"Contribuinte/Conjuge", "CPF", "52998224725"},
          {"Contribuinte/Conjuge", "EhSimplificada", "N"},
          {"Contribuinte/Conjuge", "BaseCalculo", "48000"},
          {"Contribuinte/Conjuge", "ImpostoRetidoFonte", "6100"},
          {"Contribuinte/Conjuge", "CarneLeao", "0"},
          {"Contribuinte/Conjuge", "RendIsentos", "900"},
          {"Contribuinte/Conjuge", "RendTribExclusiva", "2500"}}},
        // Tab out of the dollar result (not into it) walks to a new country.
        {"ReceitasDespesasExterior",
         "Receitas e Despesas - Exterior",
         std::nullopt,
         {Digitado("249"), Digitado("1000"), Digitado("400"), Digitado("120,5"), Digitado("005"),
          Digitado("2000"), Digitado("500"), Digitado("-30")},
         {{"ATIVIDADERURAL_EXTERIOR/RDsAR/RDAR[1]", "CodigoPais", "249"},
          {"ATIVIDADERURAL_EXTERIOR/RDsAR/RDAR[1]", "ReceitaBrutaTotal", "1000"},
          {"ATIVIDADERURAL_EXTERIOR/RDsAR/RDAR[1]", "DespesaCusteioInvestimento", "400"},
          {"ATIVIDADERURAL_EXTERIOR/RDsAR/RDAR[1]", "ResultadoDolar", "120,5"},
          {"ATIVIDADERURAL_EXTERIOR/RDsAR/RDAR[2]", "CodigoPais", "5"},
          {"ATIVIDADERURAL_EXTERIOR/RDsAR/RDAR[2]", "ReceitaBrutaTotal", "2000"},
          {"ATIVIDADERURAL_EXTERIOR/RDsAR/RDAR[2]", "DespesaCusteioInvestimento", "500"},
          {"ATIVIDADERURAL_EXTERIOR/RDsAR/RDAR[2]", "ResultadoDolar", "-30"},
          {"ATIVIDADERURAL_EXTERIOR/RDsAR/RDAR[3]", "", ""}}},
        {"BensAR",
         "Bens da Atividade Rural - Brasil",
         std::nullopt,
         {Digitado("01"), Digitado("FAZENDA SANTA RITA, 120 HA, MATRICULA 4512"), Digitado("150000"),
          Digitado("03"), Digitado("TRATOR AGRICOLA ANO 2004"), Digitado("80000,5")},
         {{"ATIVIDADERURAL_BRASIL/BensAR/BemAR[1]", "Codigo", "01"},
          {"ATIVIDADERURAL_BRASIL/BensAR/BemAR[1]", "Discriminacao",
           "FAZENDA SANTA RITA, 120 HA, MATRICULA 4512"},
          {"ATIVIDADERURAL_BRASIL/BensAR/BemAR[1]", "ValorAnoAtual", "150000"},
          {"ATIVIDADERURAL_BRASIL/BensAR/BemAR[2]", "Codigo", "03"},
          {"ATIVIDADERURAL_BRASIL/BensAR/BemAR[2]", "Discriminacao", "TRATOR AGRICOLA ANO 2004"},
          {"ATIVIDADERURAL_BRASIL/BensAR/BemAR[2]", "ValorAnoAtual", "80000,5"},
          {"ATIVIDADERURAL_BRASIL/BensAR/BemAR[3]", "", ""}}},
        {"DividasAR",
         "Dívidas Vinculadas à Atividade Rural - Brasil",
         std::nullopt,
         {Digitado("BANCO RURAL SA, CNPJ 11222333000181, CUSTEIO"), Digitado("10000"), Digitado("5000"),
          Digitado("3000"), Digitado("COOPERATIVA AGRO, CNPJ 12345678000195, INSUMOS"), Digitado("0"),
          Digitado("2000"), Digitado("500")},
         {{"ATIVIDADERURAL_BRASIL/DividasAR/DividaAR[1]", "Discriminacao",
           "BANCO RURAL SA, CNPJ 11222333000181, CUSTEIO"},
          {"ATIVIDADERURAL_BRASIL/DividasAR/DividaAR[1]", "ContraidaAnoAnterior", "10000"},
          {"ATIVIDADERURAL_BRASIL/DividasAR/DividaAR[1]", "ContraidaAnoAtual", "5000"},
          {"ATIVIDADERURAL_BRASIL/DividasAR/DividaAR[1]", "PagaAnoAtual", "3000"},
          {"ATIVIDADERURAL_BRASIL/DividasAR/DividaAR[2]", "Discriminacao",
           "COOPERATIVA AGRO, CNPJ 12345678000195, INSUMOS"},
          {"ATIVIDADERURAL_BRASIL/DividasAR/DividaAR[2]", "ContraidaAnoAtual", "2000"},
          {"ATIVIDADERURAL_BRASIL/DividasAR/DividaAR[2]", "PagaAnoAtual", "500"},
          {"ATIVIDADERURAL_BRASIL/DividasAR/DividaAR[3]", "", ""}}},
        {"ResultadoAR",
         "Apuração do Resultado - Brasil",
         std::nullopt,
         {Digitado("5000"), Digitado("1000"), Digitado("300")},
         {{"ATIVIDADERURAL_BRASIL/ResultadoAR", "PrejuizoExercicioAnterior", "5000"},
          {"ATIVIDADERURAL_BRASIL/ResultadoAR", "ReceitaRecebidaAnoAtualVendaEntregaFutura", "1000"},
          {"ATIVIDADERURAL_BRASIL/ResultadoAR", "ValorAdiantamentoAteAnoAnterior", "300"}}},
        // Abroad the arbitration is typed too, right after the loss.
        {"ResultadoARExterior",
         "Apuração do Resultado - Exterior",
         std::nullopt,
         {Digitado("2000"), Digitado("700"), Digitado("400"), Digitado("100")},
         {{"ATIVIDADERURAL_EXTERIOR/ResultadoAR", "PrejuizoExercicioAnterior", "2000"},
          {"ATIVIDADERURAL_EXTERIOR/ResultadoAR", "OpcaoArbitramento", "700"},
          {"ATIVIDADERURAL_EXTERIOR/ResultadoAR", "ReceitaRecebidaAnoAtualVendaEntregaFutura", "400"},
          {"ATIVIDADERURAL_EXTERIOR/ResultadoAR", "ValorAdiantamentoAteAnoAnterior", "100"}}},
        {"BensARExterior",
         "Bens da Atividade Rural - Exterior",
         std::nullopt,
         {Digitado("249"), Digitado("02"), Digitado("GALPAO EM FAZENDA NO TEXAS"), Digitado("90000"),
          Digitado("005"), Digitado("03"), Digitado("COLHEITADEIRA"), Digitado("45000")},
         {{"ATIVIDADERURAL_EXTERIOR/BensAR/BemAR[1]", "PaisBem", "249"},
          {"ATIVIDADERURAL_EXTERIOR/BensAR/BemAR[1]", "Codigo", "02"},
          {"ATIVIDADERURAL_EXTERIOR/BensAR/BemAR[1]", "Discriminacao", "GALPAO EM FAZENDA NO TEXAS"},
          {"ATIVIDADERURAL_EXTERIOR/BensAR/BemAR[1]", "ValorAnoAtual", "90000"},
          {"ATIVIDADERURAL_EXTERIOR/BensAR/BemAR[2]", "PaisBem", "5"},
          {"ATIVIDADERURAL_EXTERIOR/BensAR/BemAR[2]", "Codigo", "03"},
          {"ATIVIDADERURAL_EXTERIOR/BensAR/BemAR[2]", "ValorAnoAtual", "45000"},
          {"ATIVIDADERURAL_EXTERIOR/BensAR/BemAR[3]", "", ""}}},
    };
    return roteiros;
}

class JornadasDeclaracaoTest : public AmbienteFicha
{
protected:
    // The window the test makes shows its boxes as the program's.
    JornadasDeclaracaoTest() { mensagensDaJanela = caixas; }

    void SetUp() override { AcrescentarTabelasRurais(*tabelas); }

    void AbrirPorTitulo(const char *titulo) { ASSERT_NE(AbrirFicha<TFrameGenerico>(titulo), nullptr); }

    // A sheet that offers an import is shown as after one: the offer has its own tests.
    void AbrirRoteiro(const char *titulo, std::optional<ClasseFicha> classe, bool completa = true)
    {
        const OfertasDeImportacao::Suspensao semOferta(*ofertas);
        if (classe) {
            AbrirGravada(completa);
            janela->resize(1000, 700);
            MostrarAtiva(*janela);
            IrParaClasse(*classe);
        } else {
            AbrirPorTitulo(titulo);
        }
        teclado::Esperar();
    }

    void SairPelaArvore() { janela->Navegacao().IrParaFicha("Bens e Direitos"); }

    CaixasDoPrograma caixas;
};

class JornadaDaFicha : public JornadasDeclaracaoTest, public ::testing::WithParamInterface<Roteiro>
{
};

// Typed with keys only from the sheet's first control, left, and compared field by field with the
// declaration's file.
TEST_P(JornadaDaFicha, DigitadoChegaAoDisco)
{
    const Roteiro &roteiro = GetParam();
    AbrirRoteiro(roteiro.titulo, roteiro.classe);
    jornada::PercorrerAdiante(roteiro.passos);
    SalvarImagem(janela->Navegacao().FichaAtual(), (std::string("jornada_") + roteiro.nome + ".png").c_str());
    SairPelaArvore();
    EXPECT_THAT(jornada::Divergencias(DeclaracaoNoDisco(), roteiro.esperados), ::testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Fichas, JornadaDaFicha, ::testing::ValuesIn(Roteiros()),
                         [](const auto &info) { return std::string(info.param.nome); });

// The rectifying question answered on the taxpayer's sheet stays answered when the tax-paid sheet,
// which owns none of it, is typed into and left: in the declaration and in the index.
TEST_F(JornadasDeclaracaoTest, ImpostoPagoGuardaARespostaDaRetificadora)
{
    AbrirPorTitulo("Identificação do Contribuinte");
    // The blank voter number, the rectifying answer and the unanswered address question (as each sheet
    // is left) are told in boxes, answered by Enter.
    for (int caixa = 0; caixa < 4; ++caixa)
        teclado::ResponderComTeclas<QMessageBox>(respostas, {Qt::Key_Return});
    teclado::Tab(15);
    jornada::Percorrer({Teclas({Direita}), Teclas({Direita, QKeySequence(Qt::Key_Left)}, 0)});
    janela->Navegacao().IrParaFicha("Imposto Pago");
    jornada::Percorrer({Digitado("150,25")});
    SairPelaArvore();
    EXPECT_THAT(jornada::Divergencias(DeclaracaoNoDisco(),
                                      {{"IdDeclaracao", "Retificadora", "S"},
                                       {"DadosDeclaracao/Completa", "ImpostoComplementar", "150,25"}}),
                ::testing::IsEmpty());
    EXPECT_THAT(
        jornada::Divergencias(ambiente.Ler("declaracoes.xml"), {{"IdDeclaracao", "Retificadora", "S"}}),
        ::testing::IsEmpty());
}

// The navigator of the dependants is a tab stop before the code: reached by Shift+Tab, it walks the
// list with Left, Right and Space. A new dependant counts in the deduction only once typed.
TEST_F(JornadasDeclaracaoTest, NavegadorDosDependentesPeloTeclado)
{
    AbrirPorTitulo("Dependentes");
    const auto *dependentes = dynamic_cast<TFMDependentes *>(janela->Navegacao().FichaAtual());
    ASSERT_NE(dependentes, nullptr);
    EXPECT_EQ(dependentes->lbTotal->Texto().toStdString(), "0,00") << "the new dependant counts once typed";
    jornada::Percorrer({Digitado("21"), Digitado("MARIA DA SILVA"), Digitado("52998224725"),
                        Digitado("10052000"), Teclas({QKeySequence("Shift+Tab")}, 0)});
    ASSERT_EQ(teclado::Foco()->objectName().toStdString(), "ZirkNavigator1");
    const auto *ficha = dynamic_cast<FichaListaBase *>(janela->Navegacao().FichaAtual());
    ASSERT_NE(ficha, nullptr);
    EXPECT_EQ(ficha->lNro()->text().toStdString(), "2") << "a new dependant after the first";
    teclado::Espaco();
    EXPECT_EQ(ficha->lNro()->text().toStdString(), "1") << "Space presses the first button";
    teclado::Seta(Qt::Key_Right, 4);
    teclado::Espaco();
    EXPECT_EQ(ficha->lNro()->text().toStdString(), "2") << "Right to the insert button";
}

// A summary's own fields typed with keys, after the income that gives it a refund or a balance to pay
// was typed on the holder's income sheet; and the controls Tab visits on the summary after the keys
// of `preparo` (which open the bank fields and come back to the first control).
struct JornadaResumo
{
    const char *nome;
    bool completa;
    std::vector<Passo> rendimento;
    std::vector<Passo> passos;
    std::vector<Esperado> esperados;
    std::vector<Passo> preparo;
    std::vector<std::string> ordem;
};

std::ostream &operator<<(std::ostream &saida, const JornadaResumo &jornada)
{
    return saida << jornada.nome;
}

constexpr const char *Bancarias = "DadosDeclaracao/InformacoesBancarias";

// The same bank account typed on every summary.
const std::vector<Passo> ContaDigitada
    = {Digitado("237"), Digitado("1234"), Digitado("5"), Digitado("56789"), Digitado("01")};

std::vector<Esperado> ContaGravada(const char *debito)
{
    return {{Bancarias, "DebitoAutomatico", debito}, {Bancarias, "CodigoBanco", "237"},
            {Bancarias, "CodigoAgencia", "1234"},    {Bancarias, "DVAgencia", "5"},
            {Bancarias, "ContaCorrente", "56789"},   {Bancarias, "DVContaCorrente", "01"}};
}

std::vector<Passo> Depois(std::vector<Passo> primeiros, const std::vector<Passo> &seguintes)
{
    primeiros.insert(primeiros.end(), seguintes.begin(), seguintes.end());
    return primeiros;
}

std::vector<Esperado> Depois(std::vector<Esperado> primeiros, const std::vector<Esperado> &seguintes)
{
    primeiros.insert(primeiros.end(), seguintes.begin(), seguintes.end());
    return primeiros;
}

// Three quotas by the arrows; more than one quota tells how the quotas are paid, and choosing the
// automatic debit what it authorises, each in a box answered by Enter.
const std::vector<Passo> TresQuotasComDebito
    = {Teclas({QKeySequence(Qt::Key_Up), Enter, QKeySequence(Qt::Key_Up)}), Teclas({Espaco, Enter})};
// On the complete model the bank comes first and the debit question last: the first arrow's box is
// answered before the second arrow, as on the simplified model; after the debit is chosen, Shift+Tab
// goes back over the quotas and the bank's four fields to the bank.
const std::vector<Passo> TresQuotasNoCompleto
    = {Teclas({QKeySequence(Qt::Key_Up), Enter, QKeySequence(Qt::Key_Up)}), Teclas({Espaco, Enter}, 0),
       Voltar(6)};

const std::vector<JornadaResumo> &JornadasResumo()
{
    // Refunded in both models: 5.000 withheld on 30.000.
    static const std::vector<JornadaResumo> jornadas = {
        {"RestituicaoCompleta",
         true,
         {Digitado("EMPRESA UM"), Digitado("11222333000181"), Digitado("30000"), Digitado("1500"),
          Digitado("5000"), Digitado("0")},
         ContaDigitada,
         ContaGravada("0"),
         {},
         {"eAgenciaCompleta", "eDvAgenciaCompleta", "eContaCompleta", "eDvContaCompleta"}},
        {"QuotasCompleta",
         true,
         {Digitado("EMPRESA UM"), Digitado("11222333000181"), Digitado("100000"), Digitado("0"),
          Digitado("0"), Digitado("0")},
         Depois(TresQuotasNoCompleto, ContaDigitada),
         Depois({{"DadosDeclaracao", "NumeroQuotas", "3"}}, ContaGravada("1")),
         TresQuotasNoCompleto,
         {"eAgenciaCompleta", "eDvAgenciaCompleta", "eContaCompleta", "eDvContaCompleta", "eQuotasCompleta",
          "cbDebitoAutomaticoSim"}},
        {"RestituicaoSimples",
         false,
         {Digitado("EMPRESA UM"), Digitado("11222333000181"), Digitado("30000"), Digitado("5000")},
         ContaDigitada,
         ContaGravada("0"),
         {},
         {"eAgenciaSimples", "eDvAgenciaSimples", "eContaSimples", "eDvContaSimples"}},
        {"QuotasSimples",
         false,
         {Digitado("EMPRESA UM"), Digitado("11222333000181"), Digitado("100000"), Digitado("0")},
         Depois(TresQuotasComDebito, ContaDigitada),
         Depois({{"DadosDeclaracao", "NumeroQuotas", "3"}}, ContaGravada("1")),
         Depois(TresQuotasComDebito, {Teclas({QKeySequence("Shift+Tab"), QKeySequence("Shift+Tab")}, 0)}),
         {"cbDebitoAutomaticoSim", "gbBancos", "eAgenciaSimples", "eDvAgenciaSimples", "eContaSimples",
          "eDvContaSimples"}},
    };
    return jornadas;
}

class JornadaDoResumo : public JornadasDeclaracaoTest, public ::testing::WithParamInterface<JornadaResumo>
{
protected:
    // The income typed, then the summary shown on its first control.
    void AbrirResumo()
    {
        const JornadaResumo &jornada = GetParam();
        tabelas->SetBancos({{"001", "BANCO DO BRASIL S.A."}, {"237", "BANCO BRADESCO S.A."}});
        tabelas->SetBancosDebito({{"001", "BANCO DO BRASIL S.A."}, {"237", "BANCO BRADESCO S.A."}});
        AbrirGravada(jornada.completa);
        janela->resize(1000, 700);
        MostrarAtiva(*janela);
        janela->Navegacao().IrParaFicha("pelo Titular");
        teclado::Esperar();
        jornada::Percorrer(jornada.rendimento);
        // A box that the first field shows as it takes the focus is answered by the journey's first key.
        janela->Navegacao().IrParaFicha(jornada.completa ? "Cálculo do Imposto" : "Resumo da Declaração");
    }
};

TEST_P(JornadaDoResumo, DigitadoChegaAoDisco)
{
    AbrirResumo();
    jornada::PercorrerAdiante(GetParam().passos);
    SalvarImagem(janela->Navegacao().FichaAtual(),
                 (std::string("jornada_") + GetParam().nome + ".png").c_str());
    SairPelaArvore();
    EXPECT_THAT(jornada::Divergencias(DeclaracaoNoDisco(), GetParam().esperados), ::testing::IsEmpty());
}

TEST_P(JornadaDoResumo, TabSegueAFicha)
{
    AbrirResumo();
    jornada::PercorrerAdiante(GetParam().preparo);
    EXPECT_EQ(teclado::OrdemDeFoco(static_cast<int>(GetParam().ordem.size())), GetParam().ordem);
}

INSTANTIATE_TEST_SUITE_P(Resumos, JornadaDoResumo, ::testing::ValuesIn(JornadasResumo()),
                         [](const auto &info) { return std::string(info.param.nome); });

// The navigator of the countries abroad is a tab stop before the country: Shift+Tab reaches it and
// Space on its first button goes back to the first country.
TEST_F(JornadasDeclaracaoTest, NavegadorDosPaisesPeloTeclado)
{
    AbrirRoteiro("Receitas e Despesas - Exterior", std::nullopt);
    jornada::Percorrer({Digitado("249"), Digitado("1000"), Digitado("400"), Digitado("120,5"),
                        Teclas({QKeySequence("Shift+Tab")}, 0)});
    ASSERT_EQ(teclado::Foco()->objectName().toStdString(), "ZirkNavigator1");
    const auto *ficha = dynamic_cast<FichaListaBase *>(janela->Navegacao().FichaAtual());
    ASSERT_NE(ficha, nullptr);
    EXPECT_EQ(ficha->lNro()->text().toStdString(), "2") << "a new country after the first";
    teclado::Espaco();
    EXPECT_EQ(ficha->lNro()->text().toStdString(), "1") << "Space presses the first button";
}

// The controls Tab visits from a sheet's first control, after the keys of `preparo` (which answer
// what opens the rest of the sheet and come back to the first control). A list sheet walks the item's
// fields, and Tab out of the last one shows the next item on the control it names; an item typed whole
// first lets every field go (an empty field that its check refuses would keep the focus).
struct OrdemDaFicha
{
    const char *nome;
    const char *titulo;
    std::optional<ClasseFicha> classe;
    std::vector<Passo> preparo;
    std::vector<std::string> ordem;
    // The controls Shift+Tab visits from there, before the first control (the navigator, the list's
    // order); Tab walks back over them before the forward walk.
    std::vector<std::string> antes = {};
    // The boxes and dialogs that Tab opens on the way, each answered by Enter.
    int dialogos = 0;
    // A sheet of the simplified model only.
    bool simplificada = false;
};

std::ostream &operator<<(std::ostream &saida, const OrdemDaFicha &ordem)
{
    return saida << ordem.nome;
}

const std::vector<OrdemDaFicha> &Ordens()
{
    static const std::vector<OrdemDaFicha> ordens = {
        {"Contribuinte",
         "Identificação do Contribuinte",
         std::nullopt,
         {},
         {"LBLEDTDataNascimento", "LBLEDTTituloEleitoral", "RGTipoEndereco", "gbTipoLogradouros",
          "LBLEDTEndereco", "LBLEDTNumero", "LBLEDTComplemento", "LBLEDTBairro", "GBuf", "LBLEDTCEP",
          "LBLEDTDDDTelefone", "LBLEDTTelefone", "CBCodigoNaturezaOcupacao", "LBLDescricaoOcupacaoPrincipal",
          "RGEnderecoDiferente", "RGDeclaracaoRetificadora", "MENumeroReciboUltimaDeclaracao"},
         {},
         // The blank voter number is told as it is left, and the receipt field tells what it holds.
         2},
        {"Inventariante", "Espólio", std::nullopt, {}, {"eNomeInventariante", "eEnderecoInventariante"}},
        {"Dependentes",
         "Dependentes",
         std::nullopt,
         {},
         {"edNome", "meCPF", "meData", "gbTipoDep"},
         {"ZirkNavigator1"}},
        // Tab out of the last amount walks on to the next source, whose first field has the focus; the
        // navigator stands before that field, and the tree of sheets before the navigator.
        {"RendPJTitular",
         "pelo Titular",
         std::nullopt,
         {},
         {"leNIFonte", "eRendimentos", "ePrevidenciaOficial", "eImpostoFonte", "eDecimoTerceiro",
          "leNomeFonte"},
         {"ZirkNavigator1", "tvTreeView"}},
        {"RendPJDependentes",
         "pelos Dependentes",
         std::nullopt,
         {},
         {"leNomeFonte", "leNIFonte", "eRendimentos", "ePrevidenciaOficial", "eImpostoFonte",
          "eDecimoTerceiro", "leCpfDependente"},
         {"ZirkNavigator1", "tvTreeView"}},
        {"PagamentoMedico",
         Pagamento::Ficha,
         std::nullopt,
         {Digitado("07"), Digitado("DR JOSE DA SILVA"), Digitado("52998224725"), Digitado("1250"),
          Digitado("250", 0), Voltar(4)},
         {"leNomebenef", "eCnpjcpf", "ceValorPago", "ceValorDedutivel", "gbTipopagto"},
         {"rbCodigo", "ZirkNavigator1"}},
        {"PagamentoEmpregadoDomestico",
         Pagamento::Ficha,
         std::nullopt,
         {Digitado("18"), Digitado("12045678905"), Digitado("MARIA DAS DORES"), Digitado("4800", 0),
          Voltar(3)},
         {"eNIT", "leNomebenef", "ceValorPago", "gbTipopagto"},
         {"rbCodigo", "ZirkNavigator1"}},
        // Listed by kind: the kind search follows the kind.
        {"Bem",
         Bem::Ficha,
         std::nullopt,
         {Digitado("11"), Digitado(""), Teclas({Espaco}), Digitado("APARTAMENTO NA RUA DAS FLORES"),
          Digitado("150000"), Digitado("180000", 0), Voltar(5)},
         {"gbPesquisa", "rbLocalizacao", "meDiscriminacao", "ceValorAnoAnt", "ceValorAnoBase", "bRepetir",
          "gbTipobem"},
         {"rbCodigo", "ZirkNavigator1"}},
        {"BemDeLocalFixo",
         Bem::Ficha,
         std::nullopt,
         {Digitado("61"), Digitado(""), Digitado("CONTA CORRENTE BANCO X"), Digitado("2500,75"),
          Digitado("3100,2", 0), Voltar(4)},
         {"gbPesquisa", "meDiscriminacao", "ceValorAnoAnt", "ceValorAnoBase", "bRepetir", "gbTipobem"},
         {"rbCodigo", "ZirkNavigator1"}},
        {"Divida",
         Divida::Ficha,
         std::nullopt,
         {Digitado("11"), Digitado("FINANCIAMENTO IMOBILIARIO"), Digitado("50000"), Digitado("45000", 0),
          Voltar(3)},
         {"meDiscriminacao", "ceValorAnoAnt", "ceValorAnoBase", "gbTipoDivida"},
         {"ZirkNavigator1", "rbCodigo"}},
        {"Doacao",
         TituloDoacoes,
         std::nullopt,
         {Digitado("11222333000181"), Digitado("PARTIDO DO TESTE"), Digitado("500,5", 0), Voltar(2)},
         {"meDescricao", "ceValorDoacao"},
         {"ZirkNavigator1"}},
        // Entering line 03 tells what the line is for.
        {"ImpostoPago", "Imposto Pago", std::nullopt, {}, {"ceImpPagoExt", "ceImpRendaFonteLei"}, {}, 1},
        {"Conjuge",
         "Informações do Cônjuge",
         std::nullopt,
         {Digitado("52998224725"), Teclas({Espaco, QKeySequence("Shift+Tab")}, 0)},
         {"rgPerguntaModelo", "ceSimpBaseCalculo", "ceSimpImpostoRetido", "ceSimpCarneLeao",
          "ceSimpRendIsento", "ceSimpRendExclusiva"}},
        // Tab out of the dollar result walks to a new country, on its code.
        {"ReceitasDespesasExterior",
         "Receitas e Despesas - Exterior",
         std::nullopt,
         {},
         {"eReceitaBruta", "eDespesasCusteio", "eResultadoDolar", "gbPaisesExt"}},
        {"BensAR",
         "Bens da Atividade Rural - Brasil",
         std::nullopt,
         {},
         {"meDiscriminacao", "ceValor", "gbTipobemAR"}},
        {"DividasAR",
         "Dívidas Vinculadas à Atividade Rural - Brasil",
         std::nullopt,
         {},
         {"ceContraidasAnoAnt", "ceContraidasAnoBase", "CEPagasAnoBase", "meDiscriminacao"}},
        {"ResultadoAR",
         "Apuração do Resultado - Brasil",
         std::nullopt,
         {},
         {"ceReceitaRecebidaAnoExercicioVenda", "ceAdiantamentoAnoBase"}},
        {"ResultadoARExterior",
         "Apuração do Resultado - Exterior",
         std::nullopt,
         {},
         {"ceOpcaoPeloArbitramentoReceitaBruta", "ceReceitaRecebidaAnoExercicioVenda",
          "ceAdiantamentoAnoBase"}},
        // Abroad the property has no registration number. The navigator comes right before the code, then
        // the ordering.
        {"IdentificacaoARExterior",
         "Dados e Identificação do Imóvel Explorado - Exterior",
         std::nullopt,
         {},
         {"eNomeImovel", "eLocalizacao", "meArea", "meParticipacao", "gbCondExploracao", "gbCodImovel"},
         {"ZirkNavigator1", "rbCodigo", "tvTreeView"}},
        // Shift+Tab from the first field goes straight to the tree of sheets.
        {"DividasARExterior",
         "Dívidas Vinculadas à Atividade Rural - Exterior",
         std::nullopt,
         {},
         {"ceContraidasAnoAnt", "ceContraidasAnoBase", "CEPagasAnoBase", "meDiscriminacao"},
         {"tvTreeView"}},
        {"RebanhoExterior",
         "Movimentação do Rebanho - Exterior",
         std::nullopt,
         {},
         {"sgARRebanho[1,3]", "sgARRebanho[1,4]", "sgARRebanho[1,5]", "sgARRebanho[1,6]",
          "sgARRebanho[2,2]"}},
        {"BensARExterior",
         "Bens da Atividade Rural - Exterior",
         std::nullopt,
         {},
         {"gbTipobemAR", "meDiscriminacao", "ceValor", "gbPaises"}},
        // Lines 01 to 10, then line 12's description and value, then line 13; Tab into line 04 opens the
        // capital-gains notice and into line 05 the profits' itemising.
        {"Isentos",
         "Rend. Isentos e Não-tributáveis",
         std::nullopt,
         {},
         {"ceIsentoPeculio", "ceIsentoIndenizacao", "ceIsentoGanhos", "ceIsentoLucros",
          "ceIsentoAposentadoria", "ceIsentoPensao", "ceIsentoPoupanca", "ceIsentoSocio",
          "ceIsentoPatrimonio", "eIsentoDescricao", "ceIsentoOutros", "ceIsentosLucrosDependentes"},
         {},
         2},
        {"Exclusivos",
         "Rend. Sujeitos à Trib. Exclusiva/Definitiva",
         std::nullopt,
         {},
         {"eDescOutros", "eValorOutros", "eRendDependentes"}},
        // Lines 01, 02, 03.2, 04, 05 and 06, then the profits of line 03.1, which only its button fills.
        {"DemaisRendimentosTitular",
         nullptr,
         ClasseFicha::De<TfmRendImpPago>(),
         {},
         {"ceCarneLeaoPFImpPago", "ceRendIsentoPFImpPagoTitular", "ce13Titular",
          "ceRendTribExclusPFImpPagoTitular", "ceImpRedFonte", "ceLucros"},
         {},
         1,
         true},
        {"DemaisRendimentosDependentes",
         nullptr,
         ClasseFicha::De<TfmRendImpPagoDependente>(),
         {},
         {"ceCarneLeaoPFImpPago", "ceIsentoDependente", "ceRend13Dependentes", "ceRendExc", "ceImpRedFonte",
          "ceLucros"},
         {},
         1,
         true},
        // The months' grid (row 0 the titles, column 0 the months): Tab walks each month's values left to
        // right, then the next month; Shift+Tab out of January's first value reaches the tree.
        {"RendPF",
         nullptr,
         ClasseFicha::De<TfmRendPF>(),
         {},
         {"SGRendimentos[1,2]", "SGRendimentos[1,3]", "SGRendimentos[1,4]", "SGRendimentos[1,5]",
          "SGRendimentos[1,6]", "SGRendimentos[1,7]", "SGRendimentos[2,1]"},
         {"tvTreeView"}},
        // The dependants' grid is the holder's; Tab out of December's last cell (Ctrl+End) leaves the
        // grid for the dependants' CPFs, the sheet's last stop before the tree.
        {"RendPFDependentes",
         nullptr,
         ClasseFicha::De<TfmRendPFDependente>(),
         {Teclas({QKeySequence("Ctrl+End")}, 0)},
         {"btCpfDependente", "tvTreeView"}},
        // The herd's value columns, from the opening stock to the sales, then the next kind.
        {"Rebanho",
         "Movimentação do Rebanho - Brasil",
         std::nullopt,
         {},
         {"sgARRebanho[1,3]", "sgARRebanho[1,4]", "sgARRebanho[1,5]", "sgARRebanho[1,6]",
          "sgARRebanho[2,2]"}},
        {"ReceitasDespesas",
         "Receitas e Despesas - Brasil",
         std::nullopt,
         {},
         {"sgARRecDesp[1,2]", "sgARRecDesp[2,1]", "sgARRecDesp[2,2]"}},
        // The market rows, common before day-trade in each, then the two carried negative results and the
        // month's typed consolidation (the Lei 11.033 tax is locked while no tax is due).
        {"RendaVariavel",
         nullptr,
         ClasseFicha::De<TFMRendaVariavel>(),
         {},
         {"sgMercados[1,2]",           "sgMercados[2,1]",    "sgMercados[2,2]",      "sgMercados[3,1]",
          "sgMercados[3,2]",           "sgMercados[4,1]",    "sgMercados[4,2]",      "sgMercados[5,1]",
          "sgMercados[5,2]",           "sgMercados[6,1]",    "sgMercados[6,2]",      "sgMercados[7,1]",
          "sgMercados[7,2]",           "sgMercados[8,1]",    "sgMercados[8,2]",      "sgMercados[9,1]",
          "sgMercados[9,2]",           "sgMercados[10,1]",   "sgMercados[10,2]",     "sgMercados[11,1]",
          "sgMercados[11,2]",          "sgMercados[12,1]",   "sgMercados[12,2]",     "sgMercados[13,1]",
          "sgMercados[13,2]",          "meNegativoOpComuns", "meNegativoOpDayTrade", "meIRFonteDayTradeMes",
          "MEImpostoPagoRendaVariavel"}},
        // The months across: Tab from January's result goes to February's.
        {"FundosImobiliarios",
         nullptr,
         ClasseFicha::De<TfmRendaVariavelPlanilha>(),
         {},
         {"sgRendimentos[1,2]", "sgRendimentos[1,3]"}},
    };
    return ordens;
}

class OrdemDeTab : public JornadasDeclaracaoTest, public ::testing::WithParamInterface<OrdemDaFicha>
{
};

TEST_P(OrdemDeTab, SegueAFicha)
{
    const OrdemDaFicha &ficha = GetParam();
    AbrirRoteiro(ficha.titulo, ficha.classe, !ficha.simplificada);
    jornada::Percorrer(ficha.preparo);
    if (!ficha.antes.empty()) {
        const int voltas = static_cast<int>(ficha.antes.size());
        EXPECT_EQ(teclado::OrdemDeFocoAnterior(voltas), ficha.antes) << "Shift+Tab from the first control";
        teclado::Tab(voltas);
    }
    for (int i = 0; i < ficha.dialogos; ++i)
        teclado::ResponderComTeclas(respostas, {Qt::Key_Return});
    EXPECT_EQ(teclado::OrdemDeFoco(static_cast<int>(ficha.ordem.size())), ficha.ordem);
    EXPECT_EQ(respostas.Restantes(), 0u) << "the dialogs of the walk opened";
}

INSTANTIATE_TEST_SUITE_P(Fichas, OrdemDeTab, ::testing::ValuesIn(Ordens()),
                         [](const auto &info) { return std::string(info.param.nome); });

} // namespace
} // namespace zirk::teste
