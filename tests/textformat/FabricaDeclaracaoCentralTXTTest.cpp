/*
 * Checks a factory that makes records by type and code, reads a declaration's key from a header
 * and names the operating system. A helper builds a header list with good values and one field
 * replaced, and the key readers turn it into a key or fail with a known message. The system tests
 * swap in a provider through a static setter; that state is shared by the whole process, so their
 * fixture clears it afterwards.
 */
#include "textformat/FabricaDeclaracaoCentralTXT.h"

#include "common/FalhaEsperada.h"
#include "model/common/Excecoes.h"
#include "textformat/DocumentoTXT.h"

#include <gtest/gtest.h>

namespace zirk {
namespace {

using teste::Aceito;
using teste::MensagemDaFalha;
using Fabrica = FabricaDeclaracaoCentralTXT;

// A valid CPF: the weighted sum of the first nine digits is 210, remainder 1 by 11, so the first
// check digit is 0; the second sum is 255, remainder 2, so the last digit is 11 - 2 = 9.
const std::string Cpf = "12345678909";

// A header of that file kind as a file would give it, one field changed.
std::unique_ptr<ListaRegistros> Cabecalhos(int tipo, const std::string &campo, const std::string &valor)
{
    auto cabecalho = Fabrica::CriarRegistro(tipo, "ZI");
    cabecalho->ObterCampo("SISTEMA").SetConteudo("ZIRK");
    cabecalho->ObterCampo("NR_CPF").SetConteudo(Cpf);
    cabecalho->ObterCampo("NM_NOME").SetConteudo("Ana de Araújo");
    cabecalho->ObterCampo("IN_RETIFICADORA").SetConteudo("0");
    cabecalho->ObterCampo("IN_GERADA").SetConteudoBooleano(true);
    cabecalho->ObterCampo("IN_COMPLETA").SetConteudoBooleano(true);
    // Comes last so that it overrides the good value set above: with NR_CPF and an empty text, the
    // header ends up without a CPF.
    cabecalho->ObterCampo(campo).SetConteudo(valor);
    auto lista = std::make_unique<ListaRegistros>();
    lista->Adicionar(std::move(cabecalho));
    return lista;
}

TEST(FabricaDeclaracaoCentralTXTTest, RegistrosVaziosComOLayoutDoCodigo)
{
    struct Caso
    {
        int tipo;
        std::string codigo;
        int tamanho;
    };
    // Type and code together pick the layout: under the declaration type, ZI takes 374 and 16
    // takes 461.
    for (const Caso &caso :
         {Caso {DocumentoTXT::TipoDeclaracao, "ZI", 374}, Caso {DocumentoTXT::TipoDeclaracao, "16", 461},
          Caso {DocumentoTXT::TipoDeclaracaoAnterior, "ZI", 374},
          Caso {DocumentoTXT::TipoRecibo, "RC", 131}}) {
        auto registro = Fabrica::CriarRegistro(caso.tipo, caso.codigo);
        EXPECT_EQ(registro->TamanhoRegistro(), caso.tamanho) << caso.codigo;
        EXPECT_FALSE(registro->GetOpcional());
        EXPECT_FALSE(registro->TemConteudo());
    }
    EXPECT_TRUE(Fabrica::CriarRegistroOpcional(DocumentoTXT::TipoDeclaracao, "27", true)->GetOpcional());
    EXPECT_FALSE(Fabrica::CriarRegistroOpcional(DocumentoTXT::TipoDeclaracao, "27", false)->GetOpcional());
}

TEST(FabricaDeclaracaoCentralTXTTest, ChaveLidaDoCabecalho)
{
    // The list is a temporary that dies at the end of this statement, so the key must not depend
    // on it in the checks below.
    IdDeclaracaoPtr id = Fabrica::LerIdDeclaracao(
        *Cabecalhos(DocumentoTXT::TipoDeclaracao, "NR_RECIBO_DECLARACAO_TRANSMITIDA", "1234567890"));
    EXPECT_EQ(id->GetIDDeclaracao(), Cpf);
    EXPECT_EQ(id->GetCPF(), Cpf);
    EXPECT_EQ(id->GetNome(), "ANA DE ARAUJO");
    EXPECT_TRUE(id->GetGerada());
    EXPECT_EQ(id->GetRecibo(), "1234567890");
    EXPECT_EQ(id->GetRetificadora(), 0);
    EXPECT_TRUE(id->GetCompleta());

    // Of these texts only "1" marks a rectifying declaration; "S" and an empty field count as 0
    // and are not refused.
    for (const auto &[indicador, retificadora] :
         std::vector<std::pair<std::string, int>> {{"1", 1}, {"S", 0}, {"", 0}})
        EXPECT_EQ(
            Fabrica::LerIdDeclaracao(*Cabecalhos(DocumentoTXT::TipoDeclaracao, "IN_RETIFICADORA", indicador))
                ->GetRetificadora(),
            retificadora)
            << indicador;
}

TEST(FabricaDeclaracaoCentralTXTTest, ChaveDoAnoAnteriorNuncaGerada)
{
    IdDeclaracaoPtr id = Fabrica::LerIdDeclaracaoExercicioAnterior(
        *Cabecalhos(DocumentoTXT::TipoDeclaracaoAnterior, "IN_COMPLETA", "N"));
    EXPECT_EQ(id->GetIDDeclaracao(), Cpf);
    EXPECT_EQ(id->GetCPF(), Cpf);
    EXPECT_EQ(id->GetNome(), "ANA DE ARAUJO");
    EXPECT_FALSE(id->GetCompleta());
    // The helper set IN_GERADA to true, so this shows that the prior year's reader does not take
    // it over.
    EXPECT_FALSE(id->GetGerada());
    EXPECT_TRUE(id->GetRecibo().empty());
}

// The CPF of a file becomes the name of a folder: only a valid one becomes a key.
TEST(FabricaDeclaracaoCentralTXTTest, SoUmCpfValidoViraChave)
{
    const std::string invalido = "Número de inscrição no CPF inválido";
    // The first case expects the marker for no failure. 1234567890 has ten digits, and 123.456.789
    // reaches eleven characters only by its dots. 11111111111 satisfies the check digit sums and
    // must still be refused, so the sums alone are not enough.
    const std::vector<std::pair<std::string, std::string>> casos = {
        {Cpf, Aceito},
        {"../../tmp/x", invalido},
        {"12345678900", invalido}, // wrong check digits
        {"1234567890", invalido},
        {"123.456.789", invalido},
        {"11111111111", invalido},
        {"", "Número de inscrição no CPF em branco"},
    };
    for (const auto &[cpf, falha] : casos) {
        EXPECT_EQ(MensagemDaFalha<EInvalido>([&] {
                      Fabrica::LerIdDeclaracao(*Cabecalhos(DocumentoTXT::TipoDeclaracao, "NR_CPF", cpf));
                  }),
                  falha)
            << cpf;
        EXPECT_EQ(MensagemDaFalha<EInvalido>([&] {
                      Fabrica::LerIdDeclaracaoExercicioAnterior(
                          *Cabecalhos(DocumentoTXT::TipoDeclaracaoAnterior, "NR_CPF", cpf));
                  }),
                  falha)
            << cpf;
    }
    // A list without records has no header to read, so the message is about the file and not about
    // the CPF.
    EXPECT_EQ(MensagemDaFalha<EInvalido>([] { Fabrica::LerIdDeclaracao(ListaRegistros()); }),
              "Arquivo não é declaração ZIRK.\rOperação cancelada.");
}

// Hands out the version a case gives, none for an unknown one.
class ProvedorDeTeste : public IProvedorSistemaOperacional
{
public:
    explicit ProvedorDeTeste(std::optional<VersaoSistemaOperacional> versao)
        : m_versao(std::move(versao))
    {
    }
    std::optional<VersaoSistemaOperacional> ObterVersao() const override { return m_versao; }

private:
    std::optional<VersaoSistemaOperacional> m_versao;
};

// The destructor clears the provider even when a check fails; otherwise a later test would still
// get a fake version.
class SistemaOperacionalTest : public ::testing::Test
{
protected:
    ~SistemaOperacionalTest() override { Fabrica::DefinirProvedorSistemaOperacional(nullptr); }
};

TEST_F(SistemaOperacionalTest, NomeEVersaoPelaTabela)
{
    using P = VersaoSistemaOperacional::Plataforma;
    struct Caso
    {
        P plataforma;
        int maior, menor;
        std::string servico, nome, versao;
    };
    // The version is the major and minor numbers written one after the other: 3 and 10 give "310",
    // 4 and 0 give "40". The service text, leading space included, tells apart editions with the
    // same numbers. A pair outside the table, such as 4 and 20, gives an empty name but keeps its
    // digits.
    const std::vector<Caso> casos = {
        {P::Win32s, 3, 10, "", "Win32s on Windows 3.1", "310"},
        {P::Windows9x, 4, 0, "", "Windows 95", "40"},
        {P::Windows9x, 4, 0, " C", "Windows 95 OSR2", "40"},
        {P::Windows9x, 4, 0, " B", "Windows 95 OSR2", "40"},
        {P::Windows9x, 4, 10, "", "Windows 98", "410"},
        {P::Windows9x, 4, 10, " A", "Windows 98 SE", "410"},
        {P::Windows9x, 4, 90, "", "Windows ME", "490"},
        {P::Windows9x, 4, 20, "", "", "420"},
        {P::WindowsNT, 3, 51, "", "Windows NT", "351"},
        {P::WindowsNT, 4, 0, "", "Windows NT", "40"},
        {P::WindowsNT, 5, 0, "", "Windows 2000", "50"},
        {P::WindowsNT, 5, 1, "Service Pack 2", "Windows XP", "51"},
        {P::WindowsNT, 5, 2, "", "Windows .NET Server", "52"},
        {P::WindowsNT, 6, 0, "", "", "60"}, // later versions keep only their digits
        {P::Outra, 6, 1, "", "", "61"},
    };
    for (const Caso &caso : casos) {
        Fabrica::DefinirProvedorSistemaOperacional(std::make_shared<ProvedorDeTeste>(
            VersaoSistemaOperacional {caso.plataforma, caso.maior, caso.menor, caso.servico}));
        EXPECT_EQ(Fabrica::ObterNomeSistemaOperacional(), caso.nome) << caso.versao << caso.servico;
        EXPECT_EQ(Fabrica::ObterVersaoSistemaOperacional(), caso.versao) << caso.nome;
    }
    // Having no version at all is not the same as being outside the table: the name is then a
    // fixed text and the version is empty.
    Fabrica::DefinirProvedorSistemaOperacional(std::make_shared<ProvedorDeTeste>(std::nullopt));
    EXPECT_EQ(Fabrica::ObterNomeSistemaOperacional(), "SO não identificado");
    EXPECT_EQ(Fabrica::ObterVersaoSistemaOperacional(), "");
}

TEST_F(SistemaOperacionalTest, SistemaEmUsoForaDaTabela)
{
    Fabrica::DefinirProvedorSistemaOperacional(nullptr);
    // Holds only while the tests run on a system outside the table.
    EXPECT_EQ(Fabrica::ObterNomeSistemaOperacional(), "");
    const std::string versao = Fabrica::ObterVersaoSistemaOperacional();
    EXPECT_GE(versao.size(), 2u);
    EXPECT_LE(versao.size(), 10u); // the header's room for it
}

} // namespace
} // namespace zirk
