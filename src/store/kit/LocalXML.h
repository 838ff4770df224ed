#pragma once

#include "store/core/IRepositorioZirkXML.h"

#include <pugixml.hpp>

#include <functional>
#include <string>
#include <vector>

namespace zirk {

// The three documents of a declaration in the store.
enum class DocumentoZirk { Declaracao, GanhosCapital, VariacaoCambial };

// Where a list or a record lives in one of the store's documents: a path of elements from the root,
// each step knowing where it stands among its siblings and how it is made when missing. Elements are
// created in memory only; the owner of the place saves the document.
//
//   LocalXML::Filho("Bens", "Pagamentos")                        a child of the root after Pagamentos
//   LocalXML::Filho("RendsPJ", "Contribuinte").PreenchidoCom(f).Dentro("Titular")   a nested list
//   LocalXML::Filho("RendOutros", "RendTribExclusiva").EmGrupo(nomes)   created with its whole group
//   LocalXML::PrimeiroFilho("BensImoveis").NoDocumento(d).SemRaizCriadoCom(f)   a document without
//                                                                root is made empty first
class LocalXML
{
public:
    // What a newly created element receives (the twelve months, the children of a set).
    using Preenchimento = std::function<void(pugi::xml_node criado, const std::string &uri)>;
    // What a document without a root element is made into before the place is looked for.
    using DocumentoVazio = std::function<void(pugi::xml_document &documento, const std::string &uri)>;

    // A child of the root standing right after its first sibling named `antecessor`; the last child
    // when there is no such sibling (or no `antecessor`).
    static LocalXML Filho(std::string nome, std::string antecessor = "");
    // A child of the root created as its first child.
    static LocalXML PrimeiroFilho(std::string nome);

    // Further down: a child of the element reached so far.
    LocalXML Dentro(std::string nome, std::string antecessor = "") const;
    // The last step is created together with the other names of its group, consecutively in the
    // group's order, where the group's first missing member would stand.
    LocalXML EmGrupo(std::vector<std::string> grupo) const;
    // Fills the last step's element when it is created.
    LocalXML PreenchidoCom(Preenchimento preencher) const;
    LocalXML NoDocumento(DocumentoZirk documento) const;
    // A document found without a root element is first made empty with `criar` (in memory), instead
    // of raising.
    LocalXML SemRaizCriadoCom(DocumentoVazio criar) const;

    const std::string &Nome() const { return m_passos.back().nome; }
    DocumentoZirk Documento() const { return m_documento; }

    // The element, created with whatever is missing on its way.
    pugi::xml_node Obter(IRepositorioZirkXML &store) const;
    // Makes the element anew: `gerar` builds it as a loose element of the document it is given, the
    // place's own document, where it is then moved into the element's place (made first when
    // missing), without a copy. Raises when it cannot; whatever `gerar` left loose is then removed,
    // and the element stays as it was.
    using Geracao = std::function<pugi::xml_node(pugi::xml_document &documento)>;
    void Gravar(IRepositorioZirkXML &store, const Geracao &gerar) const;
    // Writes the document that holds the element to its file.
    void SalvarDocumento(IRepositorioZirkXML &store) const;

private:
    struct Passo
    {
        std::string nome;
        std::string antecessor;
        bool primeiro = false;
        std::vector<std::string> grupo;
        Preenchimento preencher;
    };

    pugi::xml_document &DocumentoNoStore(IRepositorioZirkXML &store) const;
    pugi::xml_node Raiz(IRepositorioZirkXML &store) const;
    pugi::xml_node ObterPasso(pugi::xml_node pai, const Passo &passo, const std::string &uri) const;
    static pugi::xml_node Criar(pugi::xml_node pai, const Passo &passo, const std::string &uri);

    std::vector<Passo> m_passos;
    DocumentoZirk m_documento = DocumentoZirk::Declaracao;
    DocumentoVazio m_criarDocumento;
};

} // namespace zirk
