/*
 * Paints a DARF payment form into a rectangle of any QPainter: title, numbered boxes, typed line
 * and bar code. The sizes derive from the given area, so the same code serves different
 * resolutions. Pintar works from top to bottom and ends with PintarBarras, which has Zint encode
 * the code and draws the resulting rectangles itself. The texts, code and typed line are fixed at
 * construction and drawn as given, without a check that they agree.
 */
#include "FolhaDarf.h"

#include <QFont>
#include <QPainter>
#include <QRectF>
#include <QString>

#include <memory>
#include <zint.h>

namespace tarvel32 {

namespace {

// The values are positions in m_textos, so their order is a contract with whoever fills it;
// inserting one in the middle shifts the texts that follow.
enum Texto {
    Nome,
    Telefone,
    Apuracao,
    Cpf,
    CodigoReceita,
    Referencia,
    Vencimento,
    Principal,
    Multa,
    Juros,
    Total,
    Programa,
    Quota,
    VencimentoCodigo,
    Livre1,
    Livre2
};

QString Q(const std::string &texto)
{
    return QString::fromUtf8(texto.c_str());
}

struct Caixa
{
    const char *numero;
    const char *rotulo;
    Texto valor;
    Qt::Alignment alinhamento;
};

// The order here is the order on the page, from the top down. Pintar advances one row for each
// entry, so an added box pushes down box 11, the typed line and the bars.
constexpr Caixa Caixas[] = {
    {"02", "PERÍODO DE APURAÇÃO", Apuracao, Qt::AlignHCenter},
    {"03", "NÚMERO DO CPF OU CNPJ", Cpf, Qt::AlignHCenter},
    {"04", "CÓDIGO DA RECEITA", CodigoReceita, Qt::AlignHCenter},
    {"05", "NÚMERO DE REFERÊNCIA", Referencia, Qt::AlignHCenter},
    {"06", "DATA DE VENCIMENTO", Vencimento, Qt::AlignHCenter},
    {"07", "VALOR DO PRINCIPAL", Principal, Qt::AlignRight},
    {"08", "VALOR DA MULTA", Multa, Qt::AlignRight},
    {"09", "VALOR DOS JUROS E/OU ENCARGOS", Juros, Qt::AlignRight},
    {"10", "VALOR TOTAL", Total, Qt::AlignRight},
};

// Lets unique_ptr free the symbol through Zint's own function on every return path of
// PintarBarras.
struct SimboloZint
{
    void operator()(zint_symbol *simbolo) const { ZBarcode_Delete(simbolo); }
};

} // namespace

FolhaDarf::FolhaDarf(Textos textos, std::string codigo, std::string linhaDigitavel)
    : m_textos(std::move(textos))
    , m_codigo(std::move(codigo))
    , m_linhaDigitavel(std::move(linhaDigitavel))
{
}

bool FolhaDarf::Pintar(QPainter &pintor, const QRectF &area) const
{
    const double margem = area.width() * 0.01;
    // The height is split into 16 rows. Boxes 02 to 10 take nine and box 11 one and a half; the
    // typed line starts at row 10.8 and the bars run from 12 to 14.5. Box 01 starts at 1.5 and is
    // 7.5 high, so it ends level with box 10.
    const double linha = area.height() / 16;
    const double esquerda = area.width() * 0.55;
    QFont pequena("DejaVu Sans");
    // Pixel sizes tie the letters to the row height rather than to the device's resolution: a row
    // of 100 gives 28 for labels and 42 for values.
    pequena.setPixelSize(static_cast<int>(linha * 0.28));
    QFont normal = pequena;
    normal.setPixelSize(static_cast<int>(linha * 0.42));
    QFont titulo = normal;
    titulo.setBold(true);

    pintor.setPen(QPen(Qt::black, area.width() * 0.0015));
    pintor.setFont(titulo);
    pintor.drawText(QRectF(area.left(), area.top(), esquerda, linha * 1.5), Qt::AlignCenter,
                    Q("DARF - Documento de Arrecadação de Receitas Federais"));

    // Box 01 on the left: name, phone and the quota text.
    const QRectF caixa01(area.left(), area.top() + linha * 1.5, esquerda, linha * 7.5);
    pintor.drawRect(caixa01);
    pintor.setFont(pequena);
    pintor.drawText(caixa01.adjusted(margem, 0, 0, 0), Qt::AlignLeft | Qt::AlignTop, Q("01 NOME/TELEFONE"));
    pintor.setFont(normal);
    const QString corpo = Q(m_textos[Nome]) + "\n" + Q(m_textos[Telefone]) + "\n\n" + Q(m_textos[Quota])
        + "\n" + Q(m_textos[Programa]) + "\n" + Q(m_textos[Livre1]) + "\n" + Q(m_textos[Livre2]);
    pintor.drawText(caixa01.adjusted(margem, linha * 0.6, -margem, 0),
                    Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, corpo);

    // Boxes 02 to 10 on the right, one under the other.
    double topo = area.top();
    for (const Caixa &c : Caixas) {
        const QRectF caixa(area.left() + esquerda, topo, area.width() - esquerda, linha);
        pintor.drawRect(caixa);
        pintor.setFont(pequena);
        pintor.drawText(caixa.adjusted(margem, 0, 0, 0), Qt::AlignLeft | Qt::AlignTop,
                        Q(std::string(c.numero) + " " + c.rotulo));
        pintor.setFont(normal);
        // The top is lowered by 0.3 of a row to keep the value clear of the label.
        pintor.drawText(caixa.adjusted(margem, linha * 0.3, -margem, 0), c.alinhamento | Qt::AlignVCenter,
                        Q(m_textos[c.valor]));
        topo += linha;
    }
    const QRectF caixa11(area.left() + esquerda, topo, area.width() - esquerda, linha * 1.5);
    pintor.drawRect(caixa11);
    pintor.setFont(pequena);
    pintor.drawText(caixa11.adjusted(margem, 0, 0, 0), Qt::AlignLeft | Qt::AlignTop,
                    Q("11 AUTENTICAÇÃO BANCÁRIA"));

    // The typed line and the bars under the boxes.
    const double baixo = topo + linha * 1.8;
    pintor.setFont(titulo);
    pintor.drawText(QRectF(area.left(), baixo, area.width(), linha), Qt::AlignLeft | Qt::AlignVCenter,
                    Q(m_linhaDigitavel));
    // The result tells only whether the bars were drawn; on false the boxes and texts are already
    // on the page.
    return PintarBarras(pintor, QRectF(area.left(), baixo + linha * 1.2, area.width() * 0.8, linha * 2.5));
}

bool FolhaDarf::PintarBarras(QPainter &pintor, const QRectF &area) const
{
    std::unique_ptr<zint_symbol, SimboloZint> simbolo(ZBarcode_Create());
    if (!simbolo)
        return false;
    // Interleaved 2 of 5 encodes digits in pairs, which suits a code of even length such as 44.
    simbolo->symbology = BARCODE_C25INTER;
    simbolo->show_hrt = 0;
    simbolo->whitespace_width = 0;
    simbolo->height = 50;
    // Zint's warnings rank below ZINT_ERROR and are accepted. The order matters, since the vector
    // image can only be made from an encoded symbol.
    if (ZBarcode_Encode(simbolo.get(), reinterpret_cast<const unsigned char *>(m_codigo.data()),
                        static_cast<int>(m_codigo.size()))
            >= ZINT_ERROR
        || ZBarcode_Buffer_Vector(simbolo.get(), 0) >= ZINT_ERROR || simbolo->vector == nullptr)
        return false;
    // Zint's own units are stretched separately in each direction to fill the area: a symbol 400
    // wide in an area 800 wide has each bar's position and width doubled.
    const double escalaX = area.width() / simbolo->vector->width;
    const double escalaY = area.height() / simbolo->vector->height;
    for (const zint_vector_rect *barra = simbolo->vector->rectangles; barra != nullptr; barra = barra->next)
        pintor.fillRect(QRectF(area.left() + barra->x * escalaX, area.top() + barra->y * escalaY,
                               barra->width * escalaX, barra->height * escalaY),
                        Qt::black);
    return true;
}

} // namespace tarvel32
