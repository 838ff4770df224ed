#pragma once

#include "gui/sheets/kit/FichaGradeBase.h"

#include <QLabel>

namespace zirk {

class ColecaoRendimentosPF;

// The twelve months of the taxable incomes the holder received from individuals and from abroad,
// with the monthly deductions and the carnê-leão paid; every cell typed is stored in its month and
// the months are written when the sheet is left. A new object is made with every tree.
class TfmRendPF : public FichaGradeBase
{
    Q_OBJECT

public:
    // The columns of the grid, in order; their pending-issue labels are the same.
    static constexpr const char *Colunas[]
        = {"RendPF", "RendExterior", "PrevOficial", "Dependentes", "Pensao", "LivroCaixa", "CarneLeao"};

    explicit TfmRendPF(const ContextoFicha &contexto, QWidget *pai = nullptr);

    void Carregar(const IdDeclaracao &id) override;
    void CarregarPendencia(const IdDeclaracao &id, const Pendencia &pendencia) override;
    void Salvar() override;
    // The line commands of the main window: the current month emptied after a question, the last
    // cell, the first and the last month of the current column.
    void ExcluirLinha() override;
    void IrParaFim() override;
    void IrParaPrimeiraLinha() override;
    void IrParaUltimaLinha() override;

    static constexpr const char *PerguntaExcluirLinha = "Confirma a exclusão da linha?";

    static constexpr int Meses = 12;

    TXStringGrid *SGRendimentos = Tabela();
    // The blue panels over the groups of columns: the months, "Rendimentos", "Deduções", "Carnê-Leão ".
    std::vector<QLabel *> PaineisGrupos;

protected:
    // The dependants' sheet: the same grid over the sum of all dependants.
    TfmRendPF(const ContextoFicha &contexto, bool dependentes, QWidget *pai);

    QLabel *lInformacao;
    ColecaoRendimentosPF *Colecao() const { return m_colecao; }

    void resizeEvent(QResizeEvent *evento) override;

private:
    DescricaoGrade DescricaoDaGrade();
    QWidget *MontarPaineisGrupos();
    void PosicionarPaineisGrupos();
    // The value column (from 0) of the current cell.
    int ColunaAtual() const;
    void IrPara(int mes, int coluna);

    bool m_dependentes;
    IdDeclaracao m_id;
    ColecaoRendimentosPF *m_colecao = nullptr;
};

} // namespace zirk
