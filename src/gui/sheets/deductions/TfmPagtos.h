#pragma once

#include "gui/controls/NovosControles.h"
#include "gui/sheets/kit/FichaLista.h"
#include "model/declaration/Pagamento.h"

#include <QLineEdit>

namespace zirk {

// The payments and donations of a complete declaration: code, the dependant or alimentando an
// education payment was for (picked in a dialog), the domestic employee's NIT, the beneficiary's
// name and CPF/CNPJ, the amount paid and the part reimbursed or not deductible. Leaving an amount
// of private pension or of an incentive donation beyond the legal limit shows how the limit is
// reached.
class TfmPagtos : public FichaLista<Pagamento>
{
public:
    explicit TfmPagtos(const ContextoFicha &contexto, QWidget *pai = nullptr);

    TGridBox *gbTipopagto = NovosControles::Codigo("gbTipopagto", 2);
    TBevelLabel *bvlTipopagto = NovosControles::Valor("bvlTipopagto", Qt::AlignLeft);
    QLineEdit *leNomeDependenteAlimentando = NovosControles::Linha("leNomeDependenteAlimentando", 60);
    QLineEdit *eNIT = NovosControles::Linha("eNIT", 14);
    QLineEdit *leNomebenef = NovosControles::Linha("leNomebenef", 60);
    QLineEdit *eCnpjcpf = NovosControles::Linha("eCnpjcpf", 18);
    TCurrencyEdit *ceValorPago = NovosControles::Moeda("ceValorPago", Mensagens());
    TCurrencyEdit *ceValorDedutivel = NovosControles::Moeda("ceValorDedutivel", Mensagens());
    QLabel *lPessoa = new QLabel("Nome do dependente / alimentando");
    QLabel *lNIT = new QLabel("NIT do empregado doméstico");
    QLabel *lNomebenef = new QLabel("Nome do beneficiário");
    QLabel *lCnpjcpf = new QLabel("CNPJ/CPF do beneficiário");
    QLabel *lValorDedutivel = new QLabel("Parcela não dedutível / valor reembolsado");

protected:
    void PreencherCaixas() override;
    void MostrarProprio(const Pagamento &pagamento) override;
    std::unique_ptr<Pagamento> NovoItem() const override;
    bool eventFilter(QObject *objeto, QEvent *evento) override;

private:
    void LigarCampos();
    void MontarDetalhe();
    CampoFicha<Pagamento> CampoCodigoPagamento();
    CampoFicha<Pagamento> CampoPessoaEscolhida();
    CampoFicha<Pagamento> CampoNITEmpregado();
    CampoFicha<Pagamento> CampoNIBeneficiario();

    // What the code asks for: the fields shown and whether the reimbursed part counts.
    void AplicarRegras(const std::string &codigo);
    // The person of an education payment, picked in the chooser of dependants or alimentandos.
    void EscolherPessoa();
    void VerificarLimitePrevidencia();
    void VerificarLimiteIncentivo();
};

} // namespace zirk
