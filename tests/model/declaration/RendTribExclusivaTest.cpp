/*
 * Checks a record of three typed amounts and a description, and the registry that adds those
 * amounts to lines computed from other demonstratives. The fixture's constructor fills the
 * demonstratives with amounts whose digits differ, so a line taken from the wrong place shows.
 * Tests then write the typed amounts through Recuperar and ask for lines and totals by declaration
 * key, whose complete or simplified flag decides whether 13th salary counts. The record's own
 * tests cover storage, the field checks that throw and the run that collects issues.
 */
#include "model/declaration/RendTribExclusiva.h"
#include "common/FalhaEsperada.h"
#include "common/model/CadastrosEmMemoria.h"
#include "common/model/PendenciasDeTeste.h"

#include <gtest/gtest.h>

#include <functional>

namespace zirk {
namespace {

using teste::MensagemDaFalha;
using teste::ResumoPendencia;

constexpr const char *Aplicacoes = "Rendimentos de Aplicações Financeiras";
constexpr const char *Outros = "Outros (Especifique):";
constexpr const char *Dependentes = "Rendimento Tributação Exclusiva Recebido pelos Dependentes";

TEST(RendTribExclusiva, ValoresGuardadosComoDados)
{
    RendTribExclusiva registro(IdDeclaracao("A"));
    EXPECT_EQ(registro.GetRendAplicacoesFinanceiras(), 0);
    EXPECT_EQ(registro.GetDescricaoOutros(), "");
    // Setters neither round nor refuse: fractions of a cent and negative amounts are kept for the
    // validation to report.
    registro.SetOutros(10.005);
    registro.SetRendAplicacoesFinanceiras(-0.001);
    registro.SetRendDependentes(1500.555);
    EXPECT_EQ(registro.GetOutros(), 10.005);
    EXPECT_EQ(registro.GetRendAplicacoesFinanceiras(), -0.001);
    EXPECT_EQ(registro.GetRendDependentes(), 1500.555);
    // The cut is at 60 characters: 58 + 3 = 61, so the last one goes. Letters are counted, not
    // bytes; in UTF-8 the accented ones take two bytes each, and a limit of 60 bytes would keep
    // just the first.
    registro.SetDescricaoOutros(std::string(58, 'x') + "ãéí");
    EXPECT_EQ(registro.GetDescricaoOutros(), std::string(58, 'x') + "ãé");
}

class RendTribExclusivaLinhasTest : public ::testing::Test
{
protected:
    RendTribExclusivaLinhasTest()
    {
        DecimoTerceiro(false, 1000.10);
        DecimoTerceiro(true, 300.30);
        DecimoTerceiro(true, 0.03);
        d.transportesGanhosCapital.SetTotalExclusivo(40.04);
        d.transportesGanhosCapital.SetTotalPequenoValor(999); // an exemption, not here
        d.repositorioVariacaoCambial->transportes.SetExclusivoBens(5.05);
        d.repositorioVariacaoCambial->transportes.SetExclusivoEspecie(6.06);
        d.repositorioVariacaoCambial->transportes.SetIsentoBens(888);
        // A common-market gain of 1000 in March, nothing paid: its whole base.
        d.repositorioRendaVariavel->Linha(id, 3).GetGCComuns().SetMercVistaAcoes(1000);
        // Base less tax paid: 300 - 20 = 280, which with the 1000 of March makes the 1280 expected
        // for variable income.
        d.repositorioPlanilha->Linha(id, 5).SetBaseCalculoImposto(300);
        d.repositorioPlanilha->Linha(id, 5).SetImpostoPago(20);
    }

    // The key of a complete or simplified declaration.
    IdDeclaracao Chave(bool completa) const
    {
        // A copy, so id keeps its own flag. The constructor stores its data under id and both
        // models are expected to find it, so the flag must not separate what is stored.
        IdDeclaracao chave = id;
        chave.SetCompleta(completa);
        return chave;
    }

    void DecimoTerceiro(bool dependente, double valor)
    {
        auto rendimento = std::make_unique<RendPJ>();
        rendimento->SetDecimoTerceiro(valor);
        d.repositorioRendPJ->Adicionar(id, dependente, std::move(rendimento));
    }

    struct Linhas
    {
        // Calcular and the expected values fill these by position, so the three places must keep
        // the same order.
        double decimoTitular, decimoDependentes, ganhosCapital, moedaEstrangeira, moedaEspecie, rendaVariavel,
            total, titular;
    };
    Linhas Calcular(const IdDeclaracao &chave)
    {
        return {exclusivos.ObterDecimoTerceiroTitular(chave),
                exclusivos.ObterDecimoTerceiroDependentes(chave),
                exclusivos.ObterGanhosCapital(chave),
                exclusivos.ObterMoedaEstrangeira(chave),
                exclusivos.ObterMoedaEspecie(chave),
                exclusivos.CalcularRendaVariavel(chave),
                exclusivos.CalcularTotal(chave),
                exclusivos.CalcularTotalTitular(chave)};
    }

    IdDeclaracao id {"A"};
    teste::DemonstrativosDeTeste d;
    CadastroRendTribExclusiva exclusivos
        = teste::ExclusivosSobre(std::make_shared<teste::ExclusivosMemoria>(), d);
};

// In the complete model 1000.10 and 300.30 + 0.03 = 300.33 of 13th salary join the 1571.39, giving
// 2871.82. The holder's total then drops both dependants' amounts, 300.33 and 90.09, which leaves
// 2481.40.
TEST_F(RendTribExclusivaLinhasTest, LinhasNosDoisModelos)
{
    struct Caso
    {
        bool completa;
        Linhas esperado;
    };
    // Simplified: 40.04 + 5.05 + 6.06 + 1280 + 70.07 + 80.08 + 90.09 = 1571.39, the dependants' 90.09 out.
    const std::vector<Caso> casos = {
        {true, {1000.10, 300.33, 40.04, 5.05, 6.06, 1280, 2871.82, 2481.40}},
        {false, {0, 0, 40.04, 5.05, 6.06, 1280, 1571.39, 1481.30}},
    };
    for (const auto &caso : casos) {
        const IdDeclaracao chave = Chave(caso.completa);
        RendTribExclusiva &r = *exclusivos.Recuperar(chave);
        r.SetRendAplicacoesFinanceiras(70.07);
        r.SetOutros(80.08);
        r.SetRendDependentes(90.09);
        Linhas l = Calcular(chave);
        const Linhas &e = caso.esperado;
        SCOPED_TRACE(caso.completa ? "completa" : "simplificada");
        // Sums of decimal cents are not exact in binary, so lines are compared within a tolerance
        // far below a cent.
        EXPECT_NEAR(l.decimoTitular, e.decimoTitular, 1e-9);
        EXPECT_NEAR(l.decimoDependentes, e.decimoDependentes, 1e-9);
        EXPECT_NEAR(l.ganhosCapital, e.ganhosCapital, 1e-9);
        EXPECT_NEAR(l.moedaEstrangeira, e.moedaEstrangeira, 1e-9);
        EXPECT_NEAR(l.moedaEspecie, e.moedaEspecie, 1e-9);
        EXPECT_NEAR(l.rendaVariavel, e.rendaVariavel, 1e-9);
        EXPECT_NEAR(l.total, e.total, 1e-9);
        EXPECT_NEAR(l.titular, e.titular, 1e-9);
    }
}

TEST_F(RendTribExclusivaLinhasTest, TitularNuncaAbaixoDeZero)
{
    const IdDeclaracao chave = Chave(true);
    // The other lines come to 2631.58, so the total is -97368.42 and stays negative; the holder's
    // figure is raised to 0.
    exclusivos.Recuperar(chave)->SetOutros(-100000);
    EXPECT_LT(exclusivos.CalcularTotal(chave), 0);
    EXPECT_EQ(exclusivos.CalcularTotalTitular(chave), 0);
}

TEST(RendTribExclusiva, ChecagensAoSairDoCampo)
{
    RendTribExclusiva registro(IdDeclaracao("A"));
    EXPECT_EQ(MensagemDaFalha<EErroZirk>([&] { registro.ValidarAplicacoesFinanceiras(-0.01); }),
              "Valor negativo");
    EXPECT_EQ(MensagemDaFalha<EErroZirk>([&] { registro.ValidarOutros(-5); }), "Valor negativo");
    EXPECT_EQ(MensagemDaFalha<EErroZirk>([&] { registro.ValidarOutros(0); }), teste::Aceito);
    // Three decimal places raise a different exception type from the sign check, so the helper is
    // given that type here.
    EXPECT_EQ(MensagemDaFalha<EValorMonetarioInvalido>([&] { registro.ValidarOutros(1.001); }),
              "Parte fracionária com mais de dois dígitos")
        << "any other failure passes unchanged";
}

TEST(RendTribExclusiva, Validar)
{
    using R = RendTribExclusiva;
    struct Caso
    {
        const char *nome;
        std::function<void(R &)> preencher;
        std::vector<ResumoPendencia> esperado;
    };
    // The expected order shows two passes: the sign of applications and others, then the three
    // amounts in turn. A negative value in the first two is thus reported twice, the dependants'
    // once.
    const std::vector<Caso> casos = {
        {"novo", [](R &) {}, {}},
        {"aplicações negativas: o sinal e o valor",
         [](R &r) { r.SetRendAplicacoesFinanceiras(-1); },
         {{true, Aplicacoes, "Valor negativo"}, {true, Aplicacoes, "Valor negativo"}}},
        {"todos negativos, na ordem",
         [](R &r) {
             // Set in reverse, which shows that the report follows the validation's order and not
             // that of the calls.
             r.SetRendDependentes(-1);
             r.SetOutros(-1);
             r.SetRendAplicacoesFinanceiras(-1);
         },
         {{true, Aplicacoes, "Valor negativo"},
          {true, Outros, "Valor negativo"},
          {true, Aplicacoes, "Valor negativo"},
          {true, Outros, "Valor negativo"},
          {true, Dependentes, "Valor negativo"}}},
        // The check of the field would let these pass out; the run reports them once and goes on.
        {"três casas e tamanho",
         [](R &r) {
             r.SetOutros(10.005);
             r.SetRendAplicacoesFinanceiras(1e12);
         },
         {{true, Aplicacoes, "Valor informado excede o tamanho do campo"},
          {true, Outros, "Parte fracionária com mais de dois dígitos"}}},
    };
    for (const auto &caso : casos) {
        R registro(IdDeclaracao("A"));
        caso.preencher(registro);
        ListaPendencias lista;
        registro.Validar(lista);
        EXPECT_EQ(teste::Resumir(lista, R::Ficha, 0), caso.esperado) << caso.nome;
    }
}

} // namespace
} // namespace zirk
