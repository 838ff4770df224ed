#pragma once

#include <string>

namespace zirk {

class IFachadaZirk;
class IdDeclaracao;

// What a quota's DARF shows of a stored declaration: the name, phone and masked CPF of the
// declarant, the value of a quota (the same for every quota, without interest or fine) and the
// quota's due date.
struct DadosDarf
{
    std::string nome;
    std::string telefone;
    std::string cpf;
    std::string valor;
    std::string vencimento;

    // Quota 1 to 8; raises std::out_of_range for another number.
    static DadosDarf Ler(IFachadaZirk &fachada, const IdDeclaracao &id, int quota);
    static const std::string &Vencimento(int quota);

    static constexpr const char *CodigoReceita = "0211";
    static constexpr const char *PeriodoApuracao = "31/12/2006";
    static constexpr int QuotasMaximas = 8;
};

} // namespace zirk
