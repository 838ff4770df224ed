#pragma once

#include "gui/ContextoFicha.h"
#include "gui/TFrameGenerico.h"

#include <functional>
#include <map>
#include <memory>
#include <string>

namespace zirk {

// Makes the sheets of the tree by class name, each with the context it is asked with; the composition
// root hands the program's catalogue to the main window. Most sheet classes keep one instance while any
// holder keeps it: asking again for such a class gives the same sheet, and the sheet is freed with its last
// holder. The income sheets and the variable-income spreadsheet are made anew at every request. A class that
// no sheet has registered yet is made as a placeholder that says so.
class CatalogoFichas
{
public:
    using Criador = std::function<std::shared_ptr<TFrameGenerico>(const ContextoFicha &contexto)>;

    // With the sheets of this version.
    CatalogoFichas();

    // Puts another creator in place of a class's (a test's sheet); an empty creator takes the class
    // back to the program's sheet or its placeholder.
    void Registrar(const std::string &classe, Criador criador);
    // The sheet of a class; a sheet made now gets the title and the context, a live one is given as it
    // was made.
    std::shared_ptr<TFrameGenerico> Criar(const std::string &classe, const std::string &titulo,
                                          const ContextoFicha &contexto);

    static bool InstanciaUnica(const std::string &classe);
    bool Registrada(const std::string &classe) const;

private:
    std::shared_ptr<TFrameGenerico> Fabricar(const std::string &classe, const std::string &titulo,
                                             const ContextoFicha &contexto) const;

    // What the income sheets it makes share (TFMRendPJ); before the creators, which take it.
    std::shared_ptr<bool> m_impostoSemRendimentoConfirmado = std::make_shared<bool>(false);
    std::map<std::string, Criador> m_criadores;
    std::map<std::string, std::weak_ptr<TFrameGenerico>> m_instancias;
};

} // namespace zirk
