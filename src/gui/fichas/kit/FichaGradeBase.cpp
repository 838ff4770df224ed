/*
 * Common base of sheets built around one grid: it creates the table, sizes it to its content,
 * places it in a layout and reports edits. MontarGrade must run before the grid is used, since it
 * creates the GradeFicha that CarregarPendencia relies on. Pending issues are found by name in a
 * list whose order is that of the value columns.
 */
#include "gui/fichas/kit/FichaGradeBase.h"

#include "model/common/Excecoes.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include <numeric>

namespace zirk {

namespace {

// The grid's frame, around the cells.
constexpr int Moldura = 4;

} // namespace

FichaGradeBase::FichaGradeBase(const char *nomeGrade, QWidget *pai)
    : TFrameGenerico(pai)
    , m_tabela(new TXStringGrid)
{
    // The name is set before MontarGrade, because GradeFicha builds the editor's name from it.
    m_tabela->setObjectName(nomeGrade);
}

void FichaGradeBase::MontarGrade(DescricaoGrade descricao, const Medidas &medidas,
                                 std::vector<std::string_view> camposPendentes)
{
    // The GradeFicha constructor sets the row and column counts that Dimensionar reads, so it
    // comes first.
    m_grade = new GradeFicha(m_tabela, std::move(descricao), [this] { Editado(); });
    // Only views are kept: the text of the names must outlive the sheet, as string literals do.
    m_camposPendentes = std::move(camposPendentes);
    Dimensionar(medidas);
    SetPrimeiroControle(m_tabela);
}

// Every row and column is seen whole, without scroll bars.
void FichaGradeBase::Dimensionar(const Medidas &medidas)
{
    const int rotulos = static_cast<int>(medidas.largurasRotulos.size());
    for (int coluna = 0; coluna < m_tabela->ColCount(); ++coluna)
        m_tabela->setColumnWidth(coluna,
                                 coluna < rotulos ? medidas.largurasRotulos[coluna] : medidas.larguraValor);
    for (int linha = 0; linha < m_tabela->RowCount(); ++linha)
        m_tabela->setRowHeight(linha,
                               linha == 0 ? medidas.linhasTitulo * medidas.alturaLinha : medidas.alturaLinha);
    const int largura = std::accumulate(medidas.largurasRotulos.begin(), medidas.largurasRotulos.end(), 0)
        + (m_tabela->ColCount() - rotulos) * medidas.larguraValor;
    // RowCount includes the title row, which counts as linhasTitulo lines instead of one. With 3
    // title lines, 13 rows and a line height of 20 this is (3 + 13 - 1) * 20 = 300.
    const int altura = (medidas.linhasTitulo + m_tabela->RowCount() - 1) * medidas.alturaLinha;
    m_tabela->setFixedSize(largura + Moldura, altura + Moldura);
}

void FichaGradeBase::Dispor(QWidget *dono, QWidget *acima, QLayout *abaixo)
{
    auto *coluna = new QVBoxLayout(dono);
    // The widget above and the layout below are both optional, and null leaves them out.
    if (acima)
        coluna->addWidget(acima);
    auto *linha = new QHBoxLayout;
    linha->addWidget(m_tabela);
    linha->addStretch(1);
    coluna->addLayout(linha);
    if (abaixo)
        coluna->addLayout(abaixo);
    coluna->addStretch(1);
}

void FichaGradeBase::CarregarPendencia(const IdDeclaracao &id, const Pendencia &pendencia)
{
    Carregar(id);
    if (!m_grade->SelecionarCampo(m_camposPendentes, pendencia.Campo, pendencia.Item))
        throw Exception(CampoNaoTratado + GetNomeFicha());
}

void FichaGradeBase::Editado()
{
    SetModificado(true);
    AvisarAlteracao();
}

} // namespace zirk
