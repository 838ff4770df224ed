#pragma once

#include "printing/kit/IVisualizacaoImpressao.h"

#include <QByteArray>

#include <functional>
#include <string>

class QWidget;

namespace zirk::relatorio {

// Qt's print preview dialog, modal over the given window. A failure while painting closes it and is
// raised by Exibir, and so is a print asked for when no printer is installed; printing to a PDF file
// needs no printer.
//
// A PDF file chosen in the preview is not written by Qt under its final name, where a failure halfway
// would leave a truncated file and pass for printed: its pages are painted in memory and handed whole
// to `gravarPdf`, which puts them in the file in one step or raises. Without one, a PDF file is
// refused.
class VisualizacaoImpressaoQt : public IVisualizacaoImpressao
{
public:
    using GravacaoPdf = std::function<void(const std::string &caminho, const QByteArray &pdf)>;

    explicit VisualizacaoImpressaoQt(QWidget *janela = nullptr, GravacaoPdf gravarPdf = {});

    bool Exibir(QPrinter &impressora, const Pintura &pintar) override;
    // Qt's print dialog; a PDF file chosen there is written by `imprimir` to a file of its own and put
    // in its place by `gravarPdf`, whole.
    bool ImprimirExterno(QPrinter &impressora, const ImpressaoExterna &imprimir) override;

    static constexpr const char *MensagemSemImpressora
        = "Não há impressora instalada. Instale uma impressora para imprimir.";

private:
    void ImprimirEmPdf(const QPrinter &destino, const std::string &arquivo, const Pintura &pintar) const;
    void ExigirGravacaoPdf(const std::string &arquivo) const;

    QWidget *m_janela;
    GravacaoPdf m_gravarPdf;
};

} // namespace zirk::relatorio
