#pragma once

#include "printing/text/ISistemaImpressao.h"

#include <memory>
#include <string>
#include <vector>

namespace zirk {

// What one text print leaves to the next within a run: the accent mode and the page header, which a
// layout sets before it starts, and the system service the engine asks about printers. Whoever
// prints text owns one and hands it to each ImpTexto it makes; one text print runs on it at a time.
struct ExecucaoImpTexto
{
    // None: SistemaImpressaoLocal, which knows no default printer.
    explicit ExecucaoImpTexto(std::shared_ptr<ISistemaImpressao> sistemaDado = nullptr);

    std::shared_ptr<ISistemaImpressao> sistema;
    std::string acentuacao;
    std::vector<std::string> cabecalho;
};

} // namespace zirk
