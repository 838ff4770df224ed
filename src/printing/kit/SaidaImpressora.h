#pragma once

namespace zirk::relatorio {

class IVisualizacaoImpressao;
class Relatorio;

// A report sent to the printer through the print preview.
class SaidaImpressora
{
public:
    // The print job takes the report's document name and paper: the printer's own paper of that
    // kind when it lists one (the last name that matches), else the report's size. Answers whether
    // the pages were printed.
    static bool Imprimir(const Relatorio &relatorio, IVisualizacaoImpressao &visualizacao);
};

} // namespace zirk::relatorio
