#include "printing/kit/TextoComposto.h"
#include "common/printing/AplicacaoQt.h"
#include "common/printing/FonteDaComposicao.h"
#include "printing/kit/Compositor.h"
#include "printing/kit/DisposicaoTexto.h"
#include "printing/kit/FonteMedida.h"
#include "printing/kit/PintorRelatorio.h"

#include <QBuffer>
#include <QPainter>
#include <QPdfWriter>
#include <QPicture>

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace zirk::relatorio {
namespace {

// A picture of the composition's resolution: a painter's font on it is the one the texts are composed
// in, as on a PDF of the report. What is drawn on it is kept command by command (each text with its
// place, its font and its width), so two pictures hold the same bytes only when they draw the same.
class FiguraDaComposicao : public QPicture
{
protected:
    int metric(PaintDeviceMetric metrica) const override
    {
        switch (metrica) {
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY:
            return PintorRelatorio::ResolucaoDaComposicao;
        default:
            return QPicture::metric(metrica);
        }
    }
};

// A font of the report on the page it is composed on, normal and bold.
class TextoCompostoTest : public testing::TestWithParam<bool>
{
protected:
    // What the text paints at that origin.
    QByteArray Pintado(const TextoComposto &texto, const QPointF &origem)
    {
        FiguraDaComposicao figura;
        QPainter pintor(&figura);
        texto.Desenhar(pintor, origem);
        pintor.end();
        return QByteArray(figura.data(), figura.size());
    }

    // What its layout paints at that origin; `fonteNoPintor`: with the painter in the text's font, as
    // the drawing at the baseline leaves it.
    QByteArray Disposto(const std::string &texto, double largura, Alinhamento alinhamento, bool quebra,
                        const QPointF &origem, bool fonteNoPintor)
    {
        FiguraDaComposicao figura;
        QPainter pintor(&figura);
        if (fonteNoPintor)
            pintor.setFont(medida->Fonte());
        DisposicaoTexto(QString::fromStdString(texto), medida->Fonte(), &pagina, largura, alinhamento, quebra)
            .Desenhar(pintor, origem);
        pintor.end();
        return QByteArray(figura.data(), figura.size());
    }

    teste::FonteDaComposicao composicao {GetParam()};
    QPdfWriter &pagina = composicao.Pagina();
    const FonteMedida *medida = &composicao.Medida();
};

// A text of one line drawn at its baseline lands where its layout draws it, to the 64th of a unit the
// layout places it in: left, right and centred, in a cell wider and narrower than the text, at origins
// between units; values (whose width is their letters' advances added up) and other texts alike.
TEST_P(TextoCompostoTest, NaLinhaDeBaseOndeADisposicaoDesenha)
{
    const double larguraDeValor = medida->AvancoNumaLinha("00.000.000,00");
    int comparados = 0;
    for (const std::string texto : {"35.103,50", "11.222.333/0001-81", "(Valores em Reais)", "Página 3 de 49",
                                    "-1.234,5 (7%)", "Ação nº 1", "WAVE To"}) {
        for (const Alinhamento alinhamento :
             {Alinhamento::Esquerda, Alinhamento::Direita, Alinhamento::Centro}) {
            for (const double largura : {larguraDeValor * 2 + 0.3, larguraDeValor / 3 + 0.7}) {
                const TextoComposto composto(texto, *medida, pagina, largura, alinhamento, false, true);
                ASSERT_FALSE(composto.Dispoe()) << texto;
                for (const QPointF origem :
                     {QPointF(0, 0), QPointF(1234.5678, 987.6543), QPointF(77.01, 3.999)}) {
                    ++comparados;
                    EXPECT_EQ(Pintado(composto, origem),
                              Disposto(texto, largura, alinhamento, false, origem, true))
                        << texto << " " << int(alinhamento) << " " << largura << " " << origem.x();
                }
            }
        }
    }
    EXPECT_EQ(comparados, 7 * 3 * 2 * 3);
}

// Where drawing at the baseline would not be the layout's drawing, the text is laid out: on a device
// of another resolution (the painter's font would be another), a paragraph's justified line, a line
// aligned by its width without the spaces at its end, a text that may take more lines.
TEST_P(TextoCompostoTest, DispoeOndeALinhaDeBaseNaoBasta)
{
    const double largura = 1e4;
    struct Caso
    {
        std::string texto;
        Alinhamento alinhamento;
        bool quebra;
        bool naResolucao;
    };
    for (const Caso &caso : {Caso {"35.103,50", Alinhamento::Direita, false, false},
                             Caso {"Lei nº 1", Alinhamento::Justificado, true, true},
                             Caso {"35.103,50 ", Alinhamento::Direita, false, true},
                             Caso {"Total\u00a0", Alinhamento::Centro, false, true},
                             Caso {"duas\nlinhas", Alinhamento::Esquerda, false, true}}) {
        const TextoComposto composto(caso.texto, *medida, pagina, largura, caso.alinhamento, caso.quebra,
                                     caso.naResolucao);
        EXPECT_TRUE(composto.Dispoe()) << caso.texto;
        EXPECT_EQ(Pintado(composto, QPointF(10.5, 20.25)),
                  Disposto(caso.texto, largura, caso.alinhamento, caso.quebra, QPointF(10.5, 20.25), false))
            << caso.texto;
    }
}

INSTANTIATE_TEST_SUITE_P(NormalENegrito, TextoCompostoTest, testing::Bool());

// A compositor has its texts drawn at their baseline only for pages painted at its own resolution:
// on a device of another, the painter's font would be of another size.
TEST(TextoCompostoNoDestinoTest, NaLinhaDeBaseSoNaResolucaoDaComposicao)
{
    teste::AplicacaoQt::Garantir();
    QBuffer descarte;
    QPdfWriter composicao(&descarte);
    composicao.setResolution(PintorRelatorio::ResolucaoDaComposicao);
    const Banda banda {Linha {Celula::Rotulo("Valor").Largura(50).Direita()}};
    for (const int resolucao : {PintorRelatorio::ResolucaoDaComposicao, 600, 96}) {
        QBuffer outroDescarte;
        QPdfWriter destino(&outroDescarte);
        destino.setResolution(resolucao);
        const Compositor compositor(composicao, destino);
        const Bloco bloco = compositor.Compor(banda, 0, nullptr);
        ASSERT_EQ(bloco.Itens().size(), 1u);
        EXPECT_EQ(bloco.Itens().front().texto->Dispoe(), resolucao != PintorRelatorio::ResolucaoDaComposicao)
            << resolucao;
    }
}

} // namespace
} // namespace zirk::relatorio
