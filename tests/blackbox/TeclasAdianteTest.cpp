// Keys typed ahead as fast as a keyboard sends them, without waiting to see where the focus went:
// each field takes its own keys, also when the program moves the focus itself after a Tab (the walk
// from a property's last field to a new property).
#include "CaixaPreta.h"

namespace zirk::caixapreta {
namespace {

class TeclasAdiante : public CaixaPreta
{
};

// Two rural properties typed in one go: the Tab out of the first one's condition walks to a new
// property, whose code takes the next keys; the number at the registry and the area keep each its
// own digits.
TEST_F(TeclasAdiante, DuasPropriedadesRuraisDeUmaVez)
{
    NovaCompleta();
    Menu({"Alt+P", "R", "B"}, "identificacao rural");
    for (const char *texto : {"10", "FAZENDA UM", "ESTRADA UM", "12345679", "1250,5", "100", "1", "11",
                              "SITIO DOIS", "ESTRADA DOIS", "12345679", "30", "50"})
        Campo(texto);
    Digitar("2");
    Menu({"Alt+P", "C"}, "saida da identificacao rural");
    ConferirNoDisco(
        ImoveisRuraisNoDisco({{"10", "FAZENDA UM", "ESTRADA UM", "12345679", "1250,5", "100", "1"},
                              {"11", "SITIO DOIS", "ESTRADA DOIS", "12345679", "30", "50", "2"}}));
}

} // namespace
} // namespace zirk::caixapreta
