#include "gui/keyboard/TeclasDaJanelaEmTrabalho.h"

#include <QKeyEvent>

#include <X11/keysym.h>

#include <algorithm>
#include <array>

namespace zirk {

namespace {

// A key as Qt names it, and the key symbols the X server gives for it (Qt names each of them so).
struct TeclaDaJanela
{
    Qt::Key qt;
    std::array<std::uint32_t, 2> simbolos;
};

constexpr TeclaDaJanela Tabela[] = {
    {Qt::Key_Escape, {XK_Escape}},
    {Qt::Key_Alt, {XK_Alt_L, XK_Alt_R}},
    {Qt::Key_AltGr, {XK_ISO_Level3_Shift}},
    {Qt::Key_Control, {XK_Control_L, XK_Control_R}},
    {Qt::Key_Shift, {XK_Shift_L, XK_Shift_R}},
    {Qt::Key_Meta, {XK_Meta_L, XK_Meta_R}},
};

} // namespace

bool TeclasDaJanelaEmTrabalho::DaJanela(const QKeyEvent &tecla)
{
    if (tecla.modifiers().testFlag(Qt::AltModifier))
        return true;
    return std::any_of(std::begin(Tabela), std::end(Tabela),
                       [&tecla](const TeclaDaJanela &linha) { return linha.qt == tecla.key(); });
}

bool TeclasDaJanelaEmTrabalho::DoSimbolo(std::uint32_t simbolo)
{
    return simbolo != 0
        && std::any_of(std::begin(Tabela), std::end(Tabela), [simbolo](const TeclaDaJanela &linha) {
               return std::find(linha.simbolos.begin(), linha.simbolos.end(), simbolo)
                   != linha.simbolos.end();
           });
}

} // namespace zirk
