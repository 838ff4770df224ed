#pragma once

#include "AmbienteFicha.h"
#include "CaixasDoPrograma.h"
#include "Jornada.h"

#include <QKeySequence>

#include <string>
#include <vector>

namespace zirk::teste {

// A rule of a sheet that a person meets as a refusal, a box or a total, reached with keys only: the
// sheet opens on its first field, the keys go to whatever has the focus, the program's own boxes take
// the keys typed to them and give the focus back, and what the rule left is read in the declaration's
// file.
class JornadaDasRegras : public AmbienteFicha
{
protected:
    // The window the test makes shows its boxes as the program's.
    JornadaDasRegras() { mensagensDaJanela = caixas; }

    // Typed into the focused control as it stands, then that many Tabs.
    static jornada::Passo Digitado(const char *texto, int tabs = 1);
    // Keys pressed, then that many Tabs.
    static jornada::Passo Teclas(std::vector<QKeySequence> teclas, int tabs = 1);
    // What the field holds selected as a person selects it (Home, Shift+End) and typed over.
    static jornada::Passo Sobrescrito(const char *texto, int tabs = 1);
    // A box's answer: its key, then that many Tabs.
    static jornada::Passo Responder(Qt::Key tecla = Qt::Key_Return, int tabs = 0);
    static jornada::Passo Responder(const char *tecla, int tabs = 0);

    // The sheet of that title (a class name when `classe`) of a new declaration of that model, shown
    // on its first field; an offer to import is not made.
    void Abrir(const char *titulo, bool completa = true);
    void AbrirClasse(ClasseFicha classe, bool completa = true);
    // Another sheet of the same declaration, reached from the tree.
    void Ir(const char *titulo);
    // Out of the sheet by the tree; up to `caixas` boxes that leaving it shows are read and answered
    // by Enter.
    void SairPelaArvore(int caixas = 0);

    // True when some box shown so far holds this text.
    bool Mostrada(const std::string &trecho) const;
    // The object name of the control that has the focus, or of its nearest named ancestor.
    static std::string NomeDoFoco();

    CaixasDoPrograma caixas;
};

} // namespace zirk::teste
