/*
 * Checks the CRC-32 and signature functions of the plixor32 library and the control numbers
 * HashAdaptor builds on that checksum. The checksum chains through a seed that each call reads and
 * updates in place, while HashAdaptor passes the seed as decimal text. Signing and verifying use
 * the key in a folder that has to be set first and stays set for later calls.
 */
#include "textformat/checksum/HashAdaptor.h"

#include "../ChaveDeTeste.h"
#include "model/common/Excecoes.h"

#include <plixor32.h>

#include <gtest/gtest.h>

#include <cstring>

namespace zirk {
namespace {

// The standard check value of CRC-32, above the largest signed 32-bit number.
constexpr const char *Conferencia = "123456789";
// In decimal this is 3421780262, the text expected further down; read as a signed number it would
// print as -873187034.
constexpr uint32_t CrcConferencia = 0xCBF43926u;

TEST(Plixor32Test, CRC32EncadeiaPelaSemente)
{
    uint32_t semente = 0;
    EXPECT_EQ(CRC32(Conferencia, 9, &semente), CrcConferencia);
    EXPECT_EQ(semente, CrcConferencia);

    // "1234" and then "56789" must leave the same checksum as the nine digits read at once.
    uint32_t emPartes = 0;
    CRC32(Conferencia, 4, &emPartes);
    EXPECT_EQ(CRC32(Conferencia + 4, 5, &emPartes), CrcConferencia);

    // Null text and a length of zero or less must return the seed unchanged, not start again from
    // 0.
    uint32_t intacta = 1234;
    EXPECT_EQ(CRC32(nullptr, 5, &intacta), 1234u);
    EXPECT_EQ(CRC32(Conferencia, 0, &intacta), 1234u);
    EXPECT_EQ(CRC32(Conferencia, -1, &intacta), 1234u);
}

TEST(Plixor32Test, AssinaturaConferidaComAChaveDaPasta)
{
    teste::ChaveDeTeste chave;
    PlixorDefinirPasta(chave.pasta.Texto().c_str());
    // Ten hexadecimal digits and the terminator.
    char assinatura[11];
    ASSERT_EQ(PlixorAssinar(assinatura, "00012345678909", "0123456789", 30, 4, 2007, 23, 59, 58), 1);
    EXPECT_EQ(std::strlen(assinatura), 10u);
    EXPECT_EQ(std::strspn(assinatura, "0123456789ABCDEF"), 10u);
    EXPECT_EQ(VA5(assinatura, "00012345678909", "0123456789", 30, 4, 2007, 23, 59, 58), 1);
    // From here each call changes one argument of the accepted one: the second, the first number,
    // then the control number.
    EXPECT_EQ(VA5(assinatura, "00012345678909", "0123456789", 30, 4, 2007, 23, 59, 59), 0);
    EXPECT_EQ(VA5(assinatura, "00012345678908", "0123456789", 30, 4, 2007, 23, 59, 58), 0);
    EXPECT_EQ(VA5(assinatura, "00012345678909", "0123456780", 30, 4, 2007, 23, 59, 58), 0);
    EXPECT_EQ(VA5("", "00012345678909", "0123456789", 30, 4, 2007, 23, 59, 58), 0);
    EXPECT_EQ(VA5(nullptr, "00012345678909", "0123456789", 30, 4, 2007, 23, 59, 58), 0);

    // Another key, another signature.
    teste::ChaveDeTeste outra("outra chave");
    PlixorDefinirPasta(outra.pasta.Texto().c_str());
    EXPECT_EQ(VA5(assinatura, "00012345678909", "0123456789", 30, 4, 2007, 23, 59, 58), 0);
}

TEST(Plixor32Test, SemChaveNadaSeAssina)
{
    teste::ChaveDeTeste semChave("");
    PlixorDefinirPasta(semChave.pasta.Texto().c_str());
    // Filled beforehand so that the empty text checked below proves that the failed call cleared
    // the buffer.
    char assinatura[11] = "XXXXXXXXXX";
    EXPECT_EQ(PlixorAssinar(assinatura, "00012345678909", "0123456789", 1, 1, 2007, 0, 0, 0), 0);
    EXPECT_STREQ(assinatura, "");
    EXPECT_EQ(VA5("0000000000", "00012345678909", "0123456789", 1, 1, 2007, 0, 0, 0), 0);
}

TEST(HashAdaptorTest, NumeroControleComDezDigitosSemSinal)
{
    EXPECT_EQ(HashAdaptor::NumeroControle(Conferencia), "3421780262");
    EXPECT_EQ(HashAdaptor::NumeroControle(""), "0000000000");
    // The largest 32-bit value already takes ten digits, so padding with zeros is needed only
    // below 1000000000, as for 42.
    EXPECT_EQ(HashAdaptor::FormatarNumeroControle(4294967295u), "4294967295");
    EXPECT_EQ(HashAdaptor::FormatarNumeroControle(42), "0000000042");
}

TEST(HashAdaptorTest, EncadeadoPelaSementeEmTexto)
{
    std::string primeiro = HashAdaptor::NumeroControle("1234");
    EXPECT_EQ(HashAdaptor::NumeroControleEncadeado("56789", primeiro), "3421780262");
    // A seed of "0" is the start of a chain, so it equals the number made without one.
    EXPECT_EQ(HashAdaptor::NumeroControleEncadeado("1234", "0"), primeiro);
    // Only the low 32 bits of a seed count.
    EXPECT_EQ(
        HashAdaptor::NumeroControleEncadeado("56789", std::to_string(4294967296ull + std::stoull(primeiro))),
        "3421780262");
    // A seed that only begins with digits is refused whole, not read as 12.
    EXPECT_THROW(HashAdaptor::NumeroControleEncadeado("56789", "12AB"), EConvertError);
}

TEST(HashAdaptorTest, BytesDaPaginaDeCodigoSemLimiteDeTamanho)
{
    // "É" is one byte of the file (0xC9), not the two of its UTF-8 form.
    uint32_t byteUnico = 0;
    const char c9 = '\xC9';
    EXPECT_EQ(HashAdaptor::NumeroControle("\xC3\x89"),
              HashAdaptor::FormatarNumeroControle(CRC32(&c9, 1, &byteUnico)));

    // An outside line far longer than any record is checksummed whole.
    std::string longa(5000, 'A');
    std::string alterada = longa;
    // The change is in the last byte, so a checksum that stopped anywhere earlier would give equal
    // numbers.
    alterada[4999] = 'B';
    EXPECT_NE(HashAdaptor::NumeroControle(longa), HashAdaptor::NumeroControle(alterada));
}

} // namespace
} // namespace zirk
