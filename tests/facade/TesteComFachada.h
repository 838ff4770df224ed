#pragma once

#include "common/model/TabelasDeTeste.h"
#include "common/store/AmbienteDeclaracoes.h"
#include "facade/FabricaZirk.h"
#include "facade/FachadaZirk.h"

#include <gtest/gtest.h>

#include <memory>

namespace zirk::teste {

// A whole program for one test: the reference tables of the tests, a data folder of its own holding
// declaration A (Ana, complete model), and a facade assembled over that folder, on the environment's
// disk. Everything the tests do goes through the facade.
class TesteComFachada : public ::testing::Test
{
protected:
    TesteComFachada()
    {
        ambiente.EscreverDeclaracao("A", "Ana");
        a.SetCompleta(true);
        fachada = Montar();
    }

    // Another program over the same data folder: what it reads is what the files hold.
    std::shared_ptr<FachadaZirk> Montar() const
    {
        auto nova
            = FabricaZirk::MontarFachada(ambiente.DirDados(), tabelas.Compartilhado(), {}, ambiente.Disco());
        return nova;
    }

    TabelasDeTeste tabelas;
    AmbienteDeclaracoes ambiente;
    std::shared_ptr<FachadaZirk> fachada;
    IdDeclaracao a {"A"};
};

} // namespace zirk::teste
