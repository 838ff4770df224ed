/*
 * Exercises TransacaoDeclaracao::Executar, which runs a step over a stored declaration and ends
 * with either the step's result or the state from before it. The fixture stores one declaration
 * and keeps the text of its three files; each test then runs a step that replaces or creates a
 * declaration and returns or throws. What is left is judged in four places: the files, the index,
 * the asset list and the names in the data folder. A second facade over the same folder shows what
 * a fresh start would read.
 */
#include "operations/declarations/TransacaoDeclaracao.h"

#include "DeclaracaoParaEntrega.h"
#include "base/files/GravacaoSegura.h"
#include "common/FalhaEsperada.h"
#include "facade/TesteComFachada.h"
#include "model/declaration/Bem.h"
#include "model/declaration/CadastroBens.h"
#include "model/declaration/CadastroDeclaracoes.h"
#include "model/kit/Ordenacao.h"

#include <stdexcept>

namespace zirk {
namespace {

using Ambiente = teste::AmbienteDeclaracoes;

const std::string Cpf = "12345678909";

class TransacaoDeclaracaoTest : public teste::TesteComFachada
{
protected:
    // The snapshot is taken last, once the declaration is stored and the repository references are
    // cleared, so it holds the state a failed step has to give back.
    TransacaoDeclaracaoTest()
        : id(teste::GuardarParaEntrega(*fachada, Cpf))
    {
        fachada->Cadastro<CadastroDeclaracoes>().LimparReferenciasRepositorio();
        antes = Arquivos(Cpf);
    }

    // Returns the texts in the fixed order DEC, GC, VC, so comparing two results with == compares
    // all three files in full.
    std::vector<std::string> Arquivos(const std::string &chave) const
    {
        return {ambiente.Ler(Ambiente::CaminhoDEC(chave)), ambiente.Ler(Ambiente::CaminhoGC(chave)),
                ambiente.Ler(Ambiente::CaminhoVC(chave))};
    }

    // What an import does: the old declaration goes, a new one of the same key takes its place.
    void Substituir(const std::string &nome)
    {
        fachada->Cadastro<CadastroDeclaracoes>().ExcluirDeclaracao(id);
        IdDeclaracao nova(Cpf);
        nova.SetCPF(Cpf);
        nova.SetNome(nome);
        fachada->Cadastro<CadastroDeclaracoes>().RecuperarDeclaracao(nova);
        fachada->Cadastro<CadastroDeclaracoes>().SalvarDeclaracao(nova);
        auto bem = std::make_unique<Bem>();
        bem->SetDiscriminacao("CASA");
        // The list is reached through the new key, but it carries the same CPF, so the tests find
        // this asset again through id.
        fachada->Lista<CadastroBens>(nova).Incluir(std::move(bem));
        fachada->Lista<CadastroBens>(nova).Salvar();
    }

    // Matches "reserva" anywhere in an entry's name, so a data file whose name contained that word
    // would count as a leftover copy too.
    bool SobrouCopia() const
    {
        for (const std::string &entrada : ambiente.Listar())
            if (entrada.find("reserva") != std::string::npos)
                return true;
        return false;
    }

    // Only for a stored declaration: the lookup gives nullptr for an unknown key, and the result
    // is dereferenced here without a check.
    std::string NomeNoIndice() const
    {
        return fachada->Cadastro<CadastroDeclaracoes>().RecuperarIdDeclaracao(Cpf)->GetNome();
    }

    IdDeclaracao id;
    std::vector<std::string> antes;
};

TEST_F(TransacaoDeclaracaoTest, FalhaDevolveOsArquivosEOIndiceSemDeixarCopia)
{
    // The caller's key may already carry the new data's name: the index gets back its own.
    IdDeclaracao doArquivo = id;
    doArquivo.SetNome("OUTRO NOME");
    EXPECT_THROW(TransacaoDeclaracao::Executar(*fachada, doArquivo,
                                               [&] {
                                                   // The step throws only after the deletion and both
                                                   // saves are done, so the undo has to reverse files
                                                   // already written, not just drop pending changes.
                                                   Substituir("OUTRO NOME");
                                                   throw std::runtime_error("arquivo danificado");
                                               }),
                 std::runtime_error);
    EXPECT_EQ(Arquivos(Cpf), antes);
    EXPECT_EQ(NomeNoIndice(), "Ana de Araújo");
    // The step saved one asset and the original had none; 0 from the same facade shows that its
    // list went back along with the files.
    EXPECT_EQ(fachada->Lista<CadastroBens>(id).Recuperar(OrdemEntrada)->Quantidade(), 0);
    EXPECT_FALSE(SobrouCopia());
    // Another program over the same folder reads the same.
    EXPECT_EQ(Montar()->Cadastro<CadastroDeclaracoes>().RecuperarIdDeclaracao(Cpf)->GetNome(),
              "Ana de Araújo");
}

TEST_F(TransacaoDeclaracaoTest, ConfirmadaGuardaOsNovosDadosERemoveACopia)
{
    TransacaoDeclaracao::Executar(*fachada, id, [&] { Substituir("OUTRO NOME"); });
    EXPECT_EQ(NomeNoIndice(), "OUTRO NOME");
    // The counterpart of the 0 expected after a failure: the one asset saved by the step is kept.
    EXPECT_EQ(fachada->Lista<CadastroBens>(id).Recuperar(OrdemEntrada)->Quantidade(), 1);
    EXPECT_FALSE(SobrouCopia());
}

// With no earlier declaration under this key, undoing means removing what the step created, while
// the fixture's declaration stays untouched.
TEST_F(TransacaoDeclaracaoTest, DeclaracaoNovaQueFalhaNaoFicaGuardada)
{
    IdDeclaracao nova("98765432100");
    nova.SetCPF("98765432100");
    EXPECT_THROW(
        TransacaoDeclaracao::Executar(*fachada, nova,
                                      [&] {
                                          fachada->Cadastro<CadastroDeclaracoes>().RecuperarDeclaracao(nova);
                                          fachada->Cadastro<CadastroDeclaracoes>().SalvarDeclaracao(nova);
                                          throw std::runtime_error("arquivo danificado");
                                      }),
        std::runtime_error);
    EXPECT_EQ(fachada->Cadastro<CadastroDeclaracoes>().RecuperarIdDeclaracao("98765432100"), nullptr);
    EXPECT_FALSE(fachada->Cadastro<CadastroDeclaracoes>().PodeAbrirDeclaracao(nova));
    EXPECT_EQ(Arquivos(Cpf), antes);
    EXPECT_FALSE(SobrouCopia());
}

// An undo that cannot put the files back is told with the step's failure, never passed over; the
// declaration comes back whole at the next start of the store, and nothing else is listed.
TEST_F(TransacaoDeclaracaoTest, DesfazerQueFalhaEDitoEAProximaPartidaDevolve)
{
    const auto falhou = teste::MensagemDaFalha<std::exception>([&] {
        TransacaoDeclaracao::Executar(*fachada, id, [&] {
            Substituir("OUTRO NOME");
            // Set only after Substituir, so the step's own writes go through and the simulated
            // failure meets the undo. The predicate ignores the path and singles out the Escrita
            // stage.
            ambiente.SimularFalha([](const std::string &, GravacaoSegura::Etapa etapa) {
                return etapa != GravacaoSegura::Etapa::Escrita;
            });
            throw std::runtime_error("arquivo danificado");
        });
    });
    // Lifted before the next facade is built, since its start has to write the files back.
    ambiente.SimularFalha(nullptr);
    // rfind with position 0 equals 0 only when the text starts with the prefix; the rest, with the
    // file's path and the cause, is left open.
    EXPECT_EQ(falhou.rfind("arquivo danificado\n\nOs dados anteriores da declaração não puderam ser "
                           "devolvidos agora (Repositório XML - Erro devolvendo a reserva do arquivo ",
                           0),
              0u)
        << falhou;

    // Building the facade is what triggers the recovery, so it must come before the files are
    // compared.
    auto outroPrograma = Montar();
    EXPECT_EQ(Arquivos(Cpf), antes);
    EXPECT_EQ(outroPrograma->Cadastro<CadastroDeclaracoes>().RecuperarIdDeclaracao(Cpf)->GetNome(),
              "Ana de Araújo");
    EXPECT_EQ(outroPrograma->Cadastro<CadastroDeclaracoes>().RecuperarIdDeclaracoes()->Quantidade(),
              2); // A and this one
    EXPECT_FALSE(SobrouCopia());
}

} // namespace
} // namespace zirk
