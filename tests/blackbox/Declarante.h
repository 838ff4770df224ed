#pragma once

#include "Modelo.h"

#include <string>

namespace zirk::caixapreta {

// A declaration a session types into: its taxpayer and its model.
struct Declarante
{
    std::string cpf;
    std::string nome;
    Modelo modelo = Modelo::Completa;
};

} // namespace zirk::caixapreta
