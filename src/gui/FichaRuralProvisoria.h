#pragma once

#include "gui/FichaProvisoria.h"

namespace zirk {

// Stand-in for a rural-activity sheet, which serves both places: when loaded it takes the title of
// the place the main window gave it for the selected node.
class FichaRuralProvisoria : public FichaProvisoria
{
    Q_OBJECT

public:
    FichaRuralProvisoria(std::string classe, std::string tituloSemLocal);

    void Carregar(const IdDeclaracao &id) override;

private:
    std::string m_tituloSemLocal;
};

} // namespace zirk
