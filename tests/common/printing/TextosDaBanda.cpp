/*
 * Flattens a band, composed for record 0 without a data source, into text: cells "A" and "B" give
 * "A|B|" and a line break.
 */
#include "common/printing/TextosDaBanda.h"

namespace zirk::teste {

std::string TextosDaBanda(const relatorio::Banda &linhas)
{
    std::string texto;
    for (const relatorio::Linha &linha : linhas) {
        for (const relatorio::Celula &celula : linha.Celulas())
            texto += celula.Texto(0, nullptr) + "|";
        texto += "\n";
    }
    return texto;
}

} // namespace zirk::teste
