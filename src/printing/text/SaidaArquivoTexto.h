#pragma once

#include "base/files/GravacaoSegura.h"
#include "printing/text/DestinoTexto.h"
#include "printing/text/ISaidaImpressao.h"
#include "printing/text/TabelaAcentos.h"

#include <string>

namespace zirk {

// A text job kept in a plain-text file, where no line printer takes it: the characters the printer
// would print, in the code page 1252 or in UTF-8 as the person chose, each line ended by a carriage
// return and a line feed, and each page ended by a form feed on a line of its own, as the engine sends
// them to a printer. The file is written whole when the job ends: a job that fails half way leaves
// what the file held before.
class SaidaArquivoTexto : public ISaidaImpressao
{
public:
    // The job's bytes are read in the code page its accent mode wrote.
    SaidaArquivoTexto(std::string caminho, DestinoTexto::Codificacao codificacao,
                      TabelaAcentos::Modo acentuacao, GravacaoSegura disco);

    void EscreverLinha(std::string_view bytes) override;
    // Raises std::runtime_error naming the file when it cannot be written.
    bool Fechar() override;

private:
    std::string m_caminho;
    DestinoTexto::Codificacao m_codificacao;
    TabelaAcentos::Modo m_acentuacao;
    GravacaoSegura m_disco;
    std::string m_conteudo;
};

} // namespace zirk
