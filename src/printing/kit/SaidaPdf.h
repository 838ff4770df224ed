#pragma once

#include <string>

class QIODevice;

namespace zirk::relatorio {

class Relatorio;

// A report as a PDF.
class SaidaPdf
{
public:
    // Writes the PDF to the open device and answers the number of pages. The kit writes no file of its
    // own: whoever owns the program's safe write hands it a device (a buffer in memory) and puts the
    // whole PDF in the file's place, so that a failure leaves an older file as it was.
    static int Escrever(const Relatorio &relatorio, QIODevice &destino);

    // A PDF is never written through a symbolic link in the file's place (a link planted in a shared
    // folder would have the report replace the file it names): raises std::runtime_error naming the
    // file, the link left as it is.
    static void RecusarLigacao(const std::string &caminho);
};

} // namespace zirk::relatorio
