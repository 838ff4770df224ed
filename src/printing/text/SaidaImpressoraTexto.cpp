#include "printing/text/SaidaImpressoraTexto.h"

#include "model/common/Excecoes.h"
#include "printing/text/ImpTexto.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace zirk {

namespace {

constexpr int ColunasPorTabulacao = 8;
constexpr qreal PontosDeReferencia = 10;

// Characters that follow one another on one row of the grid.
struct Trecho
{
    int linha; // rows below the first row of its line
    int coluna;
    QString texto;
};

// The cells of the page: one monospaced character each.
struct Grade
{
    QFont fonte;
    qreal largura = 0;
    qreal altura = 0;
    qreal ascendente = 0;
    int colunas = 1;
    int linhas = 1;
};

QFont FonteMonoespacada(qreal pontos)
{
    QFont fonte(SaidaImpressoraTexto::FamiliaFonte);
    fonte.setStyleHint(QFont::Monospace);
    fonte.setFixedPitch(true);
    fonte.setKerning(false);
    fonte.setStyleStrategy(QFont::PreferNoShaping);
    fonte.setPointSizeF(pontos);
    return fonte;
}

Grade MedirGrade(QPaintDevice &dispositivo)
{
    const QFontMetricsF referencia(FonteMonoespacada(PontosDeReferencia), &dispositivo);
    const qreal escala = std::min(
        dispositivo.width() / (SaidaImpressoraTexto::ColunasPorLinha * referencia.horizontalAdvance('M')),
        dispositivo.height() / (SaidaImpressoraTexto::LinhasPorPagina * referencia.lineSpacing()));
    Grade grade;
    // A little below the exact fit: the metrics of a hinted font do not grow exactly with its size.
    grade.fonte = FonteMonoespacada(PontosDeReferencia * escala * 0.98);
    const QFontMetricsF medida(grade.fonte, &dispositivo);
    grade.largura = medida.horizontalAdvance('M');
    grade.altura = medida.lineSpacing();
    grade.ascendente = medida.ascent();
    grade.colunas = std::max(1, static_cast<int>(std::floor(dispositivo.width() / grade.largura)));
    grade.linhas = std::max(1, static_cast<int>(std::floor(dispositivo.height() / grade.altura)));
    return grade;
}

// A line's characters on a grid `colunas` wide, as a line printer moves its head: a backspace goes
// back one column, so that the next character strikes over the one before; a tab goes to the next
// stop; a line wider than the page goes on in the next row.
std::vector<Trecho> Dispor(const std::string &bytes, TabelaAcentos::Modo acentuacao, int colunas)
{
    std::vector<Trecho> trechos;
    int linha = 0;
    int coluna = 0;
    bool emSequencia = false;
    for (unsigned char byte : bytes) {
        const char32_t caractere = TabelaAcentos::Caractere(byte, acentuacao);
        if (caractere == U'\b' || caractere == U'\t') {
            coluna = caractere == U'\b' ? std::max(0, coluna - 1)
                                        : (coluna / ColunasPorTabulacao + 1) * ColunasPorTabulacao;
            emSequencia = false;
            continue;
        }
        if (coluna >= colunas) {
            ++linha;
            coluna = 0;
            emSequencia = false;
        }
        if (!emSequencia)
            trechos.push_back({linha, coluna, {}});
        emSequencia = true;
        trechos.back().texto += QString::fromUcs4(&caractere, 1);
        ++coluna;
    }
    return trechos;
}

int LinhasOcupadas(const std::vector<Trecho> &trechos)
{
    return trechos.empty() ? 1 : trechos.back().linha + 1;
}

void PintarLinha(QPainter &pintor, const Grade &grade, const std::vector<Trecho> &trechos, int linhaNaPagina)
{
    for (const Trecho &trecho : trechos) {
        const QPointF base(trecho.coluna * grade.largura,
                           (linhaNaPagina + trecho.linha) * grade.altura + grade.ascendente);
        pintor.drawText(base, trecho.texto);
    }
}

bool EhSaltoPagina(const std::string &linha)
{
    return linha == ImpTexto::SaltoPagina;
}

} // namespace

SaidaImpressoraTexto::SaidaImpressoraTexto(std::unique_ptr<QPagedPaintDevice> dispositivo,
                                           TabelaAcentos::Modo acentuacao)
    : m_dispositivo(std::move(dispositivo))
    , m_acentuacao(acentuacao)
{
}

SaidaImpressoraTexto::~SaidaImpressoraTexto() = default;

void SaidaImpressoraTexto::EscreverLinha(std::string_view bytes)
{
    m_linhas.emplace_back(bytes);
}

bool SaidaImpressoraTexto::Fechar()
{
    std::vector<std::string> linhas = std::move(m_linhas);
    m_linhas.clear();
    if (TemTexto(linhas))
        Pintar(*m_dispositivo, linhas, m_acentuacao);
    return true;
}

bool SaidaImpressoraTexto::TemTexto(const std::vector<std::string> &linhas)
{
    return !std::all_of(linhas.begin(), linhas.end(), EhSaltoPagina);
}

// A form feed ends the page only when something was printed on it: the printer is never made to
// feed a blank sheet, neither for the form feed that closes every job nor for one in a row.
void SaidaImpressoraTexto::Pintar(QPagedPaintDevice &dispositivo, const std::vector<std::string> &linhas,
                                  TabelaAcentos::Modo acentuacao)
{
    QPainter pintor;
    if (!pintor.begin(&dispositivo))
        throw EInOutError(FalhaImpressora);
    const Grade grade = MedirGrade(dispositivo);
    pintor.setFont(grade.fonte);
    int linhaNaPagina = 0;
    bool paginaEncerrada = false;
    for (const std::string &linha : linhas) {
        if (EhSaltoPagina(linha)) {
            paginaEncerrada = true;
            continue;
        }
        const std::vector<Trecho> trechos = Dispor(linha, acentuacao, grade.colunas);
        const int ocupadas = LinhasOcupadas(trechos);
        if (linhaNaPagina > 0 && (paginaEncerrada || linhaNaPagina + ocupadas > grade.linhas)) {
            if (!dispositivo.newPage())
                throw EInOutError(FalhaImpressora);
            linhaNaPagina = 0;
        }
        paginaEncerrada = false;
        PintarLinha(pintor, grade, trechos, linhaNaPagina);
        linhaNaPagina += ocupadas;
    }
    if (!pintor.end())
        throw EInOutError(FalhaImpressora);
}

} // namespace zirk
