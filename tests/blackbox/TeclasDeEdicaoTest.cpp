// The editing keys in every kind of control, as a person corrects what was typed: Delete and Backspace
// on a character and on a selection, Home and End, a selection by Shift typed over, undo, cut, copy and
// paste (of values another program copied: plain, with the currency, negative, too long, with letters),
// typing into a full field, Escape after typing. Each row of the table types its keys into a field of its
// own, one that holds a value typed and stored just before or one never typed, and the declaration's file
// must then hold what the person meant: no key swallowed, no paste stored as 0 or without its sign, no
// digit dropped for one typed where it did not fit.
#include "CaixaPreta.h"

#include <functional>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

namespace zirk::caixapreta {
namespace {

// The kinds of control the rows are typed into, each on a sheet where it has a field for every row.
enum class Controle {
    Moeda, // a debt's balance at 31/12/2005
    Codigo, // a debt's code, a box with a list
    Memo, // a debt's description
    Cpf, // a dependant's CPF, a masked line
    Cnpj, // a legal-entity source's CNPJ, a line of digits
    Data, // a dependant's birth date, a masked line
    Celula, // a month's cell of the incomes from individuals
    Rebanho, // a count of the herd, a cell with a rule of its own
    Quotas, // the number of quotas, a number with arrows
};

struct Caso
{
    Controle controle;
    std::string nome;
    // Typed and stored before the keys; empty for a field never typed.
    std::string guardado;
    // What another program copied before the keys; nothing when null.
    const char *copiado;
    // Text typed as it stands, "<Key>" pressed ("<Shift+Home>"), "<caixa:text>" a box holding the text,
    // answered by Enter.
    std::string teclas;
    // What the file holds once the field is left.
    std::string esperado;
};

// The key pressed that many times.
std::string Vezes(const std::string &tecla, int vezes)
{
    std::string teclas;
    for (int i = 0; i < vezes; ++i)
        teclas += "<" + tecla + ">";
    return teclas;
}

void PrintTo(Controle controle, std::ostream *saida)
{
    constexpr const char *nomes[]
        = {"Moeda", "Codigo", "Memo", "Cpf", "Cnpj", "Data", "Celula", "Rebanho", "Quotas"};
    *saida << nomes[static_cast<int>(controle)];
}

using C = Controle;

// Valid CPFs, none of them the taxpayer's.
constexpr const char *CpfA = "12345678909";
constexpr const char *CpfB = "98765432100";
constexpr const char *CpfC = "22233344405";
constexpr const char *CpfD = "45612378955";
constexpr const char *CpfE = "74185296355";
constexpr const char *CpfF = "36925814755";
constexpr const char *CpfG = "15975348625";

constexpr const char *CodigoInvalido = "<caixa:Código de dívida/obrigação em branco ou inválido>";

const Caso Casos[] = {
    // Money: Delete was taken for a character typed, and swallowed; Escape put back the old value and
    // left the typed one stored; a paste with a minus stored 0.
    {C::Moeda, "Delete num caractere guardado", "200000", nullptr, "<Home><Delete><Delete>25", "250000"},
    {C::Moeda, "Delete num caractere novo", "", nullptr, "1200<Home><Delete>", "200"},
    {C::Moeda, "Delete na selecao", "1200", nullptr, "<End><Shift+Left><Shift+Left><Delete>", "12"},
    {C::Moeda, "Delete no valor inteiro selecionado", "1200", nullptr, "<Delete>", "0"},
    {C::Moeda, "Backspace", "1200", nullptr, "<End><BackSpace><BackSpace>5", "125"},
    {C::Moeda, "Home e End", "34", nullptr, "<Home>1<End>5", "1345"},
    {C::Moeda, "Shift+Home e digitacao", "1200", nullptr, "<End><Shift+Home>300", "300"},
    {C::Moeda, "Shift+End e digitacao", "", nullptr, "987<Home><Shift+End>45", "45"},
    {C::Moeda, "Ctrl+Z", "1200", nullptr, "<End>5<Ctrl+z>", "1200"},
    {C::Moeda, "Alt+Backspace desfaz", "1200", nullptr, "<End>5<Alt+BackSpace>", "1200"},
    {C::Moeda, "colado simples", "", "1234,56", "<Ctrl+v>", "1234,56"},
    {C::Moeda, "colado com o real", "200000", "R$ 1.234,56", "<Ctrl+v>", "200000"},
    {C::Moeda, "colado negativo", "500", "-150,00", "<Ctrl+v><caixa:Valor negativo>", "500"},
    {C::Moeda, "colado longo demais", "500", "123456789012345", "<Ctrl+v>", "500"},
    {C::Moeda, "colado com letras", "500", "12a4", "<Ctrl+v>", "500"},
    {C::Moeda, "colado um CPF", "500", "123.456.789-09", "<Ctrl+v>", "500"},
    {C::Moeda, "digitado num campo cheio", "12345678901", nullptr, "<End>2<Home>3", "12345678901"},
    {C::Moeda, "digitado sobre o campo cheio", "12345678901", nullptr, "77", "77"},
    {C::Moeda, "Esc depois de digitar num guardado", "2520", nullptr, "777<Escape>", "2520"},
    {C::Moeda, "Esc depois de digitar num novo", "", nullptr, "100<Escape>", "0"},
    // Copied and cut in the program itself: last, so that the other program's copies come before.
    {C::Moeda, "Ctrl+X e Ctrl+V", "1234,56", nullptr, "<Ctrl+x>7<Shift+Home><Ctrl+v>", "1234,56"},
    {C::Moeda, "Ctrl+C e Ctrl+V", "", nullptr, "50<Shift+Home><Ctrl+c><End><Ctrl+v>", "5050"},

    // A code box with its list.
    {C::Codigo, "Delete num caractere", "16", nullptr, "<End><Left><Delete>4", "14"},
    {C::Codigo, "Delete na selecao", "11", nullptr, "<Delete>15", "15"},
    {C::Codigo, "Backspace", "16", nullptr, "<End><BackSpace>2", "12"},
    {C::Codigo, "Home e End", "", nullptr, "5<Home>1", "15"},
    {C::Codigo, "Shift+Home e digitacao", "11", nullptr, "<End><Shift+Home>14", "14"},
    {C::Codigo, "Ctrl+Z", "11", nullptr, "6<Ctrl+z>", "11"},
    {C::Codigo, "Alt+Backspace desfaz", "11", nullptr, "6<Alt+BackSpace>", "11"},
    {C::Codigo, "colado simples", "", "13", "<Ctrl+v>", "13"},
    {C::Codigo, "colado sobre o guardado", "11", "16", "<Ctrl+v>", "16"},
    {C::Codigo, "colado longo demais", "", "1415", "<Ctrl+v>", "14"},
    {C::Codigo, "colado com letras", "11", "1A", std::string("<Ctrl+v>") + CodigoInvalido + "12", "12"},
    {C::Codigo, "digitado num campo cheio", "11", nullptr, "<End>3", "11"},
    {C::Codigo, "Esc depois de digitar", "11", nullptr, "13<Escape>", "13"},

    // A description: Tab into it selected nothing, and what was typed was added to the text.
    {C::Memo, "Tab seleciona tudo", "CASA NA PRAIA", nullptr, "BELA CASA", "BELA CASA"},
    {C::Memo, "Delete num caractere", "CASA NA PRAIA", nullptr, "<Ctrl+Home>" + Vezes("Delete", 4) + "SALA",
     "SALA NA PRAIA"},
    {C::Memo, "Delete na selecao", "CASA NA PRAIA", nullptr, "<Delete>SITIO", "SITIO"},
    {C::Memo, "Backspace", "CASA NA PRAIA", nullptr, "<Ctrl+End>" + Vezes("BackSpace", 5) + "SERRA",
     "CASA NA SERRA"},
    {C::Memo, "Home e End", "", nullptr, "NA PRAIA<Home>CASA <End> VELHA", "CASA NA PRAIA VELHA"},
    {C::Memo, "Shift+Home e digitacao", "CASA NA PRAIA", nullptr, "<End><Shift+Home>LOJA", "LOJA"},
    {C::Memo, "colado com quebra de linha", "", "CASA\nNA PRAIA", "<Ctrl+v>", "CASA NA PRAIA"},
    {C::Memo, "colado sobre o guardado", "CASA", "APARTAMENTO", "<Ctrl+v>", "APARTAMENTO"},
    {C::Memo, "Esc depois de digitar", "CASA", nullptr, "<End> X<Escape>", "CASA X"},
    {C::Memo, "Ctrl+X e Ctrl+V", "CASA NA PRAIA", nullptr, "<Ctrl+x>TERRENO E <Ctrl+v>",
     "TERRENO E CASA NA PRAIA"},

    // A CPF: Tab into it put the cursor on its first blank, where Delete took one digit.
    {C::Cpf, "Tab seleciona tudo", CpfA, nullptr, CpfB, CpfB},
    {C::Cpf, "Delete no guardado selecionado", CpfC, nullptr, "<Delete>", ""},
    {C::Cpf, "Backspace esvazia do fim", CpfC, nullptr, Vezes("BackSpace", 11) + CpfD, CpfD},
    {C::Cpf, "Shift+End e digitacao", CpfA, nullptr, std::string("<Home><Shift+End>") + CpfE, CpfE},
    {C::Cpf, "Home e digitacao por cima", CpfF, nullptr, std::string("<Home>") + CpfB, CpfB},
    {C::Cpf, "colado com a mascara", "", "123.456.789-09", "<Ctrl+v>", CpfA},
    {C::Cpf, "colado sobre o guardado", CpfB, CpfG, "<Ctrl+v>", CpfG},
    {C::Cpf, "Esc depois de digitar", "", nullptr, std::string(CpfD) + "<Escape>", CpfD},

    // A CNPJ typed without its mask: 14 digits, a number pasted with its punctuation taken as digits.
    {C::Cnpj, "Tab seleciona tudo", "11222333000181", nullptr, "33444555000181", "33444555000181"},
    {C::Cnpj, "Delete na selecao", "11222333000181", nullptr, "<Delete>60701190000104", "60701190000104"},
    {C::Cnpj, "Backspace esvazia do fim", "11222333000181", nullptr,
     "<End>" + Vezes("BackSpace", 14) + "12345678000195", "12345678000195"},
    {C::Cnpj, "Delete num caractere", "", nullptr, "61122233300018<Home><Delete><End>1", "11222333000181"},
    {C::Cnpj, "digitado num campo cheio", "11222333000181", nullptr, "<End>9", "11222333000181"},
    {C::Cnpj, "Ctrl+Z", "11222333000181", nullptr, "33444555000181<Ctrl+z>", "11222333000181"},
    {C::Cnpj, "colado com a pontuacao", "", "60.701.190/0001-04", "<Ctrl+v>", "60701190000104"},
    {C::Cnpj, "colado com letras", "11222333000181", "11.222.333/0001-8X", "<Ctrl+v>", "11222333000181"},
    {C::Cnpj, "colado longo demais", "11222333000181", "334445550001819", "<Ctrl+v>", "11222333000181"},
    {C::Cnpj, "Esc depois de digitar", "", nullptr, "12345678000195<Escape>", "12345678000195"},

    // A birth date, in its mask.
    {C::Data, "Tab seleciona tudo", "01012000", nullptr, "02022002", "02/02/2002"},
    {C::Data, "Delete no guardado selecionado", "01012000", nullptr, "<Delete>", ""},
    {C::Data, "Backspace", "01012000", nullptr, "<End>" + Vezes("BackSpace", 4) + "2003", "01/01/2003"},
    {C::Data, "Home e digitacao", "01012000", nullptr, "<Home>15", "15/01/2000"},
    {C::Data, "colado com a mascara", "", "03/04/2001", "<Ctrl+v>", "03/04/2001"},

    // A cell of the months' grid: a paste went round the cell's key rule, and a digit typed inside a full
    // cell pushed the last one out.
    {C::Celula, "Delete no guardado selecionado", "1200", nullptr, "<Delete>", "0"},
    {C::Celula, "Backspace no guardado selecionado", "1200", nullptr, "<BackSpace>7", "7"},
    {C::Celula, "Delete num caractere", "", nullptr, "1200<Home><Delete>", "200"},
    {C::Celula, "Backspace", "", nullptr, "1200<BackSpace>5", "1205"},
    {C::Celula, "Home e digitacao", "", nullptr, "34<Home>1", "134"},
    {C::Celula, "Shift+Home e digitacao", "", nullptr, "987<Shift+Home>45", "45"},
    {C::Celula, "digito dentro da celula cheia", "", nullptr,
     "12345678901<Left><Left><Left>5<caixa:Valor Inválido!>", "12345678901"},
    {C::Celula, "Alt+Backspace desfaz", "", nullptr, "12<Alt+BackSpace>", "0"},
    {C::Celula, "colado simples", "", "1.234,56", "<Ctrl+v>", "1234,56"},
    {C::Celula, "colado negativo", "500", "-150,00", "<Ctrl+v><caixa:Valor negativo>", "500"},
    {C::Celula, "colado um CPF", "500", "123.456.789-09", "<Ctrl+v>", "500"},
    {C::Celula, "colado com o real", "500", "R$ 1.234,56", "<Ctrl+v>", "500"},
    {C::Celula, "colado longo demais", "500", "123456789012345", "<Ctrl+v>", "500"},
    {C::Celula, "Esc depois de digitar", "", nullptr, "100<Escape>", "0"},

    // The herd: 8 integer digits at most, typed or pasted.
    {C::Rebanho, "nono digito digitado", "", nullptr, "123456789", "12345678"},
    {C::Rebanho, "colado longo demais", "100", "1234567890", "<Ctrl+v>", "100"},
    {C::Rebanho, "colado negativo", "100", "-150", "<Ctrl+v><caixa:Valor negativo>", "100"},
    {C::Rebanho, "colado com pontos de milhar", "", "1.000.000", "<Ctrl+v>", "1000000"},
    {C::Rebanho, "Delete num caractere", "", nullptr, "1500<Home><Delete>", "500"},
    {C::Rebanho, "Delete no guardado selecionado", "100", nullptr, "<Delete>", "0"},

    // The number of quotas, the one field of its kind: each row enters it again as the sheet opens, the
    // number selected. The first change after the sheet opens tells how the later quotas bear interest.
    {C::Quotas, "digitado sobre o numero", "", nullptr, "3<caixa:juros SELIC>", "3"},
    {C::Quotas, "Backspace e digitacao", "", nullptr, "<End><BackSpace>5<caixa:juros SELIC>", "5"},
    {C::Quotas, "Delete e saida", "", nullptr, "<Delete>", "5"},
    {C::Quotas, "seta para cima", "", nullptr, "<Up><caixa:juros SELIC>", "6"},
    {C::Quotas, "colado", "", "2", "<Ctrl+v><caixa:juros SELIC>", "2"},
    {C::Quotas, "colado com letras", "", "x", "<Ctrl+v>", "2"},
    {C::Quotas, "acima do maximo", "", nullptr, "9<caixa:juros SELIC><caixa:até 8 (oito) quotas>", "8"},
};

// The people of the rows that type a dependant, in the rows' order.
const char *const Nomes[] = {"ANA",  "BRUNO", "CARLA", "DANIEL", "ELISA",  "FABIO", "GABRIELA",
                             "HUGO", "IRENE", "JORGE", "LUCIA",  "MARCOS", "NAIR",  "OTAVIO"};

class TeclasDeEdicao : public CaixaPreta, public ::testing::WithParamInterface<Controle>
{
protected:
    // The rows of the control, in the table's order.
    static std::vector<const Caso *> Linhas(Controle controle)
    {
        std::vector<const Caso *> linhas;
        for (const Caso &caso : Casos)
            if (caso.controle == controle)
                linhas.push_back(&caso);
        return linhas;
    }

    // Types a row's keys: text as it stands, "<Key>" pressed, "<caixa:text>" a box answered by Enter.
    void Executar(const std::string &teclas)
    {
        std::string texto;
        const auto digitarTexto = [&] {
            if (!texto.empty())
                Digitar(texto);
            texto.clear();
        };
        for (size_t i = 0; i < teclas.size();) {
            if (teclas[i] != '<') {
                texto += teclas[i++];
                continue;
            }
            digitarTexto();
            const size_t fim = teclas.find('>', i);
            const std::string tecla = teclas.substr(i + 1, fim - i - 1);
            if (tecla.rfind("caixa:", 0) == 0)
                Caixa(tecla.substr(6));
            else
                Teclas(tecla);
            i = fim + 1;
        }
        digitarTexto();
    }

    // The row typed into the field that has the keyboard: the value stored first (typed, the field left
    // and entered again as a person goes back to correct it: by default Tab, then Shift+Tab), what
    // another program copied, then the row's keys.
    void Corrigir(const Caso &caso, const std::function<void()> &sairEVoltar = nullptr)
    {
        Etapa(caso.nome);
        if (!caso.guardado.empty()) {
            Digitar(caso.guardado);
            if (sairEVoltar) {
                sairEVoltar();
            } else {
                Tab();
                Teclas("Shift+Tab");
            }
        }
        if (caso.copiado)
            Tela().Copiar(caso.copiado);
        Executar(caso.teclas);
    }

    // A debt for each row, the row typed into its code, its description or its balance at 31/12/2005.
    void Dividas(Controle controle)
    {
        Ficha(FichaCompleta::Dividas, "dividas");
        ConteudoEsperado esperado {"Dividas", "Divida", false, {}};
        const std::vector<const Caso *> linhas = Linhas(controle);
        for (size_t i = 0; i < linhas.size(); ++i) {
            const Caso &caso = *linhas[i];
            const std::string descricao = std::string("DIVIDA ") + static_cast<char>('A' + i);
            const std::string valor = std::to_string(i + 1);
            switch (controle) {
            case Controle::Moeda:
                Campo("11");
                Campo(descricao);
                Corrigir(caso);
                Tab(2);
                esperado.itens.push_back({{"Discriminacao", descricao}, {"ValorAnoAnterior", caso.esperado}});
                break;
            case Controle::Codigo:
                // A blank description is refused as it is left: the code stored is entered again from a
                // description typed.
                Corrigir(caso, [&] {
                    Tab();
                    Digitar(descricao);
                    Teclas("Shift+Tab");
                });
                Tab();
                if (caso.guardado.empty())
                    Digitar(descricao);
                Tab(3);
                esperado.itens.push_back({{"Codigo", caso.esperado}, {"Discriminacao", descricao}});
                break;
            default:
                Campo("11");
                Corrigir(caso);
                Tab();
                Campo(valor, 2);
                esperado.itens.push_back({{"Discriminacao", caso.esperado}, {"ValorAnoAnterior", valor}});
                break;
            }
        }
        Ficha(Espolio, "saida das dividas");
        ConferirConteudo(esperado);
    }

    // A dependant for each row (a relation that asks for no CPF whatever the age), the row typed into
    // the CPF or the birth date.
    void Dependentes(Controle controle)
    {
        Ficha(FichaCompleta::Dependentes, "dependentes");
        ConteudoEsperado esperado {"Dependentes", "Dependente", false, {}};
        const std::vector<const Caso *> linhas = Linhas(controle);
        for (size_t i = 0; i < linhas.size(); ++i) {
            const Caso &caso = *linhas[i];
            const std::string nome = std::string(Nomes[i]) + " DA SILVA";
            Campo("23");
            Campo(nome);
            if (controle == Controle::Cpf) {
                Corrigir(caso);
                Tab();
                Campo("01012000");
                esperado.itens.push_back({{"Nome", nome}, {"CPF", caso.esperado}});
                continue;
            }
            Tab();
            // Tab out of the date would start the next dependant: the date stored is left going back, and
            // entered again by Tab.
            Corrigir(caso, [this] {
                Teclas("Shift+Tab");
                Tab();
            });
            Tab();
            esperado.itens.push_back({{"Nome", nome}, {"DataNascimento", caso.esperado}});
        }
        Ficha(Espolio, "saida dos dependentes");
        ConferirConteudo(esperado);
    }

    // A source of the holder's incomes from legal entities for each row, the row typed into its CNPJ;
    // Tab out of its last amount starts the next source.
    void Fontes()
    {
        Ficha(RendPJ, "rendimentos de PJ");
        ConteudoEsperado esperado {"RendsPJ/Titular", "RendPJ", false, {}};
        const std::vector<const Caso *> linhas = Linhas(Controle::Cnpj);
        for (size_t i = 0; i < linhas.size(); ++i) {
            const std::string nome = "EMPRESA " + std::string(Nomes[i]);
            Campo(nome);
            Corrigir(*linhas[i]);
            Tab();
            for (const char *valor : {"1000", "0", "0"})
                Campo(valor);
            Tab();
            esperado.itens.push_back({{"NomeFontePagadora", nome}, {"CGCCPF", linhas[i]->esperado}});
        }
        Ficha(Espolio, "saida dos rendimentos");
        ConferirConteudo(esperado);
    }

    // A cell of a grid for each row, walked down its column and on to the next column's first row: the
    // months of the incomes from individuals, or the herd's species. A value stored is left by Tab to
    // the cell at its right and entered again by Shift+Tab.
    std::vector<Esperado> Grade(Controle controle, int linhasDaGrade,
                                const std::function<Esperado(int linha, int coluna)> &lugar)
    {
        std::vector<Esperado> esperados;
        const std::vector<const Caso *> linhas = Linhas(controle);
        for (size_t i = 0; i < linhas.size(); ++i) {
            const Caso &caso = *linhas[i];
            Corrigir(caso);
            Teclas("Down");
            Esperado esperado
                = lugar(static_cast<int>(i) % linhasDaGrade + 1, static_cast<int>(i) / linhasDaGrade);
            esperado.valor = caso.esperado;
            esperados.push_back(esperado);
        }
        return esperados;
    }

    // A balance to pay, which the tax computation parts in quotas: an income from a legal entity, the
    // summary shown.
    void ImpostoAPagar()
    {
        Ficha(RendPJ, "rendimento");
        for (const char *texto : {"EMPRESA UM", "11222333000181", "100000", "0", "0"})
            Campo(texto);
        Digitar("0");
        Menu({"Alt+P", "D"}, "resumo");
    }

    // The number of quotas of a balance to pay, entered again for each row as the tax computation opens
    // on it.
    void Quotas()
    {
        ImpostoAPagar();
        for (const Caso *caso : Linhas(Controle::Quotas)) {
            Ficha(1, "calculo do imposto");
            if (caso->copiado)
                Tela().Copiar(caso->copiado);
            Etapa(caso->nome);
            Executar(caso->teclas);
            Ficha(0, "saida do calculo");
            ConferirNoDisco({{"DadosDeclaracao", "NumeroQuotas", caso->esperado}});
        }
    }
};

// Every row of the control's kind is typed, each into a field of its own; the file then holds what each
// row meant, and only the boxes the rows expect have shown.
TEST_P(TeclasDeEdicao, ArquivoGuardaOQueSeQuis)
{
    const Controle controle = GetParam();
    CriarDeclaracao("11144477735", "MARIA DA SILVA", Modelo::Completa);
    switch (controle) {
    case Controle::Moeda:
    case Controle::Codigo:
    case Controle::Memo:
        Dividas(controle);
        break;
    case Controle::Cpf:
    case Controle::Data:
        Dependentes(controle);
        break;
    case Controle::Cnpj:
        Fontes();
        break;
    case Controle::Celula: {
        Ficha(RendPF, "rendimentos de pessoas fisicas");
        const char *colunas[] = {"RendPF", "RendExterior"};
        const auto esperados = Grade(controle, 12, [&](int mes, int coluna) {
            return Esperado {"RendsPF/RendimentoPFExterior[" + std::to_string(mes) + "]", colunas[coluna],
                             ""};
        });
        Menu({"Alt+P", "C"}, "saida da grade");
        ConferirNoDisco(esperados);
        break;
    }
    case Controle::Rebanho: {
        Menu({"Alt+P", "R", "B"}, "atividade rural no Brasil");
        Ficha(3, "rebanho");
        const char *colunas[] = {"EstoqueInicial", "Aquisicoes"};
        const auto esperados = Grade(controle, 5, [&](int especie, int coluna) {
            return Esperado {"ATIVIDADERURAL_BRASIL/RebanhosAR/RebanhoAR[" + std::to_string(especie) + "]",
                             colunas[coluna], ""};
        });
        Ficha(0, "saida do rebanho");
        ConferirNoDisco(esperados);
        break;
    }
    case Controle::Quotas:
        Quotas();
        break;
    }
}

std::string NomeDoControle(const ::testing::TestParamInfo<Controle> &info)
{
    std::ostringstream nome;
    PrintTo(info.param, &nome);
    return nome.str();
}

INSTANTIATE_TEST_SUITE_P(Controles, TeclasDeEdicao,
                         ::testing::Values(Controle::Moeda, Controle::Codigo, Controle::Memo, Controle::Cpf,
                                           Controle::Cnpj, Controle::Data, Controle::Celula,
                                           Controle::Rebanho, Controle::Quotas),
                         NomeDoControle);

// The sheets' own rules on what is corrected or pasted, each where a person meets it.
class CorrecoesNasFichas : public CaixaPreta
{
protected:
    void NovaCompleta() { CriarDeclaracao("11144477735", "MARIA DA SILVA", Modelo::Completa); }
};

// Lines 06 and 07 of the exclusive incomes take no minus: a negative amount pasted over the stored one is
// told as "Valor negativo" and the stored amount stays, never replaced by 0.
TEST_F(CorrecoesNasFichas, NegativoColadoNosExclusivosGuardaOValor)
{
    NovaCompleta();
    Ficha(Exclusivos, "exclusivos");
    Campo("500");
    Campo("RENDIMENTO DE OUTROS");
    Digitar("300");
    Etapa("negativo colado na linha 06");
    Tela().Copiar("-150,00");
    Teclas("Shift+Tab", 2);
    Teclas("Ctrl+v");
    Caixa("Valor negativo");
    Etapa("negativo colado na linha 07");
    Tab(2);
    Teclas("Ctrl+v");
    Caixa("Valor negativo");
    Tab();
    Ficha(Espolio, "saida dos exclusivos");
    ConferirNoDisco({{"RendTribExclusiva", "RendAplicacoesFinanceiras", "500"},
                     {"RendTribExclusiva", "DescricaoOutros", "RENDIMENTO DE OUTROS"},
                     {"RendTribExclusiva", "Outros", "300"}});
}

// A donation's CNPJ takes its 14 digits: a digit struck once more at the end is not taken.
TEST_F(CorrecoesNasFichas, CnpjDaDoacaoComQuatorzeDigitos)
{
    NovaCompleta();
    Ficha(Doacoes, "doacoes");
    Campo("334445550001819");
    Campo("PARTIDO DO TESTE");
    Digitar("100");
    Ficha(Espolio, "saida das doacoes");
    ConferirNoDisco({{"Eleicoes/Eleicao[1]", "NI", "33444555000181"},
                     {"Eleicoes/Eleicao[1]", "Descricao", "PARTIDO DO TESTE"},
                     {"Eleicoes/Eleicao[1]", "ValorDoacao", "100"}});
}

// A source's CNPJ copied with its punctuation from another program is pasted as its digits.
TEST_F(CorrecoesNasFichas, CnpjPontuadoColadoNaFonte)
{
    NovaCompleta();
    Ficha(RendPJ, "rendimentos de PJ");
    Campo("EMPRESA UM");
    Tela().Copiar("11.222.333/0001-81");
    Teclas("Ctrl+v");
    Tab();
    for (const char *texto : {"30000", "1500", "5000"})
        Campo(texto);
    Digitar("0");
    Ficha(Espolio, "saida dos rendimentos");
    ConferirNoDisco({{"RendsPJ/Titular/RendPJ[1]", "NomeFontePagadora", "EMPRESA UM"},
                     {"RendsPJ/Titular/RendPJ[1]", "CGCCPF", "11222333000181"},
                     {"RendsPJ/Titular/RendPJ[1]", "RedimentoPJ", "30000"}});
}

// Escape in a money field of the income-statement wizard first puts back what the field held; the next
// Escape closes the wizard, which carries nothing, and the keys typed on reach the sheets.
TEST_F(CorrecoesNasFichas, EscFechaOAssistenteDepoisDeDesfazer)
{
    NovaCompleta();
    Menu({"Alt+P", "p"}, "assistente");
    Caixa("Assistente para preenchimento via Comprovante de Rendimentos", [this] {
        Teclas("Alt+N");
        Campo("EMPRESA X LTDA");
        Digitar("11222333000181");
        Teclas("Alt+N");
        Digitar("40000");
        Teclas("Escape");
        Teclas("Escape");
    });
    Ficha(RendPJ, "rendimentos de PJ");
    Campo("EMPRESA DOIS");
    Digitar("11222333000181");
    Ficha(Espolio, "saida dos rendimentos");
    ConferirNoDisco({{"RendsPJ/Titular/RendPJ[1]", "NomeFontePagadora", "EMPRESA DOIS"},
                     {"RendsPJ/Titular/RendPJ[1]", "RedimentoPJ", "0"},
                     {"RendsPJ/Titular/RendPJ[2]", "", ""}});
}

// Ctrl+Del on the rural receipts, a grid whose months are not emptied by it, leaves the cell typed as it
// was: the key is the window's command, not the cell's deletion of a word.
TEST_F(CorrecoesNasFichas, CtrlDelNaoApagaACelulaDasReceitasRurais)
{
    NovaCompleta();
    Menu({"Alt+P", "R", "B"}, "atividade rural no Brasil");
    Ficha(1, "receitas e despesas");
    Caixa("Importação de dados de Atividade Rural", "Escape");
    Digitar("1000");
    Tab();
    Digitar("200");
    Teclas("Shift+Tab");
    Teclas("Ctrl+Delete");
    Teclas("Down");
    Digitar("300");
    Ficha(0, "saida das receitas");
    ConferirNoDisco({{"ATIVIDADERURAL_BRASIL/RDsAR/RDAR[1]", "ReceitaBrutaMensal", "1000"},
                     {"ATIVIDADERURAL_BRASIL/RDsAR/RDAR[1]", "DespesaCusteioInvestimento", "200"},
                     {"ATIVIDADERURAL_BRASIL/RDsAR/RDAR[2]", "ReceitaBrutaMensal", "300"}});
}

// Ctrl+Del on the months of the incomes from individuals asks before it empties the month; answered
// "Não", the month stays whole, the cell being typed too.
TEST_F(CorrecoesNasFichas, CtrlDelRecusadoGuardaOMes)
{
    NovaCompleta();
    Ficha(RendPF, "rendimentos de pessoas fisicas");
    Digitar("1000");
    Tab();
    Digitar("200");
    Teclas("Shift+Tab");
    Teclas("Ctrl+Delete");
    Caixa("Confirma a exclusão da linha?", "Alt+N");
    Teclas("Down");
    Digitar("300");
    Menu({"Alt+P", "C"}, "saida da grade");
    ConferirNoDisco({{"RendsPF/RendimentoPFExterior[1]", "RendPF", "1000"},
                     {"RendsPF/RendimentoPFExterior[1]", "RendExterior", "200"},
                     {"RendsPF/RendimentoPFExterior[2]", "RendPF", "300"}});
}

// Leaving by a command after a refusal. Each control's value refused (as the control is left, or as it is
// pasted), then its sheet left at once by a command of the menus ("Preenchimento", "Declaração Completa"):
// the refusal is told once, the command goes on, and the file holds the value stored before, never the
// refused one.
struct RecusaDeixada
{
    Controle controle;
    std::string nome;
    // Typed once the control's sheet shows, in the table's notation: a value stored, and the keyboard back
    // in the control.
    std::string guardar;
    const char *copiado;
    // The keys the refusal comes of, its box included; and the boxes the command comes to.
    std::string recusa;
    std::string aposOComando;
    std::vector<Esperado> esperados;
};

const RecusaDeixada RecusasDeixadas[] = {
    {C::Moeda,
     "negativo colado",
     "11<Tab>CASA<Tab>500<Tab><Shift+Tab>",
     "-150,00",
     "<Ctrl+v><caixa:Valor negativo>",
     "",
     {{"Dividas/Divida[1]", "ValorAnoAnterior", "500"}}},
    {C::Codigo,
     "codigo sem linha colado",
     "11<Tab>CASA<Shift+Tab>",
     "1A",
     std::string("<Ctrl+v>") + CodigoInvalido,
     "",
     {{"Dividas/Divida[1]", "Codigo", "11"}, {"Dividas/Divida[1]", "Discriminacao", "CASA"}}},
    {C::Memo,
     "descricao apagada",
     "11<Tab>CASA<Tab><Shift+Tab>",
     nullptr,
     "<Delete><Tab><caixa:Preencha o campo de descrição>",
     "",
     {{"Dividas/Divida[1]", "Discriminacao", "CASA"}}},
    // The dependant's CPF refused after an undo, then the name refused, then a CPF cut short left by the
    // command itself: each time the dependant keeps what was stored.
    {C::Cpf,
     "CPF desfeito",
     std::string("23<Tab>ANA DA SILVA<Tab>") + CpfA + "<Tab><Shift+Tab>",
     nullptr,
     std::string(CpfB) + "<Ctrl+z><Tab><caixa:CPF>",
     "",
     {{"Dependentes/Dependente[1]", "CPF", CpfA}, {"Dependentes/Dependente[1]", "Nome", "ANA DA SILVA"}}},
    {C::Cpf,
     "nome com caracteres invalidos",
     "<Tab>",
     nullptr,
     "ANA @<Tab><caixa:Nome tem caracteres inválidos>",
     "",
     {{"Dependentes/Dependente[1]", "CPF", CpfA}, {"Dependentes/Dependente[1]", "Nome", "ANA DA SILVA"}}},
    {C::Cpf,
     "CPF pela metade",
     "<Tab><Tab>",
     nullptr,
     "987<Escape>",
     "<caixa:CPF>",
     {{"Dependentes/Dependente[1]", "CPF", CpfA}, {"Dependentes/Dependente[1]", "Nome", "ANA DA SILVA"}}},
    {C::Cnpj,
     "CNPJ com digitos errados",
     "EMPRESA UM<Tab>11222333000181<Tab><Shift+Tab>",
     nullptr,
     "11222333000100<Tab><caixa:CNPJ>",
     "",
     {{"RendsPJ/Titular/RendPJ[1]", "CGCCPF", "11222333000181"}}},
    // Tab out of the date would start the next dependant: the date stored is left going back.
    {C::Data,
     "data que nao existe",
     "23<Tab>ANA DA SILVA<Tab><Tab>01012000<Shift+Tab><Tab>",
     nullptr,
     "31022000<Tab><caixa:Data inválida>",
     "",
     {{"Dependentes/Dependente[1]", "DataNascimento", "01/01/2000"}}},
    {C::Celula,
     "dependentes fora do valor mensal",
     "1000<Tab><Tab><Tab>",
     nullptr,
     "100<Tab><caixa:O valor mensal para cada dependente>",
     "",
     {{"RendsPF/RendimentoPFExterior[1]", "RendPF", "1000"},
      {"RendsPF/RendimentoPFExterior[1]", "DeducaoDependentes", "0"}}},
    {C::Rebanho,
     "vendas acima do estoque",
     "100<Tab><Tab><Tab><Tab>",
     nullptr,
     "500<Tab><caixa:O total de consumo/perdas mais vendas>",
     "",
     {{"ATIVIDADERURAL_BRASIL/RebanhosAR/RebanhoAR[1]", "EstoqueInicial", "100"},
      {"ATIVIDADERURAL_BRASIL/RebanhosAR/RebanhoAR[1]", "Vendas", "0"}}},
    {C::Quotas,
     "letras coladas",
     "3<caixa:juros SELIC>",
     "x",
     "<Ctrl+v>",
     "",
     {{"DadosDeclaracao", "NumeroQuotas", "3"}}},
};

class SaidaPorComando : public TeclasDeEdicao
{
protected:
    // The control's sheet, from the identification, where each command leaves it.
    void MostrarFicha(Controle controle)
    {
        switch (controle) {
        case Controle::Moeda:
        case Controle::Codigo:
        case Controle::Memo:
            Ficha(FichaCompleta::Dividas, "dividas");
            break;
        case Controle::Cpf:
        case Controle::Data:
            Ficha(FichaCompleta::Dependentes, "dependentes");
            break;
        case Controle::Cnpj:
            Ficha(RendPJ, "rendimentos de PJ");
            break;
        case Controle::Celula:
            Ficha(RendPF, "rendimentos de pessoas fisicas");
            break;
        case Controle::Rebanho:
            Menu({"Alt+P", "R", "B"}, "atividade rural no Brasil");
            Ficha(3, "rebanho");
            break;
        case Controle::Quotas:
            Ficha(1, "calculo do imposto");
            break;
        }
    }
};

TEST_P(SaidaPorComando, GuardaOQueAntesSeGuardou)
{
    const Controle controle = GetParam();
    CriarDeclaracao("11144477735", "MARIA DA SILVA", Modelo::Completa);
    if (controle == Controle::Quotas)
        ImpostoAPagar();
    for (const RecusaDeixada &recusa : RecusasDeixadas) {
        if (recusa.controle != controle)
            continue;
        MostrarFicha(controle);
        Etapa(recusa.nome);
        Executar(recusa.guardar);
        if (recusa.copiado)
            Tela().Copiar(recusa.copiado);
        Executar(recusa.recusa);
        Menu({"Alt+P", "C"}, "saida pelo menu depois de " + recusa.nome);
        Executar(recusa.aposOComando);
        ConferirNoDisco(recusa.esperados);
    }
}

INSTANTIATE_TEST_SUITE_P(Controles, SaidaPorComando,
                         ::testing::Values(Controle::Moeda, Controle::Codigo, Controle::Memo, Controle::Cpf,
                                           Controle::Cnpj, Controle::Data, Controle::Celula,
                                           Controle::Rebanho, Controle::Quotas),
                         NomeDoControle);

} // namespace
} // namespace zirk::caixapreta
