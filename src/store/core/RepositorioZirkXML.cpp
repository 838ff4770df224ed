#include "store/core/RepositorioZirkXML.h"

#include "base/files/GravacaoSegura.h"
#include "base/files/LeituraArquivo.h"
#include "base/messages/ArgumentoMensagem.h"
#include "store/core/DocumentoXML.h"
#include "store/core/ERepositorioXMLError.h"
#include "store/core/EsqueletoDeclaracao.h"
#include "store/core/FabricaDadosDeclaracao.h"
#include "store/core/FabricaIdDeclaracao.h"
#include "store/core/ReservaDeclaracao.h"
#include "store/core/TArqTools.h"
#include "store/core/TravaDeclaracao.h"

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <optional>
#include <set>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace zirk {

namespace {

struct MensagensCarga
{
    const char *corrompido; // with the line and the column
    const char *naoAbre;
};

constexpr MensagensCarga CargaDeclaracao {mensagens::xml::DeclaracaoCorrompida,
                                          mensagens::xml::DeclaracaoNaoAbre};
constexpr MensagensCarga CargaGanhosCapital {mensagens::xml::GanhosCapitalCorrompido,
                                             mensagens::xml::GanhosCapitalNaoAbre};
constexpr MensagensCarga CargaVariacaoCambial {mensagens::xml::VariacaoCambialCorrompido,
                                               mensagens::xml::VariacaoCambialNaoAbre};
constexpr MensagensCarga CargaIndice {mensagens::xml::IndiceCorrompido, mensagens::xml::IndiceNaoAbre};
constexpr MensagensCarga CargaIntegrado {mensagens::xml::IntegradoCorrompido,
                                         mensagens::xml::IntegradoNaoAbre};

constexpr const char *AtributoChave = "IDDeclaracao";

// What tells one version of a file from the next: every write of the store's (and of another
// program's) puts a new file in the name, which has its own inode and time, and a file written in place
// gets a new time. Not the time of the inode's change, which a second name given by this store's own
// reserve changes too. Empty when there is none.
std::string IdentidadeNoDisco(const std::string &caminho)
{
    struct stat dados
    {
    };
    if (::lstat(caminho.c_str(), &dados) != 0)
        return "";
    return std::to_string(dados.st_dev) + ":" + std::to_string(dados.st_ino) + ":"
        + std::to_string(dados.st_size) + ":" + std::to_string(dados.st_mtim.tv_sec) + "."
        + std::to_string(dados.st_mtim.tv_nsec);
}

// A save refused because the declaration's files are no longer this program's to write: the
// declaration stays open, whole in memory, with what was typed.
[[noreturn]] void RecusarGravacao(const std::string &motivo)
{
    throw ERepositorioXMLError(motivo + " " + mensagens::xml::AlteracoesMantidas,
                               ERepositorio::Efeito::Mantem);
}

// Raises the load's message unless the document was loaded. A file refused for what stands in its place
// (a folder, a link, a FIFO, a device) is named with the reason, so that it can be found and taken away.
void ExigirCarregado(const DocumentoXML::ResultadoCarga &resultado, const MensagensCarga &mensagens,
                     const std::string &caminho = "")
{
    switch (resultado.situacao) {
    case DocumentoXML::ResultadoCarga::Situacao::Carregado:
        return;
    case DocumentoXML::ResultadoCarga::Situacao::ErroSintaxe:
        throw ERepositorioXMLError(
            FormatadorMensagem::Formatar(mensagens.corrompido, {resultado.linha, resultado.coluna}));
    case DocumentoXML::ResultadoCarga::Situacao::Ilegivel:
        if (!caminho.empty() && LeituraArquivo::Recusado(resultado.erro))
            throw ERepositorioXMLError(mensagens.naoAbre + GravacaoSegura::Causa(caminho, resultado.erro));
        break;
    }
    throw ERepositorioXMLError(mensagens.naoAbre);
}

void CarregarDocumento(pugi::xml_document &documento, const std::string &caminho,
                       const MensagensCarga &mensagens)
{
    ExigirCarregado(DocumentoXML::Carregar(documento, caminho), mensagens, caminho);
}

// The key a declaration document holds, the IdDeclaracao child of its root, under the name of the
// declaration's folder (the name it opens under); nothing when the document has no key.
std::optional<IdDeclaracao> ChaveDoDocumento(const pugi::xml_document &documento, const std::string &pasta)
{
    IdDeclaracaoPtr lido = FabricaIdDeclaracao::LerElemento(
        DocumentoXML::BuscarFilho(documento.document_element(), FabricaIdDeclaracao::NomeElemento));
    if (!lido)
        return std::nullopt;
    lido->SetIDDeclaracao(pasta);
    return *lido;
}

// The index entry of the declaration in folder `pasta`: the key of its DEC file, or the folder's name
// alone. Raises the DEC messages when the file does not load.
IdDeclaracao LerEntradaDaPasta(const std::string &pasta, const std::string &dirDados)
{
    pugi::xml_document documento;
    CarregarDocumento(documento, TArqTools::ObterNomeArquivoDeclaracao(IdDeclaracao(pasta), dirDados),
                      CargaDeclaracao);
    return ChaveDoDocumento(documento, pasta).value_or(IdDeclaracao(pasta));
}

// The key element of a declaration document: the root's second child.
void GravarIdNaRaiz(pugi::xml_node raiz, const IdDeclaracao &id, const std::string &uri)
{
    pugi::xml_document rascunho;
    pugi::xml_node novo
        = FabricaIdDeclaracao::GerarElemento(&id, FabricaIdDeclaracao::NomeElemento, &rascunho, uri);
    if (pugi::xml_node antigo = DocumentoXML::BuscarFilho(raiz, FabricaIdDeclaracao::NomeElemento))
        DocumentoXML::Substituir(antigo, novo);
    else
        DocumentoXML::InserirNaPosicao(raiz, novo, 1);
}

} // namespace

RepositorioZirkXML::RepositorioZirkXML(std::string dirDados, RegistroFalha registrarFalha,
                                       GravacaoSegura disco)
    : m_documentos(std::make_unique<TDataModuleRepositorio>())
    , m_dirDados(std::move(dirDados))
    , m_registrarFalha(std::move(registrarFalha))
    , m_disco(std::move(disco))
    , m_caminhoIndice(TArqTools::ObterNomeArquivoIndice(m_dirDados))
    , m_namespaceURI(NamespaceURI)
{
    // First, as it puts back the index and the files of a declaration: a kill during an operation
    // leaves the old declaration or the new one, never a mixture and never both.
    // The data folder is listed once for all the start-up's work.
    const TArqTools::ConteudoDados conteudo = TArqTools::LerPastaDados(m_dirDados);
    m_retomadas = ReservaDeclaracao::Retomar(m_disco, m_dirDados, conteudo.pastas);
    m_pastasLigacao = conteudo.ligacoes;
    // A creation that stopped before its DEC file is unlisted and would block its key for ever.
    const ListaStr declaracoes = TArqTools::ComDeclaracao(conteudo.pastas, m_dirDados);
    TArqTools::RemoverRestosInterrompidos(m_disco, m_dirDados, conteudo, declaracoes);
    LerIndice(declaracoes);
}

void RepositorioZirkXML::LerIndice(const ListaStr &declaracoes)
{
    m_indiceNoDisco.clear();
    // What stands in the index's place and is no file (a folder, a link, a FIFO, a device) cannot be
    // read, and is never replaced: the start says so, as a read.
    size_t tamanho = 0;
    const int arquivo = LeituraArquivo::Abrir(m_caminhoIndice, tamanho, LeituraArquivo::Ligacao::Recusar);
    if (arquivo >= 0)
        ::close(arquivo);
    else if (LeituraArquivo::Recusado(errno) && errno != LeituraArquivo::GrandeDemais)
        throw ERepositorioXMLError(CargaIndice.naoAbre + GravacaoSegura::Causa(m_caminhoIndice, errno));
    std::error_code erro;
    if (std::filesystem::is_regular_file(m_caminhoIndice, erro)) {
        try {
            CarregarIndice(declaracoes);
            return;
        } catch (const std::exception &) {
            // A damaged index never stops the program: it is made again from the declaration files.
        }
    }
    ReconstruirIndice(declaracoes);
}

RepositorioZirkXML::~RepositorioZirkXML()
{
    FecharDeclaracao();
    // A reserve that could not be put back is left, with its record, to the next start.
    DestravarReserva();
}

bool RepositorioZirkXML::EhDeclaracaoCorrente(const IdDeclaracao &id) const
{
    return m_corrente && m_corrente->MesmaDeclaracao(id);
}

void RepositorioZirkXML::ValidarChave(const IdDeclaracao &id)
{
    if (!TArqTools::ChaveValida(id.GetIDDeclaracao()))
        throw ERepositorioXMLError(mensagens::xml::IdentificadorInvalido);
}

void RepositorioZirkXML::AbrirDeclaracao(const IdDeclaracao &id)
{
    if (EhDeclaracaoCorrente(id))
        return;
    ValidarChave(id);
    // The argument may be one of the store's own slots, which closing would empty.
    const IdDeclaracao chave = id;

    GravarCorrente();

    // A live operation of another program is told as such, also when it has taken the files away
    // meanwhile; a reserve left behind holds it back.
    TravaDeclaracao::VerificarLivre(PastaDe(chave));
    RecusarRetida(chave);
    TArqTools::ArquivosDeclaracao arquivos = TArqTools::ObterArquivosExistentes(chave, m_dirDados);
    if (!arquivos.Completos())
        throw ERepositorioXMLError(mensagens::xml::ArquivoNaoEncontrado);
    // Held by another program, it stays there: the previous declaration stays current.
    Travar(chave);
    AnotarLidos({arquivos.ganhosCapital, arquivos.variacaoCambial, arquivos.declaracao});

    pugi::xml_document declaracao, ganhosCapital, variacaoCambial;
    try {
        CarregarDocumento(ganhosCapital, arquivos.ganhosCapital, CargaGanhosCapital);
        CarregarDocumento(variacaoCambial, arquivos.variacaoCambial, CargaVariacaoCambial);
        CarregarDocumento(declaracao, arquivos.declaracao, CargaDeclaracao);
    } catch (const ERepositorioXMLError &) {
        m_documentos->cacheDeclaracao.reset();
        m_documentos->cacheGanhoCapital.reset();
        m_documentos->cacheVariacaoCambial.reset();
        m_caminhoDeclaracao.clear();
        m_caminhoGanhosCapital.clear();
        m_caminhoVariacaoCambial.clear();
        FecharDeclaracao();
        throw;
    }
    m_documentos->cacheDeclaracao = std::move(declaracao);
    m_documentos->cacheGanhoCapital = std::move(ganhosCapital);
    m_documentos->cacheVariacaoCambial = std::move(variacaoCambial);
    m_caminhoDeclaracao = std::move(arquivos.declaracao);
    m_caminhoGanhosCapital = std::move(arquivos.ganhosCapital);
    m_caminhoVariacaoCambial = std::move(arquivos.variacaoCambial);
    // The cache slots stay as they are: a repository whose slot names another declaration reloads.
    // The declaration object goes, since its key is the current one.
    DescartarDeclaracao();
    m_corrente = chave;
    // The key given names the declaration and decides its model; what the program's own saves keep in
    // the key (the rectifying answer, the receipt, Gerada) is the file's, as last saved. A copy of the
    // key taken before those were given, such as the one a window keeps while the declaration is
    // open, never undoes them.
    if (const std::optional<IdDeclaracao> gravada
        = ChaveDoDocumento(m_documentos->cacheDeclaracao, chave.GetIDDeclaracao())) {
        m_corrente->SetRetificadora(gravada->GetRetificadora());
        m_corrente->SetRecibo(gravada->GetRecibo());
        m_corrente->SetGerada(gravada->GetGerada());
    }
}

std::string RepositorioZirkXML::PastaDe(const IdDeclaracao &id) const
{
    return m_dirDados + id.GetIDDeclaracao();
}

void RepositorioZirkXML::Travar(const IdDeclaracao &id)
{
    const std::string pasta = PastaDe(id);
    if (pasta == m_pastaTravada)
        return;
    const std::optional<TravaDeclaracao::Posse> posse = TomarTrava(pasta);
    m_causaSemTrava = posse ? 0 : errno;
    Destravar();
    if (posse) {
        m_travas[pasta] = *posse;
        m_pastaTravada = pasta;
    }
}

std::optional<TravaDeclaracao::Posse> RepositorioZirkXML::TomarTrava(const std::string &pasta)
{
    const auto tida = m_travas.find(pasta);
    if (tida != m_travas.end()) {
        if (TravaDeclaracao::Mantida(pasta, tida->second))
            return tida->second;
        // Deleted, moved away or written over: what bears its name now is not this program's to remove.
        m_travas.erase(tida);
    }
    return TravaDeclaracao::Adquirir(m_disco, pasta);
}

void RepositorioZirkXML::SoltarTrava(const std::string &pasta)
{
    // The lock of a running operation's reserve stays until the reserve is gone, and the open
    // declaration's until it is closed.
    if (pasta.empty() || pasta == m_pastaTravada || pasta == m_pastaReservada)
        return;
    const auto tida = m_travas.find(pasta);
    if (tida == m_travas.end())
        return;
    TravaDeclaracao::Liberar(pasta, tida->second);
    m_travas.erase(tida);
}

void RepositorioZirkXML::AnotarLidos(const std::vector<std::string> &caminhos)
{
    m_lidos.clear();
    for (const std::string &caminho : caminhos)
        m_lidos.emplace_back(caminho, IdentidadeNoDisco(caminho));
}

void RepositorioZirkXML::AnotarGravado(const std::string &caminho)
{
    for (auto &[lido, identidade] : m_lidos)
        if (lido == caminho)
            identidade = IdentidadeNoDisco(caminho);
}

std::string RepositorioZirkXML::AlteradoPorOutro() const
{
    for (const auto &[caminho, lido] : m_lidos)
        if (IdentidadeNoDisco(caminho) != lido)
            return caminho;
    return "";
}

void RepositorioZirkXML::ExigirTrava()
{
    const std::string pasta = PastaDe(*m_corrente);
    if (pasta == m_pastaTravada && TravaDeclaracao::Mantida(pasta, m_travas.at(pasta))) {
        // Held all along: only a hand that ignores the lock changed the files meanwhile.
        if (const std::string alterado = AlteradoPorOutro(); !alterado.empty())
            RecusarGravacao(
                FormatadorMensagem::Formatar(mensagens::xml::DeclaracaoAlteradaPorOutro, {alterado}));
        return;
    }
    // Never held (the folder took no lock at the opening), or no longer: its file was deleted, moved
    // away or written over, and another program may have opened the declaration without seeing it. It is
    // taken as at an opening, and then the files must still be the ones this program read or wrote.
    if (pasta == m_pastaTravada)
        m_pastaTravada.clear();
    std::optional<TravaDeclaracao::Posse> posse;
    try {
        posse = TomarTrava(pasta);
    } catch (const ERepositorioXMLError &recusa) {
        RecusarGravacao(recusa.what()); // another program holds it now
    }
    if (!posse)
        RecusarGravacao(FormatadorMensagem::Formatar(mensagens::xml::BloqueioImpossivel,
                                                     {pasta + "/" + TravaDeclaracao::NomeArquivo})
                        + GravacaoSegura::Causa("", errno));
    m_travas[pasta] = *posse;
    // Another program may have opened the declaration and saved it while this one held no lock: what
    // this one holds in memory is then older than the files, and is not written over them.
    if (const std::string alterado = AlteradoPorOutro(); !alterado.empty()) {
        SoltarTrava(pasta);
        RecusarGravacao(FormatadorMensagem::Formatar(mensagens::xml::DeclaracaoAlteradaPorOutro, {alterado}));
    }
    m_pastaTravada = pasta;
}

void RepositorioZirkXML::Destravar()
{
    SoltarTrava(std::exchange(m_pastaTravada, {}));
}

void RepositorioZirkXML::TravarReserva(const IdDeclaracao &id)
{
    namespace fs = std::filesystem;
    const std::string pasta = PastaDe(id);
    const std::string reserva = ReservaDeclaracao::PastaReserva(m_dirDados, id.GetIDDeclaracao());
    // The reserve folder comes before the lock: a program stopped before its lock is whole leaves a
    // reserve, which the next start settles, the lock and an empty folder included.
    std::error_code erro;
    const bool nova = !fs::exists(fs::symlink_status(reserva, erro));
    TArqTools::CriarPasta(m_dirDados, id.GetIDDeclaracao() + "/" + ReservaDeclaracao::NomePasta, erro);
    auto desistir = [&] {
        if (nova)
            fs::remove(reserva, erro);
        ReservaDeclaracao::RemoverPastaVazia(m_dirDados, id.GetIDDeclaracao());
    };
    if (erro) {
        const int causa = erro.value();
        desistir();
        throw ERepositorioXMLError(
            FormatadorMensagem::Formatar(mensagens::xml::ErroGuardandoReserva, {reserva})
            + GravacaoSegura::Causa("", causa));
    }
    std::optional<TravaDeclaracao::Posse> posse;
    try {
        posse = TomarTrava(pasta);
    } catch (...) {
        desistir(); // another program's lock: nothing of it is touched
        throw;
    }
    if (!posse) {
        const int causa = errno;
        desistir();
        throw ERepositorioXMLError(FormatadorMensagem::Formatar(mensagens::xml::BloqueioImpossivel,
                                                                {pasta + "/" + TravaDeclaracao::NomeArquivo})
                                   + GravacaoSegura::Causa("", causa));
    }
    m_travas[pasta] = *posse;
    m_pastaReservada = pasta;
}

void RepositorioZirkXML::DestravarReserva()
{
    const std::string pasta = std::exchange(m_pastaReservada, {});
    if (pasta.empty() || pasta == m_pastaTravada)
        return;
    SoltarTrava(pasta);
    ReservaDeclaracao::RemoverPastaVazia(m_dirDados, std::filesystem::path(pasta).filename().string());
}

std::vector<std::string> RepositorioZirkXML::AvisosDeInicio() const
{
    std::vector<std::string> avisos;
    for (const ReservaDeclaracao::Retomada &retomada : m_retomadas) {
        const IdDeclaracaoPtr entrada = FabricaIdDeclaracao::LerElemento(BuscarEntrada(retomada.chave));
        std::string nome = entrada && !entrada->GetNome().empty() ? entrada->GetNome() : retomada.chave;
        if (entrada && !entrada->GetNome().empty() && !entrada->GetCPF().empty())
            nome += " (CPF " + entrada->GetCPFFormatado() + ")";
        switch (retomada.situacao) {
        case ReservaDeclaracao::Retomada::Situacao::Desfeita:
            avisos.push_back(entrada ? FormatadorMensagem::Formatar(AvisoDesfeita, {nome})
                                     : FormatadorMensagem::Formatar(AvisoDesfeitaNova, {nome}));
            break;
        case ReservaDeclaracao::Retomada::Situacao::NaoDesfeita:
            avisos.push_back(FormatadorMensagem::Formatar(AvisoNaoDesfeita, {nome, retomada.motivo}));
            break;
        case ReservaDeclaracao::Retomada::Situacao::EmUso:
            break; // a live operation of another program, which settles it
        }
    }
    for (const std::string &pasta : m_pastasLigacao)
        avisos.push_back(FormatadorMensagem::Formatar(AvisoPastaLigacao, {pasta}));
    return avisos;
}

std::string RepositorioZirkXML::AvisoDeAbertura(const IdDeclaracao &id) const
{
    if (!EhDeclaracaoCorrente(id) || PastaDe(id) == m_pastaTravada)
        return "";
    return FormatadorMensagem::Formatar(
        AvisoSemBloqueio,
        {PastaDe(id) + "/" + TravaDeclaracao::NomeArquivo, GravacaoSegura::Causa("", m_causaSemTrava)});
}

void RepositorioZirkXML::RecusarRetida(const IdDeclaracao &id) const
{
    if (PastaDe(id) != m_pastaReservada && ReservaDeclaracao::Pendente(m_dirDados, id.GetIDDeclaracao()))
        throw ERepositorioXMLError(mensagens::xml::DeclaracaoRetida);
}

void RepositorioZirkXML::GravarCorrente()
{
    SalvarArquivoDeclaracao();
    SalvarArquivoGanhosCapital();
    SalvarArquivoVariacaoCambial();
}

void RepositorioZirkXML::ExportarArquivoIntegrado(const IdDeclaracao &id, const std::string &arquivo)
{
    pugi::xml_document &exportacao = m_documentos->cacheIntegrador;
    try {
        AbrirDeclaracao(id);
        exportacao.reset();
        pugi::xml_node raiz = exportacao.append_child("REPOSITORIOS");
        for (const pugi::xml_document *documento :
             {&m_documentos->cacheDeclaracao, &m_documentos->cacheGanhoCapital,
              &m_documentos->cacheVariacaoCambial}) {
            if (!DocumentoXML::Ativo(*documento) || !raiz.append_copy(documento->document_element()))
                throw ERepositorioXMLError(mensagens::xml::ErroIntegrando);
        }
        if (!DocumentoXML::Gravar(m_disco, exportacao, arquivo, GravacaoSegura::Ligacao::NaPasta))
            throw ERepositorioXMLError(mensagens::xml::ErroIntegrando);
    } catch (const std::exception &) {
        exportacao.reset();
        throw ERepositorioXMLError(mensagens::xml::ErroIntegrando);
    }
    // Only a file that was read may be imported.
    exportacao.reset();
}

IdDeclaracaoPtr RepositorioZirkXML::LerIdArquivoIntegrado(const std::string &arquivo)
{
    pugi::xml_document &exportacao = m_documentos->cacheIntegrador;
    CarregarDocumento(exportacao, arquivo, CargaIntegrado);
    try {
        pugi::xml_node declaracao = DocumentoXML::BuscarFilho(exportacao.document_element(), RaizDeclaracao);
        if (!declaracao)
            throw ERepositorioXMLError(mensagens::xml::DeclaracaoNaoExiste);
        pugi::xml_node no = DocumentoXML::BuscarFilho(declaracao, FabricaIdDeclaracao::NomeElemento);
        if (!no)
            throw ERepositorioXMLError(mensagens::xml::IdentificadorNaoEncontrado);
        IdDeclaracaoPtr id = FabricaIdDeclaracao::LerElemento(no);
        if (!id)
            throw ERepositorioXMLError(mensagens::xml::IdentificadorCorrompido);
        // The key becomes a folder of the data folder: one from a file must not reach outside it.
        ValidarChave(*id);
        return id;
    } catch (const ERepositorioXMLError &) {
        exportacao.reset();
        throw;
    }
}

void RepositorioZirkXML::ImportarArquivoIntegrado(const IdDeclaracao &id)
{
    // Never over a declaration another program has open.
    if (TArqTools::ChaveValida(id.GetIDDeclaracao()))
        TravaDeclaracao::VerificarLivre(PastaDe(id));
    try {
        ValidarChave(id);
        const pugi::xml_node raiz = m_documentos->cacheIntegrador.document_element();
        const pugi::xml_node partes[] = {DocumentoXML::BuscarFilho(raiz, RaizDeclaracao),
                                         DocumentoXML::BuscarFilho(raiz, RaizGanhosCapital),
                                         DocumentoXML::BuscarFilho(raiz, RaizVariacaoCambial)};
        const std::string caminhos[] = {TArqTools::ObterNomeArquivoDeclaracao(id, m_dirDados),
                                        TArqTools::ObterNomeArquivoGanhosCapital(id, m_dirDados),
                                        TArqTools::ObterNomeArquivoVariacaoCambial(id, m_dirDados)};
        for (const pugi::xml_node &parte : partes)
            if (!parte)
                throw ERepositorioXMLError(mensagens::xml::ErroImportando);

        GravacaoSegura::Arquivos conjunto;
        for (size_t i = 0; i < std::size(partes); ++i) {
            pugi::xml_document documento;
            if (!documento.append_copy(partes[i]))
                throw ERepositorioXMLError(mensagens::xml::ErroImportando);
            conjunto.emplace_back(caminhos[i], DocumentoXML::Serializar(documento));
        }

        GravarCorrente();
        FecharDeclaracao();
        std::error_code erro;
        TArqTools::CriarPasta(m_dirDados, id.GetIDDeclaracao(), erro);
        // The three files replace the old set together, or the old set stays whole.
        std::string falhou;
        if (!m_disco.GravarConjunto(conjunto, falhou, GravacaoSegura::Ligacao::RecusarComAPasta))
            throw ERepositorioXMLError(mensagens::xml::ErroImportando + GravacaoSegura::Causa(falhou, errno));
    } catch (const ERepositorioXMLError &falha) {
        if (std::string(falha.what()).rfind(mensagens::xml::ErroImportando, 0) == 0)
            throw;
        throw ERepositorioXMLError(mensagens::xml::ErroImportando);
    } catch (const std::exception &) {
        throw ERepositorioXMLError(mensagens::xml::ErroImportando);
    }
}

const IdDeclaracao *RepositorioZirkXML::GetDeclaracaoCorrente() const
{
    return m_corrente ? &*m_corrente : nullptr;
}

const IdDeclaracao *RepositorioZirkXML::GetCache(int tipo) const
{
    if (tipo < 0 || tipo >= tipocache::Quantidade)
        return nullptr;
    const std::optional<IdDeclaracao> &slot = m_cache[static_cast<size_t>(tipo)];
    return slot ? &*slot : nullptr;
}

void RepositorioZirkXML::SetCache(const IdDeclaracao *id, int tipo)
{
    if (tipo < 0 || tipo >= tipocache::Quantidade)
        return;
    std::optional<IdDeclaracao> &slot = m_cache[static_cast<size_t>(tipo)];
    if (id)
        slot = *id;
    else
        slot.reset();
}

void RepositorioZirkXML::SalvarDocumento(const pugi::xml_document &documento, const std::string &caminho,
                                         const char *mensagem)
{
    if (!DocumentoXML::Ativo(documento) || !m_corrente || caminho.empty())
        return;
    ExigirTrava();
    if (!DocumentoXML::Gravar(m_disco, m_escritor, documento, caminho,
                              GravacaoSegura::Ligacao::RecusarComAPasta))
        throw ERepositorioXMLError(mensagem + GravacaoSegura::Causa(caminho, errno));
    AnotarGravado(caminho);
}

void RepositorioZirkXML::SalvarArquivoDeclaracao()
{
    SalvarDocumento(m_documentos->cacheDeclaracao, m_caminhoDeclaracao,
                    mensagens::xml::ErroSalvandoDeclaracao);
}

void RepositorioZirkXML::SalvarArquivoGanhosCapital()
{
    SalvarDocumento(m_documentos->cacheGanhoCapital, m_caminhoGanhosCapital,
                    mensagens::xml::ErroSalvandoGanhosCapital);
}

void RepositorioZirkXML::SalvarArquivoVariacaoCambial()
{
    SalvarDocumento(m_documentos->cacheVariacaoCambial, m_caminhoVariacaoCambial,
                    mensagens::xml::ErroSalvandoVariacaoCambial);
}

void RepositorioZirkXML::FecharDeclaracao()
{
    LimparCache();
}

void RepositorioZirkXML::LimparCache()
{
    DescartarDeclaracao();
    m_corrente.reset();
    m_lidos.clear();
    Destravar();
    for (std::optional<IdDeclaracao> &slot : m_cache)
        slot.reset();
}

// ---- whole declarations

bool RepositorioZirkXML::TemDeclaracaoDe(const IdDeclaracao &id) const
{
    const IdDeclaracao *dono = GetCache(tipocache::Declaracao);
    return m_declaracao && dono && dono->MesmaDeclaracao(id);
}

void RepositorioZirkXML::DescartarDeclaracao()
{
    m_declaracao.reset();
    SetCache(nullptr, tipocache::Declaracao);
}

Declaracao *RepositorioZirkXML::RecuperarDeclaracao(const IdDeclaracao &id)
{
    if (!EhDeclaracaoCorrente(id) || !TemDeclaracaoDe(id)) {
        ValidarChave(id);
        // An open declaration is read from memory, whatever became of its files meanwhile. A key
        // without a DEC file has no declaration: what else its folder holds is what a creation
        // that stopped half-way left, and the new declaration's files take its place.
        if (!EhDeclaracaoCorrente(id) && TArqTools::ObterArquivoDeclaracaoExistente(id, m_dirDados).empty())
            CriarDeclaracao(id);
        else
            CarregarDeclaracao(id);
    }
    if (m_cadastros)
        m_declaracao->SetCadastros(*m_cadastros);
    return m_declaracao.get();
}

void RepositorioZirkXML::CarregarDeclaracao(const IdDeclaracao &id)
{
    try {
        AbrirDeclaracao(id);
        pugi::xml_node raiz = m_documentos->cacheDeclaracao.document_element();
        pugi::xml_node dados = DocumentoXML::BuscarFilho(raiz, FabricaDadosDeclaracao::NomeElemento);
        if (!dados) {
            pugi::xml_document rascunho;
            dados = DocumentoXML::InserirNaPosicao(
                raiz,
                DocumentoXML::NovoElemento(&rascunho, FabricaDadosDeclaracao::NomeElemento, m_namespaceURI),
                0);
        }
        m_declaracao = FabricaDadosDeclaracao::LerElemento(dados, FabricaDadosDeclaracao::TipoDe(*m_corrente),
                                                           &*m_corrente);
        SetCache(&*m_corrente, tipocache::Declaracao);
    } catch (const ERepositorioXMLError &falha) {
        // The declaration open before, whose save was refused for its files alone, is still the
        // current one, whole, with what was typed in it.
        if (!falha.MantemDeclaracao())
            FecharDeclaracao();
        throw;
    } catch (const std::exception &falha) {
        FecharDeclaracao();
        ERepositorioXMLError::Relancar(falha, mensagens::xml::ErroRecuperandoDeclaracao);
    }
}

void RepositorioZirkXML::CriarDeclaracao(const IdDeclaracao &id)
{
    ValidarChave(id);
    const IdDeclaracao chave = id;
    GravarCorrente();
    FecharDeclaracao();
    try {
        m_corrente = chave;
        m_caminhoDeclaracao = TArqTools::ObterNomeArquivoDeclaracao(chave, m_dirDados);
        m_caminhoGanhosCapital = TArqTools::ObterNomeArquivoGanhosCapital(chave, m_dirDados);
        m_caminhoVariacaoCambial = TArqTools::ObterNomeArquivoVariacaoCambial(chave, m_dirDados);
        m_declaracao
            = FabricaDadosDeclaracao::LerElemento({}, FabricaDadosDeclaracao::TipoDe(chave), &*m_corrente);
        SetCache(&*m_corrente, tipocache::Declaracao);

        EsqueletoDeclaracao::Criar(*this, *m_declaracao);
        EsqueletoDeclaracao::CriarGanhosCapital(*this);
        EsqueletoDeclaracao::CriarVariacaoCambial(*this);
        std::error_code erro;
        if (!TArqTools::CriarPasta(m_dirDados, chave.GetIDDeclaracao(), erro))
            throw ERepositorioXMLError(
                mensagens::xml::ErroSalvandoDeclaracao
                + GravacaoSegura::Causa(m_dirDados + chave.GetIDDeclaracao(), erro.value()));
        Travar(chave);
        AnotarLidos({m_caminhoGanhosCapital, m_caminhoVariacaoCambial, m_caminhoDeclaracao});
        // The DEC file last: a declaration is listed by it, so it appears only once whole.
        SalvarArquivoGanhosCapital();
        SalvarArquivoVariacaoCambial();
        SalvarArquivoDeclaracao();
        AtualizarNoIndice(chave);
    } catch (const std::exception &falha) {
        // None of the files existed: whatever part of the set was written goes again.
        FecharDeclaracao();
        TArqTools::ExcluirArquivosDeclaracao(m_disco, chave, m_dirDados);
        ERepositorioXMLError::Relancar(falha, mensagens::xml::ErroRecuperandoDeclaracao);
    }
}

void RepositorioZirkXML::SalvarDeclaracao(const IdDeclaracao &id)
{
    if (!EhDeclaracaoCorrente(id) || !TemDeclaracaoDe(id))
        throw ERepositorioXMLError(mensagens::xml::SalvarDeclaracaoAntes);
    // The key handed over is the declaration's: what the caller changed in it (the receipt, Gerada,
    // the model) goes into the one key object the declaration object refers to, and is written.
    if (&id != &*m_corrente)
        *m_corrente = id;
    ERepositorioXMLError::Repassar(mensagens::xml::ErroSalvandoDadosDeclaracao, [&] {
        pugi::xml_node raiz = m_documentos->cacheDeclaracao.document_element();
        pugi::xml_document rascunho;
        pugi::xml_node novo = FabricaDadosDeclaracao::GerarElemento(
            m_declaracao.get(), FabricaDadosDeclaracao::NomeElemento, &rascunho, m_namespaceURI);
        if (pugi::xml_node antigo = DocumentoXML::BuscarFilho(raiz, FabricaDadosDeclaracao::NomeElemento)) {
            // A model that writes no values of the complete model keeps the ones it found.
            pugi::xml_node completa
                = DocumentoXML::BuscarFilho(antigo, FabricaDadosDeclaracao::ElementoCompleta);
            if (completa && !DocumentoXML::BuscarFilho(novo, FabricaDadosDeclaracao::ElementoCompleta))
                novo.append_copy(completa);
            DocumentoXML::Substituir(antigo, novo);
        } else {
            DocumentoXML::InserirNaPosicao(raiz, novo, 0);
        }
        GravarIdNaRaiz(raiz, *m_corrente, m_namespaceURI);
        SalvarArquivoDeclaracao();
        AtualizarNoIndice(*m_corrente);
    });
}

bool RepositorioZirkXML::PodeAbrirDeclaracao(const IdDeclaracao &id)
{
    try {
        // Closing drops what is in memory: the open declaration's changes are written first.
        if (EhDeclaracaoCorrente(id))
            GravarCorrente();
        AbrirDeclaracao(id);
        FecharDeclaracao();
        return true;
    } catch (...) {
        return false;
    }
}

void RepositorioZirkXML::CopiarRepositorios(const IdDeclaracao &origemDada, const IdDeclaracao &destinoDado)
{
    // Either key may be the store's current one, which closing empties.
    const IdDeclaracao origem = origemDada;
    const IdDeclaracao destino = destinoDado;
    if (!TArqTools::ChaveValida(origem.GetIDDeclaracao())
        || !TArqTools::ChaveValida(destino.GetIDDeclaracao())
        || TArqTools::ObterArquivoDeclaracaoExistente(origem, m_dirDados).empty())
        throw ERepositorioXMLError(mensagens::xml::ErroIntegrando);
    // Never over a declaration another program has open, nor from or over one half-way.
    TravaDeclaracao::VerificarLivre(PastaDe(destino));
    RecusarRetida(origem);
    RecusarRetida(destino);
    try {
        // The copy is taken of the files: what the open declaration holds in memory goes there first.
        GravarCorrente();
        if (EhDeclaracaoCorrente(destino))
            FecharDeclaracao();
        TArqTools::CopiarArquivosDeclaracao(
            m_disco, origem, destino, m_dirDados,
            [&](const std::string &dec) { return RenomearCopia(dec, destino); });
    } catch (const ERepositorioXMLError &falha) {
        // The target's files are as they were: the whole set is written at once or not at all.
        throw ERepositorioXMLError(std::string(mensagens::xml::ErroIntegrando) + " " + falha.what());
    } catch (const std::exception &) {
        throw ERepositorioXMLError(mensagens::xml::ErroIntegrando);
    }
}

// The copied DEC file still names its source: read back from the files, the copy would carry the
// source's key and its index entry would repeat the source's. Only the identifier changes, and before
// the copy is written: the copy keeps the source's model, name, answers and receipt, which are what its
// documents hold, and no file ever holds the source's data under the target's key.
std::string RepositorioZirkXML::RenomearCopia(const std::string &dec, const IdDeclaracao &destino) const
{
    pugi::xml_document documento;
    const pugi::xml_parse_result lido = documento.load_buffer(dec.data(), dec.size());
    if (!lido || !documento.document_element())
        throw ERepositorioXMLError(mensagens::xml::DeclaracaoNaoAbre);
    pugi::xml_node raiz = documento.document_element();
    IdDeclaracaoPtr chave = FabricaIdDeclaracao::LerElemento(
        DocumentoXML::BuscarFilho(raiz, FabricaIdDeclaracao::NomeElemento));
    if (!chave)
        return dec; // a file without a key is listed under its folder's name as it stands
    chave->SetIDDeclaracao(destino.GetIDDeclaracao());
    GravarIdNaRaiz(raiz, *chave, m_namespaceURI);
    return DocumentoXML::Serializar(documento);
}

void RepositorioZirkXML::ExcluirDeclaracao(const IdDeclaracao &chave)
{
    const IdDeclaracao id = chave; // may be the store's current key, which closing empties
    if (!EhDeclaracaoCorrente(id))
        GravarCorrente();
    FecharDeclaracao();
    m_caminhoDeclaracao.clear();
    m_caminhoGanhosCapital.clear();
    m_caminhoVariacaoCambial.clear();
    // Never under another program that has it open, nor one half-way between two states.
    if (TArqTools::ChaveValida(id.GetIDDeclaracao())) {
        TravaDeclaracao::VerificarLivre(PastaDe(id));
        RecusarRetida(id);
    }
    // The declaration document goes first and alone: while it cannot be deleted the declaration stays
    // whole and listed; once it is gone the store sees no declaration there, and the index follows.
    ExcluirArquivo(TArqTools::ObterArquivoDeclaracaoExistente(id, m_dirDados));
    EsquecerDanificada(id);
    RemoverDoIndice(id);
    TArqTools::ExcluirArquivosDeclaracao(m_disco, id, m_dirDados);
    // A demonstrative left behind would be read into a new declaration of the same key: told, never
    // passed over as a deletion done.
    ExcluirArquivo(TArqTools::ObterArquivoGanhosCapitalExistente(id, m_dirDados));
    ExcluirArquivo(TArqTools::ObterArquivoVariacaoCambialExistente(id, m_dirDados));
}

void RepositorioZirkXML::ReservarDeclaracao(const IdDeclaracao &id)
{
    ValidarChave(id);
    // Held from before the reserve is made until it is gone: another program's start leaves the
    // reserve alone, and no other program opens the declaration half-way.
    TravarReserva(id);
    try {
        ReservaDeclaracao::Abrir(m_disco, m_dirDados, id.GetIDDeclaracao());
    } catch (...) {
        // A reserve left by an earlier operation that could not be settled keeps its lock.
        if (!ReservaDeclaracao::Pendente(m_dirDados, id.GetIDDeclaracao()))
            DestravarReserva();
        else
            m_pastaReservada.clear();
        throw;
    }
}

void RepositorioZirkXML::VerificarSubstituicao(const IdDeclaracao &id)
{
    ValidarChave(id);
    TravaDeclaracao::VerificarLivre(PastaDe(id));
    RecusarRetida(id);
    ReservaDeclaracao::ConferirGuardaveis(m_dirDados, id.GetIDDeclaracao());
}

void RepositorioZirkXML::ConfirmarReserva(const IdDeclaracao &id)
{
    ValidarChave(id);
    ReservaDeclaracao::Confirmar(m_disco, m_dirDados, id.GetIDDeclaracao());
    DestravarReserva();
}

void RepositorioZirkXML::DesfazerReserva(const IdDeclaracao &id)
{
    ValidarChave(id);
    const IdDeclaracao chave = id;
    // What the store holds of the operation's data is never written again.
    FecharDeclaracao();
    m_caminhoDeclaracao.clear();
    m_caminhoGanhosCapital.clear();
    m_caminhoVariacaoCambial.clear();
    try {
        ReservaDeclaracao::Desfazer(m_disco, m_dirDados, chave.GetIDDeclaracao());
    } catch (...) {
        // The lock stays with this program while it runs: no other start takes the reserve before
        // this program ends, and this store no longer treats the declaration as its operation's.
        m_pastaReservada.clear();
        LerIndice(TArqTools::ListarDeclaracoes(m_dirDados));
        throw;
    }
    DestravarReserva();
    LerIndice(TArqTools::ListarDeclaracoes(m_dirDados));
}

void RepositorioZirkXML::ExcluirArquivo(const std::string &caminho) const
{
    if (!caminho.empty() && !m_disco.ExcluirArquivo(caminho))
        throw ERepositorioXMLError(
            FormatadorMensagem::Formatar(mensagens::xml::ErroExcluindoArquivo, {caminho})
            + GravacaoSegura::Causa("", errno));
}

// ---- the index

void RepositorioZirkXML::CarregarIndice(const ListaStr &pastas)
{
    const std::set<std::string> existentes(pastas.begin(), pastas.end());
    // The bytes are kept: the file is written again only when they differ from the store's form.
    std::string gravado;
    if (!LeituraArquivo::LerTudo(m_caminhoIndice, gravado, LeituraArquivo::Ligacao::Recusar,
                                 TamanhoMaximoIndice))
        throw ERepositorioXMLError(CargaIndice.naoAbre);
    pugi::xml_document lido;
    ExigirCarregado(DocumentoXML::Analisar(lido, gravado), CargaIndice);
    m_indiceNoDisco = std::move(gravado);

    // The index is written again in the store's own form, holding exactly what the listing reads:
    // the first entry of each declaration folder, in the index's order, then one entry for each
    // folder the index left out. Anything else in the file (elements that are not entries, entries
    // of folders that are gone, repeated keys) is dropped.
    m_danificadas.clear();
    std::vector<IdDeclaracaoPtr> mantidas;
    std::set<std::string> indexadas;
    for (pugi::xml_node entrada : lido.document_element().children())
        if (IdDeclaracaoPtr id = LerEntrada(entrada))
            if (existentes.count(id->GetIDDeclaracao()) && indexadas.insert(id->GetIDDeclaracao()).second)
                mantidas.push_back(std::move(id));

    DocumentoXML::CriarRaiz(m_documentos->cacheIdDeclaracoes, RaizIndice, m_namespaceURI);
    for (const IdDeclaracaoPtr &id : mantidas)
        AnexarEntrada(*id);
    for (const std::string &pasta : pastas) {
        if (indexadas.count(pasta))
            continue;
        try {
            AnexarEntrada(LerEntradaDaPasta(pasta, m_dirDados));
        } catch (const ERepositorioXMLError &falha) {
            AnotarDanificada(pasta, falha);
        }
    }
    SalvarIndice();
    AnotarEmUso();
}

std::vector<DecStatus> RepositorioZirkXML::ReconstruirIndice()
{
    return ReconstruirIndice(TArqTools::ListarDeclaracoes(m_dirDados));
}

std::vector<DecStatus> RepositorioZirkXML::ReconstruirIndice(const ListaStr &pastas)
{
    std::vector<DecStatus> relatorio;
    m_danificadas.clear();
    m_indiceNoDisco.clear(); // a rebuilt index is always written
    DocumentoXML::CriarRaiz(m_documentos->cacheIdDeclaracoes, RaizIndice, m_namespaceURI);
    for (const std::string &pasta : pastas) {
        DecStatus situacao;
        situacao.chave = pasta;
        try {
            AnexarEntrada(LerEntradaDaPasta(pasta, m_dirDados));
        } catch (const std::exception &falha) {
            situacao.status = DecStatus::Falhou;
            situacao.erro = std::current_exception();
            AnotarDanificada(pasta, falha);
        }
        relatorio.push_back(std::move(situacao));
    }
    SalvarIndice();
    AnotarEmUso();
    return relatorio;
}

void RepositorioZirkXML::AnotarDanificada(const std::string &pasta, const std::exception &falha)
{
    IdDeclaracao danificada(pasta);
    danificada.SetCPF(pasta);
    danificada.SetNome(falha.what());
    m_danificadas.push_back(std::move(danificada));
}

void RepositorioZirkXML::AnotarEmUso()
{
    for (const ReservaDeclaracao::Retomada &retomada : m_retomadas) {
        if (retomada.situacao != ReservaDeclaracao::Retomada::Situacao::EmUso || BuscarEntrada(retomada.chave)
            || std::any_of(m_danificadas.begin(), m_danificadas.end(), [&](const IdDeclaracao &listada) {
                   return listada.GetIDDeclaracao() == retomada.chave;
               }))
            continue;
        // The reserve keeps the declaration's document as it was before the operation; it is only read,
        // and when it is gone meanwhile (or never was) the key alone says which declaration it is.
        IdDeclaracao emUso(retomada.chave);
        emUso.SetCPF(retomada.chave);
        const IdDeclaracao chave(retomada.chave);
        const std::string guardado = ReservaDeclaracao::PastaReserva(m_dirDados, retomada.chave) + "/"
            + std::filesystem::path(TArqTools::ObterNomeArquivoDeclaracao(chave, m_dirDados))
                  .filename()
                  .string();
        pugi::xml_document documento;
        if (DocumentoXML::Carregar(documento, guardado))
            emUso = ChaveDoDocumento(documento, retomada.chave).value_or(emUso);
        emUso.SetNome((emUso.GetNome().empty() ? retomada.chave : emUso.GetNome()) + MarcaEmUso);
        m_danificadas.push_back(std::move(emUso));
    }
}

void RepositorioZirkXML::EsquecerDanificada(const IdDeclaracao &id)
{
    std::erase_if(m_danificadas,
                  [&](const IdDeclaracao &danificada) { return danificada.MesmaDeclaracao(id); });
}

// Written only when it changed: a data folder that cannot be written still lists and opens, and a
// save that leaves the list as it was (the same name, CPF and state) costs no second safe write.
void RepositorioZirkXML::SalvarIndice()
{
    const pugi::xml_document &indice = m_documentos->cacheIdDeclaracoes;
    if (!DocumentoXML::Ativo(indice))
        return;
    std::string texto = DocumentoXML::Serializar(indice);
    if (texto == m_indiceNoDisco)
        return;
    if (!m_disco.GravarArquivo(m_caminhoIndice, texto, GravacaoSegura::Ligacao::Recusar))
        throw ERepositorioXMLError(mensagens::xml::ErroSalvandoIndice
                                   + GravacaoSegura::Causa(m_caminhoIndice, errno));
    m_indiceNoDisco = std::move(texto);
}

bool RepositorioZirkXML::RemoverDoIndice(const IdDeclaracao &id)
{
    pugi::xml_node entrada = BuscarEntrada(id.GetIDDeclaracao());
    if (!entrada)
        return false;
    entrada.parent().remove_child(entrada);
    SalvarIndice();
    return true;
}

void RepositorioZirkXML::AdicionarAoIndice(const IdDeclaracao &id)
{
    ValidarChave(id);
    EsquecerDanificada(id);
    AnexarEntrada(id);
    SalvarIndice();
}

void RepositorioZirkXML::AtualizarNoIndice(const IdDeclaracao &id)
{
    ValidarChave(id);
    EsquecerDanificada(id);
    if (pugi::xml_node entrada = BuscarEntrada(id.GetIDDeclaracao())) {
        pugi::xml_document rascunho;
        DocumentoXML::Substituir(entrada,
                                 FabricaIdDeclaracao::GerarElemento(&id, FabricaIdDeclaracao::NomeElemento,
                                                                    &rascunho, m_namespaceURI));
    } else {
        AnexarEntrada(id);
    }
    SalvarIndice();
}

std::shared_ptr<IIteratorIdDeclaracao> RepositorioZirkXML::RecuperarIdDeclaracoes()
{
    std::vector<IdDeclaracaoPtr> chaves;
    for (pugi::xml_node entrada : m_documentos->cacheIdDeclaracoes.document_element().children())
        if (IdDeclaracaoPtr id = LerEntrada(entrada))
            chaves.push_back(std::move(id));
    for (const IdDeclaracao &danificada : m_danificadas)
        chaves.push_back(std::make_shared<IdDeclaracao>(danificada));
    return std::make_shared<ColecaoIdDeclaracoes>(std::move(chaves));
}

IdDeclaracaoPtr RepositorioZirkXML::BuscarIdDeclaracao(const std::string &chave)
{
    return FabricaIdDeclaracao::LerElemento(BuscarEntrada(chave));
}

pugi::xml_node RepositorioZirkXML::RaizIndiceGarantida()
{
    pugi::xml_document &indice = m_documentos->cacheIdDeclaracoes;
    if (!DocumentoXML::Ativo(indice))
        DocumentoXML::CriarRaiz(indice, RaizIndice, m_namespaceURI);
    return indice.document_element();
}

pugi::xml_node RepositorioZirkXML::BuscarEntrada(const std::string &chave) const
{
    if (chave.empty())
        return {};
    for (pugi::xml_node entrada : m_documentos->cacheIdDeclaracoes.document_element().children())
        if (EhEntrada(entrada) && chave == entrada.attribute(AtributoChave).value())
            return entrada;
    return {};
}

bool RepositorioZirkXML::EhEntrada(pugi::xml_node no) const
{
    return DocumentoXML::EhElemento(no, FabricaIdDeclaracao::NomeElemento, m_namespaceURI);
}

IdDeclaracaoPtr RepositorioZirkXML::LerEntrada(pugi::xml_node no) const
{
    return EhEntrada(no) ? FabricaIdDeclaracao::LerElemento(no) : nullptr;
}

void RepositorioZirkXML::AnexarEntrada(const IdDeclaracao &id)
{
    pugi::xml_document rascunho;
    DocumentoXML::Anexar(RaizIndiceGarantida(),
                         FabricaIdDeclaracao::GerarElemento(&id, FabricaIdDeclaracao::NomeElemento, &rascunho,
                                                            m_namespaceURI));
}

} // namespace zirk
