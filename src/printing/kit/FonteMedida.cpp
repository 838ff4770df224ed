#include "printing/kit/FonteMedida.h"

#include "printing/kit/DisposicaoTexto.h"

#include <QFontMetricsF>

#include <algorithm>

namespace zirk::relatorio {

namespace {

// A line laid out may come out a little wider than its letters added up (kerning, the rounding of
// each advance): a breaking text closer to its width than this is laid out to tell its lines.
constexpr double FolgaRelativaDaQuebra = 0.02;

constexpr char32_t PrimeiroControleAlto = 0x7F;
constexpr char32_t UltimoControleAlto = 0x9F;

} // namespace

FonteMedida::FonteMedida(const QFont &fonte, QPaintDevice &dispositivo)
    : m_fonte(fonte, &dispositivo)
    // A line of letters of this font is as tall as any other: the height of its ascent and descent.
    , m_alturaDaLinha(
          DisposicaoTexto(QStringLiteral("0"), m_fonte, &dispositivo, -1, Alinhamento::Esquerda, false)
              .Altura())
{
    const QFontMetricsF metricas(m_fonte, &dispositivo);
    for (char32_t letra = PrimeiraLetra; letra <= UltimaLetra; ++letra) {
        const bool controle = letra >= PrimeiroControleAlto && letra <= UltimoControleAlto;
        const double avanco = controle ? -1 : metricas.horizontalAdvance(QChar(letra));
        m_avancos[letra - PrimeiraLetra] = avanco;
        m_maiorAvanco = std::max(m_maiorAvanco, avanco);
    }
}

std::optional<double> FonteMedida::AlturaNumaLinha(std::string_view texto, double largura, bool quebra) const
{
    const std::optional<double> avanco = Avanco(texto);
    if (!avanco)
        return std::nullopt;
    if (quebra && *avanco * (1 + FolgaRelativaDaQuebra) + m_maiorAvanco > largura)
        return std::nullopt;
    return m_alturaDaLinha;
}

std::optional<double> FonteMedida::Avanco(std::string_view texto) const
{
    double soma = 0;
    for (std::size_t i = 0; i < texto.size(); ++i) {
        const auto byte = static_cast<unsigned char>(texto[i]);
        char32_t letra = byte;
        // Two bytes of UTF-8 starting with 0xC2 or 0xC3 are a letter up to ÿ; anything longer is not
        // in the table.
        if (byte >= 0x80) {
            const bool latina = (byte == 0xC2 || byte == 0xC3) && i + 1 < texto.size()
                && (static_cast<unsigned char>(texto[i + 1]) & 0xC0) == 0x80;
            if (!latina)
                return std::nullopt;
            letra = ((byte & 0x1F) << 6) | (static_cast<unsigned char>(texto[++i]) & 0x3F);
        }
        if (letra < PrimeiraLetra || m_avancos[letra - PrimeiraLetra] < 0)
            return std::nullopt;
        soma += m_avancos[letra - PrimeiraLetra];
    }
    return soma;
}

} // namespace zirk::relatorio
