#include "store/core/RepositorioZirkXML.h"

#include "model/common/ArgumentoMensagem.h"
#include "store/core/DocumentoXML.h"
#include "store/core/ERepositorioXMLError.h"
#include "store/core/FabricaIdDeclaracao.h"
#include "store/core/TArqTools.h"

#include <filesystem>
#include <set>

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

constexpr const char *AtributoChave = "IDDeclaracao";

void CarregarDocumento(pugi::xml_document &documento, const std::string &caminho,
                       const MensagensCarga &mensagens)
{
    DocumentoXML::ResultadoCarga resultado = DocumentoXML::Carregar(documento, caminho);
    switch (resultado.situacao) {
    case DocumentoXML::ResultadoCarga::Situacao::Carregado:
        return;
    case DocumentoXML::ResultadoCarga::Situacao::ErroSintaxe:
        throw ERepositorioXMLError(
            FormatadorMensagem::Formatar(mensagens.corrompido, {resultado.linha, resultado.coluna}));
    case DocumentoXML::ResultadoCarga::Situacao::Ilegivel:
        break;
    }
    throw ERepositorioXMLError(mensagens.naoAbre);
}

// The index entry of the declaration in folder `pasta`: the key is always the folder's name (the
// name the declaration opens under), the other fields come from the IdDeclaracao child of its DEC
// root, when it has one. Raises the DEC messages when the file does not load.
IdDeclaracao LerEntradaDaPasta(const std::string &pasta, const std::string &dirDados)
{
    pugi::xml_document documento;
    CarregarDocumento(documento, TArqTools::ObterNomeArquivoDeclaracao(IdDeclaracao(pasta), dirDados),
                      CargaDeclaracao);
    IdDeclaracaoPtr lido = FabricaIdDeclaracao::LerElemento(
        DocumentoXML::BuscarFilho(documento.document_element(), FabricaIdDeclaracao::NomeElemento));
    IdDeclaracao entrada = lido ? *lido : IdDeclaracao();
    entrada.SetIDDeclaracao(pasta);
    return entrada;
}

} // namespace

RepositorioZirkXML::RepositorioZirkXML()
    : RepositorioZirkXML(TArqTools::ObterDirDados())
{
}

RepositorioZirkXML::RepositorioZirkXML(std::string dirDados)
    : m_documentos(std::make_unique<TDataModuleRepositorio>())
    , m_dirDados(std::move(dirDados))
    , m_caminhoIndice(TArqTools::ObterNomeArquivoIndice(m_dirDados))
    , m_namespaceURI(NamespaceURI)
{
    std::error_code erro;
    if (std::filesystem::is_regular_file(m_caminhoIndice, erro)) {
        try {
            CarregarIndice();
            return;
        } catch (const std::exception &) {
            // A damaged index never stops the program: it is made again from the declaration files.
        }
    }
    ReconstruirIndice();
}

RepositorioZirkXML::~RepositorioZirkXML()
{
    FecharDeclaracao();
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

    SalvarArquivoDeclaracao();
    SalvarArquivoGanhosCapital();
    SalvarArquivoVariacaoCambial();

    std::string caminhoDeclaracao = TArqTools::ObterArquivoDeclaracaoExistente(chave, m_dirDados);
    std::string caminhoGanhosCapital = TArqTools::ObterArquivoGanhosCapitalExistente(chave, m_dirDados);
    std::string caminhoVariacaoCambial = TArqTools::ObterArquivoVariacaoCambialExistente(chave, m_dirDados);
    if (caminhoDeclaracao.empty() || caminhoGanhosCapital.empty() || caminhoVariacaoCambial.empty())
        throw ERepositorioXMLError(mensagens::xml::ArquivoNaoEncontrado);

    pugi::xml_document declaracao, ganhosCapital, variacaoCambial;
    try {
        CarregarDocumento(ganhosCapital, caminhoGanhosCapital, CargaGanhosCapital);
        CarregarDocumento(variacaoCambial, caminhoVariacaoCambial, CargaVariacaoCambial);
        CarregarDocumento(declaracao, caminhoDeclaracao, CargaDeclaracao);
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
    m_caminhoDeclaracao = caminhoDeclaracao;
    m_caminhoGanhosCapital = caminhoGanhosCapital;
    m_caminhoVariacaoCambial = caminhoVariacaoCambial;
    // The cache slots stay as they are: a repository whose slot names another declaration reloads.
    m_corrente = chave;
}

void RepositorioZirkXML::ExportarArquivoIntegrado(const IdDeclaracao &, const std::string &)
{
    throw ERepositorioXMLError(mensagens::xml::ExportacaoIndisponivel);
}

void RepositorioZirkXML::ImportarArquivoIntegrado(const IdDeclaracao &)
{
    throw ERepositorioXMLError(mensagens::xml::ExportacaoIndisponivel);
}

IdDeclaracaoPtr RepositorioZirkXML::LerIdArquivoIntegrado(const std::string &)
{
    throw ERepositorioXMLError(mensagens::xml::ExportacaoIndisponivel);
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
    if (!DocumentoXML::Gravar(documento, caminho))
        throw ERepositorioXMLError(mensagem);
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
    m_corrente.reset();
    for (std::optional<IdDeclaracao> &slot : m_cache)
        slot.reset();
}

// ---- the index

void RepositorioZirkXML::CarregarIndice()
{
    ListaStr pastas = TArqTools::ListarDeclaracoes(m_dirDados);
    const std::set<std::string> existentes(pastas.begin(), pastas.end());
    pugi::xml_document lido;
    CarregarDocumento(lido, m_caminhoIndice, CargaIndice);

    // The index is written again in the store's own form, holding exactly what the listing reads:
    // the first entry of each declaration folder, in the index's order, then one entry for each
    // folder the index left out. Anything else in the file (elements that are not entries, entries
    // of folders that are gone, repeated keys) is dropped.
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
        } catch (const ERepositorioXMLError &) {
            // an unreadable declaration stays out of the index
        }
    }
    SalvarIndice();
}

std::vector<DecStatus> RepositorioZirkXML::ReconstruirIndice()
{
    std::vector<DecStatus> relatorio;
    DocumentoXML::CriarRaiz(m_documentos->cacheIdDeclaracoes, RaizIndice, m_namespaceURI);
    for (const std::string &pasta : TArqTools::ListarDeclaracoes(m_dirDados)) {
        DecStatus situacao;
        situacao.chave = pasta;
        try {
            AnexarEntrada(LerEntradaDaPasta(pasta, m_dirDados));
        } catch (const std::exception &) {
            situacao.status = DecStatus::Falhou;
            situacao.erro = std::current_exception();
        }
        relatorio.push_back(std::move(situacao));
    }
    SalvarIndice();
    return relatorio;
}

void RepositorioZirkXML::SalvarIndice()
{
    const pugi::xml_document &indice = m_documentos->cacheIdDeclaracoes;
    if (DocumentoXML::Ativo(indice) && !DocumentoXML::Gravar(indice, m_caminhoIndice))
        throw ERepositorioXMLError(mensagens::xml::ErroSalvandoIndice);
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
    AnexarEntrada(id);
    SalvarIndice();
}

void RepositorioZirkXML::AtualizarNoIndice(const IdDeclaracao &id)
{
    ValidarChave(id);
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

std::shared_ptr<IIteratorIdDeclaracao> RepositorioZirkXML::RecuperarIdDeclaracoes() const
{
    std::vector<IdDeclaracaoPtr> chaves;
    for (pugi::xml_node entrada : m_documentos->cacheIdDeclaracoes.document_element().children())
        if (IdDeclaracaoPtr id = LerEntrada(entrada))
            chaves.push_back(std::move(id));
    return std::make_shared<ColecaoIdDeclaracoes>(std::move(chaves));
}

IdDeclaracaoPtr RepositorioZirkXML::BuscarIdDeclaracao(const std::string &chave) const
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
