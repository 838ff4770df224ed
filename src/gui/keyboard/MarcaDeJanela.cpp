#include "gui/keyboard/MarcaDeJanela.h"

#include <QVariant>
#include <QWidget>
#include <QWindow>

namespace zirk {

namespace {

constexpr const char *PropriedadeTrabalho = "zirkTrabalho";
constexpr const char *PropriedadeCaixa = "zirkCaixaDoTrabalho";

// The window exists natively from here on, so that the program's keyboard finds the mark by the X server's
// name for the window.
template<class Marca> void Gravar(QWidget &janela, const char *propriedade, Marca marca)
{
    janela.winId();
    if (QWindow *nativa = janela.windowHandle())
        nativa->setProperty(propriedade, marca == Marca {} ? QVariant() : QVariant::fromValue(marca));
}

// A window never marked reads as the first value, none.
template<class Marca> Marca Ler(const QWindow *janela, const char *propriedade)
{
    return janela ? janela->property(propriedade).value<Marca>() : Marca {};
}

} // namespace

void MarcaDeJanela::Marcar(QWidget &janela, Trabalho marca)
{
    Gravar(janela, PropriedadeTrabalho, marca);
}

void MarcaDeJanela::Marcar(QWidget &caixa, Caixa marca)
{
    Gravar(caixa, PropriedadeCaixa, marca);
}

MarcaDeJanela::Trabalho MarcaDeJanela::TrabalhoDe(const QWindow *janela)
{
    return Ler<Trabalho>(janela, PropriedadeTrabalho);
}

MarcaDeJanela::Caixa MarcaDeJanela::CaixaDe(const QWindow *janela)
{
    return Ler<Caixa>(janela, PropriedadeCaixa);
}

bool MarcaDeJanela::ParaOFimDoTrabalho(Trabalho marca, bool daJanela)
{
    switch (marca) {
    case Trabalho::SemTeclas:
        return true;
    case Trabalho::EscEMnemonicos:
        return !daJanela;
    case Trabalho::Nenhum:
    case Trabalho::AteAProximaJanela:
        break;
    }
    return false;
}

} // namespace zirk
