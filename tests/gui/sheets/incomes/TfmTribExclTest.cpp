#include "gui/sheets/incomes/TfmTribExcl.h"
#include "AmbienteFicha.h"
#include "common/base/ApresentadorGravador.h"
#include "common/printing/AplicacaoQt.h"
#include "gui/sheets/incomes/TFmEditarEspecificacaoRendimentos.h"
#include "gui/sheets/incomes/TfmAuxiliarRendimentosTribExclusiva.h"
#include "model/declaration/CadastroRendEspecificacoes.h"
#include "model/declaration/CadastroRendPJ.h"
#include "model/declaration/FamiliaRendEspecificacoes.h"
#include "model/declaration/RendPJ.h"

#include <QPushButton>

#include <gtest/gtest.h>

namespace zirk::teste {
namespace {

class TfmTribExclTest : public AmbienteFicha
{
protected:
    TfmTribExcl *Abrir()
    {
        ficha = AbrirFicha<TfmTribExcl>("Rend. Sujeitos à Trib. Exclusiva/Definitiva");
        return ficha;
    }

    // Runs the dialog of a button, answered as the test says, until every answer is used.
    void Executar(QAbstractButton *botao)
    {
        botao->click();
        QApplication::processEvents();
        EXPECT_EQ(respostas.Restantes(), 0u);
    }

    // Answers one "A&dicionar" of the list dialog with that line.
    void AdicionarLinha(const QString &texto, const QString &valor)
    {
        respostas.Quando<TfmAuxiliarRendimentosTribExclusiva>(
            [](TfmAuxiliarRendimentosTribExclusiva &quadro) { quadro.btAdicionar->click(); });
        respostas.Quando<TFmEditarEspecificacaoRendimentos>(
            [texto, valor](TFmEditarEspecificacaoRendimentos &e) {
                e.eNome->setText(texto);
                e.ceValorPago->setText(valor);
                e.accept();
            });
    }

    TfmTribExcl *ficha = nullptr;
};

// The tests of TfmTribExclTest whose keys are pressed on the X server.
class TfmTribExclTeclado : public TfmTribExclTest
{
};

// A dependant's 13th salary from a legal entity shows in line 08; line 06 typed reaches the file.
TEST_F(TfmTribExclTeclado, LinhaDigitadaEDecimoTerceiroDoDependente)
{
    id = Guardar("11144477735", "ANA DE SOUZA", true);
    fachada->Lista<CadastroRendPJ>(id, true).Recuperar();
    auto rendimento = std::make_unique<RendPJ>();
    rendimento->SetEhDependente(true);
    rendimento->SetCpfBeneficiario("12345678909");
    rendimento->SetNomeFontePagadora("EMPRESA");
    rendimento->SetCGCCPF("11222333000181");
    rendimento->SetRendimentos(5000);
    rendimento->SetDecimoTerceiro(700);
    fachada->Lista<CadastroRendPJ>(id, true).Incluir(std::move(rendimento));
    fachada->Lista<CadastroRendPJ>(id, true).Salvar();

    ASSERT_NE(Abrir(), nullptr);
    EXPECT_EQ(ficha->bl13salarioDep->Texto().toStdString(), "700,00");
    Preencher(ficha->eAplicacoesFinanc, "1234,56", ficha->eValorOutros);
    EXPECT_EQ(ficha->blTotal->Texto().toStdString(), "1.934,56");
    SairDaFicha();
    EXPECT_EQ(RegistroNoDisco("RendTribExclusiva").at("RendAplicacoesFinanceiras"), "1234,56");
}

// Line 07 itemised: two lines added in the dialog are stored at once, "&Transportar" carries their
// total and their texts; a later cancel keeps the line, yet a line deleted meanwhile stays deleted.
TEST_F(TfmTribExclTest, LinhaItemizadaNoQuadroAuxiliar)
{
    Abrir();
    AdicionarLinha("ALUGUEL", "100,5");
    AdicionarLinha("PREMIO", "49,5");
    respostas.Quando<TfmAuxiliarRendimentosTribExclusiva>([](TfmAuxiliarRendimentosTribExclusiva &quadro) {
        EXPECT_EQ(quadro.PanTotal->text().toStdString(), "150,00 ");
        quadro.bOk->click();
    });
    Executar(ficha->BtQuadroAuxiliarOutros);
    EXPECT_DOUBLE_EQ(ficha->Registro()->GetOutros(), 150);
    EXPECT_EQ(ficha->eDescOutros->text().toStdString(), "ALUGUEL, PREMIO");
    EXPECT_EQ(ficha->Registro()->GetDescricaoOutros(), "ALUGUEL, PREMIO");
    ASSERT_EQ(NoDisco("RendOutros").size(), 2u);

    respostas.Quando<TfmAuxiliarRendimentosTribExclusiva>([](TfmAuxiliarRendimentosTribExclusiva &quadro) {
        quadro.gridEspecificacao->setCurrentCell(0, 1);
        quadro.btExcluir->click();
        EXPECT_EQ(quadro.gridEspecificacao->rowCount(), 1);
        quadro.reject();
    });
    Executar(ficha->BtQuadroAuxiliarOutros);
    EXPECT_DOUBLE_EQ(ficha->Registro()->GetOutros(), 150);
    ASSERT_EQ(NoDisco("RendOutros").size(), 1u);
    EXPECT_EQ(NoDisco("RendOutros")[0].at("Nome"), "PREMIO");
    SairDaFicha();
    EXPECT_EQ(RegistroNoDisco("RendTribExclusiva").at("Outros"), "150");
}

// Each line added comes selected, with "&Editar" and "E&xcluir" enabled; the total carried back goes
// through line 06's own check, as a value typed and left would: twelve digits are too many.
TEST_F(TfmTribExclTest, LinhaAdicionadaSelecionadaETotalConferido)
{
    Abrir();
    respostas.Quando<TfmAuxiliarRendimentosTribExclusiva>([](TfmAuxiliarRendimentosTribExclusiva &quadro) {
        for (int linha = 0; linha < 2; ++linha) {
            quadro.btAdicionar->click();
            EXPECT_EQ(quadro.gridEspecificacao->currentRow(), linha);
            EXPECT_TRUE(quadro.btEditar->isEnabled());
            EXPECT_TRUE(quadro.btExcluir->isEnabled());
        }
        EXPECT_EQ(quadro.PanTotal->text().toStdString(), "199.999.999.999,98 ");
        quadro.bOk->click();
    });
    for (const char *texto : {"CDB", "LCI"})
        respostas.Quando<TFmEditarEspecificacaoRendimentos>([texto](TFmEditarEspecificacaoRendimentos &e) {
            e.eNome->setText(texto);
            e.ceValorPago->setText("99999999999,99");
            e.accept();
        });
    mensagens->pedidos.clear();
    Executar(ficha->BtQuadroAuxiliarAplicacoes);
    ASSERT_EQ(mensagens->pedidos.size(), 1u);
    EXPECT_EQ(mensagens->pedidos[0].texto, "Valor informado excede o tamanho do campo.");
}

// A total of zero over a line of 150,00 asks first: "Não" keeps 150,00, "Sim" carries 0; a new line
// without text or value is dropped.
TEST_F(TfmTribExclTeclado, TotalZeroPerguntaAntes)
{
    Abrir();
    Preencher(ficha->eAplicacoesFinanc, "150", ficha->eValorOutros);
    AdicionarLinha("", "10");
    AdicionarLinha("SEM VALOR", "0");
    respostas.Quando<TfmAuxiliarRendimentosTribExclusiva>([](TfmAuxiliarRendimentosTribExclusiva &quadro) {
        EXPECT_EQ(quadro.gridEspecificacao->rowCount(), 0);
        quadro.bOk->click();
    });
    mensagens->respostas = {ResultadoModal::Nao};
    Executar(ficha->BtQuadroAuxiliarAplicacoes);
    ASSERT_EQ(mensagens->pedidos.size(), 1u);
    EXPECT_EQ(mensagens->pedidos[0].texto, "Deseja que seja transportado valor ZERO?");
    EXPECT_DOUBLE_EQ(ficha->eAplicacoesFinanc->Value(), 150);

    respostas.Quando<TfmAuxiliarRendimentosTribExclusiva>(
        [](TfmAuxiliarRendimentosTribExclusiva &quadro) { quadro.bOk->click(); });
    mensagens->respostas = {ResultadoModal::Sim};
    Executar(ficha->BtQuadroAuxiliarAplicacoes);
    EXPECT_DOUBLE_EQ(ficha->Registro()->GetRendAplicacoesFinanceiras(), 0);
}

// The rows are counted with an ordinary integer: a list of 300 lines shows them all and carries
// their whole total (a byte-sized counter would have wrapped after 255).
TEST_F(TfmTribExclTest, ListaLongaNaoDaAVolta)
{
    id = Guardar("11144477735", "ANA DE SOUZA", true);
    auto lista = fachada->Lista<CadastroRendEspecificacoes>(id, "RendDependentes").Recuperar();
    for (int i = 1; i <= 300; ++i) {
        auto linha = std::make_unique<RendEspecificacao>();
        linha->SetChave(lista->IncrementarUltimoNroOrdem());
        linha->SetNome("LINHA " + std::to_string(i));
        linha->SetValor(1);
        fachada->Lista<CadastroRendEspecificacoes>(id, "RendDependentes").Incluir(std::move(linha));
    }
    fachada->Lista<CadastroRendEspecificacoes>(id, "RendDependentes").Salvar();
    Abrir();
    int linhas = 0;
    respostas.Quando<TfmAuxiliarRendimentosTribExclusiva>([&](TfmAuxiliarRendimentosTribExclusiva &quadro) {
        linhas = quadro.gridEspecificacao->rowCount();
        quadro.bOk->click();
    });
    Executar(ficha->BtQuadroAuxiliarRendTribExc);
    EXPECT_EQ(linhas, 300);
    EXPECT_DOUBLE_EQ(ficha->Registro()->GetRendDependentes(), 300);
}

// The line's value is taken as "&Ok" closes the editor: a text whose points are no thousands separators
// ("1.5", stored as 15 before) is refused with its box, the editor left open to type it again.
TEST(TFmEditarEspecificacaoRendimentosTest, ValorSemMilharesRecusadoNoOk)
{
    AplicacaoQt::Garantir();
    MensagensGravadas caixas;
    TFmEditarEspecificacaoRendimentos editor(caixas);
    auto *ok = editor.findChild<QPushButton *>("bOk");
    editor.ceValorPago->setText("1.5");
    ok->click();
    EXPECT_NE(editor.result(), QDialog::Accepted);
    ASSERT_EQ(caixas->pedidos.size(), 1u);
    EXPECT_EQ(caixas->pedidos[0].texto, TCurrencyEdit::ValorInvalido);
    editor.ceValorPago->setText("1.500");
    ok->click();
    EXPECT_EQ(editor.result(), QDialog::Accepted);
    EXPECT_DOUBLE_EQ(editor.ceValorPago->Value(), 1500);
    EXPECT_EQ(caixas->pedidos.size(), 1u);
}

} // namespace
} // namespace zirk::teste
