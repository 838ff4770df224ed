#include "CaixaPreta.h"

namespace zirk::caixapreta {
namespace {

class DeclaracaoNova : public CaixaPreta
{
};

// Ctrl+N, the CPF and the name, and the model's button: the store holds the new declaration, of the
// model chosen, under its CPF.
TEST_F(DeclaracaoNova, Completa)
{
    CriarDeclaracao("11144477735", "MARIA DA SILVA", Modelo::Completa);
    ConferirNoDisco({{"IdDeclaracao", "CPF", "11144477735"},
                     {"IdDeclaracao", "Nome", "MARIA DA SILVA"},
                     {"IdDeclaracao", "Completa", "true"}});
}

TEST_F(DeclaracaoNova, Simplificada)
{
    CriarDeclaracao("52998224725", "JOSE DOS SANTOS", Modelo::Simplificada);
    ConferirNoDisco({{"IdDeclaracao", "CPF", "52998224725"},
                     {"IdDeclaracao", "Nome", "JOSE DOS SANTOS"},
                     {"IdDeclaracao", "Completa", "false"}});
}

} // namespace
} // namespace zirk::caixapreta
