#include "store/core/EscritorXML.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <memory>

namespace zirk {

namespace {

// Where a character is replaced, as pugixml's raw writing replaces it: in an attribute's value,
// written between double quotes, every control character, '&', '<' and '"'; in a text every control
// character but tab, line feed and carriage return, '&', '<' and '>'.
enum Contexto : uint8_t { EmAtributo = 1, EmTexto = 2 };

constexpr std::array<uint8_t, 256> Reservados = [] {
    std::array<uint8_t, 256> tabela {};
    for (int c = 0; c < 0x20; ++c)
        tabela[c] = EmAtributo | EmTexto;
    for (unsigned char c : {'\t', '\n', '\r'})
        tabela[c] = EmAtributo;
    tabela['&'] = tabela['<'] = EmAtributo | EmTexto;
    tabela['"'] = EmAtributo;
    tabela['>'] = EmTexto;
    return tabela;
}();

// The longest replacement of one byte: "&quot;".
constexpr size_t MaiorSubstituicao = 6;

char *Copiar(char *destino, const char *origem, size_t tamanho)
{
    std::memcpy(destino, origem, tamanho);
    return destino + tamanho;
}

char *Substituir(char *destino, unsigned char c)
{
    switch (c) {
    case '&':
        return Copiar(destino, "&amp;", 5);
    case '<':
        return Copiar(destino, "&lt;", 4);
    case '>':
        return Copiar(destino, "&gt;", 4);
    case '"':
        return Copiar(destino, "&quot;", 6);
    default:
        // A control character, by its number in two digits.
        const char referencia[]
            = {'&', '#', static_cast<char>('0' + c / 10), static_cast<char>('0' + c % 10), ';'};
        return Copiar(destino, referencia, sizeof referencia);
    }
}

// Eight bytes at a time, whether any is one the context replaces: a byte below the space, or one of
// its three characters. The marks are exact for the word as a whole. A text's tab, line feed and
// carriage return are marked too; the bytes are then looked at one by one, which keeps them.
constexpr uint64_t Uns = 0x0101010101010101ULL;
constexpr uint64_t Altos = 0x8080808080808080ULL;

constexpr uint64_t ComZero(uint64_t palavra)
{
    return (palavra - Uns) & ~palavra & Altos;
}
template<Contexto C> constexpr uint64_t Marcas(uint64_t palavra)
{
    constexpr uint64_t aspas = Uns * static_cast<unsigned char>(C == EmAtributo ? '"' : '>');
    return ((palavra - Uns * 0x20) & ~palavra & Altos) | ComZero(palavra ^ (Uns * '&'))
        | ComZero(palavra ^ (Uns * '<')) | ComZero(palavra ^ aspas);
}

template<class Palavra> uint64_t Ler(const char *s)
{
    Palavra palavra;
    std::memcpy(&palavra, s, sizeof palavra);
    return palavra;
}

// Whether the `n` bytes at `s` may hold one the context replaces: whole words of eight, the last
// bytes in a word that ends with them, or in two halves that overlap.
template<Contexto C> bool TalvezReservado(const char *s, size_t n)
{
    if (n < 4) {
        for (size_t i = 0; i < n; ++i)
            if (Reservados[static_cast<unsigned char>(s[i])] & C)
                return true;
        return false;
    }
    uint64_t palavra = n < 8 ? Ler<uint32_t>(s) | Ler<uint32_t>(s + n - 4) << 32 : Ler<uint64_t>(s + n - 8);
    uint64_t marcas = Marcas<C>(palavra);
    for (size_t i = 0; i + 8 < n; i += 8)
        marcas |= Marcas<C>(Ler<uint64_t>(s + i));
    return marcas != 0;
}

// The `n` bytes at `s` with their reserved characters replaced; `destino` has room for the worst
// case. Almost every value has none, and is copied whole.
template<Contexto C> char *Escapar(char *destino, const char *s, size_t n)
{
    if (!TalvezReservado<C>(s, n))
        return Copiar(destino, s, n);
    for (const char *fim = s + n; s < fim; ++s) {
        const auto c = static_cast<unsigned char>(*s);
        if (Reservados[c] & C)
            destino = Substituir(destino, c);
        else
            *destino++ = static_cast<char>(c);
    }
    return destino;
}

} // namespace

// Blocks of this size hold a document of the store in a few pieces; a longer value gets a block of
// its own size.
constexpr size_t TamanhoBloco = 64 * 1024;

void EscritorXML::NovoBloco(size_t n)
{
    FecharBloco();
    // The next block of the text before, unless it is too small for a value this long.
    if (m_blocosUsados == m_blocos.size() || m_blocos[m_blocosUsados].tamanho < n) {
        const size_t tamanho = std::max(n, TamanhoBloco);
        // Not zeroed: every byte of a piece is written before it is read.
        Bloco novo {std::unique_ptr<char[]>(new char[tamanho]), tamanho};
        if (m_blocosUsados == m_blocos.size())
            m_blocos.push_back(std::move(novo));
        else
            m_blocos[m_blocosUsados] = std::move(novo);
    }
    const Bloco &bloco = m_blocos[m_blocosUsados++];
    m_inicio = m_posicao = bloco.bytes.get();
    m_limite = m_inicio + bloco.tamanho;
}

void EscritorXML::FecharBloco()
{
    if (m_posicao != m_inicio)
        m_partes.emplace_back(m_inicio, static_cast<size_t>(m_posicao - m_inicio));
    m_inicio = m_posicao;
}

bool EscritorXML::Inicio(pugi::xml_node elemento, bool &comFilhos)
{
    const char *nome = elemento.name();
    if (!*nome || *elemento.value())
        return false;
    const size_t tamanhoNome = std::strlen(nome);
    char *d = Espaco(tamanhoNome + 1);
    *d++ = '<';
    m_posicao = Copiar(d, nome, tamanhoNome);
    for (pugi::xml_attribute atributo = elemento.first_attribute(); atributo;
         atributo = atributo.next_attribute())
        if (!Atributo(atributo.name(), atributo.value()))
            return false;
    comFilhos = static_cast<bool>(elemento.first_child());
    d = Espaco(2);
    if (comFilhos)
        *d++ = '>';
    else
        d = Copiar(d, "/>", 2);
    m_posicao = d;
    return true;
}

bool EscritorXML::Atributo(const char *nome, const char *valor)
{
    if (!*nome)
        return false;
    const size_t tamanhoNome = std::strlen(nome);
    const size_t tamanhoValor = std::strlen(valor);
    char *d = Espaco(tamanhoNome + tamanhoValor * MaiorSubstituicao + 4);
    *d++ = ' ';
    d = Copiar(d, nome, tamanhoNome);
    *d++ = '=';
    *d++ = '"';
    d = Escapar<EmAtributo>(d, valor, tamanhoValor);
    *d++ = '"';
    m_posicao = d;
    return true;
}

void EscritorXML::Fim(pugi::xml_node elemento)
{
    const char *nome = elemento.name();
    const size_t tamanhoNome = std::strlen(nome);
    char *d = Copiar(Espaco(tamanhoNome + 3), "</", 2);
    d = Copiar(d, nome, tamanhoNome);
    *d++ = '>';
    m_posicao = d;
}

void EscritorXML::Texto(const char *valor)
{
    const size_t tamanho = std::strlen(valor);
    m_posicao = Escapar<EmTexto>(Espaco(tamanho * MaiorSubstituicao), valor, tamanho);
}

// A "]]>" inside would close the section: the section is closed after its "]]" and the ">" opens
// the next one.
void EscritorXML::Cdata(const char *valor)
{
    do {
        const char *fecho = std::strstr(valor, "]]>");
        const char *corte = fecho ? fecho + 2 : valor + std::strlen(valor);
        const size_t tamanho = static_cast<size_t>(corte - valor);
        char *d = Copiar(Espaco(tamanho + 12), "<![CDATA[", 9);
        d = Copiar(d, valor, tamanho);
        m_posicao = Copiar(d, "]]>", 3);
        valor = corte;
    } while (*valor);
}

std::shared_ptr<const void> EscritorXML::Entregar()
{
    const auto usados = m_blocos.begin() + static_cast<std::ptrdiff_t>(m_blocosUsados);
    auto entregues = std::make_shared<std::vector<Bloco>>(std::make_move_iterator(m_blocos.begin()),
                                                          std::make_move_iterator(usados));
    m_blocos.erase(m_blocos.begin(), usados);
    m_blocosUsados = 0;
    m_inicio = m_posicao = m_limite = nullptr;
    return entregues;
}

bool EscritorXML::Escrever(pugi::xml_node raiz)
{
    m_partes.clear();
    m_blocosUsados = 0;
    m_inicio = m_posicao = m_limite = nullptr;
    pugi::xml_node no = raiz;
    while (no) {
        bool comFilhos = false;
        bool escrito = true;
        switch (no.type()) {
        case pugi::node_element:
            escrito = Inicio(no, comFilhos);
            break;
        case pugi::node_pcdata:
            Texto(no.value());
            break;
        case pugi::node_cdata:
            Cdata(no.value());
            break;
        default:
            escrito = false;
            break;
        }
        if (!escrito) {
            m_partes.clear();
            m_inicio = m_posicao = m_limite = nullptr;
            return false;
        }
        if (comFilhos) {
            no = no.first_child();
            continue;
        }
        // The next node: the next sibling, or else the end tags of the elements left on the way up.
        while (no != raiz && !no.next_sibling()) {
            no = no.parent();
            Fim(no);
        }
        no = no == raiz ? pugi::xml_node() : no.next_sibling();
    }
    FecharBloco();
    return true;
}

} // namespace zirk
