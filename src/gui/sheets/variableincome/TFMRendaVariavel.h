#pragma once

#include "gui/sheets/kit/FichaGrade.h"
#include "gui/sheets/kit/LigacaoCampos.h"
#include "model/variableincome/FamiliaRendaVariavel.h"

class QLabel;
class QTabBar;

namespace zirk {

class TBevelLabel;
class TCurrencyEdit;

// The monthly demonstrative of stock-exchange operations: for the month chosen in the month tabs,
// the net gain or loss of thirteen markets for common and day-trade operations, and the tax
// withheld and paid. Every computed line is the model's, asked of the facade after each change;
// the sheet only moves typed values into the month. The months are written when another month is
// chosen and when the sheet is left. The withholding under Lei 11.033 is held against the tax due at
// every change and every save: a month's tax due follows the months before it.
class TFMRendaVariavel : public FichaGrade<IIteratorRendaVariavel>
{
    Q_OBJECT

public:
    static constexpr const char *Titulo = "Renda Variável";
    static constexpr const char *TituloMes = "GANHOS LÍQUIDOS OU PERDAS - ";
    static constexpr const char *LeiMaiorQueDevido
        = "O imposto na fonte previsto na Lei nº 11.033, de 2004 não pode ser maior que o imposto devido "
          "menos o imposto na fonte day-trade";

    explicit TFMRendaVariavel(const ContextoFicha &contexto, QWidget *pai = nullptr);
    ~TFMRendaVariavel() override;

    void CarregarPendencia(const IdDeclaracao &id, const Pendencia &pendencia) override;
    void Salvar() override;

    // Stores the month shown and shows another one (1 to 12).
    void SelecionarMes(int mes);
    int Mes() const { return m_mes; }

    QTabBar *tbRendimentoPfMes;
    QLabel *lGanhosPerdas;
    TXStringGrid *sgMercados = Tabela();
    TBevelLabel *meResultadoComum, *meResultadoDayTrade;
    TCurrencyEdit *meNegativoOpComuns, *meNegativoOpDayTrade;
    TBevelLabel *meBaseCalculoComum, *meBaseCalculoDayTrade;
    TBevelLabel *mePrejuizoComum, *mePrejuizoDayTrade;
    TBevelLabel *meImpostoDevidoComum, *meImpostoDevidoDayTrade;
    TBevelLabel *meRendaVarTotalDevido, *meRendaVarFonteAnteriores;
    TCurrencyEdit *meIRFonteDayTradeMes;
    TBevelLabel *meRendaVarFonteCompensar;
    TCurrencyEdit *meImpRendaFonteLei;
    TBevelLabel *MEImpostoPagarRendaVariavel;
    TCurrencyEdit *MEImpostoPagoRendaVariavel;

protected:
    void MostrarLinhas() override;
    void Editado() override;

private:
    RendaVariavel *MesAtual() const { return Linhas() ? Linhas()->BuscarPorMes(m_mes) : nullptr; }
    void CarregarMes(int mes);
    void ExibirAvisoAbertura();
    void AtualizarCalculos();
    void HabilitarResultadoNegativo(bool habilitar);
    void TravarImpostoLei(bool travar);
    // A value typed in a field below the markets, stored as it is typed.
    void ValorDigitado();
    // Where the focus goes when the month shown has its withholding refused.
    enum class Foco { NoImpostoLei, OndeEsta };
    void ConferirImpostoLei(Foco foco);
    void Montar();
    void OrdenarTabulacao(QWidget *rolagem);
    void LigarTeclasDoMes();

    int m_mes = 1;
    // The opening notice comes with a loading by the tree, not with a jump to a pending issue.
    bool m_avisoNaAbertura = true;
    // The box of a withholding refused is showing: the focus it moves checks nothing again.
    bool m_conferindoLei = false;
    LigacaoCampos<RendaVariavel> m_campos;
};

} // namespace zirk
