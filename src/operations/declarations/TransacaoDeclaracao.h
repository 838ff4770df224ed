#pragma once

#include "facade/IFachadaZirk.h"
#include "model/common/IdDeclaracao.h"
#include "model/declaration/CadastroDeclaracoes.h"

#include <exception>

namespace zirk {

// One operation that replaces a stored declaration's data (an import, a restore) either finishes or
// leaves the declaration as it was, byte for byte, and alone. The store keeps the declaration's
// files aside before the step changes anything (CadastroDeclaracoes::ReservarDeclaracao: no room on
// the disk is needed to keep them nor to put them back, and a kill at any moment is settled when the
// store next starts); the step may then delete the old data and write the new through the facade.
// Only a step that returns confirms; when it raises, the files are put back, the store forgets every
// cached part, and the step's error goes on.
//
//     TransacaoDeclaracao::Executar(fachada, id, [&] {
//         ... write the new data through the facade ...
//     });
class TransacaoDeclaracao
{
public:
    // The old data could not be put back now (the store puts it back when it next starts): the
    // step's failure, then the store's.
    static constexpr const char *DesfazerFalhou
        = "%s\n\nOs dados anteriores da declaração não puderam ser devolvidos agora (%s). Eles serão "
          "devolvidos quando o programa for aberto novamente.";

    template<class Passo> static void Executar(IFachadaZirk &fachada, const IdDeclaracao &id, Passo &&passo)
    {
        // The step reads the declaration from its files, as they are kept aside.
        fachada.Cadastro<CadastroDeclaracoes>().LimparReferenciasRepositorio();
        fachada.Cadastro<CadastroDeclaracoes>().ReservarDeclaracao(id);
        try {
            passo();
            fachada.Cadastro<CadastroDeclaracoes>().ConfirmarReserva(id);
        } catch (...) {
            Desfazer(fachada, id, std::current_exception());
        }
    }

    // After a failure of a step that began with CadastroDeclaracoes::ReservarDeclaracao: puts the
    // declaration back and raises the failure again; when the declaration cannot be put back, raises
    // Exception with both texts (DesfazerFalhou).
    [[noreturn]] static void Desfazer(IFachadaZirk &fachada, const IdDeclaracao &id,
                                      std::exception_ptr falha);
};

} // namespace zirk
