#pragma once

#include "model/common/Excecoes.h"

namespace zirk {

// The attorney and the dates of a person who leaves the country.
ZIRK_DECLARAR_EXCECAO(ECPFProcurador, EAvisoZirk);
ZIRK_DECLARAR_EXCECAO(EDataNaoResidente, EErroZirk);
ZIRK_DECLARAR_EXCECAO(EDataResidente, EErroZirk);
ZIRK_DECLARAR_EXCECAO(EDataPosteriorSaida, EErroZirk);
ZIRK_DECLARAR_EXCECAO(EDataDiferenteExercicio, EErroZirk);

} // namespace zirk
