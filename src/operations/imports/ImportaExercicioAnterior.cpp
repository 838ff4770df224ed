/*
 * Carries last year's declarations into this year's store, one chosen file at a time. A starting
 * folder is found, the user picks files there, and each passes through reading, the replacement
 * question, the receipt check and a transaction of its own. One importer serves the whole loop, so
 * what it holds from one file must be reset or closed before the next. A refused file is reported
 * and the loop goes on, while an unexpected failure ends the run.
 */
#include "operations/imports/ImportaExercicioAnterior.h"

#include "base/messages/TMsgErro.h"
#include "base/settings/TIni.h"
#include "base/text/Texto.h"
#include "model/common/Excecoes.h"
#include "model/common/Formatador.h"
#include "model/declaration/CadastroDeclaracoes.h"
#include "operations/declarations/TransacaoDeclaracao.h"
#include "operations/delivery/ConferenciaRecibo.h"
#include "operations/imports/ImportadorTXT.h"
#include "textformat/kit/ArquivosEntrega.h"

#include <filesystem>
#include <set>

namespace zirk {

namespace {

namespace fs = std::filesystem;

bool TemEntrega(const std::string &pasta)
{
    std::error_code erro;
    // The error-code overloads do not throw: a folder that is missing or cannot be read ends the
    // loop and counts as having no delivery.
    for (fs::directory_iterator item(pasta, erro), fim; !erro && item != fim; item.increment(erro))
        if (item->path().extension() == ArquivosEntrega::ExtensaoEntrega)
            return true;
    return false;
}

// Last year's receipt beside its file, checked as every receipt taken for a delivery's proof is: one
// that does not hold is told, never dropped in silence.
bool ReciboConfere(const std::string &arquivo, const std::string &recibo, const IdDeclaracao &id,
                   const TIni &configuracao, const TMsgErro &mensagens)
{
    try {
        // A receipt that does not hold is signalled by an exception, so reaching the next line
        // means it was accepted.
        ConferenciaRecibo::Conferir(arquivo, recibo, id, configuracao, true);
        return true;
    } catch (const std::exception &recusa) {
        mensagens.MostrarAviso(ImportaExercicioAnterior::ReciboNaoConfere,
                               {recibo, ConferenciaRecibo::Motivo(recusa)});
        return false;
    }
}

} // namespace

std::string ImportaExercicioAnterior::PastaPadrao(const TIni &configuracao)
{
    // Joined without a separator, so the base folder must already end in one.
    return configuracao.GetPastaBase() + "../ZIRK2006/TRANSMITIDAS/";
}

std::vector<std::string> ImportaExercicioAnterior::Mascaras()
{
    return ArquivosEntrega::Mascaras(ArquivosEntrega::ExercicioAnterior);
}

bool ImportaExercicioAnterior::MesmoCPFDuasVezes(const std::vector<std::string> &arquivos)
{
    // Compares the first eleven characters of each file name, leaving the folder out, so the same
    // declaration picked from two folders also counts as a repeat.
    std::set<std::string> cpfs;
    for (const std::string &arquivo : arquivos)
        if (!cpfs.insert(fs::path(arquivo).filename().string().substr(0, 11)).second)
            return true;
    return false;
}

// Upper-case extensions only, as the other program writes them.
bool ImportaExercicioAnterior::EhDeclaracao(const std::string &arquivo)
{
    const std::string extensao = fs::path(arquivo).extension().string();
    return extensao == ArquivosEntrega::ExtensaoEntrega || extensao == ArquivosEntrega::ExtensaoCopia;
}

// A key comes back only when a single file was picked and comMensagem is false, or when nothing
// was imported: then it is the last key read, if any.
std::optional<IdDeclaracao> ImportaExercicioAnterior::Importar(const std::shared_ptr<IFachadaZirk> &fachada,
                                                               const TIni &configuracao,
                                                               const TMsgErro &mensagens, bool comMensagem,
                                                               const EscolhaArquivos &escolher)
{
    std::string pasta = PastaPadrao(configuracao);
    if (TemEntrega(pasta))
        mensagens.MostrarInformacao(AvisoPastaPadrao);
    else
        pasta = fs::current_path().string();
    const std::vector<std::string> arquivos = escolher(pasta);
    if (arquivos.empty())
        return std::nullopt;
    // If the user ignores the warning, the second file finds the declaration the first one stored
    // and goes through the replacement question below.
    if (MesmoCPFDuasVezes(arquivos)
        && mensagens.PerguntarCancelarIgnorar(MesmoCPF) == ResultadoModal::Cancelar)
        return std::nullopt;

    ImportadorTXT importador(fachada);
    std::optional<IdDeclaracao> ultima;
    bool importou = false;
    for (const std::string &arquivo : arquivos) {
        if (!EhDeclaracao(arquivo)) {
            mensagens.MostrarAtencao(NaoEhDeclaracao, {fs::path(arquivo).filename().string()});
            continue;
        }
        try {
            // The file is read and checked whole before the question and before anything changes.
            IdDeclaracao id = *importador.LerIdDeclaracaoExercicioAnterior(arquivo);
            // Set before the question, so that a user who declines the replacement still gets the
            // key of the existing declaration.
            ultima = id;
            const bool existe = fachada->Cadastro<CadastroDeclaracoes>().PodeAbrirDeclaracao(id);
            if (existe
                && mensagens.Confirmar(
                       PerguntaSubstituir,
                       {"do exercício de 2007", id.GetCPF(), "de 2006", "da declaração de 2006", "dados "})
                    != ResultadoModal::Sim)
                continue;
            const std::string recibo = ImportadorTXT::AcharRecibo(arquivo);
            // Set for every file, since the importer is shared and would otherwise keep the
            // previous file's answer. A missing receipt gives no warning; a refused one does.
            importador.SetSemRecibo(recibo.empty()
                                    || !ReciboConfere(arquivo, recibo, id, configuracao, mensagens));
            // Deletion and import share one transaction, so a failed import also undoes the
            // deletion.
            TransacaoDeclaracao::Executar(*fachada, id, [&] {
                if (existe)
                    fachada->Cadastro<CadastroDeclaracoes>().ExcluirDeclaracao(id);
                importador.ImportarDeclaracaoExercicioAnterior(arquivo, id);
            });
            ultima = id;
            importou = true;
        } catch (const EInvalido &erro) {
            // The exception may have left the file open, and the importer is used again for the
            // next one.
            importador.FecharArquivo();
            mensagens.MostrarErro(ErroArquivo, {arquivo, std::string(erro.what())});
        } catch (const std::exception &erro) {
            // The text goes in as an argument, so a "%" inside it is not taken for a placeholder.
            // Files imported earlier in the loop stay imported.
            mensagens.MostrarErro("%s", {std::string(erro.what())});
            return std::nullopt;
        }
    }
    if (!importou)
        return ultima;
    if (arquivos.size() > 1) {
        mensagens.MostrarInformacao(SucessoVarias);
        return std::nullopt;
    }
    if (comMensagem) {
        mensagens.MostrarInformacao(
            SucessoUma, {Texto::Aparar(ultima->GetNome()), Formatador::FormatarCPF(ultima->GetCPF())});
        return std::nullopt;
    }
    return ultima;
}

} // namespace zirk
