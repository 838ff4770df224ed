#pragma once

#include <string>

namespace zirk::relatorio {

class Relatorio;

// A report written to a PDF file.
class SaidaPdf
{
public:
    // The file is written whole under a temporary name and only then takes the given name, so a
    // failure leaves an older file as it was; raises std::runtime_error naming the file. Answers the
    // number of pages.
    static int Gravar(const Relatorio &relatorio, const std::string &caminho);

    // A PDF is never written through a symbolic link in the file's place (a link planted in a shared
    // folder would have the report replace the file it names): raises std::runtime_error naming the
    // file, the link left as it is.
    static void RecusarLigacao(const std::string &caminho);
};

} // namespace zirk::relatorio
