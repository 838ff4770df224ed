/*
 * Checks the receipt summary, the records HR, DR and R9, that GerarRegistrosRecibo builds from a
 * declaration held in memory. Tests that need other data change the declaration first and generate
 * afterwards, because the records are built at the time of the call. The fixture is a template
 * over the model, so complete and simplified declarations share the same helpers. Generating is
 * not a pure read: when there is a refund, it also resets the number of quotas in the declaration
 * itself.
 */
#include "textformat/declaration/FabricaDeclaracaoCentralTXT.h"

#include "../DeclaracaoEmMemoria.h"
#include "model/common/Excecoes.h"
#include "model/declaration/InformacoesBancarias.h"

#include <gtest/gtest.h>

namespace zirk {
namespace {

using Fabrica = FabricaDeclaracaoCentralTXT;
using teste::DeclaracaoEmMemoria;

const std::string &Cpf = DeclaracaoEmMemoria::Cpf;

// The receipt summary of a declaration of the fixture's model, its taxpayer in order with an address
// in São Paulo.
template<bool Completa> class ResumoReciboTest : public ::testing::Test, protected DeclaracaoEmMemoria
{
protected:
    // Runs before the test body, so the flag in cadastros already agrees with the declaration that
    // DaDeclaracao returns.
    ResumoReciboTest() { cadastros.id.SetCompleta(Completa); }

    // The model is picked at compile time; returning the common base lets DR and the tests treat
    // both alike.
    Declaracao &DaDeclaracao()
    {
        if constexpr (Completa)
            return completa;
        else
            return simplificada;
    }

    // The three records, "DR" kept apart for its fields.
    const TRegistroTXT &DR()
    {
        // Set the declaration up before calling DR, as the records are built here. A second call
        // replaces the list and leaves references from the first one dangling.
        m_lista = Fabrica::GerarRegistrosRecibo(DaDeclaracao());
        return *(*m_lista)[1];
    }

    static std::string Campo(const TRegistroTXT &registro, const std::string &nome)
    {
        return registro.ObterCampo(nome).GetConteudo();
    }
    // Keeps the padding of the record: an amount of 12.34 gives "0000000001234", thirteen digits
    // of which the last two are cents.
    static std::string Valor(const TRegistroTXT &registro, const std::string &nome)
    {
        return registro.ObterCampo(nome).GetConteudoFormatado();
    }

private:
    // Owns the record that DR returns by reference, so it has to outlive the checks in the test
    // body.
    std::unique_ptr<ListaRegistros> m_lista;
};

using ResumoReciboCompletaTest = ResumoReciboTest<true>;
using ResumoReciboSimplificadaTest = ResumoReciboTest<false>;

TEST_F(ResumoReciboCompletaTest, TresRegistrosDoCpfNaOrdem)
{
    auto lista = Fabrica::GerarRegistrosRecibo(DaDeclaracao());
    // An ASSERT, since the loop below indexes three records and must not run on a shorter list.
    ASSERT_EQ(lista->Quantidade(), 3u);
    const char *codigos[] = {"HR", "DR", "R9"};
    for (size_t i = 0; i < 3; ++i) {
        const TRegistroTXT &registro = *(*lista)[i];
        EXPECT_EQ(registro.GetCodigo(), codigos[i]);
        EXPECT_EQ(Campo(registro, "NR_CPF"), Cpf) << codigos[i];
        EXPECT_FALSE(registro.GetOpcional()) << codigos[i];
    }
    EXPECT_EQ(Campo(*(*lista)[0], "FILLER"), "");
    EXPECT_EQ(Campo(*(*lista)[2], "NR_HASH"), ""); // the document fills it
}

TEST_F(ResumoReciboCompletaTest, DadosDoReciboCampoACampo)
{
    Endereco &endereco = Declarante().GetEndereco();
    endereco.SetComplemento("Apto 12");
    endereco.SetDDDFone("11");
    endereco.SetNumeroFone("32105678");
    cadastros.id.SetRetificadora(1);
    Rendimento(false, "11222333000181", 60000, 5000);
    DaDeclaracao().SetNumeroQuotas(3);
    InformacoesBancarias &banco = DaDeclaracao().GetInformacoesBancarias();
    banco.SetCodigoBanco("001");
    banco.SetCodigoAgencia("1234");
    banco.SetDVAgencia("5");
    banco.SetContaCorrente("987654");
    banco.SetDVContaCorrente("0");
    cadastros.transportesGanhosCapital.SetTotalImpostoPago(12.34);
    // The third decimal is there to be cut: 5.678 has to come out as 5.67, not 5.68.
    cadastros.repositorioVariacaoCambial->transportes.SetImpostoEspecie(5.678);

    const TRegistroTXT &dr = DR();
    // The blanks at the end of "NM_NOME " and "NR_AGENCIA " belong to the names passed to
    // ObterCampo.
    const std::vector<std::pair<std::string, std::string>> esperados = {
        {"IN_COMPLETA", "S"},      {"NM_NOME ", "ANA DE ARAUJO"},
        {"TIP_LOGRA", "RUA"},      {"NM_LOGRA", "DAS FLORES"},
        {"NR_NUMERO", "100"},      {"NM_COMPLEM", "APTO 12"},
        {"NM_BAIRRO", "CENTRO"},   {"NR_CEP", "01310100"},
        {"CD_MUNICIP", "7107"},    {"NM_MUNICIP", "SAO PAULO"},
        {"SG_UF", "SP"},           {"FILLER1", ""},
        {"NR_DDD_TELEFONE", "11"}, {"NR_TELEFONE", "32105678"},
        {"IN_RETIFICADORA", "S"},  {"NR_QUOTAS", "3"},
        {"NR_BANCO", "001"},       {"NR_AGENCIA ", "1234"},
        {"NR_DV_AGENCIA", "5"},    {"NR_CONTA", "987654"},
        {"NR_DV_CONTA", "0"},
    };
    for (const auto &[nome, conteudo] : esperados)
        EXPECT_EQ(Campo(dr, nome), conteudo) << nome;
    const double saldo = DaDeclaracao().CalcularSaldoImposto();
    // Without a balance to pay, the checks of VR_IMPPAGAR and VR_QUOTA below would prove nothing.
    ASSERT_GT(saldo, 0);
    EXPECT_DOUBLE_EQ(dr.ObterCampo("VR_TOTTRIB").GetConteudoDecimal(), 60000);
    EXPECT_DOUBLE_EQ(dr.ObterCampo("VR_IMPDEV").GetConteudoDecimal(), DaDeclaracao().CalcularImpostoDevido());
    EXPECT_DOUBLE_EQ(dr.ObterCampo("VR_IMPPAGAR").GetConteudoDecimal(), saldo);
    EXPECT_EQ(Valor(dr, "VR_IMPREST"), "0000000000000");
    // The quota is cut to cents, never rounded up.
    EXPECT_DOUBLE_EQ(dr.ObterCampo("VR_QUOTA").GetConteudoDecimal(), TClasseStr::TruncarDuasCasas(saldo / 3));
    EXPECT_EQ(Valor(dr, "VR_GCIMPOSTOPAGO"), "0000000001234");
    EXPECT_EQ(Valor(dr, "VR_VCMOEDAEST"), "0000000000567");
}

// Address type 1 replaces the state with EX and the municipality code with 9707, and the name of
// the municipality comes from the typed city, in capitals.
TEST_F(ResumoReciboCompletaTest, DeclaranteNoExterior)
{
    Endereco &endereco = Declarante().GetEndereco();
    endereco.SetTipoEndereco(1);
    endereco.SetCidade("Lisboa");
    const TRegistroTXT &dr = DR();
    EXPECT_EQ(Campo(dr, "SG_UF"), "EX");
    EXPECT_EQ(Campo(dr, "CD_MUNICIP"), "9707");
    EXPECT_EQ(Campo(dr, "NM_MUNICIP"), "LISBOA");
    EXPECT_EQ(Campo(dr, "TIP_LOGRA"), "RUA"); // the street type stays
}

TEST_F(ResumoReciboCompletaTest, MunicipioForaDaTabelaSemSubstituto)
{
    // An empty code and name are written as they are: no error, no default, and the state is kept.
    Declarante().GetEndereco().SetMunicipio({"", ""});
    const TRegistroTXT &dr = DR();
    EXPECT_EQ(Campo(dr, "CD_MUNICIP"), "");
    EXPECT_EQ(Campo(dr, "NM_MUNICIP"), "");
    EXPECT_EQ(Campo(dr, "SG_UF"), "SP");
}

TEST_F(ResumoReciboCompletaTest, RestituicaoZeraAsQuotas)
{
    Rendimento(false, "11222333000181", 1000,
               1500); // no tax due on 1,000.00: all that was withheld comes back
    DaDeclaracao().SetNumeroQuotas(3);
    const TRegistroTXT &dr = DR();
    EXPECT_DOUBLE_EQ(dr.ObterCampo("VR_IMPREST").GetConteudoDecimal(), 1500);
    EXPECT_EQ(Valor(dr, "VR_IMPPAGAR"), "0000000000000");
    EXPECT_EQ(Campo(dr, "NR_QUOTAS"), "0");
    EXPECT_EQ(Valor(dr, "VR_QUOTA"), "0000000000000");
    // The zero is also stored in the declaration, so the 3 quotas chosen are gone after
    // generating.
    EXPECT_EQ(DaDeclaracao().GetNumeroQuotas(), 0);
}

TEST_F(ResumoReciboSimplificadaTest, SaldoZeroEModeloSimplificado)
{
    // No income is entered here, so every amount checked below is zero.
    const TRegistroTXT &dr = DR();
    EXPECT_EQ(Campo(dr, "IN_COMPLETA"), "N");
    EXPECT_EQ(Campo(dr, "IN_RETIFICADORA"), "N");
    for (const char *nome : {"VR_TOTTRIB", "VR_IMPDEV", "VR_IMPREST", "VR_IMPPAGAR", "VR_QUOTA"})
        EXPECT_EQ(Valor(dr, nome), "0000000000000") << nome;
    // Nothing to pay nor to refund: the quotas are written as the declaration holds them.
    EXPECT_EQ(Campo(dr, "NR_QUOTAS"), std::to_string(DaDeclaracao().GetNumeroQuotas()));
}

// A text that does not fit raises EInvalido instead of being cut to the width of the field.
TEST_F(ResumoReciboSimplificadaTest, TextoMaiorQueOCampoInterrompe)
{
    Declarante().GetEndereco().SetBairro(std::string(20, 'B')); // the receipt has room for 19
    EXPECT_THROW(Fabrica::GerarRegistrosRecibo(DaDeclaracao()), EInvalido);
}

} // namespace
} // namespace zirk
