// The editing keys in every kind of control, as a person corrects what is stored: Delete and Backspace
// on a character and on a selection, Home and End, a selection by Shift typed over, undo and redo, a word
// taken out by Ctrl+Backspace or Ctrl+Delete, cut, copy and paste (of values another program copied:
// plain, with the currency, negative, with an exponent or a plus sign, too long, with letters, with line
// breaks and tabs; by the keys and by the context menu's "Colar"), typing into a full field, Escape after
// typing. Each row of the table types its keys into a field of its own, one that holds a value stored on
// an earlier visit or one never typed. The values are stored on a first visit, and the declaration is
// closed and opened again, so that what the rows correct is what the program read back from its file;
// the file must then hold what the person meant: no key swallowed, no paste stored as 0 or without its
// sign, no digit dropped for one typed where it did not fit, no exponent, no line break.
//
// A row is added to the table alone; a kind of control is a sheet with a field for each row, whose two
// visits its walk (below, one function per kind) types.
#include "CaixaPreta.h"
#include "common/TeclasNaNotacao.h"

#include <algorithm>
#include <cstddef>
#include <functional>
#include <iterator>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

namespace zirk::caixapreta {
namespace {

using teste::Vezes;

// The kinds of control the rows are typed into, each on a sheet where it has a field for every row.
enum class Controle {
    Moeda, // a debt's balance at 31/12/2005
    Codigo, // a debt's code, a box with a list
    Memo, // a debt's description
    Linha, // a dependant's name, a plain line
    Cpf, // a dependant's CPF, a masked line
    Cnpj, // a legal-entity source's CNPJ, a line of digits
    Data, // a dependant's birth date, a masked line
    Banco, // the refund's branch, its digit, the account and its digit, in the rows' order
    Celula, // a month's cell of the incomes from individuals
    Rebanho, // a count of the herd, a cell with a rule of its own
    Quotas, // the number of quotas, a number with arrows
    // The other grids' cells, each corrected as the sheet loads it from the file.
    Receitas, // a month's cell of the rural receipts in Brazil
    Mercado, // a market's cell of the variable income
    Fundo, // a month's result in the funds' worksheet
    Prejuizo, // a money field that takes a loss: the result of a country of the rural activity abroad
};

struct Caso
{
    Controle controle;
    std::string nome;
    // Stored on the first visit; empty for a field never typed (in a list, the row's item is then a new
    // one, typed on the second visit after the stored ones).
    std::string guardado;
    // What another program copied before the keys; nothing when null.
    const char *copiado;
    // Text typed as it stands, "<Key>" pressed ("<Shift+Home>"), "<caixa:text>" a box holding the text,
    // answered by Enter. The context menu is opened by "<Menu>", its paste chosen by its letter.
    std::string teclas;
    // What the file holds once the field is left.
    std::string esperado;
};

void PrintTo(Controle controle, std::ostream *saida)
{
    constexpr const char *nomes[]
        = {"Moeda",  "Codigo",  "Memo",   "Linha",    "Cpf",     "Cnpj",  "Data",    "Banco",
           "Celula", "Rebanho", "Quotas", "Receitas", "Mercado", "Fundo", "Prejuizo"};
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
// The context menu's paste: "C&olar" of a line's menu, "Co&lar" of a description's.
constexpr const char *ColarPeloMenu = "<Menu>o";
constexpr const char *ColarPeloMenuDaDescricao = "<Menu>l";

const Caso Casos[] = {
    // Money: Delete was taken for a character typed, and swallowed; Escape put back the old value and
    // left the typed one stored; a paste with a minus stored 0; an exponent typed or pasted was stored
    // ("9E99"), and so was a plus sign; Ctrl+Backspace took the comma out and stored a hundred times the
    // value.
    {C::Moeda, "Delete num caractere guardado", "200000", nullptr, "<Home><Delete><Delete>25", "250000"},
    {C::Moeda, "Delete num caractere novo", "", nullptr, "1200<Home><Delete>", "200"},
    {C::Moeda, "Delete na selecao", "1200", nullptr, "<End><Shift+Left><Shift+Left><Delete>", "12"},
    {C::Moeda, "Delete no valor inteiro selecionado", "1200", nullptr, "<Delete>", "0"},
    {C::Moeda, "Backspace", "1200", nullptr, "<End><BackSpace><BackSpace>5", "125"},
    {C::Moeda, "Home e End", "34", nullptr, "<Home>1<End>5", "1345"},
    {C::Moeda, "Shift+Home e digitacao", "1200", nullptr, "<End><Shift+Home>300", "300"},
    {C::Moeda, "Shift+End e digitacao", "", nullptr, "987<Home><Shift+End>45", "45"},
    {C::Moeda, "Ctrl+Z", "1200", nullptr, "<End>5<Ctrl+z>", "1200"},
    {C::Moeda, "Ctrl+Shift+Z refaz", "1200", nullptr, "<End>5<Ctrl+z><Ctrl+Shift+z>", "12005"},
    {C::Moeda, "Alt+Backspace desfaz", "1200", nullptr, "<End>5<Alt+BackSpace>", "1200"},
    {C::Moeda, "Ctrl+Backspace na virgula", "1234,56", nullptr, "<End><Left><Left><Ctrl+BackSpace>",
     "1234,56"},
    {C::Moeda, "Ctrl+Delete na virgula", "1234,56", nullptr, "<End><Left><Left><Left><Ctrl+Delete>",
     "1234,56"},
    {C::Moeda, "expoente digitado", "999", nullptr, "<Home><Right>e", "999"},
    {C::Moeda, "expoente e sinal de mais digitados", "", nullptr, "+1E11", "111"},
    {C::Moeda, "maior valor", "", nullptr, "99.999.999.999,99", "99999999999,99"},
    {C::Moeda, "digito a mais no maior valor", "99999999999,99", nullptr, "<Home>9<End>9", "99999999999,99"},
    {C::Moeda, "colado simples", "", "1234,56", "<Ctrl+v>", "1234,56"},
    {C::Moeda, "colado com o real", "200000", "R$ 1.234,56", "<Ctrl+v>", "200000"},
    {C::Moeda, "colado negativo", "500", "-150,00", "<Ctrl+v><caixa:Valor negativo>", "500"},
    {C::Moeda, "colado longo demais", "500", "123456789012345", "<Ctrl+v>", "500"},
    {C::Moeda, "colado com letras", "500", "12a4", "<Ctrl+v>", "500"},
    {C::Moeda, "colado um CPF", "500", "123.456.789-09", "<Ctrl+v>", "500"},
    {C::Moeda, "colado com expoente", "500", "1e30", "<Ctrl+v>", "500"},
    {C::Moeda, "colado com expoente de doze digitos", "500", "1E11", "<Ctrl+v>", "500"},
    {C::Moeda, "colado com sinal de mais", "500", "+250", "<Ctrl+v>", "500"},
    {C::Moeda, "colado pelo menu de contexto", "500", "1.234,56", ColarPeloMenu, "1234,56"},
    {C::Moeda, "negativo colado pelo menu de contexto", "500", "-150,00",
     std::string(ColarPeloMenu) + "<caixa:Valor negativo>", "500"},
    {C::Moeda, "expoente colado pelo menu de contexto", "500", "9E99", ColarPeloMenu, "500"},
    {C::Moeda, "digitado num campo cheio", "12345678901", nullptr, "<End>2<Home>3", "12345678901"},
    {C::Moeda, "digitado sobre o campo cheio", "12345678901", nullptr, "77", "77"},
    {C::Moeda, "Esc depois de digitar num guardado", "2520", nullptr, "777<Escape>", "2520"},
    {C::Moeda, "Esc depois de digitar num novo", "", nullptr, "100<Escape>", "0"},
    // A point among the decimals pasted was dropped: "12,5.3" stored 12,53, where a cell refuses it whole.
    // Typed, the point is the key refused.
    {C::Moeda, "colado com ponto nos decimais", "500", "12,5.3", "<Ctrl+v>", "500"},
    {C::Moeda, "ponto nos decimais digitado", "", nullptr, "12,5.3", "12,53"},
    {C::Moeda, "Shift+Insert colado", "", "1.234,56", "<Shift+Insert>", "1234,56"},
    {C::Moeda, "Insert e digitacao", "1200", nullptr, "<End><Insert>5", "12005"},
    {C::Moeda, "Ctrl+Left e digitacao", "1234", nullptr, "<End><Ctrl+Left>9", "91234"},
    {C::Moeda, "Ctrl+Right e digitacao", "1234", nullptr, "<Home><Ctrl+Right>9", "12349"},
    // Entered by Tab, the whole amount selected, Ctrl+Backspace took its integer digits and its comma away
    // from before its decimals: "29060,29" left "29", and the digit typed next made 529.
    {C::Moeda, "Ctrl+Backspace no valor inteiro selecionado", "29060,29", nullptr, "<Ctrl+BackSpace>5", "5"},
    // Over a whole amount with no decimals, Ctrl+Backspace took nothing (Qt's line went from the
    // selection's end back to the start of its only word, and the selection collapsed): 52000 and a 5
    // typed next made 552000. Every key over the selection takes the selection.
    {C::Moeda, "Ctrl+Backspace no inteiro sem decimais selecionado", "52000", nullptr, "<Ctrl+BackSpace>5",
     "5"},
    {C::Moeda, "Ctrl+Delete no inteiro sem decimais selecionado", "52000", nullptr, "<Ctrl+Delete>5", "5"},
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
    // A code copied with a blank before it was cut to its length, the blank kept and the code refused.
    {C::Codigo, "colado com brancos em volta", "", " 12", "<Ctrl+v>", "12"},
    {C::Codigo, "Shift+Insert colado", "11", "13", "<Shift+Insert>", "13"},
    // A code taken from the list was no edit Ctrl+Z could take back.
    {C::Codigo, "Ctrl+Z depois da lista", "11", nullptr, "<Alt+Down><Down><Return><Ctrl+z>", "11"},
    {C::Codigo, "digitado num campo cheio", "11", nullptr, "<End>3", "11"},
    {C::Codigo, "Esc depois de digitar", "11", nullptr, "13<Escape>", "13"},

    // A description: Tab into it selected nothing, and what was typed was added to the text.
    {C::Memo, "Tab seleciona tudo", "CASA NA PRAIA", nullptr, "BELA CASA", "BELA CASA"},
    {C::Memo, "Delete num caractere", "CASA NA PRAIA", nullptr, "<Ctrl+Home>" + Vezes("Delete", 4) + "SALA",
     "SALA NA PRAIA"},
    {C::Memo, "Delete na selecao", "CASA NA PRAIA", nullptr, "<Delete>SITIO", "SITIO"},
    {C::Memo, "Backspace", "CASA NA PRAIA", nullptr, "<Ctrl+End>" + Vezes("BackSpace", 5) + "SERRA",
     "CASA NA SERRA"},
    {C::Memo, "Ctrl+Backspace apaga a palavra", "CASA NA PRAIA", nullptr, "<Ctrl+End><Ctrl+BackSpace>SERRA",
     "CASA NA SERRA"},
    {C::Memo, "Home e End", "", nullptr, "NA PRAIA<Home>CASA <End> VELHA", "CASA NA PRAIA VELHA"},
    {C::Memo, "Shift+Home e digitacao", "CASA NA PRAIA", nullptr, "<End><Shift+Home>LOJA", "LOJA"},
    {C::Memo, "Ctrl+Shift+Z refaz", "CASA", nullptr, "<Ctrl+End> VELHA<Ctrl+z><Ctrl+Shift+z>", "CASA VELHA"},
    {C::Memo, "colado com quebra de linha", "", "CASA\nNA PRAIA", "<Ctrl+v>", "CASA NA PRAIA"},
    {C::Memo, "colado com tabulacao", "", "CASA\tNA PRAIA", "<Ctrl+v>", "CASA NA PRAIA"},
    {C::Memo, "colado sobre o guardado", "CASA", "APARTAMENTO", "<Ctrl+v>", "APARTAMENTO"},
    {C::Memo, "colado pelo menu de contexto", "CASA", "SITIO\r\nNOVO", ColarPeloMenuDaDescricao,
     "SITIO NOVO"},
    {C::Memo, "Esc depois de digitar", "CASA", nullptr, "<End> X<Escape>", "CASA X"},
    {C::Memo, "Ctrl+X e Ctrl+V", "CASA NA PRAIA", nullptr, "<Ctrl+x>TERRENO E <Ctrl+v>",
     "TERRENO E CASA NA PRAIA"},

    // A plain line: a name pasted with a line break showed as two words and was stored with the break.
    {C::Linha, "Tab seleciona tudo", "ANA LIMA", nullptr, "BIA COSTA", "BIA COSTA"},
    {C::Linha, "Delete num caractere", "ANA LIMA", nullptr, "<Home><Delete>I", "INA LIMA"},
    {C::Linha, "Backspace", "ANA LIMA", nullptr, "<End><BackSpace><BackSpace>RA", "ANA LIRA"},
    {C::Linha, "Ctrl+Backspace apaga a palavra", "ANA LIMA", nullptr, "<End><Ctrl+BackSpace>SOUZA",
     "ANA SOUZA"},
    {C::Linha, "Ctrl+Delete apaga a palavra", "ANA LIMA", nullptr, "<Home><Ctrl+Delete>BIA ", "BIA LIMA"},
    // Over the name selected whole, Ctrl+Backspace left its last word ("CIA LIMA" left "LIMA", and the
    // name typed next joined it).
    {C::Linha, "Ctrl+Backspace no nome inteiro selecionado", "CIA LIMA", nullptr, "<Ctrl+BackSpace>BIA LIMA",
     "BIA LIMA"},
    {C::Linha, "Ctrl+Z", "ANA LIMA", nullptr, "<End> COSTA<Ctrl+z>", "ANA LIMA"},
    {C::Linha, "Ctrl+Shift+Z refaz", "ANA", nullptr, "<End> LIMA<Ctrl+z><Ctrl+Shift+z>", "ANA LIMA"},
    {C::Linha, "colado com quebra de linha", "", "ANA\nLIMA", "<Ctrl+v>", "ANA LIMA"},
    {C::Linha, "colado com tabulacao sobre o guardado", "BIA", "ANA\tLIMA", "<Ctrl+v>", "ANA LIMA"},
    {C::Linha, "colado pelo menu de contexto", "", "MARIA\r\nSOUZA", ColarPeloMenu, "MARIA SOUZA"},
    {C::Linha, "Ctrl+Left e digitacao", "ANA LIMA", nullptr, "<End><Ctrl+Left>X", "ANA XLIMA"},
    {C::Linha, "Ctrl+Right e digitacao", "ANA LIMA", nullptr, "<Home><Ctrl+Right>BIA ", "ANA BIA LIMA"},
    {C::Linha, "Shift+Insert colado", "", "MARIA SOUZA", "<Shift+Insert>", "MARIA SOUZA"},
    {C::Linha, "Insert e digitacao", "ANA", nullptr, "<End><Insert> LIMA", "ANA LIMA"},
    // A text past the line's length is cut, as its keys would be.
    {C::Linha, "colado longo demais", "",
     "ANA LIMA SOUZA COSTA PEREIRA SANTOS OLIVEIRA RODRIGUES FERREIRA ALVES", "<Ctrl+v>",
     "ANA LIMA SOUZA COSTA PEREIRA SANTOS OLIVEIRA RODRIGUES FERRE"},

    // A CPF: Tab into it put the cursor on its first blank, where Delete took one digit; a paste of too
    // many digits was cut to the first 11.
    {C::Cpf, "Tab seleciona tudo", CpfA, nullptr, CpfB, CpfB},
    {C::Cpf, "Delete no guardado selecionado", CpfC, nullptr, "<Delete>", ""},
    {C::Cpf, "Ctrl+Backspace no guardado selecionado", CpfC, nullptr, std::string("<Ctrl+BackSpace>") + CpfE,
     CpfE},
    {C::Cpf, "Backspace esvazia do fim", CpfC, nullptr, Vezes("BackSpace", 11) + CpfD, CpfD},
    {C::Cpf, "Shift+End e digitacao", CpfA, nullptr, std::string("<Home><Shift+End>") + CpfE, CpfE},
    {C::Cpf, "Home e digitacao por cima", CpfF, nullptr, std::string("<Home>") + CpfB, CpfB},
    {C::Cpf, "colado com a mascara", "", "123.456.789-09", "<Ctrl+v>", CpfA},
    {C::Cpf, "colado sobre o guardado", CpfB, CpfG, "<Ctrl+v>", CpfG},
    {C::Cpf, "colado com digitos demais", CpfA, "123456789091234", "<Ctrl+v>", CpfA},
    {C::Cpf, "colado com letras", CpfA, "123.456.789-0X", "<Ctrl+v>", CpfA},
    {C::Cpf, "colado pelo menu de contexto", "", "987.654.321-00", ColarPeloMenu, CpfB},
    {C::Cpf, "Esc depois de digitar", "", nullptr, std::string(CpfD) + "<Escape>", CpfD},

    // A CNPJ typed without its mask: 14 digits, a number pasted with its punctuation taken as digits,
    // whichever way it is pasted (the context menu's paste dropped it).
    {C::Cnpj, "Tab seleciona tudo", "11222333000181", nullptr, "33444555000181", "33444555000181"},
    {C::Cnpj, "Delete na selecao", "11222333000181", nullptr, "<Delete>60701190000104", "60701190000104"},
    {C::Cnpj, "Backspace esvazia do fim", "11222333000181", nullptr,
     "<End>" + Vezes("BackSpace", 14) + "12345678000195", "12345678000195"},
    {C::Cnpj, "Delete num caractere", "", nullptr, "61122233300018<Home><Delete><End>1", "11222333000181"},
    {C::Cnpj, "digitado num campo cheio", "11222333000181", nullptr, "<End>9", "11222333000181"},
    {C::Cnpj, "Ctrl+Z", "11222333000181", nullptr, "33444555000181<Ctrl+z>", "11222333000181"},
    {C::Cnpj, "colado com a pontuacao", "", "60.701.190/0001-04", "<Ctrl+v>", "60701190000104"},
    {C::Cnpj, "colado com quebra de linha", "11222333000181", "33.444.555/0001-81\n", "<Ctrl+v>",
     "33444555000181"},
    {C::Cnpj, "colado com letras", "11222333000181", "11.222.333/0001-8X", "<Ctrl+v>", "11222333000181"},
    {C::Cnpj, "colado longo demais", "11222333000181", "334445550001819", "<Ctrl+v>", "11222333000181"},
    {C::Cnpj, "colado pelo menu de contexto", "", "60.701.190/0001-04", ColarPeloMenu, "60701190000104"},
    // The focus back from the context menu entered the field anew, whose text written again dropped the
    // selection: the number pasted over the stored one was too long for the field, and refused.
    {C::Cnpj, "colado pelo menu sobre o guardado", "11222333000181", "60.701.190/0001-04", ColarPeloMenu,
     "60701190000104"},
    {C::Cnpj, "Ctrl+Backspace no guardado selecionado", "11222333000181", nullptr,
     "<Ctrl+BackSpace>33444555000181", "33444555000181"},
    {C::Cnpj, "Esc depois de digitar", "", nullptr, "12345678000195<Escape>", "12345678000195"},

    // A birth date, in its mask.
    {C::Data, "Tab seleciona tudo", "01012000", nullptr, "02022002", "02/02/2002"},
    {C::Data, "Delete no guardado selecionado", "01012000", nullptr, "<Delete>", ""},
    {C::Data, "Backspace", "01012000", nullptr, "<End>" + Vezes("BackSpace", 4) + "2003", "01/01/2003"},
    {C::Data, "Home e digitacao", "01012000", nullptr, "<Home>15", "15/01/2000"},
    {C::Data, "colado com a mascara", "", "03/04/2001", "<Ctrl+v>", "03/04/2001"},
    {C::Data, "colado com letras", "01012000", "03/04/20XX", "<Ctrl+v>", "01/01/2000"},
    {C::Data, "colado pelo menu de contexto", "01012000", "03/04/2001", ColarPeloMenu, "03/04/2001"},
    {C::Data, "colado com digitos demais", "01012000", "0304200199", "<Ctrl+v>", "01/01/2000"},

    // The refund's account: its branch took a line break pasted, with no check at all.
    {C::Banco, "agencia colada com quebra de linha", "1234", "12\n34", "<Ctrl+v>", "1234"},
    {C::Banco, "digito da agencia digitado por cima", "5", nullptr, "7", "7"},
    {C::Banco, "conta colada com quebras nas pontas", "", "\t98765\r\n", "<Ctrl+v>", "98765"},
    {C::Banco, "digito da conta colado pelo menu de contexto com quebra", "12", "3\n4", ColarPeloMenu, "12"},
    // A paste with more digits than the field holds was cut to its length: the account's fourteen digits
    // stored as the first thirteen.
    {C::Banco, "agencia colada longa demais", "1234", "123456", "<Ctrl+v>", "1234"},
    {C::Banco, "digito da agencia colado longo demais", "5", "12", "<Ctrl+v>", "5"},
    {C::Banco, "conta colada longa demais", "98765", "12345678901234", "<Ctrl+v>", "98765"},
    {C::Banco, "digito da conta colado longo demais", "12", "123", "<Ctrl+v>", "12"},

    // A cell of the months' grid: a paste went round the cell's key rule, and a digit typed inside a full
    // cell pushed the last one out.
    {C::Celula, "Delete no guardado selecionado", "1200", nullptr, "<Delete>", "0"},
    {C::Celula, "Backspace no guardado selecionado", "1200", nullptr, "<BackSpace>7", "7"},
    {C::Celula, "Delete num caractere", "", nullptr, "1200<Home><Delete>", "200"},
    {C::Celula, "Backspace", "", nullptr, "1200<BackSpace>5", "1205"},
    {C::Celula, "Home e digitacao", "", nullptr, "34<Home>1", "134"},
    {C::Celula, "Shift+Home e digitacao", "", nullptr, "987<Shift+Home>45", "45"},
    {C::Celula, "digito dentro da celula cheia", "", nullptr, "12345678901<Home>5<caixa:Valor Inválido!>",
     "12345678901"},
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

    // Every grid's cell: Escape gives back the stored value and the editing goes on, so that an undo of
    // what is typed next gives that value back; an editing begun by a character emptied the cell first,
    // and its undo stored 0. A paste from the context menu is judged as Ctrl+V's, silently; a word
    // deleted never takes the comma alone.
    {C::Celula, "Esc, digitacao e Ctrl+Z", "2520", nullptr, "777<Escape>9<Ctrl+z>", "2520"},
    {C::Celula, "Esc, digitacao e Alt+Backspace", "2520", nullptr, "777<Escape>9<Alt+BackSpace>", "2520"},
    {C::Celula, "colado pelo menu negativo", "2520", "-150,00", "<Menu>o", "2520"},
    {C::Celula, "Ctrl+Backspace na virgula", "", nullptr, "1234,56<Ctrl+Left><Ctrl+BackSpace>", "1234,56"},
    {C::Rebanho, "Esc, digitacao e Ctrl+Z", "2520", nullptr, "777<Escape>9<Ctrl+z>", "2520"},
    {C::Rebanho, "Esc, digitacao e Alt+Backspace", "2520", nullptr, "777<Escape>9<Alt+BackSpace>", "2520"},
    {C::Rebanho, "Backspace na virgula da contagem cheia", "", nullptr, "12345678,5<Ctrl+Left><BackSpace>",
     "12345678,5"},
    {C::Rebanho, "Delete na virgula da contagem cheia", "", nullptr, ",5<Home>12345678<Delete>",
     "12345678,5"},
    {C::Rebanho, "colado pelo menu mais curto", "12345678", "123456789", "<Menu>o", "12345678"},
    {C::Rebanho, "colado com ponto nos decimais", "100", "1,5.5", "<Ctrl+v>", "100"},
    {C::Receitas, "Esc, digitacao e Ctrl+Z", "2520", nullptr, "777<Escape>9<Ctrl+z>", "2520"},
    {C::Receitas, "Esc, digitacao e Alt+Backspace", "2520", nullptr, "777<Escape>9<Alt+BackSpace>", "2520"},
    {C::Receitas, "Esc e digitacao", "2520", nullptr, "777<Escape>9", "9"},
    {C::Receitas, "Ctrl+Backspace na virgula", "2520", nullptr, "1234,56<Ctrl+Left><Ctrl+BackSpace>",
     "1234,56"},
    {C::Receitas, "colado o mais longo com pontos", "", "12.345.678.901,23", "<Ctrl+v>", "12345678901,23"},
    {C::Mercado, "Esc, digitacao e Ctrl+Z", "-2520", nullptr, "777<Escape>9<Ctrl+z>", "-2520"},
    {C::Mercado, "Esc, digitacao e Alt+Backspace", "2520", nullptr, "777<Escape>9<Alt+BackSpace>", "2520"},
    {C::Mercado, "colado o mais longo negativo", "", "-12.345.678.901,23", "<Ctrl+v>", "-12345678901,23"},
    {C::Fundo, "Esc, digitacao e Ctrl+Z", "-2520", nullptr, "777<Escape>9<Ctrl+z>", "-2520"},
    {C::Fundo, "Esc, digitacao e Alt+Backspace", "2520", nullptr, "777<Escape>9<Alt+BackSpace>", "2520"},
    {C::Fundo, "colado o mais longo negativo", "", "-12.345.678.901,23", "<Ctrl+v>", "-12345678901,23"},

    // Every grid's cell: the context menu's paste of a value copied from a spreadsheet, which ends in a
    // line break, was refused silently where Ctrl+V took it; a cell entered whole selected, Ctrl+Backspace
    // took the integer digits and the comma away from before its decimals ("600,06" left "06", and the
    // digit typed next made 606); a point among the decimals is refused as it is typed, a '#' too (the
    // months of the incomes from individuals took both, and told them only as the cell was left, the
    // keys typed after it going into the box).
    {C::Celula, "ponto nos decimais digitado", "", nullptr, "1,5.5", "1,55"},
    {C::Celula, "cerquilha digitada", "", nullptr, "12#3", "123"},
    {C::Celula, "colado pelo menu com quebra de linha", "500", "1.234,56\n", "<Menu>o", "1234,56"},
    {C::Celula, "Ctrl+Backspace no valor inteiro selecionado", "600,06", nullptr, "<Ctrl+BackSpace>6", "6"},
    {C::Celula, "Shift+Insert colado", "", "1.234,56", "<Shift+Insert>", "1234,56"},
    {C::Celula, "Ctrl+Backspace no valor inteiro selecionado com pontos", "29060,29", nullptr,
     "<Ctrl+BackSpace>5", "5"},
    {C::Rebanho, "colado pelo menu com quebra de linha", "100", "1.234\n", "<Menu>o", "1234"},
    {C::Rebanho, "Ctrl+Backspace na contagem inteira selecionada", "600,06", nullptr, "<Ctrl+BackSpace>6",
     "6"},
    {C::Rebanho, "ponto nos decimais digitado", "", nullptr, "1,5.5", "1,55"},
    {C::Receitas, "ponto nos decimais digitado", "", nullptr, "1,5.5", "1,55"},
    {C::Receitas, "colado com ponto nos decimais", "2520", "1,5.5", "<Ctrl+v>", "2520"},
    {C::Receitas, "colado pelo menu com quebra de linha", "2520", "1.234,56\n", "<Menu>o", "1234,56"},
    {C::Receitas, "Ctrl+Backspace no valor inteiro selecionado", "600,06", nullptr, "<Ctrl+BackSpace>6", "6"},
    {C::Receitas, "Ctrl+Delete no valor inteiro selecionado", "600,06", nullptr, "<Ctrl+Delete>6", "6"},
    {C::Receitas, "Ctrl+Backspace no valor inteiro selecionado com pontos", "29060,29", nullptr,
     "<Ctrl+BackSpace>5", "5"},
    {C::Mercado, "colado pelo menu com quebra de linha", "2520", "1.234,56\n", "<Menu>o", "1234,56"},
    {C::Mercado, "Ctrl+Backspace no valor inteiro selecionado", "600,06", nullptr, "<Ctrl+BackSpace>6", "6"},
    {C::Mercado, "ponto nos decimais digitado", "", nullptr, "1,5.5", "1,55"},
    {C::Fundo, "colado pelo menu com quebra de linha", "2520", "1.234,56\n", "<Menu>o", "1234,56"},
    {C::Fundo, "Ctrl+Backspace no valor inteiro selecionado", "600,06", nullptr, "<Ctrl+BackSpace>6", "6"},
    {C::Fundo, "ponto nos decimais digitado", "", nullptr, "1,5.5", "1,55"},

    // A loss in a money field holds eleven integer digits, as a gain does: the minus was counted as one of
    // them, and "-12345678901,23" lost a digit from its middle.
    {C::Prejuizo, "prejuizo de onze digitos", "", nullptr, "-12345678901,23", "-12345678901,23"},
    {C::Prejuizo, "prejuizo de onze digitos com pontos", "", nullptr, "-12.345.678.901,23",
     "-12345678901,23"},
    {C::Prejuizo, "decimo segundo digito do prejuizo", "", nullptr, "-123456789012", "-12345678901"},
    {C::Prejuizo, "prejuizo mais longo colado", "-5", "-12.345.678.901,23", "<Ctrl+v>", "-12345678901,23"},
    {C::Prejuizo, "prejuizo mais longo guardado corrigido no fim", "-12345678901,23", nullptr,
     "<End><BackSpace>4", "-12345678901,24"},
};

// The people of the rows that type a dependant, in the rows' order.
const char *const Nomes[]
    = {"ANA",   "BRUNO",  "CARLA", "DANIEL", "ELISA", "FABIO", "GABRIELA", "HUGO",  "IRENE", "JORGE",
       "LUCIA", "MARCOS", "NAIR",  "OTAVIO", "PAULA", "RITA",  "SILVIA",   "TIAGO", "VERA",  "WAGNER"};

// The two visits of a kind's rows: the values stored first, each in its own field; then, the
// declaration closed and opened again, each row's keys on the value read back from the file.
enum class Visita { Guardar, Corrigir };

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

    // The rows of a list's items in the order the list keeps them: those stored on the first visit,
    // then those whose item the second visit makes.
    static std::vector<const Caso *> NaOrdemDaLista(Controle controle)
    {
        std::vector<const Caso *> guardadas;
        std::vector<const Caso *> novas;
        for (const Caso *caso : Linhas(controle))
            (caso->guardado.empty() ? novas : guardadas).push_back(caso);
        guardadas.insert(guardadas.end(), novas.begin(), novas.end());
        return guardadas;
    }

    // The row's part of the visit, in the field that has the keyboard (entered by Tab, or the first
    // field of the item or the cell the walk came to): its stored value, or what another program copied
    // and the row's keys.
    void NoCampo(const Caso &caso, Visita visita)
    {
        if (visita == Visita::Guardar) {
            Digitar(caso.guardado);
            return;
        }
        Etapa(caso.nome);
        if (caso.copiado)
            CopiadoDeOutroPrograma(caso.copiado);
        Executar(caso.teclas);
    }

    // The kind's two visits (`visitar`, which shows the sheet, walks its items or cells typing each
    // row's part and leaves it), the declaration closed and opened again between them.
    void DuasVisitas(const std::function<void(Visita)> &visitar)
    {
        visitar(Visita::Guardar);
        FecharDeclaracao();
        AbrirDeclaracao();
        visitar(Visita::Corrigir);
    }

    // The items of a list, each walked in its order: `antes` Tabs from the item's first field to the
    // row's field, the row's part, `depois` Tabs on to the next item's first field. An item of a row
    // with nothing stored is made on the second visit, after the stored ones, by `novo` (which types
    // the item and the row's part into it).
    void Lista(Controle controle, Visita visita, int antes, int depois,
               const std::function<void(size_t item, const Caso &)> &guardar,
               const std::function<void(size_t item, const Caso &)> &novo)
    {
        const std::vector<const Caso *> linhas = NaOrdemDaLista(controle);
        for (size_t item = 0; item < linhas.size(); ++item) {
            const Caso &caso = *linhas[item];
            if (caso.guardado.empty()) {
                if (visita == Visita::Corrigir)
                    novo(item, caso);
            } else if (visita == Visita::Guardar) {
                guardar(item, caso);
            } else {
                Tab(antes);
                NoCampo(caso, visita);
                Tab(depois);
            }
        }
    }

    // A debt for each row, the row typed into its code, its description or its balance at 31/12/2005.
    // The list is ordered by the items' numbers, so that a code corrected moves no debt in the walk.
    void Dividas(Controle controle)
    {
        // Two letters, a debt's own: "DIVIDA AA", "DIVIDA AB"...
        const auto descricao = [](size_t item) {
            return std::string("DIVIDA ") + static_cast<char>('A' + item / 26)
                + static_cast<char>('A' + item % 26);
        };
        const auto valor = [](size_t item) {
            return std::to_string(item + 1);
        };
        const auto digitar = [&](size_t item, const Caso &caso, Visita visita) {
            switch (controle) {
            case Controle::Moeda:
                Campo("11");
                Campo(descricao(item));
                NoCampo(caso, visita);
                Tab(2);
                break;
            case Controle::Codigo:
                NoCampo(caso, visita);
                Tab();
                Campo(descricao(item), 3);
                break;
            default:
                Campo("11");
                NoCampo(caso, visita);
                Tab();
                Campo(valor(item), 2);
                break;
            }
        };
        const int ate = controle == Controle::Moeda ? 2 : controle == Controle::Memo ? 1 : 0;
        DuasVisitas([&](Visita visita) {
            Ficha(FichaCompleta::Dividas, "dividas");
            if (visita == Visita::Guardar) {
                Etapa("ordem pelo numero do item");
                Teclas("Shift+Tab", 2);
                Teclas("Up");
                Tab(2);
            }
            Lista(
                controle, visita, ate, 4 - ate,
                [&](size_t item, const Caso &caso) { digitar(item, caso, Visita::Guardar); },
                [&](size_t item, const Caso &caso) { digitar(item, caso, Visita::Corrigir); });
            Ficha(Espolio, "saida das dividas");
        });
        ConteudoEsperado esperado {"Dividas", "Divida", true, {}};
        const std::vector<const Caso *> linhas = NaOrdemDaLista(controle);
        for (size_t item = 0; item < linhas.size(); ++item) {
            const std::string &valorDaLinha = linhas[item]->esperado;
            switch (controle) {
            case Controle::Moeda:
                esperado.itens.push_back(
                    {{"Discriminacao", descricao(item)}, {"ValorAnoAnterior", valorDaLinha}});
                break;
            case Controle::Codigo:
                esperado.itens.push_back({{"Codigo", valorDaLinha}, {"Discriminacao", descricao(item)}});
                break;
            default:
                esperado.itens.push_back(
                    {{"Discriminacao", valorDaLinha}, {"ValorAnoAnterior", valor(item)}});
                break;
            }
        }
        ConferirConteudo(esperado);
    }

    // A dependant for each row (a relation that asks for no CPF whatever the age), the row typed into
    // the name, the CPF or the birth date.
    void Dependentes(Controle controle)
    {
        const auto nome = [](size_t item) {
            return std::string(Nomes[item]) + " DA SILVA";
        };
        // Code, name, CPF and date, each typed or passed; Tab out of the date goes on to the next
        // dependant.
        const auto digitar = [&](size_t item, const Caso &caso, Visita visita) {
            Campo("23");
            if (controle == Controle::Linha)
                NoCampo(caso, visita);
            else
                Digitar(nome(item));
            Tab();
            if (controle == Controle::Cpf)
                NoCampo(caso, visita);
            Tab();
            if (controle == Controle::Data)
                NoCampo(caso, visita);
            else
                Digitar("01012000");
            Tab();
        };
        const int ate = controle == Controle::Linha ? 1 : controle == Controle::Cpf ? 2 : 3;
        DuasVisitas([&](Visita visita) {
            Ficha(FichaCompleta::Dependentes, "dependentes");
            Lista(
                controle, visita, ate, 4 - ate,
                [&](size_t item, const Caso &caso) { digitar(item, caso, Visita::Guardar); },
                [&](size_t item, const Caso &caso) { digitar(item, caso, Visita::Corrigir); });
            Ficha(Espolio, "saida dos dependentes");
        });
        const char *atributo = controle == Controle::Linha ? "Nome"
            : controle == Controle::Cpf                    ? "CPF"
                                                           : "DataNascimento";
        ConteudoEsperado esperado {"Dependentes", "Dependente", true, {}};
        const std::vector<const Caso *> linhas = NaOrdemDaLista(controle);
        for (size_t item = 0; item < linhas.size(); ++item) {
            Atributos atributos {{atributo, linhas[item]->esperado}};
            if (controle != Controle::Linha)
                atributos["Nome"] = nome(item);
            esperado.itens.push_back(atributos);
        }
        ConferirConteudo(esperado);
    }

    // A source of the holder's incomes from legal entities for each row, the row typed into its CNPJ;
    // Tab out of its last amount goes on to the next source.
    void Fontes()
    {
        const auto nome = [](size_t item) {
            return "EMPRESA " + std::string(Nomes[item]);
        };
        const auto digitar = [&](size_t item, const Caso &caso, Visita visita) {
            Campo(nome(item));
            NoCampo(caso, visita);
            Tab();
            for (const char *valor : {"1000", "0", "0"})
                Campo(valor);
            Tab();
        };
        DuasVisitas([&](Visita visita) {
            Ficha(RendPJ, "rendimentos de PJ");
            Lista(
                Controle::Cnpj, visita, 1, 5,
                [&](size_t item, const Caso &caso) { digitar(item, caso, Visita::Guardar); },
                [&](size_t item, const Caso &caso) { digitar(item, caso, Visita::Corrigir); });
            Ficha(Espolio, "saida dos rendimentos");
        });
        ConteudoEsperado esperado {"RendsPJ/Titular", "RendPJ", true, {}};
        const std::vector<const Caso *> linhas = NaOrdemDaLista(Controle::Cnpj);
        for (size_t item = 0; item < linhas.size(); ++item)
            esperado.itens.push_back({{"NomeFontePagadora", nome(item)}, {"CGCCPF", linhas[item]->esperado}});
        ConferirConteudo(esperado);
    }

    // The refund's account on the tax computation, a source's tax withheld above the tax due: its
    // bank, then a row for each of its branch, the branch's digit, the account and the account's digit,
    // four rows at a time, each four typed and corrected in turn.
    void Banco()
    {
        DigitarRendimentoARestituir();
        const std::vector<const Caso *> todas = Linhas(Controle::Banco);
        const char *atributos[] = {"CodigoAgencia", "DVAgencia", "ContaCorrente", "DVContaCorrente"};
        for (size_t primeira = 0; primeira < todas.size(); primeira += std::size(atributos)) {
            const std::vector<const Caso *> linhas(
                todas.begin() + static_cast<std::ptrdiff_t>(primeira),
                todas.begin()
                    + static_cast<std::ptrdiff_t>(std::min(todas.size(), primeira + std::size(atributos))));
            DuasVisitas([&](Visita visita) {
                Menu({"Alt+P", "D"}, "resumo");
                Ficha(1, "calculo do imposto");
                if (visita == Visita::Guardar)
                    Digitar("001");
                for (const Caso *caso : linhas) {
                    Tab();
                    NoCampo(*caso, visita);
                }
                Ficha(0, "saida do calculo");
            });
            std::vector<Esperado> esperados
                = {{"DadosDeclaracao/InformacoesBancarias", "CodigoBanco", "001"}};
            for (size_t i = 0; i < linhas.size(); ++i)
                esperados.push_back(
                    {"DadosDeclaracao/InformacoesBancarias", atributos[i], linhas[i]->esperado});
            ConferirNoDisco(esperados);
        }
    }

    // A country of the rural activity abroad for each row, the row typed into its result in dollars, which
    // takes a loss; the country's revenue typed, so that the sheet opens again without offering an import.
    void Prejuizos()
    {
        const auto pais = [](size_t item) {
            static const char *const paises[] = {"013", "023", "063", "069", "072", "087", "097", "160"};
            return std::string(paises[item]);
        };
        const auto digitar = [&](size_t item, const Caso &caso, Visita visita) {
            Campo(pais(item));
            Campo("1000");
            Campo("0");
            NoCampo(caso, visita);
            Tab();
        };
        DuasVisitas([&](Visita visita) {
            Menu({"Alt+P", "R", "E"}, "atividade rural no exterior");
            Ficha(1, "receitas e despesas no exterior");
            if (visita == Visita::Guardar)
                Caixa("Importação de dados de Atividade Rural", "Escape");
            Lista(
                Controle::Prejuizo, visita, 3, 1,
                [&](size_t item, const Caso &caso) { digitar(item, caso, Visita::Guardar); },
                [&](size_t item, const Caso &caso) { digitar(item, caso, Visita::Corrigir); });
            Ficha(0, "saida das receitas no exterior");
        });
        ConteudoEsperado esperado {"ATIVIDADERURAL_EXTERIOR/RDsAR", "RDAR", true, {}};
        const std::vector<const Caso *> linhas = NaOrdemDaLista(Controle::Prejuizo);
        for (size_t item = 0; item < linhas.size(); ++item)
            esperado.itens.push_back({{"CodigoPais", std::to_string(std::stoi(pais(item)))},
                                      {"ResultadoDolar", linhas[item]->esperado}});
        ConferirConteudo(esperado);
    }

    // A cell of a grid for each row, walked down its column and on to the next column's first row: the
    // months of the incomes from individuals, or the herd's species. `abrir` shows the grid, its first
    // cell with the cursor, and `sair` leaves it.
    std::vector<Esperado> Grade(Controle controle, int linhasDaGrade, const std::function<void()> &abrir,
                                const std::function<void()> &sair,
                                const std::function<Esperado(int linha, int coluna)> &lugar)
    {
        const std::vector<const Caso *> linhas = Linhas(controle);
        DuasVisitas([&](Visita visita) {
            abrir();
            for (const Caso *caso : linhas) {
                NoCampo(*caso, visita);
                Teclas("Down");
            }
            sair();
        });
        std::vector<Esperado> esperados;
        for (size_t i = 0; i < linhas.size(); ++i) {
            Esperado esperado
                = lugar(static_cast<int>(i) % linhasDaGrade + 1, static_cast<int>(i) / linhasDaGrade);
            esperado.valor = linhas[i]->esperado;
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
                CopiadoDeOutroPrograma(caso->copiado);
            Etapa(caso->nome);
            Executar(caso->teclas);
            Ficha(0, "saida do calculo");
            ConferirNoDisco({{"DadosDeclaracao", "NumeroQuotas", caso->esperado}});
        }
    }

    // A cell of a grid for each row, as the sheet loads it from the file: the values stored first, one a
    // cell, walked by `passo` from the grid's first cell; the declaration closed and opened again, and the
    // sheet shown by `mostrar`, its cursor brought back to the first cell by Page Up and Home; then each
    // row's keys in its cell, walked the same way.
    std::vector<Esperado> CelulasRelidas(Controle controle, const std::function<void()> &mostrar,
                                         const std::string &passo,
                                         const std::function<Esperado(size_t indice)> &lugar)
    {
        const std::vector<const Caso *> linhas = Linhas(controle);
        Etapa("valores guardados");
        for (const Caso *caso : linhas) {
            if (!caso->guardado.empty())
                Digitar(caso->guardado);
            Teclas(passo);
        }
        FecharDeclaracao();
        AbrirDeclaracao();
        mostrar();
        Teclas("PgUp");
        Teclas("Home");
        std::vector<Esperado> esperados;
        for (size_t i = 0; i < linhas.size(); ++i) {
            const Caso &caso = *linhas[i];
            Etapa(caso.nome);
            if (caso.copiado)
                CopiadoDeOutroPrograma(caso.copiado);
            Executar(caso.teclas);
            Teclas(passo);
            Esperado esperado = lugar(i);
            esperado.valor = caso.esperado;
            esperados.push_back(esperado);
        }
        return esperados;
    }
};

// Every row of the control's kind is typed, each into a field of its own; the file then holds what each
// row meant, and only the boxes the rows expect have shown.
TEST_P(TeclasDeEdicao, ArquivoGuardaOQueSeQuis)
{
    const Controle controle = GetParam();
    NovaCompleta();
    switch (controle) {
    case Controle::Moeda:
    case Controle::Codigo:
    case Controle::Memo:
        Dividas(controle);
        break;
    case Controle::Linha:
    case Controle::Cpf:
    case Controle::Data:
        Dependentes(controle);
        break;
    case Controle::Cnpj:
        Fontes();
        break;
    case Controle::Banco:
        Banco();
        break;
    case Controle::Celula: {
        const char *colunas[] = {"RendPF", "RendExterior"};
        const auto esperados = Grade(
            controle, 12, [this] { Ficha(RendPF, "rendimentos de pessoas fisicas"); },
            [this] {
                Menu({"Alt+P", "C"}, "saida da grade");
            },
            [&](int mes, int coluna) {
                return Esperado {"RendsPF/RendimentoPFExterior[" + std::to_string(mes) + "]", colunas[coluna],
                                 ""};
            });
        ConferirNoDisco(esperados);
        break;
    }
    case Controle::Rebanho: {
        const char *colunas[] = {"EstoqueInicial", "Aquisicoes", "Nascidos"};
        const auto esperados = Grade(
            controle, 5,
            [this] {
                Menu({"Alt+P", "R", "B"}, "atividade rural no Brasil");
                Ficha(3, "rebanho");
            },
            [this] { Ficha(0, "saida do rebanho"); },
            [&](int especie, int coluna) {
                return Esperado {"ATIVIDADERURAL_BRASIL/RebanhosAR/RebanhoAR[" + std::to_string(especie)
                                     + "]",
                                 colunas[coluna], ""};
            });
        ConferirNoDisco(esperados);
        break;
    }
    case Controle::Quotas:
        Quotas();
        break;
    case Controle::Prejuizo:
        Prejuizos();
        break;
    case Controle::Receitas: {
        Menu({"Alt+P", "R", "B"}, "atividade rural no Brasil");
        Ficha(1, "receitas e despesas");
        Caixa("Importação de dados de Atividade Rural", "Escape");
        const auto esperados = CelulasRelidas(
            controle,
            [this] {
                Menu({"Alt+P", "R", "B"}, "atividade rural no Brasil de novo");
                Ficha(1, "receitas e despesas de novo");
            },
            "Down",
            [](size_t i) {
                return Esperado {"ATIVIDADERURAL_BRASIL/RDsAR/RDAR[" + std::to_string(i % 12 + 1) + "]",
                                 i < 12 ? "ReceitaBrutaMensal" : "DespesaCusteioInvestimento", ""};
            });
        Ficha(0, "saida das receitas");
        ConferirNoDisco(esperados);
        break;
    }
    case Controle::Mercado: {
        Menu({"Alt+P", "V"}, "renda variavel");
        const auto esperados = CelulasRelidas(
            controle,
            [this] {
                Menu({"Alt+P", "V"}, "mercados de novo");
            },
            "Down",
            [](size_t i) {
                const char *mercados[]
                    = {"MercVistaAcoes",    "MercVistaOuro",       "MercVistaOuroFora", "MercOpcoesAcoes",
                       "MercOpcoesOuro",    "MercOpcoesForaBolsa", "MercOpcoesOutros",  "MercFuturoDolarEUA",
                       "MercFuturoIndices", "MercFuturoJuros",     "MercFuturoOutros",  "MercTermoAcoesOuro",
                       "MercTermoOutros"};
                return Esperado {"RendaVariaveis/RendaVariavel[1]/GCComuns", mercados[i], ""};
            });
        Ficha(1, "saida dos mercados");
        ConferirNoDisco(esperados);
        break;
    }
    case Controle::Fundo: {
        Menu({"Alt+P", "V"}, "renda variavel");
        Ficha(1, "fundos");
        const auto esperados = CelulasRelidas(
            controle,
            [this] {
                Menu({"Alt+P", "V"}, "renda variavel de novo");
                Ficha(1, "fundos de novo");
            },
            "Tab",
            [](size_t i) {
                return Esperado {"RendaVariaveisPlanilha/RendaVariavelPlanilha[" + std::to_string(i + 1)
                                     + "]",
                                 "ResutadoLiqMes", ""};
            });
        Ficha(0, "saida dos fundos");
        ConferirNoDisco(esperados);
        break;
    }
    }
}

std::string NomeDoControle(const ::testing::TestParamInfo<Controle> &info)
{
    std::ostringstream nome;
    PrintTo(info.param, &nome);
    return nome.str();
}

INSTANTIATE_TEST_SUITE_P(Controles, TeclasDeEdicao,
                         ::testing::Values(Controle::Moeda, Controle::Codigo, Controle::Memo, Controle::Linha,
                                           Controle::Cpf, Controle::Cnpj, Controle::Data, Controle::Banco,
                                           Controle::Celula, Controle::Rebanho, Controle::Quotas,
                                           Controle::Receitas, Controle::Mercado, Controle::Fundo,
                                           Controle::Prejuizo),
                         NomeDoControle);

// The sheets' own rules on what is corrected or pasted, each where a person meets it.
class CorrecoesNasFichas : public CaixaPreta
{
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
    CopiadoDeOutroPrograma("-150,00");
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

// Line 06 of the exclusive incomes read back from the file, entered selected whole: Ctrl+Backspace takes the
// whole amount, and the digit typed next is the amount stored (52000 and a 5 stored 552000). The file holds
// it and nothing else changed.
TEST_F(CorrecoesNasFichas, CtrlBackspaceNaLinha06GuardadaDaOValorDigitado)
{
    NovaCompleta();
    Ficha(Exclusivos, "exclusivos");
    Digitar("52000");
    Ficha(Espolio, "saida dos exclusivos");
    FecharDeclaracao();
    AbrirDeclaracao();
    const std::string antes = Ler(ArquivoDaDeclaracao());
    Ficha(Exclusivos, "exclusivos relidos");
    Tab();
    Teclas("Shift+Tab");
    Teclas("Ctrl+BackSpace");
    Digitar("5");
    Tab();
    Ficha(Espolio, "saida da correcao");
    ConferirArquivoInteiro(antes, {{"Declaracao/RendTribExclusiva@RendAplicacoesFinanceiras", "5"}},
                           FeitosPelasPendencias);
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
    CopiadoDeOutroPrograma("11.222.333/0001-81");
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
    Assistente([this] {
        FonteNoAssistente("EMPRESA X LTDA", "11222333000181");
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
// the refusal is told once, and the file holds the value stored before, never the refused one. A refusal
// that stands as the command leaves holds the sheet, the keyboard back in the field: the correction typed
// at once lands there, and is what the command typed after it stores.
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
    // Typed at once after the command, where the sheet holds; and the file once a command leaves again.
    std::string corrigir;
    std::vector<Esperado> corrigidos;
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
    // The dependant's CPF refused after an undo, then the name refused, then a CPF cut short left by the
    // command itself: each time the dependant keeps what was stored, and the sheet holds for the
    // correction.
    {C::Cpf,
     "CPF desfeito",
     std::string("23<Tab>ANA DA SILVA<Tab>") + CpfA + "<Tab><Shift+Tab>",
     nullptr,
     std::string(CpfB) + "<Ctrl+z><Tab><caixa:CPF>",
     "",
     {{"Dependentes/Dependente[1]", "CPF", CpfA}, {"Dependentes/Dependente[1]", "Nome", "ANA DA SILVA"}},
     CpfC,
     {{"Dependentes/Dependente[1]", "CPF", CpfC}, {"Dependentes/Dependente[1]", "Nome", "ANA DA SILVA"}}},
    {C::Cpf,
     "nome com caracteres invalidos",
     "<Tab>",
     nullptr,
     "ANA @<Tab><caixa:Nome tem caracteres inválidos>",
     "",
     {{"Dependentes/Dependente[1]", "CPF", CpfC}, {"Dependentes/Dependente[1]", "Nome", "ANA DA SILVA"}},
     "ANA DE SOUZA",
     {{"Dependentes/Dependente[1]", "CPF", CpfC}, {"Dependentes/Dependente[1]", "Nome", "ANA DE SOUZA"}}},
    {C::Cpf,
     "CPF pela metade",
     "<Tab><Tab>",
     nullptr,
     "987<Escape>",
     "<caixa:CPF>",
     {{"Dependentes/Dependente[1]", "CPF", CpfC}, {"Dependentes/Dependente[1]", "Nome", "ANA DE SOUZA"}},
     CpfD,
     {{"Dependentes/Dependente[1]", "CPF", CpfD}, {"Dependentes/Dependente[1]", "Nome", "ANA DE SOUZA"}}},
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
        // A dependant's name refused is among the CPF's rows, which go on from one another; the bank
        // fields and the other grids refuse nothing their leaving could store.
        case Controle::Linha:
        case Controle::Banco:
        case Controle::Receitas:
        case Controle::Mercado:
        case Controle::Fundo:
        case Controle::Prejuizo:
            ADD_FAILURE() << "no refusal left by a command is typed in this control";
            break;
        }
    }
};

TEST_P(SaidaPorComando, GuardaOQueAntesSeGuardou)
{
    const Controle controle = GetParam();
    NovaCompleta();
    if (controle == Controle::Quotas)
        ImpostoAPagar();
    for (const RecusaDeixada &recusa : RecusasDeixadas) {
        if (recusa.controle != controle)
            continue;
        MostrarFicha(controle);
        Etapa(recusa.nome);
        Executar(recusa.guardar);
        if (recusa.copiado)
            CopiadoDeOutroPrograma(recusa.copiado);
        Executar(recusa.recusa);
        Menu({"Alt+P", "C"}, "saida pelo menu depois de " + recusa.nome);
        Executar(recusa.aposOComando);
        ConferirNoDisco(recusa.esperados);
        if (recusa.corrigir.empty())
            continue;
        Etapa("correcao depois de " + recusa.nome);
        Executar(recusa.corrigir);
        Menu({"Alt+P", "C"}, "saida pelo menu depois da correcao de " + recusa.nome);
        ConferirNoDisco(recusa.corrigidos);
    }
}

INSTANTIATE_TEST_SUITE_P(Controles, SaidaPorComando,
                         ::testing::Values(Controle::Moeda, Controle::Codigo, Controle::Memo, Controle::Cpf,
                                           Controle::Cnpj, Controle::Data, Controle::Celula,
                                           Controle::Rebanho, Controle::Quotas),
                         NomeDoControle);

} // namespace
} // namespace zirk::caixapreta
