#include "CaixaPreta.h"

#include <filesystem>
#include <set>
#include <string>

namespace zirk::caixapreta {
namespace {

class DeclaracaoNova : public CaixaPreta
{
};

// Ctrl+N, the CPF and the name, and the model's button: the store holds the new declaration, of the
// model chosen, under its CPF.
TEST_F(DeclaracaoNova, Completa)
{
    CriarDeclaracao("11144477735", "MARIA DA SILVA", Modelo::Completa);
    ConferirNoDisco({{"IdDeclaracao", "CPF", "11144477735"},
                     {"IdDeclaracao", "Nome", "MARIA DA SILVA"},
                     {"IdDeclaracao", "Completa", "true"}});
}

TEST_F(DeclaracaoNova, Simplificada)
{
    CriarDeclaracao("52998224725", "JOSE DOS SANTOS", Modelo::Simplificada);
    ConferirNoDisco({{"IdDeclaracao", "CPF", "52998224725"},
                     {"IdDeclaracao", "Nome", "JOSE DOS SANTOS"},
                     {"IdDeclaracao", "Completa", "false"}});
}

// A second declaration typed by a person who corrects at once: the CPF of the declaration already
// stored, told as the CPF is left, typed over by the right one; a name with a digit, told by Enter,
// typed over; Enter again, and the model. The new declaration holds what was typed last, and the one
// stored before is left byte for byte.
TEST_F(DeclaracaoNova, CorrecoesDigitadasDeUmaVez)
{
    CriarDeclaracao("11144477735", "MARIA DA SILVA", Modelo::Completa);
    ConferirNoDisco({{"IdDeclaracao", "Nome", "MARIA DA SILVA"}});
    const std::string maria = Ler(ArquivoDaDeclaracao());
    Etapa("segunda declaracao");
    Teclas("Ctrl+N");
    Caixa("fechar a atual", "Alt+S");
    Caixa("Importação de dados", "Alt+N");
    Caixa("Nova declaração", [&] {
        Digitar("11144477735");
        Caixa("Já existe Declaração para este CPF");
        Digitar("52998224725");
        Digitar("JOAO 2 SOUZA");
        Teclas("Return");
        Caixa("Nome não pode ter números");
        Digitar("JOAO SOUZA");
        Teclas("Return");
        Caixa("OPÇÃO DE DECLARAÇÃO", "Alt+S");
    });
    DeclaracaoDoCPF("52998224725");
    ConferirNoDisco({{"IdDeclaracao", "CPF", "52998224725"},
                     {"IdDeclaracao", "Nome", "JOAO SOUZA"},
                     {"IdDeclaracao", "Completa", "false"}});
    // The first declaration holds what it held, but for its joint answer, which its identification sheet
    // stores as the closing leaves it.
    DeclaracaoDoCPF("11144477735");
    ConferirArquivoInteiro(maria, {{"Declaracao/DadosDeclaracao@DeclaracaoConjunta", "N"}});
    // The CPF refused made no declaration of its own: the data folder holds the two declarations alone.
    std::set<std::string> pastas;
    for (const auto &entrada : std::filesystem::directory_iterator(Pasta() / "Dados"))
        if (entrada.is_directory())
            pastas.insert(entrada.path().filename().string());
    EXPECT_EQ(pastas, (std::set<std::string> {"11144477735", "52998224725"}));
}

} // namespace
} // namespace zirk::caixapreta
