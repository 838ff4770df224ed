/*
 * Checks the rules for rural properties and the registry that keeps them in two sets, Brasil and
 * Exterior. Most rule tests start from Imovel, which passes every check, and spoil one thing at a
 * time so that the issues found can have no other cause. Some call a single Validar method and
 * expect an exception, others run the full validation, which gathers the issues in a list. The
 * registry tests place properties straight into a repository in memory and then read, sort,
 * validate and save them through the registry.
 */
#include "TabelasRurais.h"
#include "common/FalhaEsperada.h"
#include "common/model/PendenciasDeTeste.h"
#include "common/model/RepositorioListasMemoria.h"
#include "model/rural/CadastroIdentificacaoAR.h"
#include "model/tables/CadastroTabelas.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>

namespace zirk {
namespace {

using teste::ResumoPendencia;

constexpr const char *FichaBrasil = "Dados e Identificação do Imóvel Explorado - Brasil";
constexpr const char *FichaExterior = "Dados e Identificação do Imóvel Explorado - Exterior";
constexpr const char *Codigo = "Código da Atividade";
constexpr const char *Nome = "Nome do Imóvel";
constexpr const char *Localizacao = "Localização do Imóvel";
constexpr const char *Area = "Área do Imóvel";
constexpr const char *Participacao = "Percentual de Participação";
constexpr const char *Condicao = "Condição de Exploração";
constexpr const char *DVN = "Número do Imóvel na DVN";

// These three texts are the same whether the lack is an error or a notice; the activity code
// decides which, and the flag in ResumoPendencia tells them apart.
constexpr const char *NomeFalta = "Nome do imóvel não informado.";
constexpr const char *LocalizacaoFalta = "Localização do imóvel não informada.";
constexpr const char *AreaFalta = "Área do imóvel não informada.";
constexpr const char *DVNInvalido = "Número do imóvel na DVN inválido.";
constexpr const char *MaiorQue100 = "Percentual de participação não pode ser maior que 100,00.";
constexpr const char *Negativo = "Percentual de participação não pode ser negativo.";
constexpr const char *Sempre100
    = "Para proprietário único ou posseiro, o percentual de participação é sempre 100%.";
constexpr const char *Nunca100
    = "Para condomínio ou parceria, o percentual de participação não pode ser de 100%.";
constexpr const char *CondicaoInvalida = "Condição da Exploração inválida.";

// A property of the set Brasil that passes every check.
IdentificacaoAR Imovel(const std::string &codigo)
{
    IdentificacaoAR imovel;
    imovel.SetCodigo(codigo);
    imovel.SetNomeImovel("Fazenda Boa Vista");
    imovel.SetLocalizacaoImovel("Uberaba MG");
    imovel.SetArea(120.5);
    // Must stay at 100 as long as the condition is "1", or every case built on this property would
    // gain an issue. The DVN number below likewise has to keep a matching check digit.
    imovel.SetParticipacao(100);
    imovel.SetCondicaoExploracao("1");
    imovel.SetNumeroDVN("10000003");
    imovel.SetPais("Brasil");
    return imovel;
}

// The same without name, location and area.
IdentificacaoAR ImovelSemDados(const std::string &codigo)
{
    IdentificacaoAR imovel = Imovel(codigo);
    imovel.SetNomeImovel("");
    imovel.SetLocalizacaoImovel("");
    imovel.SetArea(0);
    return imovel;
}

class IdentificacaoARTest : public ::testing::Test
{
protected:
    teste::TabelasRurais tabelas;
};

TEST_F(IdentificacaoARTest, ImovelNovoDoBrasilPedeCodigoCondicaoENumero)
{
    // With no activity code, the name, location and area are not asked for, since their rules
    // depend on it. The participation of 0 is accepted too. The flag is true for an error and
    // false for a notice, so a bad DVN number is just a notice.
    IdentificacaoAR brasil;
    brasil.SetPais("Brasil");
    EXPECT_EQ(teste::PendenciasNaFicha(brasil, FichaBrasil, 1, tabelas.Cadastro()),
              (std::vector<ResumoPendencia> {
                  {true, Codigo, "Informe primeiramente o código da atividade."},
                  {true, Condicao, CondicaoInvalida},
                  {false, DVN, DVNInvalido},
              }));
    // Same gaps, but the DVN number is checked for the set Brasil only, which leaves two issues.
    IdentificacaoAR exterior;
    exterior.SetPais("Exterior");
    EXPECT_EQ(teste::PendenciasNaFicha(exterior, FichaExterior, 3, tabelas.Cadastro()),
              (std::vector<ResumoPendencia> {
                  {true, Codigo, "Informe primeiramente o código da atividade."},
                  {true, Condicao, CondicaoInvalida},
              }));
    // Any other text counts as abroad, with no number to check.
    EXPECT_EQ(teste::PendenciasNaFicha(IdentificacaoAR(), FichaExterior, 1, tabelas.Cadastro()).size(), 2u);
}

TEST_F(IdentificacaoARTest, NomeLocalizacaoEAreaSegundoAAtividade)
{
    const std::vector<ResumoPendencia> erros
        = {{true, Nome, NomeFalta}, {true, Localizacao, LocalizacaoFalta}, {true, Area, AreaFalta}};
    const std::vector<ResumoPendencia> avisos
        = {{false, Nome, NomeFalta}, {false, Localizacao, LocalizacaoFalta}, {false, Area, AreaFalta}};
    struct Caso
    {
        const char *codigo;
        std::vector<ResumoPendencia> esperado;
    };
    // Codes 10 to 12 demand name, location and area; 13, 14 and 99 merely give notice of them; 15
    // asks for the name alone and 20 for nothing. An empty or unknown code raises its own issue
    // and ends there, because without a valid code there is no rule for the other fields.
    const std::vector<Caso> casos = {
        {"10", erros},
        {"11", erros},
        {"12", erros},
        {"13", avisos},
        {"14", avisos},
        {"99", avisos},
        {"15", {{false, Nome, NomeFalta}}},
        {"20", {}},
        {"", {{true, Codigo, "Informe primeiramente o código da atividade."}}},
        {"16", {{true, Codigo, "Código da Atividade Rural inválido."}}},
    };
    for (const Caso &caso : casos) {
        EXPECT_EQ(teste::PendenciasNaFicha(ImovelSemDados(caso.codigo), FichaBrasil, 1, tabelas.Cadastro()),
                  caso.esperado)
            << caso.codigo;
        // With the property filled in, only the code's own issue stays.
        std::vector<ResumoPendencia> doCodigo;
        // Keeps the issues about the code and drops those about missing data. For "10" nothing is
        // left, and for "16" the invalid code remains, as filling in the property cannot cure it.
        std::ranges::copy_if(caso.esperado, std::back_inserter(doCodigo),
                             [](const ResumoPendencia &p) { return p.campo == Codigo; });
        EXPECT_EQ(teste::PendenciasNaFicha(Imovel(caso.codigo), FichaBrasil, 1, tabelas.Cadastro()), doCodigo)
            << caso.codigo;
    }
}

TEST_F(IdentificacaoARTest, AreaZeroOuTextoVazioFaltamMasBrancosNao)
{
    IdentificacaoAR imovel = Imovel("10");
    // The single checks throw instead of filling a list: EErroZirk where the full validation
    // reports an error, EAvisoZirk where it gives a notice.
    EXPECT_THROW(imovel.ValidarArea(0), EErroZirk);
    EXPECT_NO_THROW(imovel.ValidarArea(0.01));
    EXPECT_NO_THROW(imovel.ValidarArea(-3)); // the size is not checked here, only its absence
    // A lone blank counts as a name, since the text is compared with the empty one and not
    // trimmed.
    EXPECT_NO_THROW(imovel.ValidarNomeImovel(" "));
    EXPECT_THROW(imovel.ValidarLocalizacaoImovel(""), EErroZirk);
    // Only the code changes, and the same missing location drops from an error to a notice.
    imovel.SetCodigo("13");
    EXPECT_THROW(imovel.ValidarLocalizacaoImovel(""), EAvisoZirk);
}

TEST_F(IdentificacaoARTest, ParticipacaoECondicaoDeExploracao)
{
    struct Caso
    {
        double participacao;
        const char *condicao;
        std::vector<ResumoPendencia> esperado;
    };
    // Condition "1" needs exactly 100, so both 99.99 and 100.01 fail. Conditions "2" and "3"
    // refuse 100 and also 150, but accept 0 and 99.99. The range of the participation is checked
    // apart from the condition, which is why 100.01 with "1" and 150 with "3" raise two issues
    // each. Any other condition tried here, "4" or empty, is invalid whatever the participation.
    const std::vector<Caso> casos = {
        {100, "1", {}},
        {99.99, "1", {{true, Condicao, Sempre100}}},
        {100.01, "1", {{true, Participacao, MaiorQue100}, {true, Condicao, Sempre100}}},
        {-1, "2", {{true, Participacao, Negativo}}},
        {0, "2", {}},
        {99.99, "2", {}},
        {100, "2", {{true, Condicao, Nunca100}}},
        {100, "3", {{true, Condicao, Nunca100}}},
        {150, "3", {{true, Participacao, MaiorQue100}, {true, Condicao, Nunca100}}},
        {50, "4", {{true, Condicao, CondicaoInvalida}}},
        {100, "", {{true, Condicao, CondicaoInvalida}}},
    };
    for (const Caso &caso : casos) {
        IdentificacaoAR imovel = Imovel("10");
        imovel.SetParticipacao(caso.participacao);
        imovel.SetCondicaoExploracao(caso.condicao);
        EXPECT_EQ(teste::PendenciasNaFicha(imovel, FichaBrasil, 1, tabelas.Cadastro()), caso.esperado)
            << caso.participacao << " / " << caso.condicao;
    }
}

TEST_F(IdentificacaoARTest, DigitoDoNumeroNaDVN)
{
    // The value MensagemDaFalha gives when nothing is thrown, so accepted and refused numbers fit
    // in one table.
    const std::string aceito = teste::Aceito;
    // The first seven digits are weighted 8, 7, 6, 5, 4, 3 and 2, and the eighth must be 11 minus
    // the remainder of their sum by 11, with 10 and 11 both giving 0. For 12345679 the sum is 8 +
    // 14 + 18 + 20 + 20 + 18 + 14 = 112, the remainder 2 and the digit 9. The length must be
    // exactly eight and each character a digit, so signs and blanks are refused.
    const std::vector<std::pair<const char *, std::string>> casos = {
        {"10000003", aceito}, // 1 x 8 = 8; 11 - 8 = 3
        {"10000008", DVNInvalido},  {"00000000", aceito}, // remainder 0: 11 gives 0
        {"00000400", aceito}, // 4 x 3 = 12, remainder 1: 10 gives 0
        {"12345679", aceito}, // 112, remainder 2
        {"12345670", DVNInvalido},  {"1000003", DVNInvalido}, // seven digits
        {"100000003", DVNInvalido}, // nine
        {"10000003 ", DVNInvalido}, // a good number followed by a blank
        {" 1000003", DVNInvalido},  {"+1000003", DVNInvalido}, {"1000000X", DVNInvalido}, {"", DVNInvalido},
    };
    // One property serves all rows, as the method checks the number it is given. It belongs to no
    // set, which shows that limiting the check to Brasil is left to the full validation.
    IdentificacaoAR imovel;
    for (const auto &[numero, esperado] : casos)
        EXPECT_EQ(teste::MensagemDaFalha<EAvisoZirk>([&] { imovel.ValidarNumeroDVN(numero); }), esperado)
            << numero;
}

TEST_F(IdentificacaoARTest, FalhaDaTabelaChegaAoChamador)
{
    // Makes the table lookup fail as a damaged file would.
    tabelas->SetFalha(std::make_exception_ptr(EInOutBasesError::ErroChecksum("AtividadesRurais.txt")));
    IdentificacaoAR imovel = Imovel("10");
    EXPECT_THROW(imovel.ValidarCodigo(tabelas.Cadastro()), EInOutBasesError);
    ListaPendencias lista;
    // The full validation turns rule failures into issues, but a table that cannot be read must
    // reach the caller. Listed as an issue, it would look like a wrong code typed by the user.
    EXPECT_THROW(imovel.Validar(lista, 1, tabelas.Cadastro()), EInOutBasesError);
}

// The registry over a repository that holds both sets.
class CadastroIdentificacaoARTest : public IdentificacaoARTest
{
protected:
    using Repositorio = teste::RepositorioListasMemoria<FamiliaIdentificacaoAR, bool>;

    // Goes to the repository directly, not through the registry, so the set written in the
    // property can disagree with the list that holds it. The pointer returned stays usable while
    // the list keeps the property.
    IdentificacaoAR *Incluir(const std::string &codigo, bool exterior, const std::string &pais)
    {
        auto imovel = std::make_unique<IdentificacaoAR>(Imovel(codigo));
        imovel->SetPais(pais);
        return repositorio->Lista(exterior).Adicionar(id, std::move(imovel));
    }

    IdDeclaracao id {"12345678909"};
    std::shared_ptr<Repositorio> repositorio = std::make_shared<Repositorio>();
    CadastroIdentificacaoAR imoveis {repositorio};
};

TEST_F(CadastroIdentificacaoARTest, ChecaBrasilEDepoisExteriorCadaUmDesde1NaFichaDoConjunto)
{
    // The digit should be 3, so this property has one issue, its number. The second has two, an
    // unknown code and an empty number, and the one abroad has only its code: four in all.
    Incluir("10", false, "Brasil")->SetNumeroDVN("10000008");
    Incluir("16", false, "")->SetNumeroDVN(""); // read without its set: still a property of Brasil
    Incluir("16", true, "Brasil");

    ListaPendencias lista;
    imoveis.Validar(id, lista, tabelas.Cadastro());
    ASSERT_EQ(lista.size(), 4u);
    EXPECT_EQ(lista[0].Campo, DVN);
    EXPECT_EQ(lista[0].Item, 1);
    EXPECT_EQ(lista[1].Ficha, FichaBrasil);
    EXPECT_EQ(lista[1].Campo, Codigo);
    EXPECT_EQ(lista[1].Item, 2);
    // With its set left empty, this property would count as abroad and escape the number check.
    // The issue proves that the registry goes by the list and not by the text stored in the
    // property.
    EXPECT_EQ(lista[2].Ficha, FichaBrasil);
    EXPECT_EQ(lista[2].Campo, DVN) << "the second property of Brasil has its number checked";
    EXPECT_EQ(lista[2].Item, 2);
    EXPECT_EQ(lista[3].Ficha, FichaExterior);
    EXPECT_EQ(lista[3].Campo, Codigo);
    EXPECT_EQ(lista[3].Item, 1);
    // The text was "Brasil" when the property went in, and now agrees with the list it is in.
    EXPECT_EQ(imoveis.Recuperar(id, true, OrdemAtual)->Primeiro()->GetPais(), "Exterior");
}

TEST_F(CadastroIdentificacaoARTest, BuscaPorCodigoEOrdenacaoPorConjunto)
{
    EXPECT_EQ(imoveis.Recuperar(id, false, OrdemEntrada)->BuscarPorCodigo("10"), nullptr) << "empty list";
    Incluir("12", false, "Brasil");
    IdentificacaoAR *dez = Incluir("10", false, "Brasil");
    Incluir("12", true, "Exterior");
    Incluir("11", true, "Exterior");

    // Sorting by code puts 10, entered second, ahead of 12.
    auto brasil = imoveis.Recuperar(id, false, OrdemCodigo);
    EXPECT_EQ(brasil->Primeiro(), dez);
    EXPECT_EQ(brasil->BuscarPorCodigo("10"), dez);
    EXPECT_EQ(teste::MensagemDaFalha<EErroZirk>([&] { brasil->BuscarPorCodigo("13"); }),
              "Não foi informado imóvel com código 13");
    EXPECT_EQ(imoveis.Recuperar(id, true, OrdemAtual)->Primeiro()->GetCodigo(), "12")
        << "Exterior keeps its order";
    // Changes the order of one set and keeps it: the next read with OrdemAtual finds 11 first,
    // where 12 stood before.
    imoveis.MudarOrdenacao(id, true, OrdemCodigo);
    EXPECT_EQ(imoveis.Recuperar(id, true, OrdemAtual)->Primeiro()->GetCodigo(), "11");

    imoveis.Excluir(id, dez, false);
    imoveis.Salvar(id, false);
    // This iterator was obtained before the exclusion and already counts one property less, so it
    // follows the list instead of holding a copy. After the exclusion, dez must not be used.
    EXPECT_EQ(brasil->Quantidade(), 1);
    // Saving is done per set: one save for Brasil and none for Exterior, although the order of
    // Exterior was changed.
    EXPECT_EQ(repositorio->Lista(false).salvamentos, 1);
    EXPECT_EQ(repositorio->Lista(true).salvamentos, 0);
}

} // namespace
} // namespace zirk
