#pragma once

#include <optional>
#include <string>
#include <vector>

namespace zirk {

// The line printers' ports and the device files that stand for them: LPT1 to LPT4 are /dev/lp0 to
// /dev/lp3, COM1 to COM4 /dev/ttyS0 to /dev/ttyS3.
class PortasImpressora
{
public:
    struct Porta
    {
        const char *nome;
        const char *dispositivo;
    };

    static const std::vector<Porta> &Todas();
    // The device of a port named as written ("lpt1" is no port of these).
    static std::optional<std::string> Dispositivo(const std::string &porta);
};

} // namespace zirk
