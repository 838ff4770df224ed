#pragma once

#include "Teclado.h"

#include <QKeySequence>
#include <QString>

#include <ostream>
#include <string>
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

// Runs the steps in turn, keys only; a key that opens a dialog waits until the dialog is answered
// (`RespostasModais`).
void Percorrer(const std::vector<Passo> &passos);
// The same typed ahead, as a person types without waiting for the screen: a box or dialog that a key
// opens takes the keys that follow, and its answer is among the steps. A box or dialog left open by
// the steps fails the test.
void PercorrerAdiante(const std::vector<Passo> &passos);

// What the declaration's file must hold after a journey: the attribute of the element at that path
// below the root element. A step of the path may give the position of its element among the
// children of that name, from 1 ("Dependentes/Dependente[2]"); an empty path is the root element.
// An empty `valor` also accepts an attribute that is not written; an empty `atributo` expects no
// such element at all (an item that must never reach the file).
struct Esperado
{
    std::string caminho;
    std::string atributo;
    std::string valor;
};

// Each expected value the XML text does not hold, as "path@attribute: 'expected' != 'stored'".
std::vector<std::string> Divergencias(const std::string &xml, const std::vector<Esperado> &esperados);

} // namespace zirk::teste::jornada
