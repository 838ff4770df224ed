// The dialogs over delivered declarations and the print and import dialogs, from the keyboard: each
// button (and each choice the table names) answers an Alt letter of its own, and Tab reaches every one of
// them, in the order the dialog shows them, round from the last to the first and on into the lists.
// The keys are pressed on the X server (Teclado.h).
#include "../AmbienteOperacoes.h"
#include "../RespostasModais.h"
#include "../Teclado.h"
#include "common/printing/AplicacaoQt.h"
#include "common/printing/VisualizacaoParaPdf.h"
#include "gui/common/EscolhaPasta.h"
#include "gui/imports/TFMImportacaoTelaSelecaoGenerica.h"
#include "gui/keyboard/LetrasDeAlt.h"
#include "gui/operations/TfrImpressaoDarfMulta.h"
#include "gui/operations/TfrImpressaoRecibo.h"
#include "gui/printing/TfrDestinoTexto.h"
#include "gui/printing/TfrImpressao.h"
#include "model/common/Excecoes.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QPushButton>

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace zirk::teste {
namespace {

// A control of the table: its object name and the letter it answers (0: it answers none, as a list).
struct Controle
{
    const char *nome;
    char letra;
};

struct Dialogo
{
    const char *nome;
    // Opens the dialog modally; `conferir` runs inside it, and closes it.
    std::function<void(const std::function<void(QDialog &)> &conferir)> abrir;
    std::vector<Controle> controles;
    // The controls Tab stops at, in order, from the one that has the keyboard as the dialog opens: the
    // whole round, back to the first.
    std::vector<const char *> voltaDoTab;
};

// The letter that the control answers: its own caption's, or the label's that names it.
QString LetraDe(const QDialog &dialogo, const QWidget &controle)
{
    if (const auto *botao = qobject_cast<const QAbstractButton *>(&controle))
        return QKeySequence::mnemonic(botao->text()).toString();
    for (const QLabel *rotulo : dialogo.findChildren<QLabel *>())
        if (rotulo->buddy() == &controle)
            return QKeySequence::mnemonic(rotulo->text()).toString();
    return {};
}

class TeclasDosDialogos : public AmbienteOperacoes
{
protected:
    TeclasDosDialogos()
        : visualizacao((ambiente.Pasta() / "impresso.pdf").string(), false)
    {
        AplicacaoQt::Garantir();
    }

    // Opens the dialog through `exec`, answered by `conferir` then closed by its window's reject.
    void Executar(QDialog &dialogo, const std::function<void(QDialog &)> &conferir)
    {
        respostas.Quando<QDialog>([&conferir](QDialog &aberto) {
            conferir(aberto);
            aberto.reject();
        });
        dialogo.exec();
        EXPECT_EQ(respostas.Restantes(), 0u);
    }

    // A folder with a file the import looks for, so that its list shows.
    std::string PastaComArquivo()
    {
        const std::filesystem::path pasta = ambiente.Pasta() / "importar";
        std::filesystem::create_directories(pasta);
        std::ofstream(pasta / "CARNE.TXT") << "x";
        return pasta.string();
    }

    TFMImportacaoTelaSelecaoGenerica::Configuracao
    Importacao(TFMImportacaoTelaSelecaoGenerica::ImportarArquivo importar)
    {
        TFMImportacaoTelaSelecaoGenerica::Configuracao configuracao;
        configuracao.caption = "Importação";
        configuracao.cabecalho = "Escolha o arquivo";
        configuracao.painel = "Nenhum arquivo";
        configuracao.sucesso = "Importado.";
        configuracao.mascaras = {"CARNE.TXT"};
        configuracao.importarComArquivos = true;
        configuracao.importar = std::move(importar);
        return configuracao;
    }

    std::vector<Dialogo> Dialogos()
    {
        const EscolhaPasta semPasta(
            [](QWidget *, const std::string &, const std::string &,
               const std::string &) -> std::optional<std::string> { return std::nullopt; });
        return {
            {"Impressão de Recibos",
             [this, semPasta](const auto &conferir) {
                 TfrImpressaoRecibo dialogo(fachada, ambiente.Configuracao(), mensagens, &visualizacao,
                                            nullptr, semPasta);
                 Executar(dialogo, conferir);
             },
             {{"SbDriveC", 'G'},
              {"SbPastas", 'P'},
              {"rbCPF", 'C'},
              {"rbNome", 'M'},
              {"lbImprimir", 0},
              {"rbNormal", 'N'},
              {"rbTexto", 'T'},
              {"BitBtn2", 'D'},
              {"btImprimir", 'I'},
              {"btSair", 'S'},
              {"btAjuda", 'A'}},
             // The print's mode and button wait for a receipt chosen.
             {"SbDriveC", "SbPastas", "rbCPF", "lbImprimir", "BitBtn2", "btSair", "btAjuda", "SbDriveC"}},
            {"Impressão do DARF da multa por atraso",
             [this, semPasta](const auto &conferir) {
                 TfrImpressaoDarfMulta dialogo(fachada, ambiente.Configuracao(), mensagens, &visualizacao,
                                               nullptr, semPasta);
                 Executar(dialogo, conferir);
             },
             {{"SbDriveC", 'G'},
              {"SbPastas", 'P'},
              {"lbImprimir", 0},
              {"BitBtn2", 'D'},
              {"btImprimir", 'I'},
              {"btSair", 'S'},
              {"btAjuda", 'A'}},
             {"SbDriveC", "SbPastas", "lbImprimir", "BitBtn2", "btSair", "btAjuda", "SbDriveC"}},
            {"Impressão em modo texto",
             [this](const auto &conferir) {
                 TfrDestinoTexto dialogo({}, (ambiente.Pasta() / "texto.txt").string(), TMsgErro());
                 Executar(dialogo, conferir);
             },
             {{"rbDestino0", 'V'},
              {"rbDestino1", 'A'},
              {"eArquivo", 'N'},
              {"cbCodificacao", 'D'},
              {"bOk", 'O'},
              {"bCancelar", 'C'}},
             {"rbDestino0", "eArquivo", "cbCodificacao", "bOk", "bCancelar", "rbDestino0"}},
            {"Importação: escolha do arquivo",
             [this](const auto &conferir) {
                 TFMImportacaoTelaSelecaoGenerica tela(Importacao([](const std::string &) { return true; }),
                                                       EscolhaPasta(), mensagens);
                 tela.MudarPasta(PastaComArquivo());
                 Executar(tela, conferir);
             },
             {{"bbPasta", 'P'},
              {"edPasta", 0},
              {"FileListBox", 0},
              {"bbImportar", 'I'},
              {"bbRetorna", 'F'},
              {"bbAjuda", 'A'}},
             {"edPasta", "FileListBox", "bbImportar", "bbRetorna", "bbAjuda", "bbPasta", "edPasta"}},
            {"Impressão da declaração",
             [this](const auto &conferir) {
                 const IdDeclaracao id = Guardar("12345678909", "ANA DE SOUZA");
                 TfrImpressao dialogo(fachada, ambiente.Configuracao(), mensagens, visualizacao, {});
                 respostas.Quando<TfrImpressao>([&conferir](TfrImpressao &aberto) {
                     conferir(aberto);
                     aberto.reject();
                 });
                 dialogo.ImprimirDeclaracao(id);
                 EXPECT_EQ(respostas.Restantes(), 0u);
             },
             {{"rbA4", '4'},
              {"rbLetter", 'R'},
              {"rbNormal", 'N'},
              {"rbTexto", 'T'},
              {"BitBtn1", 'D'},
              {"bOk", 'O'},
              {"bImprimir", 'I'},
              {"bCancelar", 'C'},
              {"bAjuda", 'A'}},
             // The whole declaration or its parts, the paper's and the mode's choices, then the buttons (for
             // one declaration, "&Imprimir" stands for "&OK").
             {"rbToda", "rbA4", "rbNormal", "bImprimir", "bCancelar", "bAjuda", "rbToda"}},
        };
    }

    VisualizacaoParaPdf visualizacao;
};

TEST_F(TeclasDosDialogos, CadaBotaoPorSuaLetraEPeloTab)
{
    for (const Dialogo &caso : Dialogos()) {
        SCOPED_TRACE(caso.nome);
        caso.abrir([&caso](QDialog &dialogo) {
            // One letter, one control; every button has one.
            EXPECT_TRUE(LetrasDeAlt::Repetidas(dialogo).isEmpty())
                << LetrasDeAlt::Repetidas(dialogo).join("; ").toStdString();
            for (const QPushButton *botao : dialogo.findChildren<QPushButton *>()) {
                if (botao->isVisibleTo(&dialogo)) {
                    EXPECT_FALSE(QKeySequence::mnemonic(botao->text()).isEmpty())
                        << botao->objectName().toStdString() << " \"" << botao->text().toStdString()
                        << "\" answers no letter";
                }
            }
            for (const Controle &controle : caso.controles) {
                auto *alvo = dialogo.findChild<QWidget *>(controle.nome);
                ASSERT_NE(alvo, nullptr) << controle.nome;
                const QString esperada = controle.letra
                    ? QStringLiteral("Alt+") + QChar(QLatin1Char(controle.letra)).toUpper()
                    : QString();
                EXPECT_EQ(LetraDe(dialogo, *alvo).toStdString(), esperada.toStdString()) << controle.nome;
            }
            // The round of Tab, pressed on the X server.
            std::vector<std::string> volta;
            QWidget *foco = teclado::Foco();
            volta.push_back(foco ? foco->objectName().toStdString() : "nothing");
            for (std::size_t i = 0; i < 30 && (volta.size() < 2 || volta.back() != volta.front()); ++i) {
                teclado::Tab();
                foco = teclado::Foco();
                volta.push_back(foco ? foco->objectName().toStdString() : "nothing");
            }
            std::string dita;
            for (const std::string &nome : volta)
                dita += nome + " ";
            SCOPED_TRACE("Tab walked: " + dita);
            // The round holds the table's stops in the table's order, from wherever it started.
            std::vector<std::string> duasVoltas = volta;
            duasVoltas.insert(duasVoltas.end(), volta.begin(), volta.end());
            auto procurado = std::find(duasVoltas.begin(), duasVoltas.end(), caso.voltaDoTab.front());
            for (const char *parada : caso.voltaDoTab) {
                procurado = std::find(procurado, duasVoltas.end(), parada);
                EXPECT_NE(procurado, duasVoltas.end()) << parada << " not reached in order";
                if (procurado == duasVoltas.end())
                    break;
                ++procurado;
            }
            if (caso.voltaDoTab.front() == caso.voltaDoTab.back()) {
                EXPECT_EQ(volta, std::vector<std::string>(caso.voltaDoTab.begin(), caso.voltaDoTab.end()));
            }
        });
    }
}

// An import that fails gives the keyboard back to the folder's box, never to "&Importar": the Enter a
// person gives the box, typed once more, lists the folder again and runs no import.
TEST_F(TeclasDosDialogos, ImportacaoQueFalhaDevolveOTecladoAPasta)
{
    int importacoes = 0;
    TFMImportacaoTelaSelecaoGenerica tela(Importacao([&](const std::string &) -> bool {
                                              ++importacoes;
                                              throw EInvalido("Arquivo inválido.");
                                          }),
                                          EscolhaPasta(), mensagens);
    tela.MudarPasta(PastaComArquivo());
    respostas.Quando<TFMImportacaoTelaSelecaoGenerica>([&](TFMImportacaoTelaSelecaoGenerica &aberta) {
        teclado::Pressionar(QKeySequence("Alt+I"));
        EXPECT_EQ(importacoes, 1);
        EXPECT_EQ(teclado::Foco(), aberta.edPasta());
        teclado::Enter();
        EXPECT_EQ(importacoes, 1) << "the Enter after the box imported again";
        EXPECT_EQ(teclado::Foco(), aberta.edPasta());
        aberta.reject();
    });
    tela.exec();
    EXPECT_EQ(respostas.Restantes(), 0u);
    ASSERT_FALSE(mensagens->pedidos.empty());
    EXPECT_EQ(mensagens->pedidos.back().texto, "Arquivo inválido.");
}

} // namespace
} // namespace zirk::teste
