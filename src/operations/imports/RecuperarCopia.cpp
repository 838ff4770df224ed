/*
 * Restores a list of chosen files one by one, sharing a single importer. For each file the key is
 * read, a receipt if found is verified and filed, the user is asked before a stored declaration is
 * replaced, and the replacement runs in a transaction. Refusals and failures travel as exceptions
 * up to RestaurarCopiaSeguranca, which shows the message and ends the run.
 */
#include "operations/imports/RecuperarCopia.h"

#include "base/messages/TMsgErro.h"
#include "model/common/Excecoes.h"
#include "model/common/Formatador.h"
#include "model/declaration/CadastroDeclaracoes.h"
#include "operations/declarations/TransacaoDeclaracao.h"
#include "operations/delivery/ConferenciaRecibo.h"
#include "operations/delivery/GeradorTXT.h"
#include "operations/imports/ImportadorTXT.h"
#include "textformat/kit/ArquivosEntrega.h"

#include <filesystem>

namespace zirk {

namespace {

namespace fs = std::filesystem;

void CopiarSeAusente(const std::string &origem, const std::string &pasta)
{
    // The error code is never read: it only keeps a failed copy from throwing and stopping the
    // restore.
    std::error_code erro;
    fs::copy_file(origem, fs::path(pasta) / fs::path(origem).filename(), fs::copy_options::skip_existing,
                  erro);
}

} // namespace

std::vector<std::string> RecuperarCopia::Mascaras()
{
    return ArquivosEntrega::Mascaras();
}

RecuperarCopia::Restauracao
RecuperarCopia::RestaurarCopiaSeguranca(const std::shared_ptr<IFachadaZirk> &fachada,
                                        const TIni &configuracao, const TMsgErro &mensagens,
                                        const std::vector<std::string> &arquivos)
{
    ImportadorTXT importador(fachada);
    Restauracao restauracao;
    try {
        // A declined file returns false and the loop goes on; an exception ends it. With three
        // files, declining the second gives a count of 2, while a failure in the second gives 1
        // and marks the run as interrupted.
        for (const std::string &arquivo : arquivos)
            if (Restaurar(*fachada, configuracao, mensagens, importador, arquivo))
                ++restauracao.restauradas;
    } catch (const std::exception &erro) {
        mensagens.MostrarErro("%s", {std::string(erro.what())});
        restauracao.interrompida = true;
    }
    return restauracao;
}

bool RecuperarCopia::Restaurar(IFachadaZirk &fachada, const TIni &configuracao, const TMsgErro &mensagens,
                               ImportadorTXT &importador, const std::string &arquivo)
{
    // The whole file is read and checked here, before anything of the store changes.
    IdDeclaracao id = *importador.LerIdDeclaracao(arquivo);
    // Without a receipt the file is still restored, but it is neither filed nor marked as written
    // here.
    if (const std::string recibo = ImportadorTXT::AcharRecibo(arquivo); !recibo.empty()) {
        if (!ConferenciaRecibo::Confere(arquivo, recibo, id, configuracao))
            throw EInvalido(ReciboCorrompido);
        // Filing comes only after the receipt matched, and before the user is asked, so these
        // copies remain even if the answer is no.
        Arquivar(configuracao, arquivo, recibo);
        id.SetGerada(true);
    }
    // Asked of the index, which writes nothing (opening the declaration to try it writes the one the
    // store holds open): "Não" leaves the stored files as they are.
    const bool existe
        = fachada.Cadastro<CadastroDeclaracoes>().RecuperarIdDeclaracao(id.GetIDDeclaracao()) != nullptr;
    // What would refuse the restore is told before the question, which it would make pointless.
    if (existe)
        fachada.Cadastro<CadastroDeclaracoes>().VerificarSubstituicao(id);
    // The short circuit means that no question appears when the store has no such declaration. Any
    // answer other than Sim counts as a refusal.
    if (existe
        && mensagens.Confirmar(PerguntaSubstituir, {Formatador::FormatarCPF(id.GetCPF())})
            != ResultadoModal::Sim) {
        // The importer outlives this call, so the file kept since its key was read has to be
        // released here; on the other path ImportarDeclaracao does that.
        importador.FecharArquivo();
        return false;
    }
    // Deletion and import share one transaction, because between them the old declaration is gone
    // and the new one not yet there. The importer still keeps this path, so the import continues
    // from the reading that was checked above.
    TransacaoDeclaracao::Executar(fachada, id, [&] {
        if (existe)
            fachada.Cadastro<CadastroDeclaracoes>().ExcluirDeclaracao(id);
        importador.ImportarDeclaracao(arquivo, id);
    });
    return true;
}

void RecuperarCopia::Arquivar(const TIni &configuracao, const std::string &arquivo, const std::string &recibo)
{
    // Two sources into two folders make up to four copies, each attempted on its own.
    for (const std::string &origem : {recibo, arquivo})
        for (const std::string &pasta :
             {GeradorTXT::PastaDasTransmitidas(configuracao), GeradorTXT::PastaDasGravadas(configuracao)})
            CopiarSeAusente(origem, pasta);
}

} // namespace zirk
