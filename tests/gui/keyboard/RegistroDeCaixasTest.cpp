// The log of the boxes the program shows, read by whoever types into the program from outside without
// looking at the screen: each box as it shows, the keys the X server hands its window and its answer, one
// line each, and nothing at all while the log is off. The program makes it only when it starts with the log
// on (TecladoDoPrograma), which the application of the tests does not: each test has one of its own.
#include "gui/keyboard/RegistroDeCaixas.h"
#include "common/printing/AplicacaoQt.h"

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QLoggingCategory>
#include <QMainWindow>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

#include <xcb/xcb.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <iterator>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace zirk {
namespace {

std::vector<std::string> *g_linhas = nullptr;

void Guardar(QtMsgType, const QMessageLogContext &contexto, const QString &mensagem)
{
    if (g_linhas && contexto.category && std::string(contexto.category) == "zirk.caixas")
        g_linhas->push_back(mensagem.toStdString());
}

class RegistroDeCaixasTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        teste::AplicacaoQt::Garantir();
        g_linhas = &linhas;
        m_anterior = qInstallMessageHandler(Guardar);
        Ligar(true);
        registro.emplace();
    }
    void TearDown() override
    {
        registro.reset();
        Ligar(false);
        qInstallMessageHandler(m_anterior);
        g_linhas = nullptr;
    }
    static void Ligar(bool ligado)
    {
        QLoggingCategory::setFilterRules(ligado ? "zirk.caixas.info=true" : "zirk.caixas.info=false");
    }

    // The lines told so far, each box numbered from 1 in the order the test's boxes showed: the
    // application of the tests keeps one log, whose numbers run on from test to test.
    std::vector<std::string> Linhas() const
    {
        std::map<std::string, std::string> numeros;
        std::vector<std::string> numeradas;
        for (const std::string &texto : linhas) {
            std::istringstream linha(texto);
            std::string evento;
            std::string numero;
            std::string resto;
            linha >> evento >> numero;
            std::getline(linha, resto);
            if (!numeros.count(numero))
                numeros[numero] = std::to_string(numeros.size() + 1);
            numeradas.push_back(evento + " " + numeros[numero] + resto);
        }
        return numeradas;
    }

    std::vector<std::string> linhas;
    // Numbers the boxes from 1.
    std::optional<RegistroDeCaixas> registro;

private:
    QtMessageHandler m_anterior = nullptr;
};

// A message box: its title and text as it shows, its button's caption as it closes; quotes, backslashes
// and line breaks escaped, so that each event stays one line.
TEST_F(RegistroDeCaixasTest, CaixaDeMensagemComTextoERespostaNumaLinhaCada)
{
    QMessageBox caixa(QMessageBox::Question, "Confirmação", "Deseja \"fechar\"\nC:\\Dados?");
    QPushButton *nao = caixa.addButton("&Não", QMessageBox::NoRole);
    caixa.addButton("&Sim", QMessageBox::YesRole);
    caixa.show();
    nao->click();
    EXPECT_EQ(linhas,
              (std::vector<std::string> {R"(mostrada 1 "Confirmação" "Deseja \"fechar\"\nC:\\Dados?")",
                                         R"(fechada 1 "Não")"}));
}

// A dialog says what its labels that show say, and closes with its result; each box is numbered as it
// shows, a box over another included.
TEST_F(RegistroDeCaixasTest, DialogoDizSeusRotulosEFechaComSeuResultado)
{
    struct Caso
    {
        const char *nome;
        std::function<void(QDialog &)> fechar;
        const char *resposta;
    };
    const Caso casos[] = {
        {"aceito", [](QDialog &dialogo) { dialogo.accept(); }, "aceita"},
        {"recusado", [](QDialog &dialogo) { dialogo.reject(); }, "recusada"},
        {"outro resultado", [](QDialog &dialogo) { dialogo.done(7); }, "resultado 7"},
    };
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.nome);
        linhas.clear();
        QDialog dialogo;
        dialogo.setWindowTitle("Nova declaração");
        auto *layout = new QVBoxLayout(&dialogo);
        layout->addWidget(new QLabel("CPF", &dialogo));
        layout->addWidget(new QLabel("<b>Nome</b>", &dialogo));
        auto *escondido = new QLabel("nunca visto", &dialogo);
        layout->addWidget(escondido);
        escondido->hide();
        dialogo.show();
        QMessageBox sobre(QMessageBox::Warning, "Erro", "CPF inválido.", QMessageBox::Ok, &dialogo);
        sobre.show();
        sobre.accept();
        caso.fechar(dialogo);
        EXPECT_EQ(Linhas(),
                  (std::vector<std::string> {R"(mostrada 1 "Nova declaração" "CPF\nNome")",
                                             R"(mostrada 2 "Erro" "CPF inválido.")", R"(fechada 2 "aceita")",
                                             std::string("fechada 1 \"") + caso.resposta + "\""}));
    }
}

// A key the X server hands a box's window is told with its code, state and time, and so is one handed to a
// list popped up over the box (a completion of its file name); one handed to another window (the main
// window) is told as a window's that is no box, 0.
TEST_F(RegistroDeCaixasTest, TeclaDaJanelaDaCaixaOuDaListaSobreEla)
{
    QMainWindow principal;
    principal.show();
    QMessageBox caixa(QMessageBox::Information, "Informação", "Gravação concluída com sucesso.");
    caixa.show();
    caixa.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&caixa));
    QMenu lista(&caixa);
    lista.addAction("/tmp");
    lista.popup(QPoint(10, 10));
    const struct
    {
        const QWidget *janela;
        uint8_t codigo;
        xcb_timestamp_t tempo;
    } teclas[] = {{&principal, 24, 1000}, {&caixa, 36, 1030}, {&lista, 61, 1060}};
    for (const auto &[janela, codigo, tempo] : teclas) {
        xcb_key_press_event_t tecla {};
        tecla.response_type = XCB_KEY_PRESS;
        tecla.detail = codigo;
        tecla.state = 8;
        tecla.time = tempo;
        tecla.event = static_cast<xcb_window_t>(janela->winId());
        registro->nativeEventFilter("xcb_generic_event_t", &tecla, nullptr);
    }
    std::vector<std::string> contadas;
    std::copy_if(linhas.begin(), linhas.end(), std::back_inserter(contadas),
                 [](const std::string &linha) { return linha.rfind("tecla ", 0) == 0; });
    EXPECT_EQ(contadas,
              (std::vector<std::string> {"tecla 0 24 8 1000", "tecla 1 36 8 1030", "tecla 1 61 8 1060"}));
}

// The main window and what pops up over it (a menu) are no boxes; with the log off nothing is told.
TEST_F(RegistroDeCaixasTest, NemJanelaPrincipalNemMenuNemLogDesligado)
{
    QMainWindow principal;
    principal.show();
    QMenu menu(&principal);
    menu.addAction("Fichas");
    menu.popup(QPoint(10, 10));
    menu.close();
    EXPECT_TRUE(linhas.empty());
    Ligar(false);
    QMessageBox caixa(QMessageBox::Information, "Informação", "Texto.");
    caixa.show();
    caixa.close();
    EXPECT_TRUE(linhas.empty());
}

} // namespace
} // namespace zirk
