#include "AmbienteFicha.h"
#include "Teclado.h"
#include "gui/common/AjudaZirk.h"
#include "gui/common/TPanelLink.h"
#include "gui/controls/TEditorCelula.h"
#include "gui/controls/TXStringGrid.h"
#include "gui/sheets/assetsdebts/TfmBens.h"
#include "gui/sheets/identification/TFMContribuinte.h"
#include "gui/sheets/identification/TFMDependentes.h"
#include "gui/sheets/incomes/TFMRendPJ.h"
#include "gui/sheets/incomes/TFMRendPjDependentes.h"
#include "gui/sheets/incomes/TfmImpPago.h"
#include "gui/sheets/incomes/TfmRendPF.h"
#include "gui/sheets/incomes/TfmRendimentoIsento.h"
#include "gui/sheets/kit/GradeFicha.h"
#include "gui/sheets/rural/TfmResultadoAR.h"
#include "gui/sheets/summaries/TfmTransportes.h"
#include "model/declaration/RendimentoPFExterior.h"

#include <QRadioButton>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace zirk::teste {
namespace {

class AjudaDasFichasTest : public AmbienteFicha
{
protected:
    void Abrir()
    {
        AbrirGravada();
        janela->resize(1000, 700);
        MostrarAtiva(*janela);
    }

    // F1 pressed on the X server with the focus on the control of that name in the sheet shown: the
    // topic the help was asked at.
    std::string TopicoDoF1(const char *controle)
    {
        auto *alvo = janela->Navegacao().FichaAtual()->findChild<QWidget *>(controle);
        if (!alvo)
            return std::string("no control ") + controle;
        alvo->setFocus();
        QApplication::processEvents();
        mensagens->pedidos.clear();
        teclado::Pressionar(Qt::Key_F1);
        if (mensagens->pedidos.size() != 1)
            return "no help asked";
        const std::string &texto = mensagens->pedidos[0].texto;
        const auto inicio = texto.find("(tópico ");
        return inicio == std::string::npos ? texto
                                           : texto.substr(inicio + 9, texto.find(')', inicio) - inicio - 9);
    }

    TFMContribuinte *Contribuinte() const
    {
        return dynamic_cast<TFMContribuinte *>(janela->Navegacao().FichaAtual());
    }
};

// F1 on a control opens its own topic, or its sheet's when it has none; the tree asks for the topic of
// the sheet shown, which for some sheets follows the model of the declaration.
TEST_F(AjudaDasFichasTest, F1NosControlesDasFichas)
{
    struct Caso
    {
        ClasseFicha classe;
        const char *controle;
        const char *topico;
        const char *arvore;
    };
    const Caso casos[] = {
        {ClasseFicha::De<TFMContribuinte>(), "LBLEDTContribuinte", "3002", "3001"},
        {ClasseFicha::De<TFMContribuinte>(), "LBLEDTDataNascimento", "3005", "3001"},
        {ClasseFicha::De<TFMContribuinte>(), "CBCodigoNaturezaOcupacao", "3004", "3001"},
        {ClasseFicha::De<TFMContribuinte>(), "LBLEDTEndereco", "3003", "3001"},
        {ClasseFicha::De<TFMContribuinte>(), "LBLEDTCEP", "3003", "3001"},
        {ClasseFicha::De<TfmBens>(), "gbTipobem", "7501", "7501"},
        {ClasseFicha::De<TFMRendPJ>(), "eRendimentos", "3902", "3902"},
        {ClasseFicha::De<TFMRendPjDependentes>(), "eRendimentos", "3901", "3901"},
        {ClasseFicha::De<TFMDependentes>(), "gbTipoDep", "6501", "6501"},
        {ClasseFicha::De<TfmRendimentoIsento>(), "ceIsentoPeculio", "5502", "5501"},
        {ClasseFicha::De<TfmRendimentoIsento>(), "ceIsentoOutros", "5511", "5501"},
        {ClasseFicha::De<TfmRendPF>(), "SGRendimentos", "4001", "4001"},
        {ClasseFicha::De<TfmImpPago>(), "ceImpPagoExt", "4501", "4501"},
        {ClasseFicha::De<TfmResultadoAR>(), "cePrejuizoExercicioAnterior", "9015", "9504"},
    };
    Abrir();
    for (const Caso &caso : casos) {
        IrParaClasse(caso.classe);
        EXPECT_EQ(TopicoDoF1(caso.controle), caso.topico)
            << janela->Navegacao().FichaAtual()->GetNomeFicha() << " " << caso.controle;
        EXPECT_EQ(AjudaZirk::ContextoDe(janela->Navegacao().Arvore()), std::stoi(caso.arvore))
            << janela->Navegacao().FichaAtual()->GetNomeFicha();
    }
    // The itemising buttons take no focus; their topic is asked from them all the same.
    IrParaClasse(ClasseFicha::De<TfmRendimentoIsento>());
    EXPECT_EQ(AjudaZirk::ContextoDe(
                  janela->Navegacao().FichaAtual()->findChild<QWidget *>("BtQuadroAuxiliarLucros")),
              3003);
}

TEST_F(AjudaDasFichasTest, SimplificadaTemTopicosProprios)
{
    id = Guardar("11144477735", "ANA DE SOUZA", false);
    janela = std::make_unique<TFMPrincipal>(Servicos());
    janela->AtivarDeclaracao(id);
    MostrarAtiva(*janela);
    for (const auto &[classe, topico] : {std::pair {ClasseFicha::De<TFMRendPJ>(), 10502},
                                         {ClasseFicha::De<TFMRendPjDependentes>(), 10504},
                                         {ClasseFicha::De<TfmTransportes>(), 13501}}) {
        IrParaClasse(classe);
        EXPECT_EQ(AjudaZirk::ContextoDe(janela->Navegacao().Arvore()), topico)
            << janela->Navegacao().FichaAtual()->GetNomeFicha();
    }
    janela->AtivarDeclaracao(std::nullopt);
    EXPECT_EQ(AjudaZirk::ContextoDe(janela->Navegacao().Arvore()), AjudaZirk::Conteudo)
        << "no sheet, no topic";
}

// While the address is abroad its controls tell the address abroad; back in Brazil, the address.
TEST_F(AjudaDasFichasTest, EnderecoNoExteriorMudaOTopico)
{
    Abrir();
    IrParaClasse(ClasseFicha::De<TFMContribuinte>());
    TFMContribuinte *ficha = Contribuinte();
    ASSERT_NE(ficha, nullptr);
    const std::vector<QWidget *> seguem = {ficha->LBLEDTCEP,         ficha->gbPaises, ficha->LBLEDTEndereco,
                                           ficha->LBLEDTDDDTelefone, ficha->btCEP,    ficha->RGTipoEndereco};
    for (const auto &[tipo, topico] : {std::pair {"No Exterior", 83}, {"No Brasil", 3003}}) {
        Marcar(ficha->RGTipoEndereco, tipo);
        for (QWidget *controle : seguem)
            EXPECT_EQ(AjudaZirk::ContextoDe(controle), topico)
                << tipo << " " << controle->objectName().toStdString();
        EXPECT_EQ(AjudaZirk::ContextoDe(ficha->gbMunicipio), 3003) << "never shown abroad";
        EXPECT_EQ(AjudaZirk::ContextoDe(ficha->LBLEDTContribuinte), 3002);
    }
}

// The tests of AjudaDasFichasTest whose keys are pressed on the X server.
class AjudaDasFichasTeclado : public AjudaDasFichasTest
{
};

// In the street-type and municipality boxes a letter takes the first row that begins with it (in upper
// case), and the choice reaches the file; a letter no row begins with changes nothing.
TEST_F(AjudaDasFichasTeclado, InicialDigitadaEscolheALinha)
{
    Abrir();
    IrParaClasse(ClasseFicha::De<TFMContribuinte>());
    TFMContribuinte *ficha = Contribuinte();
    ASSERT_NE(ficha, nullptr);
    const auto primeiraCom = [](const TGridBox *caixa, char letra) {
        for (int i = 0; i < caixa->Count(); ++i)
            if (!caixa->GetCell(i, 0).empty() && caixa->GetCell(i, 0)[0] == letra)
                return i;
        return -1;
    };
    const auto semLinha = [&](const TGridBox *caixa) {
        for (char letra = 'A'; letra <= 'Z'; ++letra)
            if (primeiraCom(caixa, letra) < 0)
                return letra;
        return '\0';
    };

    TGridBox *tipo = ficha->gbTipoLogradouros;
    const int rua = primeiraCom(tipo, 'R');
    ASSERT_GE(rua, 0);
    tipo->setFocus();
    // The box's own search by letter.
    teclado::Digitar("r");
    EXPECT_EQ(tipo->ItemIndex(), rua);
    EXPECT_EQ(tipo->text().toStdString(), tipo->GetCell(rua, 0));
    const char nenhuma = semLinha(tipo);
    ASSERT_NE(nenhuma, '\0');
    teclado::Digitar(QString(QChar(nenhuma)).toLower());
    EXPECT_EQ(tipo->text().toStdString(), tipo->GetCell(rua, 0)) << "no row: no change";
    teclado::Digitar("1");
    EXPECT_EQ(tipo->text().toStdString(), "1") << "other keys are typed as usual";
    // A kind no row has would be refused as the box is left: the row is chosen again.
    teclado::Pressionar(Qt::Key_Backspace);
    teclado::Digitar("r");

    Preencher(ficha->GBuf, "sp", ficha->LBLEDTEndereco);
    TGridBox *municipio = ficha->gbMunicipio;
    ASSERT_TRUE(municipio->isEnabled());
    const int comS = primeiraCom(municipio, 'S');
    ASSERT_GE(comS, 0);
    municipio->setFocus();
    teclado::Digitar("s");
    EXPECT_EQ(municipio->text().toStdString(), municipio->GetCell(comS, 0));
    ficha->LBLEDTEndereco->setFocus();
    QApplication::processEvents();
    SairDaFicha();
    EXPECT_EQ(RegistroNoDisco("Contribuinte", "Endereco/Municipio").at("Descricao"),
              municipio->GetCell(comS, 0));
}

// The holder's month grid tells the main window after each cell, so that the pending-issue panel
// follows what is typed: the issue of the book-keeping above the income goes once the income is typed.
TEST_F(AjudaDasFichasTeclado, GradeDeMesesAtualizaAsPendencias)
{
    Iniciar(false, false, true);
    Abrir();
    IrParaClasse(ClasseFicha::De<TfmRendPF>());
    auto *ficha = dynamic_cast<TfmRendPF *>(janela->Navegacao().FichaAtual());
    ASSERT_NE(ficha, nullptr);
    const auto digitar = [&](int coluna, const QString &texto) {
        ficha->SGRendimentos->setFocus();
        ficha->Grade().Selecionar(ficha->Grade().ColunaDoValor(coluna), 1);
        teclado::Digitar(texto);
        teclado::Pressionar(Qt::Key_Return);
        QApplication::processEvents();
    };
    const auto fichaPendente = [&] {
        const TPanelLink *lista = janela->Pendencias().ListaDoPainel();
        if (!lista)
            return false;
        for (const TLabelLink *linha : lista->Linhas())
            if (linha->Texto() == QString::fromUtf8(RendimentoPFExterior::Ficha))
                return true;
        return false;
    };
    digitar(5, "100");
    janela->AcompanhamentoDePendencias().Verificar();
    ASSERT_TRUE(fichaPendente()) << "the book-keeping above the income";
    ficha->SGRendimentos->setFocus();
    QApplication::processEvents();
    // A value that arrives without any change of focus (as one dropped from the calculator).
    const TPanelLink *antes = janela->Pendencias().ListaDoPainel();
    ficha->SGRendimentos->SoltarNaCelula(ficha->Grade().ColunaDoValor(0), 1, "500");
    EXPECT_NE(janela->Pendencias().ListaDoPainel(), antes) << "checked again";
    EXPECT_FALSE(fichaPendente());
}

} // namespace
} // namespace zirk::teste
