// The declaration's lock lost under the running program (deleted, moved away, written over) while
// another program saves the declaration: what a person types next in the program never goes over the
// other's save, and the person is told.
#include "CaixaPreta.h"

#include "facade/FabricaZirk.h"
#include "facade/FachadaZirk.h"
#include "model/declaration/Bem.h"
#include "model/declaration/CadastroBens.h"
#include "model/declaration/CadastroDeclaracoes.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>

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

    // Another program over the program's data folder (this test, with a facade of its own) opens the
    // declaration, saves an asset in it and closes it.
    void OutroProgramaGravaUmBem(const std::string &discriminacao) const
    {
        const std::shared_ptr<FachadaZirk> outro = FabricaZirk::MontarFachada(
            (Pasta() / "Dados").string() + "/", (Pasta() / "TabelasBase").string() + "/");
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
    ConferirNoDisco({{"IdDeclaracao", "CPF", Cpf}});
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

} // namespace
} // namespace zirk::caixapreta
