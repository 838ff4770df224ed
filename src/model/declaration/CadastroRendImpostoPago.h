#pragma once

#include "model/declaration/FamiliaRendImpostoPago.h"
#include "model/declaration/IDemonstrativosLei11033.h"

#include <memory>

namespace zirk {

class CadastroRendImpostoPago : public CadastroRegistro<RendImpostoPago>
{
public:
    using CadastroRegistro::CadastroRegistro;

    // Where the check of the tax under Lei nº 11.033/2004 looks for its origin; set once by whoever
    // assembles the program.
    void SetDemonstrativosLei11033(std::shared_ptr<IDemonstrativosLei11033> demonstrativos)
    {
        m_demonstrativos = std::move(demonstrativos);
    }

    bool PodeAbrirDeclaracao(const IdDeclaracao &id) { return GetRepositorio().PodeAbrirDeclaracao(id); }
    void Validar(const IdDeclaracao &id, ListaPendencias &pendencias)
    {
        Recuperar(id)->Validar(id, pendencias, m_demonstrativos.get());
    }

private:
    std::shared_ptr<IDemonstrativosLei11033> m_demonstrativos;
};

} // namespace zirk
