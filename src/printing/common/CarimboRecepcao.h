#pragma once

#include <string>

namespace zirk {

class TRegistroTXT;

// The reception stamp of a delivery receipt, from the "RC" record of the receipt file, as both the
// text-mode receipt and the report print it.
class CarimboRecepcao
{
public:
    // "Declaração recebida via Internet ..." after the application and agent of the transmission;
    // empty for an application kind this program does not know.
    static std::string LinhaDeRecepcao(const TRegistroTXT &rc);
    static std::string LinhaDoAgente() { return "     pelo Agente Receptor TECNAVO"; }
    // "       em dd/mm/aaaa às hh:mm:ss".
    static std::string LinhaDoMomento(const TRegistroTXT &rc);
    // dd/mm/aaaa of the reception.
    static std::string DataDeRecepcao(const TRegistroTXT &rc);
    // hh:mm:ss of the reception.
    static std::string HoraDeRecepcao(const TRegistroTXT &rc);
    static std::string LinhaDaAssinatura(const TRegistroTXT &rc);
    // The certificate line of the signing taxpayer number: a CPF or a CNPJ with its mask, any other
    // number bare, nothing for none.
    static std::string LinhaDoCertificado(const TRegistroTXT &rc);
};

} // namespace zirk
