#pragma once

#include "model/common/Excecoes.h"
#include "model/declaration/FamiliaProcurador.h"

namespace zirk {

// No store keeps the attorney's data (nothing creates the departure declaration that would use it):
// this repository stands in its place and refuses every call with a clear message.
class RepositorioProcuradorAusente : public IRepositorioProcurador
{
public:
    static constexpr const char *Mensagem
        = "Os dados do procurador não são armazenados por esta versão do programa.";

    Procurador *Recuperar(const IdDeclaracao &) override { throw Exception(Mensagem); }
    void Salvar(const IdDeclaracao &) override { throw Exception(Mensagem); }
    bool PodeAbrirDeclaracao(const IdDeclaracao &) override { return false; }
};

} // namespace zirk
