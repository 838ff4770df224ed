#pragma once

#include "model/common/IdDeclaracao.h"
#include "model/kit/DeclaracaoFwd.h"

#include <memory>
#include <string>
#include <vector>

namespace zirk {

// Where the declaration objects are kept and found. The store builds the declaration of a key when
// it is opened and hands it the registries it was given here (each model the ones it uses), so
// that every declaration object it returns is wired; the registries stay with the composition root.
class IRepositorioDeclaracao
{
public:
    virtual ~IRepositorioDeclaracao() = default;

    // Writes the open declaration's own values and its index entry.
    virtual void SalvarDeclaracao(const IdDeclaracao &id) = 0;
    virtual bool PodeAbrirDeclaracao(const IdDeclaracao &id) = 0;
    // The declaration object of the key, built when it is not the open one; it belongs to the store
    // and lives while its declaration stays open.
    virtual Declaracao *RecuperarDeclaracao(const IdDeclaracao &id) = 0;
    virtual std::shared_ptr<IIteratorIdDeclaracao> RecuperarIdDeclaracoes() = 0;
    // nullptr when the index has no entry with that key.
    virtual IdDeclaracaoPtr BuscarIdDeclaracao(const std::string &chave) = 0;
    virtual void CopiarRepositorios(const IdDeclaracao &origem, const IdDeclaracao &destino) = 0;
    // Forgets the open declaration and every loaded part.
    virtual void LimparCache() = 0;
    virtual void ExcluirDeclaracao(const IdDeclaracao &id) = 0;
    // The way back of an operation that replaces a stored declaration's data: Reservar keeps the
    // declaration as it is (or notes that there is none) before the operation changes anything;
    // Confirmar makes the operation's data final; Desfazer gives back the declaration as it was.
    // None of them needs room on the disk beyond a small record written by Reservar, and a stop at
    // any moment is settled when the store next starts.
    virtual void ReservarDeclaracao(const IdDeclaracao &id) = 0;
    // Raises what would refuse an operation that replaces the stored declaration `id` (another program
    // holds it, an operation of its is left half-way, a file of it cannot be kept aside), changing
    // nothing: asked before the person is asked whether to replace it.
    virtual void VerificarSubstituicao(const IdDeclaracao &) { }
    virtual void ConfirmarReserva(const IdDeclaracao &id) = 0;
    virtual void DesfazerReserva(const IdDeclaracao &id) = 0;
    // What the store's start did with operations that had been interrupted (declarations put back,
    // or held back because they could not be), to be told once; empty when there was nothing.
    virtual std::vector<std::string> AvisosDeInicio() const { return {}; }
    // What the person is told of the open declaration `id` as it opens (it opened without its lock
    // against other programs, and saves nothing until it holds it); empty when nothing.
    virtual std::string AvisoDeAbertura(const IdDeclaracao &) const { return {}; }
    // One save as the person sees it, which may write several files (GravacaoDeclaracao): from the first
    // Iniciar to its last Terminar (they nest), what keeps the declaration's files to one program is
    // proven once, before the first file written, for the whole set.
    virtual void IniciarGravacao() { }
    virtual void TerminarGravacao() { }

    // The registries handed to the declarations, given once by the composition root; the store keeps
    // a reference to the set, which it does not own and which must outlive it. Giving them again
    // replaces them; until then the declarations get none.
    virtual void SetCadastros(const CadastrosDeclaracao &cadastros) = 0;
};

} // namespace zirk
