/*
 * Opens delivery-format files through a RepositorioDeclaracaoCentralTXT and passes the key and
 * then the data to the store. Both kinds of file follow the same path: Abrir makes the repository,
 * the key is read and checked, and the repository stays in m_repositorio beside its path in
 * m_arquivo. An import for that same path goes on with the kept repository, and for another path
 * reads the key first.
 */
#include "operations/imports/ImportadorTXT.h"

#include "model/common/Excecoes.h"
#include "model/common/Validador.h"
#include "textformat/declaration/RepositorioDeclaracaoCentralTXT.h"
#include "textformat/kit/ArquivosEntrega.h"
#include "textformat/kit/DocumentoTXT.h"

#include <filesystem>

namespace zirk {

namespace {

namespace fs = std::filesystem;

const std::string SemReciboAnterior = "-";
bool Existe(const fs::path &caminho)
{
    // With the error_code overload a path that is missing or can't be examined gives false instead
    // of throwing.
    std::error_code erro;
    return fs::is_regular_file(caminho, erro);
}

} // namespace

ImportadorTXT::ImportadorTXT(std::shared_ptr<IFachadaZirk> fachada)
    : m_fachada(std::move(fachada))
{
}

// Defined here because unique_ptr needs the complete repository type to delete it, and the header
// only forward-declares that type.
ImportadorTXT::~ImportadorTXT() = default;

RepositorioDeclaracaoCentralTXT &ImportadorTXT::Abrir(int tipo, const std::string &arquivo)
{
    // The new repository is built before the old one is released, so if its construction throws,
    // the kept file and its path stay paired as they were.
    m_repositorio = std::make_unique<RepositorioDeclaracaoCentralTXT>(tipo, arquivo,
                                                                      DocumentoTXT::Progresso {}, m_fachada);
    m_arquivo = arquivo;
    return *m_repositorio;
}

void ImportadorTXT::ValidarCPF(const IdDeclaracao &id)
{
    Validador::ValidarCPF(id.GetCPF());
}

IdDeclaracaoPtr ImportadorTXT::LerIdDeclaracaoExercicioAnterior(const std::string &arquivo)
{
    RepositorioDeclaracaoCentralTXT &repositorio = Abrir(DocumentoTXT::TipoDeclaracaoAnterior, arquivo);
    IdDeclaracaoPtr id = repositorio.LerIdDeclaracaoExercicioAnterior();
    ValidarCPF(*id);
    repositorio.ValidarArquivoExercicioAnterior();
    return id;
}

void ImportadorTXT::ImportarDeclaracaoExercicioAnterior(const std::string &arquivo, IdDeclaracao &id)
{
    if (!m_repositorio || m_arquivo != arquivo)
        LerIdDeclaracaoExercicioAnterior(arquivo);
    // The marker goes into the caller's own id, and before the import, which receives that id.
    if (m_semRecibo)
        id.SetRecibo(SemReciboAnterior);
    m_repositorio->ImportarExercicioAnterior(id);
}

IdDeclaracaoPtr ImportadorTXT::LerIdDeclaracao(const std::string &arquivo)
{
    RepositorioDeclaracaoCentralTXT &repositorio = Abrir(DocumentoTXT::TipoDeclaracao, arquivo);
    IdDeclaracaoPtr id = repositorio.LerIdDeclaracao();
    ValidarCPF(*id);
    repositorio.ValidarArquivo();
    return id;
}

void ImportadorTXT::ImportarDeclaracao(const std::string &arquivo, const IdDeclaracao &id)
{
    if (!m_repositorio || m_arquivo != arquivo)
        LerIdDeclaracao(arquivo);
    m_repositorio->LerDeclaracao(id);
    // Reached only when the reading succeeded; an exception from LerDeclaracao leaves the file
    // kept.
    FecharArquivo();
}

void ImportadorTXT::FecharArquivo()
{
    m_repositorio.reset();
    m_arquivo.clear();
}

std::string ImportadorTXT::AcharRecibo(const std::string &arquivo)
{
    const std::string recibo = ArquivosEntrega::ReciboExistente(arquivo);
    return Existe(recibo) ? recibo : std::string();
}

} // namespace zirk
