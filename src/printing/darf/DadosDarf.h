#pragma once

#include <string>

namespace zirk {

class IFachadaZirk;
class IdDeclaracao;

// What a DARF shows: the name, phone and masked CPF of the declarant, the period, the revenue code,
// the due date and the value. For a quota of a stored declaration (Ler) the value is that of one
// quota, the same for every quota, without interest or fine.
struct DadosDarf
{
    static constexpr const char *CodigoReceita = "0211";
    static constexpr const char *PeriodoApuracao = "31/12/2006";
    static constexpr int QuotasMaximas = 8;

    std::string apuracao = PeriodoApuracao;
    std::string codigoReceita = CodigoReceita;
    std::string nome;
    std::string telefone;
    std::string cpf;
    std::string valor;
    std::string vencimento;

    // Quota 1 to 8; raises std::out_of_range for another number.
    static DadosDarf Ler(IFachadaZirk &fachada, const IdDeclaracao &id, int quota);
    static const std::string &Vencimento(int quota);
};

} // namespace zirk
