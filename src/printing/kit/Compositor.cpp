/*
 * Turns a band and a record into a block of placed items. Compor walks the visible lines,
 * ComporLinha sets the cells side by side and closes the line at the tallest one, and ComporCelula
 * finds a cell's text, width and type size in that order. All measuring goes through Medir and
 * Fonte, which fill the caches even from const methods, so one compositor must not be used by two
 * threads at once. Blocks point into the text cache and must be painted while the compositor
 * lives.
 */
#include "printing/kit/Compositor.h"

#include "printing/kit/FonteDados.h"

#include <QHashFunctions>
#include <QPaintDevice>
#include <QPointF>

#include <algorithm>
#include <functional>
#include <string>

namespace zirk::relatorio {

namespace {

// Room left around a cell's text, so that neighbouring columns and the section's box never touch it.
constexpr double FolgaHorizontalMm = 0.8;
constexpr double FolgaVerticalMm = 0.3;

} // namespace

// Measured and painted on the same device, so the resolutions always match.
Compositor::Compositor(QPaintDevice &dispositivo)
    : Compositor(dispositivo, dispositivo)
{
}

// Only the resolution of `destino` is read, here; no reference to it is kept.
Compositor::Compositor(QPaintDevice &dispositivo, const QPaintDevice &destino)
    : m_dispositivo(dispositivo)
    , m_largura(dispositivo.width())
    , m_dpiY(dispositivo.logicalDpiY())
    , m_naResolucao(destino.logicalDpiX() == dispositivo.logicalDpiX()
                    && destino.logicalDpiY() == dispositivo.logicalDpiY())
{
}

double Compositor::Largura() const
{
    return m_largura;
}

double Compositor::Milimetros(double mm) const
{
    // There are 25.4 mm to an inch: at 254 dpi, 10 mm are 100 units.
    return mm * m_dpiY / 25.4;
}

Bloco Compositor::Compor(const Banda &banda, int registro, const FonteDados *fonte, int pagina,
                         int paginas) const
{
    Bloco bloco;
    std::size_t celulas = 0;
    // Counts hidden lines too and leaves out boxes and rules: it only sizes the reservation, and
    // the block may still grow past it.
    for (const Linha &linha : banda)
        celulas += linha.Celulas().size();
    bloco.Reservar(celulas);
    const Contexto contexto {registro, fonte, pagina, paginas};
    for (const Linha &linha : banda) {
        // A hidden line adds neither height nor a line end, so the next one takes its place.
        if (linha.Visivel(registro)) {
            ComporLinha(linha, contexto, bloco);
        }
    }
    return bloco;
}

void Compositor::ComporLinha(const Linha &linha, const Contexto &contexto, Bloco &bloco) const
{
    const double topo = bloco.Altura();
    double alturaTexto = 0;
    double x = 0;
    std::vector<QRectF> molduras;
    for (const Celula &celula : linha.Celulas()) {
        if (celula.TemPosicao()) {
            // A percentage of the full width: 25 on a width of 2000 starts at 500. It sets x
            // outright, so it may also move back over earlier cells.
            x = celula.GetPosicao() * Largura() / 100;
        }
        const Medida medida = ComporCelula(celula, contexto, QPointF(x, topo), bloco);
        if (celula.GetMoldura()) {
            // The height is left at 0 until every cell of the line has been measured, so that all
            // boxes end up as tall as the line.
            molduras.emplace_back(x, topo, medida.largura, 0);
        }
        alturaTexto = std::max(alturaTexto, medida.altura);
        x += medida.largura;
    }
    // Room above and below the tallest text; a line without cells still takes this much.
    const double altura = alturaTexto + 2 * Milimetros(FolgaVerticalMm);
    for (QRectF moldura : molduras) {
        moldura.setHeight(altura);
        bloco.Acrescentar(ItemDesenho::Traco(ItemDesenho::Tipo::Moldura, moldura));
    }
    if (linha.GetReguaAcima()) {
        bloco.Acrescentar(ItemDesenho::Traco(ItemDesenho::Tipo::Regua, QRectF(0, topo, Largura(), 0)));
    }
    if (linha.GetReguaAbaixo()) {
        // This is also the top of the next line, but the rule is added before the line is closed,
        // so it stays with this line when the block is cut.
        bloco.Acrescentar(
            ItemDesenho::Traco(ItemDesenho::Tipo::Regua, QRectF(0, topo + altura, Largura(), 0)));
    }
    bloco.FecharLinha(altura);
}

Compositor::Medida Compositor::ComporCelula(const Celula &celula, const Contexto &contexto,
                                            const QPointF &canto, Bloco &bloco) const
{
    std::string texto = celula.GetTipo() == Celula::Tipo::Paginas
        ? Celula::TextoPaginas(contexto.pagina, contexto.paginas)
        : celula.Texto(contexto.registro, contexto.fonte);
    const double folga = Milimetros(FolgaHorizontalMm);
    const double largura = LarguraDaCelula(celula, canto.x(), texto);
    // Undoes the padding LarguraDaCelula adds to a cell as wide as its text: a text of 50 with 3
    // on each side gives 56 there and 50 again here. A cell narrower than its padding gets 0,
    // since a negative width would mean unlimited.
    const double larguraTexto = std::max(0.0, largura - 2 * folga);
    const Celula noTamanho = NoTamanhoQueCabe(celula, texto, larguraTexto);
    ItemDesenho item;
    // The text is moved only now, after the width and the type size have been worked out from it.
    item.texto = &Medir(noTamanho, std::move(texto), larguraTexto, celula.GetQuebra());
    const double altura = item.texto->Altura();
    item.area = QRectF(canto.x() + folga, canto.y() + Milimetros(FolgaVerticalMm), larguraTexto, altura);
    bloco.Acrescentar(std::move(item));
    return {largura, altura};
}

double Compositor::LarguraDaCelula(const Celula &celula, double x, const std::string &texto) const
{
    if (celula.GetLargura() > 0) {
        return celula.GetLargura() * Largura() / 100;
    }
    if (celula.GetLargura() < 0) {
        // A cell starting beyond the right margin gets no width rather than a negative one.
        return std::max(0.0, Largura() - x);
    }
    return Medir(celula, texto, -1, false).LarguraNatural() + 2 * Milimetros(FolgaHorizontalMm);
}

Celula Compositor::NoTamanhoQueCabe(const Celula &celula, const std::string &texto, double largura) const
{
    // A cell that breaks its text fits by wrapping, and with no room at all no size would fit.
    if (!celula.GetReduz() || celula.GetQuebra() || largura <= 0)
        return celula;
    const auto natural = [&](const Celula &c) {
        return Medir(c, texto, -1, false).LarguraNatural();
    };
    const double larguraNatural = natural(celula);
    if (larguraNatural <= largura)
        return celula;
    // A font's widths do not follow its size exactly (hinting): a little below the proportion, and
    // smaller again until the text fits.
    constexpr double Folga = 0.98;
    constexpr int Tentativas = 8;
    // A text 120 wide at 8 points in a room of 100 is tried at 8 * 100 / 120 * 0.98, about 6.53
    // points.
    Celula menor = celula.Tamanho(celula.GetTamanho() * largura / larguraNatural * Folga);
    // The bound ends the search even if the text is still too wide. Each size tried leaves its
    // font and its measure in the caches.
    for (int i = 0; i < Tentativas && natural(menor) > largura; ++i)
        menor = menor.Tamanho(menor.GetTamanho() * Folga);
    return menor;
}

std::size_t Compositor::HashDisposicao::operator()(const ChaveDisposicao &chave) const
{
    // Covers the same fields as the key's equality, so equal keys hash alike.
    return qHashMulti(std::hash<std::string>()(chave.texto), chave.fonte.first, chave.fonte.second,
                      chave.largura, int(chave.alinhamento), chave.quebra);
}

const TextoComposto &Compositor::Medir(const Celula &celula, std::string texto, double largura,
                                       bool quebra) const
{
    // The width is part of the key, so a text's natural measure, at -1, and its layout in a cell
    // are separate entries.
    ChaveDisposicao chave {std::move(texto),
                           {celula.GetTamanho(), celula.GetNegrito()},
                           largura,
                           celula.GetAlinhamento(),
                           quebra};
    // One lookup whether the text is new or not; a text whose measure failed is measured again when asked.
    const auto lugar = m_textos.try_emplace(std::move(chave)).first;
    // Built from the text inside the map's node, since `chave` has been moved from and would not
    // outlive this call.
    if (!lugar->second)
        lugar->second.emplace(lugar->first.texto, Fonte(celula), m_dispositivo, largura,
                              celula.GetAlinhamento(), quebra, m_naResolucao);
    return *lugar->second;
}

const FonteMedida &Compositor::Fonte(const Celula &celula) const
{
    // Size and weight are the only things that vary between cells; the family is the same for all.
    const auto chave = std::make_pair(celula.GetTamanho(), celula.GetNegrito());
    auto achada = m_fontes.find(chave);
    if (achada == m_fontes.end()) {
        QFont fonte(FamiliaFonte);
        fonte.setPointSizeF(celula.GetTamanho());
        fonte.setBold(celula.GetNegrito());
        // Without ligatures, so that "fi" stays two letters for whoever searches or copies the PDF.
        fonte.setStyleStrategy(QFont::PreferNoShaping);
        achada = m_fontes.try_emplace(chave, fonte, m_dispositivo).first;
    }
    return achada->second;
}

} // namespace zirk::relatorio
