#pragma once

#include <exception>
#include <string>
#include <vector>

namespace zirk {

// One pending issue of a validation run: a blocking error or a warning, with the words to show and
// the sheet (by its title), the row (1-based, 0 on single-record sheets) and the field it concerns.
struct Pendencia
{
    // From a caught exception: an error only for EErroZirk and its descendants; nothing for null.
    Pendencia(const std::exception *excecao, std::string ficha, std::string campo, int item);
    Pendencia(bool erro, std::string ficha, std::string campo, std::string mensagem, int item);

    bool Erro = false;
    std::string Mensagem;
    int Item = 0;
    std::string Campo;
    std::string Ficha;
};

using ListaPendencias = std::vector<Pendencia>;

} // namespace zirk
