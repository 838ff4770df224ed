#include "store/core/DocumentoXML.h"

#include "base/files/GravacaoSegura.h"
#include "base/files/LeituraArquivo.h"
#include "base/messages/ArgumentoMensagem.h"
#include "base/text/Texto.h"
#include "store/core/ERepositorioXMLError.h"
#include "store/core/EscritorXML.h"

#include <algorithm>
#include <cerrno>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>

namespace zirk {

namespace {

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

// The namespace bound to a prefix at a node (the default namespace for an empty prefix): the
// nearest declaration on it or above it. The text is the document's own, valid while that
// declaration stays.
std::string_view NamespaceEmVigor(pugi::xml_node no, std::string_view prefixo = {})
{
    std::string atributo = prefixo.empty()
        ? DocumentoXML::AtributoNamespace
        : std::string(DocumentoXML::AtributoNamespace) + ":" + std::string(prefixo);
    for (; no; no = no.parent())
        if (pugi::xml_attribute declaracao = no.attribute(atributo.c_str()))
            return declaracao.value();
    return "";
}

// An entity reference as XML 1.0 defines it without a document type: one of the five predefined
// names, or a character reference to a character XML allows.
bool ReferenciaValida(std::string_view referencia)
{
    for (std::string_view nome : {"lt", "gt", "amp", "apos", "quot"})
        if (referencia == nome)
            return true;
    if (referencia.size() < 2 || referencia[0] != '#')
        return false;
    bool hexadecimal = referencia[1] == 'x';
    std::string_view digitos = referencia.substr(hexadecimal ? 2 : 1);
    if (digitos.empty() || digitos.size() > 8)
        return false;
    long codigo = 0;
    for (char c : digitos) {
        int valor = c >= '0' && c <= '9'          ? c - '0'
            : hexadecimal && c >= 'a' && c <= 'f' ? c - 'a' + 10
            : hexadecimal && c >= 'A' && c <= 'F' ? c - 'A' + 10
                                                  : -1;
        if (valor < 0)
            return false;
        codigo = codigo * (hexadecimal ? 16 : 10) + valor;
    }
    std::string caractere = Texto::Codificar(static_cast<char32_t>(codigo));
    return codigo <= 0x10FFFF && Texto::EhValidoParaXML(caractere);
}

// Whether every reference of a text of valid characters is defined.
bool ReferenciasDefinidas(std::string_view texto)
{
    for (size_t inicio = texto.find('&'); inicio != std::string_view::npos;
         inicio = texto.find('&', inicio + 1)) {
        size_t fim = texto.find(';', inicio);
        if (fim == std::string_view::npos || !ReferenciaValida(texto.substr(inicio + 1, fim - inicio - 1)))
            return false;
    }
    return true;
}

// A text as it stands in the file (references not yet replaced) that another XML reader takes as it
// is and that the store writes back unchanged: valid characters, and references that are defined.
bool TextoBemFormado(std::string_view texto)
{
    return Texto::EhValidoParaXML(texto) && ReferenciasDefinidas(texto);
}

// TextoBemFormado of a file's bytes, which are copied whole into `copia` in the same walk, a stretch at a
// time; `brancosDeControle` tells whether a well-formed text holds a tab, a line feed or a carriage
// return. Each stretch is copied while its check has just brought it into the processor's cache, where a
// copy of the whole file made apart reads it all from memory again. A stretch ends before a byte that
// begins a character, so that no character is cut between two checks; the references, which may run on
// from one stretch into the next, are looked for in the whole text.
bool TextoBemFormadoCopiado(std::string_view texto, std::string &copia, bool &brancosDeControle)
{
    constexpr size_t Trecho = 16 * 1024;
    // A character takes four bytes at most: its first byte stands at most three before a cut.
    constexpr int MaisContinuacoes = 3;
    const auto continuacao = [&](size_t i) {
        return (static_cast<unsigned char>(texto[i]) & 0xC0) == 0x80;
    };
    copia.clear();
    copia.reserve(texto.size());
    bool valido = true;
    brancosDeControle = false;
    for (size_t inicio = 0; inicio < texto.size();) {
        size_t fim = std::min(inicio + Trecho, texto.size());
        for (int recuo = 0; recuo < MaisContinuacoes && fim < texto.size() && continuacao(fim); ++recuo)
            --fim;
        const std::string_view trecho = texto.substr(inicio, fim - inicio);
        bool brancos = false;
        valido = valido && Texto::EhValidoParaXML(trecho, brancos);
        brancosDeControle = brancosDeControle || brancos;
        copia.append(trecho);
        inicio = fim;
    }
    return valido && ReferenciasDefinidas(texto);
}

std::optional<ptrdiff_t> SegundoElemento(const pugi::xml_document &documento)
{
    int elementos = 0;
    for (pugi::xml_node no : documento.children())
        if (no.type() == pugi::node_element && ++elementos > 1)
            return no.offset_debug();
    return std::nullopt;
}

// The first node or attribute whose text is not well-formed, or a second top-level element: its
// offset in the file. pugixml accepts both, and the next save would silently change the file.
// `analisado` is the same bytes as pugixml reads them.
std::optional<ptrdiff_t> PrimeiroDefeito(const std::string &bytes, const pugi::xml_document &analisado)
{
    // Valid characters and defined references all through the file, as almost every file has: no
    // node can be at fault, and reading the file a second time node by node is not needed.
    if (TextoBemFormado(bytes))
        return SegundoElemento(analisado);
    pugi::xml_document cru;
    if (!cru.load_buffer(bytes.data(), bytes.size(), pugi::parse_default & ~pugi::parse_escapes,
                         pugi::encoding_auto))
        return std::nullopt;
    if (std::optional<ptrdiff_t> segundo = SegundoElemento(cru))
        return segundo;
    struct Verificador : pugi::xml_tree_walker
    {
        std::optional<ptrdiff_t> defeito;
        bool for_each(pugi::xml_node &no) override
        {
            // Inside a CDATA section '&' is a plain character.
            std::string_view valor = no.value();
            bool valido
                = no.type() == pugi::node_cdata ? Texto::EhValidoParaXML(valor) : TextoBemFormado(valor);
            if (!valido)
                defeito = no.offset_debug();
            for (pugi::xml_attribute atributo : no.attributes())
                if (!defeito && (!TextoBemFormado(atributo.value()) || !TextoBemFormado(atributo.name())))
                    defeito = no.offset_debug();
            if (!defeito && !TextoBemFormado(no.name()))
                defeito = no.offset_debug();
            return !defeito;
        }
    } verificador;
    cru.traverse(verificador);
    return verificador.defeito;
}

// Whether the text holds no more elements and attributes than a document of the store, counted before
// anything is parsed: every element begins with a '<' that no '/', '!' nor '?' follows, and every
// attribute holds a '=' (a text may hold some too, which only counts more).
// Each is found by the library's search of a byte, which goes over a declaration many times faster
// than a comparison of every byte. A text too short to hold more than the bounds is not counted at all:
// every node the parse makes takes two bytes at least (an element "<a>", or a letter of text and the
// '<' after it), and every attribute four (a=""), so a text of a declaration's size (the heavy one's
// 384 KB) never reaches them.
bool NosDentroDoLimite(std::string_view texto)
{
    if (texto.size() / 2 <= DocumentoXML::MaximoElementos
        && texto.size() / 4 <= DocumentoXML::MaximoAtributos)
        return true;
    size_t atributos = 0;
    for (size_t i = texto.find('='); i != std::string_view::npos; i = texto.find('=', i + 1))
        if (++atributos > DocumentoXML::MaximoAtributos)
            return false;
    size_t elementos = 0;
    for (size_t i = texto.find('<'); i != std::string_view::npos; i = texto.find('<', i + 1))
        if (i + 1 < texto.size() && texto[i + 1] != '/' && texto[i + 1] != '!' && texto[i + 1] != '?'
            && ++elementos > DocumentoXML::MaximoElementos)
            return false;
    return true;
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

void DocumentoXML::RemoverSoltos(pugi::xml_document &documento)
{
    const pugi::xml_node raiz = documento.document_element();
    for (pugi::xml_node no = raiz.next_sibling(), seguinte; no; no = seguinte) {
        seguinte = no.next_sibling();
        if (no.type() == pugi::node_element)
            documento.remove_child(no);
    }
}

bool DocumentoXML::Ativo(const pugi::xml_document &documento)
{
    return static_cast<bool>(documento.document_element());
}

namespace {

// The document's text in pieces: the declaration line, then the root and what is under it
// (only the root: a loose element left in a document by mistake never reaches the file). A tree the
// writer leaves to pugixml is written by pugixml into `reserva`.
GravacaoSegura::Partes PartesDoTexto(const pugi::xml_document &documento, EscritorXML &escritor,
                                     std::string &reserva)
{
    GravacaoSegura::Partes partes {DocumentoXML::LinhaDeclaracao};
    const pugi::xml_node raiz = documento.document_element();
    if (escritor.Escrever(raiz)) {
        partes.insert(partes.end(), escritor.Partes().begin(), escritor.Partes().end());
        return partes;
    }
    EscritorTexto pugixml(reserva);
    raiz.print(pugixml, "", FormatoGravacao, pugi::encoding_utf8);
    partes.push_back(reserva);
    return partes;
}

} // namespace

std::string DocumentoXML::Serializar(const pugi::xml_document &documento)
{
    EscritorXML escritor;
    std::string reserva;
    return GravacaoSegura::Juntar(PartesDoTexto(documento, escritor, reserva));
}

bool DocumentoXML::Gravar(const GravacaoSegura &disco, const pugi::xml_document &documento,
                          const std::string &caminho, GravacaoSegura::Ligacao ligacao)
{
    EscritorXML escritor;
    std::string reserva;
    return disco.Preparar(caminho, PartesDoTexto(documento, escritor, reserva), ligacao).Confirmar();
}

bool DocumentoXML::Gravar(const GravacaoSegura &disco, EscritorXML &escritor,
                          const pugi::xml_document &documento, const std::string &caminho,
                          GravacaoSegura::Ligacao ligacao,
                          const GravacaoSegura::Preparado::Conferencia &conferir, ConteudoArquivo &gravado,
                          std::string &aParte)
{
    // The pieces go to the file as they stand, without a copy of the whole text, and stay as what the
    // file holds: at the documents' bound a copy would be 64 MiB more at every save.
    auto reserva = std::make_shared<std::string>();
    const GravacaoSegura::Partes partes = PartesDoTexto(documento, escritor, *reserva);
    GravacaoSegura::Preparado novo = disco.Preparar(caminho, partes, ligacao);
    const bool confirmado = novo.ConfirmarConferindo(conferir);
    const int causa = errno;
    if (confirmado || causa == GravacaoSegura::OutroAParte || causa == GravacaoSegura::OutroPerdido) {
        using Donos = std::pair<std::shared_ptr<const void>, std::shared_ptr<const void>>;
        gravado
            = ConteudoArquivo::DePartes(partes, std::make_shared<const Donos>(escritor.Entregar(), reserva));
        aParte = novo.AParte();
    }
    errno = causa;
    return confirmado;
}

namespace {

// The way almost every file loads: its bytes, read once into memory that pugixml takes over, checked
// whole and parsed where they stand, without the copy a parse of another's bytes makes. Plano when the
// document holds the file. A file that is not that plain is loaded the whole way, which finds and places
// what is wrong: over its bytes as read (Outro, `texto` holding them) or, when the parse where they
// stand has changed them, read again (Alterado).
enum class Carga { Plano, Outro, Alterado };
// The parse's options that give the tree pugi::parse_default gives of the bytes, the least work
// done: a text without tabs, line feeds nor carriage returns (`brancosDeControle` false; as the store
// writes every document: raw, with such characters of a value written as references) has no line end
// to normalise nor white space of an attribute to turn into spaces, which is most of the work of
// parsing the attributes.
unsigned OpcoesDaAnalise(bool brancosDeControle)
{
    if (brancosDeControle)
        return pugi::parse_default;
    return pugi::parse_default & ~(pugi::parse_eol | pugi::parse_wconv_attribute);
}

Carga CarregarNoLugar(pugi::xml_document &documento, char *bytes, size_t tamanho, std::string &texto,
                      std::string &copia)
{
    const std::string_view lido(bytes, tamanho);
    // The check of the characters tells, in the same pass, whether the options may leave out the
    // line ends and the white space of the attributes; and copies the bytes before the parse changes
    // them where they stand.
    bool brancosDeControle = false;
    if (!TextoBemFormadoCopiado(lido, copia, brancosDeControle)) {
        texto.assign(bytes, tamanho);
        pugi::get_memory_deallocation_function()(bytes);
        return Carga::Outro;
    }
    // The document owns the bytes from here on, also when the parse fails.
    if (documento.load_buffer_inplace_own(bytes, tamanho, OpcoesDaAnalise(brancosDeControle),
                                          pugi::encoding_auto)
        && !SegundoElemento(documento))
        return Carga::Plano;
    documento.reset();
    return Carga::Alterado;
}

} // namespace

DocumentoXML::ResultadoCarga DocumentoXML::Carregar(pugi::xml_document &documento, const std::string &caminho)
{
    ResultadoCarga resultado;
    documento.reset();
    const auto ilegivel = [&] {
        resultado.situacao = ResultadoCarga::Situacao::Ilegivel;
        resultado.erro = errno;
        return resultado;
    };
    size_t tamanho = 0;
    char *bytes = LeituraArquivo::LerTudo(caminho, pugi::get_memory_allocation_function(),
                                          pugi::get_memory_deallocation_function(), tamanho,
                                          LeituraArquivo::Ligacao::Recusar, TamanhoMaximo);
    if (!bytes)
        return ilegivel();
    if (!NosDentroDoLimite(std::string_view(bytes, tamanho))) {
        pugi::get_memory_deallocation_function()(bytes);
        errno = LeituraArquivo::MuitosItens;
        return ilegivel();
    }
    std::string texto, copia;
    const Carga carga = CarregarNoLugar(documento, bytes, tamanho, texto, copia);
    resultado.lido = ConteudoArquivo::Tomar(std::move(copia));
    switch (carga) {
    case Carga::Plano:
        return resultado;
    case Carga::Outro:
        break;
    case Carga::Alterado:
        if (!LeituraArquivo::LerTudo(caminho, texto, LeituraArquivo::Ligacao::Recusar, TamanhoMaximo))
            return ilegivel();
        break;
    }
    // The parse copies the bytes into the document: they are kept as they are.
    ResultadoCarga analisado = Analisar(documento, texto);
    analisado.lido = ConteudoArquivo::Tomar(std::move(texto));
    return analisado;
}

DocumentoXML::ResultadoCarga DocumentoXML::Analisar(pugi::xml_document &documento, const std::string &bytes)
{
    ResultadoCarga resultado;
    documento.reset();
    if (!NosDentroDoLimite(bytes)) {
        resultado.situacao = ResultadoCarga::Situacao::Ilegivel;
        resultado.erro = LeituraArquivo::MuitosItens;
        return resultado;
    }
    pugi::xml_parse_result analise
        = documento.load_buffer(bytes.data(), bytes.size(), pugi::parse_default, pugi::encoding_auto);
    switch (analise.status) {
    case pugi::status_ok:
        if (std::optional<ptrdiff_t> defeito = PrimeiroDefeito(bytes, documento)) {
            resultado.situacao = ResultadoCarga::Situacao::ErroSintaxe;
            CalcularPosicao(bytes, static_cast<size_t>(std::max<ptrdiff_t>(*defeito, 0)), resultado.linha,
                            resultado.coluna);
            break;
        }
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

bool DocumentoXML::EhElemento(pugi::xml_node no, std::string_view nome, const std::string &uri)
{
    if (no.type() != pugi::node_element)
        return false;
    std::string_view completo = no.name();
    size_t doisPontos = completo.find(':');
    std::string_view prefixo
        = doisPontos == std::string_view::npos ? std::string_view() : completo.substr(0, doisPontos);
    std::string_view local
        = doisPontos == std::string_view::npos ? completo : completo.substr(doisPontos + 1);
    return local == nome && NamespaceEmVigor(no, prefixo) == uri;
}

pugi::xml_node DocumentoXML::BuscarFilho(pugi::xml_node pai, const std::string &nome)
{
    return pai.child(nome.c_str());
}

pugi::xml_node DocumentoXML::ObterOuCriarFilho(pugi::xml_node pai, const std::string &nome,
                                               const std::string &irmaoAnterior)
{
    if (!pai)
        throw ERepositorioXMLError(FormatadorMensagem::Formatar(mensagens::xml::ElementoSemLugar, {nome}));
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
    // A save that found no place for its element must not report success.
    if (!pai || !novo)
        throw ERepositorioXMLError(FormatadorMensagem::Formatar(mensagens::xml::ElementoSemLugar,
                                                                {std::string(novo ? novo.name() : "")}));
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
        AdotarNamespaceDoLugar(colocado);
    return colocado;
}

void DocumentoXML::AdotarNamespaceDoLugar(pugi::xml_node no)
{
    pugi::xml_attribute declaracao = no.attribute(AtributoNamespace);
    if (!declaracao)
        return;
    const std::string_view emVigor = NamespaceEmVigor(no.parent());
    if (emVigor == declaracao.value()) {
        no.remove_attribute(declaracao);
        return;
    }
    // Under a root of another namespace the new element takes the root's: it must not open a second
    // default namespace in the document. What it built in its own namespace below it follows it.
    if (emVigor.empty())
        return;
    const std::string proprio = declaracao.value();
    no.remove_attribute(declaracao);
    struct Retirar : pugi::xml_tree_walker
    {
        const std::string &uri;
        explicit Retirar(const std::string &u)
            : uri(u)
        {
        }
        bool for_each(pugi::xml_node &filho) override
        {
            pugi::xml_attribute repetida = filho.attribute(AtributoNamespace);
            if (repetida && uri == repetida.value())
                filho.remove_attribute(repetida);
            return true;
        }
    } retirar(proprio);
    no.traverse(retirar);
}

} // namespace zirk
