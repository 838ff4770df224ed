#include "printing/kit/VisualizacaoImpressaoQt.h"

#include <QPrintPreviewDialog>
#include <QPrinter>

namespace zirk::relatorio {

VisualizacaoImpressaoQt::VisualizacaoImpressaoQt(QWidget *janela)
    : m_janela(janela)
{
}

bool VisualizacaoImpressaoQt::Exibir(QPrinter &impressora, const Pintura &pintar)
{
    QPrintPreviewDialog dialogo(&impressora, m_janela);
    QObject::connect(&dialogo, &QPrintPreviewDialog::paintRequested, &dialogo,
                     [&pintar](QPrinter *destino) { pintar(*destino); });
    return dialogo.exec() == QDialog::Accepted;
}

} // namespace zirk::relatorio
