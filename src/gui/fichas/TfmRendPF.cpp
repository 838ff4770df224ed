/*
 * Edits seven monthly amounts of income and deductions in a table view, either for the holder or
 * for the dependants. The flag m_dependentes is set at construction and goes with the declaration
 * id to the facade, both when Carregar fetches the months and when Salvar writes them. In between,
 * ModeloMeses reads and changes the months through column accessors that look them up in
 * m_colecao.
 */
#include "gui/fichas/TfmRendPF.h"

#include "gui/fichas/DelegadoMeses.h"
#include "model/declaration/ColecaoRendimentosPF.h"

#include <QHeaderView>
#include <QVBoxLayout>

#include <algorithm>
#include <iterator>

namespace zirk {

namespace {

constexpr const char *InformacaoTitular
    = "Devem ser relacionados nesta ficha todos os rendimentos recebidos de pessoas físicas e do exterior, "
      "mesmo aqueles com valores menores do que o limite mensal de isenção.\r\nPara que o dependente seja "
      "considerado como dedução dos rendimentos na declaração, deve ser relacionado na ficha "
      "\"Dependentes\".\r\nPara que o valor da pensão alimentícia seja considerado como dedução dos "
      "rendimentos na declaração, deve ter o respectivo valor e seus beneficiários relacionados na ficha "
      "\"Pagamentos e Doações Efetuados\".";

// The deduction per dependant is smaller in January.
void ConferirDeducaoDependentes(int mes, double valor)
{
    // Month 1 goes to the January rule and months 2 to 12 to the general one. Nothing is returned,
    // so a refusal can reach the caller only as an exception.
    if (mes == 1)
        RendimentoPFExterior::ValidarDeducaoDependentesJaneiro(valor);
    else
        RendimentoPFExterior::ValidarDeducaoDependentes(valor);
}

} // namespace

TfmRendPF::TfmRendPF(QWidget *pai)
    : TfmRendPF(false, pai)
{
}

TfmRendPF::TfmRendPF(bool dependentes, QWidget *pai)
    : TFrameGenerico(pai)
    , SGRendimentos(new QTableView)
    , lInformacao(new QLabel(InformacaoTitular))
    , m_dependentes(dependentes)
    , m_modelo(new ModeloMeses(
          ColunasDaGrade(), [this] { SetModificado(true); }, true, this))
{
    SGRendimentos->setObjectName("SGRendimentos");
    SGRendimentos->setModel(m_modelo);
    SGRendimentos->setItemDelegate(new DelegadoMeses(SGRendimentos));
    SGRendimentos->setEditTriggers(QAbstractItemView::AllEditTriggers);
    SGRendimentos->setSelectionMode(QAbstractItemView::SingleSelection);
    SGRendimentos->verticalHeader()->setDefaultSectionSize(19);
    SGRendimentos->horizontalHeader()->setDefaultSectionSize(76);
    // Titles such as "Pessoa\nFísica" take two lines, so the header is 2 * 19 + 6 = 44 pixels
    // high.
    SGRendimentos->horizontalHeader()->setFixedHeight(2 * 19 + 6);
    lInformacao->setWordWrap(true);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(lInformacao);
    layout->addWidget(SGRendimentos, 1);
    SetPrimeiroControle(SGRendimentos);
}

// Called from the constructor's initialiser list, before any months are loaded. The lambda keeps
// only this and looks in m_colecao at each access, so the columns follow each collection that
// Carregar brings.
std::vector<ColunaMeses> TfmRendPF::ColunasDaGrade()
{
    std::function<RendimentoPFExterior *(int)> mes = [this](int numero) {
        return m_colecao->BuscarPorMes(numero);
    };
    using R = RendimentoPFExterior;
    std::vector<ColunaMeses> colunas = {
        ColunaMeses::De<R>("Pessoa\nFísica", mes, &R::GetRendPF, &R::SetRendPF),
        ColunaMeses::De<R>("Exterior", mes, &R::GetRendExterior, &R::SetRendExterior),
        ColunaMeses::De<R>("Previdência\noficial", mes, &R::GetPrevidenciaOficial, &R::SetPrevidenciaOficial),
        ColunaMeses::De<R>("Dependentes", mes, &R::GetDeducaoDependentes, &R::SetDeducaoDependentes),
        ColunaMeses::De<R>("Pensão\nalimentícia", mes, &R::GetPensaoAlimenticia, &R::SetPensaoAlimenticia),
        ColunaMeses::De<R>("Livro\nCaixa", mes, &R::GetLivroCaixa, &R::SetLivroCaixa),
        ColunaMeses::De<R>("Darf pago\ncód. 0190", mes, &R::GetCarneLeao, &R::SetCarneLeao)};
    // Index 3 is the "Dependentes" column. Reordering the list above means changing this index,
    // and the order must also match Colunas, from which CarregarPendencia works out the column.
    colunas[3].conferir = ConferirDeducaoDependentes;
    return colunas;
}

void TfmRendPF::Carregar(const IdDeclaracao &id)
{
    m_id = id;
    // The collection is replaced before the model is reloaded, because the columns read m_colecao.
    m_colecao = Fachada().RecuperarRendimentosPFExterior(id, m_dependentes);
    m_modelo->Recarregar();
    SGRendimentos->setCurrentIndex(m_modelo->index(0, 0));
    // Leaving the sheet always writes the months.
    SetModificado(true);
}

void TfmRendPF::CarregarPendencia(const IdDeclaracao &id, const Pendencia &pendencia)
{
    Carregar(id);
    // Every column is a field of the grid; the month and column are its cell.
    CamposPendencia campos;
    for (const char *coluna : Colunas)
        campos.emplace_back(coluna, SGRendimentos);
    FocarCampoPendente(pendencia, campos);
    // The position of the name in Colunas is the model's column number.
    const int coluna = static_cast<int>(std::find(std::begin(Colunas), std::end(Colunas), pendencia.Campo)
                                        - std::begin(Colunas));
    // The item is brought into the range of the months, so that the row exists: item 0 becomes
    // month 1, which is row 0 of the model.
    const int mes = std::clamp(pendencia.Item, 1, static_cast<int>(ModeloMeses::Meses));
    SGRendimentos->setCurrentIndex(m_modelo->index(mes - 1, coluna));
}

void TfmRendPF::Salvar()
{
    // Without a collection nothing was loaded and nothing is written. If the facade throws, the
    // line that clears the modified mark is not reached and the sheet stays modified.
    if (m_colecao)
        Fachada().SalvarRendimentosPFExterior(m_id, m_dependentes);
    SetModificado(false);
}

} // namespace zirk
