/*
 * Checks the summary sheets of a tax declaration against the calculation behind them. Each test
 * writes a declaration through the facade, opens the main window on it and walks to a sheet by its
 * title. The sheet's value labels are then compared with a summary record the test has the same
 * facade compute, through tables that pair a label's object name with a getter. Two further tests
 * cover the choices made on the sheet: they change or read the quota and bank fields, move to
 * another sheet, and look the result up in the stored record.
 */
#include "AmbienteFicha.h"
#include "gui/fichas/TfmResumoCalculo.h"
#include "gui/fichas/TfmResumoCompleta.h"
#include "gui/fichas/TfmResumoOutras.h"
#include "gui/fichas/TfmResumoSimples.h"
#include "gui/fichas/TfmTransportes.h"
#include "model/declaration/ColecaoRendimentosPF.h"
#include "model/declaration/Contribuinte.h"
#include "model/declaration/DeclaracaoCompleta.h"
#include "model/declaration/RendImpostoPago.h"
#include "model/declaration/RendIsentosNaoTributaveis.h"
#include "model/declaration/RendPJ.h"
#include "model/declaration/RendTribExclusiva.h"
#include "model/declaration/RendimentoPFExterior.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QImage>

#include <filesystem>
#include <functional>
#include <map>
#include <set>

namespace zirk::teste {
namespace {

using Completa = CalculosResumoCompleta;
using Simples = CalculosResumoSimples;

// Holds the data entry and the comparison the tests share. The id set by Guardar is the key for
// every facade call here, so Guardar comes before Rendimento and before the window opens.
class ResumosTest : public AmbienteFicha
{
protected:
    // Adds one paid income to the declaration and stores it. The official pension is derived, not
    // passed: a twentieth of the value, so 60000 brings 3000 and 10000 brings 500. Changing an
    // amount in a test therefore shifts the deductions as well.
    void Rendimento(bool dependente, double valor, double imposto, double decimoTerceiro = 0)
    {
        // The holder and the dependents have separate lists; the same flag must go to the
        // retrieval, the insertion and the save, or the income would land in one list while the
        // other is saved.
        fachada->RecuperarRendimentosPJ(id, dependente);
        auto rendimento = std::make_unique<RendPJ>();
        rendimento->SetEhDependente(dependente);
        // Only a dependent's income names its beneficiary; the holder's is left without one.
        if (dependente)
            rendimento->SetCpfBeneficiario("12345678909");
        rendimento->SetNomeFontePagadora("EMPRESA");
        rendimento->SetCGCCPF("11222333000181");
        rendimento->SetRendimentos(valor);
        rendimento->SetImpostoRetidoFonte(imposto);
        rendimento->SetPrevidenciaOficial(valor / 20);
        rendimento->SetDecimoTerceiro(decimoTerceiro);
        fachada->IncluirRendimentoPJ(id, std::move(rendimento), dependente);
        fachada->SalvarRendimentosPJ(id, dependente);
    }

    // A complete declaration with a value on most lines of the summary, and a balance to pay.
    void PreencherCompleta()
    {
        // The third argument asks for a complete declaration, which the cast to DeclaracaoCompleta
        // further down depends on. The tax already paid adds up to 1000 + 150 + 100 + 50 = 1300,
        // kept low against the income so that a balance to pay remains.
        id = Guardar("11144477735", "ANA DE SOUZA", true);
        Rendimento(false, 60000, 1000, 3000);
        Rendimento(true, 10000, 150);
        // These records are changed in place through the pointers the facade returns; each group
        // then has its own save call, so a new field needs the save of its group after it.
        auto *meses = fachada->RecuperarRendimentosPFExterior(id, false);
        RendimentoPFExterior *janeiro = meses->BuscarPorMes(1);
        janeiro->SetRendPF(5000);
        janeiro->SetRendExterior(1000);
        janeiro->SetCarneLeao(100);
        janeiro->SetLivroCaixa(200);
        janeiro->SetPrevidenciaOficial(50);
        fachada->SalvarRendimentosPFExterior(id, false);
        fachada->RecuperarRendIsentosNaoTributaveis(id)->SetIsentoBolsa(700);
        fachada->SalvarRendIsentosNaoTributaveis(id);
        fachada->RecuperarRendTribExclusiva(id)->SetRendAplicacoesFinanceiras(300);
        fachada->SalvarRendTribExclusiva(id);
        // The cast is to a reference, so a declaration of another kind throws std::bad_cast here
        // instead of going on with a null pointer.
        auto &declaracao = dynamic_cast<DeclaracaoCompleta &>(*fachada->RecuperarDeclaracao(id));
        declaracao.SetImpostoComplementar(50);
        declaracao.SetImpRendaFonteLei(0);
        fachada->SalvarDeclaracao(id);
    }

    // Every value label of the sheet shows, as money text, what the table reads from the model's own
    // summary record, and the table names every value label of the sheet.
    template<class Registro>
    void Conferir(QWidget &ficha, const Registro &registro,
                  const std::map<std::string, std::function<double(const Registro &)>> &tabela)
    {
        // The names go into a set, so two labels sharing a name count once in the final
        // comparison.
        std::set<std::string> vistos;
        for (TBevelLabel *rotulo : ficha.findChildren<TBevelLabel *>()) {
            // The balance and quota labels belong to the quota frame and are left out of the
            // tables. The match is by prefix: blImpostoPagar is skipped, while
            // blImpostoRestituirCompleta is still checked.
            const std::string nome = rotulo->objectName().toStdString();
            if (nome.starts_with("blImpostoPagar") || nome.starts_with("blValorQuota"))
                continue;
            SCOPED_TRACE(nome);
            auto linha = tabela.find(nome);
            // A fatal assertion leaves only Conferir, not the test that called it: the remaining
            // labels of this sheet go unchecked, but the next sheets are still visited.
            ASSERT_NE(linha, tabela.end()) << "a value the table does not name";
            EXPECT_EQ(rotulo->Texto().toStdString(), NumeroTexto::FormatarNumero(linha->second(registro), 2));
            vistos.insert(nome);
        }
        // Each name seen was found in the table, so equal sizes prove the reverse too: no table
        // entry lacks its label on the sheet.
        EXPECT_EQ(vistos.size(), tabela.size());
    }

    // Saves a picture of the widget in the working directory, under a fixed name, so a later run
    // replaces it. The file's extension chooses the image format, and a failed write fails the
    // test.
    void Desenhar(QWidget &ficha, const char *arquivo)
    {
        const QImage imagem = ficha.grab().toImage();
        EXPECT_TRUE(
            imagem.save(QString::fromStdString((std::filesystem::current_path() / arquivo).string())));
    }
};

// The keys must equal the labels' object names letter by letter, odd spellings such as
// blResumnoDeduLivroCaixa included; tidying a key here alone makes Conferir fail.
const std::map<std::string, std::function<double(const Completa &)>> ValoresCompleta
    = {{"blResumoRendPessoaJuridicaTitular", &Completa::GetRendPJTitular},
       {"blResumoRendPessoaJuridicaDependentes", &Completa::GetRendPJDependentes},
       {"blResumoRendPessoaFisicaTitular", &Completa::GetRendPFTitular},
       {"blResumoRendPessoaFisicaDependente", &Completa::GetRendPFDependentes},
       {"blResumoRendExterior",
        [](const Completa &r) {
            // One label covers the holder and the dependents, while the record keeps them apart.
            // PreencherCompleta enters 1000 for the holder and nothing for dependents.
            return r.GetRendExteriorTitular() + r.GetRendExteriorDependentes();
        }},
       {"blResumoResultAtivRural", &Completa::GetResultadoAtividadeRural},
       {"blResumoTotalRendimentos", &Completa::GetTotalRendimentosTributaveis},
       {"blResumoDeduPrevOficial", &Completa::GetPrevidenciaOficial},
       {"blResumoDeduPrevPrivada", &Completa::GetPrevidenciaPrivada},
       {"blResumoDeduDependentes", &Completa::GetDeducaoDependentes},
       {"blResumoDeduInstrucao", &Completa::GetDeducaoInstrucao},
       {"blResumoDeduMedicas", &Completa::GetDeducaoDespesasMedicas},
       {"blResumoDeduPensao", &Completa::GetPensaoAlimenticia},
       {"blResumnoDeduLivroCaixa", &Completa::GetLivroCaixa},
       {"blREsumoTotalDeducoes", &Completa::GetTotalDeducoes}};

// Two entries are easily swapped: blImpostoDevido reads GetImpostoDevidoI, and blImpostoDevido2
// reads GetImpostoDevido. The balance to pay has no entry, since Conferir skips its label.
const std::map<std::string, std::function<double(const Completa &)>> ValoresCalculo
    = {{"blDevidoBase", &Completa::GetBaseCalculo},
       {"blDevidoCalculado", &Completa::GetImpostoTabela},
       {"blDevidoDeducao", &Completa::GetDeducaoIncentivo},
       {"blImpostoDevido", &Completa::GetImpostoDevidoI},
       {"blContribuicao", &Completa::GetContribuicaoPrevidenciaria},
       {"blImpostoDevido2", &Completa::GetImpostoDevido},
       {"blImpostoFonte", &Completa::GetImpostoRetidoFonteTitular},
       {"blImpostoFonteDependente", &Completa::GetImpostoRetidoFontePJDependentes},
       {"blImpostoCarneLeao", &Completa::GetCarneLeao},
       {"blImpostoComplementar", &Completa::GetImpostoComplementar},
       {"blImpostoPagoExterior", &Completa::GetImpostoPagoExteriorDedutivel},
       {"blImpostoRetFonte", &Completa::GetImpostoRetidoFonteLei},
       {"blImpstoPagoTotal", &Completa::GetTotalImpostoPago},
       {"blImpostoRestituirCompleta", &Completa::GetImpostoRestituir},
       {"blGanhoMoedaEstrangeira", &Completa::GetImpostoEspecieVariacaoCambial}};

// Serves the third sheet of the complete declaration, read from the same record as the two tables
// above.
const std::map<std::string, std::function<double(const Completa &)>> ValoresOutras
    = {{"blResumoBensAnterior", &Completa::GetBensAnoAnterior},
       {"blResumoBensAtual", &Completa::GetBensAnoAtual},
       {"blResumoDividasAnterior", &Completa::GetDividasAnoAnterior},
       {"blResumoDividasAtual", &Completa::GetDividasAnoAtual},
       {"blResumoConjuge", &Completa::GetResultadoConjuge},
       {"blResumoIsentos", &Completa::GetTotalRendimentosIsentos},
       {"blResumoExclusiva", &Completa::GetTotalRendimentosExclusivos},
       {"blResumoImpostoGanhos", &Completa::GetImpostoPagoGanhosCapital},
       {"blResumoImpostoMoeda", &Completa::GetImpostoBensVariacaoCambial},
       {"blResumoImpostoRendaRetidoConformeDados", &Completa::GetTotalIRFonteLei11033},
       {"blResumoImpostoRendaVariavel", &Completa::GetImpostoPagoRendaVariavel},
       {"blResumoDoacoesCampanha", &Completa::GetDoacoesEleitorais}};

// The three sheets of a complete declaration show the values of the model's summary record, every
// one of them; the balance to pay shows in the quota frame.
TEST_F(ResumosTest, CompletaMostraOResumoDoModelo)
{
    // The data is stored before the window exists, so the sheets open on finished figures.
    PreencherCompleta();
    janela = std::make_unique<TFMPrincipal>();
    janela->AtivarDeclaracao(id);
    janela->resize(1000, 700);
    MostrarAtiva(*janela);
    // The record starts with just the declaration's id; the facade call fills it, so it must come
    // before any getter is read.
    Completa resumo(id);
    fachada->CalcularResumoCompleta(resumo);
    // Guards against a comparison of mere zeros: the data must leave something to pay, and the
    // exempt 700 must have reached the totals.
    ASSERT_GT(resumo.GetSaldoImpostoPagar(), 0);
    ASSERT_GT(resumo.GetTotalRendimentosIsentos(), 0);

    janela->IrParaFicha("Rendimentos Tributáveis e Deduções");
    auto *rendimentos = dynamic_cast<TfmResumoCompleta *>(janela->FichaAtual());
    ASSERT_NE(rendimentos, nullptr);
    Conferir(*rendimentos, resumo, ValoresCompleta);

    janela->IrParaFicha("Cálculo do Imposto");
    auto *calculo = dynamic_cast<TfmResumoCalculo *>(janela->FichaAtual());
    ASSERT_NE(calculo, nullptr);
    Conferir(*calculo, resumo, ValoresCalculo);
    // Compared by hand because Conferir passes over this label.
    EXPECT_EQ(calculo->parcelamento->blImpostoPagar->Texto().toStdString(),
              NumeroTexto::FormatarNumero(resumo.GetSaldoImpostoPagar(), 2));
    // The search by object name must give the very sheet now shown, not a second instance.
    EXPECT_EQ(janela->findChild<TfmResumoCalculo *>("FMResumoCalculo"), calculo) << "reachable by name";

    janela->IrParaFicha("Outras Informações");
    auto *outras = dynamic_cast<TfmResumoOutras *>(janela->FichaAtual());
    ASSERT_NE(outras, nullptr);
    Conferir(*outras, resumo, ValoresOutras);
}

// The quotas chosen on the summary reach the file; more than the balance allows is cut to the
// maximum with its message; the interest notice comes at the first change only; two quotas offer the
// automatic debit, one quota withdraws it.
TEST_F(ResumosTest, QuotasDoResumoChegamAoDisco)
{
    PreencherCompleta();
    janela = std::make_unique<TFMPrincipal>();
    janela->AtivarDeclaracao(id);
    janela->resize(1000, 700);
    MostrarAtiva(*janela);
    janela->IrParaFicha("Cálculo do Imposto");
    auto *calculo = dynamic_cast<TfmResumoCalculo *>(janela->FichaAtual());
    ASSERT_NE(calculo, nullptr);
    // With a single quota, the starting value, the automatic debit cannot be chosen yet.
    QSpinBox *quotas = calculo->parcelamento->eQuotas;
    ASSERT_TRUE(quotas->isEnabled());
    EXPECT_EQ(quotas->value(), 1);
    EXPECT_FALSE(calculo->bancos->rbSim->isEnabled());

    // The count is checked before the list is indexed, and also proves that opening the window
    // asked nothing.
    quotas->setValue(3);
    ASSERT_EQ(mensagens->pedidos.size(), 1u);
    EXPECT_EQ(mensagens->pedidos[0].texto, TfrParcelamentoImposto::AvisoSelic);
    EXPECT_TRUE(calculo->bancos->rbNao->isChecked());
    // Exactly one more message arrives, the one about the maximum, so the interest notice was not
    // repeated. The value falls from 20 to 8; other amounts in PreencherCompleta may call for
    // another limit.
    quotas->setValue(20);
    ASSERT_EQ(mensagens->pedidos.size(), 2u);
    EXPECT_EQ(mensagens->pedidos[1].texto, TfrParcelamentoImposto::AvisoMaximo);
    EXPECT_EQ(quotas->value(), 8);

    // click() does nothing on a disabled button, so this step relies on the three quotas having
    // enabled rbSim.
    calculo->bancos->rbSim->click();
    EXPECT_TRUE(calculo->bancos->gbBancos->isEnabled());
    QApplication::processEvents();
    Desenhar(*janela, "resumo_calculo.png");
    // The test calls no save itself: moving to another sheet comes first, and by then the file
    // must hold the reduced 8, not the 20 typed.
    janela->IrParaFicha("Outras Informações");
    EXPECT_EQ(RegistroNoDisco("DadosDeclaracao").at("NumeroQuotas"), "8");
}

// A refund to a taxpayer living abroad goes to bank 001, branch 0686-6, shown in the disabled fields
// and stored; no automatic debit.
TEST_F(ResumosTest, RestituicaoNoExteriorVaiParaOBancoDoBrasil)
{
    id = Guardar("11144477735", "ANA DE SOUZA", false);
    Rendimento(false, 30000, 5000);
    // The address type is what sets this case apart, and it is saved before the window opens so
    // that the sheet finds it there.
    fachada->RecuperarContribuinte(id)->GetEndereco().SetTipoEndereco(1);
    fachada->SalvarContribuinte(id);
    janela = std::make_unique<TFMPrincipal>();
    janela->AtivarDeclaracao(id);
    janela->resize(1000, 700);
    MostrarAtiva(*janela);
    janela->IrParaFicha("Resumo da Declaração");
    auto *resumo = dynamic_cast<TfmResumoSimples *>(janela->FichaAtual());
    ASSERT_NE(resumo, nullptr);
    EXPECT_EQ(resumo->bancos->gbBancos->text().toStdString(), "001");
    EXPECT_EQ(resumo->bancos->eAgencia->text().toStdString(), "0686");
    EXPECT_EQ(resumo->bancos->eDVAgencia->text().toStdString(), "6");
    EXPECT_FALSE(resumo->bancos->gbBancos->isEnabled());
    EXPECT_FALSE(resumo->bancos->rbSim->isEnabled());
    EXPECT_EQ(resumo->bancos->lConta->text().toStdString(), "Conta para crédito  -  DV");
    // As with the quotas, the sheet is left before the stored bank record is read.
    janela->IrParaFicha("Bens e Direitos");
    const auto banco = RegistroNoDisco("DadosDeclaracao", "InformacoesBancarias");
    EXPECT_EQ(banco.at("CodigoBanco"), "001");
}

// Here blTributaveisSimples stands for the holder's paid income alone; the total has its own
// label, blResumoTotalRendimentos.
const std::map<std::string, std::function<double(const Simples &)>> ValoresSimples
    = {{"blTributaveisSimples", &Simples::GetRendPJTitular},
       {"blResumoRendPessoaJuridicaDependentes", &Simples::GetRendPJDependentes},
       {"blResumoRendPessoaFisica", &Simples::GetRendPF},
       {"blResumoResultAtivRural", &Simples::GetResultadoAtividadeRural},
       {"blResumoTotalRendimentos", &Simples::GetTotalRendimentosTributaveis},
       {"blDescontoSimples", &Simples::GetDescontoSimplificado},
       {"blBaseCalculoSimples", &Simples::GetBaseCalculo},
       {"blImpostoSimples", &Simples::GetImpostoDevido},
       {"blImpostoFonteSimples", &Simples::GetImpostoRetidoFonteTitular},
       {"blImpostoFonteDependente", &Simples::GetImpostoRetidoFonteDependentes},
       {"blCarneleaoSimples", &Simples::GetCarneLeao},
       {"blImpostoFonteLei", &Simples::GetImpostoRetidoFonteLei},
       {"blRestituirSimples", &Simples::GetImpostoRestituir},
       {"blImpAPagarMoedaSimples", &Simples::GetImpostoEspecieVariacaoCambial},
       {"blIsentosSimples", &Simples::GetTotalRendimentosIsentos},
       {"blExclusivaSimples", &Simples::GetTotalRendimentosExclusivos},
       {"blBensAnterior",
        [](const Simples &) {
            // The four goods and debts labels are expected at zero whatever the record holds,
            // because the test enters neither. A test that adds some cannot use these entries as
            // they are.
            return 0.0;
        }},
       {"blBensAtual",
        [](const Simples &) {
            return 0.0;
        }},
       {"blDividasAnterior",
        [](const Simples &) {
            return 0.0;
        }},
       {"blDividasAtual",
        [](const Simples &) {
            return 0.0;
        }},
       {"blTotalIRRFLei", &Simples::GetTotalIRFonteLei11033},
       {"blDoacoesCampanhas", &Simples::GetDoacoesEleitorais}};

// The simplified summary shows the values of the model's record, the discount capped, every one.
TEST_F(ResumosTest, SimplificadaMostraOResumoDoModelo)
{
    // The false makes the declaration simplified, which has a single summary sheet instead of
    // three.
    id = Guardar("11144477735", "ANA DE SOUZA", false);
    // The taxable amounts entered come to 90000 + 5000 + 4000 = 99000, enough to reach the cap on
    // the discount; much smaller ones could leave it below 11167.20.
    Rendimento(false, 90000, 8000);
    Rendimento(true, 5000, 0);
    // A simplified declaration takes these amounts from one record, with no month-by-month entry
    // as in PreencherCompleta.
    auto *outros = fachada->RecuperarRendImpostoPago(id);
    outros->SetRendTribPFImpPago(4000);
    outros->SetImpComplementarPFImpPago(120);
    outros->SetRendTribIsenNTribPFImpPago(900);
    outros->SetRendTribExcl13Titular(1500);
    fachada->SalvarRendImpostoPago(id);
    janela = std::make_unique<TFMPrincipal>();
    janela->AtivarDeclaracao(id);
    janela->resize(1000, 700);
    MostrarAtiva(*janela);
    janela->IrParaFicha("Resumo da Declaração");
    auto *ficha = dynamic_cast<TfmResumoSimples *>(janela->FichaAtual());
    ASSERT_NE(ficha, nullptr);
    Simples resumo(id);
    fachada->CalcularResumoSimples(resumo);
    // Conferir only proves that sheet and model agree. The fixed figure pins the model itself, and
    // the text further down pins the formatting, with a point for thousands and a comma for
    // decimals.
    EXPECT_DOUBLE_EQ(resumo.GetDescontoSimplificado(), 11167.20);
    Conferir(*ficha, resumo, ValoresSimples);
    EXPECT_EQ(ficha->findChild<TBevelLabel *>("blDescontoSimples")->Texto().toStdString(), "11.167,20");

    // The cast gives null both for no sheet and for a sheet of another class, so this proves that
    // the transport sheet opens for a simplified declaration too.
    janela->IrParaFicha("Transportes");
    EXPECT_NE(dynamic_cast<TfmTransportes *>(janela->FichaAtual()), nullptr);
}

} // namespace
} // namespace zirk::teste
