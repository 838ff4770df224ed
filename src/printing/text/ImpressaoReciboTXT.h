#pragma once

#include "base/messages/TMsgErro.h"

#include <cstddef>
#include <string>

namespace zirk {

class ImpTexto;
class TRegistroTXT;
struct ExecucaoImpTexto;

// Prints in text mode the delivery receipt of a transmitted declaration, from the receipt file the
// transmission left beside the delivery file and from the delivery file itself. A receipt that
// carries a notice of a late-delivery fine is refused: it prints only as a report form.
class ImpressaoReciboTXT
{
public:
    static constexpr std::size_t LarguraRotulo = 45;
    static constexpr const char *MensagemMulta
        = "Este recibo possui notificação de multa, por isso não será impresso em modo texto.";
    static constexpr const char *EnderecoDravona = "http://www.dravona.gov.br";

    // `pasta` ends in the path separator; `arquivo` is the delivery file's name in it. The CPF of
    // the caller's declaration (masked) only names the job, as the receipt's report is named: the files
    // say whose receipt it is. A missing or
    // unreadable file raises the text-format error and nothing is sent. Answers whether it was sent:
    // a receipt with a fine notice is refused with its message, and a printer that cannot be reached
    // is told by the engine. The job runs on `execucao` and shows its failures through `mensagens`.
    static bool ImprimirReciboTexto(ExecucaoImpTexto &execucao, const std::string &cpf,
                                    const std::string &pasta, const std::string &arquivo,
                                    const std::string &acentuacao, const TMsgErro &mensagens);

    // `pasta` is the folder ending in its separator, or the delivery file's full path (then `arquivo`
    // is its bare name). The receipt file of a delivery file, as ArquivosEntrega::ReciboExistente finds
    // it.
    static std::string ArquivoRecibo(const std::string &pasta, const std::string &arquivo);
    // The delivery file of that name, as ArquivosEntrega::Declaracao names it.
    static std::string ArquivoDeclaracao(const std::string &pasta, const std::string &arquivo);
    // Whether the delivery file's "DR" says the declaration rectifies another: only a yes does; a
    // declaration delivered without an answer is no rectifying one.
    static bool Retificadora(const TRegistroTXT &dr);

private:
    static bool MontarReciboTexto(ImpTexto &imp, const std::string &pasta, const std::string &arquivo);
};

} // namespace zirk
