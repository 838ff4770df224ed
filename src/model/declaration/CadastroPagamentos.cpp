#include "model/declaration/CadastroPagamentos.h"

#include "model/declaration/TFonte.h"

#include <algorithm>
#include <vector>

namespace zirk {

namespace {

// What a payment counts in the sums by code: never below zero, so that a reimbursed part above its amount
// (a file from elsewhere can hold one) takes nothing off the other payments of its code.
double ValorLiquido(const Pagamento &pagamento)
{
    return std::max(0.0, pagamento.GetValorPago() - pagamento.GetValorDedutivel());
}

// Said when the sheet has no payment at all, apart from "" (payments, but no beneficiary).
const std::string SemPagamentos = " ";

bool ContaParaDespesasMedicas(const Pagamento &pagamento)
{
    const std::string &codigo = pagamento.GetCodigo();
    return codigo == "07" || codigo == "09" || codigo == "11";
}

// Medical expenses summed per beneficiary, in order of first appearance.
std::vector<TFonte> TotaisDespesasMedicas(const IIteratorPagamento &pagamentos)
{
    std::vector<TFonte> totais;
    for (int i = 0; i < pagamentos.Quantidade(); ++i) {
        const Pagamento &pagamento = *pagamentos.GetItem(i);
        if (ContaParaDespesasMedicas(pagamento))
            AcumularFonte(totais, pagamento.GetNIBeneficiario(), pagamento.GetValorPago());
    }
    return totais;
}

} // namespace

double CadastroPagamentos::CalcularTotalValorPago(const IdDeclaracao &id)
{
    return Somar(id, &Pagamento::GetValorPago);
}

double CadastroPagamentos::CalcularTotalPorCodigo(const IdDeclaracao &id, const std::string &codigo)
{
    return Somar(id, [&](const Pagamento &p) { return p.GetCodigo() == codigo ? ValorLiquido(p) : 0.0; });
}

double CadastroPagamentos::SomarCodigos(const IdDeclaracao &id, std::initializer_list<const char *> codigos)
{
    double total = 0;
    for (const char *codigo : codigos)
        total += CalcularTotalPorCodigo(id, codigo);
    return total;
}

double CadastroPagamentos::SomarDaPessoa(const IdDeclaracao &id, int chave, const char *codigoBrasil,
                                         const char *codigoExterior)
{
    return Somar(id, [&](const Pagamento &p) {
        bool daPessoa = p.GetChaveDependente() == chave
            && (p.GetCodigo() == codigoBrasil || p.GetCodigo() == codigoExterior);
        return daPessoa ? ValorLiquido(p) : 0.0;
    });
}

void CadastroPagamentos::DesvincularBeneficiario(const IdDeclaracao &id, int chave, const std::string &codigo)
{
    auto pagamentos = Recuperar(id, OrdemAtual);
    for (int i = 0; i < pagamentos->Quantidade(); ++i) {
        Pagamento *pagamento = pagamentos->GetItem(i);
        if (pagamento->GetChaveDependente() == chave && pagamento->GetCodigo() == codigo)
            pagamento->SetChaveDependente(0);
    }
    Salvar(id);
}

std::string CadastroPagamentos::ObterBeneficiarioDespesasMedicas(const IdDeclaracao &id, bool segundo)
{
    auto pagamentos = Recuperar(id, OrdemAtual);
    if (pagamentos->Quantidade() == 0)
        return SemPagamentos;
    return ClassificarFonte(TotaisDespesasMedicas(*pagamentos), segundo ? 2 : 1);
}

std::string CadastroPagamentos::ObterBeneficiarioPensaoAlimenticia(const IdDeclaracao &id)
{
    auto pagamentos = Recuperar(id, OrdemAtual);
    const Pagamento *maior = nullptr;
    for (int i = 0; i < pagamentos->Quantidade(); ++i) {
        const Pagamento *pagamento = pagamentos->GetItem(i);
        if (pagamento->GetCodigo() == "12" && (!maior || pagamento->GetValorPago() > maior->GetValorPago()))
            maior = pagamento;
    }
    return maior && maior->GetValorPago() > 0 ? maior->GetNIBeneficiario() : SemPagamentos;
}

} // namespace zirk
