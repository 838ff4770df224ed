#pragma once

#include "model/declaration/IRepositorioRendIsentosNaoTributaveis.h"

namespace zirk {

class CadastroRendIsentosNaoTributaveis : public CadastroRegistro<RendIsentosNaoTributaveis>
{
public:
    explicit CadastroRendIsentosNaoTributaveis(
        std::shared_ptr<IRepositorioRendIsentosNaoTributaveis> repositorio)
        : CadastroRegistro(std::move(repositorio))
    {
    }

    void Validar(const IdDeclaracao &id, ListaPendencias &pendencias) { Recuperar(id)->Validar(pendencias); }
};

} // namespace zirk
