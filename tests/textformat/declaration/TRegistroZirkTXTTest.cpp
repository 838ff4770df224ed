/*
 * Checks how a text record guards its line: by a control number hashed from the columns ahead of
 * it, by numbers chained from one line to the next and, on a receipt, by a signature. Fields are
 * filled by name, GerarLinha turns them into fixed columns, and the result is compared with
 * HashAdaptor or read back through LerLinha. Verification reports a mismatch by throwing, so a
 * bare call to it is itself an assertion. The number has to be set after the fields it covers,
 * since changing one later makes the check refuse the record.
 */
#include "textformat/declaration/TRegistroZirkTXT.h"

#include "../ChaveDeTeste.h"
#include "../RegistroDeTeste.h"
#include "common/FalhaEsperada.h"
#include "model/common/Excecoes.h"
#include "textformat/checksum/HashAdaptor.h"

#include <plixor32.h>

#include <gtest/gtest.h>

namespace zirk {
namespace {

using teste::MensagemDaFalha;
using teste::RegistroDeTeste;

const std::string ControleInvalido16 = "Número de controle inválido no registro 16";

// The fields ahead of NR_CONTROLE take 2 + 11 + 10 + 7 = 30 columns, which is why the tests cut
// the line at 30. A change to these widths moves that cut and the offset 13 of NM_NOME.
RegistroDeTeste Registro16()
{
    return RegistroDeTeste("16",
                           {{"NR_REG", "C2", true},
                            {"NR_CPF", "C11", true},
                            {"NM_NOME", "C10"},
                            {"VR_TOTAL", "N7,2"},
                            {"NR_CONTROLE", "N10", true}});
}

TEST(TRegistroZirkTXTTest, MolduraDeUmCodigoSemLayoutProprio)
{
    TRegistroZirkTXT registro(1, "99", true);
    EXPECT_EQ(registro.TamanhoRegistro(), 23);
    EXPECT_TRUE(registro.GetOpcional());
    EXPECT_EQ(registro.GerarLinha().substr(0, 2), "99");
    // The line already starts with 99, yet the code alone does not count as content.
    EXPECT_FALSE(registro.TemConteudo());
}

TEST(TRegistroZirkTXTTest, NumeroControleDaLinhaSemEle)
{
    RegistroDeTeste registro = Registro16();
    registro.ObterCampo("NR_CPF").SetConteudo("12345678909");
    registro.ObterCampo("NM_NOME").SetConteudo("Ana");
    registro.DefinirNumeroControle();
    const std::string linha = registro.GerarLinha();
    // The name comes out in upper case and padded with spaces to 10 columns, and the amount that
    // was never set fills its 7 columns with zeros.
    EXPECT_EQ(linha.substr(0, 30), "1612345678909ANA       0000000");
    EXPECT_EQ(linha.substr(30), HashAdaptor::NumeroControle(linha.substr(0, 30)));
    registro.VerificarNumeroControle();
}

TEST(TRegistroZirkTXTTest, AcentosEMinusculasDaoOMesmoNumero)
{
    RegistroDeTeste acentuado = Registro16();
    acentuado.ObterCampo("NM_NOME").SetConteudo("joão ação");
    acentuado.DefinirNumeroControle();
    RegistroDeTeste dobrado = Registro16();
    dobrado.ObterCampo("NM_NOME").SetConteudo("JOAO ACAO");
    dobrado.DefinirNumeroControle();
    EXPECT_EQ(acentuado.GerarLinha(), dobrado.GerarLinha());

    // A line of the file with accents verifies against the number of its folded form.
    RegistroDeTeste lido = Registro16();
    std::string linha = dobrado.GerarLinha();
    // NM_NOME starts at offset 13, after 2 + 11 columns. The count of 4 covers the old JOAO, so it
    // holds however many bytes the accented name takes.
    lido.LerLinha(linha.replace(13, 4, "João"));
    lido.VerificarNumeroControle();
}

TEST(TRegistroZirkTXTTest, NumeroAlteradoOuLinhaAlteradaRecusados)
{
    RegistroDeTeste registro = Registro16();
    registro.ObterCampo("VR_TOTAL").SetConteudoDecimal(10);
    registro.DefinirNumeroControle();
    const std::string certo = registro.ObterCampo("NR_CONTROLE").GetConteudo();

    registro.ObterCampo("VR_TOTAL").SetConteudoDecimal(10.01);
    EXPECT_EQ(MensagemDaFalha<EInvalido>([&] { registro.VerificarNumeroControle(); }), ControleInvalido16);
    EXPECT_NE(registro.ObterCampo("NR_CONTROLE").GetConteudo(), certo); // keeps the recomputed value
    // The refusal above already stored the number computed for 10.01, so a second check of the
    // same record passes. Only the first verification tells whether the number that came with the
    // line was right.
    registro.VerificarNumeroControle();

    RegistroDeTeste lido = Registro16();
    std::string linha = registro.GerarLinha();
    lido.LerLinha(linha.substr(0, 30) + "0000000000");
    EXPECT_EQ(MensagemDaFalha<EInvalido>([&] { lido.VerificarNumeroControle(); }), ControleInvalido16);
}

TEST(TRegistroZirkTXTTest, CabecalhoCobreONomeDoArquivo)
{
    // Folders are dropped for either kind of slash, the base name is cut to 8 characters and the
    // extension keeps its case. A shorter name without extension comes back whole.
    EXPECT_EQ(TRegistroZirkTXT::PrefixoNomeArquivo("/dados/12345678909.DEC"), "12345678.DEC");
    EXPECT_EQ(TRegistroZirkTXT::PrefixoNomeArquivo("C:\\x\\12345678909.dbk"), "12345678.dbk");
    EXPECT_EQ(TRegistroZirkTXT::PrefixoNomeArquivo("ARQUIVO"), "ARQUIVO");

    RegistroDeTeste cabecalho = Registro16();
    cabecalho.ObterCampo("NM_NOME").SetConteudo("ZIRK");
    auto numero = [&](const std::string &arquivo) {
        return cabecalho.CalcularNumeroControle(TRegistroZirkTXT::PrefixoNomeArquivo(arquivo));
    };
    const std::string base = numero("/a/12345678909.DEC");
    // The name prefix goes in front of the 30 columns, so the order of the two parts matters to
    // the hash.
    EXPECT_EQ(base, HashAdaptor::NumeroControle("12345678.DEC" + cabecalho.GerarLinha().substr(0, 30)));
    EXPECT_EQ(numero("/outra/pasta/12345678000.DEC"), base); // past the 8th character
    EXPECT_NE(numero("/a/12345679909.DEC"), base);
    EXPECT_NE(numero("/a/12345678909.DBK"), base);
    EXPECT_NE(numero("/a/12345678909.dec"), base); // written lower case, verified upper case
}

TEST(TRegistroZirkTXTTest, ControlesEncadeados)
{
    std::vector<std::unique_ptr<RegistroDeTeste>> linhas;
    for (const char *codigo : {"HC", "RC", "TC"})
        linhas.push_back(std::make_unique<RegistroDeTeste>(
            codigo,
            std::vector<RegistroDeTeste::Campo> {
                {"NR_REG", "C2", true}, {"NM_X", "C5"}, {"NR_CONTROLE", "N10", true}}));
    std::string semente = "0";
    for (auto &registro : linhas) {
        registro->ObterCampo("NM_X").SetConteudo("abc");
        // The first 7 columns are the code and NM_X. Each number is hashed with the one before it,
        // starting from 0, so a line's number depends on the lines above it.
        semente = HashAdaptor::NumeroControleEncadeado(registro->GerarLinha().substr(0, 7), semente);
        registro->ObterCampo("NR_CONTROLE").SetConteudo(semente);
    }
    std::string anterior = "0";
    // The argument goes in as the seed and comes out as this line's number, ready for the next
    // call. The literal variant below advances it too, or the third line would not verify.
    linhas[0]->VerificarNumeroControleEncadeado(anterior);
    EXPECT_EQ(anterior, linhas[0]->ObterCampo("NR_CONTROLE").GetConteudo());
    linhas[1]->VerificarNumeroControleEncadeadoLiteral(anterior);
    linhas[2]->VerificarNumeroControleEncadeado(anterior);
    EXPECT_EQ(anterior, semente);

    // Out of order, a line is checked against the wrong seed.
    anterior = "0";
    // The second line was numbered with the first line's number as seed, so 0 does not reproduce
    // it.
    EXPECT_EQ(MensagemDaFalha<EInvalido>([&] { linhas[1]->VerificarNumeroControleEncadeado(anterior); }),
              "Número de controle inválido no registro RC");
    anterior = "x";
    // A seed that is not a number fails in conversion, with a different exception from the one for
    // a wrong control number.
    EXPECT_THROW(linhas[0]->VerificarNumeroControleEncadeado(anterior), EConvertError);
}

class ReciboTest : public ::testing::Test
{
protected:
    // Signed by the transmission for the CPF, the hash and the moment the record holds.
    void Assinar(RegistroDeTeste &recibo)
    {
        recibo.ObterCampo("NR_CPF").SetConteudo("12345678909");
        // Day, month, year, hour, minute and second, in the order of the field names below. The
        // literals passed to PlixorAssinar must stay equal to these, or the signature would cover
        // another moment than the record holds.
        int valores[] = {30, 4, 2007, 23, 59, 58};
        const char *campos[] = {"DIAREC", "MESREC", "ANOREC", "HORAREC", "MINREC", "SEGREC"};
        for (int i = 0; i < 6; ++i)
            recibo.ObterCampo(campos[i]).SetConteudoInteiro(valores[i]);
        PlixorDefinirPasta(chave.pasta.Texto().c_str());
        char assinatura[11];
        // The CPF is signed with three zeros in front, 14 digits, while the record holds the bare
        // 11. A failed ASSERT leaves only this helper: the calling test goes on with ASSINATURA
        // unset.
        ASSERT_EQ(PlixorAssinar(assinatura, "00012345678909", Hash, 30, 4, 2007, 23, 59, 58), 1);
        recibo.ObterCampo("ASSINATURA").SetConteudo(assinatura);
    }

    static constexpr const char *Hash = "3421780262";
    teste::ChaveDeTeste chave;
};

TEST_F(ReciboTest, AssinaturaDaDeclaracaoAceita)
{
    RegistroDeTeste recibo = RegistroDeTeste::Recibo();
    Assinar(recibo);
    recibo.VerificarRecibo(Hash, chave.pasta.Texto());
    // The hash is cut to the 10 characters the library takes.
    recibo.VerificarRecibo(std::string(Hash) + "99", chave.pasta.Texto());
}

TEST_F(ReciboTest, OutroMomentoOuOutraDeclaracaoRecusados)
{
    const std::string naoCorresponde
        = "As informações do recibo de entrega/darf de multa não correspondem à declaração "
          "selecionada.\rO recibo/darf não será impresso.";
    RegistroDeTeste recibo = RegistroDeTeste::Recibo();
    Assinar(recibo);
    EXPECT_EQ(MensagemDaFalha<EInvalido>([&] { recibo.VerificarRecibo("3421780263", chave.pasta.Texto()); }),
              naoCorresponde);
    // Only the second changes, from 58 to 59, while the signature stays as it was. The hash passed
    // next is the right one, so the moment alone causes the refusal.
    recibo.ObterCampo("SEGREC").SetConteudoInteiro(59);
    EXPECT_EQ(MensagemDaFalha<EInvalido>([&] { recibo.VerificarRecibo(Hash, chave.pasta.Texto()); }),
              naoCorresponde);
}

TEST_F(ReciboTest, RegistroQueNaoEDeReciboRecusadoAntesDaAssinatura)
{
    // The signature matches the CPF, hash and moment, so the refusal can only come from the code
    // HC, and its message differs from the one for a mismatch.
    RegistroDeTeste recibo = RegistroDeTeste::Recibo("HC");
    Assinar(recibo);
    EXPECT_EQ(
        MensagemDaFalha<EInvalido>([&] { recibo.VerificarRecibo(Hash, chave.pasta.Texto()); }),
        "Registro com as informações do recibo de entrega não encontrado.\rO recibo não será impresso.");
}

} // namespace
} // namespace zirk
