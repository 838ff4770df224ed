#pragma once

#include "common/PastaTemporaria.h"
#include "printing/text/ImpressaoDeclaracaoTXT.h"
#include "printing/text/SistemaImpressaoDeTeste.h"

#include <cstddef>
#include <memory>
#include <string>

namespace zirk::teste {

// What the text mode prints of a table of values, without accents or page header, as a job sends it
// to the printer.
inline std::string TextoDaTabela(const TabelaDeValores &tabela,
                                 std::size_t largura = ImpressaoDeclaracaoTXT::LarguraRotulo)
{
    PastaTemporaria saida;
    ExecucaoImpTexto execucao(std::make_shared<SistemaImpressaoDeTeste>(saida.Caminho()));
    {
        ImpTexto imp(execucao, TMsgErro());
        imp.DefinirAcentuacao("S/ACENTO");
        imp.LimparCabecalho();
        ImpressaoDeclaracaoTXT::ImprimirTabela(imp, tabela, largura);
        imp.EnviarImpressora();
    }
    return saida.Ler("saida.prn");
}

} // namespace zirk::teste
