/*
 * Turns a declaration's key and a folder into a file path, then runs the text-format operation
 * that writes, checks or copies that file. Each operation on an instance starts in
 * MontarNomeArquivo, which probes the folder by creating a file there and then validates the CPF,
 * so even the receipt check raises on a folder that takes no writing. The facade, settings and
 * messages given at construction are shared by the operations, and the settings supply the disk
 * that writes go through.
 */
#include "operations/delivery/GeradorTXT.h"

#include "base/files/GravacaoSegura.h"
#include "base/messages/TMsgErro.h"
#include "base/settings/TIni.h"
#include "model/common/Excecoes.h"
#include "model/common/Formatador.h"
#include "model/common/Validador.h"
#include "model/declaration/CadastroDeclaracoes.h"
#include "operations/delivery/ConferenciaRecibo.h"
#include "operations/delivery/EntregaDeclaracao.h"
#include "textformat/declaration/RepositorioDeclaracaoCentralTXT.h"
#include "textformat/kit/ArquivosEntrega.h"
#include "textformat/kit/DocumentoTXT.h"

#include <cerrno>
#include <filesystem>
#include <stdlib.h>
#include <unistd.h>

namespace zirk {

namespace {

std::string ComSeparador(const std::string &pasta)
{
    // The empty test comes first because back() on an empty string is undefined. A trailing '\\'
    // counts as a separator too, so "a/" and "a\\" stay as they are and "a" becomes "a/".
    if (!pasta.empty() && (pasta.back() == '/' || pasta.back() == '\\'))
        return pasta;
    return pasta + "/";
}

bool Existe(const std::string &arquivo)
{
    // The error_code overload makes a path that can't be examined count as absent instead of
    // raising. A folder bearing the file's name counts as absent too.
    std::error_code erro;
    return std::filesystem::is_regular_file(arquivo, erro);
}

} // namespace

GeradorTXT::GeradorTXT(std::shared_ptr<IFachadaZirk> fachada, TIni configuracao, TMsgErro mensagens)
    : m_fachada(std::move(fachada))
    , m_configuracao(std::move(configuracao))
    , m_mensagens(std::move(mensagens))
{
}

std::string GeradorTXT::PastaDasGravadas(const TIni &configuracao)
{
    return configuracao.GetPastaBase() + PastaGravadas + "/";
}

std::string GeradorTXT::PastaDasTransmitidas(const TIni &configuracao)
{
    return configuracao.GetPastaBase() + PastaTransmitidas + "/";
}

// The probe takes a name of its own (mkstemp), so a file of the user's that happens to bear a fixed
// probe name is never opened, truncated or deleted.
void GeradorTXT::VerificarGravacao(const std::string &pasta)
{
    // The folder must already end in a separator, or the probe would land beside it. mkstemp
    // requires the six X at the end and overwrites them in place, so modelo afterwards holds the
    // real name that unlink needs.
    std::string modelo = pasta + "TEste.XXXXXX";
    const int arquivo = mkstemp(modelo.data());
    if (arquivo < 0) {
        // A path that doesn't exist, or that has a file where a folder should be, is told as a
        // missing folder; any other cause is told as a medium that can't be written.
        if (errno == ENOENT || errno == ENOTDIR)
            throw EInOutError(PastaNaoEncontrada + pasta + ".", 3);
        throw EInOutError(MeioProtegido);
    }
    close(arquivo);
    unlink(modelo.c_str());
}

std::string GeradorTXT::MontarNomeArquivo(const IdDeclaracao &id, const std::string &extensao,
                                          const std::string &pasta)
{
    const std::string comSeparador = ComSeparador(pasta);
    VerificarGravacao(comSeparador);
    try {
        // The validator's own exception is replaced by one whose text carries the refused CPF.
        Validador::ValidarCPF(id.GetCPF());
    } catch (const std::exception &) {
        throw EInvalido(CPFInvalido + id.GetCPF());
    }
    return comSeparador + ArquivosEntrega::Nome(id, extensao);
}

std::string GeradorTXT::GravarArquivoEntrega(const IdDeclaracao &id, const std::string &pasta)
{
    const std::string arquivo = MontarNomeArquivo(id, ArquivosEntrega::ExtensaoEntrega, pasta);
    EntregaDeclaracao::Gravar(m_fachada, id, arquivo, m_configuracao.Disco());
    return arquivo;
}

bool GeradorTXT::AtualizarSituacaoRecibo(const IdDeclaracao &id, const std::string &pasta)
{
    const std::string arquivo = MontarNomeArquivo(id, ArquivosEntrega::ExtensaoEntrega, pasta);
    // The receipt's path is derived from the delivery file's, so the pair is sought side by side.
    // The tests below short-circuit: the full check runs only when both files exist.
    const std::string recibo = ArquivosEntrega::Recibo(arquivo);
    // A damaged file, or a receipt that is not this file's own, counts as not delivered there.
    return !Existe(arquivo) || !Existe(recibo)
        || !ConferenciaRecibo::Confere(arquivo, recibo, id, m_configuracao);
}

bool GeradorTXT::GravarCopiaSeguranca(const IdDeclaracao &id, const std::string &pasta)
{
    const std::string arquivo = MontarNomeArquivo(id, ArquivosEntrega::ExtensaoCopia, pasta);
    // A copy that could not be written there is told before the question, which it would make pointless.
    DocumentoTXT::ExigirDestino(arquivo);
    // The question is asked only when a copy is there, and any answer but Sim leaves that copy
    // untouched. The true returned here means declined, not success.
    if (Existe(arquivo)
        && m_mensagens.Confirmar(PerguntaSubstituirCopia, {Formatador::FormatarCPF(id.GetCPF()), pasta})
            != ResultadoModal::Sim)
        return true;
    Declaracao *declaracao = m_fachada->Cadastro<CadastroDeclaracoes>().RecuperarDeclaracao(id);
    RepositorioDeclaracaoCentralTXT(DocumentoTXT::TipoDeclaracao, arquivo, {}, m_fachada,
                                    m_configuracao.Disco())
        .GravarComoCopia(*declaracao);
    return false;
}

void GeradorTXT::GravarNumeroRecibo(const IdDeclaracao &id, const std::string &pasta,
                                    const std::string &recibo)
{
    // This stands outside the try below: a folder that can't be written or an invalid CPF still
    // raises, while failures in the rewriting itself are swallowed.
    const std::string arquivo = MontarNomeArquivo(id, ArquivosEntrega::ExtensaoEntrega, pasta);
    if (!Existe(arquivo))
        return;
    // The file stays as it was when anything fails.
    try {
        RepositorioDeclaracaoCentralTXT repositorio(DocumentoTXT::TipoDeclaracao, arquivo, {}, m_fachada,
                                                    m_configuracao.Disco());
        // Validation must precede the rewrite: a damaged file raises here and so never gets a new
        // hash.
        repositorio.ValidarArquivo();
        repositorio.RegravarHash(recibo);
    } catch (const std::exception &) {
    }
}

void GeradorTXT::GravarCopiaTransmitida(const IdDeclaracao &id, const std::string &pasta)
{
    const std::string arquivo = MontarNomeArquivo(id, ArquivosEntrega::ExtensaoEntrega, pasta);
    // The delivery file is copied before its receipt, so if this copy raises, no receipt is filed
    // without its file.
    RepositorioDeclaracaoCentralTXT(DocumentoTXT::TipoDeclaracao, arquivo, {}, m_fachada,
                                    m_configuracao.Disco())
        .GravarCopiaTransmitida(PastaDasTransmitidas(m_configuracao));
    RepositorioDeclaracaoCentralTXT(DocumentoTXT::TipoRecibo, ArquivosEntrega::Recibo(arquivo), {}, m_fachada,
                                    m_configuracao.Disco())
        .GravarCopiaTransmitida(PastaDasTransmitidas(m_configuracao));
}

} // namespace zirk
