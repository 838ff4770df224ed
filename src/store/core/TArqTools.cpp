/*
 * Turns a declaration's key into the paths of its DEC, GC and VC documents, and lists, copies and
 * deletes those documents in the data folder. Paths are made by plain joining, so `dirDados` must
 * end with '/'. Nothing is remembered between calls: what exists is asked of the disk, or taken
 * from a ConteudoDados that LerPastaDados filled. The start's clean-up chains these: one reading
 * of the data folder, then the temporaries, then the folders left without a DEC document.
 * Documents are written and deleted through the GravacaoSegura the caller hands in.
 */
#include "store/core/TArqTools.h"

#include "base/files/GravacaoSegura.h"
#include "base/files/LeituraArquivo.h"
#include "base/files/ListaPasta.h"
#include "base/messages/ArgumentoMensagem.h"
#include "model/tables/TDefRepositorios.h"
#include "store/core/ERepositorioXMLError.h"
#include "store/core/TravaDeclaracao.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace zirk {

namespace fs = std::filesystem;

namespace {

// Stands in the data folder itself. Its '.' is refused by ChaveValida, so no key's folder can bear
// this name.
constexpr const char *NomeIndice = "declaracoes.xml";

// With `dirDados` "/d/", key "12" and prefix "DEC" the result is "/d/12/DEC12.xml". The key is not
// checked here: a caller that takes it from outside checks it first.
std::string CaminhoDocumento(const std::string &chave, const char *prefixo, const std::string &dirDados)
{
    return dirDados + chave + "/" + prefixo + chave + ".xml";
}

// Follows a link, unlike Ocupado: a link to a regular file counts as one. An error reads as no
// file.
bool ArquivoExiste(const std::string &caminho)
{
    std::error_code erro;
    return fs::is_regular_file(caminho, erro);
}

// Whether anything stands in a document's place, a link not followed: the store reads what it finds
// there, and refuses it by name when it is no regular file, rather than pass it over as missing (and
// write a new declaration over it).
bool Ocupado(const std::string &caminho)
{
    struct stat dados
    {
    };
    return ::lstat(caminho.c_str(), &dados) == 0;
}

// The key names a folder of its own that is no link: its files may be looked for.
bool PastaDaChave(const IdDeclaracao &id, const std::string &dirDados)
{
    // The key is checked before it becomes part of a path: ".." or "a/b" fails there and the disk
    // is never asked.
    return TArqTools::ChaveValida(id.GetIDDeclaracao())
        && !TArqTools::PastaEhLigacao(id.GetIDDeclaracao(), dirDados);
}

// The path of one file of a key's folder already looked at; empty when the file is missing.
std::string ArquivoSeExistir(const IdDeclaracao &id, const char *prefixo, const std::string &dirDados)
{
    std::string caminho = CaminhoDocumento(id.GetIDDeclaracao(), prefixo, dirDados);
    return Ocupado(caminho) ? caminho : "";
}

// Looks at the folder again at each call. ObterArquivosExistentes looks once for the three
// documents instead.
std::string SeExistir(const IdDeclaracao &id, const char *prefixo, const std::string &dirDados)
{
    return PastaDaChave(id, dirDados) ? ArquivoSeExistir(id, prefixo, dirDados) : "";
}

// DEC is the declaration itself: a folder without it is not listed, and GC or VC alone are
// remains. The loops that delete and copy go through this list, so a document kind missing here
// would be neither deleted nor copied.
constexpr const char *Prefixos[] = {"DEC", "GC", "VC"};

// The documents of a key's folder, by name.
ListaStr DocumentosDaPasta(const std::string &chave)
{
    ListaStr nomes;
    for (const char *prefixo : Prefixos)
        nomes.push_back(prefixo + chave + ".xml");
    return nomes;
}

// The files the store writes in a key's folder: its documents, its lock and the mark of an index behind.
ListaStr NomesDaPasta(const std::string &chave)
{
    ListaStr nomes = DocumentosDaPasta(chave);
    nomes.emplace_back(TravaDeclaracao::NomeArquivo);
    nomes.emplace_back(TArqTools::MarcaIndiceAtrasado);
    return nomes;
}

// Deletes, in the key's folder, the regular files the store kept a document's other content under.
void ExcluirGuardados(const GravacaoSegura &disco, const std::string &chave, const std::string &dirDados)
{
    std::vector<ListaPasta::Entrada> entradas;
    ListaPasta::Ler(dirDados + chave, entradas);
    const ListaStr documentos = DocumentosDaPasta(chave);
    for (const ListaPasta::Entrada &entrada : entradas)
        if (entrada.tipo == ListaPasta::Tipo::Arquivo
            && std::any_of(documentos.begin(), documentos.end(), [&](const std::string &documento) {
                   return GravacaoSegura::GuardadoDe(entrada.nome, documento);
               }))
            disco.ExcluirArquivo(dirDados + chave + "/" + entrada.nome);
}

} // namespace

// Sorted by key, as LerPastaDados sorts the folders. A key whose folder is a link is left out.
ListaStr TArqTools::ListarDeclaracoes(const std::string &dirDados)
{
    return ComDeclaracao(LerPastaDados(dirDados).pastas, dirDados);
}

// Keeps the order of `pastas`. RemoverRestosInterrompidos searches the result by halves, so sorted
// folders must come in.
ListaStr TArqTools::ComDeclaracao(const ListaStr &pastas, const std::string &dirDados)
{
    ListaStr chaves;
    for (const std::string &pasta : pastas)
        if (Ocupado(CaminhoDocumento(pasta, "DEC", dirDados)))
            chaves.push_back(pasta);
    return chaves;
}

TArqTools::ConteudoDados TArqTools::LerPastaDados(const std::string &dirDados)
{
    ConteudoDados conteudo;
    std::vector<ListaPasta::Entrada> entradas;
    ListaPasta::Ler(dirDados, entradas);
    for (ListaPasta::Entrada &entrada : entradas) {
        // Asked before the key filter, since a temporary of the index need not have a name that is
        // a valid key. One is enough to set the flag for good.
        conteudo.temporariosDoIndice
            = conteudo.temporariosDoIndice || GravacaoSegura::TemporarioDe(entrada.nome, NomeIndice);
        if (!ChaveValida(entrada.nome))
            continue;
        // Links are kept apart from the folders, so that the clean-up, which goes over `pastas`,
        // never works inside a folder elsewhere. Other kinds of entry are dropped even when their
        // name is a valid key.
        if (entrada.tipo == ListaPasta::Tipo::Ligacao)
            conteudo.ligacoes.push_back(std::move(entrada.nome));
        else if (entrada.tipo == ListaPasta::Tipo::Pasta)
            conteudo.pastas.push_back(std::move(entrada.nome));
    }
    // A folder is read in no promised order; the binary search in RemoverRestosInterrompidos needs
    // this one.
    std::sort(conteudo.pastas.begin(), conteudo.pastas.end());
    std::sort(conteudo.ligacoes.begin(), conteudo.ligacoes.end());
    return conteudo;
}

// The path ends without '/': with one, the system would follow the link and see the folder behind
// it. A missing folder is no link.
bool TArqTools::PastaEhLigacao(const std::string &chave, const std::string &dirDados)
{
    std::error_code erro;
    return fs::is_symlink(dirDados + chave, erro);
}

// Goes down one level at a time, checking each before the next: "a/b" under "/d/" makes "/d/a",
// then "/d/a/b". `relativa` must not begin with '/', as joining an absolute path drops `dirDados`.
// After a failure the levels already made stay.
bool TArqTools::CriarPasta(const std::string &dirDados, const std::string &relativa, std::error_code &erro)
{
    erro.clear();
    fs::path pasta(dirDados);
    for (const fs::path &nivel : fs::path(relativa)) {
        pasta /= nivel;
        // Its own result is not looked at: what stands at the level afterwards decides, so a
        // folder that was already there, or that another program made meanwhile, passes.
        fs::create_directory(pasta, erro);
        const fs::file_status estado = fs::symlink_status(pasta, erro);
        if (erro)
            return false;
        // The status is that of the name itself, so a link is refused even when it leads to a
        // folder. Otherwise the next level would be made outside the data folder.
        if (fs::is_symlink(estado) || !fs::is_directory(estado)) {
            erro = std::make_error_code(fs::is_symlink(estado) ? std::errc::too_many_symbolic_link_levels
                                                               : std::errc::not_a_directory);
            return false;
        }
    }
    return true;
}

ListaStr TArqTools::ListarArquivosDeclaracao(const std::string &dirDados)
{
    ListaStr caminhos;
    for (const std::string &chave : ListarDeclaracoes(dirDados))
        caminhos.push_back(CaminhoDocumento(chave, "DEC", dirDados));
    return caminhos;
}

// The path whether or not the file exists, with no check of the key; the same holds for the GC and
// VC pair below.
std::string TArqTools::ObterNomeArquivoDeclaracao(const IdDeclaracao &id, const std::string &dirDados)
{
    return CaminhoDocumento(id.GetIDDeclaracao(), "DEC", dirDados);
}

// Empty when the key is invalid, its folder is a link or nothing bears the document's name. A path
// returned may still name something that is no regular file, which shows only on reading it.
std::string TArqTools::ObterArquivoDeclaracaoExistente(const IdDeclaracao &id, const std::string &dirDados)
{
    return SeExistir(id, "DEC", dirDados);
}

std::string TArqTools::ObterNomeArquivoGanhosCapital(const IdDeclaracao &id, const std::string &dirDados)
{
    return CaminhoDocumento(id.GetIDDeclaracao(), "GC", dirDados);
}

std::string TArqTools::ObterArquivoGanhosCapitalExistente(const IdDeclaracao &id, const std::string &dirDados)
{
    return SeExistir(id, "GC", dirDados);
}

std::string TArqTools::ObterNomeArquivoVariacaoCambial(const IdDeclaracao &id, const std::string &dirDados)
{
    return CaminhoDocumento(id.GetIDDeclaracao(), "VC", dirDados);
}

std::string TArqTools::ObterArquivoVariacaoCambialExistente(const IdDeclaracao &id,
                                                            const std::string &dirDados)
{
    return SeExistir(id, "VC", dirDados);
}

TArqTools::ArquivosDeclaracao TArqTools::ObterArquivosExistentes(const IdDeclaracao &id,
                                                                 const std::string &dirDados)
{
    if (!PastaDaChave(id, dirDados))
        return {};
    // The values go in by position: DEC, GC, VC.
    return {ArquivoSeExistir(id, "DEC", dirDados), ArquivoSeExistir(id, "GC", dirDados),
            ArquivoSeExistir(id, "VC", dirDados)};
}

std::string TArqTools::ObterNomeArquivoIndice(const std::string &dirDados)
{
    return dirDados + NomeIndice;
}

// The ranges are spelled out so that the locale has no say in what a letter is. "A-1" and "_x"
// pass; "", "-1" and "a.b" do not. Without '.' and '/', a key can neither leave the data folder
// nor name the reserve folder.
bool TArqTools::ChaveValida(const std::string &chave)
{
    auto permitido = [](char c) {
        return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_'
            || c == '-';
    };
    return !chave.empty() && chave.size() <= TamanhoMaximoChave && chave.front() != '-'
        && std::all_of(chave.begin(), chave.end(), permitido);
}

void TArqTools::ExigirChaveValida(const IdDeclaracao &id)
{
    if (!ChaveValida(id.GetIDDeclaracao()))
        throw ERepositorioXMLError(mensagens::xml::IdentificadorInvalido);
}

// Temporaries go first: a key's folder is removed only when empty, and a temporary left inside
// would keep it.
ListaStr TArqTools::RemoverRestosInterrompidos(const GravacaoSegura &disco, const std::string &dirDados)
{
    const ConteudoDados conteudo = LerPastaDados(dirDados);
    RemoverTemporariosInterrompidos(dirDados, conteudo);
    return RemoverRestosInterrompidos(disco, dirDados, conteudo, ComDeclaracao(conteudo.pastas, dirDados));
}

void TArqTools::RemoverTemporariosInterrompidos(const std::string &dirDados, const ConteudoDados &conteudo)
{
    // The flag comes from the listing already made, so the data folder is not searched again when
    // no temporary of the index was seen.
    if (conteudo.temporariosDoIndice)
        GravacaoSegura::RemoverTemporariosAbandonados(dirDados, {NomeIndice});
    for (const std::string &chave : conteudo.pastas)
        GravacaoSegura::RemoverTemporariosAbandonados(dirDados + chave, NomesDaPasta(chave));
}

ListaStr TArqTools::RemoverRestosInterrompidos(const GravacaoSegura &disco, const std::string &dirDados,
                                               const ConteudoDados &conteudo, const ListaStr &comDeclaracao)
{
    ListaStr removidas;
    for (const std::string &chave : conteudo.pastas) {
        // Both lists are sorted by name.
        if (std::binary_search(comDeclaracao.begin(), comDeclaracao.end(), chave))
            continue;
        // `antigo` starts true and is only lowered, so `resto` is needed to tell a folder with
        // neither file. An abandoned GC beside a VC still recent gives `antigo` false, and both
        // stay.
        bool resto = false, antigo = true;
        for (const char *prefixo : {"GC", "VC"}) {
            const std::string caminho = CaminhoDocumento(chave, prefixo, dirDados);
            if (ArquivoExiste(caminho)) {
                resto = true;
                antigo = antigo && GravacaoSegura::Abandonado(caminho);
            }
        }
        if (resto && antigo) {
            ExcluirArquivosDeclaracao(disco, IdDeclaracao(chave), dirDados);
            removidas.push_back(chave);
        }
    }
    return removidas;
}

void TArqTools::ExcluirArquivosDeclaracao(const GravacaoSegura &disco, const IdDeclaracao &id,
                                          const std::string &dirDados)
{
    const std::string &chave = id.GetIDDeclaracao();
    // Returns without an error. Going through a linked folder would delete files outside the data
    // folder.
    if (!ChaveValida(chave) || PastaEhLigacao(chave, dirDados))
        return;
    std::error_code erro;
    for (const char *prefixo : Prefixos)
        if (ArquivoExiste(CaminhoDocumento(chave, prefixo, dirDados)))
            disco.ExcluirArquivo(CaminhoDocumento(chave, prefixo, dirDados));
    // What was kept aside and the mark must go before the folder is tried, as either would keep it
    // from being removed.
    ExcluirGuardados(disco, chave, dirDados);
    DesmarcarIndiceAtrasado(disco, chave, dirDados);
    // Never recursive: a folder that still holds other files stays where it is.
    fs::path pasta = dirDados + chave;
    if (fs::is_directory(pasta, erro))
        fs::remove(pasta, erro);
}

std::string TArqTools::ObterNomeMarcaIndice(const std::string &chave, const std::string &dirDados)
{
    return dirDados + chave + "/" + MarcaIndiceAtrasado;
}

// The mark is a regular file of zero bytes, a link not followed. Anything else under that name is
// not taken for it, and so DesmarcarIndiceAtrasado leaves it in place.
bool TArqTools::IndiceAtrasado(const std::string &chave, const std::string &dirDados)
{
    struct stat dados
    {
    };
    return ::lstat(ObterNomeMarcaIndice(chave, dirDados).c_str(), &dados) == 0 && S_ISREG(dados.st_mode)
        && dados.st_size == 0;
}

bool TArqTools::MarcarIndiceAtrasado(const GravacaoSegura &disco, const std::string &chave,
                                     const std::string &dirDados)
{
    // Only Falhou ends here. Every other result is checked by looking at what now bears the name,
    // so marking twice succeeds.
    if (disco.CriarExclusivo(ObterNomeMarcaIndice(chave, dirDados), "") == GravacaoSegura::Criacao::Falhou)
        return false;
    if (!IndiceAtrasado(chave, dirDados)) {
        errno = EEXIST; // something else bears the mark's name
        return false;
    }
    // The new name must reach the disk too; true is returned only once the folder's flush
    // succeeded.
    return disco.DescarregarPasta(dirDados + chave);
}

void TArqTools::DesmarcarIndiceAtrasado(const GravacaoSegura &disco, const std::string &chave,
                                        const std::string &dirDados)
{
    if (IndiceAtrasado(chave, dirDados))
        disco.ExcluirArquivo(ObterNomeMarcaIndice(chave, dirDados));
}

// Every source document is read into memory before the target is touched, so a source that cannot
// be read raises with the target as it was.
void TArqTools::CopiarArquivosDeclaracao(const GravacaoSegura &disco, const IdDeclaracao &origem,
                                         const IdDeclaracao &destino, const std::string &dirDados,
                                         const AjusteDEC &ajustarDEC)
{
    const std::string &de = origem.GetIDDeclaracao();
    const std::string &para = destino.GetIDDeclaracao();
    // Nothing to copy is no error: the function returns and the caller is not told. A target
    // folder that is a link is not looked for here, but CriarPasta refuses it below and that
    // raises.
    if (!ChaveValida(de) || !ChaveValida(para) || PastaEhLigacao(de, dirDados)
        || !Ocupado(CaminhoDocumento(de, "DEC", dirDados)))
        return;
    GravacaoSegura::Arquivos conjunto;
    for (const char *prefixo : Prefixos) {
        std::string fonte = CaminhoDocumento(de, prefixo, dirDados);
        // Absence is passed over, while something unreadable in the document's place goes on to
        // LerTudo and raises by name.
        if (!Ocupado(fonte))
            continue;
        std::string bytes;
        if (!LeituraArquivo::LerTudo(fonte, bytes, LeituraArquivo::Ligacao::Recusar))
            throw ERepositorioXMLError(
                FormatadorMensagem::Formatar(mensagens::xml::ErroCopiandoArquivo, {fonte})
                + GravacaoSegura::Causa("", errno));
        // Compared as text: `==` between two `const char *` would compare addresses. GC and VC are
        // copied byte for byte.
        if (ajustarDEC && std::string_view(prefixo) == "DEC")
            bytes = ajustarDEC(bytes);
        // The name changes with the key: "DEC12.xml" copied to key "34" becomes "DEC34.xml".
        conjunto.emplace_back(CaminhoDocumento(para, prefixo, dirDados), std::move(bytes));
    }
    std::error_code erro;
    if (!CriarPasta(dirDados, para, erro))
        throw ERepositorioXMLError(
            FormatadorMensagem::Formatar(mensagens::xml::ErroCopiandoArquivo, {dirDados + para})
            + GravacaoSegura::Causa("", erro.value()));
    // A declaration is its set of files: the target's old set stays whole until the new one is.
    std::string falhou, guardado;
    if (!disco.GravarConjunto(conjunto, falhou, GravacaoSegura::Ligacao::RecusarComAPasta, &guardado)) {
        // Taken at once, since building the messages may change errno. ConjuntoMisturado arrives
        // by the same way as the system's codes and has its own message, which also names the
        // content kept aside.
        const int causa = errno;
        if (causa == GravacaoSegura::ConjuntoMisturado)
            throw ERepositorioXMLError(ConjuntoMisturado(falhou, guardado));
        throw ERepositorioXMLError(FormatadorMensagem::Formatar(mensagens::xml::ErroCopiandoArquivo, {falhou})
                                   + GravacaoSegura::Causa("", causa));
    }
}

std::string TArqTools::ConjuntoMisturado(const std::string &arquivo, const std::string &guardado)
{
    return guardado.empty()
        ? FormatadorMensagem::Formatar(mensagens::xml::ConjuntoMisturadoSemGuarda, {arquivo})
        : FormatadorMensagem::Formatar(mensagens::xml::ConjuntoMisturado, {arquivo, guardado});
}

// Ready means that the system can answer about the space at `pasta`; how much is free does not
// matter. `bipe` may be empty, and is called only on failure.
bool TArqTools::UnidadePronta(const std::string &pasta, const std::function<void()> &bipe)
{
    std::error_code erro;
    [[maybe_unused]] fs::space_info espaco = fs::space(pasta, erro);
    if (!erro)
        return true;
    if (bipe)
        bipe();
    return false;
}

// True means that the file can NOT be written, with the reason in `codigo`; false leaves `codigo`
// at 0.
bool TArqTools::TestarGravacao(const std::string &caminhoArquivo, int &codigo)
{
    codigo = 0;
    // O_EXCL tells a file made by this trial from one that was there: only the first is deleted
    // below. An existing file is opened without O_TRUNC, so its content stays.
    int fd = ::open(caminhoArquivo.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0666);
    bool criado = fd >= 0;
    if (!criado && errno == EEXIST)
        fd = ::open(caminhoArquivo.c_str(), O_WRONLY);
    if (fd < 0) {
        // A missing folder and a file standing where a folder should be are told as one code;
        // other causes keep their errno.
        codigo = (errno == ENOENT || errno == ENOTDIR) ? CodigoCaminhoNaoEncontrado : errno;
        return true;
    }
    ::close(fd);
    if (criado)
        ::unlink(caminhoArquivo.c_str());
    return false;
}

// Also true when the space cannot be read. With a capacity of 1000 bytes, 1000 free gives true and
// 999 gives false.
bool TArqTools::DiscoVazio(const std::string &pasta)
{
    std::error_code erro;
    fs::space_info espaco = fs::space(pasta, erro);
    return erro || espaco.free == espaco.capacity;
}

std::string TArqTools::ObterNomeArquivoTabela(const std::string &pastaTabelas, int numero)
{
    return TDefRepositorios::ObterNomeArquivo(pastaTabelas, numero);
}

} // namespace zirk
