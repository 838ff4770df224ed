#include "gui/sheets/kit/FichaGradeBase.h"

#include "model/common/Excecoes.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include <algorithm>

namespace zirk {

namespace {

// The grid's frame, around the cells.
constexpr int Moldura = 4;
// The painter's offsets on both sides of a cell's text, and its lines.
constexpr int MargemTexto = 8;

} // namespace

FichaGradeBase::FichaGradeBase(const char *nomeGrade, QWidget *pai)
    : TFrameGenerico(pai)
    , m_tabela(new TXStringGrid)
{
    m_tabela->setObjectName(nomeGrade);
}

void FichaGradeBase::MontarGrade(DescricaoGrade descricao, const Medidas &medidas,
                                 std::vector<std::string_view> camposPendentes)
{
    m_grade = new GradeFicha(
        m_tabela, std::move(descricao), [this] { Editado(); }, Mensagens());
    m_camposPendentes = std::move(camposPendentes);
    Dimensionar(medidas);
    SetPrimeiroControle(m_tabela);
}

// Every row and column is seen whole, without scroll bars.
void FichaGradeBase::Dimensionar(const Medidas &medidas)
{
    const int rotulos = static_cast<int>(medidas.largurasRotulos.size());
    const int larguraValor = medidas.valorMaisLargo.isEmpty()
        ? medidas.larguraValor
        : std::max(medidas.larguraValor,
                   m_tabela->fontMetrics().horizontalAdvance(medidas.valorMaisLargo) + MargemTexto);
    int largura = 0;
    for (int coluna = 0; coluna < m_tabela->ColCount(); ++coluna) {
        int larguraColuna = larguraValor;
        if (coluna < rotulos) {
            larguraColuna = medidas.largurasRotulos[coluna];
            if (medidas.rotulosInteiros)
                larguraColuna = std::max(larguraColuna, LarguraDosRotulos(coluna));
        }
        m_tabela->setColumnWidth(coluna, larguraColuna);
        largura += m_tabela->columnWidth(coluna);
    }
    int altura = 0;
    for (int linha = 0; linha < m_tabela->RowCount(); ++linha) {
        const std::size_t indice = static_cast<std::size_t>(linha) - 1;
        const int alturaLinha = linha == 0          ? medidas.linhasTitulo * medidas.alturaLinha
            : indice < medidas.alturasLinhas.size() ? medidas.alturasLinhas[indice]
                                                    : medidas.alturaLinha;
        m_tabela->setRowHeight(linha, alturaLinha);
        altura += alturaLinha;
    }
    m_tabela->setFixedSize(largura + Moldura, altura + Moldura);
}

// The widest label of a fixed column under its title, in the grid's font.
int FichaGradeBase::LarguraDosRotulos(int coluna) const
{
    const QFontMetrics medidas = m_tabela->fontMetrics();
    int largura = 0;
    for (int linha = 1; linha < m_tabela->RowCount(); ++linha)
        largura = std::max(largura, medidas.horizontalAdvance(m_tabela->Cells(coluna, linha)) + MargemTexto);
    return largura;
}

void FichaGradeBase::Dispor(QWidget *dono, QWidget *acima, QLayout *abaixo)
{
    auto *coluna = new QVBoxLayout(dono);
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
