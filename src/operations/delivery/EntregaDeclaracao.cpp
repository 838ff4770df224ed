#include "operations/delivery/EntregaDeclaracao.h"

#include "model/declaration/CadastroDeclaracoes.h"
#include "model/declaration/Declaracao.h"
#include "operations/declarations/TransacaoDeclaracao.h"
#include "textformat/declaration/RepositorioDeclaracaoCentralTXT.h"
#include "textformat/kit/DocumentoTXT.h"

#include <exception>

namespace zirk {

void EntregaDeclaracao::Gravar(const std::shared_ptr<IFachadaZirk> &fachada, const IdDeclaracao &id,
                               const std::string &arquivo, const GravacaoSegura &disco)
{
    CadastroDeclaracoes &declaracoes = fachada->Cadastro<CadastroDeclaracoes>();
    Declaracao *declaracao = declaracoes.RecuperarDeclaracao(id);
    // The header records the declaration as delivered; until the file is whole on disk that is only
    // a wish, and a failure must not leave it for the next save of the declaration to store.
    const bool geradaAntes = declaracao->GetGerada();
    declaracao->SetGerada(true);
    bool reservada = false;
    try {
        // The declaration is saved as delivered while the new file waits, whole, beside the old one,
        // and its stored files are kept aside first: a failed save leaves the old file, and a file
        // that then fails to take its place gives the stored declaration back as it was, with no
        // write (TransacaoDeclaracao). Gerada was set on the declaration's own key: that key is the
        // one saved.
        RepositorioDeclaracaoCentralTXT(DocumentoTXT::TipoDeclaracao, arquivo, {}, fachada, disco)
            .GravarParaEntrega(*declaracao, [&] {
                declaracoes.ReservarDeclaracao(declaracao->GetIdDeclaracao());
                reservada = true;
                declaracoes.SalvarDeclaracao(declaracao->GetIdDeclaracao());
            });
        declaracoes.ConfirmarReserva(id);
    } catch (...) {
        declaracao->SetGerada(geradaAntes);
        if (reservada)
            TransacaoDeclaracao::Desfazer(*fachada, id, std::current_exception());
        throw;
    }
}

} // namespace zirk
