#pragma once

namespace zirk {

class Declaracao;

// The model's figures that several records of one file write (the header, the declarant, the totals
// and the receipt summary): computed once for the file, before its first record, so that no record
// computes them again and every one writes the same.
struct CalculosDaDeclaracao
{
    double impostoDevido = 0;
    double saldo = 0; // positive to pay, negative to refund
    double valorQuota = 0;
    double rendimentosTributaveis = 0;

    // Runs the quota computation too, which drops the quotas of a declaration with tax to refund:
    // every record then reads the number of quotas as the file must hold it.
    static CalculosDaDeclaracao Calcular(Declaracao &declaracao);
};

} // namespace zirk
