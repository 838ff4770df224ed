#include "AmbienteFicha.h"
#include "gui/common/Produto.h"
#include "gui/sheets/summaries/DadosBancarios.h"
#include "gui/sheets/summaries/TfmResumoCalculo.h"
#include "gui/sheets/summaries/TfmResumoCompleta.h"
#include "gui/sheets/summaries/TfmResumoOutras.h"
#include "gui/sheets/summaries/TfmResumoSimples.h"
#include "gui/sheets/summaries/TfmTransportes.h"
#include "model/capitalgains/CadastroGanhosCapital.h"
#include "model/capitalgains/TransportesGanhoCapital.h"
#include "model/declaration/Bem.h"
#include "model/declaration/CadastroBens.h"
#include "model/declaration/CadastroContribuintes.h"
#include "model/declaration/CadastroDeclaracoes.h"
#include "model/declaration/CadastroDependentes.h"
#include "model/declaration/CadastroDividas.h"
#include "model/declaration/CadastroEleicoes.h"
#include "model/declaration/CadastroPagamentos.h"
#include "model/declaration/CadastroRendImpostoPago.h"
#include "model/declaration/CadastroRendIsentosNaoTributaveis.h"
#include "model/declaration/CadastroRendPJ.h"
#include "model/declaration/CadastroRendTribExclusiva.h"
#include "model/declaration/CadastroRendimentosPFExterior.h"
#include "model/declaration/ColecaoRendimentosPF.h"
#include "model/declaration/Conjuge.h"
#include "model/declaration/Contribuinte.h"
#include "model/declaration/DeclaracaoCompleta.h"
#include "model/declaration/Dependente.h"
#include "model/declaration/Divida.h"
#include "model/declaration/Eleicao.h"
#include "model/declaration/InformacoesBancarias.h"
#include "model/declaration/Pagamento.h"
#include "model/declaration/RendImpostoPago.h"
#include "model/declaration/RendIsentosNaoTributaveis.h"
#include "model/declaration/RendPJ.h"
#include "model/declaration/RendTribExclusiva.h"
#include "model/declaration/RendimentoPFExterior.h"
#include "model/foreigncurrency/CadastroVariacaoCambial.h"
#include "model/foreigncurrency/TransportesVariacaoCambial.h"
#include "model/rural/CadastroReceitasDespesasAR.h"
#include "model/rural/IIteratorReceitasDespesasAR.h"
#include "model/rural/ReceitaDespesaAR.h"
#include "model/variableincome/CadastroRendaVariavel.h"
#include "model/variableincome/CadastroRendaVariavelPlanilha.h"
#include "model/variableincome/FamiliaRendaVariavel.h"
#include "model/variableincome/RendaVariavel.h"
#include "model/variableincome/RendaVariavelPlanilha.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QImage>

#include <array>
#include <filesystem>
#include <functional>
#include <map>
#include <set>

namespace zirk::teste {
namespace {

using Completa = CalculosResumoCompleta;
using Simples = CalculosResumoSimples;

class ResumosTest : public AmbienteFicha
{
protected:
    void Rendimento(bool dependente, double valor, double imposto, double decimoTerceiro = 0)
    {
        fachada->Lista<CadastroRendPJ>(id, dependente).Recuperar();
        auto rendimento = std::make_unique<RendPJ>();
        rendimento->SetEhDependente(dependente);
        if (dependente)
            rendimento->SetCpfBeneficiario("12345678909");
        rendimento->SetNomeFontePagadora("EMPRESA");
        rendimento->SetCGCCPF("11222333000181");
        rendimento->SetRendimentos(valor);
        rendimento->SetImpostoRetidoFonte(imposto);
        rendimento->SetPrevidenciaOficial(valor / 20);
        rendimento->SetDecimoTerceiro(decimoTerceiro);
        fachada->Lista<CadastroRendPJ>(id, dependente).Incluir(std::move(rendimento));
        fachada->Lista<CadastroRendPJ>(id, dependente).Salvar();
    }

    // A complete declaration with a value on most lines of the summary, and a balance to pay.
    // The main window over the declaration, shown, on the sheet of that title; none when the sheet shown
    // is of another class.
    template<class Ficha> Ficha *AbrirNaFicha(const char *titulo)
    {
        janela = std::make_unique<TFMPrincipal>(Servicos());
        janela->AtivarDeclaracao(id);
        janela->resize(1000, 700);
        MostrarAtiva(*janela);
        janela->Navegacao().IrParaFicha(titulo);
        return dynamic_cast<Ficha *>(janela->Navegacao().FichaAtual());
    }

    void PreencherCompleta()
    {
        id = Guardar("11144477735", "ANA DE SOUZA", true);
        Rendimento(false, 60000, 1000, 3000);
        Rendimento(true, 10000, 150);
        auto *meses = fachada->Lista<CadastroRendimentosPFExterior>(id, false).Recuperar();
        RendimentoPFExterior *janeiro = meses->BuscarPorMes(1);
        janeiro->SetRendPF(5000);
        janeiro->SetRendExterior(1000);
        janeiro->SetCarneLeao(100);
        janeiro->SetLivroCaixa(200);
        janeiro->SetPrevidenciaOficial(50);
        fachada->Lista<CadastroRendimentosPFExterior>(id, false).Salvar();
        fachada->Registro<CadastroRendIsentosNaoTributaveis>(id).Recuperar()->SetIsentoBolsa(700);
        fachada->Registro<CadastroRendIsentosNaoTributaveis>(id).Salvar();
        fachada->Registro<CadastroRendTribExclusiva>(id).Recuperar()->SetRendAplicacoesFinanceiras(300);
        fachada->Registro<CadastroRendTribExclusiva>(id).Salvar();
        auto &declaracao = dynamic_cast<DeclaracaoCompleta &>(
            *fachada->Cadastro<CadastroDeclaracoes>().RecuperarDeclaracao(id));
        declaracao.SetImpostoComplementar(50);
        declaracao.SetImpRendaFonteLei(0);
        fachada->Cadastro<CadastroDeclaracoes>().SalvarDeclaracao(id);
    }

    // Every value label of the sheet shows the text the table gives it, and the table names every
    // value label of the sheet.
    static void Conferir(QWidget &ficha, const std::map<std::string, std::string> &tabela)
    {
        std::set<std::string> vistos;
        for (TBevelLabel *rotulo : ficha.findChildren<TBevelLabel *>()) {
            const std::string nome = rotulo->objectName().toStdString();
            if (nome.starts_with("blImpostoPagar") || nome.starts_with("blValorQuota"))
                continue;
            SCOPED_TRACE(nome);
            auto linha = tabela.find(nome);
            ASSERT_NE(linha, tabela.end()) << "a value the table does not name";
            EXPECT_EQ(rotulo->Texto().toStdString(), linha->second);
            vistos.insert(nome);
        }
        EXPECT_EQ(vistos.size(), tabela.size());
    }

    // Rural receipts of 100.000 and expenses of 90.000 in January.
    void AtividadeRural()
    {
        ReceitaDespesaAR *janeiro = fachada->Lista<CadastroReceitasDespesasAR>(id).Recuperar()->GetItem(0);
        janeiro->SetReceitaBrutaMensal(100000);
        janeiro->SetDespesaCusteioInvestimento(90000);
        fachada->Lista<CadastroReceitasDespesasAR>(id).Salvar();
    }

    // An asset of 50.000 then 60.000, a debt of 10.000 then 8.000 and a campaign donation of 350.
    void PatrimonioEDoacao()
    {
        auto bem = std::make_unique<Bem>();
        bem->SetCodigo("11");
        bem->SetDiscriminacao("APARTAMENTO");
        bem->SetValorAnoAnterior(50000);
        bem->SetValorAnoAtual(60000);
        fachada->Lista<CadastroBens>(id).Incluir(std::move(bem));
        fachada->Lista<CadastroBens>(id).Salvar();
        auto divida = std::make_unique<Divida>();
        divida->SetCodigo("12");
        divida->SetDiscriminacao("FINANCIAMENTO");
        divida->SetValorAnoAnterior(10000);
        divida->SetValorAnoAtual(8000);
        fachada->Lista<CadastroDividas>(id).Incluir(std::move(divida));
        fachada->Lista<CadastroDividas>(id).Salvar();
        auto eleicao = std::make_unique<Eleicao>();
        eleicao->SetNI("11222333000181");
        eleicao->SetDescricao("COMITE");
        eleicao->SetValorDoacao(350);
        fachada->Lista<CadastroEleicoes>(id).Incluir(std::move(eleicao));
        fachada->Lista<CadastroEleicoes>(id).Salvar();
    }

    // A complete declaration with a value on every line of its summary that its own sheets can fill
    // (the tax on capital gains and on foreign currency come from the separate demonstratives), and
    // a balance to pay.
    void PreencherTodasAsLinhas()
    {
        id = Guardar("11144477735", "ANA DE SOUZA", true);
        Rendimento(false, 60000, 1000); // official pension 3.000
        Rendimento(true, 10000, 150); // official pension 500
        const std::pair<bool, std::array<double, 5>> meses[] {
            // incomes from individuals and from abroad, carnê-leão, cash book, official pension
            {false, {5000, 1000, 100, 200, 50}},
            {true, {2000, 400, 40, 80, 20}},
        };
        for (const auto &[dependentes, v] : meses) {
            RendimentoPFExterior *janeiro
                = fachada->Lista<CadastroRendimentosPFExterior>(id, dependentes).Recuperar()->BuscarPorMes(1);
            janeiro->SetRendPF(v[0]);
            janeiro->SetRendExterior(v[1]);
            janeiro->SetCarneLeao(v[2]);
            janeiro->SetLivroCaixa(v[3]);
            janeiro->SetPrevidenciaOficial(v[4]);
            fachada->Lista<CadastroRendimentosPFExterior>(id, dependentes).Salvar();
        }
        AtividadeRural();

        auto dependente = std::make_unique<Dependente>("");
        dependente->SetNome("PEDRO");
        dependente->SetCodigo("21");
        dependente->SetChaveBeneficiario(1);
        fachada->Lista<CadastroDependentes>(id).Incluir(std::move(dependente));
        fachada->Lista<CadastroDependentes>(id).Salvar();
        // education of the holder, medical, alimony, private pension, the child's fund, the domestic
        // employee's social security
        const std::pair<const char *, double> pagamentos[] {{"01", 3000}, {"07", 1500}, {"12", 1200},
                                                            {"13", 2000}, {"15", 500},  {"18", 600}};
        for (const auto &[codigo, valor] : pagamentos) {
            auto pagamento = std::make_unique<Pagamento>("");
            pagamento->SetCodigo(codigo);
            pagamento->SetNome("BENEFICIARIO");
            pagamento->SetNIBeneficiario("11222333000181");
            pagamento->SetValorPago(valor);
            fachada->Lista<CadastroPagamentos>(id).Incluir(std::move(pagamento));
        }
        fachada->Lista<CadastroPagamentos>(id).Salvar();

        auto &declaracao = dynamic_cast<DeclaracaoCompleta &>(
            *fachada->Cadastro<CadastroDeclaracoes>().RecuperarDeclaracao(id));
        declaracao.SetImpostoComplementar(50);
        declaracao.SetImpostoPagoExterior(300);
        declaracao.SetImpRendaFonteLei(25);
        fachada->Cadastro<CadastroDeclaracoes>().SalvarDeclaracao(id);

        fachada->Registro<CadastroRendIsentosNaoTributaveis>(id).Recuperar()->SetIsentoBolsa(700);
        fachada->Registro<CadastroRendIsentosNaoTributaveis>(id).Salvar();
        fachada->Registro<CadastroRendTribExclusiva>(id).Recuperar()->SetRendAplicacoesFinanceiras(300);
        fachada->Registro<CadastroRendTribExclusiva>(id).Salvar();
        PatrimonioEDoacao();
        Conjuge &conjuge = *fachada->Registro<CadastroConjuges>(id).Recuperar();
        conjuge.SetCPF("98765432100");
        conjuge.SetBaseCalculo(20000);
        conjuge.SetImpostoRetidoFonte(1000);
        conjuge.SetRendIsentos(500);
        conjuge.SetRendTribExclusiva(300);
        fachada->Registro<CadastroConjuges>(id).Salvar();
        fachada->Lista<CadastroRendaVariavel>(id).Recuperar()->BuscarPorMes(1)->SetImpostoPago(45);
        fachada->Lista<CadastroRendaVariavel>(id).Salvar();
    }

    void Desenhar(QWidget &ficha, const char *arquivo)
    {
        const QImage imagem = ficha.grab().toImage();
        EXPECT_TRUE(
            imagem.save(QString::fromStdString((std::filesystem::current_path() / arquivo).string())));
    }
};

// The summary of PreencherTodasAsLinhas worked by hand from the rules of the complete model.
// Taxable: 60.000 + 10.000 (legal entities) + 5.000 + 2.000 (individuals) + 1.000 + 400 (abroad) +
// 10.000 (rural: 100.000 - 90.000, below the arbitration of 20.000) = 88.400.
// Deductions: official pension 3.000 + 500 + 50 + 20 = 3.570; private pension 2.000 (below 12% of
// 88.400 = 10.608); one dependant 1.516,32; the holder's education 3.000 limited to 2.373,84;
// medical 1.500; alimony 1.200; cash book 200 + 80 = 280; total 12.440,16.
const std::map<std::string, std::string> ValoresCompleta = {
    {"blResumoRendPessoaJuridicaTitular", "60.000,00"},
    {"blResumoRendPessoaJuridicaDependentes", "10.000,00"},
    {"blResumoRendPessoaFisicaTitular", "5.000,00"},
    {"blResumoRendPessoaFisicaDependente", "2.000,00"},
    {"blResumoRendExterior", "1.400,00"},
    {"blResumoResultAtivRural", "10.000,00"},
    {"blResumoTotalRendimentos", "88.400,00"},
    {"blResumoDeduPrevOficial", "3.570,00"},
    {"blResumoDeduPrevPrivada", "2.000,00"},
    {"blResumoDeduDependentes", "1.516,32"},
    {"blResumoDeduInstrucao", "2.373,84"},
    {"blResumoDeduMedicas", "1.500,00"},
    {"blResumoDeduPensao", "1.200,00"},
    {"blResumnoDeduLivroCaixa", "280,00"},
    {"blREsumoTotalDeducoes", "12.440,16"},
};

// Base 88.400 - 12.440,16 = 75.959,84; tax 75.959,84 x 27,5% - 5.993,73 = 14.895,226, cut to
// 14.895,22; the child's fund 500 within 6% of the tax (893,71); tax due I 14.395,22; the domestic
// employee's 600 limited to 536; tax due II 13.859,22.
// Paid abroad 300 within the limit: the tax without the 1.400 from abroad is on a base of
// 87.000 - 12.440,16 = 74.559,84: 14.510,22 - 500 = 14.010,22, and 14.395,22 - 14.010,22 = 385.
// Paid: 1.000 + 150 + carnê-leão 100 + 40 + 50 + 300 + 25 = 1.665; balance to pay 12.194,22.
const std::map<std::string, std::string> ValoresCalculo = {
    {"blDevidoBase", "75.959,84"},       {"blDevidoCalculado", "14.895,22"},
    {"blDevidoDeducao", "500,00"},       {"blImpostoDevido", "14.395,22"},
    {"blContribuicao", "536,00"},        {"blImpostoDevido2", "13.859,22"},
    {"blImpostoFonte", "1.000,00"},      {"blImpostoFonteDependente", "150,00"},
    {"blImpostoCarneLeao", "140,00"},    {"blImpostoComplementar", "50,00"},
    {"blImpostoPagoExterior", "300,00"}, {"blImpostoRetFonte", "25,00"},
    {"blImpstoPagoTotal", "1.665,00"},   {"blImpostoRestituirCompleta", "0,00"},
    {"blGanhoMoedaEstrangeira", "0,00"},
};

// The spouse: 20.000 - 1.000 + 500 + 300 = 19.800.
const std::map<std::string, std::string> ValoresOutras = {
    {"blResumoBensAnterior", "50.000,00"},     {"blResumoBensAtual", "60.000,00"},
    {"blResumoDividasAnterior", "10.000,00"},  {"blResumoDividasAtual", "8.000,00"},
    {"blResumoConjuge", "19.800,00"},          {"blResumoIsentos", "700,00"},
    {"blResumoExclusiva", "300,00"},           {"blResumoImpostoGanhos", "0,00"},
    {"blResumoImpostoMoeda", "0,00"},          {"blResumoImpostoRendaRetidoConformeDados", "25,00"},
    {"blResumoImpostoRendaVariavel", "45,00"}, {"blResumoDoacoesCampanha", "350,00"},
};

// The three sheets of a complete declaration show the values worked by hand, every one of them; the
// balance to pay shows in the quota frame.
TEST_F(ResumosTest, CompletaMostraOResumoDoModelo)
{
    PreencherTodasAsLinhas();
    janela = std::make_unique<TFMPrincipal>(Servicos());
    janela->AtivarDeclaracao(id);
    janela->resize(1000, 700);
    MostrarAtiva(*janela);

    janela->Navegacao().IrParaFicha("Rendimentos Tributáveis e Deduções");
    auto *rendimentos = dynamic_cast<TfmResumoCompleta *>(janela->Navegacao().FichaAtual());
    ASSERT_NE(rendimentos, nullptr);
    Conferir(*rendimentos, ValoresCompleta);

    janela->Navegacao().IrParaFicha("Cálculo do Imposto");
    auto *calculo = dynamic_cast<TfmResumoCalculo *>(janela->Navegacao().FichaAtual());
    ASSERT_NE(calculo, nullptr);
    Conferir(*calculo, ValoresCalculo);
    EXPECT_EQ(calculo->parcelamento->blImpostoPagar->Texto().toStdString(), "12.194,22");
    EXPECT_EQ(janela->findChild<TfmResumoCalculo *>("FMResumoCalculo"), calculo) << "reachable by name";

    janela->Navegacao().IrParaFicha("Outras Informações");
    auto *outras = dynamic_cast<TfmResumoOutras *>(janela->Navegacao().FichaAtual());
    ASSERT_NE(outras, nullptr);
    Conferir(*outras, ValoresOutras);
}

// The quotas chosen on the summary reach the file; more than the balance allows is cut to the
// maximum with its message; the interest notice comes at the first change only; two quotas offer the
// automatic debit, one quota withdraws it.
TEST_F(ResumosTest, QuotasDoResumoChegamAoDisco)
{
    PreencherCompleta();
    auto *calculo = AbrirNaFicha<TfmResumoCalculo>("Cálculo do Imposto");
    ASSERT_NE(calculo, nullptr);
    QSpinBox *quotas = calculo->parcelamento->eQuotas;
    ASSERT_TRUE(quotas->isEnabled());
    EXPECT_EQ(quotas->value(), 1);
    EXPECT_FALSE(calculo->bancos->rbSim->isEnabled());

    quotas->setValue(3);
    ASSERT_EQ(mensagens->pedidos.size(), 1u);
    EXPECT_EQ(mensagens->pedidos[0].texto, TfrParcelamentoImposto::AvisoSelic);
    EXPECT_TRUE(calculo->bancos->rbNao->isChecked());
    quotas->setValue(20);
    ASSERT_EQ(mensagens->pedidos.size(), 2u);
    EXPECT_EQ(mensagens->pedidos[1].texto, TfrParcelamentoImposto::AvisoMaximo);
    // A plain box, the program's name its caption.
    EXPECT_EQ(mensagens->pedidos[1].tipo, TipoMensagem::Personalizada);
    EXPECT_EQ(mensagens->pedidos[1].titulo, Produto);
    EXPECT_EQ(quotas->value(), 8);

    calculo->bancos->rbSim->click();
    EXPECT_TRUE(calculo->bancos->gbBancos->isEnabled());
    QApplication::processEvents();
    Desenhar(*janela, "resumo_calculo.png");
    janela->Navegacao().IrParaFicha("Outras Informações");
    EXPECT_EQ(RegistroNoDisco("DadosDeclaracao").at("NumeroQuotas"), "8");
}

// Of the bank's fields only the code is checked as it is left: the agency's and the account's lines,
// with their check digits, store what they hold and refuse nothing, so no refusal of theirs can hold the
// sheet, and the table of the fields that refuse has no row for them to type.
TEST_F(ResumosTest, SoOCodigoDoBancoEhConferidoAoSair)
{
    PreencherCompleta();
    auto *calculo = AbrirNaFicha<TfmResumoCalculo>("Cálculo do Imposto");
    ASSERT_NE(calculo, nullptr);
    std::set<QWidget *> conferidos;
    for (const auto &campo : calculo->Recusas().Conferidos())
        conferidos.insert(campo);
    const DadosBancarios &bancos = *calculo->bancos;
    EXPECT_TRUE(conferidos.contains(bancos.gbBancos));
    for (QWidget *linha : {static_cast<QWidget *>(bancos.eAgencia), static_cast<QWidget *>(bancos.eDVAgencia),
                           static_cast<QWidget *>(bancos.eConta), static_cast<QWidget *>(bancos.eDVConta)})
        EXPECT_FALSE(conferidos.contains(linha)) << linha->objectName().toStdString();
}

// Eight quotas chosen while the balance was high; tax withheld added since leaves 300,00, which
// allows six: the sheet shows the six every print and file gives, says that the number was lowered,
// and stops saying it once the person picks a number.
TEST_F(ResumosTest, QuotasReduzidasPeloSaldoAvisadasNaFicha)
{
    PreencherCompleta();
    auto &declaracao = *fachada->Cadastro<CadastroDeclaracoes>().RecuperarDeclaracao(id);
    declaracao.SetNumeroQuotas(8);
    fachada->Cadastro<CadastroDeclaracoes>().SalvarDeclaracao(id);
    Rendimento(false, 0, declaracao.CalcularSaldoImposto() - 300);
    ASSERT_DOUBLE_EQ(declaracao.CalcularSaldoImposto(), 300);
    auto *calculo = AbrirNaFicha<TfmResumoCalculo>("Cálculo do Imposto");
    ASSERT_NE(calculo, nullptr);
    TfrParcelamentoImposto &parcelamento = *calculo->parcelamento;
    EXPECT_EQ(parcelamento.eQuotas->value(), 6);
    EXPECT_EQ(parcelamento.blValorQuota->Texto().toStdString(), "50,00");
    ASSERT_TRUE(parcelamento.lQuotasReduzidas->isVisible());
    EXPECT_EQ(parcelamento.lQuotasReduzidas->text().toStdString(),
              "O número de quotas escolhido (8) foi reduzido para 6, o máximo que o saldo de imposto a pagar "
              "permite.");
    QApplication::processEvents();
    Desenhar(*janela, "resumo_quotas_reduzidas.png");
    parcelamento.eQuotas->setValue(5);
    EXPECT_FALSE(parcelamento.lQuotasReduzidas->isVisible());
    EXPECT_EQ(parcelamento.blValorQuota->Texto().toStdString(), "60,00");
}

// A refund to a taxpayer living abroad goes to bank 001, branch 0686-6, shown in the disabled fields
// and stored; no automatic debit.
TEST_F(ResumosTest, RestituicaoNoExteriorVaiParaOBancoDoBrasil)
{
    id = Guardar("11144477735", "ANA DE SOUZA", false);
    Rendimento(false, 30000, 5000);
    fachada->Registro<CadastroContribuintes>(id).Recuperar()->GetEndereco().SetTipoEndereco(1);
    fachada->Registro<CadastroContribuintes>(id).Salvar();
    janela = std::make_unique<TFMPrincipal>(Servicos());
    janela->AtivarDeclaracao(id);
    janela->resize(1000, 700);
    MostrarAtiva(*janela);
    janela->Navegacao().IrParaFicha("Resumo da Declaração");
    auto *resumo = dynamic_cast<TfmResumoSimples *>(janela->Navegacao().FichaAtual());
    ASSERT_NE(resumo, nullptr);
    EXPECT_EQ(resumo->bancos->gbBancos->text().toStdString(), "001");
    EXPECT_EQ(resumo->bancos->eAgencia->text().toStdString(), "0686");
    EXPECT_EQ(resumo->bancos->eDVAgencia->text().toStdString(), "6");
    EXPECT_FALSE(resumo->bancos->gbBancos->isEnabled());
    EXPECT_FALSE(resumo->bancos->rbSim->isEnabled());
    EXPECT_EQ(resumo->bancos->lConta->text().toStdString(), "Conta para crédito");
    janela->Navegacao().IrParaFicha("Bens e Direitos");
    const auto banco = RegistroNoDisco("DadosDeclaracao", "InformacoesBancarias");
    EXPECT_EQ(banco.at("CodigoBanco"), "001");
}

// A refund in Brazil after an automatic debit had been chosen: the simplified summary empties the
// bank data at load, on screen and on disk, and names the account without its digit; the complete
// one keeps them. Each sheet names the balance and the account in its own words.
TEST_F(ResumosTest, RestituicaoNoBrasilDepoisDeDebitoAutomatico)
{
    struct Caso
    {
        bool completa;
        const char *ficha;
        std::string conta;
        std::string saldo;
        std::string bancoGuardado;
    };
    const Caso casos[] {
        {false, "Resumo da Declaração", "Conta para crédito", "Saldo do imposto a pagar", ""},
        {true, "Cálculo do Imposto", "Conta para crédito  -  DV", "<b>SALDO DE IMPOSTO A PAGAR</b>", "237"},
    };
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.ficha);
        id = Guardar(caso.completa ? "11144477735" : "12345678909", "ANA DE SOUZA", caso.completa);
        Rendimento(false, 30000, 5000);
        InformacoesBancarias &banco
            = fachada->Cadastro<CadastroDeclaracoes>().RecuperarDeclaracao(id)->GetInformacoesBancarias();
        banco.SetDebitoAutomatico(true);
        banco.SetCodigoBanco("237");
        banco.SetCodigoAgencia("1234");
        banco.SetContaCorrente("56789");
        fachada->Cadastro<CadastroDeclaracoes>().SalvarDeclaracao(id);
        janela = std::make_unique<TFMPrincipal>(Servicos());
        janela->AtivarDeclaracao(id);
        janela->resize(1000, 700);
        MostrarAtiva(*janela);
        janela->Navegacao().IrParaFicha(caso.ficha);
        auto *bancos = janela->Navegacao().FichaAtual()->findChild<DadosBancarios *>();
        auto *parcelamento = janela->Navegacao().FichaAtual()->findChild<TfrParcelamentoImposto *>();
        ASSERT_NE(bancos, nullptr);
        ASSERT_NE(parcelamento, nullptr);
        EXPECT_EQ(bancos->lConta->text().toStdString(), caso.conta);
        EXPECT_EQ(parcelamento->lImpostoPagar->text().toStdString(), caso.saldo);
        EXPECT_EQ(bancos->gbBancos->text().toStdString(), caso.bancoGuardado);
        EXPECT_FALSE(bancos->rbSim->isEnabled());
        janela->Navegacao().IrParaFicha("Bens e Direitos");
        const auto gravado = RegistroNoDisco("DadosDeclaracao", "InformacoesBancarias");
        const auto codigo = gravado.find("CodigoBanco");
        EXPECT_EQ(codigo == gravado.end() ? std::string() : codigo->second, caso.bancoGuardado);
        janela.reset();
    }
}

// A refund in Brazil to bank 001, branch 0686-6: an account the taxpayer typed there is his own, shown and
// kept in the file whichever summary shows it; the branch abroad that an earlier refund abroad left, with
// no account of the taxpayer's beside it, is emptied.
TEST_F(ResumosTest, ContaNoBanco001FicaSoSemAContaDoExterior)
{
    struct Caso
    {
        const char *ficha;
        bool completa;
        std::string conta;
        std::string bancoMostrado;
    };
    const Caso casos[] {
        {"Cálculo do Imposto", true, "12345", "001"},
        {"Resumo da Declaração", false, "12345", "001"},
        {"Cálculo do Imposto", true, "", ""},
        {"Resumo da Declaração", false, "", ""},
    };
    for (const Caso &caso : casos) {
        SCOPED_TRACE(std::string(caso.ficha) + " conta '" + caso.conta + "'");
        id = Guardar(caso.completa ? "11144477735" : "12345678909", "ANA DE SOUZA", caso.completa);
        Rendimento(false, 30000, 5000);
        InformacoesBancarias &banco
            = fachada->Cadastro<CadastroDeclaracoes>().RecuperarDeclaracao(id)->GetInformacoesBancarias();
        DadosBancarios::AgenciaNoExterior(banco);
        banco.SetContaCorrente(caso.conta);
        banco.SetDVContaCorrente(caso.conta.empty() ? "" : "1");
        fachada->Cadastro<CadastroDeclaracoes>().SalvarDeclaracao(id);
        janela = std::make_unique<TFMPrincipal>(Servicos());
        janela->AtivarDeclaracao(id);
        janela->resize(1000, 700);
        MostrarAtiva(*janela);
        janela->Navegacao().IrParaFicha(caso.ficha);
        auto *bancos = janela->Navegacao().FichaAtual()->findChild<DadosBancarios *>();
        ASSERT_NE(bancos, nullptr);
        EXPECT_TRUE(bancos->gbBancos->isEnabled());
        EXPECT_EQ(bancos->gbBancos->text().toStdString(), caso.bancoMostrado);
        EXPECT_EQ(bancos->eConta->text().toStdString(), caso.conta);
        janela->Navegacao().IrParaFicha("Bens e Direitos");
        auto gravado = RegistroNoDisco("DadosDeclaracao", "InformacoesBancarias");
        for (const char *atributo : {"CodigoBanco", "CodigoAgencia", "DVAgencia", "ContaCorrente"})
            gravado.try_emplace(atributo);
        EXPECT_EQ(gravado.at("CodigoBanco"), caso.bancoMostrado);
        EXPECT_EQ(gravado.at("CodigoAgencia"), caso.conta.empty() ? "" : "0686");
        EXPECT_EQ(gravado.at("DVAgencia"), caso.conta.empty() ? "" : "6");
        EXPECT_EQ(gravado.at("ContaCorrente"), caso.conta);
        janela.reset();
    }
}

// A simplified declaration with a value on every line its sheets can fill, worked by hand from the
// rules of the simplified model. Taxable: 90.000 + 5.000 (legal entities) + 4.000 (individuals) +
// 10.000 (rural: 100.000 - 90.000) = 109.000; the discount, 20% or 21.800, is limited to 11.167,20;
// base 97.832,80; tax 97.832,80 x 27,5% - 5.993,73 = 20.910,29. Paid 8.000 + 200 + 120 + 30 = 8.350,
// so nothing to refund.
const std::map<std::string, std::string> ValoresSimples = {
    {"blTributaveisSimples", "90.000,00"},
    {"blResumoRendPessoaJuridicaDependentes", "5.000,00"},
    {"blResumoRendPessoaFisica", "4.000,00"},
    {"blResumoResultAtivRural", "10.000,00"},
    {"blResumoTotalRendimentos", "109.000,00"},
    {"blDescontoSimples", "11.167,20"},
    {"blBaseCalculoSimples", "97.832,80"},
    {"blImpostoSimples", "20.910,29"},
    {"blImpostoFonteSimples", "8.000,00"},
    {"blImpostoFonteDependente", "200,00"},
    {"blCarneleaoSimples", "120,00"},
    {"blImpostoFonteLei", "30,00"},
    {"blRestituirSimples", "0,00"},
    {"blImpAPagarMoedaSimples", "0,00"},
    {"blIsentosSimples", "900,00"},
    {"blExclusivaSimples", "1.500,00"},
    {"blBensAnterior", "50.000,00"},
    {"blBensAtual", "60.000,00"},
    {"blDividasAnterior", "10.000,00"},
    {"blDividasAtual", "8.000,00"},
    {"blTotalIRRFLei", "30,00"},
    {"blDoacoesCampanhas", "350,00"},
};

// The simplified summary shows the values worked by hand, the discount capped, every one; the balance
// to pay, 20.910,29 - 8.350, shows in the quota frame.
TEST_F(ResumosTest, SimplificadaMostraOResumoDoModelo)
{
    id = Guardar("11144477735", "ANA DE SOUZA", false);
    Rendimento(false, 90000, 8000);
    Rendimento(true, 5000, 200);
    auto *outros = fachada->Registro<CadastroRendImpostoPago>(id).Recuperar();
    outros->SetRendTribPFImpPago(4000);
    outros->SetImpComplementarPFImpPago(120);
    outros->SetRendTribIsenNTribPFImpPago(900);
    outros->SetRendTribExcl13Titular(1500);
    outros->SetImpRendFonteTit(30);
    fachada->Registro<CadastroRendImpostoPago>(id).Salvar();
    AtividadeRural();
    PatrimonioEDoacao();
    janela = std::make_unique<TFMPrincipal>(Servicos());
    janela->AtivarDeclaracao(id);
    janela->resize(1000, 700);
    MostrarAtiva(*janela);
    janela->Navegacao().IrParaFicha("Resumo da Declaração");
    auto *ficha = dynamic_cast<TfmResumoSimples *>(janela->Navegacao().FichaAtual());
    ASSERT_NE(ficha, nullptr);
    Conferir(*ficha, ValoresSimples);
    EXPECT_EQ(ficha->parcelamento->blImpostoPagar->Texto().toStdString(), "12.560,29");

    janela->Navegacao().IrParaFicha("Transportes");
    EXPECT_NE(dynamic_cast<TfmTransportes *>(janela->Navegacao().FichaAtual()), nullptr);
}

// What the demonstratives carry into a simplified declaration, one distinct amount on each line, worked
// by hand: rural receipts of 100.000 and expenses of 60.000 give a result of 40.000, of which the 20%
// arbitrated on the receipts, 20.000, is taxable and the rest, 20.000, not; the capital gains carry
// 200 + 100 + 300 exempt and 700 taxed exclusively; the foreign currency 400 exempt, 800 on goods and
// 900 on cash; the markets 3.000 less 100 of tax paid and the funds 1.000 less 150.
const std::map<std::string, std::string> ValoresTransportes = {
    {"blTribAtivRural", "20.000,00"}, {"blIsentoAtivRural", "20.000,00"}, {"blIsentoGanhosCap", "600,00"},
    {"blIsentoTALV", "400,00"},       {"blIsentoSubTotal", "21.000,00"},  {"blExclGanhosCap", "700,00"},
    {"blExclTALV", "800,00"},         {"blExclTALVEspecie", "900,00"},    {"blExclRendaVariavel", "3.750,00"},
    {"blExclSubTotal", "6.150,00"},
};

TEST_F(ResumosTest, TransportesMostraOQueOsDemonstrativosTrazem)
{
    id = Guardar("11144477735", "ANA DE SOUZA", false);
    ReceitaDespesaAR *janeiro = fachada->Lista<CadastroReceitasDespesasAR>(id).Recuperar()->GetItem(0);
    janeiro->SetReceitaBrutaMensal(100000);
    janeiro->SetDespesaCusteioInvestimento(60000);
    fachada->Lista<CadastroReceitasDespesasAR>(id).Salvar();
    TransportesGanhoCapital ganhos;
    ganhos.SetCPFContribuinte(id.GetCPF());
    ganhos.SetTotalUnicoImovel(200);
    ganhos.SetTotalReducao(100);
    ganhos.SetTotalPequenoValor(300);
    ganhos.SetTotalExclusivo(700);
    fachada->Cadastro<CadastroGanhosCapital>().IncluirTransporte(id, ganhos);
    fachada->Cadastro<CadastroGanhosCapital>().SalvarTransportes(id);
    TransportesVariacaoCambial moeda;
    moeda.SetCPFContribuinte(id.GetCPF());
    moeda.SetIsentoBens(400);
    moeda.SetExclusivoBens(800);
    moeda.SetExclusivoEspecie(900);
    fachada->Cadastro<CadastroVariacaoCambial>().IncluirTransporteVariacaoCambial(id, moeda);
    fachada->Cadastro<CadastroVariacaoCambial>().SalvarVariacaoCambial(id);
    RendaVariavel &mercados = *fachada->Lista<CadastroRendaVariavel>(id).Recuperar()->BuscarPorMes(1);
    mercados.GetGCComuns().SetValor(GanhosLiquidosPerdas::MercFuturoIndices, 3000);
    mercados.SetImpostoPago(100);
    fachada->Lista<CadastroRendaVariavel>(id).Salvar();
    RendaVariavelPlanilha &fundos
        = *fachada->Lista<CadastroRendaVariavelPlanilha>(id).Recuperar()->BuscarPorMes(1);
    fundos.SetResutadoLiqMes(1000);
    fundos.SetBaseCalculoImposto(1000);
    fundos.SetImpostoPago(150);
    fachada->Lista<CadastroRendaVariavelPlanilha>(id).Salvar();
    auto *ficha = AbrirNaFicha<TfmTransportes>("Transportes");
    ASSERT_NE(ficha, nullptr);
    Conferir(*ficha, ValoresTransportes);
}

} // namespace
} // namespace zirk::teste
