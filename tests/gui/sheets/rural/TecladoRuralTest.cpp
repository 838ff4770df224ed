#include "AmbienteFicha.h"
#include "CaixasDoPrograma.h"
#include "common/model/TabelasRuraisDeTeste.h"
#include "gui/common/EscolhaPasta.h"
#include "gui/controls/TBevelLabel.h"
#include "gui/controls/TCurrencyEdit.h"
#include "gui/controls/TGridBox.h"
#include "gui/imports/TFMImportacaoTelaInicialGenerica.h"
#include "gui/imports/TFMImportacaoTelaSelecaoGenerica.h"
#include "gui/sheets/kit/GradeFicha.h"
#include "gui/sheets/kit/TFrameGenerico.h"
#include "gui/sheets/rural/TFMReceitasDespesasExteriorAR.h"
#include "gui/sheets/rural/TfmIdentificacaoAR.h"
#include "operations/imports/FormatoAtividadeRural.h"

#include <gtest/gtest.h>

#include <QDialogButtonBox>
#include <QFileDialog>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>

#include <filesystem>
#include <fstream>

#include <limits>
#include <string>
#include <vector>

namespace zirk::teste {
namespace {

// What is typed in the focused control, then the key that leaves it (0 for none).
struct Passo
{
    const char *texto;
    int tecla = Qt::Key_Tab;
};

constexpr std::size_t Registro = std::numeric_limits<std::size_t>::max();

// A value the file must hold: the attribute of the item (from 0) of a list of the declaration
// ("ATIVIDADERURAL_BRASIL/IdsAR"), or of the record `elemento/filho` when the item is Registro.
struct Gravado
{
    const char *caminho;
    std::size_t item;
    const char *atributo;
    const char *valor;
};

// A rural sheet typed from its first control with keys only.
struct JornadaRural
{
    const char *titulo;
    std::vector<Passo> passos;
    std::vector<Gravado> gravados;
};

constexpr const char *IdBrasil = "Dados e Identificação do Imóvel Explorado - Brasil";
constexpr const char *RecDespExterior = "Receitas e Despesas - Exterior";

const JornadaRural Jornadas[] = {
    // Two properties: Tab out of the condition goes to the ordering, which walks to a new one.
    {IdBrasil,
     {{"10"},
      {"FAZENDA BOA VISTA"},
      {"ESTRADA VELHA KM 12"},
      {"12345679"},
      {"1250,5"},
      {"100"},
      {"1"},
      {"11"},
      {"SITIO DO RIO"},
      {"LINHA 4"},
      {""},
      {"30"},
      {"50"},
      {"3", 0}},
     {{"ATIVIDADERURAL_BRASIL/IdsAR", 0, "Codigo", "10"},
      {"ATIVIDADERURAL_BRASIL/IdsAR", 0, "NomeImovel", "FAZENDA BOA VISTA"},
      {"ATIVIDADERURAL_BRASIL/IdsAR", 0, "LocalizacaoImovel", "ESTRADA VELHA KM 12"},
      {"ATIVIDADERURAL_BRASIL/IdsAR", 0, "NumeroDVN", "12345679"},
      {"ATIVIDADERURAL_BRASIL/IdsAR", 0, "Area", "1250,5"},
      {"ATIVIDADERURAL_BRASIL/IdsAR", 0, "Participacao", "100"},
      {"ATIVIDADERURAL_BRASIL/IdsAR", 0, "CondicaoExploracao", "1"},
      {"ATIVIDADERURAL_BRASIL/IdsAR", 1, "Codigo", "11"},
      {"ATIVIDADERURAL_BRASIL/IdsAR", 1, "NomeImovel", "SITIO DO RIO"},
      {"ATIVIDADERURAL_BRASIL/IdsAR", 1, "Area", "30"},
      {"ATIVIDADERURAL_BRASIL/IdsAR", 1, "CondicaoExploracao", "3"}}},
};

const JornadaRural JornadasGrade[] = {
    {"Movimentação do Rebanho - Brasil",
     {{"10", Qt::Key_Return},
      {"5", Qt::Key_Return},
      {"2", Qt::Key_Return},
      {"3", Qt::Key_Return},
      {"4", Qt::Key_Return},
      {"", Qt::Key_Down},
      {"7", Qt::Key_Escape},
      {"15", Qt::Key_Return},
      {"20", Qt::Key_Return},
      {"", Qt::Key_Return},
      // Consumption above the herd: the warning is answered by Enter and the same cell is typed again.
      {"100", Qt::Key_Return},
      {"5", Qt::Key_Return},
      {"2", Qt::Key_Return},
      // A herd cell of 8 characters takes only a comma: the ninth digit is refused.
      {"123456789", Qt::Key_Return},
      {"12345678,5", Qt::Key_Tab}},
     {{"ATIVIDADERURAL_BRASIL/RebanhosAR", 0, "EstoqueInicial", "10"},
      {"ATIVIDADERURAL_BRASIL/RebanhosAR", 0, "Aquisicoes", "5"},
      {"ATIVIDADERURAL_BRASIL/RebanhosAR", 0, "Nascidos", "2"},
      {"ATIVIDADERURAL_BRASIL/RebanhosAR", 0, "ConsumosPerdas", "3"},
      {"ATIVIDADERURAL_BRASIL/RebanhosAR", 0, "Vendas", "4"},
      {"ATIVIDADERURAL_BRASIL/RebanhosAR", 1, "EstoqueInicial", "0"},
      {"ATIVIDADERURAL_BRASIL/RebanhosAR", 2, "EstoqueInicial", "15"},
      {"ATIVIDADERURAL_BRASIL/RebanhosAR", 2, "Aquisicoes", "20"},
      {"ATIVIDADERURAL_BRASIL/RebanhosAR", 2, "Nascidos", "0"},
      {"ATIVIDADERURAL_BRASIL/RebanhosAR", 2, "ConsumosPerdas", "5"},
      {"ATIVIDADERURAL_BRASIL/RebanhosAR", 2, "Vendas", "2"},
      {"ATIVIDADERURAL_BRASIL/RebanhosAR", 3, "EstoqueInicial", "12345678"},
      {"ATIVIDADERURAL_BRASIL/RebanhosAR", 3, "Aquisicoes", "12345678,5"}}},
    {"Receitas e Despesas - Brasil",
     {{"1.234,56", Qt::Key_Return},
      {"100", Qt::Key_Tab},
      {"9", Qt::Key_Escape},
      {"1000,44", Qt::Key_Return},
      {"50", Qt::Key_Down},
      {"12,5", Qt::Key_Return}},
     {{"ATIVIDADERURAL_BRASIL/RDsAR", 0, "ReceitaBrutaMensal", "1234,56"},
      {"ATIVIDADERURAL_BRASIL/RDsAR", 0, "DespesaCusteioInvestimento", "100"},
      {"ATIVIDADERURAL_BRASIL/RDsAR", 1, "ReceitaBrutaMensal", "1000,44"},
      {"ATIVIDADERURAL_BRASIL/RDsAR", 1, "DespesaCusteioInvestimento", "50"},
      {"ATIVIDADERURAL_BRASIL/RDsAR", 2, "DespesaCusteioInvestimento", "12,5"},
      {"ATIVIDADERURAL_BRASIL/RDsAR", 2, "ReceitaBrutaMensal", "0"}}},
    // The months across: Enter walks January's result through the months, then January's carried loss
    // and January's tax paid, and the tax paid of the months after it.
    {"Operações Fundos Invest. Imob.",
     {{"-500", Qt::Key_Return},
      {"8", Qt::Key_Escape},
      {"800", Qt::Key_Return},
      {"", Qt::Key_Return},
      {"", Qt::Key_Return},
      {"", Qt::Key_Return},
      {"", Qt::Key_Return},
      {"", Qt::Key_Return},
      {"", Qt::Key_Return},
      {"", Qt::Key_Return},
      {"", Qt::Key_Return},
      {"", Qt::Key_Return},
      {"", Qt::Key_Return},
      {"", Qt::Key_Return},
      {"", Qt::Key_Return},
      {"60", Qt::Key_Return}},
     {{"RendaVariaveisPlanilha", 0, "ResutadoLiqMes", "-500"},
      {"RendaVariaveisPlanilha", 1, "ResutadoLiqMes", "800"},
      {"RendaVariaveisPlanilha", 1, "ImpostoPago", "60"},
      {"RendaVariaveisPlanilha", 1, "ResutadoNegMesAnt", "500"},
      {"RendaVariaveisPlanilha", 2, "ResutadoLiqMes", "0"}}},
};

// The tab order of each rural sheet from its first control.
struct OrdemRural
{
    const char *titulo;
    std::vector<std::string> ordem;
};

const OrdemRural Ordens[] = {
    {IdBrasil,
     {"eNomeImovel", "eLocalizacao", "eNumeroDVN", "meArea", "meParticipacao", "gbCondExploracao",
      "gbCodImovel"}},
};

class TecladoRuralTest : public AmbienteFicha
{
protected:
    // The window the test makes shows its boxes as the program's.
    TecladoRuralTest() { mensagensDaJanela = caixas; }

    void SetUp() override { AcrescentarTabelasRurais(*tabelas); }

    // Opens the sheet through the tree; an offer of the rural import is turned down by Escape.
    TFrameGenerico *Abrir(const char *titulo)
    {
        const bool oferece = std::string(titulo).starts_with("Receitas e Despesas");
        if (oferece)
            teclado::ResponderComTeclas<TFMImportacaoTelaInicialGenerica>(respostas, {Qt::Key_Escape});
        auto *ficha = AbrirFicha<TFrameGenerico>(titulo);
        for (int vez = 0; vez < 20 && respostas.Restantes() > 0; ++vez)
            QApplication::processEvents(QEventLoop::AllEvents, 100);
        EXPECT_EQ(respostas.Restantes(), 0u);
        if (oferece) {
            SairDaFicha();
            {
                // Shown again as after an import: the load offers nothing more.
                const OfertasDeImportacao::Suspensao semOferta(*ofertas);
                janela->Navegacao().IrParaFicha(titulo);
            }
            ficha = dynamic_cast<TFrameGenerico *>(janela->Navegacao().FichaAtual());
        }
        teclado::Esperar();
        return ficha;
    }

    // Types the steps; a message box is answered by Enter.
    void Digitar(const std::vector<Passo> &passos)
    {
        for (const Passo &passo : passos) {
            SCOPED_TRACE(passo.texto);
            teclado::ResponderComTeclas<QMessageBox>(respostas, {Qt::Key_Return});
            teclado::Digitar(QString::fromUtf8(passo.texto));
            if (passo.tecla)
                teclado::Pressionar(passo.tecla);
            teclado::Esperar();
            respostas.Esquecer();
        }
    }

    std::string NoArquivo(const Gravado &gravado) const
    {
        const std::string caminho = gravado.caminho;
        const auto barra = caminho.find('/');
        std::map<std::string, std::string> campos;
        if (gravado.item == Registro) {
            campos = RegistroNoDisco(caminho.substr(0, barra).c_str(), caminho.substr(barra + 1).c_str());
        } else {
            const auto itens = NoDisco(gravado.caminho);
            if (gravado.item >= itens.size())
                return "(no item)";
            campos = itens[gravado.item];
        }
        const auto valor = campos.find(gravado.atributo);
        return valor == campos.end() ? "(no attribute)" : valor->second;
    }

    static std::string NomeDoFoco()
    {
        QWidget *foco = teclado::Foco();
        return foco ? foco->objectName().toStdString() : std::string();
    }

    // The program's own message boxes, answered by keys.
    CaixasDoPrograma caixas;
};

TEST_F(TecladoRuralTest, DigitadoChegaAoArquivo)
{
    for (const JornadaRural &jornada : Jornadas) {
        SCOPED_TRACE(jornada.titulo);
        TFrameGenerico *ficha = Abrir(jornada.titulo);
        ASSERT_NE(ficha, nullptr);
        Digitar(jornada.passos);
        SairDaFicha();
        for (const Gravado &gravado : jornada.gravados)
            EXPECT_EQ(NoArquivo(gravado), gravado.valor)
                << gravado.caminho << " " << gravado.item << " " << gravado.atributo;
    }
}

// The grids keep the keyboard from the first cell to the last, a refused value included.
TEST_F(TecladoRuralTest, GradesDigitadasChegamAoArquivo)
{
    for (const JornadaRural &jornada : JornadasGrade) {
        SCOPED_TRACE(jornada.titulo);
        TFrameGenerico *ficha = Abrir(jornada.titulo);
        ASSERT_NE(ficha, nullptr);
        ASSERT_TRUE(ficha->isAncestorOf(QApplication::focusWidget())) << "the sheet starts on its grid";
        for (const Passo &passo : jornada.passos) {
            Digitar({passo});
            ASSERT_TRUE(ficha->isAncestorOf(QApplication::focusWidget()))
                << "the keyboard stays in the grid after " << passo.texto;
        }
        SairDaFicha();
        for (const Gravado &gravado : jornada.gravados)
            EXPECT_EQ(NoArquivo(gravado), gravado.valor)
                << gravado.caminho << " " << gravado.item << " " << gravado.atributo;
    }
}

// A key that makes a value too long, typed in the grid, is taken back with its box; the rest of the
// value and the cells typed before and after it reach the file.
TEST_F(TecladoRuralTest, ValorRecusadoNaGradeNaoPerdeOsOutros)
{
    ASSERT_NE(Abrir("Receitas e Despesas - Brasil"), nullptr);
    std::vector<std::string> avisos;
    for (const char *texto : {"500", "12,345", "250", "123456789012"}) {
        SCOPED_TRACE(texto);
        respostas.Quando<QMessageBox>([&avisos](QMessageBox &caixa) {
            avisos.push_back(caixa.text().toStdString());
            teclado::Enter();
        });
        teclado::Digitar(QString::fromUtf8(texto));
        teclado::Tab();
        respostas.Esquecer();
    }
    SairDaFicha();
    EXPECT_EQ(avisos, (std::vector<std::string>(2, TCurrencyEdit::ValorInvalido)));
    EXPECT_EQ(NoArquivo({"ATIVIDADERURAL_BRASIL/RDsAR", 0, "ReceitaBrutaMensal", ""}), "500");
    EXPECT_EQ(NoArquivo({"ATIVIDADERURAL_BRASIL/RDsAR", 0, "DespesaCusteioInvestimento", ""}), "12,34");
    EXPECT_EQ(NoArquivo({"ATIVIDADERURAL_BRASIL/RDsAR", 1, "ReceitaBrutaMensal", ""}), "250");
    EXPECT_EQ(NoArquivo({"ATIVIDADERURAL_BRASIL/RDsAR", 1, "DespesaCusteioInvestimento", ""}), "12345678901");
}

TEST_F(TecladoRuralTest, OrdemDeTabulacao)
{
    for (const OrdemRural &ordem : Ordens) {
        SCOPED_TRACE(ordem.titulo);
        ASSERT_NE(Abrir(ordem.titulo), nullptr);
        EXPECT_EQ(teclado::OrdemDeFoco(static_cast<int>(ordem.ordem.size())), ordem.ordem);
    }
}

// The activity code changed by the arrows shows the new code's description at once, and the code
// reaches the file.
TEST_F(TecladoRuralTest, CodigoDaAtividadePelasSetas)
{
    auto *ficha = dynamic_cast<TfmIdentificacaoAR *>(Abrir(IdBrasil));
    ASSERT_NE(ficha, nullptr);
    ASSERT_EQ(NomeDoFoco(), "gbCodImovel");
    teclado::Digitar("10");
    teclado::Esperar();
    EXPECT_EQ(ficha->bvlCodImovel->Texto().toStdString(), "Agricultura");
    teclado::Seta(Qt::Key_Down);
    EXPECT_EQ(ficha->gbCodImovel->text().toStdString(), "11");
    EXPECT_EQ(ficha->bvlCodImovel->Texto().toStdString(), "Pecuária");
    teclado::Seta(Qt::Key_Down);
    EXPECT_EQ(ficha->bvlCodImovel->Texto().toStdString(), "Extração vegetal");
    teclado::Seta(Qt::Key_Up);
    EXPECT_EQ(ficha->bvlCodImovel->Texto().toStdString(), "Pecuária");
    Digitar({{"", Qt::Key_Tab}, {"SITIO DO RIO"}, {"LINHA 4"}});
    SairDaFicha();
    EXPECT_EQ(NoArquivo({"ATIVIDADERURAL_BRASIL/IdsAR", 0, "Codigo", ""}), "11");
}

// A country code of no country stays in the box, with the refusal beside it, to be corrected; it is
// never stored.
TEST_F(TecladoRuralTest, PaisRecusado)
{
    auto *ficha = dynamic_cast<TFMReceitasDespesasExteriorAR *>(Abrir(RecDespExterior));
    ASSERT_NE(ficha, nullptr);
    ASSERT_EQ(NomeDoFoco(), "gbPaisesExt");
    Digitar({{"998"}});
    EXPECT_EQ(NomeDoFoco(), "gbPaisesExt") << "a refused code holds the focus";
    EXPECT_EQ(ficha->gbPaisesExt->text().toStdString(), "998");
    EXPECT_EQ(ficha->bvPaisExt->Texto().toStdString(), TFMReceitasDespesasExteriorAR::CodigoPaisInvalido);
    teclado::Substituir("249");
    Digitar({{"", Qt::Key_Tab}});
    EXPECT_EQ(NomeDoFoco(), "eReceitaBruta");
    EXPECT_EQ(ficha->bvPaisExt->Texto().toStdString(), "ESTADOS UNIDOS");
    SairDaFicha();
    EXPECT_EQ(NoArquivo({"ATIVIDADERURAL_EXTERIOR/RDsAR", 0, "CodigoPais", ""}), "249");
}

// The import offered by the receipts sheet: the folder typed in its box and Enter lists that folder's
// exported file (Enter never opens the folder chooser instead).
TEST_F(TecladoRuralTest, PastaDigitadaNaImportacao)
{
    const std::filesystem::path exportados = pasta / "exportados";
    std::filesystem::create_directories(exportados);
    int listados = -1;
    std::string listada;
    teclado::ResponderComTeclas<TFMImportacaoTelaInicialGenerica>(respostas, {Qt::Key_Return});
    respostas.Quando<TFMImportacaoTelaSelecaoGenerica>([&](TFMImportacaoTelaSelecaoGenerica &selecao) {
        // The file the import looks for, named after the declaration now open.
        std::ofstream(exportados / FormatoAtividadeRural().Mascaras(*fachada, id).front()) << "";
        for (int vez = 0; vez < 10 && NomeDoFoco() != "edPasta"; ++vez)
            teclado::Tab();
        teclado::Substituir(QString::fromStdString(exportados.string()));
        teclado::Enter();
        listados = selecao.FileListBox()->count();
        listada = selecao.Pasta();
        teclado::Esc();
    });
    AbrirFicha<TFrameGenerico>("Receitas e Despesas - Brasil");
    for (int vez = 0; vez < 20 && respostas.Restantes() > 0; ++vez)
        QApplication::processEvents(QEventLoop::AllEvents, 100);
    EXPECT_EQ(respostas.Restantes(), 0u);
    EXPECT_EQ(listada, exportados.string());
    EXPECT_EQ(listados, 1);
}

// The selection screen walks as the import's screens are laid out: the folder, then its files, then the
// buttons; from the folder typed, Tab goes to the list. "&Pasta...", which stands for the choice of a
// drive, comes before the folder's box, and its chooser chooses a folder: its button reads "&Selecionar".
TEST_F(TecladoRuralTest, OrdemDeTabDaSelecaoEEscolhaDaPasta)
{
    escolhedores.pasta = EscolhaPasta::DoSistema();
    const std::filesystem::path exportados = pasta / "exportados";
    std::filesystem::create_directories(exportados);
    std::vector<std::string> focos;
    QStringList botoes;
    teclado::ResponderComTeclas<TFMImportacaoTelaInicialGenerica>(respostas, {Qt::Key_Return});
    respostas.Quando<TFMImportacaoTelaSelecaoGenerica>([&](TFMImportacaoTelaSelecaoGenerica &) {
        std::ofstream(exportados / FormatoAtividadeRural().Mascaras(*fachada, id).front()) << "";
        for (int vez = 0; vez < 10 && NomeDoFoco() != "edPasta"; ++vez)
            teclado::Tab();
        teclado::Substituir(QString::fromStdString(exportados.string()));
        teclado::Enter();
        teclado::Tab();
        focos.push_back(NomeDoFoco());
        teclado::ShiftTab(2);
        focos.push_back(NomeDoFoco());
        teclado::Espaco();
        teclado::Esc();
    });
    respostas.Quando<QFileDialog>([&](QFileDialog &escolha) {
        for (QPushButton *botao : escolha.findChild<QDialogButtonBox *>()->findChildren<QPushButton *>())
            botoes << botao->text();
        teclado::Esc();
    });
    AbrirFicha<TFrameGenerico>("Receitas e Despesas - Brasil");
    for (int vez = 0; vez < 20 && respostas.Restantes() > 0; ++vez)
        QApplication::processEvents(QEventLoop::AllEvents, 100);
    EXPECT_EQ(respostas.Restantes(), 0u);
    EXPECT_EQ(focos, (std::vector<std::string> {"FileListBox", "bbPasta"}));
    EXPECT_TRUE(botoes.contains("&Selecionar")) << botoes.join(", ").toStdString();
}

} // namespace
} // namespace zirk::teste
