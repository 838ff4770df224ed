#pragma once

#include "gui/mainwindow/CatalogoFichas.h"
#include "gui/sheets/kit/TFrameGenerico.h"

#include <QLineEdit>

#include <string>
#include <vector>

namespace zirk::teste {

// A sheet with two fields that records the calls the base class makes and whether it was shown at
// the time, and saves the value of its first field. One made on its own has an empty context.
class FichaDeTeste : public TFrameGenerico
{
public:
    explicit FichaDeTeste(const ContextoFicha &contexto = {});

    void Carregar(const IdDeclaracao &id) override;
    void CarregarPendencia(const IdDeclaracao &id, const Pendencia &pendencia) override;
    void Salvar() override;
    void AoDesativar() override { chamadas.push_back("AoDesativar"); }

    QLineEdit *nome;
    QLineEdit *valor;
    std::vector<std::string> chamadas;
    std::vector<std::string> salvos;
    std::string declaracaoCarregada;
};

// Puts the test sheet in place of a class's placeholder for one test.
class FichaRegistrada
{
public:
    FichaRegistrada(CatalogoFichas &catalogo, ClasseFicha classe);
    ~FichaRegistrada() { m_catalogo.Registrar(m_classe, nullptr); }

private:
    CatalogoFichas &m_catalogo;
    ClasseFicha m_classe;
};

} // namespace zirk::teste
