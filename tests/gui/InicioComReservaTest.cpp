#include "AmbienteJanela.h"
#include "base/files/GravacaoSegura.h"
#include "common/FalhaEsperada.h"
#include "model/declaration/CadastroDeclaracoes.h"
#include "store/core/ERepositorioXMLError.h"

#include <QAction>

#include <gtest/gtest.h>

namespace zirk::teste {
namespace {

// The start of the program after a restore that was cut short: the window tells, once, what the
// store put back or had to hold back, and only the declaration of that restore is held back.
class InicioComReservaTest : public JanelaAberta
{
protected:
    InicioComReservaTest()
        : ana(Guardar("11144477735", "ANA DE SOUZA"))
        , bia(Guardar("52998224725", "BIA DE SOUZA"))
    {
    }

    // A restore of Ana's declaration stopped half-way (its reserve made, the declaration saved under
    // the copy's name), then the program gone; the window makes the next program's facade.
    void Interromper()
    {
        fachada->Cadastro<CadastroDeclaracoes>().ReservarDeclaracao(ana);
        IdDeclaracao copia = ana;
        copia.SetNome("NOME DA CÓPIA");
        fachada->Cadastro<CadastroDeclaracoes>().RecuperarDeclaracao(copia);
        fachada->Cadastro<CadastroDeclaracoes>().SalvarDeclaracao(copia);
        fachada->Cadastro<CadastroDeclaracoes>().LimparReferenciasRepositorio();
        fachada.reset();
        mensagens->pedidos.clear();
    }

    // The window makes the next program's facade over the data folder, with the test's tables.
    void Iniciar()
    {
        ServicosPrograma servicos = Servicos();
        servicos.fachada = [this]() -> std::shared_ptr<IFachadaZirk> {
            return OutroPrograma();
        };
        janela = std::make_unique<TFMPrincipal>(servicos);
        janela->FormActivate();
    }

    IdDeclaracao ana, bia;
};

TEST_F(InicioComReservaTest, InicioDizUmaVezQualDeclaracaoDevolveu)
{
    Interromper();
    Iniciar();
    EXPECT_EQ(Mensagens(),
              std::vector<std::string> {"Uma operação sobre a declaração de ANA DE SOUZA (CPF "
                                        "111.444.777-35) (restauração de cópia, importação ou "
                                        "gravação para entrega) foi interrompida; a declaração "
                                        "anterior foi mantida."});
    janela->FormActivate();
    EXPECT_EQ(Mensagens().size(), 1u) << "told once";
    EXPECT_EQ(OutroPrograma()->Cadastro<CadastroDeclaracoes>().RecuperarIdDeclaracao(ana.GetCPF())->GetNome(),
              "ANA DE SOUZA");
    janela->AtivarDeclaracao(ana);
    EXPECT_NE(janela->windowTitle().toStdString().find("ANA DE SOUZA"), std::string::npos);
}

// A data folder that takes no write: the reserve stays and its declaration is held back, with the
// reason; the other declarations open, and the commands over stored declarations stay enabled.
TEST_F(InicioComReservaTest, PastaSemGravacaoRetemSoADeclaracaoDaReserva)
{
    Interromper();
    ambiente.SimularFalha([](const std::string &, GravacaoSegura::Etapa) { return true; });
    Iniciar();
    for (const char *nome : {"miAbrir", "tbtAbrir", "miExcluir", "miPreparar", "tbtPreparar"})
        EXPECT_TRUE(Acao(nome)->isEnabled()) << nome;
    ASSERT_EQ(Mensagens().size(), 1u);
    EXPECT_EQ(
        Mensagens()[0].rfind("Uma operação sobre a declaração de NOME DA CÓPIA (CPF 111.444.777-35) "
                             "(restauração de cópia, importação ou gravação para entrega) foi "
                             "interrompida e não pôde ser desfeita (Repositório XML - Erro devolvendo a "
                             "reserva do arquivo ",
                             0),
        0u)
        << Mensagens()[0];
    EXPECT_NE(MensagemDaFalha<std::exception>([&] {
                  janela->AtivarDeclaracao(ana);
              }).find(mensagens::xml::DeclaracaoRetida),
              std::string::npos);
    janela->AtivarDeclaracao(bia);
    EXPECT_NE(janela->windowTitle().toStdString().find("BIA DE SOUZA"), std::string::npos);
    ambiente.SimularFalha(nullptr);
}

} // namespace
} // namespace zirk::teste
