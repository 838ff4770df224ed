/*
 * Words the reception stamp from the text of the receipt record's fields, each line built
 * independently of the others.
 */
#include "printing/common/CarimboRecepcao.h"

#include "base/text/Texto.h"
#include "model/common/Formatador.h"
#include "textformat/kit/TRegistroTXT.h"

namespace zirk {

namespace {

std::string Campo(const TRegistroTXT &registro, const std::string &nome)
{
    return registro.ObterCampo(nome).GetConteudo();
}

} // namespace

std::string CarimboRecepcao::LinhaDeRecepcao(const TRegistroTXT &rc)
{
    const std::string indicador = Campo(rc, "IN_APLIC_TRANSM");
    const std::string aplicacao = Campo(rc, "APLIC_TRANSMISSAO");
    const std::string agente = Campo(rc, "COD_AG_TRANSMISSOR");
    // A blank application wins over the indicator: "2" with only spaces still gives the general
    // wording.
    if (indicador == "1" || Texto::Aparar(aplicacao).empty())
        return "    Declaração recebida via Internet ";
    // Agent "999" is left out of the line. Any other follows the application with no separator:
    // "ABC" and "123" print as "ABC123".
    if (indicador == "2")
        return agente == "999" ? "  Declaração recebida via Internet " + aplicacao
                               : "Declaração recebida via Internet " + aplicacao + agente;
    return {};
}

std::string CarimboRecepcao::DataDeRecepcao(const TRegistroTXT &rc)
{
    // The parts are joined as they stand, unchecked: "07", "03" and "2007" give "07/03/2007".
    return Campo(rc, "DIAREC") + "/" + Campo(rc, "MESREC") + "/" + Campo(rc, "ANOREC");
}

std::string CarimboRecepcao::HoraDeRecepcao(const TRegistroTXT &rc)
{
    return Campo(rc, "HORAREC") + ":" + Campo(rc, "MINREC") + ":" + Campo(rc, "SEGREC");
}

std::string CarimboRecepcao::LinhaDoMomento(const TRegistroTXT &rc)
{
    return "       em " + DataDeRecepcao(rc) + " às " + HoraDeRecepcao(rc);
}

std::string CarimboRecepcao::LinhaDaAssinatura(const TRegistroTXT &rc)
{
    return std::string(18, ' ') + Campo(rc, "ASSINATURA");
}

std::string CarimboRecepcao::LinhaDoCertificado(const TRegistroTXT &rc)
{
    const std::string signatario = Campo(rc, "NI_ASSINATURA_DECL");
    const std::string certificado = "ESTA DECLARAÇÃO FOI ASSINADA COM O CERTIFICADO DIGITAL DO NI ";
    // The length alone tells the number's kind: 11 characters for a CPF, 14 for a CNPJ.
    if (signatario.size() == 11)
        return certificado + Formatador::FormatarCPF(signatario);
    if (signatario.size() == 14)
        return certificado + Formatador::FormatarCNPJ(signatario);
    // An empty number comes back empty, without the certificate wording.
    return signatario;
}

} // namespace zirk
