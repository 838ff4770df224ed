/*
 * Builds the XML files of a stored declaration by hand, without going through the program's own
 * saving, and flattens a declaration's key fields into a list of texts that can be compared with
 * ==.
 */
#include "ApoioStore.h"

#include "ApoioFuzz.h"
#include "store/core/DocumentosDeclaracao.h"
#include "store/declaration/RepositorioZirkXML.h"

namespace zirk::fuzz {

std::string DocumentoVazio(const std::string &raiz)
{
    return std::string("<?xml version=\"1.0\" encoding=\"UTF-8\"?><") + raiz + " xmlns=\""
        + RepositorioZirkXML::NamespaceURI + "\"/>";
}

void EscreverDeclaracao(const std::string &chave, const std::string &dec)
{
    // The key names both the folder and the files: "X1" gives X1/DECX1.xml, X1/GCX1.xml and
    // X1/VCX1.xml. The last two hold just a root element.
    std::string pasta = DirDados() + chave + "/";
    EscreverArquivo(pasta + "DEC" + chave + ".xml", dec);
    EscreverArquivo(pasta + "GC" + chave + ".xml", DocumentoVazio(DocumentosDeclaracao::RaizGanhosCapital));
    EscreverArquivo(pasta + "VC" + chave + ".xml", DocumentoVazio(DocumentosDeclaracao::RaizVariacaoCambial));
}

std::string DecComChave(const std::string &chave)
{
    // The key is inserted without escaping, so it must already be valid inside an XML attribute.
    return std::string("<?xml version=\"1.0\" encoding=\"UTF-8\"?><Declaracao xmlns=\"")
        + RepositorioZirkXML::NamespaceURI + "\"><IdDeclaracao IDDeclaracao=\"" + chave
        + "\" CPF=\"12345678909\" Nome=\"Fulano\" Gerada=\"false\" Retificadora=\"N\" Completa=\"true\" "
          "Recibo=\"\"/></Declaracao>";
}

std::vector<std::string> Campos(const IdDeclaracao &id)
{
    // The order is fixed, so two lists match when all seven fields do.
    return {id.GetIDDeclaracao(),
            id.GetCPF(),
            id.GetNome(),
            std::to_string(id.GetGerada()),
            std::to_string(id.GetRetificadora()),
            std::to_string(id.GetCompleta()),
            id.GetRecibo()};
}

} // namespace zirk::fuzz
