#pragma once

#include "printing/kit/IVisualizacaoImpressao.h"

class QWidget;

namespace zirk::relatorio {

// Qt's print preview dialog, modal over the given window. A failure while painting closes it and is
// raised by Exibir, and so is a print asked for when no printer is installed; printing to a PDF file
// needs no printer and is never a failure.
class VisualizacaoImpressaoQt : public IVisualizacaoImpressao
{
public:
    explicit VisualizacaoImpressaoQt(QWidget *janela = nullptr);

    bool Exibir(QPrinter &impressora, const Pintura &pintar) override;

    static constexpr const char *MensagemSemImpressora
        = "Não há impressora instalada. Instale uma impressora para imprimir.";

private:
    QWidget *m_janela;
};

} // namespace zirk::relatorio
