/*
 * Checks the sheet of exempt income: how its fields store amounts, how its registry computes
 * totals, and which issues its validation raises. The totals join three origins: amounts typed in
 * the record, amounts carried over from other demonstratives, and dividend rows that tell the
 * holder's share from the dependents'. The fixture keeps one record inside the registry's
 * repository, so a value set on it enters the registry's next calculation. Validation needs only
 * the record and is tested apart from the registry.
 */
#include "model/declaration/RendIsentosNaoTributaveis.h"
#include "common/model/CadastrosEmMemoria.h"
#include "common/model/PendenciasDeTeste.h"

#include <gtest/gtest.h>

#include <functional>

namespace zirk {
namespace {

using teste::ResumoPendencia;

// The text is compared exactly, including the two spaces after the first word.
constexpr const char *Aposentadoria = "Parcela  Isenta de Proventos de Aposentadoria, Reserva Remunerada, "
                                      "Reforma e Pensão de Declarante com 65 Anos ou mais";
constexpr const char *Bolsa = "Bolsa de Estudo e Pesquisa, desde que Não Represente Vantagem ao Doador e não "
                              "Caracterize Contraprestação de Serviço";

// Passes the expected sheet and row 0 to the shared helper, so each case lists only the error
// flag, the field and the message.
std::vector<ResumoPendencia> Pendencias(const RendIsentosNaoTributaveis &registro)
{
    ListaPendencias lista;
    registro.Validar(lista);
    return teste::Resumir(lista, RendIsentosNaoTributaveis::Ficha, 0);
}

TEST(RendIsentosNaoTributaveis, SettersCortamEmCentavosMenosOsDosDependentes)
{
    using R = RendIsentosNaoTributaveis;
    struct Caso
    {
        const char *campo;
        // Pointers to the setter and getter let one loop run the same check over every field in
        // the table.
        void (R::*set)(double);
        double (R::*get)() const;
        double esperado;
    };
    // The value stored is 1234.567. The fields cut it to 1234.56, where rounding would give
    // 1234.57; only the dependents' income, in the last row, keeps the third decimal.
    const std::vector<Caso> casos = {
        {"IsentoLucros", &R::SetIsentoLucros, &R::GetIsentoLucros, 1234.56},
        {"IsentoIndenizacao", &R::SetIsentoIndenizacao, &R::GetIsentoIndenizacao, 1234.56},
        {"IsentoPeculio", &R::SetIsentoPeculio, &R::GetIsentoPeculio, 1234.56},
        {"IsentoAposentadoria", &R::SetIsentoAposentadoria, &R::GetIsentoAposentadoria, 1234.56},
        {"IsentoPoupanca", &R::SetIsentoPoupanca, &R::GetIsentoPoupanca, 1234.56},
        {"IsentoPensao", &R::SetIsentoPensao, &R::GetIsentoPensao, 1234.56},
        {"IsentoPatrimonio", &R::SetIsentoPatrimonio, &R::GetIsentoPatrimonio, 1234.56},
        {"IsentoOutros", &R::SetIsentoOutros, &R::GetIsentoOutros, 1234.56},
        {"IsentoBolsa", &R::SetIsentoBolsa, &R::GetIsentoBolsa, 1234.56},
        {"IsentoSocio", &R::SetIsentoSocio, &R::GetIsentoSocio, 1234.56},
        {"AvisoUnico", &R::SetAvisoUnico, &R::GetAvisoUnico, 1234.56},
        {"AvisoMoeda", &R::SetAvisoMoeda, &R::GetAvisoMoeda, 1234.56},
        {"AvisoPequeno", &R::SetAvisoPequeno, &R::GetAvisoPequeno, 1234.56},
        {"AvisoOutros", &R::SetAvisoOutros, &R::GetAvisoOutros, 1234.56},
        {"RendDependentes", &R::SetRendDependentes, &R::GetRendDependentes, 1234.567},
    };
    for (const auto &caso : casos) {
        R registro(IdDeclaracao("A"));
        // A new record per case means that the zero read here is the field's default and not a
        // leftover from the previous case.
        EXPECT_EQ((registro.*caso.get)(), 0) << caso.campo;
        (registro.*caso.set)(1234.567);
        EXPECT_EQ((registro.*caso.get)(), caso.esperado) << caso.campo;
    }

    R registro(IdDeclaracao("A"));
    registro.SetIsentoLucros(12.349);
    EXPECT_EQ(registro.GetIsentoLucros(), 12.34) << "cut, never rounded";
    // Cutting toward zero turns -0.019 into -0.01; rounding down would give -0.02.
    registro.SetIsentoLucros(-0.019);
    EXPECT_EQ(registro.GetIsentoLucros(), -0.01) << "cut toward zero";
    registro.SetRendDependentes(10.005);
    EXPECT_EQ(registro.GetRendDependentes(), 10.005);
    // The text has 61 characters, one too many, so the last is dropped. The one before it takes
    // two bytes in UTF-8, and a limit of 60 bytes would split it in half.
    registro.SetIsentoDescricao(std::string(59, 'a') + "çõ");
    EXPECT_EQ(registro.GetIsentoDescricao(), std::string(59, 'a') + "ç") << "60 characters, not bytes";
    EXPECT_EQ(registro.GetIdDeclaracao().GetIDDeclaracao(), "A");
}

// The record as the repository hands it out, and its registry, which reads the demonstratives.
class RendIsentosLinhasTest : public ::testing::Test
{
protected:
    void LinhaLucros(const std::string &tipo, double valor)
    {
        auto linha = std::make_unique<RendLucrosDividendos>();
        linha->SetTipo(tipo);
        linha->SetValor(valor);
        d.repositorioLucrosDividendos->Adicionar(id, FamiliaRendLucrosDividendos::Lista, std::move(linha));
    }

    // The order of these members matters: the registry is built over the demonstratives, and the
    // reference below is bound to a record obtained from the registry.
    IdDeclaracao id {"A"};
    teste::DemonstrativosDeTeste d;
    CadastroRendIsentosNaoTributaveis isentos
        = teste::IsentosSobre(std::make_shared<teste::IsentosMemoria>(), d);
    // A reference and not a copy: the tests change the record through it and expect the registry's
    // totals to follow.
    RendIsentosNaoTributaveis &registro = *isentos.Recuperar(id);
};

TEST_F(RendIsentosLinhasTest, LinhasTransportadasEInformadas)
{
    // Rural: only the advances received count, 500 in Brasil and 100 abroad, nothing taxable.
    d.resultadoAR.Recuperar(id, false)->SetReceitaRecebidaAnoAtualVendaEntregaFutura(500);
    d.resultadoAR.Recuperar(id, true)->SetReceitaRecebidaAnoAtualVendaEntregaFutura(100);
    // The amounts are all different, so a line that read the wrong origin would show a wrong
    // figure. The 999 and 888 set below are exclusive income, and no expected figure includes
    // them.
    d.transportesGanhosCapital.SetTotalPequenoValor(50.10);
    d.transportesGanhosCapital.SetTotalUnicoImovel(20.20);
    d.transportesGanhosCapital.SetTotalReducao(30.30);
    d.transportesGanhosCapital.SetTotalExclusivo(999); // not an exemption
    d.repositorioVariacaoCambial->transportes.SetIsentoBens(7.07);
    d.repositorioVariacaoCambial->transportes.SetExclusivoBens(888);
    registro.SetAvisoUnico(1);
    registro.SetAvisoMoeda(2);
    registro.SetAvisoPequeno(100);
    registro.SetAvisoOutros(4);

    struct Caso
    {
        const char *linha;
        std::function<double()> calcular;
        double esperado;
    };
    using K = CadastroRendIsentosNaoTributaveis;
    // Turns a calculation of the registry into a function without arguments, so that it fits the
    // same table as the record's own calculation. The inner lambda copies the member pointer
    // because it outlives the call whose parameter that pointer is; a reference to it would
    // dangle.
    const auto doCadastro = [&](double (K::*calculo)(const IdDeclaracao &)) {
        return [&, calculo] {
            return (isentos.*calculo)(id);
        };
    };
    // Typed amounts give 1 + 2 + 100 + 4 = 107. Amounts carried over give 50.10 + 20.20 + 30.30 +
    // 7.07 = 107.67, where the reduction line joins 30.30 and 7.07 into 37.37. Together they make
    // 214.67, and the rural 600 brings the total to 814.67. The holder's total is the same because
    // there are no dependents' amounts to take out.
    const std::vector<Caso> casos = {
        {"CalcularIsentoRural", doCadastro(&K::CalcularIsentoRural), 600},
        {"ObterTransportePequeno", doCadastro(&K::ObterTransportePequeno), 50.10},
        {"ObterTransporteUnico", doCadastro(&K::ObterTransporteUnico), 20.20},
        {"ObterTransporteOutros", doCadastro(&K::ObterTransporteOutros), 30.30},
        {"ObterTransporteMoeda", doCadastro(&K::ObterTransporteMoeda), 7.07},
        {"ObterTransporteReducao", doCadastro(&K::ObterTransporteReducao), 37.37},
        {"CalcularAvisoTotalInformado", [&] { return registro.CalcularAvisoTotalInformado(); }, 107},
        {"CalcularAvisoTotalTransportado", doCadastro(&K::CalcularAvisoTotalTransportado), 107.67},
        {"CalcularAvisoTotalTransporte", doCadastro(&K::CalcularAvisoTotalTransporte), 214.67},
        {"CalcularTotal", doCadastro(&K::CalcularTotal), 814.67},
        {"CalcularTotalTitular", doCadastro(&K::CalcularTotalTitular), 814.67},
    };
    // The calculations run only here, after all the amounts are set. The tolerance is needed
    // because cents such as 50.10 have no exact binary form and their sums may differ in the last
    // digits.
    for (const auto &caso : casos)
        EXPECT_NEAR(caso.calcular(), caso.esperado, 1e-9) << caso.linha;
}

TEST_F(RendIsentosLinhasTest, AvisoTotalSomaInformadoETransportado)
{
    registro.SetAvisoUnico(100);
    // The typed 100 and the carried 50 belong to different lines of the sheet, and the total still
    // adds both.
    d.transportesGanhosCapital.SetTotalPequenoValor(50);
    EXPECT_EQ(isentos.CalcularAvisoTotalTransporte(id), 150);
}

TEST_F(RendIsentosLinhasTest, TotalDoTitularSemOsDependentes)
{
    struct Caso
    {
        const char *nome;
        double lucros, rendDependentes;
        std::vector<std::pair<std::string, double>> linhas;
        double total, lucrosDependentes, titular;
    };
    // The total is profits plus dependents' income, and the dividend rows do not add to it. The
    // holder's part takes out that income and the rows of the dependents: in the second case 1000
    // + 200 = 1200, less 200 and 300, leaves 700. A row counts as the holder's only if its type is
    // exactly "Titular", so "titular" and an empty type add up to 150 for the dependents. In the
    // fourth case 300 - 200 - 300 would be -200, and the result stops at zero.
    const std::vector<Caso> casos = {
        {"sem linhas", 1000, 0, {}, 1000, 0, 1000},
        {"lucros de um dependente", 1000, 200, {{"Titular", 400}, {"Dependente", 300}}, 1200, 300, 700},
        {"tipo que não é exatamente Titular", 1000, 0, {{"titular", 100}, {"", 50}}, 1000, 150, 850},
        {"dependentes acima do total", 100, 200, {{"Dependente", 300}}, 300, 300, 0},
        {"exatamente o total", 100, 200, {{"Dependente", 100}}, 300, 100, 0},
    };
    for (const auto &caso : casos) {
        // Each case builds its own demonstratives and registry, since dividend rows left from one
        // case would enter the sums of the next.
        teste::DemonstrativosDeTeste demonstrativos;
        CadastroRendIsentosNaoTributaveis cadastro
            = teste::IsentosSobre(std::make_shared<teste::IsentosMemoria>(), demonstrativos);
        RendIsentosNaoTributaveis &r = *cadastro.Recuperar(id);
        r.SetIsentoLucros(caso.lucros);
        r.SetRendDependentes(caso.rendDependentes);
        for (const auto &[tipo, valor] : caso.linhas) {
            auto linha = std::make_unique<RendLucrosDividendos>();
            linha->SetTipo(tipo);
            linha->SetValor(valor);
            demonstrativos.repositorioLucrosDividendos->Adicionar(id, FamiliaRendLucrosDividendos::Lista,
                                                                  std::move(linha));
        }
        EXPECT_EQ(r.ObterTotalDependentes(), caso.rendDependentes) << caso.nome;
        EXPECT_EQ(cadastro.CalcularLucrosDividendosDependentes(id), caso.lucrosDependentes) << caso.nome;
        EXPECT_EQ(cadastro.CalcularTotal(id), caso.total) << caso.nome;
        EXPECT_EQ(cadastro.CalcularTotalTitular(id), caso.titular) << caso.nome;
    }
}

TEST(RendIsentosNaoTributaveis, Validar)
{
    using R = RendIsentosNaoTributaveis;
    const std::string Limite = "O valor da linha 6 não pode ser superior a R$16.249,44.";
    struct Caso
    {
        const char *nome;
        std::function<void(R &)> preencher;
        std::vector<ResumoPendencia> esperado;
    };
    // The limit itself is allowed: 16249.44 passes and 16249.45, one cent more, does not. The
    // issue about decimals can be provoked through the dependents' income because its setter keeps
    // 10.005 whole; the setters that cut to cents would have removed the extra digit.
    const std::vector<Caso> casos = {
        {"novo", [](R &) {}, {}},
        {"bolsa negativa", [](R &r) { r.SetIsentoBolsa(-1); }, {{true, Bolsa, "Valor negativo"}}},
        {"aposentadoria no limite", [](R &r) { r.SetIsentoAposentadoria(16249.44); }, {}},
        {"aposentadoria acima do limite",
         [](R &r) { r.SetIsentoAposentadoria(16249.45); },
         {{true, Aposentadoria, Limite}}},
        {"aposentadoria negativa",
         [](R &r) { r.SetIsentoAposentadoria(-5); },
         {{true, Aposentadoria, "Valor negativo"}}},
        {"valor grande demais",
         [](R &r) { r.SetIsentoPoupanca(1e11); },
         {{true, "Rendimentos de Cadernetas de Poupança e Letras Hipotecárias",
           "Valor informado excede o tamanho do campo"}}},
        {"dependentes com três casas",
         [](R &r) { r.SetRendDependentes(10.005); },
         {{true, "Rendimento Isento Recebidos pelos Dependentes",
           "Parte fracionária com mais de dois dígitos"}}},
        {"na ordem da ficha",
         [](R &r) {
             // The fields are filled in exactly the reverse of the order expected below, so the
             // list can match only if validation follows the sheet and not the order of typing.
             r.SetRendDependentes(-1);
             r.SetIsentoPatrimonio(-1);
             r.SetAvisoOutros(-1);
             r.SetAvisoPequeno(-1);
             r.SetAvisoMoeda(-1);
             r.SetAvisoUnico(-1);
             r.SetIsentoOutros(-1);
             r.SetIsentoSocio(-1);
             r.SetIsentoPensao(-1);
             r.SetIsentoPoupanca(-1);
             r.SetIsentoPeculio(-1);
             // Above the limit instead of negative, which places the limit message among the
             // others and checks its position too.
             r.SetIsentoAposentadoria(20000);
             r.SetIsentoLucros(-1);
             r.SetIsentoIndenizacao(-1);
         },
         {
             {true,
              "Indenizações por Rescisão de Contrato de Trabalho, Inclusive a Título de PDV, e por Acidente "
              "de "
              "Trabalho; e FGTS ",
              "Valor negativo"},
             {true, "Lucros e Dividendos Recebidos", "Valor negativo"},
             {true, Aposentadoria, Limite},
             {true,
              "Pecúlio Recebido de Entidades de Previdência Privada em Decorrência de Morte ou Invalidez "
              "Permanente",
              "Valor negativo"},
             {true, "Rendimentos de Cadernetas de Poupança e Letras Hipotecárias", "Valor negativo"},
             {true,
              "Pensão, Proventos de Aposentadoria ou Reforma por Moléstia Grave e Aposentadoria ou Reforma "
              "por "
              "Acidente em Serviço",
              "Valor negativo"},
             {true,
              "Rendimento de Sócio ou Titular de Microempresa ou Empresa de Pequeno Porte Optante pelo "
              "Simples, exceto Pro Labore, Aluguéis e Serviços Prestados",
              "Valor negativo"},
             {true, "Outros - Especifique", "Valor negativo"},
             {true, "Único Imóvel", "Valor negativo"},
             {true, "Moeda Estrangeira em Espécie", "Valor negativo"},
             {true, "Bens de Pequeno Valor", "Valor negativo"},
             {true, "Outros Bens Imóveis (Valor da Redução)", "Valor negativo"},
             {true,
              "Transferências Patrimoniais - Doações, Heranças, Meações, e Dissolução da Sociedade Conjugal "
              "ou "
              "da Unidade Familiar",
              "Valor negativo"},
             {true, "Rendimento Isento Recebidos pelos Dependentes", "Valor negativo"},
         }},
    };
    for (const auto &caso : casos) {
        R registro(IdDeclaracao("A"));
        caso.preencher(registro);
        // Comparing whole lists also catches an extra issue or a repeated one, not just a missing
        // one.
        EXPECT_EQ(Pendencias(registro), caso.esperado) << caso.nome;
    }
}

} // namespace
} // namespace zirk
