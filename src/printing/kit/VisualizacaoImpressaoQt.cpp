#include "printing/kit/VisualizacaoImpressaoQt.h"

#include "printing/kit/SaidaPdf.h"
#include "printing/kit/SuporteImpressao.h"

#include <exception>
#include <stdexcept>

namespace zirk::relatorio {

VisualizacaoImpressaoQt::VisualizacaoImpressaoQt(QWidget *janela)
    : m_janela(janela)
{
}

bool VisualizacaoImpressaoQt::Exibir(QPrinter &impressora, const Pintura &pintar)
{
    SuporteImpressao &suporte = SuporteImpressao::Modulo();
    // Without any printer the pages can be looked at, but printing them reaches no printer: the
    // print fails, plainly, instead of passing for done.
    const bool semImpressora = !suporte.HaImpressoras();
    std::exception_ptr falha;
    const bool impresso = suporte.Visualizar(impressora, m_janela, [&](QPrinter &destino) {
        // No exception may cross Qt's event loop: the dialog closes and the failure is raised again
        // once it has returned.
        try {
            if (const std::string arquivo = suporte.ArquivoPdf(destino); !arquivo.empty())
                SaidaPdf::RecusarLigacao(arquivo);
            pintar(destino);
            return true;
        } catch (...) {
            if (!falha)
                falha = std::current_exception();
            return false;
        }
    });
    if (falha) {
        std::rethrow_exception(falha);
    }
    // A file needs no printer: the pages written to a PDF were printed, with or without one.
    if (impresso && !suporte.ArquivoPdf(impressora).empty())
        return true;
    if (impresso && semImpressora)
        throw std::runtime_error(MensagemSemImpressora);
    return impresso;
}

} // namespace zirk::relatorio
