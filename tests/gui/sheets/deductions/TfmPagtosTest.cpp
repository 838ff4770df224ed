#include "gui/sheets/deductions/TfmPagtos.h"
#include "AmbienteFicha.h"
#include "Teclado.h"
#include "common/SaidaDeTeste.h"
#include "gui/sheets/deductions/TFrPagamentosQuadro17_8_1.h"
#include "gui/sheets/deductions/TfrLimiteDeducao.h"
#include "gui/sheets/identification/TFMDependentes.h"
#include "gui/sheets/identification/TFmEditarNomeDependenteAlimentando.h"
#include "gui/sheets/identification/TfmDependentesAlimentandos.h"
#include "model/declaration/CadastroRendPJ.h"
#include "model/declaration/RendPJ.h"

#include <QImage>

#include <gtest/gtest.h>

namespace zirk::teste {
namespace {

class TfmPagtosTest : public AmbienteFicha
{
protected:
    TfmPagtos *Abrir()
    {
        ficha = AbrirFicha<TfmPagtos>(Pagamento::Ficha);
        return ficha;
    }

    // The code typed and left for the paid amount.
    void Codigo(const QString &codigo)
    {
        Preencher(ficha->gbTipopagto, codigo, ficha->ceValorPago);
        Reativar();
    }

    // An amount typed and left for a control that checks nothing.
    void ValorPago(const QString &valor)
    {
        Preencher(ficha->ceValorPago, valor, ficha->rbNroitem());
        Reativar();
    }

    // Comes to the person field as Tab would, and waits for the chooser it opens to be answered.
    void IrParaPessoa()
    {
        ficha->leNomeDependenteAlimentando->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
        QApplication::processEvents();
        Reativar();
    }

    // The offscreen platform gives the window no activation back when a modal dialog closes.
    void Reativar() { MostrarAtiva(*janela); }

    // A dependant typed on the dependants' sheet; gives its key.
    int DependenteDigitado(const QString &nome)
    {
        auto *dependentes = AbrirFicha<TFMDependentes>(Dependente::Ficha);
        Preencher(dependentes->gbTipoDep, "21", dependentes->edNome);
        Preencher(dependentes->edNome, nome, dependentes->meData);
        Preencher(dependentes->meData, "15/03/2000", dependentes->gbTipoDep);
        const int chave = dependentes->Atual()->GetChaveBeneficiario();
        SairDaFicha();
        return chave;
    }

    static void EscolherLinha(TfmDependentesAlimentandos &dialogo, int linha)
    {
        dialogo.gridDependentes->selectRow(linha);
        dialogo.bOk->click();
    }

    static std::function<void(TFmEditarNomeDependenteAlimentando &)> Nome(const QString &nome)
    {
        return [nome](TFmEditarNomeDependenteAlimentando &dialogo) {
            dialogo.eNome->setText(nome);
            dialogo.bOk->click();
        };
    }

    TfmPagtos *ficha = nullptr;
};

// A declaration without payments opens on a new payment numbered 1, which leaving the sheet without
// typing takes away again.
TEST_F(TfmPagtosTest, NovoIntocadoNaoFica)
{
    ASSERT_NE(Abrir(), nullptr);
    EXPECT_EQ(ficha->lNro()->text().toStdString(), "1");
    EXPECT_TRUE(ficha->Inserindo());
    SairDaFicha();
    EXPECT_TRUE(NoDisco("Pagamentos").empty());
}

// The tests of TfmPagtosTest whose keys are pressed on the X server.
class TfmPagtosTeclado : public TfmPagtosTest
{
};

// The fields each code asks for: the person for education of dependants and alimentandos, the NIT
// and the employee's name for a domestic employee, the reimbursed part only where it counts; a new
// code drops the person and the reimbursed part that no longer apply.
TEST_F(TfmPagtosTeclado, CamposSeguemOCodigo)
{
    struct Caso
    {
        const char *codigo;
        bool pessoa;
        bool nit;
        bool dedutivel;
    };
    Abrir();
    for (const Caso &caso : {Caso {"03", true, false, true}, Caso {"05", true, false, true},
                             Caso {"07", false, false, true}, Caso {"16", false, false, true},
                             Caso {"17", false, false, false}, Caso {"18", false, true, false}}) {
        SCOPED_TRACE(caso.codigo);
        Codigo(caso.codigo);
        EXPECT_EQ(ficha->leNomeDependenteAlimentando->isVisibleTo(ficha), caso.pessoa);
        EXPECT_EQ(ficha->eNIT->isVisibleTo(ficha), caso.nit);
        EXPECT_EQ(ficha->eCnpjcpf->isVisibleTo(ficha), !caso.nit);
        EXPECT_EQ(ficha->lNomebenef->text().toStdString(),
                  caso.nit ? "Nome do empregado doméstico" : "Nome do beneficiário");
        EXPECT_EQ(ficha->ceValorDedutivel->isEnabled(), caso.dedutivel);
    }

    Codigo("03");
    ficha->Atual()->SetChaveDependente(7);
    Preencher(ficha->ceValorPago, "100", ficha->ceValorDedutivel);
    Preencher(ficha->ceValorDedutivel, "40", ficha->ceValorPago);
    Codigo("18");
    EXPECT_EQ(ficha->Atual()->GetChaveDependente(), 0);
    EXPECT_EQ(ficha->Atual()->GetValorDedutivel(), 0);
    EXPECT_EQ(Mensagens(), std::vector<std::string> {});
}

// The whole road of an education payment: the dependant typed on his sheet, picked in the chooser
// for the payment, whose file keeps his key; deleting him on his sheet unlinks the payment on disk.
TEST_F(TfmPagtosTeclado, PagamentoDeInstrucaoLigadoAoDependente)
{
    const int chave = DependenteDigitado("JOAO DE SOUZA");
    Abrir();
    Codigo("03");
    respostas.Quando<TfmDependentesAlimentandos>([](TfmDependentesAlimentandos &dialogo) {
        EXPECT_EQ(dialogo.windowTitle().toStdString(), "Despesas com instrução do dependente");
        EXPECT_FALSE(dialogo.btAdicionar->isVisible());
        ASSERT_EQ(dialogo.gridDependentes->rowCount(), 1);
        EscolherLinha(dialogo, 0);
    });
    IrParaPessoa();
    EXPECT_EQ(respostas.Restantes(), 0u);
    EXPECT_EQ(ficha->leNomeDependenteAlimentando->text().toStdString(), "JOAO DE SOUZA");
    EXPECT_TRUE(ficha->leNomebenef->hasFocus());
    Preencher(ficha->leNomebenef, "ESCOLA ABC", ficha->ceValorPago);
    Preencher(ficha->ceValorPago, "1500", ficha->ceValorDedutivel);
    QApplication::processEvents();
    EXPECT_TRUE(
        ficha->grab().toImage().save(QString::fromStdString(ArquivoDeSaida("pagamentos.png").string())));
    SairDaFicha();
    ASSERT_EQ(NoDisco("Pagamentos").size(), 1u);
    EXPECT_EQ(NoDisco("Pagamentos")[0].at("ChaveDependente"), std::to_string(chave));
    EXPECT_EQ(NoDisco("Pagamentos")[0].at("Nome"), "ESCOLA ABC");

    auto *dependentes = AbrirFicha<TFMDependentes>(Dependente::Ficha);
    mensagens->respostas = {ResultadoModal::Sim};
    dependentes->Navegar(TZirkNavigator::nbDelete);
    SairDaFicha();
    EXPECT_TRUE(NoDisco("Dependentes").empty());
    EXPECT_EQ(NoDisco("Pagamentos").at(0).at("ChaveDependente"), "0");
}

// An alimentando created, renamed and picked in the chooser, then deleted there (after the question):
// the payment that pointed at him is left with no key of nobody, on disk too.
TEST_F(TfmPagtosTeclado, AlimentandoCriadoRenomeadoExcluido)
{
    Abrir();
    Codigo("05");
    respostas.Quando<TfmDependentesAlimentandos>(
        [](TfmDependentesAlimentandos &d) { d.btAdicionar->click(); });
    respostas.Quando<TFmEditarNomeDependenteAlimentando>(Nome("MARIA SILVA"));
    respostas.Quando<TfmDependentesAlimentandos>([](TfmDependentesAlimentandos &d) { d.btEditar->click(); });
    respostas.Quando<TFmEditarNomeDependenteAlimentando>([](TFmEditarNomeDependenteAlimentando &d) {
        EXPECT_EQ(d.eNome->text().toStdString(), "MARIA SILVA");
        Nome("MARIA DA SILVA")(d);
    });
    respostas.Quando<TfmDependentesAlimentandos>([](TfmDependentesAlimentandos &d) {
        ASSERT_EQ(d.gridDependentes->rowCount(), 1);
        EXPECT_EQ(d.gridDependentes->item(0, 1)->text().toStdString(), "MARIA DA SILVA");
        d.bOk->click();
    });
    IrParaPessoa();
    EXPECT_EQ(respostas.Restantes(), 0u);
    EXPECT_EQ(ficha->leNomeDependenteAlimentando->text().toStdString(), "MARIA DA SILVA");
    const int chave = ficha->Atual()->GetChaveDependente();
    EXPECT_NE(chave, 0);
    Preencher(ficha->leNomebenef, "ESCOLA ABC", ficha->ceValorPago);
    Preencher(ficha->ceValorPago, "800", ficha->ceValorDedutivel);
    SairDaFicha();
    ASSERT_EQ(NoDisco("Alimentandos").size(), 1u);
    EXPECT_EQ(NoDisco("Alimentandos")[0].at("Nome"), "MARIA DA SILVA");
    EXPECT_EQ(NoDisco("Pagamentos").at(0).at("ChaveDependente"), std::to_string(chave));

    janela->Navegacao().IrParaFicha(Pagamento::Ficha);
    mensagens->respostas = {ResultadoModal::Nao, ResultadoModal::Sim};
    respostas.Quando<TfmDependentesAlimentandos>([](TfmDependentesAlimentandos &d) { d.btExcluir->click(); });
    respostas.Quando<TfmDependentesAlimentandos>([](TfmDependentesAlimentandos &d) {
        EXPECT_EQ(d.gridDependentes->rowCount(), 1);
        d.btExcluir->click();
    });
    respostas.Quando<TfmDependentesAlimentandos>([](TfmDependentesAlimentandos &d) {
        EXPECT_EQ(d.gridDependentes->rowCount(), 0);
        EXPECT_FALSE(d.bOk->isEnabled());
        EXPECT_FALSE(d.btEditar->isEnabled());
        d.bCancelar->click();
    });
    IrParaPessoa();
    EXPECT_EQ(respostas.Restantes(), 0u);
    EXPECT_EQ(Mensagens(),
              (std::vector<std::string> {TfmDependentesAlimentandos::PerguntaExcluir,
                                         TfmDependentesAlimentandos::PerguntaExcluir}));
    EXPECT_EQ(ficha->Atual()->GetChaveDependente(), 0);
    EXPECT_EQ(ficha->leNomeDependenteAlimentando->text().toStdString(), "");
    SairDaFicha();
    EXPECT_TRUE(NoDisco("Alimentandos").empty());
    EXPECT_EQ(NoDisco("Pagamentos").at(0).at("ChaveDependente"), "0");
}

// The alimentando's name confirmed with a name the rules of names do not take, by Enter on adding and by
// Alt+O on renaming: told once, however often it is confirmed again, the dialog stays with the keyboard in
// the name, its text selected, and the correction typed at once replaces it; the name refused reaches
// neither the list nor the file.
TEST_F(TfmPagtosTeclado, NomeDoAlimentandoRecusadoSeguraODialogo)
{
    const auto recusadoECorrigido
        = [](const QString &recusado, const QKeySequence &confirmar, const QString &corrigido) {
              return [=](TFmEditarNomeDependenteAlimentando &d) {
                  teclado::Digitar(recusado);
                  for (int vez = 0; vez < 2; ++vez) {
                      teclado::Pressionar(confirmar);
                      EXPECT_TRUE(d.isVisible()) << "a refused name holds the dialog";
                      EXPECT_EQ(teclado::Foco(), static_cast<QWidget *>(d.eNome));
                      EXPECT_EQ(d.eNome->selectedText(), recusado);
                  }
                  teclado::Digitar(corrigido);
                  teclado::Pressionar(confirmar);
              };
          };
    Abrir();
    Codigo("05");
    respostas.Quando<TfmDependentesAlimentandos>(
        [](TfmDependentesAlimentandos &d) { d.btAdicionar->click(); });
    respostas.Quando<TFmEditarNomeDependenteAlimentando>(
        recusadoECorrigido("PEDRO 3", QKeySequence(Qt::Key_Return), "PEDRO SOUZA"));
    respostas.Quando<TfmDependentesAlimentandos>([](TfmDependentesAlimentandos &d) {
        ASSERT_EQ(d.gridDependentes->rowCount(), 1);
        EXPECT_EQ(d.gridDependentes->item(0, 1)->text().toStdString(), "PEDRO SOUZA");
        d.btEditar->click();
    });
    respostas.Quando<TFmEditarNomeDependenteAlimentando>(
        recusadoECorrigido("BIA 3", QKeySequence("Alt+O"), "BIA SOUZA"));
    respostas.Quando<TfmDependentesAlimentandos>([](TfmDependentesAlimentandos &d) {
        EXPECT_EQ(d.gridDependentes->item(0, 1)->text().toStdString(), "BIA SOUZA");
        d.bOk->click();
    });
    IrParaPessoa();
    EXPECT_EQ(respostas.Restantes(), 0u);
    const std::string recusado = std::string(TFmEditarNomeDependenteAlimentando::NomeInvalido) + ".";
    EXPECT_EQ(Mensagens(), (std::vector<std::string> {recusado, recusado}));
    EXPECT_EQ(ficha->leNomeDependenteAlimentando->text().toStdString(), "BIA SOUZA");
    ASSERT_EQ(NoDisco("Alimentandos").size(), 1u);
    EXPECT_EQ(NoDisco("Alimentandos")[0].at("Nome"), "BIA SOUZA");
}

// A blank name and one that breaks the rules are refused by OK as by their leaving: told once however
// often OK is pressed, the dialog stays, and Cancel then adds nobody, though the running key has moved on;
// a cancelled choice keeps the payment's key.
TEST_F(TfmPagtosTest, EscolhaDeAlimentandoSemEfeito)
{
    AbrirGravada();
    const auto recusadoECancelado = [](const QString &nome) {
        return [nome](TFmEditarNomeDependenteAlimentando &d) {
            d.eNome->setText(nome);
            d.bOk->click();
            d.bOk->click();
            EXPECT_TRUE(d.isVisible()) << "a refused name holds the dialog";
            d.bCancelar->click();
        };
    };
    respostas.Quando<TfmDependentesAlimentandos>(
        [](TfmDependentesAlimentandos &d) { d.btAdicionar->click(); });
    respostas.Quando<TFmEditarNomeDependenteAlimentando>(recusadoECancelado("   "));
    respostas.Quando<TfmDependentesAlimentandos>([](TfmDependentesAlimentandos &d) {
        EXPECT_EQ(d.gridDependentes->rowCount(), 0);
        d.btAdicionar->click();
    });
    respostas.Quando<TFmEditarNomeDependenteAlimentando>([&](TFmEditarNomeDependenteAlimentando &d) {
        EXPECT_EQ(d.eCodigoDependenteAlimentando->text().toStdString(), "2");
        recusadoECancelado("X")(d);
    });
    respostas.Quando<TfmDependentesAlimentandos>([](TfmDependentesAlimentandos &d) {
        EXPECT_EQ(d.gridDependentes->rowCount(), 0);
        d.btAdicionar->click();
    });
    respostas.Quando<TFmEditarNomeDependenteAlimentando>(Nome("ANA SILVA"));
    respostas.Quando<TfmDependentesAlimentandos>([](TfmDependentesAlimentandos &d) { d.bCancelar->click(); });
    EXPECT_EQ(TfmDependentesAlimentandos::EscolherAlimentando(*fachada, id, 0, mensagens), 0);
    EXPECT_EQ(respostas.Restantes(), 0u);
    const std::string recusado = std::string(TFmEditarNomeDependenteAlimentando::NomeInvalido) + ".";
    EXPECT_EQ(Mensagens(), (std::vector<std::string> {recusado, recusado}));
    ASSERT_EQ(NoDisco("Alimentandos").size(), 1u);
    EXPECT_EQ(NoDisco("Alimentandos")[0].at("Nome"), "ANA SILVA");
    EXPECT_EQ(NoDisco("Alimentandos")[0].at("Chave"), "3");

    // Without a key of its own the payment opens on the first row; Cancel gives its key back.
    respostas.Quando<TfmDependentesAlimentandos>([](TfmDependentesAlimentandos &d) {
        EXPECT_EQ(d.ChaveSelecionada(), 3);
        d.bCancelar->click();
    });
    EXPECT_EQ(TfmDependentesAlimentandos::EscolherAlimentando(*fachada, id, 3, mensagens), 3);
    respostas.Quando<TfmDependentesAlimentandos>([](TfmDependentesAlimentandos &d) {
        EXPECT_FALSE(d.bOk->isEnabled());
        d.bCancelar->click();
    });
    EXPECT_EQ(TfmDependentesAlimentandos::EscolherDependente(*fachada, id, 5, mensagens), 5);
}

// Private pension and Fapi beyond 12% of the taxable income, and the incentive donations beyond 6%
// of the tax, show how the limit is reached when the amount is left; within the limit nothing opens.
TEST_F(TfmPagtosTeclado, LimitesDaDeclaracaoCompleta)
{
    Abrir();
    respostas.Quando<TFrPagamentosQuadro17_8_1>([](TFrPagamentosQuadro17_8_1 &d) {
        EXPECT_NE(d.lTexto->text().indexOf("previdência complementar"), -1);
        d.bOk->click();
    });
    Codigo("13");
    EXPECT_EQ(respostas.Restantes(), 0u);
    respostas.Quando<TfrLimiteDeducao>([](TfrLimiteDeducao &d) {
        EXPECT_EQ(d.objectName().toStdString(), "TfrPagamentosQuadro17_8_7");
        EXPECT_EQ(d.Demonstrativo().at(0),
                  std::make_pair(std::string("Contribuição à Previdência Privada"), std::string("1.000,00")));
        EXPECT_NE(d.lSegundo->text().indexOf("R$ 1.000,00 e o limite legal é R$ 0,00"), -1);
        d.bOk->click();
    });
    ValorPago("1000");
    EXPECT_EQ(respostas.Restantes(), 0u);

    ficha->Navegar(TZirkNavigator::nbInsert);
    Codigo("17");
    respostas.Quando<TfrLimiteDeducao>([](TfrLimiteDeducao &d) {
        EXPECT_EQ(d.objectName().toStdString(), "TfrPagamentosQuadro17_8_8");
        EXPECT_EQ(d.windowTitle().toStdString(), "Limite de Dedução de Incentivo");
        EXPECT_EQ(d.Demonstrativo().at(2).second, "300,00");
        d.bOk->click();
    });
    ValorPago("300");
    EXPECT_EQ(respostas.Restantes(), 0u);

    // With an income of 100.000,00 the pension of 1.000,00 is well within 12%.
    auto rendimento = RendPJ::Create(id.GetCPF());
    rendimento->SetRendimentos(100000);
    fachada->Lista<CadastroRendPJ>(id, false).Incluir(std::move(rendimento));
    ficha->Navegar(TZirkNavigator::nbFirst);
    ValorPago("1000");
    EXPECT_EQ(Mensagens(), std::vector<std::string> {});
}

// The information on donations to the children's funds is told when their code is left; a reimbursed
// part larger than the amount paid is refused and keeps the focus.
TEST_F(TfmPagtosTeclado, AvisoDoEstatutoEParcelaMaiorQueOPago)
{
    Abrir();
    Codigo("15");
    ASSERT_EQ(Mensagens().size(), 1u);
    EXPECT_NE(Mensagens()[0].find("Declaração de ZIRK, observado o limite de 6%"), std::string::npos);
    mensagens->pedidos.clear();
    Codigo("07");
    Preencher(ficha->ceValorPago, "100", ficha->ceValorDedutivel);
    Preencher(ficha->ceValorDedutivel, "150", ficha->ceValorPago);
    EXPECT_TRUE(ficha->ceValorDedutivel->hasFocus());
    EXPECT_EQ(Mensagens(),
              std::vector<std::string> {"Valor Reembolsado ou Parcela Não Dedutível maior que valor pago."});
    Preencher(ficha->ceValorDedutivel, "50", ficha->ceValorPago);
    EXPECT_EQ(Mensagens().size(), 1u);
}

// The amount paid and the part not deductible are one check, run as either is left and refusing the one
// typed: an amount paid typed below the part stored is refused in its own field, never stored, and the
// part left untouched passes; the sheet, left for another, holds, and the file keeps the pair as it was.
TEST_F(TfmPagtosTeclado, PagoAbaixoDaParcelaRecusadoNoPago)
{
    Abrir();
    Codigo("09");
    Preencher(ficha->ceValorPago, "5000", ficha->ceValorDedutivel);
    Preencher(ficha->ceValorDedutivel, "1000", ficha->ceValorPago);
    SairDaFicha();
    ASSERT_EQ(Mensagens(), std::vector<std::string> {});
    Abrir();
    Preencher(ficha->ceValorPago, ",", ficha->ceValorDedutivel);
    EXPECT_TRUE(ficha->ceValorPago->hasFocus());
    EXPECT_EQ(Mensagens(),
              std::vector<std::string> {"Valor Reembolsado ou Parcela Não Dedutível maior que valor pago."});
    EXPECT_EQ(ficha->Atual()->GetValorPago(), 5000);
    SairDaFicha();
    EXPECT_EQ(janela->Navegacao().FichaAtual(), ficha);
    EXPECT_TRUE(ficha->ceValorPago->hasFocus());
    EXPECT_EQ(Mensagens().size(), 1u) << "told once";
    auto pagamento = NoDisco("Pagamentos").at(0);
    EXPECT_EQ(pagamento.at("ValorPago"), "5000");
    EXPECT_EQ(pagamento.at("ValorDedutivel"), "1000");
    // Corrected, the amount is taken; and with the part lowered first, an amount below the old part.
    Preencher(ficha->ceValorPago, "4000", ficha->ceValorDedutivel);
    Preencher(ficha->ceValorDedutivel, "100", ficha->ceValorPago);
    Preencher(ficha->ceValorPago, "500", ficha->ceValorDedutivel);
    EXPECT_EQ(Mensagens().size(), 1u);
    SairDaFicha();
    pagamento = NoDisco("Pagamentos").at(0);
    EXPECT_EQ(pagamento.at("ValorPago"), "500");
    EXPECT_EQ(pagamento.at("ValorDedutivel"), "100");
}

// Deleting the only payment leaves the sheet on a new one, and nothing on disk; an untouched new
// payment is the one dropped even when a search has moved to another.
TEST_F(TfmPagtosTeclado, ExcluirUltimoEDescartarNovoDepoisDaPesquisa)
{
    Abrir();
    Codigo("07");
    Preencher(ficha->ceValorPago, "100", ficha->ceValorDedutivel);
    mensagens->respostas = {ResultadoModal::Sim};
    ficha->Navegar(TZirkNavigator::nbDelete);
    EXPECT_TRUE(ficha->Inserindo());
    EXPECT_EQ(ficha->Quantidade(), 1);
    SairDaFicha();
    EXPECT_TRUE(NoDisco("Pagamentos").empty());

    janela->Navegacao().IrParaFicha(Pagamento::Ficha);
    Codigo("09");
    Preencher(ficha->ceValorPago, "250", ficha->ceValorDedutivel);
    ficha->Navegar(TZirkNavigator::nbInsert);
    ficha->rbCodigo()->click();
    ficha->gbPesquisa()->SelecionarCodigo("09");
    emit ficha->gbPesquisa()->ItemClicado(ficha->gbPesquisa()->ItemIndex());
    EXPECT_EQ(ficha->Atual()->GetCodigo(), "09");
    SairDaFicha();
    const auto pagamentos = NoDisco("Pagamentos");
    ASSERT_EQ(pagamentos.size(), 1u);
    EXPECT_EQ(pagamentos[0].at("Codigo"), "09");
}

// A pending issue opens the sheet on its payment with its field focused.
TEST_F(TfmPagtosTeclado, PendenciaFocaOCampo)
{
    Abrir();
    Codigo("18");
    Preencher(ficha->leNomebenef, "ANA", ficha->ceValorPago);
    ficha->Navegar(TZirkNavigator::nbInsert);
    Codigo("03");
    Preencher(ficha->ceValorPago, "10", ficha->ceValorDedutivel);
    SairDaFicha();
    for (const char *campo :
         {Pagamento::CampoCodigo, Pagamento::CampoPessoa, Pagamento::CampoNome, Pagamento::CampoNI,
          Pagamento::CampoValorPago, Pagamento::CampoValorDedutivel}) {
        SCOPED_TRACE(campo);
        ficha->CarregarPendencia(id, Pendencia(true, Pagamento::Ficha, campo, "", 2));
        EXPECT_EQ(ficha->lNro()->text().toStdString(), "2");
        EXPECT_EQ(ficha->GetPrimeiroControle(), ficha->ControleDe(campo));
    }
    for (const char *campo : {Pagamento::CampoNIT, Pagamento::CampoNomeEmpregado}) {
        SCOPED_TRACE(campo);
        ficha->CarregarPendencia(id, Pendencia(true, Pagamento::Ficha, campo, "", 1));
        EXPECT_EQ(ficha->lNro()->text().toStdString(), "1");
        EXPECT_EQ(ficha->GetPrimeiroControle(), ficha->ControleDe(campo));
    }
}

} // namespace
} // namespace zirk::teste
