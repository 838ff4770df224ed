#pragma once

#include "printing/kit/IVisualizacaoImpressao.h"
#include "printing/kit/Relatorio.h"

#include <string>

namespace zirk {

class IdDeclaracao;
class TfrListaIdDeclaracoes;

// The list of stored declarations as the open dialog shows it, one line per declaration in the
// list's order: its model, whether it was written and transmitted, and its receipt number.
class TfrImpressaoAbrir
{
public:
    static constexpr const char *NomeDocumento = "Lista de Declarações-ZIRK 2007";

    // Sends the list to the printer through the preview; true when it was printed.
    static bool Imprimir(const TfrListaIdDeclaracoes &lista, relatorio::IVisualizacaoImpressao &visualizacao);
    static relatorio::Relatorio Montar(const TfrListaIdDeclaracoes &lista);

    // The value of a field of one declaration, by its name in any case; empty for any other name.
    static std::string ObterValorCampo(const IdDeclaracao &id, const std::string &campo);
    // NN.NN.NN.NN.NN-NN: "." before the 3rd, 6th, 9th and 12th character and "-" before the 15th; a
    // text too short for a mark gets it at its end.
    static std::string FormatarRecibo(const std::string &numero);
};

} // namespace zirk
