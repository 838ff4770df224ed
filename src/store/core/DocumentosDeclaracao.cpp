/*
 * Keeps the three documents of a declaration in step with their files on disk. Loading parses into
 * temporary documents and commits them together, noting what each file held as it was read. Each
 * write then checks the file it displaces against that note and, once its own text is in place,
 * renews the note for the next write. Documents, file names and notes are shared state, so a load,
 * or naming the files, has to come before a write.
 */
#include "store/core/DocumentosDeclaracao.h"

#include "base/files/GravacaoSegura.h"
#include "base/messages/ArgumentoMensagem.h"
#include "store/core/CargaDocumento.h"
#include "store/core/DocumentoXML.h"
#include "store/core/ERepositorioXMLError.h"

#include <cerrno>
#include <utility>

namespace zirk {

namespace {

// Parts are listed without a default so that a compiler can warn when a new one is added; the
// declaration's text also serves as the fallback.
const char *MensagemGravacao(DocumentosDeclaracao::Parte parte)
{
    switch (parte) {
    case DocumentosDeclaracao::Parte::GanhosCapital:
        return mensagens::xml::ErroSalvandoGanhosCapital;
    case DocumentosDeclaracao::Parte::VariacaoCambial:
        return mensagens::xml::ErroSalvandoVariacaoCambial;
    case DocumentosDeclaracao::Parte::Declaracao:
        break;
    }
    return mensagens::xml::ErroSalvandoDeclaracao;
}

} // namespace

// The disk is held by reference and must outlive this object.
DocumentosDeclaracao::DocumentosDeclaracao(const GravacaoSegura &disco)
    : m_disco(disco)
    , m_lidos(DocumentoXML::TamanhoMaximo)
{
}

pugi::xml_document &DocumentosDeclaracao::Documento(Parte parte)
{
    // Casting const away is well defined here: this overload runs only on a non-const object,
    // whose documents are not const members.
    return const_cast<pugi::xml_document &>(std::as_const(*this).Documento(parte));
}

const pugi::xml_document &DocumentosDeclaracao::Documento(Parte parte) const
{
    switch (parte) {
    case Parte::GanhosCapital:
        return m_ganhosCapital;
    case Parte::VariacaoCambial:
        return m_variacaoCambial;
    case Parte::Declaracao:
        break;
    }
    return m_declaracao;
}

const std::string &DocumentosDeclaracao::Arquivo(Parte parte) const
{
    switch (parte) {
    case Parte::GanhosCapital:
        return m_arquivos.ganhosCapital;
    case Parte::VariacaoCambial:
        return m_arquivos.variacaoCambial;
    case Parte::Declaracao:
        break;
    }
    return m_arquivos.declaracao;
}

void DocumentosDeclaracao::Carregar(TArqTools::ArquivosDeclaracao arquivos)
{
    m_lidos.Esquecer();
    // Parsing goes into locals, so the members change only after all three files have loaded.
    pugi::xml_document declaracao, ganhosCapital, variacaoCambial;
    try {
        // Each file as its bytes were read and parsed.
        m_lidos.Anotar(arquivos.ganhosCapital,
                       carga::GanhosCapital.Carregar(ganhosCapital, arquivos.ganhosCapital));
        m_lidos.Anotar(arquivos.variacaoCambial,
                       carga::VariacaoCambial.Carregar(variacaoCambial, arquivos.variacaoCambial));
        m_lidos.Anotar(arquivos.declaracao, carga::Declaracao.Carregar(declaracao, arquivos.declaracao));
    } catch (const ERepositorioXMLError &) {
        // Notes of files that did load are dropped too, and the previously open declaration goes
        // with them: a failed third file leaves nothing of the first two.
        m_lidos.Esquecer();
        m_declaracao.reset();
        m_ganhosCapital.reset();
        m_variacaoCambial.reset();
        EsquecerArquivos();
        throw;
    }
    // Node handles taken from the earlier documents are invalid from here on.
    m_declaracao = std::move(declaracao);
    m_ganhosCapital = std::move(ganhosCapital);
    m_variacaoCambial = std::move(variacaoCambial);
    // Moved last, because the loads above still need the paths.
    m_arquivos = std::move(arquivos);
}

void DocumentosDeclaracao::AnotarLidos()
{
    m_lidos.AnotarComoEstao({m_arquivos.ganhosCapital, m_arquivos.variacaoCambial, m_arquivos.declaracao});
}

bool DocumentosDeclaracao::Gravavel(Parte parte) const
{
    // Gravar does not test this itself; a document with a root but no named file gives false.
    return DocumentoXML::Ativo(Documento(parte)) && !Arquivo(parte).empty();
}

void DocumentosDeclaracao::Gravar(Parte parte)
{
    const std::string &caminho = Arquivo(parte);
    // The file taken out of the name must be the one read or last written here: another program that
    // saved it in the moment since its check (its lock lost meanwhile) gets it back, whole.
    const auto conferir = [&](int retirado) {
        return m_lidos.Confere(caminho, retirado);
    };
    ConteudoArquivo gravado = ConteudoArquivo::Ausente();
    std::string aParte;
    if (!DocumentoXML::Gravar(m_disco, m_escritor, Documento(parte), caminho,
                              GravacaoSegura::Ligacao::RecusarComAPasta, conferir, gravado, aParte)) {
        // The cause is copied at once, since the calls in the branches may change errno.
        switch (const int causa = errno) {
        case GravacaoSegura::OutroNoLugar:
            ERepositorioXMLError::RecusarAlterado(caminho);
        case GravacaoSegura::OutroAParte:
            // What was written here is in the file's place: the file is now this program's.
            m_lidos.AnotarGravado(caminho, gravado);
            throw ERepositorioXMLError(
                FormatadorMensagem::Formatar(mensagens::xml::OutroGuardadoAParte, {caminho, aParte}),
                ERepositorio::Efeito::Mantem);
        case GravacaoSegura::OutroPerdido:
            m_lidos.AnotarGravado(caminho, gravado);
            throw ERepositorioXMLError(FormatadorMensagem::Formatar(mensagens::xml::OutroPerdido, {caminho}),
                                       ERepositorio::Efeito::Mantem);
        case GravacaoSegura::SemNomeAParte:
            ERepositorioXMLError::RecusarGravacao(FormatadorMensagem::Formatar(
                mensagens::xml::SemNomeParaOutro, {caminho, caminho + GravacaoSegura::ExtensaoAParte}));
        case GravacaoSegura::TravaOcupada:
            // The text counts in seconds, so PrazoTrava has to be a duration in seconds.
            ERepositorioXMLError::RecusarGravacao(FormatadorMensagem::Formatar(
                mensagens::xml::ArquivoEmGravacao,
                {caminho, static_cast<int>(GravacaoSegura::PrazoTrava.count())}));
        default:
            // The old file is still in place, so its note stays as it was.
            throw ERepositorioXMLError(MensagemGravacao(parte) + GravacaoSegura::Causa(caminho, causa));
        }
    }
    m_lidos.AnotarGravado(caminho, gravado);
}

} // namespace zirk
