#include "gui/sheets/incomes/TfrWizardComprovante.h"
#include "AmbienteFicha.h"

#include <gtest/gtest.h>

#include <QImage>

#include <filesystem>

namespace zirk::teste {
namespace {

class TfrWizardComprovanteTest : public AmbienteFicha
{
protected:
    void AbrirJanela(bool completa)
    {
        AbrirGravada(completa);
        janela->resize(1000, 700);
        MostrarAtiva(*janela);
        janela->Navegacao().IrParaFicha("Bens e Direitos");
    }

    // Types a value into a money field of the wizard and leaves it.
    static void Valor(TCurrencyEdit *campo, const QString &texto)
    {
        campo->setFocus();
        campo->setText(texto);
        campo->TomarTexto();
    }
};

// The menu command runs the wizard on the open declaration. A private pension without its type
// refuses "&Finalizar" (the value would be dropped); with the type chosen the statement reaches the
// incomes from legal entities, the exempt "Outros" line with the daily allowances and the payments.
TEST_F(TfrWizardComprovanteTest, FinalizarRecusadoSemTipoDePrevidencia)
{
    AbrirJanela(true);
    int paginaAposRecusa = -1;
    bool finalizado = false;
    respostas.Quando<TfrWizardComprovante>([&](TfrWizardComprovante &assistente) {
        assistente.btAvancar->click();
        assistente.tabDadosFonte->leNomeFonte->setText("EMPRESA X");
        assistente.tabDadosFonte->leNIFonte->setText("11222333000181");
        assistente.btAvancar->click();
        Valor(assistente.tabRendimentos->eTotalRendimentos, "40000");
        Valor(assistente.tabRendimentos->eImpostoRetidoFonte, "900");
        Valor(assistente.tabRendimentos->eContribuicaoPrevidenciaPrivada, "1200");
        assistente.btAvancar->click();
        Valor(assistente.tabIsentos->eDiariasAjudaCusto, "100");
        assistente.btAvancar->click();
        EXPECT_EQ(assistente.btAvancar->text().toStdString(), "&Finalizar");
        assistente.btAvancar->click();
        paginaAposRecusa = assistente.pcWizard->currentIndex();
        QApplication::processEvents();
        const QImage imagem = assistente.grab().toImage();
        EXPECT_TRUE(imagem.save(
            QString::fromStdString((std::filesystem::current_path() / "assistente.png").string())));
        assistente.tabRendimentos->rbPrevidencia->click();
        for (int i = 0; i < 3; ++i)
            assistente.btAvancar->click();
        finalizado = assistente.result() == QDialog::Accepted;
    });
    Acao("miComprovante")->trigger();
    QApplication::processEvents();

    EXPECT_EQ(respostas.Restantes(), 0u);
    EXPECT_EQ(paginaAposRecusa, 2) << "back on the page of the deductions";
    EXPECT_TRUE(finalizado);
    const std::vector<std::string> textos = Mensagens();
    ASSERT_EQ(textos.size(), 3u);
    EXPECT_EQ(textos[0], TfrWizardComprovante::FaltaTipo) << "leaving the page tells it";
    EXPECT_EQ(textos[1], TfrWizardComprovante::FaltaTipo) << "and Finalizar refuses";
    EXPECT_EQ(textos[2], TfrWizardComprovante::Sucesso);

    const auto fontes = NoDisco("RendsPJ/Titular");
    ASSERT_EQ(fontes.size(), 1u);
    EXPECT_EQ(fontes[0].at("NomeFontePagadora"), "EMPRESA X");
    const auto pagamentos = NoDisco("Pagamentos");
    ASSERT_EQ(pagamentos.size(), 1u);
    EXPECT_EQ(pagamentos[0].at("Codigo"), "13");
    EXPECT_EQ(pagamentos[0].at("ValorPago"), "1200");
    const auto isentos = RegistroNoDisco("RendimentosIsento");
    EXPECT_EQ(isentos.at("IsentoOutros"), "100");
    EXPECT_EQ(isentos.at("IsentoDescricao"), " Diárias e ajuda de custo");
}

// In the simplified model the deductions cannot be typed and the notice says why; the statement of a
// dependant reaches the dependants' incomes and the other-income record.
TEST_F(TfrWizardComprovanteTest, SimplificadaDependente)
{
    AbrirJanela(false);
    respostas.Quando<TfrWizardComprovante>([&](TfrWizardComprovante &assistente) {
        EXPECT_FALSE(assistente.tabRendimentos->eContribuicaoPrevidenciaOficial->isEnabled());
        EXPECT_FALSE(assistente.tabRendimentos->ePensaoAlimenticia->isEnabled());
        EXPECT_FALSE(assistente.tabRendimentos->lAvisoSimplificda->isHidden());
        assistente.tabInicial->rbDependente->click();
        assistente.tabInicial->leCpfDependente->setText("12345678909");
        assistente.btAvancar->click();
        assistente.tabDadosFonte->leNomeFonte->setText("EMPRESA Y");
        assistente.tabDadosFonte->leNIFonte->setText("11222333000181");
        assistente.btAvancar->click();
        Valor(assistente.tabRendimentos->eTotalRendimentos, "8000");
        assistente.btAvancar->click();
        Valor(assistente.tabIsentos->eIndenizacoesRescisaoContrato, "300");
        assistente.btAvancar->click();
        Valor(assistente.tabTribExclusiva->eDecimoTerceiro, "650");
        assistente.btAvancar->click();
    });
    Acao("miComprovante")->trigger();
    QApplication::processEvents();
    EXPECT_EQ(respostas.Restantes(), 0u);

    const auto fontes = NoDisco("RendsPJ/Dependente");
    ASSERT_EQ(fontes.size(), 1u);
    EXPECT_EQ(fontes[0].at("NomeFontePagadora"), "EMPRESA Y");
    const auto outros = RegistroNoDisco("RendImpostoPago");
    EXPECT_EQ(outros.at("RendTribIsenNTribDependentes"), "300");
    EXPECT_EQ(outros.at("RendTribExcl13Dependentes"), "650");
}

// A dependant's CPF refused holds the first page, whichever way it is left (another control, the next
// page): the keyboard stays in the field, its text selected for the correction; told once for the
// text typed when the page is turned again with nothing typed since; the CPF carried is the one taken.
TEST_F(TfrWizardComprovanteTest, CpfDoDependenteRecusadoSeguraAPaginaENaoEhTransportado)
{
    AbrirJanela(false);
    struct Segura
    {
        int pagina = -1;
        bool noCampo = false;
        bool selecionado = false;
    };
    std::vector<Segura> seguras;
    respostas.Quando<TfrWizardComprovante>([&](TfrWizardComprovante &assistente) {
        QLineEdit *cpf = assistente.tabInicial->leCpfDependente;
        const auto segura = [&] {
            QApplication::processEvents();
            seguras.push_back({assistente.pcWizard->currentIndex(), QApplication::focusWidget() == cpf,
                               cpf->hasSelectedText() && cpf->selectedText() == cpf->text()});
        };
        assistente.tabInicial->rbDependente->click();
        cpf->setText("12345678900");
        assistente.btCancelar->setFocus();
        segura();
        assistente.btAvancar->click();
        segura();
        cpf->setText("12345678909");
        assistente.btAvancar->click();
        assistente.tabDadosFonte->leNomeFonte->setText("EMPRESA Y");
        for (int pagina = 1; pagina < 5; ++pagina)
            assistente.btAvancar->click();
    });
    Acao("miComprovante")->trigger();
    QApplication::processEvents();
    EXPECT_EQ(respostas.Restantes(), 0u);

    ASSERT_EQ(seguras.size(), 2u);
    for (const Segura &segura : seguras) {
        EXPECT_EQ(segura.pagina, 0);
        EXPECT_TRUE(segura.noCampo);
        EXPECT_TRUE(segura.selecionado);
    }
    const std::vector<std::string> textos = Mensagens();
    ASSERT_EQ(textos.size(), 2u) << ::testing::PrintToString(textos);
    EXPECT_EQ(textos[0], "Número de inscrição no CPF inválido ou em branco.");
    EXPECT_EQ(textos[1], TfrWizardComprovante::Sucesso);
    const auto fontes = NoDisco("RendsPJ/Dependente");
    ASSERT_EQ(fontes.size(), 1u);
    EXPECT_EQ(fontes[0].at("CpfBeneficiario"), "12345678909");
}

} // namespace
} // namespace zirk::teste
