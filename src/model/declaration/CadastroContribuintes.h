#pragma once

#include "model/declaration/IRepositorioContribuinte.h"

namespace zirk {

class CadastroTabelas;

class CadastroContribuintes : public CadastroRegistro<Contribuinte>
{
public:
    explicit CadastroContribuintes(std::shared_ptr<IRepositorioContribuinte> repositorio)
        : CadastroRegistro(repositorio)
    {
    }

    bool PodeAbrirDeclaracao(const IdDeclaracao &id) { return GetRepositorio().PodeAbrirDeclaracao(id); }
    void Validar(const IdDeclaracao &id, ListaPendencias &pendencias, const CadastroTabelas &tabelas)
    {
        Recuperar(id)->Validar(pendencias, tabelas);
    }
};

} // namespace zirk
