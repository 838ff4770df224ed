// The Alt letters of a window: each letter that several of its controls shown answer is told with their
// captions, whatever kind of control answers it (a button, an answer, a label for its field, a group, a
// tab); a control hidden, or a letter written twice as "&&", answers none.
#include "gui/keyboard/LetrasDeAlt.h"
#include "common/printing/AplicacaoQt.h"

#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace zirk {
namespace {

TEST(LetrasDeAlt, CadaLetraRepetidaComAsLegendas)
{
    teste::AplicacaoQt::Garantir();
    QDialog janela;
    auto *layout = new QVBoxLayout(&janela);
    layout->addWidget(new QRadioButton("&Visualizar a impressão"));
    auto *campo = new QLineEdit;
    auto *rotulo = new QLabel("Arqui&vo:");
    rotulo->setBuddy(campo);
    layout->addWidget(rotulo);
    layout->addWidget(campo);
    // A label that names no field answers no letter.
    layout->addWidget(new QLabel("&Cancelar não é um botão"));
    layout->addWidget(new QPushButton("&Cancelar"));
    layout->addWidget(new QGroupBox("&Codificação"));
    auto *abas = new QTabWidget;
    abas->addTab(new QWidget, "&Dados");
    abas->addTab(new QWidget, "Outros");
    layout->addWidget(abas);
    layout->addWidget(new QPushButton("&Dados"));
    auto *oculto = new QPushButton("&Oculto");
    layout->addWidget(oculto);
    layout->addWidget(new QPushButton("&OK"));
    oculto->hide();
    layout->addWidget(new QPushButton("P&&B"));
    layout->addWidget(new QPushButton("&Bom"));

    EXPECT_EQ(LetrasDeAlt::Repetidas(janela),
              (QStringList {"C: &Cancelar, &Codificação", "D: &Dados, &Dados",
                            "V: &Visualizar a impressão, Arqui&vo:"}));
}

} // namespace
} // namespace zirk
