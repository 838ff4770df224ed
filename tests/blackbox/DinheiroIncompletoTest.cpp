// A money value left half typed: a lone comma, a minus and a comma, a comma and a decimal, a lone minus,
// typed over a stored value in each kind of money control and the control left at once each way a person
// leaves it (Tab, the "Fichas" menu, a menu opened and closed, a command, a click on the tree, the closing).
// The program lives on, no box of the conversions shows, and the file holds what the text means (a comma
// alone is nothing, ",5" half a real), whole: no other field changed.
#include "CaixaPreta.h"
#include "common/TeclasNaNotacao.h"

#include <ostream>
#include <regex>
#include <string>
#include <tuple>
#include <utility>

namespace zirk::caixapreta {
namespace {

using teste::FichaDaDeclaracao;
using teste::FichaPeloMenu;

// A kind of money control: how its sheet is shown from any other, the keyboard in the control, and where
// the file holds it.
struct Dinheiro
{
    const char *nome;
    std::string mostrar;
    std::string caminho;
    std::string atributo;
};

const Dinheiro Dinheiros[] = {
    // A money field: "Imposto Pago", line 01.
    {"Campo", FichaDaDeclaracao(FichaCompleta::ImpostoPago), "DadosDeclaracao/Completa",
     "ImpostoComplementar"},
    // A money cell of a grid: January's income from individuals.
    {"Celula", FichaDaDeclaracao(FichaCompleta::RendPF), "RendsPF/RendimentoPFExterior[1]", "RendPF"},
};

enum class Saida { Tab, MenuFichas, MenuAberto, Comando, Arvore, Fechamento };

void PrintTo(const Dinheiro &dinheiro, std::ostream *saida)
{
    *saida << dinheiro.nome;
}

constexpr const char *NomesDasSaidas[]
    = {"Tab", "MenuFichas", "MenuAberto", "Comando", "Arvore", "Fechamento"};

void PrintTo(Saida saida, std::ostream *destino)
{
    *destino << NomesDasSaidas[static_cast<int>(saida)];
}

// Each text left half typed, and what the file then holds; none where the field refuses the text at the
// key (a minus where no loss is taken) and keeps the value stored.
struct Incompleto
{
    const char *digitado;
    const char *noArquivo;
};

constexpr Incompleto Incompletos[] = {{",", "0"}, {",5", "0,5"}, {"-,", "0"}, {"-", nullptr}};

class DinheiroIncompleto : public CaixaPreta,
                           public ::testing::WithParamInterface<std::tuple<Dinheiro, Saida>>
{
protected:
    const Dinheiro &dinheiro = std::get<0>(GetParam());
    const Saida saida = std::get<1>(GetParam());

    // The field as the whole file's comparison names it: its list's items by the list's path.
    std::string Chave() const
    {
        return "Declaracao/" + std::regex_replace(dinheiro.caminho, std::regex(R"(\[\d+\])"), "") + "@"
            + dinheiro.atributo;
    }

    // A value stored in the control by Tab and a command; `antes`, the file's text before, becomes the
    // text after. The first store of a grid makes its months: the file is read for the value only.
    void Guardar(std::string &antes, bool primeira)
    {
        Executar(dinheiro.mostrar);
        Digitar("7");
        Tab();
        Menu({"Alt+P", "C"}, "valor guardado");
        if (primeira)
            ConferirNoDisco({{dinheiro.caminho, dinheiro.atributo, "7"}});
        else
            ConferirArquivoInteiro(antes, {{Chave(), "7"}}, FeitosPelasPendencias);
        antes = Ler(ArquivoDaDeclaracao());
    }

    void Sair()
    {
        switch (saida) {
        case Saida::Tab:
            Tab();
            Menu({"Alt+P", "C"}, "comando depois do Tab");
            break;
        case Saida::MenuFichas:
            Executar(FichaPeloMenu(0));
            break;
        case Saida::MenuAberto:
            // The menu opened at once over the field, and closed: the field still has the keyboard, and a
            // command then leaves it.
            Teclas("Alt+D");
            Teclas("Escape");
            Teclas("Escape");
            Menu({"Alt+P", "C"}, "comando depois do menu");
            break;
        case Saida::Comando:
            Menu({"Alt+P", "C"}, "comando");
            break;
        case Saida::Arvore:
            ClicarNaArvore();
            break;
        case Saida::Fechamento:
            FecharDeclaracao();
            AbrirDeclaracao();
            break;
        }
    }
};

TEST_P(DinheiroIncompleto, ProgramaVivoEArquivoCerto)
{
    NovaCompleta();
    std::string antes;
    bool primeira = true;
    for (const Incompleto &incompleto : Incompletos) {
        Etapa(std::string("guardado antes de ") + incompleto.digitado);
        Guardar(antes, std::exchange(primeira, false));
        Etapa(std::string("digitado ") + incompleto.digitado);
        Executar(dinheiro.mostrar);
        Digitar(incompleto.digitado);
        Sair();
        if (incompleto.noArquivo)
            ConferirArquivoInteiro(antes, {{Chave(), incompleto.noArquivo}}, FeitosPelasPendencias);
        else
            ConferirArquivoInteiro(antes, {}, FeitosPelasPendencias);
        antes = Ler(ArquivoDaDeclaracao());
    }
}

std::string NomeDoCaso(const ::testing::TestParamInfo<std::tuple<Dinheiro, Saida>> &caso)
{
    return std::string(std::get<0>(caso.param).nome) + "_"
        + NomesDasSaidas[static_cast<int>(std::get<1>(caso.param))];
}

INSTANTIATE_TEST_SUITE_P(Dinheiro, DinheiroIncompleto,
                         ::testing::Combine(::testing::ValuesIn(Dinheiros),
                                            ::testing::Values(Saida::Tab, Saida::MenuFichas,
                                                              Saida::MenuAberto, Saida::Comando,
                                                              Saida::Arvore, Saida::Fechamento)),
                         NomeDoCaso);

} // namespace
} // namespace zirk::caixapreta
