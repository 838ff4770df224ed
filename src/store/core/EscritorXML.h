#pragma once

#include <pugixml.hpp>

#include <memory>
#include <string_view>
#include <vector>

namespace zirk {

// An element tree as text, byte for byte as pugixml writes it raw in UTF-8 (the form the store's
// files have always had), straight into blocks of memory that go to the file as they stand: every
// name and every run of plain bytes is copied at once, and only the characters XML reserves are
// replaced. pugixml's own writing goes a character at a time through a small buffer, and was most of
// the cost of a save.
//
// It writes the nodes the store's documents hold: elements with their attributes, texts and CDATA
// sections. A tree with anything else (a comment, a processing instruction, an unnamed node, an
// element holding a text of its own) is left to pugixml, which writes it as it always did.
//
// An object holds one text at a time: each Escrever replaces the one before and reuses its memory,
// unless that text was handed over (Entregar) to be kept as what a file holds.
class EscritorXML
{
public:
    EscritorXML() = default;
    EscritorXML(const EscritorXML &) = delete;
    EscritorXML &operator=(const EscritorXML &) = delete;
    EscritorXML(EscritorXML &&) = default;
    EscritorXML &operator=(EscritorXML &&) = default;

    // Writes the element and everything under it (nothing for an empty node) in place of the text
    // before. False, with nothing written, when the tree holds a node this writer leaves to pugixml.
    bool Escrever(pugi::xml_node elemento);

    // What was written, in order, in pieces that live as long as this object.
    const std::vector<std::string_view> &Partes() const { return m_partes; }
    // The memory the pieces of the text written stand in, handed over so that they outlive this object
    // and its next text, which is written in memory of its own: what keeps a save's bytes for the next
    // comparison keeps these, rather than a copy of them.
    std::shared_ptr<const void> Entregar();

private:
    // Each returns false for a node left to pugixml.
    bool Inicio(pugi::xml_node elemento, bool &comFilhos);
    bool Atributo(const char *nome, const char *valor);
    void Fim(pugi::xml_node elemento);
    void Texto(const char *valor);
    void Cdata(const char *valor);

    // Room for `n` more bytes at m_posicao, in a new block when the current one has not so many.
    char *Espaco(size_t n)
    {
        if (static_cast<size_t>(m_limite - m_posicao) < n)
            NovoBloco(n);
        return m_posicao;
    }
    void NovoBloco(size_t n);
    // The current block's bytes become a piece.
    void FecharBloco();

    struct Bloco
    {
        std::unique_ptr<char[]> bytes;
        size_t tamanho;
    };
    std::vector<Bloco> m_blocos;
    size_t m_blocosUsados = 0; // by the current text, from the first
    std::vector<std::string_view> m_partes;
    char *m_inicio = nullptr; // where the current block's piece begins
    char *m_posicao = nullptr;
    char *m_limite = nullptr;
};

} // namespace zirk
