#pragma once

#include <string>
#include <vector>

namespace zirk {

// One node of the tree of sheets, in tree order: its depth (0 at the top level), its text, and for a
// sheet node the class and the title of its sheet (both empty for a group node).
struct NoArvore
{
    int nivel = 0;
    std::string texto;
    std::string classe;
    std::string titulo;
    bool expandido = false;

    bool Grupo() const { return classe.empty(); }
};

// The sheets of a declaration of either model, in the order the main window shows them. The rural
// group texts "Brasil" and "Exterior" are read back by the rural sheets and must not change.
class ArvoreFichas
{
public:
    static std::vector<NoArvore> Nos(bool completa);

private:
    static void AcrescentarDeclaracao(std::vector<NoArvore> &nos, bool completa);
    static void AcrescentarDemonstrativos(std::vector<NoArvore> &nos);
    static void AcrescentarResumo(std::vector<NoArvore> &nos, bool completa);
};

} // namespace zirk
