/*
 * Lays out the bands of a report's lists without printing them and compares the rectangles the
 * texts would paint. Both public functions first set up a throwaway PDF page with the report's
 * paper and the painter's resolution, then hand it to a Compositor, which turns each band into a
 * block of positioned items. One check compares the heads of a header with each other, the other
 * compares each text with its own cell. Findings are gathered as readable strings, so a failing
 * test shows which texts are at fault.
 */
#include "common/printing/CabecasSobrepostas.h"

#include "printing/kit/Bloco.h"
#include "printing/kit/Compositor.h"
#include "printing/kit/PintorRelatorio.h"
#include "printing/kit/Relatorio.h"
#include "printing/kit/Secao.h"

#include <QBuffer>
#include <QPdfWriter>

#include <variant>

namespace zirk::teste {

namespace {

using namespace relatorio;

struct Cabeca
{
    QString texto;
    QRectF area;
};

// Blank texts are left out, since they paint nothing that could collide. The outline is relative
// to the text's own origin, so it is moved by the item's corner: an outline starting at (1, 2) in
// an item at (100, 50) ends up at (101, 52), and the rectangles of different items become
// comparable.
std::vector<Cabeca> CabecasDoBloco(const Bloco &bloco)
{
    std::vector<Cabeca> cabecas;
    for (const ItemDesenho &item : bloco.Itens()) {
        if (item.tipo == ItemDesenho::Tipo::Texto && !item.texto->Disposicao().Texto().trimmed().isEmpty()) {
            const DisposicaoTexto &disposicao = item.texto->Disposicao();
            cabecas.push_back({disposicao.Texto(), disposicao.Contorno().translated(item.area.topLeft())});
        }
    }
    return cabecas;
}

void ConferirLista(const Lista &lista, const Compositor &compositor, std::vector<std::string> &sobrepostas)
{
    // The header is composed with no data source, so only its own texts matter here.
    const std::vector<Cabeca> cabecas = CabecasDoBloco(compositor.Compor(lista.GetCabecalho(), 0, nullptr));
    for (std::size_t i = 0; i < cabecas.size(); ++i) {
        // Starting at i + 1 takes each pair once and never a head with itself: three heads give
        // three comparisons.
        for (std::size_t j = i + 1; j < cabecas.size(); ++j) {
            // Rectangles that merely share an edge do not intersect, so heads that sit flush
            // against each other pass.
            if (cabecas[i].area.intersects(cabecas[j].area)) {
                sobrepostas.push_back(lista.Nome() + ": " + cabecas[i].texto.toStdString() + " / "
                                      + cabecas[j].texto.toStdString());
            }
        }
    }
}

void ConferirSecao(const Secao &secao, const Compositor &compositor, std::vector<std::string> &sobrepostas)
{
    // A section's parts may be of other kinds; those that are not lists are skipped.
    for (const Secao::Parte &parte : secao.Partes()) {
        if (const auto *lista = std::get_if<Lista>(&parte)) {
            ConferirLista(*lista, compositor, sobrepostas);
        }
    }
}

// The report's page at the resolution the painter composes on.
struct PaginaDaComposicao
{
    explicit PaginaDaComposicao(const Relatorio &relatorio)
        : pagina(&descarte)
    {
        pagina.setResolution(PintorRelatorio::ResolucaoDaComposicao);
        pagina.setPageLayout(relatorio.LayoutDaPagina(relatorio.GetPapel().Tamanho()));
    }

    // Declared before the writer, which keeps a pointer to it: the buffer must be built first and
    // destroyed last.
    QBuffer descarte;
    QPdfWriter pagina;
};

// Only the left and right edges are checked, not the height. With a cell from 100 to 150, a text
// ending at 150.4 passes and one ending at 150.6 is reported.
void ConferirCelulas(const Lista &lista, const Bloco &bloco, std::vector<std::string> &fora)
{
    // A text's room is its cell's, less the cell's margins: a layout may round a glyph a hair over.
    constexpr double Tolerancia = 0.5;
    for (const ItemDesenho &item : bloco.Itens()) {
        if (item.tipo != ItemDesenho::Tipo::Texto || item.texto->Disposicao().Texto().trimmed().isEmpty())
            continue;
        const QRectF pintado = item.texto->Disposicao().Contorno().translated(item.area.topLeft());
        if (pintado.left() < item.area.left() - Tolerancia
            || pintado.right() > item.area.right() + Tolerancia)
            fora.push_back(lista.Nome() + ": " + item.texto->Disposicao().Texto().toStdString());
    }
}

} // namespace

std::vector<std::string> TextosForaDasCelulas(const Relatorio &relatorio, const std::string &nome)
{
    PaginaDaComposicao pagina(relatorio);
    const Compositor compositor(pagina.pagina);
    std::vector<std::string> fora;
    bool achada = false;
    for (const Secao &secao : relatorio.Secoes()) {
        for (const Secao::Parte &parte : secao.Partes()) {
            const auto *lista = std::get_if<Lista>(&parte);
            if (!lista || lista->Nome() != nome)
                continue;
            achada = true;
            ConferirCelulas(*lista, compositor.Compor(lista->GetCabecalho(), 0, &lista->Fonte()), fora);
            // A source with no records skips this loop, leaving just the header and footer to
            // check.
            for (int registro = 0; registro < lista->Fonte().Quantidade(); ++registro)
                ConferirCelulas(*lista, compositor.Compor(lista->GetDetalhe(), registro, &lista->Fonte()),
                                fora);
            ConferirCelulas(*lista, compositor.Compor(lista->GetRodape(), 0, &lista->Fonte()), fora);
        }
    }
    // Without this a misspelt list name would give an empty result, which reads as success.
    if (!achada)
        fora.push_back(nome + ": none");
    return fora;
}

std::vector<std::string> CabecasSobrepostas(const Relatorio &relatorio)
{
    PaginaDaComposicao pagina(relatorio);
    const Compositor compositor(pagina.pagina);
    std::vector<std::string> sobrepostas;
    for (const Secao &secao : relatorio.Secoes()) {
        ConferirSecao(secao, compositor, sobrepostas);
        // Impressa gives back the section itself when there is no substitute; comparing addresses
        // keeps its lists from being reported twice.
        if (&secao.Impressa() != &secao) {
            ConferirSecao(secao.Impressa(), compositor, sobrepostas);
        }
    }
    return sobrepostas;
}

} // namespace zirk::teste
