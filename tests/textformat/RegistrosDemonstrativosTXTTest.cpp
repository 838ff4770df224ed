// The demonstratives of the declaration file: variable income, rural activity, capital gains and
// foreign currency go to the file in its order and come back whole, and a file that holds what no
// declaration can hold is refused naming the record.

#include "ArquivoDeDeclaracao.h"
#include "common/FalhaEsperada.h"
#include "model/common/Excecoes.h"
#include "model/declaration/Declaracao.h"
#include "textformat/FabricaDeclaracaoCentralTXT.h"

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace zirk {
namespace {

using teste::MensagemDaFalha;
using Fabrica = FabricaDeclaracaoCentralTXT;

const std::string Cpf = "12345678909";

class RegistrosDemonstrativosTXTTest : public teste::ArquivoDeDeclaracao
{
protected:
    // January loses, February only carries the loss, March gains more than it; one fund month.
    void PreencherRendaVariavel(const IdDeclaracao &id, bool operacoes = true)
    {
        if (operacoes) {
            IIteratorRendaVariavel &meses = *fachada->RecuperarRendaVariavel(id);
            RendaVariavel &janeiro = *meses.BuscarPorMes(1);
            janeiro.GetGCComuns().SetMercVistaAcoes(-1000);
            janeiro.GetGCDayTrade().SetMercFuturoIndices(250.75);
            janeiro.SetIRFonteDayTradeAnteriorJaneiro(12.5);
            janeiro.SetResultNegAteMesAnteriorOpDayTrade(-40);
            janeiro.SetImpostoRendaFonteLei(1.1);
            RendaVariavel &marco = *meses.BuscarPorMes(3);
            marco.GetGCComuns().SetMercTermoOutros(3000);
            marco.SetIRFonteDayTradeMes(3.3);
            marco.SetImpostoPago(300);
            fachada->SalvarRendaVariavel(id);
        }
        RendaVariavelPlanilha &maio = *fachada->RecuperarRendaVariavelPlanilha(id)->BuscarPorMes(5);
        maio.SetResutadoLiqMes(800);
        maio.SetBaseCalculoImposto(800);
        maio.SetAliquotaImposto(0.2);
        maio.SetImpostoDevido(160);
        maio.SetImpostoPago(160);
        fachada->SalvarRendaVariavelPlanilha(id);
    }

    std::vector<std::string> CodigosEntre(const Linhas &linhas, const std::string &de, const std::string &ate)
    {
        std::vector<std::string> codigos;
        for (const std::string &linha : linhas)
            if (Codigo(linha) >= de && Codigo(linha) <= ate)
                codigos.push_back(Codigo(linha));
        return codigos;
    }

    int Mes(const std::string &linha) { return std::stoi(linha.substr(13, 2)); }
};

TEST_F(RegistrosDemonstrativosTXTTest, RendaVariavelNoArquivoEDeVolta)
{
    const IdDeclaracao id = Criar(Cpf, true);
    PreencherRendaVariavel(id);
    Repositorio(Nome(id, ".DEC"), fachada).GravarParaEntrega(id);
    const Linhas linhas = LinhasDoArquivo(Nome(id, ".DEC"));
    // February has no operation but still carries January's loss; April on has nothing left.
    EXPECT_EQ(CodigosEntre(linhas, "40", "43"),
              (std::vector<std::string> {"40", "40", "40", "41", "42", "43"}));
    std::vector<int> meses;
    for (const std::string &linha : linhas)
        if (Codigo(linha) == "40" || Codigo(linha) == "42")
            meses.push_back(Mes(linha));
    EXPECT_EQ(meses, (std::vector<int> {1, 2, 3, 5}));

    ConferirCopiaRestaurada(id);
    auto deNovo = Restaurar(Nome(id, ".DBK"));
    const RendaVariavel &janeiro = *deNovo->RecuperarRendaVariavel(id)->BuscarPorMes(1);
    EXPECT_DOUBLE_EQ(janeiro.GetGCComuns().GetMercVistaAcoes(), -1000);
    EXPECT_DOUBLE_EQ(janeiro.GetResultNegAteMesAnteriorOpDayTrade(), -40);
    // The results carried into the later months are computed, never stored into them.
    EXPECT_DOUBLE_EQ(
        deNovo->RecuperarRendaVariavel(id)->BuscarPorMes(2)->GetResultNegAteMesAnteriorOpComuns(), 0);
    EXPECT_DOUBLE_EQ(deNovo->RecuperarRendaVariavelPlanilha(id)->BuscarPorMes(5)->GetAliquotaImposto(), 0.2);
    EXPECT_DOUBLE_EQ(deNovo->CalcularTotalImpostoPagoRendaVariavel(id), 300);
}

// The totals follow their own months: none of the four families for nothing, the fund's alone for
// fund months alone.
TEST_F(RegistrosDemonstrativosTXTTest, TotaisDaRendaVariavelSoComSeusMeses)
{
    Declaracao &semNada = *fachada->RecuperarDeclaracao(Criar(Cpf, true));
    for (const auto &gerar :
         {Fabrica::GerarRegistrosRendaVariavel, Fabrica::GerarRegistroTotaisRendaVariavel,
          Fabrica::GerarRegistrosRendaVariavelPlanilha, Fabrica::GerarRegistroTotaisRendaVariavelPlanilha})
        EXPECT_TRUE(gerar(semNada)->Vazia());

    const IdDeclaracao fundos = Criar("11144477735", false);
    PreencherRendaVariavel(fundos, false);
    Declaracao &soFundos = *fachada->RecuperarDeclaracao(fundos);
    EXPECT_TRUE(Fabrica::GerarRegistrosRendaVariavel(soFundos)->Vazia());
    EXPECT_TRUE(Fabrica::GerarRegistroTotaisRendaVariavel(soFundos)->Vazia());
    EXPECT_EQ(Fabrica::GerarRegistrosRendaVariavelPlanilha(soFundos)->Quantidade(), 1u);
    EXPECT_EQ(Fabrica::GerarRegistroTotaisRendaVariavelPlanilha(soFundos)->Quantidade(), 1u);
}

// ---- readers of records as a file gives them

std::unique_ptr<ListaRegistros> Registros(const std::string &codigo,
                                          const std::vector<std::pair<std::string, std::string>> &campos,
                                          int tipo = DocumentoTXT::TipoDeclaracao)
{
    auto registro = Fabrica::CriarRegistro(tipo, codigo);
    registro->ObterCampo("NR_CPF").SetConteudo(Cpf);
    for (const auto &[campo, valor] : campos)
        registro->ObterCampo(campo).SetConteudo(valor);
    auto lista = std::make_unique<ListaRegistros>();
    lista->Adicionar(std::move(registro));
    return lista;
}

// A month, species or side that no declaration holds is refused naming the record, before anything
// of it reaches the declaration.
TEST_F(RegistrosDemonstrativosTXTTest, ValorForaDaFaixaRecusadoComORegistro)
{
    const IdDeclaracao id = Criar(Cpf, true);
    struct Caso
    {
        std::string codigo;
        std::string campo;
        std::string valor;
        std::function<void(const ListaRegistros &)> ler;
    };
    const std::vector<Caso> casos {
        {"40", "RV_MES", "13",
         [&](const ListaRegistros &r) {
             Fabrica::LerRendaVariavel(r, *fachada->RecuperarRendaVariavel(id));
         }},
        {"40", "RV_MES", "0",
         [&](const ListaRegistros &r) {
             Fabrica::LerRendaVariavel(r, *fachada->RecuperarRendaVariavel(id));
         }},
        {"42", "RV_MES", "14",
         [&](const ListaRegistros &r) {
             Fabrica::LerRendaVariavelPlanilha(r, *fachada->RecuperarRendaVariavelPlanilha(id));
         }},
    };
    for (const Caso &caso : casos) {
        auto registros = Registros(caso.codigo, {{caso.campo, caso.valor}});
        EXPECT_EQ(MensagemDaFalha<EInvalido>([&] { caso.ler(*registros); }),
                  "Valor " + caso.valor + " fora da faixa no campo " + caso.campo + " do registro "
                      + caso.codigo + ".")
            << caso.codigo << " " << caso.campo;
    }
}

} // namespace
} // namespace zirk
