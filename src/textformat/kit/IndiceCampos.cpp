#include "textformat/kit/IndiceCampos.h"

#include <cstdint>

namespace zirk {

namespace {

// Letters beyond ASCII stay as they are, as Texto::IguaisSemCaixa compares them.
char Maiuscula(char c)
{
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

// The length and the last three characters and the middle one, in capitals: the names of one layout
// differ in their length or at their end far more often than at their start ("VR_...", "NR_...").
uint64_t Espalhar(std::string_view nome)
{
    const size_t n = nome.size();
    uint64_t chave = n;
    if (n > 0) {
        const auto letra = [&](size_t i) {
            return static_cast<uint64_t>(static_cast<unsigned char>(Maiuscula(nome[i])));
        };
        chave = (chave << 8) | letra(n - 1);
        chave = (chave << 8) | letra(n > 1 ? n - 2 : 0);
        chave = (chave << 8) | letra(n > 2 ? n - 3 : 0);
        chave = (chave << 8) | letra(n / 2);
    }
    // Fibonacci hashing: the high bits of the product, folded down to where the mask takes them.
    const uint64_t produto = chave * 0x9E3779B97F4A7C15ULL;
    return produto ^ (produto >> 32);
}

bool MesmoNome(const std::string &emMaiusculas, std::string_view nome)
{
    if (emMaiusculas.size() != nome.size())
        return false;
    // The program spells its names in capitals: the plain comparison decides almost every lookup.
    if (std::string_view(emMaiusculas) == nome)
        return true;
    for (size_t i = 0; i < nome.size(); ++i)
        if (emMaiusculas[i] != Maiuscula(nome[i]))
            return false;
    return true;
}

} // namespace

IndiceCampos::IndiceCampos(const std::vector<TCampoReg> &campos)
{
    // At most half full, so that a lookup rarely passes more than one other name.
    size_t capacidade = 8;
    while (capacidade < 2 * campos.size())
        capacidade *= 2;
    m_nomes.reserve(campos.size());
    for (const TCampoReg &campo : campos)
        m_nomes.push_back(campo.GetCampo().GetNome());
    m_entradas.resize(capacidade);
    m_mascara = capacidade - 1;
    for (size_t i = 0; i < campos.size(); ++i) {
        const std::string &nome = campos[i].GetCampo().GetNome();
        Entrada &entrada = m_entradas[Posicao(nome)];
        // The first field of a name keeps it.
        if (entrada.lugar != Ausente)
            continue;
        entrada.nome.reserve(nome.size());
        for (const char c : nome)
            entrada.nome += Maiuscula(c);
        entrada.lugar = static_cast<int>(i);
    }
}

size_t IndiceCampos::Posicao(std::string_view nome) const
{
    size_t posicao = static_cast<size_t>(Espalhar(nome)) & m_mascara;
    while (m_entradas[posicao].lugar != Ausente && !MesmoNome(m_entradas[posicao].nome, nome))
        posicao = (posicao + 1) & m_mascara;
    return posicao;
}

int IndiceCampos::Buscar(std::string_view nome) const
{
    return m_entradas[Posicao(nome)].lugar;
}

} // namespace zirk
