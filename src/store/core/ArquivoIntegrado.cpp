/*
 * Joins the three documents of a declaration into one export file and splits such a file again.
 * Gravar copies the three roots under a new one and writes the result. For an import, LerId loads
 * a file and returns its key, and Conjunto then turns the loaded document into pairs of path and
 * content, which the caller has to write. Both directions share m_documento, so LerId must come
 * before Conjunto, with no Gravar in between.
 */
#include "store/core/ArquivoIntegrado.h"

#include "store/core/CargaDocumento.h"
#include "store/core/DocumentoXML.h"
#include "store/core/DocumentosDeclaracao.h"
#include "store/core/ERepositorioXMLError.h"
#include "store/core/FabricaIdDeclaracao.h"
#include "store/core/TArqTools.h"

namespace zirk {

// Only a reference is kept, so the disk object must outlive this one.
ArquivoIntegrado::ArquivoIntegrado(const GravacaoSegura &disco)
    : m_disco(disco)
{
}

void ArquivoIntegrado::Gravar(const DocumentosDeclaracao &documentos, const std::string &arquivo)
{
    using Parte = DocumentosDeclaracao::Parte;
    m_documento.reset();
    pugi::xml_node raiz = m_documento.append_child("REPOSITORIOS");
    // All three parts are required. The copies are made in memory first, so a missing part raises
    // before the target file is touched.
    for (Parte parte : {Parte::Declaracao, Parte::GanhosCapital, Parte::VariacaoCambial}) {
        const pugi::xml_document &documento = documentos.Documento(parte);
        if (!DocumentoXML::Ativo(documento) || !raiz.append_copy(documento.document_element()))
            throw ERepositorioXMLError(mensagens::xml::ErroIntegrando);
    }
    if (!DocumentoXML::Gravar(m_disco, m_documento, arquivo, GravacaoSegura::Ligacao::NaPasta))
        throw ERepositorioXMLError(mensagens::xml::ErroIntegrando);
}

IdDeclaracaoPtr ArquivoIntegrado::LerId(const std::string &arquivo)
{
    carga::Integrado.Carregar(m_documento, arquivo);
    try {
        pugi::xml_node declaracao
            = DocumentoXML::BuscarFilho(m_documento.document_element(), DocumentosDeclaracao::RaizDeclaracao);
        // The three refusals are told apart: no declaration in the file, a declaration without an
        // identifier element, and an identifier that cannot be read.
        if (!declaracao)
            throw ERepositorioXMLError(mensagens::xml::DeclaracaoNaoExiste);
        pugi::xml_node no = DocumentoXML::BuscarFilho(declaracao, FabricaIdDeclaracao::NomeElemento);
        if (!no)
            throw ERepositorioXMLError(mensagens::xml::IdentificadorNaoEncontrado);
        IdDeclaracaoPtr id = FabricaIdDeclaracao::LerElemento(no);
        if (!id)
            throw ERepositorioXMLError(mensagens::xml::IdentificadorCorrompido);
        // The key becomes a folder of the data folder: one from a file must not reach outside it.
        TArqTools::ExigirChaveValida(*id);
        return id;
    } catch (const ERepositorioXMLError &) {
        // With the document emptied, a later Conjunto finds no parts and raises instead of
        // importing a refused file.
        m_documento.reset();
        throw;
    }
}

// The paths come from `id` and the contents from the loaded file, and the two are not compared
// here: another id would put these documents under that declaration's names.
GravacaoSegura::Arquivos ArquivoIntegrado::Conjunto(const IdDeclaracao &id, const std::string &dirDados) const
{
    const pugi::xml_node raiz = m_documento.document_element();
    const pugi::xml_node partes[]
        = {DocumentoXML::BuscarFilho(raiz, DocumentosDeclaracao::RaizDeclaracao),
           DocumentoXML::BuscarFilho(raiz, DocumentosDeclaracao::RaizGanhosCapital),
           DocumentoXML::BuscarFilho(raiz, DocumentosDeclaracao::RaizVariacaoCambial)};
    // Paired with `partes` by index, so both arrays must keep the same order; position 1 is
    // capital gains in each.
    const std::string caminhos[] = {TArqTools::ObterNomeArquivoDeclaracao(id, dirDados),
                                    TArqTools::ObterNomeArquivoGanhosCapital(id, dirDados),
                                    TArqTools::ObterNomeArquivoVariacaoCambial(id, dirDados)};
    // Checked before anything is built, so the caller never gets a partial set.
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
    return conjunto;
}

} // namespace zirk
