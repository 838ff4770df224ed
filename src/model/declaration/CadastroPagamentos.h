#pragma once

#include "model/declaration/FamiliaPagamentos.h"
#include "model/kit/CadastroLista.h"
#include "model/kit/NaDeclaracao.h"

#include <initializer_list>
#include <string>

namespace zirk {

class CadastroTabelas;

// The payments' registry: totals by payment code and the deductions of the complete model, the
// education paid for each dependant and alimentando, the main beneficiaries of medical expenses and
// alimony, and the unlinking of the payments of a person being deleted.
class CadastroPagamentos : public CadastroLista<FamiliaPagamentos>
{
public:
    using CadastroLista::CadastroLista;

    // Every payment's value paid, whatever the code, nothing subtracted.
    double CalcularTotalValorPago(const IdDeclaracao &id);
    // Value paid less the part reimbursed or not deductible, over the payments of the code.
    double CalcularTotalPorCodigo(const IdDeclaracao &id, const std::string &codigo);

    double CalcularTotalInstrucaoTitular(const IdDeclaracao &id) { return SomarCodigos(id, {"01", "02"}); }
    double CalcularTotalDespesasMedicas(const IdDeclaracao &id)
    {
        return SomarCodigos(id, {"07", "08", "09", "10", "11"});
    }
    double CalcularTotalPensaoAlimenticia(const IdDeclaracao &id) { return CalcularTotalPorCodigo(id, "12"); }
    double CalcularTotalPrevidenciaPrivada(const IdDeclaracao &id)
    {
        return CalcularTotalPorCodigo(id, "13");
    }
    double CalcularTotalFAPI(const IdDeclaracao &id) { return CalcularTotalPorCodigo(id, "14"); }
    double CalcularTotalEstatutoCrianca(const IdDeclaracao &id) { return CalcularTotalPorCodigo(id, "15"); }
    double CalcularTotalIncentivoCultura(const IdDeclaracao &id) { return CalcularTotalPorCodigo(id, "16"); }
    double CalcularTotalIncentivoAudiovisual(const IdDeclaracao &id)
    {
        return CalcularTotalPorCodigo(id, "17");
    }
    double CalcularTotalPrevidenciaEmpregadoDomestico(const IdDeclaracao &id)
    {
        return CalcularTotalPorCodigo(id, "18");
    }

    // The deductions are the totals, never below 0 (reimbursements larger than what was paid).
    double CalcularDeducaoInstrucaoTitular(const IdDeclaracao &id)
    {
        return Deducao(CalcularTotalInstrucaoTitular(id));
    }
    double CalcularDeducaoDespesasMedicas(const IdDeclaracao &id)
    {
        return Deducao(CalcularTotalDespesasMedicas(id));
    }
    double CalcularDeducaoPensaoAlimenticia(const IdDeclaracao &id)
    {
        return Deducao(CalcularTotalPensaoAlimenticia(id));
    }
    double CalcularDeducaoPrevidenciaPrivada(const IdDeclaracao &id)
    {
        return Deducao(CalcularTotalPrevidenciaPrivada(id));
    }
    double CalcularDeducaoFAPI(const IdDeclaracao &id) { return Deducao(CalcularTotalFAPI(id)); }
    double CalcularDeducaoEstatutoCrianca(const IdDeclaracao &id)
    {
        return Deducao(CalcularTotalEstatutoCrianca(id));
    }
    double CalcularDeducaoIncentivoCultura(const IdDeclaracao &id)
    {
        return Deducao(CalcularTotalIncentivoCultura(id));
    }
    double CalcularDeducaoIncentivoAudiovisual(const IdDeclaracao &id)
    {
        return Deducao(CalcularTotalIncentivoAudiovisual(id));
    }

    // Education paid for one dependant (codes 03 and 04) or alimentando (05 and 06), by running key;
    // not clamped, the complete model caps it per person.
    double CalcularInstrucaoDependente(const IdDeclaracao &id, int chave)
    {
        return SomarDaPessoa(id, chave, "03", "04");
    }
    double CalcularInstrucaoAlimentando(const IdDeclaracao &id, int chave)
    {
        return SomarDaPessoa(id, chave, "05", "06");
    }

    // The payments of the code that point at the person lose the link; the payments are saved,
    // also when none matched.
    void DesvincularBeneficiario(const IdDeclaracao &id, int chave, const std::string &codigo);

    // CPF/CNPJ of the beneficiary with the largest medical expenses (codes 07, 09 and 11, value paid
    // summed per beneficiary), or of the second largest: " " without any payment, "" when no
    // beneficiary has a total above 0. A tie goes to the beneficiary that appears first.
    std::string ObterBeneficiarioDespesasMedicas(const IdDeclaracao &id, bool segundo);
    // CPF/CNPJ of the largest single alimony payment (code 12), the earlier one on a tie; " " when
    // there is none above 0.
    std::string ObterBeneficiarioPensaoAlimenticia(const IdDeclaracao &id);

    void Validar(const IdDeclaracao &id, ListaPendencias &pendencias, const CadastroTabelas &tabelas)
    {
        ValidarItens(id, pendencias, tabelas);
    }

private:
    double SomarCodigos(const IdDeclaracao &id, std::initializer_list<const char *> codigos);
    double SomarDaPessoa(const IdDeclaracao &id, int chave, const char *codigoBrasil,
                         const char *codigoExterior);
    static double Deducao(double total) { return total < 0 ? 0 : total; }
};

// The payments of the complete model, after its tax paid.
template<>
struct NaDeclaracao<CadastroPagamentos>
    : VerificadaNaFicha<Modelos::Completa, EtapaVerificacao::Pagamentos, Pagamento::Ficha, ComTabelas>
{
};

} // namespace zirk
