#pragma once

#include "gui/controls/LinhaDeDigitos.h"
#include "gui/controls/NovosControles.h"
#include "gui/sheets/kit/FichaLista.h"
#include "model/declaration/RendPJ.h"

namespace zirk {

// The taxable incomes the holder received from legal entities, one paying source at a time, with
// the totals and the main paying source. A new object is made with every tree.
class TFMRendPJ : public FichaLista<RendPJ>
{
public:
    // With an answer to the question about tax withheld without income of its own.
    explicit TFMRendPJ(const ContextoFicha &contexto, QWidget *pai = nullptr);
    // With the answer it shares with the dependants' sheet of its tree (the catalogue's), which it
    // clears.
    explicit TFMRendPJ(const ContextoFicha &contexto, std::shared_ptr<bool> impostoSemRendimentoConfirmado,
                       QWidget *pai = nullptr);

    QLineEdit *leNomeFonte = NovosControles::Linha("leNomeFonte", 60);
    QLineEdit *leNIFonte = new LinhaDeDigitos(14);
    TCurrencyEdit *eRendimentos = NovosControles::Moeda("eRendimentos", Mensagens());
    TCurrencyEdit *ePrevidenciaOficial = NovosControles::Moeda("ePrevidenciaOficial", Mensagens());
    TCurrencyEdit *eImpostoFonte = NovosControles::Moeda("eImpostoFonte", Mensagens());
    TCurrencyEdit *eDecimoTerceiro = NovosControles::Moeda("eDecimoTerceiro", Mensagens());
    TBevelLabel *bvlPrincipalFonte = NovosControles::Valor("bvlPrincipalFonte", Qt::AlignCenter);
    TBevelLabel *bvlTotalRendimentos = NovosControles::Valor("bvlTotalRendimentos");
    TBevelLabel *bvlTotalPrevidenciaOficial = NovosControles::Valor("bvlTotalPrevidenciaOficial");
    TBevelLabel *bvlTotalFonte = NovosControles::Valor("bvlTotalFonte");
    TBevelLabel *bvlTotalDecimoTerceiro = NovosControles::Valor("bvlTotalDecimoTerceiro");

    static constexpr const char *PerguntaImpostoSemRendimento
        = "Foi informado Imposto Retido na Fonte sem valor de Rendimento Tributável.Confirma a informação ?";

    void Carregar(const IdDeclaracao &id) override;
    // Moving to another income first asks about tax withheld without income; leaving the sheet too.
    void Navegar(TZirkNavigator::TNavigateBtn botao) override;
    bool ConfirmarSaida() override { return ConfirmarImpostoSemRendimento(); }

protected:
    // The dependants' sheet: the same fields over the dependants' list.
    TFMRendPJ(const ContextoFicha &contexto, bool dependentes,
              std::shared_ptr<bool> impostoSemRendimentoConfirmado, QWidget *pai);

    bool Dependentes() const { return m_dependentes; }
    std::unique_ptr<RendPJ> NovoItem() const override;
    void AoInserir(RendPJ &rendimento) override { rendimento.SetEhDependente(m_dependentes); }
    void MostrarProprio(const RendPJ &rendimento) override;

private:
    void LigarCampos();
    void MontarDetalhe();
    // The pension and the 13th salary belong to the complete model only.
    void MostrarModelo(bool completa);
    void MostrarPrincipalFonte();
    // Whether the action goes on: the question is asked for tax withheld without income until the
    // user confirms such an income once; No leaves the user in the income field.
    bool ConfirmarImpostoSemRendimento();

    bool m_dependentes;
    bool m_informado = false;
    // Shared by the holder's and the dependants' sheets of a tree, cleared when either is made.
    std::shared_ptr<bool> m_impostoSemRendimentoConfirmado;
    // The amount fields with their labels and totals, hidden in the simplified model.
    std::vector<QWidget *> m_soCompleta;
};

} // namespace zirk
