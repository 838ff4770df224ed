#pragma once

#include "base/messages/TMsgErro.h"
#include "operations/delivery/TransmissorTXT.h"

#include <functional>
#include <string>

namespace zirk {

class IJanelaComandos;

// What the user is told after handing a file to the transmission program, the same from the write
// dialog and from the transmission dialog: a refusal in an error box; after a delivery, every step
// that failed in an error box of its own, then, when the delivery was registered with its receipt,
// the receipt's text with the buttons "&Imprimir Recibo" and "&Fechar".
class ResultadoTransmissao
{
public:
    static constexpr const char *Titulo = "Informação";
    static constexpr const char *Imprimir = "&Imprimir Recibo";
    static constexpr const char *Fechar = "&Fechar";

    // Prints the receipt of a delivery file (the CPF from the file's name, the file's full path); true
    // when it reached the printer or its file. A failure raises with the words the person reads.
    using Impressao = std::function<bool(const std::string &cpf, const std::string &arquivo)>;

    // What follows the receipt's printing: the transmission dialog's printing ends with the
    // information box "Fim da impressão.", the write dialog's with nothing.
    enum class AposImprimir { Nada, AvisarFim };

    // The receipts printed as the window prints them.
    static Impressao ImpressaoDe(IJanelaComandos &janela);
    // True when the file was delivered and registered with its receipt. "&Imprimir Recibo" prints
    // through `imprimir`, which the window that asked for the delivery hands (none: nothing printed);
    // a print that failed is told in an error box, and only a print that was made is told as ended.
    static bool Mostrar(const TMsgErro &mensagens, const TransmissorTXT::Entrega &entrega,
                        const std::string &mensagem, const std::string &arquivo, const Impressao &imprimir,
                        AposImprimir apos = AposImprimir::Nada);
};

} // namespace zirk
