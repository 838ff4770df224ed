// The date readers: a date read from text is written again and must read back the same; a typed
// date is either normalised to a date that reads back or refused as "Data inválida", nothing else.
#include "ApoioFuzz.h"

#include "base/text/DataHora.h"
#include "model/common/Excecoes.h"
#include "model/common/TClasseStr.h"

using namespace zirk;

namespace {

void ConferirIdaEVolta(std::optional<TDateTime> data)
{
    if (!data)
        return;
    std::string texto = DataHora::DataParaTexto(*data);
    fuzz::Exigir(DataHora::TextoParaData(texto) == data, "a data escrita não é lida de volta");
    fuzz::Exigir(DataHora::TextoDDMMAAAAParaData(DataHora::DataParaTextoDDMMAAAA(*data)) == data,
                 "a data ddmmaaaa escrita não é lida de volta");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *dados, size_t tamanho)
{
    std::string texto(fuzz::ComoTexto(dados, tamanho));
    ConferirIdaEVolta(DataHora::TextoParaData(texto));
    ConferirIdaEVolta(DataHora::TextoDDMMAAAAParaData(texto));
    try {
        std::string normalizada = TClasseStr::NormalizarData(texto);
        if (normalizada != "__/__/____")
            fuzz::Exigir(DataHora::TextoParaData(normalizada).has_value(),
                         "a data normalizada não é uma data");
    } catch (const EDataInvalida &) {
    }
    return 0;
}
