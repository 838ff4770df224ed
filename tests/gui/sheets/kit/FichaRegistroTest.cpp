#include "gui/sheets/kit/FichaRegistro.h"
#include "AmbienteFicha.h"
#include "gui/controls/NovosControles.h"
#include "gui/mainwindow/CatalogoFichas.h"
#include "gui/sheets/incomes/TfmRendimentoIsento.h"
#include "model/declaration/CadastroRendIsentosNaoTributaveis.h"
#include "model/declaration/RendIsentosNaoTributaveis.h"

#include <gtest/gtest.h>

namespace zirk::teste {
namespace {

// The node of the tree.
const char *const Titulo = "Rend. Isentos e Não-tributáveis";
const char *const CampoPeculio = "Pecúlio";

// A record sheet of one field, standing for the exempt incomes: the kit's part, not the sheet.
class FichaRegistroDeTeste : public FichaRegistro<RendIsentosNaoTributaveis>
{
public:
    explicit FichaRegistroDeTeste(const ContextoFicha &contexto)
        : FichaRegistro(contexto,
                        OperacoesRegistro<RendIsentosNaoTributaveis>::Da<CadastroRendIsentosNaoTributaveis>())
    {
        using C = CampoFicha<RendIsentosNaoTributaveis>;
        campos.Ligar(C::Moeda(valor, CampoPeculio, &RendIsentosNaoTributaveis::GetIsentoPeculio,
                              &RendIsentosNaoTributaveis::SetIsentoPeculio));
        Detalhe()->addWidget(valor, 0, 0);
        SetPrimeiroControle(valor);
    }

    TCurrencyEdit *valor = NovosControles::Moeda("valor", Mensagens());
};

class FichaRegistroTest : public AmbienteFicha
{
protected:
    FichaRegistroTest()
    {
        catalogo->Registrar(ClasseFicha::De<TfmRendimentoIsento>(), [](const ContextoFicha &contexto) {
            return std::make_shared<FichaRegistroDeTeste>(contexto);
        });
    }
    ~FichaRegistroTest() override { catalogo->Registrar(ClasseFicha::De<TfmRendimentoIsento>(), nullptr); }
};

// The tests of FichaRegistroTest whose keys are pressed on the X server.
class FichaRegistroTeclado : public FichaRegistroTest
{
};

// The record is read on loading, every edit marks the sheet, leaving writes it; a pending issue
// lands on its field, and a label the sheet lacks is refused naming the sheet.
TEST_F(FichaRegistroTeclado, EdicaoGravadaAoSairEPendenciaNoCampo)
{
    auto *ficha = AbrirFicha<FichaRegistroDeTeste>(Titulo);
    ASSERT_NE(ficha, nullptr);
    const std::string tituloDaFicha = ficha->GetNomeFicha();
    Preencher(ficha->valor, "321,09");
    EXPECT_TRUE(ficha->GetModificado());
    SairDaFicha();
    EXPECT_EQ(RegistroNoDisco("RendimentosIsento").at("IsentoPeculio"), "321,09");

    janela->MostrarCampo(id, Pendencia(true, tituloDaFicha, CampoPeculio, "falta", 0));
    EXPECT_TRUE(ficha->valor->hasFocus());
    EXPECT_EQ(ficha->valor->text().toStdString(), "321,09");
    EXPECT_EQ(ficha->ControleDe("Outro"), nullptr);
}

} // namespace
} // namespace zirk::teste
