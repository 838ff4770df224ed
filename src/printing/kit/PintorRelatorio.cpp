/*
 * Turns a report into painted pages in two passes over one set of composed blocks. Pintar measures
 * the page bands, has Composicao compose each visible section into units and Paginacao spread them
 * over pages, and then paints page by page through a scaled painter. Blocks, pages and text lists
 * are linked by plain pointers, so the objects that own them must last until the last page is
 * painted. Positions stay in the units of the composition; only the painter's scale knows the
 * device.
 */
#include "printing/kit/PintorRelatorio.h"

#include "printing/kit/Compositor.h"
#include "printing/kit/Paginacao.h"
#include "printing/kit/Relatorio.h"

#include <QBuffer>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QPen>

#include <deque>
#include <stdexcept>
#include <unordered_set>
#include <vector>

namespace zirk::relatorio {

namespace {

constexpr double LarguraPenaMm = 0.2;
constexpr double FolgaDaMolduraMm = 0.6;

// Owns the composed blocks for the whole job. The units handed out point into m_blocos, a deque
// because appending to it leaves earlier blocks where they are; a vector would move them and break
// the pointers.
class Composicao
{
public:
    explicit Composicao(const Compositor &compositor)
        : m_compositor(compositor)
    {
    }

    std::vector<Paginacao::Unidade> ComporSecao(const Secao &secao)
    {
        std::vector<Paginacao::Unidade> unidades;
        for (const auto &parte : secao.Partes()) {
            if (const auto *banda = std::get_if<Banda>(&parte)) {
                // Fixed lines have no list behind them, so they read the section's values as
                // record 0.
                unidades.push_back({&Guardar(*banda, 0, secao.GetValores())});
            } else if (const auto &lista = std::get<Lista>(parte); lista.Visivel()) {
                AcrescentarLista(lista, secao.GetValores(), unidades);
            }
        }
        return unidades;
    }

private:
    void AcrescentarLista(const Lista &lista, const FonteDados *valores,
                          std::vector<Paginacao::Unidade> &unidades)
    {
        const Bloco &cabecalho = Guardar(lista.GetCabecalho(), 0, valores);
        // The header sticks to the unit after it: the first row or, in a list without records, the
        // footer.
        unidades.push_back({&cabecalho, nullptr, true});
        // Each row carries this pointer, and a page break before the row prints the same header
        // block again; with null, the rows go on without it.
        const Bloco *repetido = lista.RepeteCabecalho() ? &cabecalho : nullptr;
        const int quantidade = lista.Fonte().Quantidade();
        for (int registro = 0; registro < quantidade; ++registro) {
            // Only the rows read the list's own source; its header and footer read the section's
            // values.
            unidades.push_back({&Guardar(lista.GetDetalhe(), registro, &lista.Fonte()), repetido});
        }
        unidades.push_back({&Guardar(lista.GetRodape(), 0, valores)});
    }

    const Bloco &Guardar(const Banda &banda, int registro, const FonteDados *fonte)
    {
        return m_blocos.emplace_back(m_compositor.Compor(banda, registro, fonte));
    }

    const Compositor &m_compositor;
    std::deque<Bloco> m_blocos;
};

// The room the page header takes above the sections and the footer below them.
struct Faixas
{
    double topo;
    double rodape;
};

// An empty band takes no gap either: with a gap of 50, a band of 200 takes 250 and an empty one 0.
double AlturaComEspaco(const Bloco &bloco, double espaco)
{
    return bloco.Altura() > 0 ? bloco.Altura() + espaco : 0;
}

Faixas MedirFaixas(const Relatorio &relatorio, const Compositor &compositor)
{
    // The page bands are laid out again on every page; their height does not depend on the numbers.
    const double espaco = compositor.Milimetros(Relatorio::EspacoEntreSecoesMm);
    return {AlturaComEspaco(compositor.Compor(relatorio.GetCabecalhoPagina(), 0, nullptr, 1, 1), espaco),
            AlturaComEspaco(compositor.Compor(relatorio.GetRodapePagina(), 0, nullptr, 1, 1), espaco)};
}

void Paginar(const Relatorio &relatorio, Composicao &composicao, Paginacao &paginacao)
{
    for (const Secao &secao : relatorio.Secoes()) {
        if (secao.Visivel()) {
            const Secao &impressa = secao.Impressa();
            // Whether to print is asked of the section itself, but the content, the keeping
            // together and the frame come from what Impressa returns.
            paginacao.ColocarSecao(composicao.ComporSecao(impressa), impressa.GetMantidaJunta(),
                                   impressa.GetMoldura());
        }
    }
}

// The texts laid out to be painted that each page shows for the first time, and those no later page
// shows. A page's new texts are laid out together before it is painted, and the last ones dropped
// after it: the report holds only the lines of the pages being painted. Laid out one by one as they
// were painted, the layout and the painting took turns in the processor's instruction cache and
// missed it a third more.
struct TextosDasPaginas
{
    std::vector<std::vector<const TextoComposto *>> primeiros;
    std::vector<std::vector<const TextoComposto *>> ultimos;

    explicit TextosDasPaginas(const std::vector<Paginacao::Pagina> &paginas)
        : primeiros(paginas.size())
        , ultimos(paginas.size())
    {
        // Going forwards, the first page to meet a text claims it; going backwards, the last one
        // does. A text in a repeated header on pages 2 to 4 lands in primeiros[1] and ultimos[3],
        // so it is prepared once and dropped once.
        std::unordered_set<const TextoComposto *> vistos;
        for (std::size_t pagina = 0; pagina < paginas.size(); ++pagina)
            Acrescentar(paginas[pagina], vistos, primeiros[pagina]);
        vistos.clear();
        for (std::size_t pagina = paginas.size(); pagina-- > 0;)
            Acrescentar(paginas[pagina], vistos, ultimos[pagina]);
    }

private:
    static void Acrescentar(const Paginacao::Pagina &pagina,
                            std::unordered_set<const TextoComposto *> &vistos,
                            std::vector<const TextoComposto *> &novos)
    {
        for (const auto &colocacao : pagina.blocos) {
            for (const ItemDesenho &item : colocacao.bloco->Itens()) {
                // The set is shared by all pages of a pass, so insert succeeds once for each text,
                // even when a page shows it several times.
                if (item.texto && item.texto->Dispoe() && vistos.insert(item.texto).second)
                    novos.push_back(item.texto);
            }
        }
    }
};

// Places everything from the top left of the composed page: the header at 0, the blocks and frames
// shifted down by faixas.topo because Paginacao counts from the top of its own area. The bands are
// composed here with the real page number and total.
void PintarPagina(const Relatorio &relatorio, const Compositor &compositor, const QPaintDevice &composicao,
                  const Faixas &faixas, const Paginacao::Pagina &pagina, int numero, int total,
                  QPainter &pintor)
{
    const double pena = compositor.Milimetros(LarguraPenaMm);
    compositor.Compor(relatorio.GetCabecalhoPagina(), 0, nullptr, numero, total).Pintar(pintor, pena, 0, 0);
    for (const auto &colocacao : pagina.blocos) {
        colocacao.bloco->Pintar(pintor, pena, 0, faixas.topo + colocacao.y);
    }
    pintor.setPen(QPen(Qt::black, pena));
    pintor.setBrush(Qt::NoBrush);
    for (const auto &[de, ate] : pagina.molduras) {
        pintor.drawRect(QRectF(0, faixas.topo + de, compositor.Largura(), ate - de));
    }
    const Bloco rodape = compositor.Compor(relatorio.GetRodapePagina(), 0, nullptr, numero, total);
    // The footer is set against the bottom edge by its own height; the gap counted in
    // faixas.rodape stays free above it.
    rodape.Pintar(pintor, pena, 0, composicao.height() - rodape.Altura());
}

} // namespace

// Composes and paginates everything before the painter starts, since each page's bands are given
// the total. Throws std::runtime_error when painting cannot begin on the device.
int PintorRelatorio::Pintar(const Relatorio &relatorio, QPagedPaintDevice &dispositivo)
{
    // The page the report is composed on: the device's page at the composition's resolution. Nothing
    // is painted on it.
    QBuffer descarte;
    QPdfWriter composicao(&descarte);
    composicao.setResolution(PintorRelatorio::ResolucaoDaComposicao);
    composicao.setPageLayout(dispositivo.pageLayout());
    const Compositor compositor(composicao, dispositivo);
    const Faixas faixas = MedirFaixas(relatorio, compositor);
    Composicao blocos(compositor);
    // The sections get what the two bands leave: a page 13000 high with bands of 900 and 500
    // offers 11600.
    Paginacao paginacao(composicao.height() - faixas.topo - faixas.rodape,
                        compositor.Milimetros(Relatorio::EspacoEntreSecoesMm),
                        compositor.Milimetros(FolgaDaMolduraMm));
    Paginar(relatorio, blocos, paginacao);

    const auto &paginas = paginacao.Paginas();
    const int total = static_cast<int>(paginas.size());
    const TextosDasPaginas textos(paginas);
    QPainter pintor;
    if (!pintor.begin(&dispositivo)) {
        throw std::runtime_error("Não foi possível iniciar a impressão do relatório.");
    }
    // On a device of 600 dpi the factor is 600 / 1200 = 0.5, so an inch composed as 1200 units
    // covers 600 dots.
    pintor.scale(double(dispositivo.logicalDpiX()) / composicao.logicalDpiX(),
                 double(dispositivo.logicalDpiY()) / composicao.logicalDpiY());
    for (int numero = 1; numero <= total; ++numero) {
        // Starting the painter already opened the first page; asking for another before page 1
        // would leave a blank sheet.
        if (numero > 1) {
            dispositivo.newPage();
        }
        for (const TextoComposto *texto : textos.primeiros[numero - 1])
            texto->Preparar();
        PintarPagina(relatorio, compositor, composicao, faixas, paginas[numero - 1], numero, total, pintor);
        // Dropped only after the last page that shows them, as a later page would not prepare them
        // again.
        for (const TextoComposto *texto : textos.ultimos[numero - 1])
            texto->Descartar();
    }
    pintor.end();
    return total;
}

} // namespace zirk::relatorio
