#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace zirk {

// Dates are day serials held in a double: day 0 is 30/12/1899, the fraction is the time of day.
using TDateTime = double;

struct DataDecomposta
{
    int ano = 0, mes = 0, dia = 0;
};

class DataHora
{
public:
    static bool DataValida(int ano, int mes, int dia);
    static bool AnoBissexto(int ano);
    // Raises EConvertError for a date that does not exist (years 1 to 9999).
    static TDateTime Codificar(int ano, int mes, int dia);
    static std::optional<TDateTime> TentarCodificar(int ano, int mes, int dia);
    static DataDecomposta Decompor(TDateTime data);

    // "dd/mm/yyyy" with one or two digits of day and month; a year of one or two digits falls in the
    // current century; blanks around are allowed; two parts take the current year.
    static std::optional<TDateTime> TextoParaData(std::string_view texto);
    static TDateTime TextoParaDataOuErro(std::string_view texto);
    // "ddmmyyyy": exactly eight digits.
    static std::optional<TDateTime> TextoDDMMAAAAParaData(std::string_view texto);

    static std::string DataParaTexto(TDateTime data); // "dd/mm/yyyy"
    static std::string DataParaTextoDDMMAAAA(TDateTime data); // "ddmmyyyy"
    static std::string HoraParaTexto(TDateTime data); // "hh:mm:ss"
    static std::string DataHoraParaTexto(TDateTime data); // "dd/mm/yyyy hh:mm:ss"

    // The local date and time now.
    static TDateTime Agora();
    static TDateTime Hoje();
};

// The empty date, 31/12/1870: every date field holds it until a date is set.
extern const TDateTime DataVazia;

} // namespace zirk
