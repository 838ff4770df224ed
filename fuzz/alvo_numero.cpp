// The number readers: a real or an integer read from text is written again and must read back the
// same; the formats never fail on a value that was read, and a fixed form reads back too.
#include "ApoioFuzz.h"

#include "base/text/NumeroTexto.h"
#include "model/common/Formatador.h"
#include "model/common/TClasseStr.h"

#include <cmath>

using namespace zirk;

namespace {

void ConferirReal(std::string_view texto)
{
    auto valor = NumeroTexto::TextoParaReal(texto);
    if (!valor)
        return;
    std::string escrito = NumeroTexto::RealParaTexto(*valor);
    auto relido = NumeroTexto::TextoParaReal(escrito);
    fuzz::Exigir(relido.has_value(), "o real escrito não é lido de volta");
    fuzz::Exigir(NumeroTexto::RealParaTexto(*relido) == escrito, "o real relido escreve outro texto");
    fuzz::Exigir(*valor == 0 ? *relido == 0 : std::fabs(*relido / *valor - 1) < 1e-14,
                 "o real relido é outro valor");

    for (int casas : {0, 2, 4})
        fuzz::Exigir(NumeroTexto::TextoParaReal(NumeroTexto::FormatarFixo(*valor, casas)).has_value(),
                     "a forma fixa não é lida de volta");
    Formatador::FormatarValor(*valor);
    Formatador::FormatarValor4Casas(*valor);
    NumeroTexto::FormatarPadrao(*valor, "#,##0.00;(#,##0.00);zero");
}

void ConferirInteiro(std::string_view texto)
{
    auto valor = NumeroTexto::TextoParaInteiro(texto);
    if (!valor)
        return;
    fuzz::Exigir(NumeroTexto::TextoParaInteiro(NumeroTexto::InteiroParaTexto(*valor)) == valor,
                 "o inteiro escrito não é lido de volta");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *dados, size_t tamanho)
{
    std::string texto(fuzz::ComoTexto(dados, tamanho));
    ConferirReal(texto);
    ConferirInteiro(texto);
    TClasseStr::ConverterTextoParaValor(texto, ',');
    Formatador::LimparValorComSinal(texto);
    return 0;
}
