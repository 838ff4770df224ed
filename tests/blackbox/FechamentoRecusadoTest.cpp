// The declaration's lock taken by another program while a value is typed here: the program's next save is
// refused. Every way of closing the declaration (its own command, the commands that close it first, the
// conversion, the program's end by its menu, by Alt+F4 and by the window manager) then asks whether to
// close it all the same, a question the person who saw the refusal expects: Enter typed at once keeps it
// open, and the keys typed on go back into the field the person was in, its text selected; "Sim" offers to
// keep what is on the screen in a backup copy, whose file the program names, and which the restore brings
// back once the other program is done.
#include "ArquivoDeEntrega.h"
#include "CaixaPreta.h"
#include "common/store/DonoDaTrava.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <ostream>
#include <string>

namespace zirk::caixapreta {
namespace {

namespace fs = std::filesystem;

const std::string Cpf = "11144477735";
constexpr const char *Pergunta = "Deseja fechar a declaração assim mesmo?";
constexpr const char *OfertaDaCopia = "numa cópia de segurança";
constexpr const char *CopiaGuardada = "foi guardado na cópia de segurança";
// Typed into "01. Imposto complementar" before the first closing, and over it once the closing was kept
// back; the backup copy writes the second as its 13 digits with the cents, in the complement record of
// the complete model ("19", after the record's code, the CPF and the main paying source).
constexpr const char *Primeiro = "1111";
constexpr const char *Segundo = "4321,09";
constexpr const char *SegundoNaCopia = "0000000432109";
constexpr const char *RegistroDoComplemento = "19";
constexpr int ColunasDoImpostoComplementar[] = {41, 53};

class FechamentoRecusado;

// A way of closing the declaration: `fechar` types its keys up to its question, which comes then; after
// the question's "Sim" and the copy, `depois` answers what the closing goes on to.
struct Fechamento
{
    const char *nome;
    std::function<void(FechamentoRecusado &)> fechar;
    std::function<void(FechamentoRecusado &)> depois;
    // The program ends.
    bool encerra;
    // No key asks the question (the window manager's close): it is answered as soon as it shows.
    bool semTecla = false;
};

void PrintTo(const Fechamento &fechamento, std::ostream *saida)
{
    *saida << fechamento.nome;
}

// Another program takes the declaration while this one has it open.
class TravaTomada : public CaixaPreta
{
public:
    using CaixaPreta::Caixa;
    using CaixaPreta::FecharPeloGerente;
    using CaixaPreta::TeclaDoGerente;
    using CaixaPreta::Teclas;

protected:
    fs::path Trava() const { return Pasta() / "Dados" / Cpf / ".bloqueio"; }

    // Another program takes the declaration (its lock names a live process, the test's own): the lock
    // the program wrote is written over.
    void OutroProgramaTomaATrava()
    {
        if (!EsperarAte([this] { return fs::exists(Trava()); }, std::chrono::seconds(15)))
            Falhar("the program took no lock of the declaration");
        std::ofstream(Trava(), std::ios::trunc) << teste::TravaDesteProcesso();
    }

    // The other program is done with the declaration.
    void OutroProgramaSolta() { fs::remove(Trava()); }

    // The question of the closing, answered at once by `resposta`; as soon as it shows when no key asked
    // it.
    void Perguntado(const std::string &resposta, bool semTecla = false)
    {
        if (semTecla)
            CaixaSemTecla(Pergunta, resposta);
        else
            Caixa(Pergunta, resposta);
    }

    // "Sim" typed at once, then the copy kept (the offer's default), and the box that tells where.
    void FecharComACopia(bool semTecla = false)
    {
        Perguntado("Alt+S", semTecla);
        CaixaLida(OfertaDaCopia, "Return");
        CaixaLida(CopiaGuardada, "Return");
    }

    // The copy's file as the box named it.
    fs::path CopiaNomeada()
    {
        std::string texto = TextoDaCaixa(CopiaGuardada);
        std::erase(texto, '\n');
        const size_t inicio = texto.find('/');
        const size_t fim = texto.find(".DBK");
        if (inicio == std::string::npos || fim == std::string::npos)
            Falhar("the box names no copy: " + texto);
        return texto.substr(inicio, fim + 4 - inicio);
    }

    // The copy kept in the program's COPIAS holds the second value typed, in its field.
    void ConferirACopia(const fs::path &copia)
    {
        EXPECT_TRUE(fs::equivalent(copia.parent_path().parent_path(), Pasta() / "COPIAS")) << copia;
        const ArquivoDeEntrega naCopia(copia);
        EXPECT_EQ(naCopia.Campo(RegistroDoComplemento, ColunasDoImpostoComplementar[0],
                                ColunasDoImpostoComplementar[1]),
                  SegundoNaCopia)
            << copia << " keeps not what was typed";
    }

    // The copy restored as a person restores it, once the other program is done: the declaration's file
    // holds what was typed.
    void Restaurar(const fs::path &copia)
    {
        OutroProgramaSolta();
        Etapa("restauracao da copia");
        Teclas("Ctrl+T");
        Caixa("Restauração de cópia", [&] {
            Digitar(copia.string());
            Teclas("Return");
        });
        CaixaLida("Deseja continuar", "Alt+S");
        Caixa("Restauração realizada com sucesso");
        ConferirNoDisco({{"DadosDeclaracao/Completa", "ImpostoComplementar", "4321,09"}});
    }
};

class FechamentoRecusado : public TravaTomada, public ::testing::WithParamInterface<Fechamento>
{
};

// The keys of a command that closes the declaration first, "&Sim" to that.
std::function<void(FechamentoRecusado &)> FechandoAntes(const char *atalho)
{
    return [=](FechamentoRecusado &t) {
        t.Teclas(atalho);
        t.Caixa("fechar a atual", "Alt+S");
    };
}

// The window a command opens once the declaration has closed, left by Escape.
std::function<void(FechamentoRecusado &)> Janela(const char *janela)
{
    return [=](FechamentoRecusado &t) {
        t.Caixa(janela, "Escape");
    };
}

void Nada(FechamentoRecusado &) { }

const Fechamento Fechamentos[] = {
    {"Fechar",
     [](FechamentoRecusado &t) {
         t.Teclas("Alt+D");
         t.Teclas("F");
     },
     Nada, false},
    {"Abrir", FechandoAntes("Ctrl+A"), Janela("Abrir declaração"), false},
    {"Nova", FechandoAntes("Ctrl+N"),
     [](FechamentoRecusado &t) {
         t.Caixa("Importação de dados", "Alt+N");
         t.Caixa("Nova declaração", "Escape");
     },
     false},
    {"Restaurar", FechandoAntes("Ctrl+T"), Janela("Restauração de cópia"), false},
    // The conversion's question cancelled, the declaration is opened again: the other program holds it.
    {"Converter",
     [](FechamentoRecusado &t) {
         t.Teclas("Alt+T");
         t.Teclas("V");
     },
     [](FechamentoRecusado &t) {
         t.Caixa("Na conversão da declaração", "Escape");
         t.Caixa("aberta em outro programa");
     },
     false},
    {"Sair",
     [](FechamentoRecusado &t) {
         t.Teclas("Alt+D");
         t.Teclas("S");
     },
     Nada, true},
    {"AltF4", [](FechamentoRecusado &t) { t.TeclaDoGerente("Alt+F4"); }, Nada, true},
    {"PeloGerente", [](FechamentoRecusado &t) { t.FecharPeloGerente(); }, Nada, true, true},
};

// The closing asked twice: Enter typed at once keeps the declaration open and the value typed on replaces
// the one in the field; "Sim" then keeps the copy, which holds that value, and closes. Neither value ever
// reaches the other program's file, which holds what it held when that program took the declaration.
TEST_P(FechamentoRecusado, PerguntaEGuardaACopia)
{
    const Fechamento &fechamento = GetParam();
    CriarDeclaracao(Cpf, "MARIA DA SILVA", Modelo::Completa);
    ConferirNoDisco({{"IdDeclaracao", "CPF", Cpf}});
    Ficha(ImpostoPago, "imposto pago");
    Digitar(Primeiro);
    OutroProgramaTomaATrava();

    Etapa("fechamento desistido");
    fechamento.fechar(*this);
    Perguntado("Return", fechamento.semTecla);
    Digitar(Segundo);
    ConferirCaixas();
    EXPECT_TRUE(TextoDaCaixa(Pergunta).find("aberta em outro programa") != std::string::npos)
        << TextoDaCaixa(Pergunta);

    Etapa("fechamento com a copia");
    fechamento.fechar(*this);
    FecharComACopia(fechamento.semTecla);
    fechamento.depois(*this);
    if (fechamento.encerra)
        FimDoPrograma();
    ConferirCaixas();
    const fs::path copia = CopiaNomeada();
    ConferirACopia(copia);
    for (const std::string &divergencia : teste::Divergencias(
             Ler(ArquivoDaDeclaracao()), {{"DadosDeclaracao/Completa", "ImpostoComplementar", "0"}}))
        ADD_FAILURE() << "the other program's file: " << divergencia;
    if (!fechamento.encerra)
        Restaurar(copia);
}

// A save refused as the sheet is left for another: the sheet stays, shown and highlighted in the tree, and
// the keyboard goes back to the field the person was in, its text selected: the value typed at once after
// the refusal's box replaces the one in the field, and the copy kept at the closing holds it.
TEST_F(TravaTomada, FichaTrocadaComGravacaoRecusadaVoltaAoCampo)
{
    CriarDeclaracao(Cpf, "MARIA DA SILVA", Modelo::Completa);
    ConferirNoDisco({{"IdDeclaracao", "CPF", Cpf}});
    Ficha(ImpostoPago, "imposto pago");
    Digitar(Primeiro);
    OutroProgramaTomaATrava();
    Ficha(Bens, "outra ficha recusada");
    Caixa("aberta em outro programa");
    Etapa("valor depois da recusa");
    Digitar(Segundo);
    Etapa("fechamento com a copia");
    Teclas("Alt+D");
    Teclas("F");
    FecharComACopia();
    ConferirCaixas();
    ConferirACopia(CopiaNomeada());
    // The refusal tells of the copy the closing offers, the way not to lose what was typed.
    EXPECT_NE(TextoDaCaixa("aberta em outro programa")
                  .find("guarde-as na cópia de segurança que o programa "
                        "oferece ao fechar a declaração"),
              std::string::npos)
        << TextoDaCaixa("aberta em outro programa");
}

INSTANTIATE_TEST_SUITE_P(Caminho, FechamentoRecusado, ::testing::ValuesIn(Fechamentos),
                         [](const ::testing::TestParamInfo<Fechamento> &parametro) {
                             return parametro.param.nome;
                         });

} // namespace
} // namespace zirk::caixapreta
