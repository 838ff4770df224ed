#include "textformat/ValoresRegistroTXT.h"

#include <exception>

namespace zirk {

void ValoresRegistroTXT::Escrever(TRegistroTXT &registro, std::initializer_list<Valor> valores)
{
    for (const Valor &valor : valores)
        registro.ObterCampo(valor.campo).SetConteudoValor(valor.calcular());
}

void ValoresRegistroTXT::LerEmPassos(const TRegistroTXT &registro, std::initializer_list<Passo> passos)
{
    for (const Passo &passo : passos) {
        try {
            passo.aplicar(registro.ObterCampo(passo.campo).GetConteudoDecimal());
        } catch (const std::exception &) {
            // The value stays as the model had it; the other steps still restore theirs.
        }
    }
}

} // namespace zirk
