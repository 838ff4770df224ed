/*
 * Maps a printer port's name to its device file by a linear search of one fixed table, built on
 * the first call and shared from then on, so references to it stay valid.
 */
#include "printing/text/PortasImpressora.h"

namespace zirk {

const std::vector<PortasImpressora::Porta> &PortasImpressora::Todas()
{
    static const std::vector<Porta> portas {
        {"LPT1", "/dev/lp0"},   {"LPT2", "/dev/lp1"},   {"LPT3", "/dev/lp2"},   {"LPT4", "/dev/lp3"},
        {"COM1", "/dev/ttyS0"}, {"COM2", "/dev/ttyS1"}, {"COM3", "/dev/ttyS2"}, {"COM4", "/dev/ttyS3"},
    };
    return portas;
}

std::optional<std::string> PortasImpressora::Dispositivo(const std::string &porta)
{
    for (const Porta &conhecida : Todas())
        if (porta == conhecida.nome)
            return conhecida.dispositivo;
    return std::nullopt;
}

} // namespace zirk
