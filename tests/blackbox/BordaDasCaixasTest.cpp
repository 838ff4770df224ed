// What a person types at a box's edge, with no pause: the answer typed as the box comes, and the keys
// after it, which go where the box leaves the focus. The keyboard suite of the windows waits for each
// box before its answer; these journeys do not.
#include "CaixaPreta.h"

namespace zirk::caixapreta {
namespace {

class BordaDasCaixas : public CaixaPreta
{
};

// A spouse's CPF with a wrong check digit is refused as it is left: the box gives the keyboard back to the
// CPF with its text selected, and the CPF typed at once after the box replaces it; the question about the
// spouse's model is answered and the amounts follow.
TEST_F(BordaDasCaixas, CpfDoConjugeCorrigidoLogo)
{
    NovaCompleta();
    Ficha(Conjuge, "cpf do conjuge");
    Campo("52998224700");
    Caixa("Número de inscrição no CPF do cônjuge inválido.");
    Etapa("cpf corrigido");
    Campo("52998224725");
    Teclas("Space");
    Tab();
    Campo("30000");
    Digitar("2500");
    Ficha(Espolio, "saida do conjuge");
    ConferirNoDisco({{"Contribuinte/Conjuge", "CPF", "52998224725"},
                     {"Contribuinte/Conjuge", "BaseCalculo", "30000"},
                     {"Contribuinte/Conjuge", "ImpostoRetidoFonte", "2500"}});
}

// Line 06 of the exclusive incomes typed, its itemising list opened from the field and carried back
// empty: the zero is asked first, "N" keeps the value typed, and the keys typed right after the answer
// go on from line 06 to line 07.
TEST_F(BordaDasCaixas, ZeroDosExclusivosPerguntadoEAJornadaSegue)
{
    NovaCompleta();
    Ficha(Exclusivos, "exclusivos");
    Digitar("150");
    Teclas("Alt+Down");
    Caixa("Quadro auxiliar para transporte de valor", [this] {
        Teclas("Alt+T");
        Caixa("Deseja que seja transportado valor ZERO?", "N");
    });
    Etapa("linha 07");
    Tab();
    Campo("PREMIO DE LOTERIA");
    Digitar("2000");
    Ficha(Espolio, "saida dos exclusivos");
    ConferirNoDisco({{"RendTribExclusiva", "RendAplicacoesFinanceiras", "150"},
                     {"RendTribExclusiva", "DescricaoOutros", "PREMIO DE LOTERIA"},
                     {"RendTribExclusiva", "Outros", "2000"}});
}

} // namespace
} // namespace zirk::caixapreta
