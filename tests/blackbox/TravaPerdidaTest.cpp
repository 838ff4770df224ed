// The declaration's lock lost under the running program (deleted, moved away, written over) while
// another program saves the declaration: what a person types next in the program never goes over the
// other's save, and the person is told.
#include "CaixaPreta.h"

#include "facade/FabricaZirk.h"
#include "facade/FachadaZirk.h"
#include "model/declaration/Bem.h"
#include "model/declaration/CadastroBens.h"
#include "model/declaration/CadastroDeclaracoes.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace zirk::caixapreta {
namespace {

namespace fs = std::filesystem;

const std::string Cpf = "11144477735";

class TravaPerdida : public CaixaPreta
{
protected:
    fs::path Trava() const { return Pasta() / "Dados" / Cpf / ".bloqueio"; }

    // The program holds the declaration once its lock is there.
    void EsperarATrava()
    {
        if (!EsperarAte([this] { return fs::exists(Trava()); }, std::chrono::seconds(15)))
            Falhar("the program took no lock of the declaration");
    }

    // A new declaration's identification, only passed through, stores its joint answer as it is left: left
    // for the donations, and that save on the disk, before any lock is lost.
    void IdentificacaoGuardadaAntesDaTrava()
    {
        Ficha(Doacoes, "identificacao deixada");
        ConferirNoDisco({{"IdDeclaracao", "CPF", Cpf}, {"DadosDeclaracao", "DeclaracaoConjunta", "N"}});
    }

    // Another program over the program's data folder: this test, with a facade of its own.
    std::shared_ptr<FachadaZirk> OutroPrograma() const
    {
        return FabricaZirk::MontarFachada((Pasta() / "Dados").string() + "/",
                                          (Pasta() / "TabelasBase").string() + "/");
    }

    // The other program opens the declaration, saves an asset in it and closes it.
    void OutroProgramaGravaUmBem(const std::string &discriminacao) const
    {
        const std::shared_ptr<FachadaZirk> outro = OutroPrograma();
        const IdDeclaracaoPtr id = outro->Cadastro<CadastroDeclaracoes>().RecuperarIdDeclaracao(Cpf);
        ASSERT_TRUE(id);
        auto bem = std::make_unique<Bem>();
        bem->SetCodigo("11");
        bem->SetDiscriminacao(discriminacao);
        bem->SetValorAnoAtual(1000);
        outro->Lista<CadastroBens>(*id).Incluir(std::move(bem));
        outro->Lista<CadastroBens>(*id).Salvar();
    }
};

// Each way in turn: the lock lost, the other program's asset saved, then a donation typed here and the
// sheet left. The save is refused with the file the other program changed, and the sheet keeps the
// donation; closing the declaration tells the same and asks whether to close it all the same, losing the
// donation: "Não" keeps it open (the first time), "Sim" closes it, no copy kept. Opened again, it holds every
// asset of the other program and none of the donations.
TEST_F(TravaPerdida, OutroProgramaNaoPerdeOQueGravou)
{
    CriarDeclaracao(Cpf, "MARIA DA SILVA", Modelo::Completa);
    IdentificacaoGuardadaAntesDaTrava();
    const std::pair<const char *, std::function<void()>> perdas[] = {
        {"apagada",
         [&] {
             fs::remove(Trava());
         }},
        {"movida",
         [&] {
             fs::rename(Trava(), Pasta() / "bloqueio-guardado");
         }},
        {"sobrescrita",
         [&] {
             std::ofstream(Trava(), std::ios::trunc) << "lixo";
         }},
    };
    std::vector<Esperado> doOutro;
    for (const auto &[perda, perder] : perdas) {
        Etapa(std::string("trava ") + perda);
        EsperarATrava();
        perder();
        const std::string bem = std::string("BEM DO OUTRO PROGRAMA COM A TRAVA ") + perda;
        OutroProgramaGravaUmBem(bem);
        doOutro.push_back({"Bens/Bem[" + std::to_string(doOutro.size() + 1) + "]", "Discriminacao", bem});

        Ficha(Doacoes, std::string("doacao com a trava ") + perda);
        Campo("11222333000181");
        Campo("PARTIDO DO TESTE");
        Digitar("500,5");
        Ficha(Espolio, std::string("saida das doacoes com a trava ") + perda);
        Caixa("foi alterado por outro programa");
        ConferirNoDisco(doOutro);
        EXPECT_EQ(Ler(ArquivoDaDeclaracao()).find("PARTIDO DO TESTE"), std::string::npos) << perda;

        if (doOutro.size() == 1) {
            // "Não" the first time: the declaration stays open, the donation on its sheet.
            FecharDeclaracao();
            Caixa("Deseja fechar a declaração assim mesmo?", "Alt+N");
            ConferirCaixas();
            EXPECT_TRUE(fs::exists(Trava().parent_path() / ("DEC" + Cpf + ".xml")));
        }
        FecharDeclaracao();
        Caixa("Deseja fechar a declaração assim mesmo?", "Alt+S");
        Caixa("numa cópia de segurança", "Alt+N");
        AbrirDeclaracao();
        ConferirNoDisco(doOutro);
        EXPECT_EQ(Ler(ArquivoDaDeclaracao()).find("PARTIDO DO TESTE"), std::string::npos) << perda;
    }
}

// The lock deleted, and another program (alive: this test) opens the declaration and holds it without
// saving anything: the files are still the ones the program read, and only the lock tells that the
// declaration is another's now. The donation typed here is refused, naming the other program, and is
// not in the file.
TEST_F(TravaPerdida, OutroProgramaComADeclaracaoAbertaRecusaAGravacao)
{
    CriarDeclaracao(Cpf, "MARIA DA SILVA", Modelo::Completa);
    IdentificacaoGuardadaAntesDaTrava();
    EsperarATrava();
    const std::string antes = Ler(ArquivoDaDeclaracao());
    fs::remove(Trava());
    const std::shared_ptr<FachadaZirk> outro = OutroPrograma();
    const IdDeclaracaoPtr id = outro->Cadastro<CadastroDeclaracoes>().RecuperarIdDeclaracao(Cpf);
    ASSERT_TRUE(id);
    outro->Cadastro<CadastroDeclaracoes>().RecuperarDeclaracao(*id);
    ASSERT_TRUE(fs::exists(Trava())) << "the other program holds the declaration";

    Ficha(Doacoes, "doacao com a declaracao aberta no outro");
    Campo("11222333000181");
    Campo("PARTIDO DO TESTE");
    Digitar("500,5");
    Ficha(Espolio, "saida das doacoes");
    Caixa("está aberta em outro programa");
    ConferirCaixas();
    EXPECT_EQ(Ler(ArquivoDaDeclaracao()), antes) << "nothing is written under the other program's lock";
}

// The declaration's files touched by another hand (their time changed, as `touch` does), then put again
// in their places with the same bytes (copied and renamed over themselves, as a synchronising tool does):
// they are still the files the program read, and what is typed after each is saved as always, no box
// shown.
TEST_F(TravaPerdida, ArquivosTocadosOuCopiadosIguaisAindaGravam)
{
    CriarDeclaracao(Cpf, "MARIA DA SILVA", Modelo::Completa);
    Ficha(Espolio, "espolio");
    Campo("39053344705");
    Campo("JOSE DOS SANTOS");
    Digitar("RUA DO INVENTARIO 10");
    Ficha(Doacoes, "saida do espolio");
    std::vector<Esperado> esperados {{"Inventariante", "CPFInventariante", "39053344705"},
                                     {"Inventariante", "NomeInventariante", "JOSE DOS SANTOS"}};
    ConferirNoDisco(esperados);
    const fs::path pasta = Trava().parent_path();
    const std::vector<fs::path> arquivos {pasta / ("DEC" + Cpf + ".xml"), pasta / ("GC" + Cpf + ".xml"),
                                          pasta / ("VC" + Cpf + ".xml")};

    Etapa("arquivos tocados");
    for (const fs::path &arquivo : arquivos)
        fs::last_write_time(arquivo, fs::last_write_time(arquivo) + std::chrono::seconds(5));
    Campo("11222333000181");
    Campo("PARTIDO DO TESTE");
    Digitar("500,5");
    Ficha(Conjuge, "saida das doacoes");
    esperados.push_back({"Eleicoes/Eleicao[1]", "ValorDoacao", "500,5"});
    ConferirNoDisco(esperados);

    Etapa("arquivos copiados iguais");
    for (const fs::path &arquivo : arquivos) {
        fs::copy_file(arquivo, arquivo.string() + ".sinc");
        fs::rename(arquivo.string() + ".sinc", arquivo);
    }
    DigitarConjuge();
    Ficha(Bens, "saida do conjuge");
    const std::vector<Esperado> conjuge = ConjugeNoDisco();
    esperados.insert(esperados.end(), conjuge.begin(), conjuge.end());
    ConferirNoDisco(esperados);
}

} // namespace
} // namespace zirk::caixapreta
