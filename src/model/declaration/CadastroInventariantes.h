#pragma once

#include "model/declaration/FamiliaInventariante.h"

namespace zirk {

class CadastroInventariantes : public CadastroRegistro<Inventariante>
{
public:
    using CadastroRegistro::CadastroRegistro;

    void Validar(const IdDeclaracao &id, ListaPendencias &pendencias) { Recuperar(id)->Validar(pendencias); }
};

} // namespace zirk
