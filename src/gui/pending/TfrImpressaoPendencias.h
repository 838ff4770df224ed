#pragma once

#include "printing/kit/IVisualizacaoImpressao.h"
#include "printing/kit/Relatorio.h"

#include <string>

namespace zirk {

class TLabelLink;
class TPanelLink;

// The pending-issue list as the pending-issue window shows it: the sheet titles in bold, each error
// and warning under its sheet, and the totals of errors and warnings.
class TfrImpressaoPendencias
{
public:
    static constexpr const char *Erro = "ERRO  - ";
    static constexpr const char *Aviso = "AVISO - ";

    // cpf: the declaration's masked CPF, given by the caller.
    static bool Imprimir(const TPanelLink &painel, const std::string &cpf,
                         relatorio::IVisualizacaoImpressao &visualizacao);
    static relatorio::Relatorio Montar(const TPanelLink &painel, const std::string &cpf);

    // The value of a field of one entry ("ErroAviso", "Pendencia"), by its name in any case.
    static std::string ObterValorCampo(const TLabelLink &linha, const std::string &campo);
};

} // namespace zirk
