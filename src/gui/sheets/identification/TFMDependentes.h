#pragma once

#include "gui/controls/NovosControles.h"
#include "gui/sheets/kit/FichaLista.h"
#include "model/declaration/Dependente.h"

#include <QLineEdit>

namespace zirk {

// The dependants: relation code, name, CPF and birth date, with the deduction they give in the
// complete model. Deleting a dependant goes through the facade, which also unlinks the education
// payments made for the dependant and removes the dependant's items of the demonstratives.
class TFMDependentes : public FichaLista<Dependente>
{
public:
    explicit TFMDependentes(const ContextoFicha &contexto, QWidget *pai = nullptr);

    void Carregar(const IdDeclaracao &id) override;

    TGridBox *gbTipoDep = NovosControles::Codigo("gbTipoDep", 2);
    TBevelLabel *bvlTipoDep = NovosControles::Valor("bvlTipoDep", Qt::AlignLeft);
    QLineEdit *edNome = NovosControles::Linha("edNome", 60);
    QLineEdit *meCPF = new TMaskEdit;
    QLineEdit *meData = new TMaskEdit;
    QLabel *lCPF = new QLabel;
    QLabel *labelDeducaoDependentes = new QLabel("Total de dedução com dependentes:");
    TBevelLabel *lbTotal = NovosControles::Valor("lbTotal");
    QLabel *lbAviso
        = new QLabel("Os dados desta ficha são informativos. O desconto simplificado de 20%, limitado "
                     "a R$11.167,20, substitui todas as deduções legais.");

protected:
    void PreencherCaixas() override;
    void MostrarProprio(const Dependente &dependente) override;
    std::unique_ptr<Dependente> NovoItem() const override;
    void AoInserir(Dependente &dependente) override;

private:
    void LigarCampos();
    void MontarDetalhe();
    CampoFicha<Dependente> CampoCPF();
    CampoFicha<Dependente> CampoData();
    bool VoltaAosCampos() const;
    void MostrarRotuloCPF(const std::string &codigo);
    TDateTime NascimentoDoDeclarante();
};

} // namespace zirk
