#pragma once

#include "gui/TFrameGenerico.h"

#include <QLabel>

#include <string>

namespace zirk {

// Stands in the tree for a sheet that this version does not have yet: it shows the sheet's title and
// says so, and has nothing to load or save. It keeps the name of the class it stands for.
class FichaProvisoria : public TFrameGenerico
{
    Q_OBJECT

public:
    static constexpr const char *Aviso = "Ficha ainda não disponível nesta versão";

    explicit FichaProvisoria(std::string classe);

    const std::string &Classe() const { return m_classe; }
    void Carregar(const IdDeclaracao &id) override;
    void Salvar() override { }

protected:
    QLabel *m_titulo;

private:
    std::string m_classe;
};

} // namespace zirk
