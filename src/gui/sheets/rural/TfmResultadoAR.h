#pragma once

#include "gui/controls/NovosControles.h"
#include "gui/sheets/kit/LigacaoCampos.h"
#include "gui/sheets/kit/TFrameGenerico.h"
#include "model/rural/CadastroResultadoAR.h"
#include "model/rural/ResultadoAR.h"

#include <QLabel>

#include <functional>
#include <vector>

namespace zirk {

// The computation of the taxable and the exempt rural result of Brasil or of Exterior, by the node
// shown: every line is the model's, worked out again after each value typed. A simplified
// declaration with a loss is offered the complete model, the only one that carries a loss forward.
class TfmResultadoAR : public TFrameGenerico
{
    Q_OBJECT

public:
    static constexpr const char *CampoPrejuizo = "Prejuízo de exercício anterior";
    static constexpr const char *CampoVendaFutura
        = "Valor dos adiantamentos recebidos em 2006 por conta de venda para entrega futura.";
    static constexpr const char *CampoAdiantamento
        = "Valor dos adiantamentos recebidos até 2005 referente a produtos entregues em 2006";
    static constexpr const char *CampoArbitramento = "Opção pelo arbitramento sobre a receita bruta";
    static constexpr const char *CampoResultadoIReais = "Resultado I - R$ (Linha 01 multiplicada por 2,1372)";
    static constexpr const char *PrejuizoZeradoBrasil = "\rO valor da linha 8, \"Prejuízo a compensar\", foi "
                                                        "\"zerado\" em virtude da opção pela tributação "
                                                        "simplificada.";
    static constexpr const char *PrejuizoZeradoExterior
        = "\rO valor da linha 7, \"Prejuízo a compensar\", foi \"zerado\" em virtude da opção pela "
          "tributação "
          "simplificada.";

    explicit TfmResultadoAR(const ContextoFicha &contexto, QWidget *pai = nullptr);

    void Carregar(const IdDeclaracao &id) override;
    void CarregarPendencia(const IdDeclaracao &id, const Pendencia &pendencia) override;
    void Atualizar() override;
    void Salvar() override;

    // The computed lines from the model.
    void Recalcular();
    // Offers the complete model to a simplified declaration with a loss; true when the user took it
    // (the conversion then runs as soon as the loading is over).
    bool VerificarConversao();

    bool Exterior() const { return m_exterior; }
    ResultadoAR *Resultado() const { return m_resultado; }
    QWidget *ControleDe(const std::string &rotulo) const;

    TCurrencyEdit *ceReceitaBrutaTotal = NovosControles::Moeda("ceReceitaBrutaTotal", Mensagens());
    TCurrencyEdit *ceDespesasCusteioInvestimento
        = NovosControles::Moeda("ceDespesasCusteioInvestimento", Mensagens());
    TCurrencyEdit *ceResultadoI = NovosControles::Moeda("ceResultadoI", Mensagens());
    TCurrencyEdit *cePrejuizoExercicioAnterior
        = NovosControles::Moeda("cePrejuizoExercicioAnterior", Mensagens());
    TCurrencyEdit *ceResultadoAposCompensacaoPrejuizo
        = NovosControles::Moeda("ceResultadoAposCompensacaoPrejuizo", Mensagens());
    TCurrencyEdit *ceOpcaoPeloArbitramentoReceitaBruta
        = NovosControles::Moeda("ceOpcaoPeloArbitramentoReceitaBruta", Mensagens());
    TCurrencyEdit *ceResultadoTributavel = NovosControles::Moeda("ceResultadoTributavel", Mensagens());
    TCurrencyEdit *cePrejuizoCompensar = NovosControles::Moeda("cePrejuizoCompensar", Mensagens());
    TCurrencyEdit *ceReceitaRecebidaAnoExercicioVenda
        = NovosControles::Moeda("ceReceitaRecebidaAnoExercicioVenda", Mensagens());
    TCurrencyEdit *ceAdiantamentoAnoBase = NovosControles::Moeda("ceAdiantamentoAnoBase", Mensagens());
    TCurrencyEdit *ceResultadoNaoTributavel = NovosControles::Moeda("ceResultadoNaoTributavel", Mensagens());

    // One line of the sheet: its number, its text and its value.
    struct Linha
    {
        QLabel *numero;
        QLabel *rotulo;
        TCurrencyEdit *valor;
    };
    const std::vector<Linha> &Linhas() const { return m_linhas; }

private:
    using Calculo = double (CadastroResultadoAR::*)(const IdDeclaracao &, bool);

    void LigarCampos();
    void MontarTela();
    void AjustarAoConjunto();
    // A line of the shown set's result, as its registry works it out.
    double Valor(Calculo calculo);

    LigacaoCampos<ResultadoAR> campos;
    std::vector<Linha> m_linhas;
    IdDeclaracao m_id;
    ResultadoAR *m_resultado = nullptr;
    bool m_exterior = false;
};

} // namespace zirk
