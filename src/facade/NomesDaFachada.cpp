/*
 * Turns each entry of NomesDaFachada.inc into a method body that evaluates the entry's door
 * expression, and provides a helper that installs on a facade the registries a controller gives
 * access to.
 */
#include "facade/NomesDaFachada.h"

#include "facade/Controladores.h"
#include "facade/IFachadaZirk.h"
#include "model/declaration/Conjuge.h"

#include <type_traits>
#include <utility>

namespace zirk {

namespace {

// A controller stands for the registry it holds; the declarant's controller for the declarant's
// registry and the reference tables. Installing nullptr removes them.
template<class Controlador>
void InstalarControlador(IFachadaZirk &f, std::unique_ptr<Controlador> controlador)
{
    // Ownership becomes shared so that each pointer made below can keep the controller alive; a
    // null argument leaves dono empty.
    std::shared_ptr<Controlador> dono(std::move(controlador));
    if constexpr (std::is_same_v<Controlador, ControladorIdentificacao>) {
        f.Instalar(dono ? std::shared_ptr<CadastroContribuintes>(dono, &dono->Contribuintes()) : nullptr);
        // Shares ownership of the controller, not of the table registry, which the controller only
        // refers to.
        f.Instalar(dono ? std::shared_ptr<CadastroTabelas>(dono, &dono->Tabelas()) : nullptr);
    } else {
        using Cadastro = typename Controlador::TipoCadastro;
        f.Instalar(dono ? std::shared_ptr<Cadastro>(dono, &**dono) : nullptr);
    }
}

} // namespace

IFachadaZirk &NomesDaFachada::Fachada()
{
    return static_cast<IFachadaZirk &>(*this);
}

// Porta may use f and the parameter names; returning a void expression is valid where Tipo is
// void.
#define ZIRK_NOME(Tipo, Nome, Parametros, Porta)                                                             \
    Tipo NomesDaFachada::Nome Parametros                                                                     \
    {                                                                                                        \
        [[maybe_unused]] IFachadaZirk &f = Fachada();                                                        \
        return Porta;                                                                                        \
    }
#include "facade/NomesDaFachada.inc"
#undef ZIRK_NOME

} // namespace zirk
