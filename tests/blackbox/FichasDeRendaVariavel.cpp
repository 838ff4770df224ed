// The variable-income sheets.
#include "FichasDoTipista.h"
#include "PecasDasFichas.h"
#include "Sorteio.h"

#include <algorithm>
#include <optional>

namespace zirk::caixapreta::FichasDoTipista {

namespace {

// The variable-income sheets, from anywhere: the group by the menu, then the sheet of the group.
std::vector<std::string> FichaDaRendaVariavel(int posicao)
{
    std::vector<std::string> teclas = {"Alt+P", "V"};
    for (const std::string &tecla : Ficha(posicao))
        teclas.push_back(tecla);
    return teclas;
}

// A result, a loss at times where the cell takes one.
std::string Resultado(Sorteio &sorteio, bool negativos)
{
    if (sorteio.Chance(1, 6))
        return "0";
    return (negativos && sorteio.Chance(1, 3) ? "-" : "") + sorteio.Valor(1, 10000000);
}

// A result of eleven whole digits and its cents, the longest a cell takes, a loss at times where the cell
// takes one: the variable income is taxed apart, never in the declaration's balance.
std::optional<std::string> Maior(Sorteio &sorteio, bool negativos)
{
    return (negativos && sorteio.Chance(1, 2) ? "-" : "") + sorteio.Valor(1000000000000, 9999999999999);
}

} // namespace

// The markets of each month, the month a page: common and day-trade operations of the thirteen markets,
// gains or losses. A cell that takes a loss reads a text that is no value as zero: no mistake is told. The
// month is turned by Ctrl+PgDown and Ctrl+PgUp, which put the cursor on its first market; as the sheet opens,
// a run of them brings January's.
FichaDoTipista RendaVariavel(const Declarante &declarante)
{
    FichaDoTipista ficha;
    ficha.nome = "RendaVariavel";
    ficha.forma = Forma::Grade;
    ficha.abrir = {"Alt+P", "V"};
    ficha.sair = VoltaAoGrupo(declarante);
    ficha.caminho = "RendaVariaveis";
    ficha.item = "RendaVariavel";
    ficha.linhas = 12;
    static const char *const mercados[]
        = {"MercVistaAcoes",    "MercVistaOuro",       "MercVistaOuroFora", "MercOpcoesAcoes",
           "MercOpcoesOuro",    "MercOpcoesForaBolsa", "MercOpcoesOutros",  "MercFuturoDolarEUA",
           "MercFuturoIndices", "MercFuturoJuros",     "MercFuturoOutros",  "MercTermoAcoesOuro",
           "MercTermoOutros"};
    for (const char *mercado : mercados)
        for (const char *operacoes : {"GCComuns/", "GCDayTrade/"})
            ficha.campos.push_back({mercado, std::string(operacoes) + mercado});
    ficha.inicioDaGrade.assign(11, "Ctrl+PgDown");
    ficha.inicioDaGrade.insert(ficha.inicioDaGrade.end(), 11, "Ctrl+PgUp");
    ficha.paginas = 12;
    ficha.linhasDaPagina = 13;
    ficha.colunasDaPagina = 2;
    ficha.celula = [](size_t mes, size_t mercado, size_t operacoes) {
        return std::optional(FichaDoTipista::Celula {mes, 2 * mercado + operacoes});
    };
    ficha.proximaPagina = "Ctrl+PgDown";
    ficha.paginaAnterior = "Ctrl+PgUp";
    ficha.valorDaCelula = [](Sorteio &sorteio, size_t, size_t, const std::vector<Valores> &) {
        return Resultado(sorteio, true);
    };
    ficha.maiorDaCelula = [](Sorteio &sorteio, size_t, size_t, const std::vector<Valores> &) {
        return Maior(sorteio, true);
    };
    return ficha;
}

// The real-estate funds' worksheet: the months across, the lines down; the net result of each month (a
// loss at times), January's loss carried from before and the tax paid of each month are typed, the other
// lines worked out and passed over by the cursor. No mistake is made: the results' cells read a text that
// is no value as zero.
FichaDoTipista Fundos(const Declarante &declarante)
{
    FichaDoTipista ficha;
    ficha.nome = "Fundos";
    ficha.forma = Forma::Grade;
    ficha.abrir = FichaDaRendaVariavel(1);
    ficha.sair = VoltaAoGrupo(declarante);
    ficha.caminho = "RendaVariaveisPlanilha";
    ficha.item = "RendaVariavelPlanilha";
    ficha.linhas = 12;
    ficha.campos = {{"Resultado líquido do mês", "ResutadoLiqMes"},
                    {"Resultado negativo até o mês anterior", "ResutadoNegMesAnt"},
                    {"Imposto pago", "ImpostoPago"}};
    enum { Liquido, Negativo, Pago };
    ficha.inicioDaGrade = {"Ctrl+Home"};
    ficha.linhasDaPagina = 7;
    ficha.colunasDaPagina = 12;
    ficha.celula = [](size_t, size_t linha, size_t mes) -> std::optional<FichaDoTipista::Celula> {
        if (linha == 0)
            return FichaDoTipista::Celula {mes, Liquido};
        if (linha == 1 && mes == 0)
            return FichaDoTipista::Celula {mes, Negativo};
        if (linha == 6)
            return FichaDoTipista::Celula {mes, Pago};
        return std::nullopt;
    };
    ficha.valorDaCelula = [](Sorteio &sorteio, size_t, size_t campo, const std::vector<Valores> &) {
        return Resultado(sorteio, campo == Liquido);
    };
    ficha.maiorDaCelula = [](Sorteio &sorteio, size_t, size_t campo, const std::vector<Valores> &) {
        return Maior(sorteio, campo == Liquido);
    };
    return ficha;
}

} // namespace zirk::caixapreta::FichasDoTipista
