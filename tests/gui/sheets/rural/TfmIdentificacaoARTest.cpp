#include "gui/sheets/rural/TfmIdentificacaoAR.h"
#include "AmbienteFicha.h"
#include "Teclado.h"
#include "common/model/TabelasRuraisDeTeste.h"
#include "gui/sheets/rural/TfrAvisoAberturaAR.h"
#include "model/rural/AtividadeRural.h"
#include "model/rural/CadastroIdentificacaoAR.h"
#include "model/rural/IdentificacaoAR.h"

#include <gtest/gtest.h>

namespace zirk::teste {
namespace {

constexpr const char *IdBrasil = "Dados e Identificação do Imóvel Explorado - Brasil";
constexpr const char *IdExterior = "Dados e Identificação do Imóvel Explorado - Exterior";

class TfmIdentificacaoARTest : public AmbienteFicha
{
protected:
    void SetUp() override { AcrescentarTabelasRurais(*tabelas); }

    TfmIdentificacaoAR *Ir(const char *titulo)
    {
        janela->Navegacao().IrParaFicha(titulo);
        QApplication::processEvents();
        return dynamic_cast<TfmIdentificacaoAR *>(janela->Navegacao().FichaAtual());
    }

    void DigitarImovel(TfmIdentificacaoAR *f, const char *codigo, const char *nome, const char *dvn,
                       const char *area, const char *participacao, const char *condicao)
    {
        Preencher(f->gbCodImovel, codigo, f->eNomeImovel);
        Preencher(f->eNomeImovel, nome, f->eLocalizacao);
        Preencher(f->eLocalizacao, "ESTRADA VELHA KM 12", *dvn ? f->eNumeroDVN : f->meArea);
        if (*dvn)
            Preencher(f->eNumeroDVN, dvn, f->meArea);
        Preencher(f->meArea, area, f->meParticipacao);
        Preencher(f->meParticipacao, participacao, f->gbCondExploracao);
        Preencher(f->gbCondExploracao, condicao, f->gbCodImovel);
    }
};

// The tests of TfmIdentificacaoARTest whose keys are pressed on the X server.
class TfmIdentificacaoARTeclado : public TfmIdentificacaoARTest
{
};

// Both sets typed: the number at the land registry is asked for in Brasil only, each node shows
// its own properties, and the file holds each set in its own element.
TEST_F(TfmIdentificacaoARTeclado, ImoveisDeCadaConjuntoEmSeuElemento)
{
    auto *ficha = AbrirFicha<TfmIdentificacaoAR>(IdBrasil);
    ASSERT_NE(ficha, nullptr);
    EXPECT_TRUE(ficha->gbCodImovel->hasFocus());
    EXPECT_TRUE(ficha->eNumeroDVN->isVisible());
    DigitarImovel(ficha, "10", "FAZENDA BOA VISTA", "12345679", "1250,5", "100", "1");
    EXPECT_EQ(ficha->bvlCodImovel->Texto().toStdString(), "Agricultura");
    EXPECT_EQ(ficha->bvlCondExploracao->Texto().toStdString(), "Proprietário");

    ASSERT_EQ(Ir(IdExterior), ficha);
    EXPECT_EQ(ficha->GetNomeFicha(), IdExterior);
    EXPECT_FALSE(ficha->eNumeroDVN->isVisible());
    EXPECT_EQ(ficha->eNomeImovel->text().toStdString(), "");
    DigitarImovel(ficha, "11", "ESTANCIA DEL SUR", "", "300", "50", "2");

    Ir(IdBrasil);
    EXPECT_EQ(ficha->Quantidade(), 1);
    EXPECT_EQ(ficha->eNomeImovel->text().toStdString(), "FAZENDA BOA VISTA");
    SairDaFicha();

    const auto brasil = NoDisco("ATIVIDADERURAL_BRASIL/IdsAR");
    ASSERT_EQ(brasil.size(), 1u);
    EXPECT_EQ(brasil[0].at("NomeImovel"), "FAZENDA BOA VISTA");
    EXPECT_EQ(brasil[0].at("NumeroDVN"), "12345679");
    EXPECT_EQ(brasil[0].at("Area"), "1250,5");
    const auto exterior = NoDisco("ATIVIDADERURAL_EXTERIOR/IdsAR");
    ASSERT_EQ(exterior.size(), 1u);
    EXPECT_EQ(exterior[0].at("NomeImovel"), "ESTANCIA DEL SUR");
    EXPECT_EQ(exterior[0].at("CondicaoExploracao"), "2");
    EXPECT_EQ(exterior[0].at("Pais"), "Exterior");
}

// The checks of leaving a field: the activities that require a name say so in the sheet's words,
// and the share a condition allows is told while the condition stays as typed.
TEST_F(TfmIdentificacaoARTeclado, ConferenciasAoSair)
{
    auto *ficha = AbrirFicha<TfmIdentificacaoAR>(IdBrasil);
    ficha->gbCodImovel->setFocus();
    teclado::Digitar("1");
    EXPECT_EQ(ficha->bvlCodImovel->Texto().toStdString(), "") << "a code is checked only whole";
    teclado::Digitar("2");
    EXPECT_EQ(ficha->bvlCodImovel->Texto().toStdString(), "Extração vegetal");
    ficha->eNomeImovel->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(ficha->Atual()->GetCodigo(), "12");
    Preencher(ficha->eNomeImovel, "", ficha->eLocalizacao);
    ASSERT_EQ(mensagens->pedidos.size(), 1u);
    EXPECT_EQ(mensagens->pedidos[0].texto,
              "Para códigos 10,11 ou 12, é obrigatória a informação do nome do imóvel.");
    EXPECT_TRUE(ficha->eNomeImovel->hasFocus());
    Preencher(ficha->eNomeImovel, "SITIO", ficha->meParticipacao);
    Preencher(ficha->meParticipacao, "100", ficha->gbCondExploracao);
    Preencher(ficha->gbCondExploracao, "2", ficha->gbCodImovel);
    ASSERT_EQ(mensagens->pedidos.size(), 2u);
    EXPECT_EQ(mensagens->pedidos[1].texto,
              "Para condomínio ou parceria, o percentual de participação não pode ser de 100%.");
    EXPECT_EQ(ficha->Atual()->GetCondicaoExploracao(), "2");
    EXPECT_TRUE(ficha->gbCodImovel->hasFocus());
}

// A property whose stored code this year's table has not (last year's, brought by an import): the sheet
// shown and left as it was shows nothing and holds nothing, the code being the pending list's to tell;
// walked on to the next field, the code box tells it and keeps the keyboard.
TEST_F(TfmIdentificacaoARTeclado, CodigoGuardadoSemLinhaSoSeConfereAoSeguirNaFicha)
{
    auto *ficha = AbrirFicha<TfmIdentificacaoAR>(IdBrasil);
    SairDaFicha();
    auto imovel = std::make_unique<IdentificacaoAR>();
    imovel->SetPais(AtividadeRural::Pais(false));
    imovel->SetCodigo("98");
    imovel->SetNomeImovel("FAZENDA VELHA");
    imovel->SetParticipacao(100);
    imovel->SetCondicaoExploracao("1");
    fachada->Lista<CadastroIdentificacaoAR>(id, false).Incluir(std::move(imovel));
    fachada->Lista<CadastroIdentificacaoAR>(id, false).Salvar();
    ASSERT_EQ(Ir(IdBrasil), ficha);
    mensagens->pedidos.clear();
    ASSERT_TRUE(ficha->gbCodImovel->hasFocus());
    ASSERT_EQ(ficha->gbCodImovel->text().toStdString(), "98");
    SairDaFicha();
    EXPECT_FALSE(ficha->isVisible());
    EXPECT_TRUE(mensagens->pedidos.empty());

    ASSERT_EQ(Ir(IdBrasil), ficha);
    ASSERT_TRUE(ficha->gbCodImovel->hasFocus());
    teclado::Pressionar(Qt::Key_Tab);
    QApplication::processEvents();
    ASSERT_EQ(mensagens->pedidos.size(), 1u);
    EXPECT_EQ(mensagens->pedidos[0].texto, "Código da Atividade Rural inválido.");
    EXPECT_TRUE(ficha->gbCodImovel->hasFocus());
    EXPECT_EQ(NoDisco("ATIVIDADERURAL_BRASIL/IdsAR")[0].at("Codigo"), "98");
}

// A pending issue opens the node of its set with its field focused.
TEST_F(TfmIdentificacaoARTest, PendenciaFocaOCampo)
{
    AbrirFicha<TfmIdentificacaoAR>(IdBrasil);
    const std::tuple<const char *, const char *, const char *> casos[]
        = {{IdBrasil, TfmIdentificacaoAR::CampoNumeroDVN, "eNumeroDVN"},
           {IdExterior, TfmIdentificacaoAR::CampoCondicao, "gbCondExploracao"},
           {IdBrasil, TfmIdentificacaoAR::CampoArea, "meArea"},
           {IdExterior, TfmIdentificacaoAR::CampoNome, "eNomeImovel"}};
    for (const auto &[titulo, campo, controle] : casos) {
        SCOPED_TRACE(campo);
        janela->MostrarCampo(id, Pendencia(true, titulo, campo, "falta", 1));
        QApplication::processEvents();
        EXPECT_EQ(janela->Navegacao().FichaAtual()->GetNomeFicha(), titulo);
        ASSERT_NE(QApplication::focusWidget(), nullptr);
        EXPECT_EQ(QApplication::focusWidget()->objectName().toStdString(), controle);
    }
}

// With the notices on, the sheet shows who must fill in the demonstrative at its first opening, not
// at the second, again at the third.
TEST_F(TfmIdentificacaoARTest, AvisoACadaDuasAberturas)
{
    configuracao.SetMostraTelasMensagens(true);
    respostas.Quando<TfrAvisoAberturaAR>([](TfrAvisoAberturaAR &aviso) {
        EXPECT_TRUE(aviso.lItens->text().contains("Atividade Rural Exterior"));
        aviso.bOK->click();
    });
    AbrirFicha<TfmIdentificacaoAR>(IdBrasil);
    EXPECT_EQ(respostas.Restantes(), 0u);
    SairDaFicha();
    Ir(IdBrasil);
    SairDaFicha();
    respostas.Quando<TfrAvisoAberturaAR>([](TfrAvisoAberturaAR &aviso) { aviso.bOK->click(); });
    Ir(IdExterior);
    EXPECT_EQ(respostas.Restantes(), 0u);
    configuracao.SetMostraTelasMensagens(false);
}

} // namespace
} // namespace zirk::teste
