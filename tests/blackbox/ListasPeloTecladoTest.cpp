// The list sheets and the tree of sheets worked from the keyboard alone, as a quick person works them: the
// record navigator reached by Shift+Tab and pressed by its arrows and Space, items deleted and typed on at
// once, the accessibility keys, a list ordered by code opened again, and the tree walked by its arrows.
// Each journey types straight on at 30 ms a key and is judged by the declaration's file, every item of a
// list it typed and none more.
#include "CaixaPreta.h"

namespace zirk::caixapreta {
namespace {

constexpr const char *PerguntaDependente = "Deseja excluir este dependente?";
constexpr const char *PerguntaRendimento = "Deseja excluir este rendimento?";

class ListasPeloTeclado : public CaixaPreta
{
protected:
    // A dependant typed from its code to its birth date; Tab out of the date starts a new dependant.
    void Dependente(const char *nome, const char *cpf, const char *nascimento)
    {
        for (const char *texto : {"21", nome, cpf, nascimento})
            Campo(texto);
    }

    // A source of the holder's incomes from legal entities, from its name to its 13th salary; Tab out of
    // the 13th salary starts a new source.
    void Fonte(const char *nome, const char *cnpj, const char *rendimentos)
    {
        for (const char *texto : {nome, cnpj, rendimentos, "1000", "2000", "0"})
            Campo(texto);
    }

    static std::vector<Esperado> DependenteNoDisco(int posicao, const char *nome, const char *cpf,
                                                   const char *nascimento)
    {
        const std::string caminho = "Dependentes/Dependente[" + std::to_string(posicao) + "]";
        return {{caminho, "Codigo", "21"},
                {caminho, "Nome", nome},
                {caminho, "CPF", cpf},
                {caminho, "DataNascimento", nascimento}};
    }

    static std::vector<Esperado> Juntos(std::initializer_list<std::vector<Esperado>> partes)
    {
        std::vector<Esperado> todos;
        for (const auto &parte : partes)
            todos.insert(todos.end(), parte.begin(), parte.end());
        return todos;
    }
};

// The relation code and the CPF take digits only: a letter struck among the digits is not taken, and
// opens no box; the dependant is stored as meant.
TEST_F(ListasPeloTeclado, CodigoECpfDoDependenteSoComDigitos)
{
    NovaCompleta();
    Ficha(Dependentes, "dependentes");
    Etapa("codigo com uma letra no meio");
    Digitar("2w1");
    Tab();
    Campo("ANA DA SILVA");
    Etapa("cpf com uma letra no meio");
    Digitar("390533o44705");
    Tab();
    Etapa("codigo com letras a mais");
    Digitar("03032003");
    Tab();
    Digitar("e21");
    Tab();
    Campo("BRUNO DA SILVA");
    Campo("52998224725");
    Digitar("10052000");
    SairDaFicha();
    ConferirNoDisco(Juntos({DependenteNoDisco(1, "ANA DA SILVA", "39053344705", "03/03/2003"),
                            DependenteNoDisco(2, "BRUNO DA SILVA", "52998224725", "10/05/2000"),
                            {{"Dependentes/Dependente[3]", "", ""}}}));
}

// A dependant deleted by the navigator ("-", then "S"): the keys typed on at once type a new dependant,
// its code first, and never reach the stored dependant shown in the deleted one's place.
TEST_F(ListasPeloTeclado, DigitadoDepoisDaExclusaoComecaUmNovoItem)
{
    NovaCompleta();
    Ficha(Dependentes, "dependentes");
    Dependente("PEDRO DA SILVA", "52998224725", "10052000");
    Dependente("ANA DA SILVA", "39053344705", "03032003");
    Etapa("exclusao pelo navegador");
    // From the new dependant's code to the navigator, whose marker is on "first".
    Teclas("Shift+Tab");
    Teclas("Space");
    Teclas("Right", 5);
    Teclas("Space");
    Caixa(PerguntaDependente, "s");
    Etapa("novo dependente digitado em seguida");
    Dependente("JOAO DA SILVA", "12345678909", "01012005");
    SairDaFicha();
    ConferirNoDisco(Juntos({DependenteNoDisco(1, "ANA DA SILVA", "39053344705", "03/03/2003"),
                            DependenteNoDisco(2, "JOAO DA SILVA", "12345678909", "01/01/2005"),
                            {{"Dependentes/Dependente[3]", "", ""}}}));
}

// The holder's sources reach the navigator by Shift+Tab from the source's first field, without the
// accessibility keys: "previous" leaves the new source for the last one, "-" deletes it, "+" starts a
// new one, whose first field Tab reaches.
TEST_F(ListasPeloTeclado, FontesPagadorasPeloNavegador)
{
    NovaCompleta();
    Ficha(RendPJ, "rendimentos de pessoa juridica");
    Fonte("EMPRESA UM", "11222333000181", "30000");
    Fonte("EMPRESA DOIS", "60701190000104", "20000");
    Etapa("fonte anterior pelo navegador");
    Teclas("Shift+Tab");
    Teclas("Right");
    Teclas("Space");
    Etapa("exclusao pelo navegador");
    Teclas("Right", 4);
    Teclas("Space");
    Caixa(PerguntaRendimento, "s");
    Etapa("nova fonte pelo navegador");
    Teclas("Left");
    Teclas("Space");
    Tab();
    Fonte("EMPRESA TRES", "12345678000195", "10000");
    SairDaFicha();
    ConferirNoDisco({{"RendsPJ/Titular/RendPJ[1]", "NomeFontePagadora", "EMPRESA UM"},
                     {"RendsPJ/Titular/RendPJ[1]", "CGCCPF", "11222333000181"},
                     {"RendsPJ/Titular/RendPJ[1]", "RedimentoPJ", "30000"},
                     {"RendsPJ/Titular/RendPJ[2]", "NomeFontePagadora", "EMPRESA TRES"},
                     {"RendsPJ/Titular/RendPJ[2]", "CGCCPF", "12345678000195"},
                     {"RendsPJ/Titular/RendPJ[2]", "RedimentoPJ", "10000"},
                     {"RendsPJ/Titular/RendPJ[2]", "ImpostoRetidoFonte", "2000"},
                     {"RendsPJ/Titular/RendPJ[3]", "", ""}});
}

// With the accessibility texts on, the dependants' keys are those of their sheet: Alt+T presses
// "previous" in the code, the name and the CPF, Alt+Q only in the birth date (in the code it does
// nothing), Alt+E deletes.
TEST_F(ListasPeloTeclado, AtalhosDeAcessibilidadeDosDependentes)
{
    NovaCompleta();
    LigarAcessibilidade();
    Ficha(Dependentes, "dependentes");
    Dependente("ANA DA SILVA", "39053344705", "03032003");
    Dependente("BRUNO DA SILVA", "52998224725", "10052000");
    Dependente("CARLOS DA SILVA", "12345678909", "01012005");
    Dependente("DIANA DA SILVA", "98765432100", "05052006");
    Etapa("anterior pelo codigo");
    Teclas("Alt+T");
    Teclas("Alt+Q");
    Etapa("exclusao pelo codigo");
    Teclas("Alt+E");
    Caixa(PerguntaDependente, "s");
    Etapa("anterior pelo nome");
    Tab();
    Teclas("Alt+T");
    Etapa("anterior pela data");
    Tab(2);
    Teclas("Alt+Q");
    Etapa("exclusao pela data");
    Teclas("Alt+E");
    Caixa(PerguntaDependente, "s");
    SairDaFicha();
    ConferirNoDisco(Juntos({DependenteNoDisco(1, "BRUNO DA SILVA", "52998224725", "10/05/2000"),
                            DependenteNoDisco(2, "CARLOS DA SILVA", "12345678909", "01/01/2005"),
                            {{"Dependentes/Dependente[3]", "", ""}}}));
}

// Debts typed out of the order of their codes and then ordered by code: opened again, the sheet shows
// the first debt in that order, and the correction typed there reaches it.
TEST_F(ListasPeloTeclado, ListaPorCodigoAbreNoPrimeiroCodigo)
{
    NovaCompleta();
    Ficha(Dividas, "dividas");
    for (const char *texto : {"16", "EMPRESTIMO DE JOAO PEREIRA", "8000", "6000", "11",
                              "FINANCIAMENTO IMOBILIARIO", "50000", "45000"})
        Campo(texto);
    Etapa("ordem por codigo");
    // From the new debt's code past the navigator to the ordering, whose arrows change it.
    Teclas("Shift+Tab", 2);
    Teclas("Down");
    FecharDeclaracao();
    AbrirDeclaracao();
    Ficha(Dividas, "dividas abertas de novo");
    Tab(3);
    Digitar("44000");
    SairDaFicha();
    // The file keeps the order of entry.
    ConferirNoDisco({{"Dividas/Divida[1]", "Codigo", "16"},
                     {"Dividas/Divida[1]", "ValorAnoAnterior", "8000"},
                     {"Dividas/Divida[1]", "ValorAnoAtual", "6000"},
                     {"Dividas/Divida[2]", "Codigo", "11"},
                     {"Dividas/Divida[2]", "ValorAnoAnterior", "50000"},
                     {"Dividas/Divida[2]", "ValorAnoAtual", "44000"},
                     {"Dividas/Divida[3]", "", ""}});
}

// The tree of sheets walked by its arrows keeps the keyboard, the sheet of each node shown as it is
// reached, groups passed over both ways; Tab then goes into the sheet shown.
TEST_F(ListasPeloTeclado, ArvoreDeFichasPelasSetas)
{
    NovaCompleta();
    Etapa("arvore");
    // From the taxpayer's name, the first field of the first sheet, to the tree.
    Teclas("Shift+Tab");
    // Up on the first sheet stays there; then over the group of the incomes from legal entities and
    // back.
    Teclas("Up");
    Teclas("Down");
    Teclas("Up");
    // To the dependants, one node too far and back.
    Teclas("Down", 9);
    Teclas("Up");
    Etapa("dependente depois da arvore");
    // The navigator first, then the code.
    Tab(2);
    Dependente("ANA DA SILVA", "39053344705", "03032003");
    SairDaFicha();
    ConferirNoDisco(Juntos({DependenteNoDisco(1, "ANA DA SILVA", "39053344705", "03/03/2003"),
                            {{"Dependentes/Dependente[2]", "", ""}}}));
}

} // namespace
} // namespace zirk::caixapreta
