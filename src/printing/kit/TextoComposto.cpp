#include "printing/kit/TextoComposto.h"

#include "printing/kit/FonteMedida.h"

#include <QPainter>
#include <QString>

namespace zirk::relatorio {

namespace {

// A layout places its lines in 64ths of the device's unit, each coordinate it is given cut toward
// zero: a text drawn where its layout would have drawn it takes its place the same way.
constexpr int PartesDaUnidade = 64;

int EmPartes(double valor)
{
    return static_cast<int>(valor * PartesDaUnidade);
}

double DePartes(int partes)
{
    return double(partes) / PartesDaUnidade;
}

// A layout aligns a line by its width without the spaces at its end.
bool TerminaEmEspaco(const std::string &texto)
{
    return texto.ends_with(' ') || texto.ends_with("\u00a0");
}

} // namespace

TextoComposto::TextoComposto(const std::string &texto, const FonteMedida &fonte, QPaintDevice &dispositivo,
                             double largura, Alinhamento alinhamento, bool quebra, bool naResolucao)
    : m_texto(texto)
    , m_fonte(fonte)
    , m_dispositivo(dispositivo)
    , m_largura(largura)
    , m_alinhamento(alinhamento)
    , m_quebra(quebra)
{
    if (largura >= 0) {
        if (const auto altura = fonte.AlturaNumaLinha(texto, largura, quebra)) {
            m_altura = *altura;
            m_naLinhaDeBase = NaLinhaDeBase(naResolucao);
            m_dispoe = !m_naLinhaDeBase && !texto.empty();
            return;
        }
    }
    m_dispoe = !texto.empty();
    // Laid out to be measured, and dropped: a page lays it out again when it paints it.
    const std::unique_ptr<DisposicaoTexto> medida = Dispor();
    m_altura = medida->Altura();
    m_larguraNatural = medida->LarguraNatural();
}

const DisposicaoTexto &TextoComposto::Disposicao() const
{
    if (!m_disposicao)
        m_disposicao = Dispor();
    return *m_disposicao;
}

void TextoComposto::Preparar() const
{
    if (m_dispoe)
        Disposicao();
}

void TextoComposto::Desenhar(QPainter &pintor, const QPointF &origem) const
{
    // An empty field paints nothing: it is not laid out for that.
    if (m_texto.empty())
        return;
    if (m_naLinhaDeBase)
        DesenharNaLinhaDeBase(pintor, origem);
    else
        Disposicao().Desenhar(pintor, origem);
}

bool TextoComposto::NaLinhaDeBase(bool naResolucao)
{
    // A justified text is a paragraph's, laid out as the paragraph is.
    if (!naResolucao || m_alinhamento == Alinhamento::Justificado)
        return false;
    const bool pelaLargura = m_alinhamento != Alinhamento::Esquerda;
    if (pelaLargura && TerminaEmEspaco(m_texto))
        return false;
    if (pelaLargura)
        m_avanco = m_fonte.AvancoNumaLinha(m_texto);
    return true;
}

void TextoComposto::DesenharNaLinhaDeBase(QPainter &pintor, const QPointF &origem) const
{
    int x = EmPartes(origem.x());
    const int sobra = EmPartes(m_largura) - EmPartes(m_avanco);
    if (m_alinhamento == Alinhamento::Direita)
        x += sobra;
    else if (m_alinhamento == Alinhamento::Centro)
        x += sobra / 2;
    const int base = EmPartes(origem.y()) + EmPartes(m_fonte.Ascendente());
    // The painter keeps its font from one text to the next: most texts follow one in the same font.
    if (pintor.font() != m_fonte.Fonte())
        pintor.setFont(m_fonte.Fonte());
    pintor.drawText(QPointF(DePartes(x), DePartes(base)), QString::fromStdString(m_texto));
}

std::unique_ptr<DisposicaoTexto> TextoComposto::Dispor() const
{
    return std::make_unique<DisposicaoTexto>(QString::fromStdString(m_texto), m_fonte.Fonte(), &m_dispositivo,
                                             m_largura, m_alinhamento, m_quebra);
}

} // namespace zirk::relatorio
