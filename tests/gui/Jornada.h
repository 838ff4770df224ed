#pragma once

#include "Teclado.h"
#include "common/store/EsperadoNoXml.h"

#include <QKeySequence>
#include <QString>

#include <vector>

namespace zirk::teste::jornada {

// One step of a journey through a sheet, on whatever control has the focus: the keys pressed first
// (an arrow in a box, Space on a choice), then the text typed, then the Tabs that leave the control.
struct Passo
{
    QString texto;
    int tabs = 1;
    std::vector<QKeySequence> teclas = {};
    // The first key answers a box: typed ahead, it waits for the box to be there.
    bool resposta = false;
};

// A box's answer: its key, then that many Tabs.
Passo Resposta(const QKeySequence &tecla = QKeySequence(Qt::Key_Return), int tabs = 0);

// Runs the steps in turn, keys only; a key that opens a dialog waits until the dialog is answered
// (`RespostasModais`).
void Percorrer(const std::vector<Passo> &passos);
// The same typed ahead, as a person types without waiting for the program: a box or dialog that a key
// opens takes the keys that follow, and its answer is among the steps. A box or dialog left open by
// the steps fails the test.
void PercorrerAdiante(const std::vector<Passo> &passos);

// What the declaration's file must hold, and what it does not.
using teste::Divergencias;
using teste::Esperado;

} // namespace zirk::teste::jornada
