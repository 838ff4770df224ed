#include "store/core/IndiceDeclaracoes.h"

#include "base/files/GravacaoSegura.h"
#include "base/files/LeituraArquivo.h"
#include "store/core/CargaDocumento.h"
#include "store/core/ColecaoIdDeclaracoes.h"
#include "store/core/DocumentoXML.h"
#include "store/core/ERepositorioXMLError.h"
#include "store/core/FabricaIdDeclaracao.h"
#include "store/core/TArqTools.h"
#include "store/core/TravaIndice.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <filesystem>
#include <set>
#include <string_view>
#include <unistd.h>
#include <utility>

namespace zirk {

namespace {
constexpr const char *AtributoChave = "IDDeclaracao";
} // namespace

IndiceDeclaracoes::IndiceDeclaracoes(std::string dirDados, const GravacaoSegura &disco, std::string uri,
                                     const std::vector<ReservaDeclaracao::Retomada> &retomadas)
    : m_dirDados(std::move(dirDados))
    , m_disco(disco)
    , m_uri(std::move(uri))
    , m_retomadas(retomadas)
    , m_caminho(TArqTools::ObterNomeArquivoIndice(m_dirDados))
{
}

void IndiceDeclaracoes::Ler()
{
    const TravaIndice trava(m_disco, m_dirDados);
    // Listed under the lock: a declaration another program creates meanwhile is either in the folder
    // listed here or written to the index after this program's write.
    const std::vector<std::string> declaracoes = TArqTools::ListarDeclaracoes(m_dirDados);
    m_noDisco.clear();
    // Opened once: what stands in the index's place is judged, and the file read, through that open.
    size_t tamanho = 0;
    const int arquivo = LeituraArquivo::Abrir(m_caminho, tamanho, LeituraArquivo::Ligacao::Recusar);
    if (arquivo < 0 && LeituraArquivo::Recusado(errno) && errno != LeituraArquivo::GrandeDemais)
        throw ERepositorioXMLError(carga::Indice.NaoAbre() + GravacaoSegura::Causa(m_caminho, errno));
    m_causaSemGravar = 0;
    if (arquivo >= 0) {
        std::string gravado;
        const bool lido = LeituraArquivo::LerAberto(arquivo, gravado, TamanhoMaximo);
        ::close(arquivo);
        try {
            if (lido) {
                CarregarSobATrava(declaracoes, std::move(gravado));
                return;
            }
        } catch (const std::exception &) {
            // A damaged index never stops the program: it is made again from the declaration files.
        }
    }
    ReconstruirSobATrava(declaracoes);
}

void IndiceDeclaracoes::SalvarAoLer()
{
    // A folder that takes no write (read-only, full) still lists its declarations, from memory, and
    // opens them: the store tells why, and the first change that can be written writes the index. A
    // data folder that is missing, or no folder, has nothing to list.
    try {
        Salvar();
    } catch (const ERepositorioXMLError &) {
        if (errno == ENOENT || errno == ENOTDIR)
            throw;
        m_causaSemGravar = errno;
    }
}

std::vector<DecStatus> IndiceDeclaracoes::Reconstruir()
{
    const TravaIndice trava(m_disco, m_dirDados);
    return ReconstruirSobATrava(TArqTools::ListarDeclaracoes(m_dirDados));
}

void IndiceDeclaracoes::CarregarSobATrava(const std::vector<std::string> &pastas, std::string gravado)
{
    const std::set<std::string> existentes(pastas.begin(), pastas.end());
    // The bytes are kept: the file is written again only when they differ from the store's form.
    pugi::xml_document lido;
    carga::Indice.Exigir(DocumentoXML::Analisar(lido, gravado));
    m_noDisco = std::move(gravado);

    // The index is written again in the store's own form, holding exactly what the listing reads:
    // the first entry of each declaration folder, in the index's order, then one entry for each
    // folder the index left out. Anything else in the file (elements that are not entries, entries
    // of folders that are gone, repeated keys) is dropped.
    m_danificadas.clear();
    std::vector<IdDeclaracaoPtr> mantidas;
    std::set<std::string> indexadas;
    std::vector<std::string> atrasadas; // taken again from their DEC files
    for (pugi::xml_node entrada : lido.document_element().children()) {
        IdDeclaracaoPtr id = LerEntrada(entrada);
        if (!id || !existentes.count(id->GetIDDeclaracao())
            || !indexadas.insert(id->GetIDDeclaracao()).second)
            continue;
        // A copy: the entry read from its DEC file below takes the place of the one that holds the key.
        const std::string chave = id->GetIDDeclaracao();
        if (Atrasada(chave) || TArqTools::IndiceAtrasado(chave, m_dirDados)) {
            try {
                id = std::make_shared<IdDeclaracao>(LerEntradaDaPasta(chave));
                atrasadas.push_back(chave);
            } catch (const ERepositorioXMLError &) {
                // A DEC file that does not load now leaves the entry, and the mark, as they are.
            }
        }
        mantidas.push_back(std::move(id));
    }

    DocumentoXML::CriarRaiz(m_documento, Raiz, m_uri);
    for (const IdDeclaracaoPtr &id : mantidas)
        AnexarEntrada(*id);
    for (const std::string &pasta : pastas) {
        if (indexadas.count(pasta))
            continue;
        try {
            AnexarEntrada(LerEntradaDaPasta(pasta));
        } catch (const ERepositorioXMLError &falha) {
            AnotarDanificada(pasta, falha);
        }
    }
    SalvarAoLer();
    if (!m_causaSemGravar)
        EsquecerAtrasadas(atrasadas);
    AnotarEmUso();
}

std::vector<DecStatus> IndiceDeclaracoes::ReconstruirSobATrava(const std::vector<std::string> &pastas)
{
    std::vector<DecStatus> relatorio;
    m_danificadas.clear();
    m_noDisco.clear(); // a rebuilt index is always written
    DocumentoXML::CriarRaiz(m_documento, Raiz, m_uri);
    for (const std::string &pasta : pastas) {
        DecStatus situacao;
        situacao.chave = pasta;
        try {
            AnexarEntrada(LerEntradaDaPasta(pasta));
        } catch (const std::exception &falha) {
            situacao.status = DecStatus::Falhou;
            situacao.erro = std::current_exception();
            AnotarDanificada(pasta, falha);
        }
        relatorio.push_back(std::move(situacao));
    }
    SalvarAoLer();
    // Every entry was taken from its DEC file.
    if (!m_causaSemGravar)
        EsquecerAtrasadas(pastas);
    AnotarEmUso();
    return relatorio;
}

IdDeclaracao IndiceDeclaracoes::LerEntradaDaPasta(const std::string &pasta) const
{
    pugi::xml_document documento;
    carga::Declaracao.Carregar(documento,
                               TArqTools::ObterNomeArquivoDeclaracao(IdDeclaracao(pasta), m_dirDados));
    return FabricaIdDeclaracao::LerDoDocumento(documento, pasta).value_or(IdDeclaracao(pasta));
}

void IndiceDeclaracoes::AnotarDanificada(const std::string &pasta, const std::exception &falha)
{
    IdDeclaracao danificada(pasta);
    danificada.SetCPF(pasta);
    danificada.SetNome(falha.what());
    m_danificadas.push_back(std::move(danificada));
}

void IndiceDeclaracoes::AnotarEmUso()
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
            emUso = FabricaIdDeclaracao::LerDoDocumento(documento, retomada.chave).value_or(emUso);
        emUso.SetNome((emUso.GetNome().empty() ? retomada.chave : emUso.GetNome()) + MarcaEmUso);
        m_danificadas.push_back(std::move(emUso));
    }
}

void IndiceDeclaracoes::EsquecerDanificada(const IdDeclaracao &id)
{
    std::erase_if(m_danificadas,
                  [&](const IdDeclaracao &danificada) { return danificada.MesmaDeclaracao(id); });
}

void IndiceDeclaracoes::Salvar()
{
    if (!DocumentoXML::Ativo(m_documento))
        return;
    std::string texto = DocumentoXML::Serializar(m_documento);
    if (texto != m_noDisco && !m_disco.GravarArquivo(m_caminho, texto, GravacaoSegura::Ligacao::Recusar)) {
        const int causa = errno;
        m_causaSemGravar = causa;
        const ERepositorioXMLError falha(mensagens::xml::ErroSalvandoIndice
                                         + GravacaoSegura::Causa(m_caminho, causa));
        errno = causa;
        throw falha;
    }
    m_noDisco = std::move(texto);
    m_causaSemGravar = 0;
}

void IndiceDeclaracoes::PorEmDia()
{
    if (!m_causaSemGravar)
        return;
    Ler();
    if (const int causa = m_causaSemGravar) {
        const ERepositorioXMLError falha(mensagens::xml::ErroSalvandoIndice
                                         + GravacaoSegura::Causa(m_caminho, causa));
        errno = causa;
        throw falha;
    }
}

void IndiceDeclaracoes::PrepararAtualizacao(const IdDeclaracao &id) const
{
    const std::string &chave = id.GetIDDeclaracao();
    // An index that cannot be read now is made again from the declaration files at the next start.
    if (Reler() && !Atrasada(chave) && !ListaDeOutroModo(id))
        return;
    if (!TArqTools::MarcarIndiceAtrasado(m_disco, chave, m_dirDados)) {
        const int causa = errno;
        const ERepositorioXMLError falha(
            mensagens::xml::ErroSalvandoIndice
            + GravacaoSegura::Causa(TArqTools::ObterNomeMarcaIndice(chave, m_dirDados), causa));
        errno = causa;
        throw falha;
    }
}

bool IndiceDeclaracoes::ListaDeOutroModo(const IdDeclaracao &id) const
{
    const pugi::xml_node entrada = BuscarEntrada(id.GetIDDeclaracao());
    if (!entrada)
        return false;
    // The entries this program knows are in its own form, the one written here; the new entry, made
    // apart, declares its namespace, which is no value.
    pugi::xml_document rascunho;
    const pugi::xml_node nova
        = FabricaIdDeclaracao::GerarElemento(&id, FabricaIdDeclaracao::NomeElemento, &rascunho, m_uri);
    for (const pugi::xml_attribute atributo : nova.attributes())
        if (!std::string_view(atributo.name()).starts_with("xmlns")
            && std::string_view(entrada.attribute(atributo.name()).value()) != atributo.value())
            return true;
    return false;
}

void IndiceDeclaracoes::AnotarAtrasada(const IdDeclaracao &id)
{
    m_atrasadas.insert_or_assign(id.GetIDDeclaracao(), id);
    PorEntrada(id, false);
    TArqTools::MarcarIndiceAtrasado(m_disco, id.GetIDDeclaracao(), m_dirDados);
}

void IndiceDeclaracoes::PorEntrada(const IdDeclaracao &id, bool anexar) const
{
    pugi::xml_node entrada = BuscarEntrada(id.GetIDDeclaracao());
    if (!entrada && !anexar)
        return;
    pugi::xml_document rascunho;
    const pugi::xml_node nova
        = FabricaIdDeclaracao::GerarElemento(&id, FabricaIdDeclaracao::NomeElemento, &rascunho, m_uri);
    if (entrada)
        DocumentoXML::Substituir(entrada, nova);
    else
        DocumentoXML::Anexar(m_documento.document_element(), nova);
}

void IndiceDeclaracoes::EsquecerAtrasadas(const std::vector<std::string> &chaves)
{
    for (const std::string &chave : chaves) {
        m_atrasadas.erase(chave);
        TArqTools::DesmarcarIndiceAtrasado(m_disco, chave, m_dirDados);
    }
}

bool IndiceDeclaracoes::Remover(const IdDeclaracao &id)
{
    const TravaIndice trava(m_disco, m_dirDados);
    Reler();
    pugi::xml_node entrada = BuscarEntrada(id.GetIDDeclaracao());
    if (!entrada)
        return false;
    entrada.parent().remove_child(entrada);
    Salvar();
    return true;
}

void IndiceDeclaracoes::Adicionar(const IdDeclaracao &id)
{
    TArqTools::ExigirChaveValida(id);
    const TravaIndice trava(m_disco, m_dirDados);
    Reler();
    EsquecerDanificada(id);
    AnexarEntrada(id);
    Salvar();
}

bool IndiceDeclaracoes::Atualizar(const IdDeclaracao &id, GravacaoSegura::Espera espera)
{
    TArqTools::ExigirChaveValida(id);
    const TravaIndice trava(m_disco, m_dirDados, espera);
    if (!trava.Obtida())
        return false;
    Reler();
    EsquecerDanificada(id);
    RaizGarantida();
    PorEntrada(id, true);
    Salvar();
    EsquecerAtrasadas({id.GetIDDeclaracao()});
    return true;
}

bool IndiceDeclaracoes::Reler() const
{
    std::string gravado;
    if (!LeituraArquivo::LerTudo(m_caminho, gravado, LeituraArquivo::Ligacao::Recusar, TamanhoMaximo)) {
        // Gone: written again at the next change, from what this program knows.
        if (errno == ENOENT)
            m_noDisco.clear();
        return false;
    }
    if (gravado == m_noDisco)
        return true;
    pugi::xml_document lido;
    if (!DocumentoXML::Analisar(lido, gravado))
        return false; // damaged meanwhile: what this program knows stands, and its next change mends it
    // The entries as the file holds them, the first of each key, in the store's own form.
    std::set<std::string> vistas;
    DocumentoXML::CriarRaiz(m_documento, Raiz, m_uri);
    for (pugi::xml_node entrada : lido.document_element().children())
        if (IdDeclaracaoPtr id = LerEntrada(entrada); id && vistas.insert(id->GetIDDeclaracao()).second)
            AnexarEntrada(m_documento, *id);
    // What this program knows to be behind in the file stays as the declarations' files have it.
    for (const auto &[chave, atrasada] : m_atrasadas)
        PorEntrada(atrasada, false);
    m_noDisco = std::move(gravado);
    return true;
}

void IndiceDeclaracoes::DevolverEntrada(const std::string &chave, const std::string &anterior)
{
    const TravaIndice trava(m_disco, m_dirDados);
    // An index that cannot be read now is made again from the declaration files, which are back.
    if (!Reler())
        return;
    std::vector<std::string> seguintes;
    const IdDeclaracaoPtr antes = anterior.empty() ? nullptr : EntradaDoArquivo(anterior, chave, seguintes);
    if (pugi::xml_node agora = BuscarEntrada(chave))
        agora.parent().remove_child(agora);
    if (antes) {
        // Before the first entry that followed it then and that the index still lists.
        size_t posicao = SIZE_MAX;
        for (const std::string &seguinte : seguintes)
            if (pugi::xml_node depois = BuscarEntrada(seguinte)) {
                posicao = 0;
                for (pugi::xml_node irmao = depois.previous_sibling(); irmao;
                     irmao = irmao.previous_sibling())
                    posicao += irmao.type() == pugi::node_element;
                break;
            }
        pugi::xml_document rascunho;
        DocumentoXML::InserirNaPosicao(RaizGarantida(),
                                       FabricaIdDeclaracao::GerarElemento(
                                           antes.get(), FabricaIdDeclaracao::NomeElemento, &rascunho, m_uri),
                                       posicao);
    }
    Salvar();
}

IdDeclaracaoPtr IndiceDeclaracoes::EntradaDoArquivo(const std::string &arquivo, const std::string &chave,
                                                    std::vector<std::string> &seguintes) const
{
    std::string gravado;
    pugi::xml_document lido;
    if (!LeituraArquivo::LerTudo(arquivo, gravado, LeituraArquivo::Ligacao::Recusar, TamanhoMaximo)
        || !DocumentoXML::Analisar(lido, gravado))
        return nullptr;
    IdDeclaracaoPtr encontrada;
    for (pugi::xml_node entrada : lido.document_element().children()) {
        IdDeclaracaoPtr id = LerEntrada(entrada);
        if (!id)
            continue;
        if (encontrada)
            seguintes.push_back(id->GetIDDeclaracao());
        else if (id->GetIDDeclaracao() == chave)
            encontrada = std::move(id);
    }
    return encontrada;
}

std::shared_ptr<IIteratorIdDeclaracao> IndiceDeclaracoes::Listar() const
{
    Reler();
    std::vector<IdDeclaracaoPtr> chaves;
    for (pugi::xml_node entrada : m_documento.document_element().children())
        if (IdDeclaracaoPtr id = LerEntrada(entrada))
            chaves.push_back(std::move(id));
    for (const IdDeclaracao &danificada : m_danificadas)
        chaves.push_back(std::make_shared<IdDeclaracao>(danificada));
    return std::make_shared<ColecaoIdDeclaracoes>(std::move(chaves));
}

IdDeclaracaoPtr IndiceDeclaracoes::Buscar(const std::string &chave) const
{
    Reler();
    return FabricaIdDeclaracao::LerElemento(BuscarEntrada(chave));
}

pugi::xml_node IndiceDeclaracoes::RaizGarantida()
{
    if (!DocumentoXML::Ativo(m_documento))
        DocumentoXML::CriarRaiz(m_documento, Raiz, m_uri);
    return m_documento.document_element();
}

pugi::xml_node IndiceDeclaracoes::BuscarEntrada(const std::string &chave) const
{
    if (chave.empty())
        return {};
    for (pugi::xml_node entrada : m_documento.document_element().children())
        if (EhEntrada(entrada) && chave == entrada.attribute(AtributoChave).value())
            return entrada;
    return {};
}

bool IndiceDeclaracoes::EhEntrada(pugi::xml_node no) const
{
    return DocumentoXML::EhElemento(no, FabricaIdDeclaracao::NomeElemento, m_uri);
}

IdDeclaracaoPtr IndiceDeclaracoes::LerEntrada(pugi::xml_node no) const
{
    return EhEntrada(no) ? FabricaIdDeclaracao::LerElemento(no) : nullptr;
}

void IndiceDeclaracoes::AnexarEntrada(const IdDeclaracao &id)
{
    RaizGarantida();
    AnexarEntrada(m_documento, id);
}

void IndiceDeclaracoes::AnexarEntrada(pugi::xml_document &documento, const IdDeclaracao &id) const
{
    pugi::xml_document rascunho;
    DocumentoXML::Anexar(
        documento.document_element(),
        FabricaIdDeclaracao::GerarElemento(&id, FabricaIdDeclaracao::NomeElemento, &rascunho, m_uri));
}

} // namespace zirk
