#pragma once

#include "facade/IFachadaZirk.h"
#include "model/common/IdDeclaracao.h"

#include <string>

namespace zirk {

// One operation that replaces a stored declaration's data (an import, a restore) either finishes or
// leaves the declaration as it was. At the start the declaration's three documents are copied, as a
// set, under a reserve key of their own (or noted as absent); unless the operation confirms, the end
// of the transaction puts the copy back under the key (or removes what the operation created) and the
// store forgets every cached part, so that nothing half-written is read afterwards. The caller reads
// and checks the whole file first, opens the transaction, replaces, and confirms last.
//
//     TransacaoDeclaracao transacao(fachada, id);
//     fachada.ExcluirDeclaracao(id);   // the old data may go: the copy stays
//     ... write the new data through the facade ...
//     transacao.Confirmar();           // the copy goes; without this line the old data comes back
class TransacaoDeclaracao
{
public:
    // Appended to the declaration's key for the key of its copy.
    static constexpr const char *SufixoReserva = "-reserva";

    // Writes and forgets the store's open data, then copies the declaration's files when it exists.
    // A copy that cannot be made raises before anything is changed.
    TransacaoDeclaracao(IFachadaZirk &fachada, const IdDeclaracao &id);
    // Desfazer when not confirmed; never raises.
    ~TransacaoDeclaracao();
    TransacaoDeclaracao(const TransacaoDeclaracao &) = delete;
    TransacaoDeclaracao &operator=(const TransacaoDeclaracao &) = delete;

    // The new data stays; the copy is removed (a copy that cannot be removed is left, harmless).
    void Confirmar();
    // The declaration as it was before the transaction: its files and its index entry, or nothing when
    // it did not exist; the store holds no cached part of it. Raises when the files cannot be put back.
    void Desfazer();

    // Runs `passo` inside a transaction over `id` and confirms when it returns; when it raises, the
    // declaration is put back and the step's error goes on to the caller.
    template<class Passo> static void Executar(IFachadaZirk &fachada, const IdDeclaracao &id, Passo &&passo)
    {
        TransacaoDeclaracao transacao(fachada, id);
        passo();
        transacao.Confirmar();
    }

private:
    void RemoverReserva() noexcept;

    IFachadaZirk &m_fachada;
    IdDeclaracao m_id;
    IdDeclaracao m_reserva;
    bool m_existia = false;
    bool m_encerrada = false;
};

} // namespace zirk
