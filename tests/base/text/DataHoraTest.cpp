/*
 * Checks the conversions between calendar dates, day serials and text. A serial counts days from
 * 30/12/1899, with the time of day as its fraction. Codificar throws on an impossible date, while
 * the text readers return no value.
 */
#include "base/text/DataHora.h"
#include "base/runtime/Exception.h"

#include <gtest/gtest.h>

namespace zirk {
namespace {

TEST(DataHora, SerialDeDias)
{
    EXPECT_EQ(DataHora::Codificar(1899, 12, 30), 0);
    EXPECT_EQ(DataHora::Codificar(1900, 1, 1), 2);
    EXPECT_EQ(DataHora::Codificar(2006, 12, 31), 39082);
    // The empty date is a real day with a negative serial, -10591, so that day cannot be told from
    // no date.
    EXPECT_EQ(DataVazia, DataHora::Codificar(1870, 12, 31));
    EXPECT_EQ(DataHora::DataParaTexto(DataVazia), "31/12/1870");
    EXPECT_THROW(DataHora::Codificar(2006, 2, 29), EConvertError);
    // Day 28 exists in every month, and the years fall on both sides of serial zero.
    for (int ano : {1, 999, 1600, 1870, 1900, 2000, 2006, 9999})
        for (int mes : {1, 2, 12}) {
            auto d = DataHora::Decompor(DataHora::Codificar(ano, mes, 28));
            EXPECT_EQ(d.ano, ano);
            EXPECT_EQ(d.mes, mes);
            EXPECT_EQ(d.dia, 28);
        }
}

TEST(DataHora, TextoParaData)
{
    EXPECT_EQ(DataHora::TextoParaData("31/12/2006"), DataHora::Codificar(2006, 12, 31));
    EXPECT_EQ(DataHora::TextoParaData("1/2/2005"), DataHora::Codificar(2005, 2, 1));
    EXPECT_EQ(DataHora::TextoParaData(" 01/01/0999 "), DataHora::Codificar(999, 1, 1));
    // A two-digit year is taken in the 2000s, while 0999 above stays the year 999.
    EXPECT_EQ(DataHora::TextoParaData("01/02/05"), DataHora::Codificar(2005, 2, 1));
    for (const char *ruim : {"", "30/02/2006", "32/01/2006", "01/13/2006", "aa/01/2006", "01-01-2006",
                             "1/1/1/1", "01/01/12345", "00/01/2006"})
        EXPECT_FALSE(DataHora::TextoParaData(ruim)) << ruim;
    EXPECT_EQ(DataHora::TextoDDMMAAAAParaData("29022004"), DataHora::Codificar(2004, 2, 29));
    EXPECT_FALSE(DataHora::TextoDDMMAAAAParaData("29022005"));
    EXPECT_FALSE(DataHora::TextoDDMMAAAAParaData("2902200"));
}

TEST(DataHora, TextosDeSaida)
{
    // 13:04:09 is 47049 seconds, a fraction with no exact binary form, so cutting instead of
    // rounding could lose a second.
    TDateTime momento = DataHora::Codificar(2007, 3, 5) + (13 * 3600 + 4 * 60 + 9) / 86400.0;
    EXPECT_EQ(DataHora::DataParaTexto(momento), "05/03/2007");
    EXPECT_EQ(DataHora::DataParaTextoDDMMAAAA(momento), "05032007");
    EXPECT_EQ(DataHora::HoraParaTexto(momento), "13:04:09");
    EXPECT_EQ(DataHora::DataHoraParaTexto(momento), "05/03/2007 13:04:09");
    EXPECT_EQ(DataHora::DataParaTexto(DataHora::Codificar(999, 1, 1)), "01/01/0999");
}

} // namespace
} // namespace zirk
