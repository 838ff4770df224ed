#pragma once

#include "base/text/DataHora.h"

#include <string>

namespace zirk {

// The field checks that more than one entity needs. Each check returns nothing and raises one
// exception of the EInvalido family with a fixed message when the value is refused. The checks
// against the reference tables are ValidadorTabelas'.
class Validador
{
public:
    // The year the declaration reports on.
    static constexpr int AnoBase = 2006;
    // What refuses a negative money value where none is allowed, in a check or as it is typed.
    static constexpr const char *ValorNegativo = "Valor negativo";
    // What refuses a CEP that is not eight digits, here and in the check against the table.
    static constexpr const char *CepInvalido = "CEP inválido. Informe-o com oito dígitos numéricos";

    // Check digit of the digits by the weights (descending from n + 1 when empty) and the rule:
    // rule 1: 10 -> 0, 11 -> 1; rule 2: 10 and 11 -> 0; rule 3: 10 -> 0, 11 -> 5.
    static int CalcularDV(const std::string &digitos, const std::string &pesos, int regra);
    // True when the last character is the check digit of the others.
    static bool ConferirDV(const std::string &numero, const std::string &pesos, int regra);

    static void ValidarCPF(const std::string &cpf);
    static void ValidarCNPJ(const std::string &cnpj);
    static void ValidarNI(const std::string &ni);
    static void ValidarNIT(const std::string &nit);
    // A date of the base year or before.
    static void ValidarData(const std::string &data);
    // A date that exists and is not too old, in any later year; returns it.
    static TDateTime ValidarFormaData(const std::string &data);
    static void ValidarEmail(const std::string &email);
    static void ValidarNome(const std::string &nome);
    static void ValidarTituloEleitor(const std::string &titulo);
    static void ValidarDDD(const std::string &ddd);
    static void ValidarDDI(const std::string &ddi);
    static void ValidarCEP(const std::string &cep);
    static void ValidarValor(double valor);
    static void ValidarValorNaoNegativo(double valor);
    static bool DataInformada(TDateTime data);
};

} // namespace zirk
