#include "operations/delivery/EntregaDeclaracao.h"

#include "DeclaracaoParaEntrega.h"
#include "FalhasDeDisco.h"
#include "base/files/GravacaoSegura.h"
#include "common/FalhaEsperada.h"
#include "facade/TesteComFachada.h"
#include "model/common/Excecoes.h"
#include "model/declaration/CadastroDeclaracoes.h"
#include "model/declaration/Declaracao.h"
#include "store/core/ERepositorioXMLError.h"

#include <string>

namespace zirk {
namespace {

using teste::MensagemDaFalha;

const std::string Cpf = "12345678909";
const std::string NomeEntrega = Cpf + "-ZIRK-2007-2006-ORIGI.DEC";

// The delivery of a stored declaration as one transaction (marked as delivered, its stored files
// reserved, saved, undone on failure), written beside the data folder on a disk whose failures the
// test chooses.
class EntregaDeclaracaoTest : public teste::TesteComFachada
{
protected:
    EntregaDeclaracaoTest()
        : id(teste::GuardarParaEntrega(*fachada, Cpf))
    {
    }

    std::string Caminho(const std::string &nome) const { return ambiente.Pasta().Texto() + nome; }

    void Gravar(const std::string &nome = NomeEntrega)
    {
        EntregaDeclaracao::Gravar(fachada, id, Caminho(nome), ambiente.Disco());
    }

    bool GeradaEmMemoria() const
    {
        return fachada->Cadastro<CadastroDeclaracoes>().RecuperarDeclaracao(id)->GetGerada();
    }
    bool GeradaNoArmazem() const
    {
        return Montar()->Cadastro<CadastroDeclaracoes>().RecuperarIdDeclaracao(Cpf)->GetGerada();
    }

    IdDeclaracao id;
};

// A failed writing leaves the declaration as undelivered as it was, in memory and in the store.
TEST_F(EntregaDeclaracaoTest, FalhaDeGravacaoNaoMarcaADeclaracaoComoGerada)
{
    struct Caso
    {
        std::string nome;
        bool falhaSimulada;
    };
    for (const Caso &caso : {Caso {"nao/existe/" + NomeEntrega, false}, Caso {NomeEntrega, true}}) {
        ambiente.SimularFalha([&](const std::string &, GravacaoSegura::Etapa) { return caso.falhaSimulada; });
        EXPECT_EQ(MensagemDaFalha<EInvalido>([&] { Gravar(caso.nome); }),
                  "Erro ao gravar arquivo - " + Caminho(caso.nome)
                      + (caso.falhaSimulada ? " (disco cheio)" : " (a pasta não existe)"));
        ambiente.SimularFalha(nullptr);
        EXPECT_FALSE(GeradaEmMemoria()) << caso.nome;
        fachada->Cadastro<CadastroDeclaracoes>().SalvarDeclaracao(id);
        EXPECT_FALSE(GeradaNoArmazem()) << caso.nome;
    }
    // One already delivered stays so.
    Gravar();
    ambiente.SimularFalha([](const std::string &, GravacaoSegura::Etapa) { return true; });
    EXPECT_THROW(Gravar(), EInvalido);
    EXPECT_TRUE(GeradaEmMemoria());
}

// The declaration's own save fails after the delivery file is whole: the old file stays in place,
// the declaration is as undelivered in memory as on disk, and its stored files, kept aside before
// the save, are given back as they were, with no reserve left.
TEST_F(EntregaDeclaracaoTest, FalhaAoSalvarADeclaracaoNaoDeixaArquivoNovo)
{
    ambiente.Pasta().Escrever(NomeEntrega, "antigo\r\n");
    const teste::FalhasDeDisco falhas(ambiente);
    const auto antes = falhas.Retrato();
    ambiente.SimularFalha([](const std::string &caminho, GravacaoSegura::Etapa) {
        return caminho.find("/DEC") != std::string::npos && caminho.size() > 4
            && caminho.compare(caminho.size() - 4, 4, ".xml") == 0;
    });
    EXPECT_THROW(Gravar(), ERepositorioXMLError);
    ambiente.SimularFalha(nullptr);
    EXPECT_EQ(ambiente.Pasta().Ler(NomeEntrega), "antigo\r\n");
    EXPECT_FALSE(GeradaEmMemoria());
    EXPECT_FALSE(GeradaNoArmazem());
    EXPECT_EQ(falhas.Retrato(), antes);
}

} // namespace
} // namespace zirk
