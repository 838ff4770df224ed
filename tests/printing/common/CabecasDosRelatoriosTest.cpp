/*
 * Fills one declaration with rural records at home and abroad, a foreign country's results and a
 * month of variable income, then builds the reports on A4 and on letter paper and checks that no
 * column head overlaps another. The constructor does the filling through the facade and the
 * declaration id of the base fixture, so the lists hold data before any report is built. Each
 * built report goes through one helper, which wants it to exist and its list of overlapping heads
 * to be empty.
 */
#include "../declaration/DeclaracaoImpressaDeTeste.h"
#include "base/files/GravacaoSegura.h"
#include "common/SaidaDeTeste.h"
#include "common/printing/CabecasSobrepostas.h"
#include "model/rural/BemAR.h"
#include "model/rural/CadastroBensAR.h"
#include "model/rural/CadastroDividasAR.h"
#include "model/rural/CadastroIdentificacaoAR.h"
#include "model/rural/CadastroReceitasDespesasExteriorAR.h"
#include "model/rural/DividaAR.h"
#include "model/rural/IdentificacaoAR.h"
#include "model/rural/ReceitaDespesaExteriorAR.h"
#include "model/variableincome/CadastroRendaVariavel.h"
#include "model/variableincome/FamiliaRendaVariavel.h"
#include "model/variableincome/RendaVariavel.h"
#include "printing/kit/Relatorio.h"
#include "printing/statements/TfrImpressaoAtividadeRural.h"
#include "printing/statements/TfrImpressaoRendaVariavel.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace zirk::teste {
namespace {

// Every report of a declaration, on both papers: no two heads of a table run into each other.
class CabecasDosRelatoriosTest : public DeclaracaoImpressaDeTeste
{
protected:
    CabecasDosRelatoriosTest()
    {
        // The same three lists exist once for Brazil and once abroad, told apart by the flag, so
        // both rural reports have a property, an asset and a debt to print.
        for (const bool exterior : {false, true}) {
            auto imovel = std::make_unique<IdentificacaoAR>();
            imovel->SetCodigo("1");
            fachada->Lista<CadastroIdentificacaoAR>(a, exterior).Incluir(std::move(imovel));
            auto bem = std::make_unique<BemAR>();
            bem->SetCodigo("01");
            fachada->Lista<CadastroBensAR>(a, exterior).Incluir(std::move(bem));
            auto divida = std::make_unique<DividaAR>();
            divida->SetDiscriminacao("FINANCIAMENTO");
            fachada->Lista<CadastroDividasAR>(a, exterior).Incluir(std::move(divida));
        }
        auto pais = std::make_unique<ReceitaDespesaExteriorAR>();
        pais->SetCodigoPais(249);
        pais->SetReceitaBrutaTotal(1234567.89);
        pais->SetDespesaCusteioInvestimento(234567.89);
        pais->SetResultadoDolar(456789.01);
        fachada->Lista<CadastroReceitasDespesasExteriorAR>(a).Incluir(std::move(pais));
        fachada->Lista<CadastroRendaVariavel>(a)
            .Recuperar()
            ->BuscarPorMes(2)
            ->GetGCComuns()
            .SetMercVistaAcoes(100);
    }

    static void Conferir(const std::string &nome, const std::optional<relatorio::Relatorio> &relatorio)
    {
        // A fatal assertion returns from this helper only: a missing report is never dereferenced
        // below, and the test goes on with the next one.
        ASSERT_TRUE(relatorio.has_value()) << nome;
        // Comparing with an empty list, not just testing for emptiness, makes a failure print the
        // heads that collide.
        EXPECT_EQ(CabecasSobrepostas(*relatorio), std::vector<std::string> {}) << nome;
    }
};

TEST_F(CabecasDosRelatoriosTest, NenhumaCabecaDeColunaSobrepostaAOutra)
{
    for (const bool carta : {false, true}) {
        SCOPED_TRACE(carta ? "Carta" : "A4");
        for (const bool completa : {true, false}) {
            a.SetCompleta(completa);
            TfrImpressaoDeclaracao declaracao(*fachada);
            declaracao.DefinirPapel(carta);
            Conferir(completa ? "completa" : "simplificada", declaracao.Montar(a, nullptr));
        }
        // The loop above ends on the simplified model, and the id is shared, so the complete one
        // is set again before the other reports are built.
        a.SetCompleta(true);
        TfrImpressaoAtividadeRural rural(*fachada);
        rural.DefinirPapel(carta);
        Conferir("rural Brasil", rural.Montar(a, false));
        Conferir("rural Exterior", rural.Montar(a, true));
        // The report abroad, with a country and a debt under the heads, for a person to look at.
        EXPECT_GE(rural.GravarPdf(
                      a, true,
                      ArquivoDeSaida(carta ? "rural-exterior-carta.pdf" : "rural-exterior-a4.pdf").string(),
                      GravacaoSegura {}),
                  1);
        TfrImpressaoRendaVariavel rendaVariavel(*fachada);
        rendaVariavel.DefinirPapel(carta);
        Conferir("renda variável", rendaVariavel.Montar(a));
    }
}

} // namespace
} // namespace zirk::teste
