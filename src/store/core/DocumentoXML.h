#pragma once

#include "base/files/GravacaoSegura.h"
#include "store/core/ConteudoArquivo.h"

#include <pugixml.hpp>

#include <string>
#include <string_view>

namespace zirk {

class EscritorXML;

// The element tree of the store's documents, as every factory and repository uses it.
//
// Building an element. pugixml has no detached nodes, so a factory's GerarElemento builds its
// element with NovoElemento as a loose top-level element of the document it is given: callers pass
// a scratch document of their own (a local pugi::xml_document), or LocalXML::Gravar passes the
// store's document that the element goes into (only once that document has its root, which a loose
// element never becomes; a build that fails there has its loose elements removed, RemoverSoltos).
// A factory that writes children builds them in the same document and attaches them with Anexar
// (a move inside one document). The finished element is then put in place in the store's document
// with Anexar, InserirApos, InserirNaPosicao, Substituir or SubstituirOuInserirApos, which copy it
// from a scratch document, or move it when it already belongs to the target document.
//
// Namespace. Every element is written without prefix; the store's namespace is declared once, as
// the default namespace of each root. NovoElemento declares it on the loose element so that the
// element is in the namespace wherever it goes; the placing operations drop that declaration again
// when the new place has a default namespace in scope, so that a new element always takes the
// namespace of the root it is placed under (a root of another namespace gets no second default
// namespace). Under a root without any namespace the declaration stays.
class DocumentoXML
{
public:
    static constexpr const char *LinhaDeclaracao = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>";
    // The attribute that declares the default namespace.
    static constexpr const char *AtributoNamespace = "xmlns";

    // ---- documents
    // Empties the document and gives it the root element with the default namespace declared.
    static pugi::xml_node CriarRaiz(pugi::xml_document &documento, const std::string &nome,
                                    const std::string &uri);
    // Removes the loose elements a factory left in the document (every top-level element after the
    // root), when what it was building could not be put in place.
    static void RemoverSoltos(pugi::xml_document &documento);
    // A document is active when it has a root element.
    static bool Ativo(const pugi::xml_document &documento);
    // The declaration line followed by the root element, without any added white space.
    static std::string Serializar(const pugi::xml_document &documento);
    // Writes Serializar to the file on the disk `disco` at once or not at all: a failure leaves the
    // old file whole. The store's own files are never written through a link (GravacaoSegura::Ligacao).
    static bool Gravar(const GravacaoSegura &disco, const pugi::xml_document &documento,
                       const std::string &caminho,
                       GravacaoSegura::Ligacao ligacao = GravacaoSegura::Ligacao::Recusar);
    // The same through `escritor`, whose memory a caller that saves often keeps for the next save, put in
    // place only over a file `conferir` accepts (GravacaoSegura::Preparado::ConfirmarConferindo: errno
    // GravacaoSegura::OutroNoLugar when it refuses); `gravado` gets what was written, as the writer's own
    // memory handed over (EscritorXML::Entregar), also when it took the place of another's file kept
    // aside (errno GravacaoSegura::OutroAParte, `aParte` naming it) or lost (GravacaoSegura::OutroPerdido).
    static bool Gravar(const GravacaoSegura &disco, EscritorXML &escritor,
                       const pugi::xml_document &documento, const std::string &caminho,
                       GravacaoSegura::Ligacao ligacao,
                       const GravacaoSegura::Preparado::Conferencia &conferir, ConteudoArquivo &gravado,
                       std::string &aParte);

    struct ResultadoCarga
    {
        enum class Situacao { Carregado, Ilegivel, ErroSintaxe };
        Situacao situacao = Situacao::Carregado;
        // Where the parser stopped, counted from 1; columns count characters. Only for ErroSintaxe.
        int linha = 0;
        int coluna = 0;
        // Why the file could not be read (errno), for Ilegivel.
        int erro = 0;
        // The bytes read and parsed, when the file was read (Carregar).
        ConteudoArquivo lido = ConteudoArquivo::Ausente();
        explicit operator bool() const { return situacao == Situacao::Carregado; }
    };
    // The most a document of the store holds: the heaviest declaration the program is measured with
    // (bench/, a thousand assets and every list full) takes less than 400 KB, a hundred and fifty times
    // less, and no real one comes near it. A larger file, or a sparse one that claims gigabytes, is
    // refused before it is read (LeituraArquivo::GrandeDemais).
    static constexpr size_t TamanhoMaximo = 64 * 1024 * 1024;
    // The most elements and attributes a document of the store holds, some hundred and fifty times the
    // heavy declaration's (2,385 elements and 14,480 attributes in its 384 KB), as TamanhoMaximo is of
    // its bytes. A file within TamanhoMaximo made of millions of tiny elements or attributes would take
    // gigabytes and seconds once parsed, and be written back at every save: it is refused before it is
    // parsed, as holding more items than a document of its kind (LeituraArquivo::MuitosItens).
    static constexpr size_t MaximoElementos = 400 * 1000;
    static constexpr size_t MaximoAtributos = 2500 * 1000;
    // Reads and parses the file into the document; on failure the document is left empty. A file
    // that another XML reader would refuse, or that the next save would change, is a syntax error
    // at its first fault: a second top-level element, an undefined entity, a character XML forbids.
    // The data folder's files are the program's own: a link in the file's place is not read (Ilegivel),
    // nor anything but a regular file, nor a file beyond TamanhoMaximo. The file is read once.
    static ResultadoCarga Carregar(pugi::xml_document &documento, const std::string &caminho);
    // The same checks and parse over a file's bytes already read, for a caller that also needs them.
    static ResultadoCarga Analisar(pugi::xml_document &documento, const std::string &bytes);
    // Line and column, from 1, of a byte offset into a text (used for the parser's position).
    static void CalcularPosicao(const std::string &bytes, size_t deslocamento, int &linha, int &coluna);

    // ---- elements
    // A new loose element of `documento` in the namespace `uri`; an empty node when there is no document.
    static pugi::xml_node NovoElemento(pugi::xml_document *documento, const std::string &nome,
                                       const std::string &uri);

    // Whether the node is an element with that local name in the namespace `uri`, whatever prefix
    // (or none) the file gave it: the namespace is found by URI, never by prefix.
    static bool EhElemento(pugi::xml_node no, std::string_view nome, const std::string &uri);

    // The first child element with exactly that name; an empty node when there is none.
    static pugi::xml_node BuscarFilho(pugi::xml_node pai, const std::string &nome);
    // The first child element with that name; when missing, a new empty one is created in place,
    // right after the first child named `irmaoAnterior` or, without such a child, as the last child.
    // Raises ERepositorioXMLError when there is no parent.
    static pugi::xml_node ObterOuCriarFilho(pugi::xml_node pai, const std::string &nome,
                                            const std::string &irmaoAnterior = "");

    // Each puts `novo` in place and returns the node now in the tree; raises ERepositorioXMLError
    // when `pai` (or the node to replace) or `novo` is empty, so that a save never passes in silence.
    static pugi::xml_node Anexar(pugi::xml_node pai, pugi::xml_node novo);
    // Right after the first child named `irmaoAnterior`; as the last child when there is none.
    static pugi::xml_node InserirApos(pugi::xml_node pai, pugi::xml_node novo,
                                      const std::string &irmaoAnterior);
    // Before the child element at `posicao` (from 0); as the last child when there are not so many.
    static pugi::xml_node InserirNaPosicao(pugi::xml_node pai, pugi::xml_node novo, size_t posicao);
    // In the place of `antigo`, which is removed.
    static pugi::xml_node Substituir(pugi::xml_node antigo, pugi::xml_node novo);
    // The saving step of a repository: replaces the first child with the name of `novo` in its
    // place; without one, inserts `novo` after `irmaoAnterior` (or as the last child).
    static pugi::xml_node SubstituirOuInserirApos(pugi::xml_node pai, pugi::xml_node novo,
                                                  const std::string &irmaoAnterior);

private:
    enum class Posicao { Fim, Antes, Depois };
    static pugi::xml_node Colocar(pugi::xml_node pai, pugi::xml_node novo, pugi::xml_node referencia,
                                  Posicao posicao);
    // The placed element's default-namespace declaration goes where the same namespace is in force,
    // and also where the root's other namespace is: a new element is in its place's namespace.
    static void AdotarNamespaceDoLugar(pugi::xml_node no);
};

} // namespace zirk
