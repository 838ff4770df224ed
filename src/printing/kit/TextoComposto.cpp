#include "printing/kit/TextoComposto.h"

#include "printing/kit/FonteMedida.h"

#include <QString>

namespace zirk::relatorio {

TextoComposto::TextoComposto(const std::string &texto, const FonteMedida &fonte, QPaintDevice &dispositivo,
                             double largura, Alinhamento alinhamento, bool quebra)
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
            return;
        }
    }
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
    if (!m_texto.empty())
        Disposicao();
}

void TextoComposto::Desenhar(QPainter &pintor, const QPointF &origem) const
{
    // An empty field paints nothing: it is not laid out for that.
    if (!m_texto.empty())
        Disposicao().Desenhar(pintor, origem);
}

std::unique_ptr<DisposicaoTexto> TextoComposto::Dispor() const
{
    return std::make_unique<DisposicaoTexto>(QString::fromStdString(m_texto), m_fonte.Fonte(), &m_dispositivo,
                                             m_largura, m_alinhamento, m_quebra);
}

} // namespace zirk::relatorio
