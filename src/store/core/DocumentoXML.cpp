#include "store/core/DocumentoXML.h"

#include "model/common/GravacaoSegura.h"
#include "model/common/LeituraArquivo.h"

#include <algorithm>
#include <fstream>
#include <iterator>

namespace zirk {

namespace {

constexpr const char *AtributoNamespace = "xmlns";
constexpr unsigned FormatoGravacao = pugi::format_raw | pugi::format_no_declaration;

class EscritorTexto : public pugi::xml_writer
{
public:
    explicit EscritorTexto(std::string &destino)
        : m_destino(destino)
    {
    }
    void write(const void *dados, size_t tamanho) override
    {
        m_destino.append(static_cast<const char *>(dados), tamanho);
    }

private:
    std::string &m_destino;
};

// The default namespace in force at a node: the nearest declaration on it or above it.
std::string NamespaceEmVigor(pugi::xml_node no)
{
    for (; no; no = no.parent())
        if (pugi::xml_attribute declaracao = no.attribute(AtributoNamespace))
            return declaracao.value();
    return "";
}

} // namespace

pugi::xml_node DocumentoXML::CriarRaiz(pugi::xml_document &documento, const std::string &nome,
                                       const std::string &uri)
{
    documento.reset();
    pugi::xml_node raiz = documento.append_child(nome.c_str());
    raiz.append_attribute(AtributoNamespace).set_value(uri.c_str());
    return raiz;
}

bool DocumentoXML::Ativo(const pugi::xml_document &documento)
{
    return static_cast<bool>(documento.document_element());
}

std::string DocumentoXML::Serializar(const pugi::xml_document &documento)
{
    std::string texto = LinhaDeclaracao;
    EscritorTexto escritor(texto);
    // Only the root: a loose element left in a document by mistake never reaches the file.
    documento.document_element().print(escritor, "", FormatoGravacao, pugi::encoding_utf8);
    return texto;
}

bool DocumentoXML::Gravar(const pugi::xml_document &documento, const std::string &caminho)
{
    return GravacaoSegura::GravarArquivo(caminho, Serializar(documento));
}

DocumentoXML::ResultadoCarga DocumentoXML::Carregar(pugi::xml_document &documento, const std::string &caminho)
{
    ResultadoCarga resultado;
    documento.reset();
    std::string bytes;
    if (!LeituraArquivo::LerTudo(caminho, bytes)) {
        resultado.situacao = ResultadoCarga::Situacao::Ilegivel;
        return resultado;
    }
    pugi::xml_parse_result analise
        = documento.load_buffer(bytes.data(), bytes.size(), pugi::parse_default, pugi::encoding_auto);
    switch (analise.status) {
    case pugi::status_ok:
        return resultado;
    case pugi::status_file_not_found:
    case pugi::status_io_error:
    case pugi::status_out_of_memory:
    case pugi::status_internal_error:
        resultado.situacao = ResultadoCarga::Situacao::Ilegivel;
        break;
    default:
        resultado.situacao = ResultadoCarga::Situacao::ErroSintaxe;
        CalcularPosicao(bytes, static_cast<size_t>(analise.offset), resultado.linha, resultado.coluna);
        break;
    }
    documento.reset();
    return resultado;
}

void DocumentoXML::CalcularPosicao(const std::string &bytes, size_t deslocamento, int &linha, int &coluna)
{
    linha = 1;
    coluna = 1;
    size_t fim = std::min(deslocamento, bytes.size());
    for (size_t i = 0; i < fim; ++i) {
        unsigned char c = static_cast<unsigned char>(bytes[i]);
        if (c == '\n' || (c == '\r' && (i + 1 >= bytes.size() || bytes[i + 1] != '\n'))) {
            ++linha;
            coluna = 1;
        } else if (c != '\r' && (c & 0xC0) != 0x80) {
            // A UTF-8 continuation byte belongs to the character before it.
            ++coluna;
        }
    }
}

pugi::xml_node DocumentoXML::NovoElemento(pugi::xml_document *documento, const std::string &nome,
                                          const std::string &uri)
{
    if (!documento)
        return {};
    pugi::xml_node elemento = documento->append_child(nome.c_str());
    if (!uri.empty())
        elemento.append_attribute(AtributoNamespace).set_value(uri.c_str());
    return elemento;
}

pugi::xml_node DocumentoXML::BuscarFilho(pugi::xml_node pai, const std::string &nome)
{
    return pai.child(nome.c_str());
}

pugi::xml_node DocumentoXML::ObterOuCriarFilho(pugi::xml_node pai, const std::string &nome,
                                               const std::string &irmaoAnterior)
{
    if (!pai)
        return {};
    if (pugi::xml_node existente = BuscarFilho(pai, nome))
        return existente;
    pugi::xml_node irmao = irmaoAnterior.empty() ? pugi::xml_node() : BuscarFilho(pai, irmaoAnterior);
    return irmao ? pai.insert_child_after(nome.c_str(), irmao) : pai.append_child(nome.c_str());
}

pugi::xml_node DocumentoXML::Anexar(pugi::xml_node pai, pugi::xml_node novo)
{
    return Colocar(pai, novo, {}, Posicao::Fim);
}

pugi::xml_node DocumentoXML::InserirApos(pugi::xml_node pai, pugi::xml_node novo,
                                         const std::string &irmaoAnterior)
{
    pugi::xml_node irmao = BuscarFilho(pai, irmaoAnterior);
    return irmao ? Colocar(pai, novo, irmao, Posicao::Depois) : Colocar(pai, novo, {}, Posicao::Fim);
}

pugi::xml_node DocumentoXML::InserirNaPosicao(pugi::xml_node pai, pugi::xml_node novo, size_t posicao)
{
    pugi::xml_node referencia = pai.first_child();
    size_t i = 0;
    for (; referencia; referencia = referencia.next_sibling()) {
        if (referencia.type() != pugi::node_element)
            continue;
        if (i++ == posicao)
            break;
    }
    return referencia ? Colocar(pai, novo, referencia, Posicao::Antes) : Colocar(pai, novo, {}, Posicao::Fim);
}

pugi::xml_node DocumentoXML::Substituir(pugi::xml_node antigo, pugi::xml_node novo)
{
    pugi::xml_node pai = antigo.parent();
    pugi::xml_node colocado = Colocar(pai, novo, antigo, Posicao::Antes);
    if (colocado)
        pai.remove_child(antigo);
    return colocado;
}

pugi::xml_node DocumentoXML::SubstituirOuInserirApos(pugi::xml_node pai, pugi::xml_node novo,
                                                     const std::string &irmaoAnterior)
{
    if (pugi::xml_node antigo = BuscarFilho(pai, novo.name()); antigo && antigo != novo)
        return Substituir(antigo, novo);
    return InserirApos(pai, novo, irmaoAnterior);
}

pugi::xml_node DocumentoXML::Colocar(pugi::xml_node pai, pugi::xml_node novo, pugi::xml_node referencia,
                                     Posicao posicao)
{
    if (!pai || !novo)
        return {};
    pugi::xml_node colocado;
    // Inside one document the element is moved; from a scratch document it is copied.
    if (novo.root() == pai.root()) {
        switch (posicao) {
        case Posicao::Fim:
            colocado = pai.append_move(novo);
            break;
        case Posicao::Antes:
            colocado = pai.insert_move_before(novo, referencia);
            break;
        case Posicao::Depois:
            colocado = pai.insert_move_after(novo, referencia);
            break;
        }
    } else {
        switch (posicao) {
        case Posicao::Fim:
            colocado = pai.append_copy(novo);
            break;
        case Posicao::Antes:
            colocado = pai.insert_copy_before(novo, referencia);
            break;
        case Posicao::Depois:
            colocado = pai.insert_copy_after(novo, referencia);
            break;
        }
    }
    if (colocado)
        RetirarNamespaceRepetido(colocado);
    return colocado;
}

void DocumentoXML::RetirarNamespaceRepetido(pugi::xml_node no)
{
    pugi::xml_attribute declaracao = no.attribute(AtributoNamespace);
    if (declaracao && NamespaceEmVigor(no.parent()) == declaracao.value())
        no.remove_attribute(declaracao);
}

} // namespace zirk
