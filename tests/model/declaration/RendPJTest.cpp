/*
 * Checks the rules of one income row and of the registry that sums and ranks such rows. The first
 * tests build rows directly, run Validar into a list of issues and compare it whole, so a missing,
 * extra or reordered issue fails. The later ones share a fixture that stores each added row under
 * a complete and a simplified declaration in an in-memory repository, because some totals and the
 * missing-values issue depend on that model. The repository also counts its reads, which lets
 * tests prove that a total was obtained without fetching a list.
 */
#include "common/FalhaEsperada.h"
#include "common/model/RepositorioListasMemoria.h"
#include "model/declaration/CadastroRendPJ.h"

#include <gtest/gtest.h>

namespace zirk {
namespace {

// Digits without mask, as the getters return them. The refusal cases below alter the last digit of
// a good number, so a replacement here needs correct check digits too.
constexpr const char *Declarante = "11144477735";
constexpr const char *OutroCpf = "52998224725";
constexpr const char *Cnpj = "11222333000181";

constexpr const char *CampoFonte = "CNPJ/CPF da Principal Fonte Pagadora";
constexpr const char *CampoRendimento = "Rendimento Tributável recebido";
constexpr const char *FaltamValores = "Faltam valores na ficha Rend. Tributáveis recebidos de PJ";

// An issue as (error?, field, message), for comparing whole lists.
struct Item
{
    bool erro;
    std::string campo, mensagem;
    bool operator==(const Item &) const = default;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in Item's namespace;
// without it a failed comparison would print raw bytes.
std::ostream &operator<<(std::ostream &os, const Item &i)
{
    return os << (i.erro ? "erro" : "aviso") << " [" << i.campo << "] " << i.mensagem;
}

// Runs the validation and flattens the issues to Items. Sheet and item number are checked here for
// each issue, which is why the expected lists carry neither. The sheet follows the dependant flag,
// even when the beneficiary's CPF is blank.
std::vector<Item> Pendencias(const RendPJ &rend, bool completa = true, int item = 1)
{
    ListaPendencias lista;
    rend.Validar(lista, item, completa);
    std::vector<Item> r;
    for (const auto &p : lista) {
        EXPECT_EQ(p.Ficha, rend.GetEhDependente() ? RendPJ::FichaDependentes : RendPJ::FichaTitular);
        EXPECT_EQ(p.Item, item);
        r.push_back({p.Erro, p.Campo, p.Mensagem});
    }
    return r;
}

// A non-blank beneficiario makes a dependant's row, a blank one a holder's. The payer's name is
// built from the source and so is never blank; a test that wants the missing-name issue has to
// clear it afterwards.
std::unique_ptr<RendPJ> NovoRend(const std::string &fonte, double rendimentos,
                                 const std::string &beneficiario = "")
{
    auto r = RendPJ::Create(Declarante);
    r->SetCGCCPF(fonte);
    r->SetNomeFontePagadora("Fonte " + fonte);
    r->SetRendimentos(rendimentos);
    r->SetEhDependente(!beneficiario.empty());
    r->SetCpfBeneficiario(beneficiario);
    return r;
}

// The mask is removed first and the cut comes after, at 14 digits for the source and 11 for the
// beneficiary. Formatting follows the length: 14 digits get the CNPJ mask, 11 the CPF mask, and
// the 5 digits below come back unchanged.
TEST(RendPJTest, SettersRetiramMascaraECortam)
{
    RendPJ r;
    r.SetCGCCPF("11.222.333/0001-81");
    EXPECT_EQ(r.GetCGCCPF(), Cnpj);
    EXPECT_EQ(r.GetCGCCPFFormatado(), "11.222.333/0001-81");
    r.SetCGCCPF("111_444_777-35");
    EXPECT_EQ(r.GetCGCCPFFormatado(), "111.444.777-35");
    r.SetCGCCPF("1234567890123456");
    EXPECT_EQ(r.GetCGCCPF(), "12345678901234");
    r.SetCGCCPF("12345");
    EXPECT_EQ(r.GetCGCCPFFormatado(), "12345");
    // Stripped, this is 14 digits, of which the first 11 stay. Cutting the raw text at 11
    // characters would leave 529.982.247, just 9 digits.
    r.SetCpfBeneficiario("529.982.247-25999");
    EXPECT_EQ(r.GetCpfBeneficiario(), OutroCpf);
}

TEST(RendPJTest, ChecagensDosCampos)
{
    auto rend = RendPJ::Create(Declarante);
    const std::string fonteInvalida = "CNPJ/CPF da fonte pagadora em branco ou inválido.";
    const std::string cpfInvalido = "Número de inscrição no CPF inválido ou em branco";
    struct Caso
    {
        std::function<void()> chamada;
        std::string mensagem;
    };
    // The lambdas share one row by reference, and the checks judge their argument rather than a
    // stored value. Refused sources are a blank, a wrong last digit and 13 digits. The declarant's
    // number is recognised even between spaces.
    const Caso casos[] = {
        {[&] { rend->ValidarCGCCPF(Cnpj); }, teste::Aceito},
        {[&] { rend->ValidarCGCCPF(OutroCpf); }, teste::Aceito},
        {[&] { rend->ValidarCGCCPF(""); }, fonteInvalida},
        {[&] { rend->ValidarCGCCPF("11222333000182"); }, fonteInvalida},
        {[&] { rend->ValidarCGCCPF("1122233300018"); }, fonteInvalida},
        {[&] { rend->ValidarCGCCPFDiferenteDeclarante(OutroCpf); }, teste::Aceito},
        {[&] { rend->ValidarCGCCPFDiferenteDeclarante(std::string(" ") + Declarante + " "); },
         "Número de inscrição no CPF não pode ser o mesmo do declarante"},
        {[&] { rend->ValidarCpfBeneficiario(OutroCpf); }, teste::Aceito},
        {[&] { rend->ValidarCpfBeneficiario(""); }, cpfInvalido},
        {[&] { rend->ValidarCpfBeneficiario("52998224726"); }, cpfInvalido},
    };
    for (const Caso &c : casos)
        EXPECT_EQ(teste::MensagemDaFalha<EErroZirk>(c.chamada), c.mensagem);
    // Without a declarant nothing is refused as the declarant's, not even a blank source.
    EXPECT_NO_THROW(RendPJ::CreateSemCPF()->ValidarCGCCPFDiferenteDeclarante(Declarante));
    EXPECT_NO_THROW(RendPJ::CreateSemCPF()->ValidarCGCCPFDiferenteDeclarante(" "));
    // The source stays blank and there is no declarant's number to match it. Two blanks must not
    // count as equal, so what remains is the warning for an invalid source.
    auto semDeclarante = RendPJ::CreateSemCPF();
    semDeclarante->SetNomeFontePagadora("Fonte");
    semDeclarante->SetRendimentos(1);
    EXPECT_EQ(Pendencias(*semDeclarante),
              (std::vector<Item> {{false, CampoFonte, "CNPJ/CPF da fonte pagadora em branco ou inválido."}}));
}

TEST(RendPJTest, PendenciasDaLinha)
{
    auto declaranteComoFonte = NovoRend(Declarante, 10);
    auto semNome = NovoRend(Cnpj, 10);
    semNome->SetNomeFontePagadora("");
    auto dependenteDaPropriaFonte = NovoRend(OutroCpf, 10, OutroCpf);
    // Built as a holder's row and switched afterwards, since NovoRend sets the flag only along
    // with a CPF.
    auto dependenteSemCpf = NovoRend(Cnpj, 10);
    dependenteSemCpf->SetEhDependente(true);
    // The declarant may pay a dependant, so the source that is an error on the holder's row gives
    // no issue here.
    auto dependenteDoDeclarante = NovoRend(Declarante, 10, OutroCpf);
    // A negative income counts as filled in: the row gets the sign error but not the
    // missing-values one.
    auto negativos = NovoRend(Cnpj, -1);
    negativos->SetImpostoRetidoFonte(-2);
    negativos->SetDecimoTerceiro(-3);
    negativos->SetPrevidenciaOficial(-4);

    struct Caso
    {
        const char *nome;
        const RendPJ *rend;
        std::vector<Item> esperadas;
    };
    const Caso casos[] = {
        {"declarante como fonte do titular",
         declaranteComoFonte.get(),
         {{true, CampoFonte, "Número de inscrição no CPF não pode ser o mesmo do declarante"}}},
        {"fonte válida sem nome",
         semNome.get(),
         {{false, "Nome da Fonte Pagadora", "Nome da Fonte Pagadora ausente"}}},
        {"dependente com o CPF da fonte",
         dependenteDaPropriaFonte.get(),
         {{true, "CPF do dependente", "Número de inscrição no CPF não pode ser o mesmo da fonte pagadora"}}},
        {"dependente sem CPF",
         dependenteSemCpf.get(),
         {{true, "CPF do dependente", "Número de inscrição no CPF inválido ou em branco"}}},
        {"declarante como fonte de dependente", dependenteDoDeclarante.get(), {}},
        {"valores negativos",
         negativos.get(),
         {{true, CampoRendimento, "Valor negativo"},
          {true, "Imposto Retido na Fonte", "Valor negativo"},
          {true, "Décimo Terceiro", "Valor negativo"},
          {true, "Previdencia Oficial", "Valor negativo"}}},
    };
    for (const Caso &c : casos)
        EXPECT_EQ(Pendencias(*c.rend), c.esperadas) << c.nome;
}

// A row with nothing typed: what is reported about its source depends on its name and its tax.
TEST(RendPJTest, FonteInvalidaConformeNomeEImposto)
{
    auto vazio = RendPJ::Create(Declarante);
    EXPECT_EQ(Pendencias(*vazio),
              (std::vector<Item> {
                  {true, CampoFonte, "Nome da fonte pagadora ausente e CNPJ/CPF em branco ou inválido"},
                  {true, CampoRendimento, FaltamValores},
              }));
    vazio->SetNomeFontePagadora("Fonte");
    EXPECT_EQ(Pendencias(*vazio),
              (std::vector<Item> {
                  {false, CampoFonte, "CNPJ/CPF da fonte pagadora em branco ou inválido."},
                  {true, CampoRendimento, FaltamValores},
              }));
    // Withheld tax makes an invalid source an error with or without a name, and it also counts as
    // an amount, so the missing-values issue goes. This text lacks the final full stop of the
    // warning above; the comparison is exact, so both spellings matter.
    for (const char *nome : {"Fonte", ""}) {
        vazio->SetNomeFontePagadora(nome);
        vazio->SetImpostoRetidoFonte(100);
        EXPECT_EQ(Pendencias(*vazio),
                  (std::vector<Item> {
                      {true, CampoFonte, "CNPJ/CPF da fonte pagadora em branco ou inválido"},
                  }))
            << nome;
    }
}

TEST(RendPJTest, ValoresQueFaltamDependemDoModelo)
{
    auto rend = NovoRend(Cnpj, 0);
    const std::vector<Item> faltam {{true, CampoRendimento, FaltamValores}};
    EXPECT_EQ(Pendencias(*rend, true), faltam);
    EXPECT_EQ(Pendencias(*rend, false), faltam);
    // 13th salary and social security fill the row in the complete model but not in the simplified
    // one, where withheld tax does. Each is tried with the other at 0.
    rend->SetDecimoTerceiro(500);
    EXPECT_EQ(Pendencias(*rend, true), std::vector<Item> {});
    EXPECT_EQ(Pendencias(*rend, false), faltam);
    rend->SetDecimoTerceiro(0);
    rend->SetPrevidenciaOficial(1);
    EXPECT_EQ(Pendencias(*rend, true), std::vector<Item> {});
    EXPECT_EQ(Pendencias(*rend, false), faltam);
    rend->SetImpostoRetidoFonte(1);
    EXPECT_EQ(Pendencias(*rend, false), std::vector<Item> {});
}

class CadastroRendPJTest : public ::testing::Test
{
protected:
    using Repositorio = teste::RepositorioListasMemoria<FamiliaRendPJ, bool>;

    // Members are initialised in declaration order, so repositorio has to stay declared before
    // cadastro, which receives it.
    CadastroRendPJTest()
        : repositorio(std::make_shared<Repositorio>())
        , cadastro(repositorio)
    {
        completa.SetCompleta(true);
    }

    // The returned pointer is not owned by the caller and refers to the row of completa. A value
    // set through it later does not reach the simplified copy.
    RendPJ *Titular(const std::string &fonte, double valor)
    {
        return Adicionar(NovoRend(fonte, valor), false);
    }
    RendPJ *Dependente(const std::string &fonte, double valor, const std::string &cpf = OutroCpf)
    {
        return Adicionar(NovoRend(fonte, valor, cpf), true);
    }
    RendPJ *Adicionar(std::unique_ptr<RendPJ> rend, bool dependente)
    {
        // rend is empty after the move, so the copy is made from the pointer the repository gives
        // back.
        RendPJ *r = repositorio->Adicionar(completa, dependente, std::move(rend));
        // The simplified declaration sees the same rows.
        repositorio->Adicionar(simplificada, dependente, std::make_unique<RendPJ>(*r));
        return r;
    }

    // Each place by its own function; the places from one sum give the same.
    std::vector<std::string> Fontes()
    {
        const std::vector<std::string> lugares {cadastro.ObterMaiorFonte(completa),
                                                cadastro.ObterSegundaMaiorFonte(completa),
                                                cadastro.ObterTerceiraMaiorFonte(completa)};
        const auto deUmaSoma = cadastro.ObterMaioresFontes(completa);
        EXPECT_EQ(std::vector<std::string>(deUmaSoma.begin(), deUmaSoma.end()), lugares);
        return lugares;
    }
    std::vector<std::string> Dependentes()
    {
        const std::vector<std::string> lugares {cadastro.ObterDependenteMaiorRendimento(completa),
                                                cadastro.ObterDependenteSegundoMaiorRendimento(completa),
                                                cadastro.ObterDependenteTerceiroMaiorRendimento(completa),
                                                cadastro.ObterDependenteQuartoMaiorRendimento(completa)};
        const auto deUmaSoma = cadastro.ObterDependentesMaioresRendimentos(completa);
        EXPECT_EQ(std::vector<std::string>(deUmaSoma.begin(), deUmaSoma.end()), lugares);
        return lugares;
    }

    std::shared_ptr<Repositorio> repositorio;
    CadastroRendPJ cadastro;
    IdDeclaracao completa {"C"}, simplificada {"S"};
};

// Each list gets two equal rows, so 100, 10, 20 and 30 give totals of 200, 20, 40 and 60. A total
// that mixed the two lists would come out at twice that.
TEST_F(CadastroRendPJTest, TotaisDoDecimoTerceiroEPrevidenciaSoNaCompleta)
{
    for (bool dependente : {false, true}) {
        auto r = NovoRend(Cnpj, 100, dependente ? OutroCpf : "");
        r->SetImpostoRetidoFonte(10);
        r->SetDecimoTerceiro(20);
        r->SetPrevidenciaOficial(30);
        auto outro = std::make_unique<RendPJ>(*r);
        Adicionar(std::move(r), dependente);
        Adicionar(std::move(outro), dependente);
    }
    for (bool dependente : {false, true}) {
        EXPECT_EQ(cadastro.CalcularTotalRendimentos(completa, dependente), 200);
        EXPECT_EQ(cadastro.CalcularTotalImpostoRetidoFonte(completa, dependente), 20);
        EXPECT_EQ(cadastro.CalcularTotalDecimoTerceiro(completa, dependente), 40);
        EXPECT_EQ(cadastro.CalcularTotalPrevidenciaOficial(completa, dependente), 60);
        EXPECT_EQ(cadastro.CalcularTotalRendimentos(simplificada, dependente), 200);
        EXPECT_EQ(cadastro.CalcularTotalImpostoRetidoFonte(simplificada, dependente), 20);
    }
    EXPECT_EQ(cadastro.CalcularTotalDecimoTerceiroTitular(completa), 40);
    EXPECT_EQ(cadastro.CalcularTotalDecimoTerceiroDependentes(completa), 40);

    // Taken after the reads above, so the comparison covers just the three calls that follow. They
    // must answer 0 from the model alone.
    int antes = repositorio->recuperacoes;
    EXPECT_EQ(cadastro.CalcularTotalDecimoTerceiro(simplificada, false), 0);
    EXPECT_EQ(cadastro.CalcularTotalPrevidenciaOficial(simplificada, true), 0);
    EXPECT_EQ(cadastro.CalcularTotalDecimoTerceiroDependentes(simplificada), 0);
    EXPECT_EQ(repositorio->recuperacoes, antes) << "the simplified model does not ask for the rows";
    EXPECT_EQ(cadastro.CalcularTotalRendimentos(IdDeclaracao("vazia"), false), 0);
}

// The holder's 13th salary is asked of the registry without ever reading the dependants' list.
TEST_F(CadastroRendPJTest, DecimoTerceiroDoTitularNaoLeAListaDosDependentes)
{
    Titular(Cnpj, 100)->SetDecimoTerceiro(100);
    Titular(Cnpj, 100)->SetDecimoTerceiro(20);
    // If the lists were mixed, the holder's total would be 127 instead of 120.
    Dependente(Cnpj, 100)->SetDecimoTerceiro(7);

    EXPECT_EQ(cadastro.CalcularTotalDecimoTerceiro(completa, false), 120);
    // Has to come before the next total, which reads the dependants' list.
    EXPECT_EQ(repositorio->Lista(true).recuperacoes, 0);
    EXPECT_EQ(cadastro.CalcularTotalDecimoTerceiro(completa, true), 7);
}

TEST_F(CadastroRendPJTest, PrincipalFontePagadora)
{
    // No rows gives a single space here, whereas an unfilled place in the rankings below is an
    // empty string.
    EXPECT_EQ(cadastro.ObterPrincipalFontePagadora(completa, false), " ");
    Titular("A", 0);
    Titular("B", 0);
    EXPECT_EQ(cadastro.ObterPrincipalFontePagadora(completa, false), "A") << "the first row when all are 0";
    Titular("C", 30);
    Titular("D", 30);
    EXPECT_EQ(cadastro.ObterPrincipalFontePagadora(completa, false), "C") << "ties go to the earlier row";
    Dependente("E", 99);
    EXPECT_EQ(cadastro.ObterPrincipalFontePagadora(completa, false), "C");
    EXPECT_EQ(cadastro.ObterPrincipalFontePagadora(completa, true), "E");
}

// B is in both lists: 50 + 70 = 120, which overtakes A's 100. The sums themselves stay in the
// order the sources were first seen, so B is still at index 1.
TEST_F(CadastroRendPJTest, FontesSomadasNasDuasListas)
{
    Titular("A", 100);
    Titular("B", 50);
    Dependente("B", 70);
    EXPECT_EQ(Fontes(), (std::vector<std::string> {"B", "A", ""}));
    auto somas = cadastro.SomarRendimentosPorFonte(completa);
    ASSERT_EQ(somas.size(), 2u);
    EXPECT_EQ(somas[0].NI, "A");
    EXPECT_EQ(somas[1].Valor, 120);
}

TEST_F(CadastroRendPJTest, ClassificacaoComEmpatesEZeros)
{
    EXPECT_EQ(Fontes(), (std::vector<std::string> {"", "", ""})) << "no rows";
    Titular("A", 0);
    Titular("B", 0);
    Titular("C", 0);
    Dependente("D", 0, "X");
    EXPECT_EQ(Fontes(), (std::vector<std::string> {"", "", ""})) << "sums of 0 are never chosen";
    EXPECT_EQ(Dependentes(), (std::vector<std::string> {"", "", "", ""}));
    Titular("E", 40);
    Titular("F", 40);
    Titular("G", -5);
    Titular("H", 40);
    EXPECT_EQ(Fontes(), (std::vector<std::string> {"E", "F", "H"})) << "ties go to the key seen first";
}

// X adds up to 40 + 10 = 50 over two sources and passes Y's 40; the holder's 1000 has no part in
// it. Z at 45 and W at 1 then fill the four places as 50, 45, 40, 1.
TEST_F(CadastroRendPJTest, DependentesSomadosPorCpf)
{
    Dependente("A", 40, "X");
    Dependente("B", 40, "Y");
    Dependente("C", 10, "X");
    Titular("D", 1000);
    EXPECT_EQ(Dependentes(), (std::vector<std::string> {"X", "Y", "", ""}));
    Dependente("E", 45, "Z");
    Dependente("F", 1, "W");
    EXPECT_EQ(Dependentes(), (std::vector<std::string> {"X", "Z", "Y", "W"}));
}

// Sources such as A are not valid numbers, so each row yields one issue on the source field. Those
// issues show which rows were visited, in what order and under what number.
TEST_F(CadastroRendPJTest, ValidarNumeraCadaListaDesdeUm)
{
    Titular("A", 10);
    Titular("B", 10);
    Dependente("C", 10);
    Dependente("D", 10);
    ListaPendencias lista;
    cadastro.Validar(completa, lista);
    std::vector<std::pair<std::string, int>> vistas;
    for (const auto &p : lista)
        if (p.Campo == CampoFonte)
            vistas.push_back({p.Ficha, p.Item});
    EXPECT_EQ(vistas,
              (std::vector<std::pair<std::string, int>> {{RendPJ::FichaTitular, 1},
                                                         {RendPJ::FichaTitular, 2},
                                                         {RendPJ::FichaDependentes, 1},
                                                         {RendPJ::FichaDependentes, 2}}));
}

TEST_F(CadastroRendPJTest, ValidarUsaOModeloDaDeclaracao)
{
    auto rend = NovoRend(Cnpj, 0);
    // Set before Adicionar takes its copy, so both declarations hold the same 500 and differ only
    // in model.
    rend->SetDecimoTerceiro(500);
    Adicionar(std::move(rend), false);
    ListaPendencias lista;
    cadastro.Validar(completa, lista);
    EXPECT_TRUE(lista.empty());
    cadastro.Validar(simplificada, lista);
    ASSERT_EQ(lista.size(), 1u);
    EXPECT_EQ(lista[0].Mensagem, FaltamValores);
}

} // namespace
} // namespace zirk
