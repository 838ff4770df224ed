#include "TesteComFachada.h"

#include "model/declaration/Bem.h"
#include "model/declaration/CadastroAlimentandos.h"
#include "model/declaration/CadastroBens.h"
#include "model/declaration/CadastroRendPJ.h"
#include "model/declaration/RendPJ.h"
#include "model/kit/Ordenacao.h"
#include "model/rural/BemAR.h"
#include "model/rural/CadastroBensAR.h"
#include "model/rural/CadastroDividasAR.h"
#include "model/rural/CadastroRebanhoAR.h"
#include "model/rural/CadastroReceitasDespesasExteriorAR.h"

namespace zirk::teste {

namespace {

std::unique_ptr<BemAR> NovoBemAR(const char *codigo, double valor)
{
    auto bem = std::make_unique<BemAR>();
    bem->SetCodigo(codigo);
    bem->SetValorAnoAtual(valor);
    return bem;
}

std::vector<std::string> Codigos(const IIteratorBensAR &bens)
{
    std::vector<std::string> codigos;
    for (int i = 0; i < bens.Quantidade(); ++i)
        codigos.push_back(bens.GetItem(i)->GetCodigo());
    return codigos;
}

} // namespace

using PortasDaFachadaTest = TesteComFachada;

// The door of a family kept as several lists reaches the list its key names, for every operation,
// the ordering included, and what it saves is what the files hold.
TEST_F(PortasDaFachadaTest, AChaveDaListaEscolheOConjunto)
{
    for (const char *codigo : {"30", "10", "20"})
        fachada->Lista<CadastroBensAR>(a, true).Incluir(NovoBemAR(codigo, 5));
    fachada->Lista<CadastroBensAR>(a, false).Incluir(NovoBemAR("99", 7));
    fachada->Lista<CadastroBensAR>(a, true).MudarOrdenacao(OrdemCodigo);

    EXPECT_EQ(Codigos(*fachada->Lista<CadastroBensAR>(a, true).Recuperar(OrdemAtual)),
              (std::vector<std::string> {"10", "20", "30"}));
    EXPECT_EQ(fachada->Lista<CadastroBensAR>(a, false).Recuperar(OrdemAtual)->Quantidade(), 1);

    BemAR *dez = fachada->Lista<CadastroBensAR>(a, true).Recuperar(OrdemAtual)->GetItem(0);
    fachada->Lista<CadastroBensAR>(a, true).Excluir(dez);
    fachada->Lista<CadastroBensAR>(a, true).Salvar();
    fachada->Lista<CadastroBensAR>(a, false).Salvar();
    auto relida = Montar();
    EXPECT_EQ(Codigos(*relida->Lista<CadastroBensAR>(a, true).Recuperar(OrdemEntrada)),
              (std::vector<std::string> {"30", "20"}));
    EXPECT_EQ(Codigos(*relida->Lista<CadastroBensAR>(a, false).Recuperar(OrdemEntrada)),
              std::vector<std::string> {"99"});
}

// What a door's list holds is what its registry totals; the door orders only the lists whose registry
// does.
TEST_F(PortasDaFachadaTest, OTotalDoCadastroSomaOQueAPortaIncluiu)
{
    for (double valor : {1.25, 2.5}) {
        auto bem = std::make_unique<Bem>();
        bem->SetValorAnoAtual(valor);
        fachada->Lista<CadastroBens>(a).Incluir(std::move(bem));
    }
    EXPECT_EQ(fachada->Cadastro<CadastroBens>().CalcularTotalAnoAtual(a), 3.75);

    EXPECT_TRUE((PortaLista<CadastroBensAR, bool>::Ordenavel));
    EXPECT_FALSE((PortaLista<CadastroDividasAR, bool>::Ordenavel));
    // The debts are handed out in an order asked all the same; the lists kept in one order are not.
    EXPECT_TRUE((PortaLista<CadastroDividasAR, bool>::EmOrdemPedida));
    EXPECT_FALSE((PortaLista<CadastroAlimentandos>::EmOrdemPedida));
    EXPECT_FALSE((PortaLista<CadastroReceitasDespesasExteriorAR>::EmOrdemPedida));
    EXPECT_FALSE((PortaLista<CadastroRebanhoAR, bool>::EmOrdemPedida));
}

} // namespace zirk::teste
