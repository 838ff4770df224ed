/*
 * Keeps one table of the sheets that can be typed, each row joining a name, the declaration models
 * it is listed under and the function that describes it. Sorteada and PorNome both search that
 * table, one by a weighted draw from a seed and the other by name, and return references into it.
 * Nothing is drawn at random here, so a seed gives the same sheet for as long as the table stays
 * the same.
 */
#include "FichasDoTipista.h"

#include <stdexcept>

namespace zirk::caixapreta::FichasDoTipista {

namespace {

// A grid against a sheet of one item or record: about a third of the sessions drawn are a grid's.
constexpr int VezesDeUmaGrade = 3;

} // namespace

const std::vector<FichaConhecida> &Todas()
{
    using enum Modelo;
    // Built on the first call and kept until the program ends, so references to its rows stay
    // valid. Row order and weights decide what a seed draws: adding, moving or reweighting a row
    // can give old seeds another sheet.
    static const std::vector<FichaConhecida> fichas = {
        {"Dividas", {Completa, Simplificada}, Dividas},
        {"Bens", {Completa, Simplificada}, Bens},
        {"Dependentes", {Completa}, Dependentes},
        {"Pagamentos", {Completa}, Pagamentos},
        {"RendimentosPJ", {Completa, Simplificada}, RendimentosPJ},
        {"RendimentosPJDependentes", {Completa, Simplificada}, RendimentosPJDependentes},
        {"Doacoes", {Completa, Simplificada}, Doacoes},
        {"Espolio", {Completa, Simplificada}, Espolio},
        {"Conjuge", {Completa, Simplificada}, Conjuge},
        {"Identificacao", {Completa, Simplificada}, Identificacao, false},
        {"ContaDaRestituicao", {Completa, Simplificada}, ContaDaRestituicao},
        {"Assistente", {Completa, Simplificada}, Assistente},
        {"Isentos", {Completa}, Isentos},
        {"Exclusivos", {Completa}, Exclusivos},
        {"ImpostoPago", {Completa}, ImpostoPago},
        {"RendimentosPF", {Completa}, RendimentosPF, true, VezesDeUmaGrade},
        {"ReceitasRurais", {Completa, Simplificada}, ReceitasRurais, true, VezesDeUmaGrade},
        {"Rebanho", {Completa, Simplificada}, Rebanho, true, VezesDeUmaGrade},
        {"ImoveisRuraisBrasil", {Completa, Simplificada}, ImoveisRuraisBrasil},
        {"ImoveisRuraisExterior", {Completa, Simplificada}, ImoveisRuraisExterior},
        {"ReceitasRuraisExterior", {Completa, Simplificada}, ReceitasRuraisExterior},
        {"ApuracaoRuralBrasil", {Completa, Simplificada}, ApuracaoRuralBrasil},
        {"ApuracaoRuralExterior", {Completa, Simplificada}, ApuracaoRuralExterior},
        {"BensRuraisBrasil", {Completa, Simplificada}, BensRuraisBrasil},
        {"BensRuraisExterior", {Completa, Simplificada}, BensRuraisExterior},
        {"DividasRuraisBrasil", {Completa, Simplificada}, DividasRuraisBrasil},
        {"DividasRuraisExterior", {Completa, Simplificada}, DividasRuraisExterior},
        {"RendaVariavel", {Completa, Simplificada}, RendaVariavel, true, VezesDeUmaGrade},
        {"Fundos", {Completa, Simplificada}, Fundos, true, VezesDeUmaGrade},
        {"DemaisRendimentos", {Simplificada}, DemaisRendimentosTitular},
        {"DemaisRendimentosDependentes", {Simplificada}, DemaisRendimentosDependentes},
    };
    return fichas;
}

const FichaConhecida &Sorteada(uint64_t semente)
{
    int total = 0;
    for (const FichaConhecida &ficha : Todas())
        total += ficha.vezes;
    // The remainder is taken in 64 unsigned bits before narrowing, so it lies between 0 and total
    // - 1; total must not be zero.
    auto vez = static_cast<int>(semente % static_cast<uint64_t>(total));
    for (const FichaConhecida &ficha : Todas()) {
        // Each row owns as many consecutive remainders as its weight. With weights 1, 3, 1 and
        // remainder 2, the first row is passed, leaving 1, which is below 3, so the second row is
        // drawn.
        if (vez < ficha.vezes)
            return ficha;
        vez -= ficha.vezes;
    }
    return Todas().back();
}

const FichaConhecida &PorNome(const std::string &nome)
{
    // The match is exact, case included, and the first row wins if a name is repeated.
    for (const FichaConhecida &ficha : Todas())
        if (ficha.nome == nome)
            return ficha;
    throw std::invalid_argument("the typist knows no sheet '" + nome + "'");
}

} // namespace zirk::caixapreta::FichasDoTipista
