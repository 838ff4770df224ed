// The cells of every grid of the program (the months of the incomes from individuals, the rural receipts
// in Brazil, the herd, the variable-income markets, the funds' worksheet), typed as a person types them:
// the longest value a cell holds (11 integer digits with its cents, its points and, where a loss is taken,
// its minus; the herd's 8) walked through by every key that leaves a cell and by the sheet chosen again,
// and pasted; Escape in a cell, then the keys that walk on; Left and Right inside a cell just typed. Each
// journey keeps where each key takes the cursor as the table of the grids in docs/keyboard.md says, and
// the declaration's file must then hold every cell of the grid as the journey left it.
#include "CaixaPreta.h"
#include "Sorteio.h"

#include <functional>
#include <map>
#include <optional>
#include <ostream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace zirk::caixapreta {
namespace {

// A cell as the grid shows it: its row and its column among the value cells, both from 1.
struct Celula
{
    int linha = 1;
    int coluna = 1;
    auto operator<=>(const Celula &) const = default;
};

enum class Grade { RendPF, ReceitasRurais, Rebanho, Mercados, Fundos };

void PrintTo(Grade grade, std::ostream *saida)
{
    constexpr const char *nomes[] = {"RendPF", "ReceitasRurais", "Rebanho", "Mercados", "Fundos"};
    *saida << nomes[static_cast<int>(grade)];
}

// Where the file keeps a grid's cells: the elements at `caminho` named `item`, one per model row, each
// cell an attribute; `atributo` names the attribute of a cell (empty for a cell the sheet works out).
struct Lugar
{
    std::string caminho;
    std::string item;
    int itens = 0;
    std::function<std::pair<int, std::string>(Celula)> atributo;
};

// What the journeys need of a grid: how it is shown, its value cells (as the sheet shows them), which
// of them take a loss, the longest values its cells hold and where the file keeps them.
struct DescricaoDaGrade
{
    Grade grade;
    // The menu keys that show the sheet's group; the sheet's place in "Fichas", and another sheet of the
    // group to leave it for.
    std::vector<std::string> grupo;
    int ficha = 0;
    int outraFicha = 0;
    // The rural receipts offer the import of the rural cash book while the declaration holds none.
    bool ofereceImportacao = false;
    // A sheet that every load shows on its first cell (the markets' January, the funds' worksheet).
    bool voltaAoInicio = false;
    int linhas = 0;
    int colunas = 0;
    std::function<bool(Celula)> digitavel = [](Celula) {
        return true;
    };
    std::function<bool(Celula)> negativo = [](Celula) {
        return false;
    };
    // The longest value a cell holds with its points, another without them, a third with them.
    std::string maior;
    std::string maiorSemPontos;
    std::string outroComPontos;
    std::vector<Lugar> lugares;
};

const std::vector<DescricaoDaGrade> &Grades()
{
    static const std::vector<DescricaoDaGrade> grades = [] {
        std::vector<DescricaoDaGrade> todas;
        const std::string onze = "12.345.678.901,23";
        {
            DescricaoDaGrade rendPF {Grade::RendPF, {}, RendPF, Isentos};
            rendPF.linhas = 12;
            rendPF.colunas = 7;
            rendPF.maior = onze;
            rendPF.maiorSemPontos = "98765432109,87";
            rendPF.outroComPontos = "1.234.567.890,12";
            const char *colunas[] = {
                "RendPF",     "RendExterior", "PrevidenciaOficial", "DeducaoDependentes", "PensaoAlimenticia",
                "LivroCaixa", "CarneLeao"};
            rendPF.lugares = {{"RendsPF", "RendimentoPFExterior", 12, [colunas](Celula c) {
                                   return std::pair {c.linha, std::string(colunas[c.coluna - 1])};
                               }}};
            todas.push_back(rendPF);
        }
        {
            DescricaoDaGrade receitas {Grade::ReceitasRurais, {"Alt+P", "R", "B"}, 1, 0, true};
            receitas.linhas = 12;
            receitas.colunas = 2;
            receitas.maior = onze;
            receitas.maiorSemPontos = "98765432109,87";
            receitas.outroComPontos = "1.234.567.890,12";
            receitas.lugares
                = {{"ATIVIDADERURAL_BRASIL/RDsAR", "RDAR", 12, [](Celula c) {
                        return std::pair {
                            c.linha,
                            std::string(c.coluna == 1 ? "ReceitaBrutaMensal" : "DespesaCusteioInvestimento")};
                    }}};
            todas.push_back(receitas);
        }
        {
            DescricaoDaGrade rebanho {Grade::Rebanho, {"Alt+P", "R", "B"}, 3, 0};
            rebanho.linhas = 5;
            rebanho.colunas = 5;
            rebanho.maior = "12.345.678,99";
            rebanho.maiorSemPontos = "87654321,09";
            rebanho.outroComPontos = "1.234.567,89";
            const char *colunas[] = {"EstoqueInicial", "Aquisicoes", "Nascidos", "ConsumosPerdas", "Vendas"};
            rebanho.lugares = {{"ATIVIDADERURAL_BRASIL/RebanhosAR", "RebanhoAR", 5, [colunas](Celula c) {
                                    return std::pair {c.linha, std::string(colunas[c.coluna - 1])};
                                }}};
            todas.push_back(rebanho);
        }
        {
            DescricaoDaGrade mercados {Grade::Mercados, {"Alt+P", "V"}, 0, 1, false, true};
            mercados.linhas = 13;
            mercados.colunas = 2;
            mercados.negativo = [](Celula) {
                return true;
            };
            mercados.maior = onze;
            mercados.maiorSemPontos = "98765432109,87";
            mercados.outroComPontos = "1.234.567.890,12";
            const char *nomes[]
                = {"MercVistaAcoes",    "MercVistaOuro",       "MercVistaOuroFora", "MercOpcoesAcoes",
                   "MercOpcoesOuro",    "MercOpcoesForaBolsa", "MercOpcoesOutros",  "MercFuturoDolarEUA",
                   "MercFuturoIndices", "MercFuturoJuros",     "MercFuturoOutros",  "MercTermoAcoesOuro",
                   "MercTermoOutros"};
            for (int coluna : {1, 2})
                mercados.lugares.push_back(
                    {"RendaVariaveis/RendaVariavel[1]", coluna == 1 ? "GCComuns" : "GCDayTrade", 1,
                     [coluna, nomes](Celula c) {
                         return std::pair {
                             1, c.coluna == coluna ? std::string(nomes[c.linha - 1]) : std::string()};
                     }});
            todas.push_back(mercados);
        }
        {
            // The months across, the worksheet's seven lines down: the result of each month, the loss
            // carried into January and the tax paid are typed, the other lines worked out.
            DescricaoDaGrade fundos {Grade::Fundos, {"Alt+P", "V"}, 1, 0, false, true};
            fundos.linhas = 7;
            fundos.colunas = 12;
            fundos.digitavel = [](Celula c) {
                return c.linha == 1 || c.linha == 7 || (c.linha == 2 && c.coluna == 1);
            };
            fundos.negativo = [](Celula c) {
                return c.linha == 1;
            };
            fundos.maior = onze;
            fundos.maiorSemPontos = "98765432109,87";
            fundos.outroComPontos = "1.234.567.890,12";
            fundos.lugares = {{"RendaVariaveisPlanilha", "RendaVariavelPlanilha", 12, [](Celula c) {
                                   const char *linhas[] = {
                                       "ResutadoLiqMes", "ResutadoNegMesAnt", "", "", "", "", "ImpostoPago"};
                                   return std::pair {c.coluna, std::string(linhas[c.linha - 1])};
                               }}};
            todas.push_back(fundos);
        }
        return todas;
    }();
    return grades;
}

// Where a key that leaves a cell takes the cursor (docs/keyboard.md, "The grids"): Enter, Tab and
// Right the next cell to the right, Shift+Tab and Left the previous one, Down and Up the next and the
// previous one downwards, all wrapping within the grid; Page Down and Page Up the column's last and first
// cell, End and Home the row's; a cell the sheet works out passed over, in the same direction or back
// into the grid where the key jumps to an edge.
class Caminho
{
public:
    explicit Caminho(const DescricaoDaGrade &grade)
        : m_grade(grade)
    {
    }

    Celula Destino(Celula celula, const std::string &tecla) const
    {
        Celula destino = Passo(celula, tecla);
        for (int passos = 0; !m_grade.digitavel(destino) && passos < m_grade.linhas * m_grade.colunas;
             ++passos)
            destino = Passo(destino, Passagem(tecla));
        return destino;
    }

private:
    static std::string Passagem(const std::string &tecla)
    {
        const std::map<std::string, std::string> passagens
            = {{"PgUp", "Down"}, {"PgDown", "Up"}, {"Home", "Right"}, {"End", "Left"}, {"Shift+Tab", "Left"}};
        const auto passagem = passagens.find(tecla);
        return passagem == passagens.end() ? tecla : passagem->second;
    }

    Celula Passo(Celula c, const std::string &tecla) const
    {
        const int linhas = m_grade.linhas;
        const int colunas = m_grade.colunas;
        if (tecla == "Tab" || tecla == "Return" || tecla == "Right")
            return c.coluna < colunas ? Celula {c.linha, c.coluna + 1}
                                      : Celula {c.linha < linhas ? c.linha + 1 : 1, 1};
        if (tecla == "Shift+Tab" || tecla == "Left")
            return c.coluna > 1 ? Celula {c.linha, c.coluna - 1}
                                : Celula {c.linha > 1 ? c.linha - 1 : linhas, colunas};
        if (tecla == "Down")
            return c.linha < linhas ? Celula {c.linha + 1, c.coluna}
                                    : Celula {1, c.coluna < colunas ? c.coluna + 1 : 1};
        if (tecla == "Up")
            return c.linha > 1 ? Celula {c.linha - 1, c.coluna}
                               : Celula {linhas, c.coluna > 1 ? c.coluna - 1 : colunas};
        if (tecla == "PgDown")
            return {linhas, c.coluna};
        if (tecla == "PgUp")
            return {1, c.coluna};
        if (tecla == "End")
            return {c.linha, colunas};
        if (tecla == "Home")
            return {c.linha, 1};
        throw std::invalid_argument("no walk for the key " + tecla);
    }

    const DescricaoDaGrade &m_grade;
};

class CelulasDasGrades : public CaixaPreta, public ::testing::WithParamInterface<Grade>
{
protected:
    const DescricaoDaGrade &G() const { return Grades()[static_cast<size_t>(GetParam())]; }

    void Abrir()
    {
        NovaCompleta();
        if (!G().grupo.empty())
            Menu(G().grupo, "grupo da grade");
        MostrarFicha();
    }

    // The sheet shown from the "Fichas" menu (chosen again, when it is the one shown already): what was
    // typed in the cell is stored first.
    void MostrarFicha()
    {
        Guardar();
        Ficha(G().ficha, "grade");
        if (G().ofereceImportacao && m_valores.empty())
            Caixa("Importação de dados de Atividade Rural", "Escape");
        if (G().voltaAoInicio)
            m_cursor = {1, 1};
    }

    // A value typed into the cell the cursor is on, over the text Tab (or any key) selected in it.
    void Valor(const std::string &texto)
    {
        Digitar(texto);
        m_digitado = texto;
    }

    // A value copied in another program and pasted over the cell's text.
    void Colar(const std::string &texto)
    {
        CopiadoDeOutroPrograma(texto);
        Teclas("Ctrl+v");
        m_digitado = texto;
    }

    void Tecla(const std::string &tecla)
    {
        Teclas(tecla);
        Guardar();
        m_cursor = Caminho(G()).Destino(m_cursor, tecla);
    }

    // Home, and a text typed before what was typed in the cell.
    void AntesDoTexto(const std::string &texto)
    {
        Teclas("Home");
        Digitar(texto);
        m_digitado = texto + m_digitado.value_or("");
    }

    // Escape: what was typed in the cell is given up, the cell holding its stored value.
    void Esc()
    {
        Teclas("Escape");
        m_digitado.reset();
    }

    Celula Cursor() const { return m_cursor; }
    bool Negativo() const { return G().negativo(m_cursor); }

    // The file must hold every cell of the grid as the journey left it: what was last stored in it, and
    // nothing in the cells never typed.
    void ConferirGrade()
    {
        Guardar();
        Ficha(G().outraFicha, "saida da grade");
        for (const Lugar &lugar : G().lugares) {
            ConteudoEsperado esperado {lugar.caminho, lugar.item, true, std::vector<Atributos>(lugar.itens)};
            for (int linha = 1; linha <= G().linhas; ++linha)
                for (int coluna = 1; coluna <= G().colunas; ++coluna) {
                    const Celula celula {linha, coluna};
                    const auto [item, atributo] = lugar.atributo(celula);
                    if (!G().digitavel(celula) || atributo.empty())
                        continue;
                    const auto valor = m_valores.find(celula);
                    esperado.itens[item - 1][atributo]
                        = valor == m_valores.end() ? "0" : ValorGravado(valor->second);
                }
            ConferirConteudo(esperado);
        }
    }

private:
    void Guardar()
    {
        if (m_digitado)
            m_valores[m_cursor] = *m_digitado;
        m_digitado.reset();
    }

    Celula m_cursor;
    std::optional<std::string> m_digitado;
    std::map<Celula, std::string> m_valores;
};

// The longest values a cell holds, typed with their points and without, and pasted, survive every visit:
// every key that leaves a cell walks through them, the sheet is chosen again, left and shown anew, and
// walked through once more. The cell's line was cut at 14 characters, its points counted, and each visit
// stored what was left (1.234.567.890,12 became 1234567890; a loss of eleven digits a tenth of itself).
TEST_P(CelulasDasGrades, ValorMaisLongoAtravessaAsVisitas)
{
    Abrir();
    Etapa("valores mais longos");
    Valor(G().maior);
    Tecla("Tab");
    Valor(Negativo() ? "-" + G().maior : G().maiorSemPontos);
    Tecla("Tab");
    Etapa("visitas");
    for (const char *tecla : {"Shift+Tab", "Shift+Tab", "Right", "Left", "Down", "Up", "PgDown", "PgUp",
                              "End", "Home", "Tab", "Shift+Tab"})
        Tecla(tecla);
    Etapa("a ficha escolhida de novo");
    MostrarFicha();
    for (const char *tecla : {"Tab", "Shift+Tab", "Right", "Left"})
        Tecla(tecla);
    Etapa("colagens com os pontos");
    Tecla("Down");
    Colar(G().outroComPontos);
    Tecla("Right");
    Valor(Negativo() ? "-" + G().outroComPontos : G().outroComPontos);
    Tecla("Return");
    Colar(Negativo() ? "-" + G().maior : G().maior);
    Tecla("Shift+Tab");
    for (const char *tecla : {"Shift+Tab", "Tab", "Tab", "Up", "Down"})
        Tecla(tecla);
    ConferirGrade();
    Etapa("a ficha mostrada de novo");
    MostrarFicha();
    for (const char *tecla : {"Tab", "Tab", "Shift+Tab", "Shift+Tab", "Down", "Right", "Left", "Up"})
        Tecla(tecla);
    ConferirGrade();
}

// Escape in a cell gives it back its stored value, and every key after it walks as from the cell being
// typed: Tab, Right, Home and Page Up to their cells, a value typed into the cell itself; so after the
// sheet is chosen again. Escape hid the cell's line, and the grid's own keys then took Tab and Right into
// the months' column of the next row, Home and Page Up to its first row; after the sheet chosen again
// they did so with no Escape.
TEST_P(CelulasDasGrades, TeclasDepoisDoEsc)
{
    Abrir();
    // A stock that the herd's outgoing counts typed below never pass.
    Valor("100000");
    Tecla("Tab");
    Etapa("Esc e Tab");
    Valor("888");
    Esc();
    Tecla("Tab");
    Valor("5");
    Tecla("Tab");
    Etapa("Esc e Right");
    Valor("777");
    Esc();
    Tecla("Right");
    Valor("6");
    Tecla("Down");
    Etapa("Esc e Home");
    Valor("444");
    Esc();
    Tecla("Home");
    Valor("3");
    Tecla("Right");
    Etapa("Esc e PgUp");
    Valor("222");
    Esc();
    Tecla("PgUp");
    Valor("4");
    Tecla("Down");
    Etapa("Esc e digitacao");
    Valor("111");
    Esc();
    Valor("9");
    Tecla("Shift+Tab");
    Etapa("a ficha escolhida de novo, PgUp e Home");
    MostrarFicha();
    Tecla("PgUp");
    Tecla("Home");
    Valor("7000");
    Tecla("Down");
    Valor("8");
    Tecla("Return");
    ConferirGrade();
}

// Left and Right leave a cell just typed at once, wherever the caret stands (at the end of what was
// typed, or moved back into it by Home), as they leave a cell walked through: the grid's own arrows
// moved the caret, and the next value was typed into the same cell.
TEST_P(CelulasDasGrades, SetasSaemDaCelulaDigitada)
{
    Abrir();
    // A stock that the herd's outgoing counts typed below never pass.
    Valor("100000");
    Tecla("Tab");
    Valor("1000");
    Tecla("Right");
    Valor("300");
    Tecla("Left");
    Valor("20");
    Tecla("Right");
    Valor(Negativo() ? "-50" : "50");
    Tecla("Down");
    Etapa("Left e Right com o cursor no meio");
    Valor("5");
    AntesDoTexto("4");
    Tecla("Left");
    Valor("9");
    AntesDoTexto("8");
    Tecla("Right");
    Valor("60");
    Tecla("Down");
    ConferirGrade();
}

std::string NomeDaGrade(const ::testing::TestParamInfo<Grade> &info)
{
    std::ostringstream nome;
    PrintTo(info.param, &nome);
    return nome.str();
}

INSTANTIATE_TEST_SUITE_P(Grades, CelulasDasGrades,
                         ::testing::Values(Grade::RendPF, Grade::ReceitasRurais, Grade::Rebanho,
                                           Grade::Mercados, Grade::Fundos),
                         NomeDaGrade);

} // namespace
} // namespace zirk::caixapreta
