/*
 * Splits a delivered file into lines once, in the constructor, and answers from those lines
 * afterwards. Fields are cut out by record code and column, and the control numbers are recomputed
 * and compared as ten-digit text. The check reads the header's stored hash through the same field
 * lookup that callers use.
 */
#include "ArquivoDeEntrega.h"

#include <plixor32.h>

#include <cstdio>
#include <fstream>
#include <iterator>

namespace zirk::caixapreta {

namespace {

constexpr size_t DigitosControle = 10;
// The header's declaration hash, in columns 102-111.
constexpr size_t InicioDoHash = 101;

// Zero-padded so that it compares as text with the columns: 42 gives "0000000042", and the largest
// 32-bit value, 4294967295, just fills the ten digits.
std::string Digitos(uint32_t valor)
{
    char texto[DigitosControle + 1];
    std::snprintf(texto, sizeof texto, "%010u", valor);
    return texto;
}

// The seed is a local copy, so a caller's running hash changes only when it assigns the result.
uint32_t Checksum(const std::string &texto, uint32_t semente = 0)
{
    return CRC32(texto.data(), static_cast<int32_t>(texto.size()), &semente);
}

} // namespace

ArquivoDeEntrega::ArquivoDeEntrega(const std::filesystem::path &arquivo)
    : m_nome(arquivo.filename().string())
{
    std::ifstream entrada(arquivo, std::ios::binary);
    const std::string texto((std::istreambuf_iterator<char>(entrada)), std::istreambuf_iterator<char>());
    // A last line without CR LF is still kept, and a closing CR LF adds no empty line. A file that
    // cannot be opened leaves no lines.
    for (size_t inicio = 0; inicio < texto.size();) {
        size_t fim = texto.find("\r\n", inicio);
        if (fim == std::string::npos)
            fim = texto.size();
        m_linhas.push_back(texto.substr(inicio, fim - inicio));
        inicio = fim + 2;
    }
}

std::string ArquivoDeEntrega::Campo(const std::string &codigo, int primeira, int ultima, int vez) const
{
    // `vez` drops only on lines of the right code; a matching line shorter than `ultima` gives an
    // empty text.
    for (const std::string &linha : m_linhas)
        if (linha.compare(0, 2, codigo) == 0 && --vez == 0)
            return static_cast<int>(linha.size()) >= ultima
                ? linha.substr(primeira - 1, ultima - primeira + 1)
                : std::string();
    return {};
}

std::vector<std::string> ArquivoDeEntrega::ControlesErrados() const
{
    std::vector<std::string> errados;
    if (m_linhas.empty())
        return {"the file has no lines"};
    // The header's number covers the file's name: its first 8 characters and its extension.
    const std::string prefixo = m_nome.substr(0, 8) + m_nome.substr(m_nome.rfind('.'));
    // Each chained line's checksum seeds the next, so the order of the lines counts as well as
    // their content.
    uint32_t hash = 0;
    for (size_t i = 0; i < m_linhas.size(); ++i) {
        const std::string &linha = m_linhas[i];
        if (linha.size() <= DigitosControle) {
            errados.push_back("line " + std::to_string(i + 1) + " is too short: '" + linha + "'");
            continue;
        }
        const std::string corpo = linha.substr(0, linha.size() - DigitosControle);
        const std::string calculado = Digitos(Checksum(i == 0 ? prefixo + corpo : corpo));
        if (linha.substr(corpo.size()) != calculado)
            errados.push_back("line " + std::to_string(i + 1) + " (" + linha.substr(0, 2) + ") ends in "
                              + linha.substr(corpo.size()) + ", and its control number is " + calculado);
        // The declaration hash chains the whole lines of the records and the trailer, the receipt
        // summary after them left out.
        if (i > 0 && linha.compare(0, 2, "HR") != 0 && linha.compare(0, 2, "DR") != 0
            && linha.compare(0, 2, "R9") != 0)
            hash = Checksum(linha, hash);
    }
    // A missing or short header gives an empty text here, which is reported as a mismatch.
    const std::string guardado = Campo("ZI", InicioDoHash + 1, InicioDoHash + DigitosControle);
    if (guardado != Digitos(hash))
        errados.push_back("the header's declaration hash is " + guardado + ", and the lines chain to "
                          + Digitos(hash));
    return errados;
}

} // namespace zirk::caixapreta
