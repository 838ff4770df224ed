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
};

// Runs the steps in turn, keys only.
void Percorrer(const std::vector<Passo> &passos);

// What the declaration's file must hold, and what it does not.
using teste::Divergencias;
using teste::Esperado;

} // namespace zirk::teste::jornada
