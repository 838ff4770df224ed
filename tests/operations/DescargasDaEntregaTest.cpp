#include "operations/delivery/GeradorTXT.h"

#include "DeclaracaoParaEntrega.h"
#include "FalhasDeDisco.h"
#include "common/PastaTemporaria.h"
#include "common/base/ApresentadorGravador.h"
#include "facade/TesteComFachada.h"
#include "model/declaration/CadastroDeclaracoes.h"
#include "store/core/ReservaDeclaracao.h"

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace zirk {
namespace {

namespace fs = std::filesystem;
using Etapa = GravacaoSegura::Etapa;

const std::string Cpf = "12345678909";

struct Passo
{
    std::string caminho;
    Etapa etapa;
};

// The delivery of a stored declaration into a folder of its own, on a disk whose steps the test sees.
class DescargasDaEntregaTest : public teste::TesteComFachada
{
protected:
    DescargasDaEntregaTest()
        : id(teste::GuardarParaEntrega(*fachada, Cpf))
        , gerador(fachada, ambiente.Configuracao(), mensagens)
    {
        fachada->Cadastro<CadastroDeclaracoes>().LimparReferenciasRepositorio();
    }

    bool Entregar()
    {
        return teste::FalhasDeDisco::Lancando([&] { gerador.GravarArquivoEntrega(id, saida.Texto()); })();
    }

    // The steps of a delivery that nothing fails, in order.
    std::vector<Passo> PassosDaEntrega()
    {
        std::vector<Passo> passos;
        ambiente.SimularFalha([&](const std::string &caminho, Etapa etapa) {
            passos.push_back({caminho, etapa});
            return false;
        });
        EXPECT_TRUE(Entregar());
        ambiente.SimularFalha(nullptr);
        return passos;
    }

    std::string Reserva() const { return ReservaDeclaracao::PastaReserva(ambiente.DirDados(), Cpf); }

    teste::MensagensGravadas mensagens;
    IdDeclaracao id;
    GeradorTXT gerador;
    teste::PastaTemporaria saida;
};

std::string PastaDe(const std::string &caminho)
{
    return fs::path(caminho).parent_path().lexically_normal().string();
}

bool NaPasta(const std::string &caminho, const std::string &pasta)
{
    return PastaDe(caminho) == fs::path(pasta).lexically_normal().string();
}

// Each thing the delivery makes durable is durable before what depends on it: a written file's content
// before its name, the reserve's record and second names (one flush of their folder) before any file
// they keep is replaced, every file replaced meanwhile, with its folder, before the record goes, and
// the record's removal before the delivery ends.
TEST_F(DescargasDaEntregaTest, CadaNomeDuravelAntesDoQueDependeDele)
{
    const std::vector<Passo> passos = PassosDaEntrega();
    const std::string registro = Reserva() + "/" + ReservaDeclaracao::NomeRegistro;
    const auto primeiro = [&](auto condicao) {
        return static_cast<size_t>(std::find_if(passos.begin(), passos.end(), condicao) - passos.begin());
    };
    const size_t registrado
        = primeiro([&](const Passo &p) { return p.etapa == Etapa::Renomeacao && p.caminho == registro; });
    const size_t excluido
        = primeiro([&](const Passo &p) { return p.etapa == Etapa::Exclusao && p.caminho == registro; });
    ASSERT_LT(registrado, excluido);
    ASSERT_LT(excluido, passos.size());

    size_t ultimaReserva = registrado; // the last name made in the reserve
    size_t primeiraSubstituicao = excluido; // the first file replaced outside it
    for (size_t i = 0; i < passos.size(); ++i) {
        const Passo &passo = passos[i];
        if (passo.etapa != Etapa::Renomeacao && passo.etapa != Etapa::Ligacao)
            continue;
        const auto antes = passos.begin() + static_cast<std::ptrdiff_t>(i);
        const auto escrita
            = std::find_if(std::make_reverse_iterator(antes), passos.rend(), [&](const Passo &p) {
                  return p.caminho == passo.caminho && p.etapa == Etapa::Escrita;
              });
        if (passo.etapa == Etapa::Renomeacao && escrita != passos.rend()) {
            EXPECT_TRUE(std::any_of(
                escrita.base(), antes,
                [&](const Passo &p) { return p.caminho == passo.caminho && p.etapa == Etapa::Descarga; }))
                << passo.caminho << ": renamed before its content reached the disk";
        }
        if (i <= registrado || i >= excluido)
            continue;
        if (NaPasta(passo.caminho, Reserva())) {
            ultimaReserva = std::max(ultimaReserva, i);
            continue;
        }
        if (passo.etapa != Etapa::Renomeacao)
            continue;
        primeiraSubstituicao = std::min(primeiraSubstituicao, i);
        EXPECT_TRUE(std::any_of(antes + 1, passos.begin() + static_cast<std::ptrdiff_t>(excluido),
                                [&](const Passo &p) {
                                    return p.etapa == Etapa::Descarga && p.caminho == PastaDe(passo.caminho);
                                }))
            << passo.caminho << ": its folder not flushed before the record goes";
    }
    ASSERT_LT(primeiraSubstituicao, excluido) << "the delivery replaced nothing under the reserve";
    EXPECT_TRUE(
        std::any_of(passos.begin() + static_cast<std::ptrdiff_t>(ultimaReserva) + 1,
                    passos.begin() + static_cast<std::ptrdiff_t>(primeiraSubstituicao),
                    [&](const Passo &p) { return p.etapa == Etapa::Descarga && p.caminho == Reserva(); }))
        << "the reserve's names are not flushed between the last of them and the first replacement";
    EXPECT_TRUE(
        std::any_of(passos.begin() + static_cast<std::ptrdiff_t>(excluido) + 1, passos.end(),
                    [&](const Passo &p) { return p.etapa == Etapa::Descarga && p.caminho == Reserva(); }))
        << "the record's removal is not flushed before the delivery is told done";
}

// A flush that fails, of the delivery file, of the reserve's record or folder, or of the declaration's
// file, fails the delivery: no file takes the delivery file's place, the stored declaration is as it
// was, undelivered, and no reserve is left.
TEST_F(DescargasDaEntregaTest, DescargaQueFalhaNaoMudaNada)
{
    teste::FalhasDeDisco falhas(ambiente, saida.Texto());
    const auto antes = falhas.Retrato();
    const std::string declaracao = ambiente.DirDados() + Cpf + "/";
    const std::vector<std::pair<const char *, std::function<bool(const std::string &)>>> casos {
        {"arquivo de entrega",
         [&](const std::string &caminho) {
             return caminho == saida.Texto() + Cpf + "-ZIRK-2007-2006-ORIGI.DEC";
         }},
        {"registro",
         [&](const std::string &caminho) {
             return caminho.ends_with(ReservaDeclaracao::NomeRegistro);
         }},
        {"pasta da reserva",
         [&](const std::string &caminho) {
             return caminho == Reserva();
         }},
        {"declaração",
         [&](const std::string &caminho) {
             return caminho.starts_with(declaracao) && caminho.ends_with(".xml")
                 && caminho.find(ReservaDeclaracao::NomePasta) == std::string::npos;
         }},
    };
    for (const auto &[nome, recusada] : casos) {
        bool recusou = false;
        ambiente.SimularFalha([&](const std::string &caminho, Etapa etapa) {
            if (etapa != Etapa::Descarga || !recusada(caminho))
                return false;
            recusou = true;
            return true;
        });
        EXPECT_FALSE(Entregar()) << nome;
        ambiente.SimularFalha(nullptr);
        EXPECT_TRUE(recusou) << nome << ": no flush of it";
        EXPECT_FALSE(ReservaDeclaracao::Pendente(ambiente.DirDados(), Cpf)) << nome;
        EXPECT_FALSE(fs::exists(Reserva())) << nome;
        EXPECT_EQ(falhas.Retrato(), antes) << nome;
        EXPECT_FALSE(Montar()->Cadastro<CadastroDeclaracoes>().RecuperarIdDeclaracao(Cpf)->GetGerada())
            << nome;
    }
    EXPECT_TRUE(Entregar());
    EXPECT_TRUE(Montar()->Cadastro<CadastroDeclaracoes>().RecuperarIdDeclaracao(Cpf)->GetGerada());
}

// A delivery stopped dead at any of its steps leaves the stored declaration, at the next start, as it
// was or as delivered, whole.
TEST_F(DescargasDaEntregaTest, ParadaEmQualquerPassoDeixaADeclaracaoInteira)
{
    teste::FalhasDeDisco falhas(ambiente);
    EXPECT_GT(falhas.PararEmCadaPasso([&] { return Entregar(); }), 10);
}

} // namespace
} // namespace zirk
