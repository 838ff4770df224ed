#include "gui/sheets/kit/FichaGradeBase.h"

#include "gui/controls/LarguraDeValor.h"
#include "model/common/Excecoes.h"

#include <QFontMetrics>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include <algorithm>

namespace zirk {

namespace {

// The grid's frame, around the cells.
constexpr int Moldura = 4;
// The painter's offsets on both sides of a cell's text, and its lines.
constexpr int MargemTexto = 8;

// The narrowest width at which the text, broken at its spaces, is no higher than `altura`; its width
// on one line when even that is higher.
int LarguraNaAltura(const QFontMetrics &medidas, const QString &texto, int altura)
{
    const int umaLinha = medidas.horizontalAdvance(texto);
    int menor = 1;
    int maior = umaLinha;
    while (menor < maior) {
        const int largura = (menor + maior) / 2;
        const QRect ocupado = medidas.boundingRect(QRect(0, 0, largura, altura), Qt::TextWordWrap, texto);
        if (ocupado.width() <= largura && ocupado.height() <= altura)
            maior = largura;
        else
            menor = largura + 1;
    }
    return maior;
}

} // namespace

FichaGradeBase::FichaGradeBase(const ContextoFicha &contexto, const char *nomeGrade, QWidget *pai)
    : TFrameGenerico(contexto, pai)
    , m_tabela(new TXStringGrid)
{
    m_tabela->setObjectName(nomeGrade);
}

void FichaGradeBase::MontarGrade(DescricaoGrade descricao, const Medidas &medidas,
                                 std::vector<std::string_view> camposPendentes)
{
    m_grade = new GradeFicha(
        m_tabela, std::move(descricao), [this] { Editado(); }, Mensagens(), Recusas());
    m_camposPendentes = std::move(camposPendentes);
    Dimensionar(medidas);
    SetPrimeiroControle(m_tabela);
}

// Every row and column is seen whole, without scroll bars.
void FichaGradeBase::Dimensionar(const Medidas &medidas)
{
    // The rows first: a label may take as many lines as its row's height holds.
    const int altura = DimensionarLinhas(medidas);
    const int rotulos = std::min(static_cast<int>(medidas.largurasRotulos.size()), m_tabela->ColCount());
    int largura = 0;
    for (int coluna = 0; coluna < rotulos; ++coluna) {
        int larguraColuna = medidas.largurasRotulos[coluna];
        if (medidas.rotulosInteiros)
            larguraColuna = std::max(larguraColuna, LarguraDosRotulos(coluna));
        m_tabela->setColumnWidth(coluna, larguraColuna);
        largura += larguraColuna;
    }
    const int valores = m_tabela->ColCount() - rotulos;
    // Every cell and total shows the widest value a cell takes whole; a grid kept to its width shows it in
    // a smaller font where it does not fit (PintorCelula).
    int larguraValor
        = std::max(medidas.larguraValor, LarguraDeValor::DaColuna(m_tabela->fontMetrics(), MargemTexto));
    if (!medidas.valorMaisLargo.isEmpty())
        larguraValor = std::max(
            larguraValor, m_tabela->fontMetrics().horizontalAdvance(medidas.valorMaisLargo) + MargemTexto);
    if (medidas.larguraGrade > 0 && valores > 0)
        larguraValor = std::min(larguraValor, (medidas.larguraGrade - Moldura - largura) / valores);
    for (int coluna = rotulos; coluna < m_tabela->ColCount(); ++coluna)
        m_tabela->setColumnWidth(coluna, larguraValor);
    largura += valores * larguraValor;
    m_tabela->setFixedSize(largura + Moldura, altura + Moldura);
}

// The height of every row; gives the grid's height.
int FichaGradeBase::DimensionarLinhas(const Medidas &medidas)
{
    int altura = 0;
    for (int linha = 0; linha < m_tabela->RowCount(); ++linha) {
        const std::size_t indice = static_cast<std::size_t>(linha) - 1;
        const int alturaLinha = linha == 0          ? medidas.linhasTitulo * medidas.alturaLinha
            : indice < medidas.alturasLinhas.size() ? medidas.alturasLinhas[indice]
                                                    : medidas.alturaLinha;
        m_tabela->setRowHeight(linha, alturaLinha);
        altura += alturaLinha;
    }
    return altura;
}

// The widest label of a fixed column under its title, in the grid's font, each broken at its spaces
// into as many lines as its row's height holds.
int FichaGradeBase::LarguraDosRotulos(int coluna) const
{
    const QFontMetrics medidas = m_tabela->fontMetrics();
    int largura = 0;
    for (int linha = 1; linha < m_tabela->RowCount(); ++linha)
        largura
            = std::max(largura,
                       LarguraNaAltura(medidas, m_tabela->Cells(coluna, linha), m_tabela->rowHeight(linha))
                           + MargemTexto);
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
