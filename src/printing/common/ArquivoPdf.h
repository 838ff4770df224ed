#pragma once

#include "base/files/GravacaoSegura.h"
#include "printing/kit/VisualizacaoImpressaoQt.h"

#include <QByteArray>

#include <string>

namespace zirk {

namespace relatorio {
class Relatorio;
}

// A report written to a PDF file through the disk's safe write: the report kit writes the PDF into
// memory, and the file takes it whole in one step, so that a failure at any moment (a full disk, a
// report that cannot be painted) leaves an older file as it was and nothing else beside it.
class ArquivoPdf
{
public:
    // Answers the number of pages; raises std::runtime_error saying, in the user's words, which file
    // was not written and why.
    static int Gravar(const relatorio::Relatorio &relatorio, const std::string &caminho,
                      const GravacaoSegura &disco);
    // A PDF already in memory put in its file the same way.
    static void GravarConteudo(const std::string &caminho, const QByteArray &pdf,
                               const GravacaoSegura &disco);
    // How the print preview puts a PDF chosen there in its file.
    static relatorio::VisualizacaoImpressaoQt::GravacaoPdf Gravacao(GravacaoSegura disco);
};

} // namespace zirk
