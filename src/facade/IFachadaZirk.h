#pragma once

#include "facade/ControladoresFwd.h"
#include "facade/PortaLista.h"
#include "facade/PortaRegistro.h"
#include "model/common/IdDeclaracao.h"
#include "model/declaration/CadastroDoConjunto.h"

#include <functional>
#include <memory>
#include <string>
#include <utility>

namespace zirk {

// The one interface through which the windows, the printing, the imports and the delivery-file
// writers reach the declaration model. It opens three doors on the set of registries of the
// declaration's parts (CadastrosDeclaracao), one per type:
//
//     fachada.Lista<CadastroDividas>(id).Incluir(std::move(divida));      // a list family
//     fachada.Lista<CadastroBensAR>(id, exterior).Recuperar(OrdemAtual);   // one list of a family of several
//     fachada.Cadastro<CadastroDividas>().CalcularTotalAnoAtual(id);        // a total its registry names
//     fachada.Registro<CadastroInventariantes>(id).Salvar();               // a single-record part
//     fachada.Cadastro<CadastroRendPJ>().ObterPrincipalFontePagadora(id, false); // what else a registry
//     offers
//
// A door passes each call to the registry with the same arguments and hands back what it gives:
// nothing is checked, converted or caught on the way. Items handed out belong to their registry; an
// item given to an Incluir passes to it; Excluir frees it. A failure of the store reaches the caller
// as an ERepositorio (model/common/ERepositorio.h). A registry the set does not hold does not link
// (CadastroDoConjunto.h).
class IFachadaZirk
{
public:
    virtual ~IFachadaZirk() = default;

    // ---- the doors
    // The registry of type C.
    template<class C> C &Cadastro() { return CadastroDoConjunto<C>(Cadastros()); }
    // The list operations of the family of registry C on the declaration `id`; for a family kept as
    // several lists, `chave` names one (the set of the rural activity, the dependants flag, the
    // list's name).
    template<class C, class... Chave>
    PortaLista<C, std::decay_t<Chave>...> Lista(const IdDeclaracao &id, Chave &&...chave)
    {
        return {Cadastro<C>(), id, std::forward<Chave>(chave)...};
    }
    // The record of the single-record part of registry C on the declaration `id`.
    template<class C> PortaRegistro<C> Registro(const IdDeclaracao &id) { return {Cadastro<C>(), id}; }

    // ---- what is more than one call to one registry
    // Drops the dependant's foreign-currency items (by the first eight characters of the CPF) and
    // saves that document, then removes the dependant as the registry does; a failure stops there,
    // and what an earlier step saved stays saved.
    virtual void ExcluirDependente(const IdDeclaracao &id, Dependente *dependente) = 0;
    // Some revenue or expense total of Brasil or Exterior is above zero; the totals after the first
    // positive one are not computed.
    virtual bool TemValoresReceitasDespesasAR(const IdDeclaracao &id) = 0;

protected:
    // The registries the doors open on, which the facade holds.
    virtual const CadastrosDeclaracao &Cadastros() const = 0;
};

// Where a window takes the program's facade from, each time it needs one: handed down by the
// composition root, so that a store that could not start is tried again by the next command.
using FonteFachada = std::function<std::shared_ptr<IFachadaZirk>()>;

} // namespace zirk
