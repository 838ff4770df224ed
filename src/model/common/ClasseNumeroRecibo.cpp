#include "model/common/ClasseNumeroRecibo.h"

#include "base/text/Texto.h"
#include "model/common/Excecoes.h"
#include "model/common/TClasseStr.h"
#include "model/common/Validador.h"

namespace zirk {

namespace {

constexpr const char *ReciboEmBranco = "Número de Recibo em branco";
constexpr const char *ReciboInvalido = "Número de Recibo Inválido";
constexpr const char *PesosRecibo9 = "86423597";
constexpr size_t TamanhoMaximoBase = 10;

std::string DigitoVerificador(const std::string &digitos)
{
    return std::to_string(Validador::CalcularDV(digitos, "", 2));
}

} // namespace

void ClasseNumeroRecibo::Validar(const std::string &numero)
{
    if (numero.empty())
        throw ENumeroReciboInvalido(ReciboEmBranco);
    // Only digits reach the check-digit arithmetic: a '-' or any other sign is refused with the
    // receipt's own message instead of failing there as a conversion error.
    if (!Texto::SoDigitos(numero))
        throw ENumeroReciboInvalido(ReciboInvalido);
    bool valido = false;
    if (numero.size() == 12)
        valido = Validador::ConferirDV(numero.substr(0, 11), "", 2) && Validador::ConferirDV(numero, "", 2);
    else if (numero.size() == 9)
        valido = Validador::ConferirDV(numero, PesosRecibo9, 3);
    if (!valido)
        throw ENumeroReciboInvalido(ReciboInvalido);
}

std::string ClasseNumeroRecibo::GerarNumero(const std::string &numero)
{
    // Blanks around the base do not count; any other non-digit leaves the text unchanged.
    std::string base = Texto::Aparar(numero);
    if (base.empty() || base.size() > TamanhoMaximoBase || !Texto::SoDigitos(base))
        return numero;
    std::string recibo = base + DigitoVerificador(base);
    return recibo + DigitoVerificador(recibo);
}

std::string ClasseNumeroRecibo::Formatar(const std::string &numero)
{
    return numero.size() == 12 && Texto::SoDigitos(numero)
        ? TClasseStr::AplicarMascara(numero, "99.99.99.99.99-99")
        : numero;
}

} // namespace zirk
