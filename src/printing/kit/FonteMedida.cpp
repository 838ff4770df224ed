#include "printing/kit/FonteMedida.h"

#include "printing/kit/DisposicaoTexto.h"

#include <QGlyphRun>
#include <QTextLayout>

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
    , m_metricas(m_fonte, &dispositivo)
{
    // A line of letters of this font is as tall as any other, with its baseline as far down: those of
    // a line laid out.
    const DisposicaoTexto linha(QStringLiteral("0"), m_fonte, &dispositivo, -1, Alinhamento::Esquerda, false);
    m_alturaDaLinha = linha.Altura();
    m_ascendente = linha.Ascendente();
    for (char32_t letra = PrimeiraLetra; letra <= UltimaLetra; ++letra) {
        const bool controle = letra >= PrimeiroControleAlto && letra <= UltimoControleAlto;
        const double avanco = controle ? -1 : m_metricas.horizontalAdvance(QChar(letra));
        m_avancos[letra - PrimeiraLetra] = avanco;
        m_maiorAvanco = std::max(m_maiorAvanco, avanco);
    }
    ConferirLetrasDeValores(dispositivo);
}

void FonteMedida::ConferirLetrasDeValores(QPaintDevice &dispositivo)
{
    // Every ordered pair of the letters once in one line (each letter alone and followed by every
    // later one, then the first again, takes each pair once): where the line places each glyph tells
    // whether the letter before it kept its own advance.
    QString pares;
    for (std::size_t primeira = 0; primeira < LetrasDeValores.size(); ++primeira) {
        pares += QLatin1Char(LetrasDeValores[primeira]);
        for (std::size_t segunda = primeira + 1; segunda < LetrasDeValores.size(); ++segunda) {
            pares += QLatin1Char(LetrasDeValores[primeira]);
            pares += QLatin1Char(LetrasDeValores[segunda]);
        }
    }
    pares += QLatin1Char(LetrasDeValores.front());
    QTextLayout linha(pares, m_fonte, &dispositivo);
    QTextOption semQuebra;
    semQuebra.setWrapMode(QTextOption::NoWrap);
    linha.setTextOption(semQuebra);
    linha.beginLayout();
    linha.createLine().setNumColumns(int(pares.size()));
    linha.endLayout();
    const QList<QGlyphRun> corridas = linha.glyphRuns();
    // A glyph for each letter, from one face: otherwise no letter is taken at its advance.
    if (corridas.size() != 1 || corridas.front().positions().size() != pares.size())
        return;
    const QList<QPointF> posicoes = corridas.front().positions();
    for (const char letra : LetrasDeValores)
        m_somaExata[static_cast<unsigned char>(letra) - PrimeiraLetra] = true;
    for (qsizetype i = 0; i + 1 < pares.size(); ++i) {
        const auto letra = static_cast<unsigned char>(pares[i].toLatin1());
        if (posicoes[i + 1].x() - posicoes[i].x() != m_avancos[letra - PrimeiraLetra]) {
            m_somaExata[letra - PrimeiraLetra] = false;
            m_somaExata[static_cast<unsigned char>(pares[i + 1].toLatin1()) - PrimeiraLetra] = false;
        }
    }
}

double FonteMedida::AvancoNumaLinha(std::string_view texto) const
{
    const bool somaExata = std::all_of(texto.begin(), texto.end(), [this](char letra) {
        const auto byte = static_cast<unsigned char>(letra);
        return byte >= PrimeiraLetra && byte < 0x80 && m_somaExata[byte - PrimeiraLetra];
    });
    if (somaExata)
        return *Avanco(texto);
    return m_metricas.horizontalAdvance(QString::fromUtf8(texto.data(), qsizetype(texto.size())));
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
