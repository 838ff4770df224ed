#pragma once

#include "base/text/DataHora.h"
#include "base/text/NumeroTexto.h"

#include <pugixml.hpp>

#include <limits>
#include <optional>

#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace zirk {

// The text forms of values in the store's documents, shared by every factory. All data are
// attributes. Writers set the attribute (appending it, so attributes keep the order in which a
// factory writes them); LeitorAtributos reads them back. Nothing here depends on the process locale.
class ValoresXML
{
public:
    // Whether a date not later than the empty date is written or left out.
    enum class DataVaziaXML { Omitir, Gravar };
    // How a writer finds its attribute: by name, set in place when the element has one; or, on an
    // element whose writer knows it has none of that name yet (a new element written field by
    // field), appended at once.
    enum class Atributo { Procurar, Novo };

    static void GravarTexto(pugi::xml_node no, const char *nome, std::string_view valor,
                            Atributo atributo = Atributo::Procurar);
    // Decimal digits, '-' when negative.
    static void GravarInteiro(pugi::xml_node no, const char *nome, long long valor,
                              Atributo atributo = Atributo::Procurar);
    // Up to 15 significant digits, ',' as decimal separator, no thousands: "1234,5", "0", "1E20".
    static void GravarReal(pugi::xml_node no, const char *nome, double valor,
                           Atributo atributo = Atributo::Procurar);
    // "dd/mm/yyyy"; most writers leave out a date that is not later than the empty date.
    static void GravarData(pugi::xml_node no, const char *nome, TDateTime valor,
                           DataVaziaXML vazia = DataVaziaXML::Omitir, Atributo atributo = Atributo::Procurar);
    // "true" or "false".
    static void GravarLogico(pugi::xml_node no, const char *nome, bool valor,
                             Atributo atributo = Atributo::Procurar);
    // Tri-state 1/0/255 as "S", "N" or a blank.
    static void GravarTriEstado(pugi::xml_node no, const char *nome, int valor,
                                Atributo atributo = Atributo::Procurar);
};

// The one way the store reads attributes: those of one element, each search starting after the
// attribute found last and going round to the first (one pass when they stand in the order they are
// read). Readers never raise, but the strict ones: a missing attribute reads as empty text, and a
// number or a date that does not convert gives the default the caller passes (the field keeps its
// value). The conversions of a text already found are offered apart (ComoReal...).
class LeitorAtributos
{
public:
    explicit LeitorAtributos(pugi::xml_node no)
        : m_no(no)
        , m_dica(no.first_attribute())
    {
    }

    // The attribute's text; "" when the element has none of that name.
    const char *Valor(const char *nome) { return Valor(nome, std::char_traits<char>::length(nome)); }
    // The same for a name of `tamanho` bytes (its terminator not counted).
    const char *Valor(const char *nome, size_t tamanho)
    {
        // The usual case, attributes read in the order they stand: the one after the last found,
        // tested here, inline in the field readers. After the last attribute the hint is empty, whose
        // name is "": it never matches, and the search below looks through them all.
        const char *seu = m_dica.name();
        if (seu[0] == nome[0]) {
            const char *valor = m_dica.value();
            if (NomeIgual(seu, valor, nome, tamanho)) {
                m_dica = m_dica.next_attribute();
                return valor;
            }
        }
        return Buscar(nome);
    }

    std::string Texto(const char *nome) { return Valor(nome); }
    int Inteiro(const char *nome, int padrao) { return ComoInteiro(Valor(nome), padrao); }
    double Real(const char *nome, double padrao = 0) { return ComoReal(Valor(nome), padrao); }
    TDateTime Data(const char *nome, TDateTime padrao = DataVazia) { return ComoData(Valor(nome), padrao); }
    bool Logico(const char *nome) { return ComoLogico(Valor(nome)); }
    int TriEstado(const char *nome) { return ComoTriEstado(Valor(nome)); }

    // The conversions give nullopt for a text that is not such a value, or the default passed. The
    // two that every field read calls stand here, where the field readers see them whole.
    // An integer attribute is read into an int: a number beyond its range is as wrong as no number.
    static std::optional<int> ComoInteiro(const char *texto)
    {
        const std::optional<long long> valor = NumeroTexto::TextoParaInteiro(texto);
        if (!valor || *valor < std::numeric_limits<int>::min() || *valor > std::numeric_limits<int>::max())
            return std::nullopt;
        return static_cast<int>(*valor);
    }
    static int ComoInteiro(const char *texto, int padrao);
    // For a value whose loss must fail the whole load (a row's key): raises EConvertError.
    static int ComoInteiroEstrito(const char *texto);
    static std::optional<double> ComoReal(const char *texto) { return NumeroTexto::TextoParaReal(texto); }
    static double ComoReal(const char *texto, double padrao);
    static std::optional<TDateTime> ComoData(const char *texto);
    static TDateTime ComoData(const char *texto, TDateTime padrao);
    static bool ComoLogico(const char *texto);
    static int ComoTriEstado(const char *texto);

private:
    // Whether the attribute named `seu`, of value `valor`, bears the name `nome` of `tamanho` bytes.
    // An attribute as the store writes it (name="value"), parsed where it stands, has its value two
    // bytes after its name's terminator: a value exactly there says the name holds `tamanho` bytes at
    // most and that the bytes up to the value are one block of memory (the file's bytes; or, for an
    // element made in memory, one page of the library's strings, which follow one another with their
    // headers between them), so the name is compared as a few words, without a call. A name that short
    // cannot reach into another block: each begins with the headers of its allocation and its page.
    // Any other layout is compared by the library.
    static bool NomeIgual(const char *seu, const char *valor, const char *nome, size_t tamanho)
    {
        constexpr size_t MaiorComparadoEmPalavras = 31;
        if (tamanho > MaiorComparadoEmPalavras
            || reinterpret_cast<uintptr_t>(valor) - reinterpret_cast<uintptr_t>(seu) != tamanho + 2)
            return std::strcmp(seu, nome) == 0;
        return IguaisEmPalavras(seu, nome, tamanho + 1);
    }
    // Whether the `n` bytes (n >= 1) at `a` and at `b` are the same, both readable that far.
    static bool IguaisEmPalavras(const char *a, const char *b, size_t n)
    {
        if (n >= sizeof(uint64_t)) {
            for (size_t i = 0; i + sizeof(uint64_t) < n; i += sizeof(uint64_t))
                if (Palavra<uint64_t>(a + i) != Palavra<uint64_t>(b + i))
                    return false;
            // The last word ends at the last byte, overlapping the one before when n is no multiple.
            return Palavra<uint64_t>(a + n - sizeof(uint64_t)) == Palavra<uint64_t>(b + n - sizeof(uint64_t));
        }
        if (n >= sizeof(uint32_t))
            return Palavra<uint32_t>(a) == Palavra<uint32_t>(b)
                && Palavra<uint32_t>(a + n - sizeof(uint32_t)) == Palavra<uint32_t>(b + n - sizeof(uint32_t));
        return std::memcmp(a, b, n) == 0;
    }
    template<class P> static P Palavra(const char *p)
    {
        P palavra;
        std::memcpy(&palavra, p, sizeof palavra);
        return palavra;
    }

    const char *Buscar(const char *nome);

    pugi::xml_node m_no;
    // Where the next search starts: the attribute after the one found last, the first one before
    // any was found (the same search as from no hint at all).
    pugi::xml_attribute m_dica;
};

} // namespace zirk
