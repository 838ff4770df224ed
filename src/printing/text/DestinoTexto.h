#pragma once

#include <string>

namespace zirk {

// Where a text job goes when the default printer is no line printer: the print preview (and from
// there a printer of the system or a PDF file), a plain-text file, or a printer that takes the text
// as it is (a spooler's raw queue, or a line printer's port).
struct DestinoTexto
{
    enum class Tipo { Visualizacao, Arquivo, Fila, Porta };
    // The characters of a plain-text file, as the person chose: the Windows code page 1252 or UTF-8.
    enum class Codificacao { Cp1252, Utf8 };

    Tipo tipo = Tipo::Visualizacao;
    // The file's path, the queue's name or the port's device file.
    std::string caminho;
    // What the person reads for a queue or a port ("LPT1").
    std::string nome;
    Codificacao codificacao = Codificacao::Cp1252;
};

} // namespace zirk
