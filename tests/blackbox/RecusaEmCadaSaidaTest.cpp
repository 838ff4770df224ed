// Every field whose leaving checks its value (the table of common/CamposQueRecusam.h, one journey per
// field): its value stored, the declaration closed and opened again, a refused value typed over the one
// read back, and the field left each way a person leaves it: Tab, the "Fichas" menu, a click on the tree,
// a command, the pending list's jump, the closing. Each way the refusal is told once, by its text; the file
// holds what it held, whole (the old value, and no other field changed); and, but for the closing, the
// sheet holds with the keyboard in the field: the correct value typed at once, right after the box,
// replaces the refused one there, and is the one change the next command stores.
#include "CaixaPreta.h"
#include "PecasDasFichas.h"
#include "common/CamposQueRecusam.h"

#include <map>
#include <ostream>
#include <string>
#include <vector>

namespace zirk::teste {

void PrintTo(const CampoQueRecusa &campo, std::ostream *saida)
{
    *saida << campo.nome;
}

} // namespace zirk::teste

namespace zirk::caixapreta {
namespace {

using teste::CampoQueRecusa;
using teste::ValorDoCampo;

enum class Saida { Tab, MenuFichas, Arvore, Comando, Pendencia, Fechamento };

class RecusaEmCadaSaida : public CaixaPreta, public ::testing::WithParamInterface<CampoQueRecusa>
{
protected:
    const CampoQueRecusa &campo = GetParam();

    // The command that shows the declaration's group again: the row's model's own.
    std::vector<std::string> Comando() const { return FichasDoTipista::VoltaAoGrupo({"", "", campo.modelo}); }

    // The value typed and stored on a first visit, read back from the file (the declaration closed and
    // opened again); the file's text as it then is.
    std::string GuardarERelerDoArquivo()
    {
        Etapa("valor guardado");
        Executar(campo.preparar);
        Executar(campo.mostrar);
        Executar(campo.guardar);
        SairDaFicha();
        FecharDeclaracao();
        AbrirDeclaracao();
        ConferirNoDisco({{campo.caminho, campo.atributo, campo.guardado.noArquivo}});
        return Ler(ArquivoDaDeclaracao());
    }

    // The refused value typed over the stored one, and the field left that way: told once.
    void RecusarESair(Saida saida)
    {
        Executar(campo.mostrar);
        Executar(campo.ateOCampo);
        // In the keys' notation: a blank is its text deleted.
        Executar(campo.recusado);
        switch (saida) {
        case Saida::Tab:
            Tab();
            Caixa(campo.caixa);
            break;
        case Saida::MenuFichas:
            Executar(teste::FichaPeloMenu(0));
            Caixa(campo.caixa);
            break;
        case Saida::Arvore:
            // No key opens the box: the hand comes back from the mouse as it shows.
            ClicarNaArvore();
            CaixaSemTecla(campo.caixa);
            break;
        case Saida::Comando:
            Menu(Comando(), "comando");
            Caixa(campo.caixa);
            break;
        case Saida::Pendencia:
            // The list of pending issues stores the sheet before it opens, which tells the refusal in a
            // box the person did not type for and reads; the list then takes the Down and the Enter that
            // jump to its first issue, which finds the refusal told already.
            Teclas("F5");
            CaixaLida(campo.caixa);
            Caixa("Verificação de Pendências", [this] {
                Teclas("Down");
                Teclas("Return");
            });
            break;
        case Saida::Fechamento:
            FecharDeclaracao();
            Caixa(campo.caixa);
            break;
        }
    }

    // The correct value typed right after the box lands in the field the sheet held; a command then
    // stores it, the one change in the file (with what the value changes beside it, ValorDoCampo::junto).
    std::string Corrigir(const std::string &antes, const ValorDoCampo &valor)
    {
        Etapa("correcao");
        Executar(valor.digitado);
        Menu(Comando(), "saida depois da correcao");
        std::map<std::string, std::string> mudados
            = {{"Declaracao/" + campo.caminho + "@" + campo.atributo, valor.noArquivo}};
        for (const auto &[onde, texto] : valor.junto)
            mudados.emplace("Declaracao/" + onde, texto);
        ConferirArquivoInteiro(antes, mudados, FeitosPelasPendencias);
        return Ler(ArquivoDaDeclaracao());
    }
};

TEST_P(RecusaEmCadaSaida, FichaFicaEArquivoInteiro)
{
    CriarDeclaracao("11144477735", "MARIA DA SILVA", campo.modelo);
    std::string antes = GuardarERelerDoArquivo();
    const ValorDoCampo *valores[] = {&campo.outro, &campo.guardado};
    int correcoes = 0;
    const char *nomes[] = {"Tab", "menu Fichas", "arvore", "comando", "pendencia", "fechamento"};
    for (Saida saida : {Saida::Tab, Saida::MenuFichas, Saida::Arvore, Saida::Comando, Saida::Pendencia,
                        Saida::Fechamento}) {
        if (saida == Saida::MenuFichas && !campo.comMenuFichas)
            continue;
        Etapa(std::string("recusado e saida por ") + nomes[static_cast<int>(saida)]);
        RecusarESair(saida);
        ConferirArquivoInteiro(antes, {}, FeitosPelasPendencias);
        if (saida == Saida::Fechamento)
            AbrirDeclaracao();
        else
            antes = Corrigir(antes, *valores[correcoes++ % 2]);
    }
}

std::string NomeDoCampo(const ::testing::TestParamInfo<CampoQueRecusa> &linha)
{
    return linha.param.nome;
}

INSTANTIATE_TEST_SUITE_P(Campos, RecusaEmCadaSaida, ::testing::ValuesIn(teste::CamposQueRecusam()),
                         NomeDoCampo);

} // namespace
} // namespace zirk::caixapreta
