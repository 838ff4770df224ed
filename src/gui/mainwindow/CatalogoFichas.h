#pragma once

#include "gui/mainwindow/ArvoreFichas.h"
#include "gui/mainwindow/ClasseFicha.h"
#include "gui/sheets/kit/ContextoFicha.h"
#include "gui/sheets/kit/TFrameGenerico.h"

#include <functional>
#include <map>
#include <memory>
#include <string>

namespace zirk {

// Makes the sheets of the tree, each of the class the tree names and with the context it is asked with,
// as the registry of sheets (ArvoreFichas) says; the composition root hands the program's catalogue to
// the main window. Most sheet classes keep one instance while any holder keeps it: asking again for such
// a class gives the same sheet, and the sheet is freed with its last holder. The income sheets and the
// variable-income spreadsheet are made anew at every request.
class CatalogoFichas
{
public:
    using Criador = std::function<std::shared_ptr<TFrameGenerico>(const ContextoFicha &contexto)>;

    // Reads how each class is made from its nodes in the trees of both models; a class whose nodes
    // disagree is a fault of the registry (std::logic_error).
    CatalogoFichas();

    // Puts another creator in place of a class's sheet (a test's sheet); an empty creator takes the
    // class back to the program's sheet.
    void Registrar(ClasseFicha classe, Criador criador);
    // The sheet of a class; a sheet made now gets the title and the context, a live one is given as it
    // was made.
    std::shared_ptr<TFrameGenerico> Criar(ClasseFicha classe, const std::string &titulo,
                                          const ContextoFicha &contexto);

    bool InstanciaUnica(ClasseFicha classe) const;

private:
    const FabricaFicha &FabricaDe(ClasseFicha classe) const;
    std::shared_ptr<TFrameGenerico> Fabricar(ClasseFicha classe, const std::string &titulo,
                                             const ContextoFicha &contexto) const;

    PartilhaFichas m_partilha;
    std::map<ClasseFicha, FabricaFicha> m_fabricas;
    std::map<ClasseFicha, Criador> m_substitutas;
    std::map<ClasseFicha, std::weak_ptr<TFrameGenerico>> m_instancias;
};

} // namespace zirk
