/*
 * Keeps a job's lines until Fechar, then hands the preview a printer and a function that paints
 * those lines on whatever device the preview gives it. The painting itself is
 * SaidaImpressoraTexto's, so preview and paper share one layout.
 */
#include "printing/text/SaidaVisualizacaoTexto.h"

#include "printing/kit/IVisualizacaoImpressao.h"
#include "printing/kit/SuporteImpressao.h"
#include "printing/text/SaidaImpressoraTexto.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPrinter>

namespace zirk {

SaidaVisualizacaoTexto::SaidaVisualizacaoTexto(
    std::unique_ptr<relatorio::IVisualizacaoImpressao> visualizacao, TabelaAcentos::Modo acentuacao)
    : m_visualizacao(std::move(visualizacao))
    , m_acentuacao(acentuacao)
{
}

SaidaVisualizacaoTexto::~SaidaVisualizacaoTexto() = default;

void SaidaVisualizacaoTexto::EscreverLinha(std::string_view bytes)
{
    m_linhas.emplace_back(bytes);
}

bool SaidaVisualizacaoTexto::Fechar()
{
    // Taking the lines out leaves the object empty: a second Fechar finds no text and returns true
    // without a preview.
    std::vector<std::string> linhas = std::move(m_linhas);
    m_linhas.clear();
    if (!SaidaImpressoraTexto::TemTexto(linhas))
        return true;
    const std::unique_ptr<QPrinter> impressora
        = relatorio::SuporteImpressao::Modulo().NovaImpressora(NomeDocumento);
    // Qt's painting device sets the page; the printer is Print Support's, in the module.
    QPagedPaintDevice &pagina = *impressora;
    pagina.setPageSize(QPageSize(QPageSize::A4));
    // The function holds `linhas` by reference, so Exibir may call it, even several times, but
    // only before it returns.
    return m_visualizacao->Exibir(*impressora, [&](QPagedPaintDevice &destino) {
        SaidaImpressoraTexto::Pintar(destino, linhas, m_acentuacao);
    });
}

} // namespace zirk
