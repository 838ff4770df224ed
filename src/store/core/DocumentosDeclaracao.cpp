#include "store/core/DocumentosDeclaracao.h"

#include "base/files/GravacaoSegura.h"
#include "store/core/CargaDocumento.h"
#include "store/core/DocumentoXML.h"
#include "store/core/ERepositorioXMLError.h"

#include <cerrno>
#include <utility>

namespace zirk {

namespace {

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

DocumentosDeclaracao::DocumentosDeclaracao(const GravacaoSegura &disco)
    : m_disco(disco)
{
}

pugi::xml_document &DocumentosDeclaracao::Documento(Parte parte)
{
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
    m_lidos.Anotar({arquivos.ganhosCapital, arquivos.variacaoCambial, arquivos.declaracao});
    pugi::xml_document declaracao, ganhosCapital, variacaoCambial;
    try {
        carga::GanhosCapital.Carregar(ganhosCapital, arquivos.ganhosCapital);
        carga::VariacaoCambial.Carregar(variacaoCambial, arquivos.variacaoCambial);
        carga::Declaracao.Carregar(declaracao, arquivos.declaracao);
    } catch (const ERepositorioXMLError &) {
        m_declaracao.reset();
        m_ganhosCapital.reset();
        m_variacaoCambial.reset();
        EsquecerArquivos();
        throw;
    }
    m_declaracao = std::move(declaracao);
    m_ganhosCapital = std::move(ganhosCapital);
    m_variacaoCambial = std::move(variacaoCambial);
    m_arquivos = std::move(arquivos);
}

void DocumentosDeclaracao::AnotarLidos()
{
    m_lidos.Anotar({m_arquivos.ganhosCapital, m_arquivos.variacaoCambial, m_arquivos.declaracao});
}

bool DocumentosDeclaracao::Gravavel(Parte parte) const
{
    return DocumentoXML::Ativo(Documento(parte)) && !Arquivo(parte).empty();
}

void DocumentosDeclaracao::Gravar(Parte parte)
{
    const std::string &caminho = Arquivo(parte);
    if (!DocumentoXML::Gravar(m_disco, m_escritor, Documento(parte), caminho,
                              GravacaoSegura::Ligacao::RecusarComAPasta))
        throw ERepositorioXMLError(MensagemGravacao(parte) + GravacaoSegura::Causa(caminho, errno));
    m_lidos.AnotarGravado(caminho);
}

} // namespace zirk
