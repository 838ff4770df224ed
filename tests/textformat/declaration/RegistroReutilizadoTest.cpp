// One record filled again for every item of a list family: it goes back to its layout's values
// between items, keeping the frame's code and CPF, and gives the lines that a new record per item
// gives.

#include "../ArquivoDeDeclaracao.h"
#include "model/declaration/Bem.h"
#include "model/declaration/CadastroBens.h"
#include "model/declaration/CadastroDeclaracoes.h"
#include "model/declaration/CadastroDependentes.h"
#include "model/declaration/DeclaracaoCompleta.h"
#include "model/declaration/Dependente.h"
#include "textformat/declaration/DocumentoAjusteTXT.h"
#include "textformat/declaration/RegistrosBensTXT.h"
#include "textformat/declaration/RegistrosDependentesTXT.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

namespace zirk {
namespace {

const std::string Cpf = "12345678909";

TEST(RegistroReiniciadoTest, VoltaAoLayoutGuardandoCodigoECpf)
{
    TRegistroZirkTXT bem(DocumentoTXT::TipoDeclaracao, "27", true);
    bem.ObterCampo("NR_CPF").SetConteudo(Cpf);
    const std::string soMoldura = bem.GerarLinha();
    bem.ObterCampo("CD_BEM").SetConteudo("11");
    bem.ObterCampo("TX_BEM").SetConteudo("Casa na praia");
    bem.ObterCampo("VR_ATUAL").SetConteudoDecimal(1500.25);
    bem.DefinirNumeroControle();
    ASSERT_NE(bem.GerarLinha(), soMoldura);

    ASSERT_TRUE(bem.Reiniciar());
    EXPECT_EQ(bem.GerarLinha(), soMoldura);
    EXPECT_FALSE(bem.TemConteudo());
    EXPECT_EQ(bem.GetCodigo(), "27");
    EXPECT_EQ(bem.ObterCampo("NR_CPF").GetConteudo(), Cpf);

    // The trailer's counters start at zero again.
    TRegistroZirkTXT trailer(DocumentoTXT::TipoDeclaracao, "T9");
    trailer.ObterCampo("QT_TOTAL").SetConteudoInteiro(7);
    ASSERT_TRUE(trailer.Reiniciar());
    EXPECT_EQ(trailer.ObterCampo("QT_TOTAL").GetConteudoInteiro(), 0);
}

TEST(RegistroReiniciadoTest, CamposAcrescentadosAoLayoutNaoVoltam)
{
    TRegistroZirkTXT bem(DocumentoTXT::TipoDeclaracao, "27");
    bem.AdicionarCampo("TX_EXTRA", "C3");
    bem.ObterCampo("TX_BEM").SetConteudo("Casa");
    EXPECT_FALSE(bem.Reiniciar());
    EXPECT_EQ(bem.ObterCampo("TX_BEM").GetConteudo(), "CASA");
}

class RegistroReutilizadoTest : public teste::ArquivoDeDeclaracao
{
protected:
    // The family's lines through a new record per item and through one record filled again for
    // each: the same lines and trailer counts, and a single record in the second.
    template<class F> void CompararCaminhos(DeclaracaoCompleta &declaracao, size_t linhas)
    {
        DocumentoAjusteTXT porItem(DocumentoTXT::TipoDeclaracao, Caminho("por-item.DEC"));
        porItem.AdicionarRegistros(*GerarRegistros<F>(declaracao));
        DocumentoAjusteTXT reutilizado(DocumentoTXT::TipoDeclaracao, Caminho("reutilizado.DEC"));
        std::set<const TRegistroTXT *> registros;
        reutilizado.AdicionarRegistrosGerados([&](const auto &converter) {
            GravarRegistros<F>(declaracao, [&](std::unique_ptr<TRegistroZirkTXT> &registro) {
                registros.insert(registro.get());
                converter(*registro);
            });
        });
        EXPECT_EQ(registros.size(), 1u);
        ASSERT_EQ(porItem.GetLinhas().size(), linhas);
        EXPECT_EQ(reutilizado.GetLinhas(), porItem.GetLinhas());
        const std::string contador = "QT_R" + F::Codigo;
        EXPECT_EQ(reutilizado.GetTrailer().ObterCampo(contador).GetConteudoInteiro(),
                  porItem.GetTrailer().ObterCampo(contador).GetConteudoInteiro());
    }
};

// A full asset abroad, an empty one (which leaves no line) and one with a value alone; a dependant
// whose relation code fits and one whose code the field refuses, which leaves the columns blank
// rather than the first one's code.
TEST_F(RegistroReutilizadoTest, LinhasIguaisAsDeUmRegistroPorItem)
{
    const IdDeclaracao id = Criar(Cpf, true);
    auto exterior = std::make_unique<Bem>();
    exterior->SetCodigo("11");
    exterior->SetLocalizacao(1);
    exterior->SetCodigoPais(105);
    exterior->SetDiscriminacao("Apartamento em Lisboa");
    exterior->SetValorAnoAnterior(1000.5);
    exterior->SetValorAnoAtual(2000.75);
    fachada->Lista<CadastroBens>(id).Incluir(std::move(exterior));
    fachada->Lista<CadastroBens>(id).Incluir(std::make_unique<Bem>());
    auto soValor = std::make_unique<Bem>();
    soValor->SetValorAnoAtual(30);
    fachada->Lista<CadastroBens>(id).Incluir(std::move(soValor));
    int chave = 1;
    for (const std::string codigo : {"21", "999"}) {
        auto dependente = std::make_unique<Dependente>(id.GetCPF());
        dependente->SetChaveBeneficiario(chave++);
        dependente->SetCodigo(codigo);
        dependente->SetNome("Filho " + codigo);
        fachada->Lista<CadastroDependentes>(id).Incluir(std::move(dependente));
    }
    auto &declaracao = dynamic_cast<DeclaracaoCompleta &>(
        *fachada->Cadastro<CadastroDeclaracoes>().RecuperarDeclaracao(id));

    {
        SCOPED_TRACE("bens");
        CompararCaminhos<RegistroBensTXT>(declaracao, 2);
    }
    {
        SCOPED_TRACE("dependentes");
        CompararCaminhos<RegistroDependentesTXT>(declaracao, 2);
    }
}

} // namespace
} // namespace zirk
