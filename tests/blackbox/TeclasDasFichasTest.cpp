// Where the sheets send the keys a quick person types on: the next item's first field, every grid's
// keys out of a typed cell (the cell stored before anything moves, a refused one keeping the cursor),
// a refusal that must let the user reach the field to change, and the dialogs' Enter, focus and help.
// Each journey types straight on at 30 ms a key and is judged by the declaration's file.
#include "CaixaPreta.h"
#include "common/PastaTemporaria.h"

#include <filesystem>
#include <map>
#include <utility>

namespace zirk::caixapreta {
namespace {

// A value typed into a grid's cell, then the keys that leave the cell. `linha` and `coluna` name the
// cell the value goes to (the model's row, from 1, and the value column, from 0): the cells of a walk
// follow each other as the keys move. With `recusa`, the value is refused with a box holding that text,
// and the next value goes to the same cell.
struct Passo
{
    const char *valor;
    std::vector<std::string> teclas;
    int linha;
    int coluna;
    const char *recusa = nullptr;
    // What the file holds of the value, where it is not the text typed (a comma alone is zero).
    const char *gravado = nullptr;
};

// Where a grid's cell is kept in the declaration's file.
using Lugar = std::function<std::pair<std::string, std::string>(int linha, int coluna)>;

class TeclasDasFichas : public CaixaPreta
{
protected:
    // Types the walk and gives what the file must hold: the last value accepted in each cell.
    std::vector<Esperado> Percorrer(const std::vector<Passo> &passos, const Lugar &lugar)
    {
        std::map<std::pair<int, int>, std::string> valores;
        for (const Passo &passo : passos) {
            Digitar(passo.valor);
            for (const std::string &tecla : passo.teclas)
                Teclas(tecla);
            if (passo.recusa)
                Caixa(passo.recusa);
            else
                valores[{passo.linha, passo.coluna}] = passo.gravado ? passo.gravado : passo.valor;
        }
        std::vector<Esperado> esperados;
        for (const auto &[celula, valor] : valores) {
            const auto [caminho, atributo] = lugar(celula.first, celula.second);
            esperados.push_back({caminho, atributo, valor});
        }
        return esperados;
    }
};

// The keys that leave a typed cell, each once: Home leaves it where the cursor can go no further left, so
// after a value typed it first takes the cursor to its start; Left leaves it at once.
const std::vector<std::string> HomeDuasVezes = {"Home", "Home"};

// The month grid of incomes from individuals: every key out of a typed cell stores it and moves on.
TEST_F(TeclasDasFichas, GradeDosMesesGuardaACelulaAntesDeCadaTecla)
{
    NovaCompleta();
    Ficha(RendPF, "grade dos meses");
    enum { PessoaFisica, DoExterior, Previdencia, Deducao, Pensao, LivroCaixa, CarneLeao };
    const std::vector<Passo> passos = {
        {"11", {"Tab"}, 1, PessoaFisica},  {"12", {"Right"}, 1, DoExterior},
        {"13", {"Down"}, 1, Previdencia},  {"14", {"PgDown"}, 2, Previdencia},
        {"15", {"Up"}, 12, Previdencia},   {"16", HomeDuasVezes, 11, Previdencia},
        {"17", {"End"}, 11, PessoaFisica}, {"18", {"Shift+Tab"}, 11, CarneLeao},
        {"19", {"Left"}, 11, LivroCaixa},  {"20", {"PgUp"}, 11, Pensao},
        {"21", {"Return"}, 1, Pensao},
    };
    const char *nomes[]
        = {"RendPF",     "RendExterior", "PrevidenciaOficial", "DeducaoDependentes", "PensaoAlimenticia",
           "LivroCaixa", "CarneLeao"};
    const auto esperados = Percorrer(passos, [&](int mes, int coluna) {
        return std::pair {"RendsPF/RendimentoPFExterior[" + std::to_string(mes) + "]",
                          std::string(nomes[coluna])};
    });
    Menu({"Alt+P", "C"}, "saida da grade");
    ConferirNoDisco(esperados);
}

// A monthly dependants' amount that is not a multiple of the amount per dependant is refused whatever
// key leaves it: the cursor stays on the month's cell, and the amount typed again after the box is the
// dependants' one, never the next column's.
TEST_F(TeclasDasFichas, GradeDosMesesRecusadaFicaNaCelula)
{
    NovaCompleta();
    Ficha(RendPF, "grade dos meses");
    // From January's first cell to February's dependants.
    Teclas("Right", 3);
    Teclas("Down");
    const std::vector<std::vector<std::string>> saidas
        = {{"Tab"},  {"Shift+Tab"}, {"Down"}, {"Up"},        {"PgDown"},
           {"PgUp"}, {"Right"},     {"End"},  HomeDuasVezes, {"Left"}};
    std::vector<Esperado> esperados;
    int mes = 2;
    for (const auto &teclas : saidas) {
        Etapa("dependentes de " + std::to_string(mes) + " recusados por " + teclas.front());
        Digitar("250");
        for (const std::string &tecla : teclas)
            Teclas(tecla);
        Caixa("O valor mensal para cada dependente é R$126,36");
        Digitar("252,72");
        // Enter goes on to the alimony; Left back, Down to the next month's dependants.
        Teclas("Return");
        Teclas("Left");
        Teclas("Down");
        const std::string caminho = "RendsPF/RendimentoPFExterior[" + std::to_string(mes) + "]";
        esperados.push_back({caminho, "DeducaoDependentes", "252,72"});
        esperados.push_back({caminho, "PensaoAlimenticia", "0"});
        ++mes;
    }
    Menu({"Alt+P", "C"}, "saida da grade");
    ConferirNoDisco(esperados);
}

// The rural receipts and expenses in Brazil: every key out of a typed month stores it (Page Down among
// them, which threw April's value away), and the next value goes where the key went; a comma alone, which
// the cell takes at the key, is stored as zero as the key leaves it.
TEST_F(TeclasDasFichas, GradeDeValoresGuardaACelulaAntesDeCadaTecla)
{
    NovaCompleta();
    Menu({"Alt+P", "R", "B"}, "atividade rural no Brasil");
    Ficha(1, "receitas e despesas");
    Caixa("Importação de dados de Atividade Rural", "Escape");
    enum { Receita, Despesa };
    const std::vector<Passo> passos = {
        {"100", {"Down"}, 1, Receita},
        {"200", {"Tab"}, 2, Receita},
        {",", {"PgDown"}, 2, Despesa, nullptr, "0"},
        {"400", {"Shift+Tab"}, 12, Despesa},
        {"500", {"Up"}, 12, Receita},
        {"600", {"End"}, 11, Receita},
        {"700", {"Up"}, 11, Despesa},
        {"800", {"Left"}, 10, Despesa},
        {"900", {"Up"}, 10, Receita},
        {"1000", {"Right"}, 9, Receita},
        {"1100", {"PgUp"}, 9, Despesa},
        {"1200", HomeDuasVezes, 1, Despesa},
        {"1300", {"Return"}, 1, Receita},
    };
    const auto esperados = Percorrer(passos, [](int mes, int coluna) {
        return std::pair {
            "ATIVIDADERURAL_BRASIL/RDsAR/RDAR[" + std::to_string(mes) + "]",
            std::string(coluna == Receita ? "ReceitaBrutaMensal" : "DespesaCusteioInvestimento")};
    });
    Ficha(0, "saida das receitas");
    ConferirNoDisco(esperados);
}

// The herd: every key out of a typed count stores it; sales above the stock are refused whatever key
// leaves them, the cursor staying on the sales.
TEST_F(TeclasDasFichas, RebanhoGuardaACelulaERecusadaFica)
{
    NovaCompleta();
    Menu({"Alt+P", "R", "B"}, "atividade rural no Brasil");
    Ficha(3, "rebanho");
    enum { Inicial, Aquisicoes, Nascidos, Perdas, Vendas };
    constexpr const char *Saldo = "O total de consumo/perdas mais vendas";
    const std::vector<Passo> passos = {
        {"100", {"Tab"}, 1, Inicial},
        {"20", {"Right"}, 1, Aquisicoes},
        {"10", {"Down"}, 1, Nascidos},
        {"5", {"PgDown"}, 2, Nascidos},
        {"7", {"Up"}, 5, Nascidos},
        {"8", {"End"}, 4, Nascidos},
        {"50", {"Shift+Tab"}, 4, Vendas, Saldo},
        {"3", {"Shift+Tab"}, 4, Vendas},
        {"2", HomeDuasVezes, 4, Perdas},
        {"30", {"Left"}, 4, Inicial},
        {"1", {"PgUp"}, 3, Vendas, Saldo},
        {"0", {"PgUp"}, 3, Vendas},
        {"40", {"Return"}, 1, Vendas},
    };
    const char *nomes[] = {"EstoqueInicial", "Aquisicoes", "Nascidos", "ConsumosPerdas", "Vendas"};
    const auto esperados = Percorrer(passos, [&](int especie, int coluna) {
        return std::pair {"ATIVIDADERURAL_BRASIL/RebanhosAR/RebanhoAR[" + std::to_string(especie) + "]",
                          std::string(nomes[coluna])};
    });
    Ficha(0, "saida do rebanho");
    ConferirNoDisco(esperados);
}

// The variable-income markets: every key out of a typed value stores it, gains and losses alike.
TEST_F(TeclasDasFichas, MercadosGuardamACelulaAntesDeCadaTecla)
{
    NovaCompleta();
    Menu({"Alt+P", "V"}, "renda variavel");
    enum { Comuns, DayTrade };
    const std::vector<Passo> passos = {
        {"100", {"Down"}, 1, Comuns},      {"200", {"Tab"}, 2, Comuns},
        {"-300", {"PgDown"}, 2, DayTrade}, {"400", {"Shift+Tab"}, 13, DayTrade},
        {"500", {"Up"}, 13, Comuns},       {"600", {"End"}, 12, Comuns},
        {"700", {"Up"}, 12, DayTrade},     {"800", {"Left"}, 11, DayTrade},
        {"900", {"Up"}, 11, Comuns},       {"1000", {"Right"}, 10, Comuns},
        {"1100", {"PgUp"}, 10, DayTrade},  {"1200", HomeDuasVezes, 1, DayTrade},
        {"1300", {"Return"}, 1, Comuns},
    };
    const char *mercados[]
        = {"MercVistaAcoes",    "MercVistaOuro",       "MercVistaOuroFora", "MercOpcoesAcoes",
           "MercOpcoesOuro",    "MercOpcoesForaBolsa", "MercOpcoesOutros",  "MercFuturoDolarEUA",
           "MercFuturoIndices", "MercFuturoJuros",     "MercFuturoOutros",  "MercTermoAcoesOuro",
           "MercTermoOutros"};
    const auto esperados = Percorrer(passos, [&](int mercado, int coluna) {
        return std::pair {std::string("RendaVariaveis/RendaVariavel[1]/")
                              + (coluna == Comuns ? "GCComuns" : "GCDayTrade"),
                          std::string(mercados[mercado - 1])};
    });
    Ficha(1, "saida dos mercados");
    ConferirNoDisco(esperados);
}

// The fund worksheet, the months across: every key out of a typed value stores it, the computed lines
// passed over.
TEST_F(TeclasDasFichas, FundosGuardamACelulaAntesDeCadaTecla)
{
    NovaCompleta();
    Menu({"Alt+P", "V"}, "renda variavel");
    Ficha(1, "fundos imobiliarios");
    // The worksheet's lines: the result, the loss carried (typed in January only), the tax paid.
    enum { Resultado, Negativo, Pago = 6 };
    const std::vector<Passo> passos = {
        {"1000", {"Tab"}, 1, Resultado},   {"-200", {"Right"}, 2, Resultado},
        {"300", {"Down"}, 3, Resultado},   {"30", {"End"}, 3, Pago},
        {"40", {"PgUp"}, 12, Pago},        {"1200", {"Shift+Tab"}, 12, Resultado},
        {"1100", {"Left"}, 11, Resultado}, {"1000,5", {"PgDown"}, 10, Resultado},
        {"100", HomeDuasVezes, 10, Pago},  {"10", {"Up"}, 1, Pago},
        {"50", {"Down"}, 1, Negativo},
    };
    const char *linhas[] = {"ResutadoLiqMes", "ResutadoNegMesAnt", "", "", "", "", "ImpostoPago"};
    const auto esperados = Percorrer(passos, [&](int mes, int linha) {
        return std::pair {"RendaVariaveisPlanilha/RendaVariavelPlanilha[" + std::to_string(mes) + "]",
                          std::string(linhas[linha])};
    });
    Ficha(0, "saida dos fundos");
    ConferirNoDisco(esperados);
}

// Tab out of a source's 13th salary walks on to a new source, whose name takes the keys typed next:
// the next source is typed whole and the one before is left as it was.
TEST_F(TeclasDasFichas, ProximaFonteNoPrimeiroCampo)
{
    NovaCompleta();
    Ficha(RendPJ, "rendimentos de PJ");
    for (const char *texto : {"EMPRESA UM", "11222333000181", "1000", "100", "50", "5000", "EMPRESA DOIS",
                              "12345678000195", "2500", "0", "0"})
        Campo(texto);
    Digitar("300");
    Menu({"Alt+P", "C"}, "saida dos rendimentos");
    ConferirNoDisco({{"RendsPJ/Titular/RendPJ[1]", "NomeFontePagadora", "EMPRESA UM"},
                     {"RendsPJ/Titular/RendPJ[1]", "CGCCPF", "11222333000181"},
                     {"RendsPJ/Titular/RendPJ[1]", "DecimoTerceiro", "5000"},
                     {"RendsPJ/Titular/RendPJ[2]", "NomeFontePagadora", "EMPRESA DOIS"},
                     {"RendsPJ/Titular/RendPJ[2]", "CGCCPF", "12345678000195"},
                     {"RendsPJ/Titular/RendPJ[2]", "RedimentoPJ", "2500"},
                     {"RendsPJ/Titular/RendPJ[2]", "DecimoTerceiro", "300"}});
}

// A birth date the relation does not allow is told as the date is left backwards, and the relation
// code, the field to change, is reached; the new code keeps the date.
TEST_F(TeclasDasFichas, DataIncompativelDeixaChegarAoCodigo)
{
    NovaCompleta();
    Ficha(Dependentes, "dependentes");
    for (const char *texto : {"22", "ANA DA SILVA", "39053344705"})
        Campo(texto);
    Digitar("03032003");
    Etapa("volta ao codigo");
    Teclas("Shift+Tab");
    Caixa("Data de nascimento incompatível.");
    Teclas("Shift+Tab", 2);
    Digitar("21");
    Ficha(Espolio, "saida dos dependentes");
    ConferirNoDisco({{"Dependentes/Dependente[1]", "Codigo", "21"},
                     {"Dependentes/Dependente[1]", "Nome", "ANA DA SILVA"},
                     {"Dependentes/Dependente[1]", "DataNascimento", "03/03/2003"}});
}

// Enter on a page of the income-statement wizard moves to the next field, as Tab does: the source's
// number follows its name, and the statement reaches the legal-entity sheet whole.
TEST_F(TeclasDasFichas, AssistenteEnterPassaAoCampoSeguinte)
{
    NovaCompleta();
    Etapa("assistente");
    Menu({"Alt+P", "P"}, "assistente do comprovante");
    Caixa("Assistente para preenchimento via Comprovante de Rendimentos", [this] {
        Teclas("Alt+N");
        Digitar("EMPRESA DO COMPROVANTE");
        Teclas("Return");
        Digitar("11222333000181");
        Teclas("Return");
        Teclas("Alt+N");
        Digitar("12000");
        Teclas("Return");
        Digitar("1100");
        Teclas("Alt+N");
        Teclas("Alt+N");
        Teclas("Alt+F");
        Caixa("Os dados foram transportados com sucesso.");
    });
    Ficha(RendPJ, "rendimentos de PJ");
    Ficha(Espolio, "saida dos rendimentos");
    ConferirNoDisco({{"RendsPJ/Titular/RendPJ[1]", "NomeFontePagadora", "EMPRESA DO COMPROVANTE"},
                     {"RendsPJ/Titular/RendPJ[1]", "CGCCPF", "11222333000181"},
                     {"RendsPJ/Titular/RendPJ[1]", "RedimentoPJ", "12000"},
                     {"RendsPJ/Titular/RendPJ[1]", "PrevidenciaOficial", "1100"}});
}

// The Lei 11.033 withholding above the tax due is told, and the focus is back on it: the amount typed
// after the box is that withholding's, not the tax paid's.
TEST_F(TeclasDasFichas, ImpostoDaLeiRecusadoVoltaAoCampo)
{
    NovaCompleta();
    Menu({"Alt+P", "V"}, "renda variavel");
    // The gain of the first market; Tab walks the other 25 market cells, the two carried losses and the
    // day-trade withholding to the law's withholding, open once tax is due (150,00).
    Digitar("1000");
    Tab(29);
    Digitar("200");
    Tab();
    Caixa("não pode ser maior que o imposto devido");
    Etapa("imposto da lei digitado de novo");
    Teclas("Home");
    Teclas("Shift+End");
    Digitar("100");
    Tab();
    Digitar("50");
    Ficha(1, "saida da renda variavel");
    ConferirNoDisco({{"RendaVariaveis/RendaVariavel[1]", "ImpostoRendaFonteLei", "100"},
                     {"RendaVariaveis/RendaVariavel[1]", "ImpostoPago", "50"}});
}

// The Lei 11.033 withholding is held against the tax due whatever value changes it: February's 400,00 is
// taken against 450,00 due less 10,00 withheld on day trade; January's loss then carried into February
// lowers its tax due to 300,00, and the withholding above it is told as January's loss is left, and stored
// as 0,00. The month is chosen by Ctrl+PgDown and Ctrl+PgUp, each landing on the month's first market.
TEST_F(TeclasDasFichas, ImpostoDaLeiConferidoQuandoOPrejuizoDeOutroMesMuda)
{
    NovaCompleta();
    Menu({"Alt+P", "V"}, "renda variavel");
    Etapa("fevereiro");
    Teclas("Ctrl+PgDown");
    // The gain of the first market; Tab walks the other 25 market cells to the day-trade withholding (the
    // carried losses are January's only).
    Digitar("3000");
    Tab(26);
    Campo("10");
    Campo("400");
    Digitar("5");
    Etapa("prejuizo de janeiro");
    Teclas("Ctrl+PgUp");
    Digitar("-1000");
    Tab();
    Caixa("não pode ser maior que o imposto devido");
    Ficha(1, "saida da renda variavel");
    const std::string janeiro = "RendaVariaveis/RendaVariavel[1]";
    const std::string fevereiro = "RendaVariaveis/RendaVariavel[2]";
    ConferirNoDisco({{janeiro + "/GCComuns", "MercVistaAcoes", "-1000"},
                     {fevereiro + "/GCComuns", "MercVistaAcoes", "3000"},
                     {fevereiro, "IRFonteDayTradeMes", "10"},
                     {fevereiro, "ImpostoPago", "5"},
                     {fevereiro, "ImpostoRendaFonteLei", "0"}});
}

// F5 lists the pending issues; Down highlights the first one (the birth date left blank) in the list,
// and Enter goes to its field, which takes the date typed at once.
TEST_F(TeclasDasFichas, PendenciaDaListaPeloEnter)
{
    NovaCompleta();
    Ficha(Espolio, "outra ficha");
    Teclas("F5");
    Etapa("pendencias");
    Caixa("Verificação de Pendências", [this] {
        Teclas("Down");
        Teclas("Return");
    });
    NascimentoPelaPendencia();
}

} // namespace
} // namespace zirk::caixapreta
