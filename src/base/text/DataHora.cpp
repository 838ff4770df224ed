/*
 * Converts dates between day serials, calendar parts and text. Calendar dates are counted in days
 * from year 1 and shifted by the base day, and Decompor reverses that count for the text writers.
 * The text readers split or slice their input into numbers and leave the calendar check to
 * TentarCodificar, so a date such as 31/02 comes back empty instead of rolling into March. The
 * current date comes from the local clock and also completes typed dates that lack a year or its
 * century.
 */
#include "base/text/DataHora.h"

#include "base/runtime/Exception.h"
#include "base/text/NumeroTexto.h"
#include "base/text/Texto.h"

#include <chrono>
#include <cmath>
#include <ctime>
#include <vector>

namespace zirk {

namespace {

// Days from 01/01/0001 to the date (proleptic Gregorian calendar), day 1 for 01/01/0001.
long long DiasDesdeInicio(int ano, int mes, int dia)
{
    // Days before each month in a common year; the leap day is added apart, from March on. The
    // month indexes this table unchecked, so callers pass a valid date.
    static constexpr int Acumulado[12] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};
    long long a = ano - 1;
    long long dias = a * 365 + a / 4 - a / 100 + a / 400 + Acumulado[mes - 1] + dia;
    if (mes > 2 && DataHora::AnoBissexto(ano))
        ++dias;
    return dias;
}

// This is 693594. It must stay above DataVazia, whose initialiser subtracts it through Codificar.
const long long DiasAteBase = DiasDesdeInicio(1899, 12, 30);

std::string DoisDigitos(int n)
{
    return (n < 10 ? "0" : "") + std::to_string(n);
}

std::string QuatroDigitos(int n)
{
    std::string s = std::to_string(n);
    return std::string(s.size() < 4 ? 4 - s.size() : 0, '0') + s;
}

// The digit limit keeps the value within an int, and SoDigitos refuses signed parts such as "+5",
// which the integer reader accepts.
std::optional<int> LerParte(std::string_view parte, size_t maximoDigitos)
{
    if (parte.empty() || parte.size() > maximoDigitos)
        return std::nullopt;
    auto v = NumeroTexto::TextoParaInteiro(parte);
    if (!v || !Texto::SoDigitos(parte))
        return std::nullopt;
    return static_cast<int>(*v);
}

std::string_view Aparar(std::string_view s)
{
    while (!s.empty() && s.front() == ' ')
        s.remove_prefix(1);
    while (!s.empty() && s.back() == ' ')
        s.remove_suffix(1);
    return s;
}

} // namespace

// The serial is -10591, so an unset date sorts before day 0 and is not zero.
const TDateTime DataVazia = DataHora::Codificar(1870, 12, 31);

bool DataHora::AnoBissexto(int ano)
{
    return (ano % 4 == 0 && ano % 100 != 0) || ano % 400 == 0;
}

bool DataHora::DataValida(int ano, int mes, int dia)
{
    static constexpr int DiasMes[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // The month is checked here before it indexes DiasMes.
    if (ano < 1 || ano > 9999 || mes < 1 || mes > 12 || dia < 1)
        return false;
    int maximo = DiasMes[mes - 1] + (mes == 2 && AnoBissexto(ano) ? 1 : 0);
    return dia <= maximo;
}

std::optional<TDateTime> DataHora::TentarCodificar(int ano, int mes, int dia)
{
    if (!DataValida(ano, mes, dia))
        return std::nullopt;
    return static_cast<TDateTime>(DiasDesdeInicio(ano, mes, dia) - DiasAteBase);
}

TDateTime DataHora::Codificar(int ano, int mes, int dia)
{
    if (auto d = TentarCodificar(ano, mes, dia))
        return *d;
    throw EConvertError("Data inválida");
}

DataDecomposta DataHora::Decompor(TDateTime data)
{
    // Floor, not truncation, keeps the time of day inside its date for negative serials: -0.25
    // belongs to day -1, 29/12/1899.
    long long dias = static_cast<long long>(std::floor(data)) + DiasAteBase;
    // Civil-from-days on the count from 01/01/0001.
    long long z = dias - 1 + 306; // days since 01/03/0000
    // Years are counted from 1 March, which puts the leap day last, in eras of 400 years or 146097
    // days. Serial 0 gives z 693899, era 4, doe 109511, yoe 299, doy 304 and mp 9, hence
    // 30/12/1899. January and February belong to the next calendar year, so d.ano adds one for
    // them.
    long long era = z / 146097;
    long long doe = z - era * 146097;
    long long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    long long doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    long long mp = (5 * doy + 2) / 153;
    DataDecomposta d;
    d.dia = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    d.mes = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    d.ano = static_cast<int>(yoe + era * 400 + (d.mes <= 2 ? 1 : 0));
    return d;
}

std::optional<TDateTime> DataHora::TextoParaData(std::string_view texto)
{
    texto = Aparar(texto);
    std::vector<std::string_view> partes;
    size_t inicio = 0;
    // The index runs one past the last character so that the final part is stored too; empty text
    // gives a single part and is refused below.
    for (size_t i = 0; i <= texto.size(); ++i)
        if (i == texto.size() || texto[i] == '/') {
            partes.push_back(Aparar(texto.substr(inicio, i - inicio)));
            inicio = i + 1;
        }
    if (partes.size() < 2 || partes.size() > 3)
        return std::nullopt;
    auto dia = LerParte(partes[0], 2);
    auto mes = LerParte(partes[1], 2);
    std::optional<int> ano = partes.size() == 3 ? LerParte(partes[2], 4) : Decompor(Hoje()).ano;
    if (!dia || !mes || !ano)
        return std::nullopt;
    // The number of digits typed decides, not the value: in 2025, "24" becomes 2024 while "0024"
    // stays year 24.
    if (partes.size() == 3 && partes[2].size() <= 2)
        *ano += Decompor(Hoje()).ano / 100 * 100;
    return TentarCodificar(*ano, *mes, *dia);
}

TDateTime DataHora::TextoParaDataOuErro(std::string_view texto)
{
    if (auto d = TextoParaData(texto))
        return *d;
    throw EConvertError("'" + std::string(texto) + "' não é uma data válida");
}

std::optional<TDateTime> DataHora::TextoDDMMAAAAParaData(std::string_view texto)
{
    if (texto.size() != 8 || !Texto::SoDigitos(texto))
        return std::nullopt;
    // The optional is dereferenced without a test because the text is already known to be eight
    // digits.
    auto n = [&](size_t pos, size_t tam) {
        return static_cast<int>(*NumeroTexto::TextoParaInteiro(texto.substr(pos, tam)));
    };
    return TentarCodificar(n(4, 4), n(2, 2), n(0, 2));
}

std::string DataHora::DataParaTexto(TDateTime data)
{
    DataDecomposta d = Decompor(data);
    return DoisDigitos(d.dia) + "/" + DoisDigitos(d.mes) + "/" + QuatroDigitos(d.ano);
}

std::string DataHora::DataParaTextoDDMMAAAA(TDateTime data)
{
    DataDecomposta d = Decompor(data);
    return DoisDigitos(d.dia) + DoisDigitos(d.mes) + QuatroDigitos(d.ano);
}

std::string DataHora::HoraParaTexto(TDateTime data)
{
    double fracao = std::fabs(data - std::floor(data));
    long long segundos = std::llround(fracao * 86400.0);
    // Rounding can reach a full day, as 0.999999 gives 86400 seconds. The time stops at 23:59:59,
    // since the date written beside it comes from the floor and would not advance.
    if (segundos >= 86400)
        segundos = 86399;
    int h = static_cast<int>(segundos / 3600), m = static_cast<int>(segundos / 60 % 60),
        s = static_cast<int>(segundos % 60);
    return DoisDigitos(h) + ":" + DoisDigitos(m) + ":" + DoisDigitos(s);
}

std::string DataHora::DataHoraParaTexto(TDateTime data)
{
    return DataParaTexto(data) + " " + HoraParaTexto(data);
}

TDateTime DataHora::Agora()
{
    // The clock is read once, so the date and the time belong to the same instant even around
    // midnight.
    std::time_t t = std::time(nullptr);
    std::tm local {};
    localtime_r(&t, &local);
    TDateTime dia = Codificar(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
    return dia + (local.tm_hour * 3600 + local.tm_min * 60 + local.tm_sec) / 86400.0;
}

TDateTime DataHora::Hoje()
{
    return std::floor(Agora());
}

} // namespace zirk
