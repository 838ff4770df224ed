/*
 * Presents the sales of foreign cash, one item at a time, with its alienation records browsed in
 * place. AbasDe collects the item's records and builds the tabs with the first record's values;
 * AoMostrarItem then adds the navigator to the first page. Each navigator button picks an index,
 * and MostrarRegistro rewrites the values of that page without building it again. The records and
 * the current index are shared by these steps, so they must belong to the item on screen.
 */
#include "gui/sheets/foreigncurrency/TfmVarCambialAlienacaoEspecie.h"

#include "gui/controls/TZirkNavigator.h"
#include "model/foreigncurrency/CustoAlienacaoEspecie.h"

#include <QGroupBox>
#include <QTabWidget>
#include <QVBoxLayout>

namespace zirk {

namespace {

const QString GrupoConsulta = QStringLiteral("Consulta");

} // namespace

TfmVarCambialAlienacaoEspecie::TfmVarCambialAlienacaoEspecie(const ContextoFicha &contexto)
    : VisorVariacaoCambial(contexto, Titulo, "sgRelAlienEspecie", "Relação de moedas alienadas",
                           &CadastroVariacaoCambial::RecuperarVariacoesCambiaisEspecie)
{
}

QString TfmVarCambialAlienacaoEspecie::Descricao(const Especie &item) const
{
    return Texto(item.GetNomeMoeda());
}

// The order and the labels both matter: AbasDe splits the list after the first two entries, and
// MostrarRegistro finds the value to rewrite by its label. A null record gives the same labels
// with empty texts.
std::vector<std::pair<QString, QString>>
TfmVarCambialAlienacaoEspecie::ValoresDoRegistro(const CustoAlienacaoEspecie *r)
{
    // Takes a function rather than a text so that the record is read only when there is one; a
    // ready-made text would dereference the null pointer before this test.
    const auto valor = [r](auto texto) {
        return r ? texto() : QString();
    };
    return {
        {QStringLiteral("Nome"), valor([r] { return Texto(r->GetNomeAdquirente()); })},
        {QStringLiteral("CPF/CNPJ"),
         valor([r] { return Texto(Formatador::FormatarNI(r->GetAdquirente())); })},
        {QStringLiteral("Data de Alienação"), valor([r] { return Data(r->GetDataAlienacao()); })},
        {QStringLiteral("Valor de Alienação (R$)"), valor([r] { return Moeda(r->GetAlienacao()); })},
        {QStringLiteral("Quant. da moeda alienada"),
         valor([r] { return Moeda(r->GetQuantidadeAlienada()); })},
        {QStringLiteral("Custo médio (R$)"), valor([r] { return Moeda(r->GetCusto()); })},
        {QStringLiteral("Custo total de aquisição (R$)"), valor([r] { return Moeda(r->GetCustoTotal()); })},
        {QStringLiteral("Ganho de capital (R$)"), valor([r] { return Moeda(r->GetGanhoCapital()); })},
    };
}

// The first tab shows one alienation record, the first when the item opens; the second the item's totals.
std::vector<AbaVista> TfmVarCambialAlienacaoEspecie::AbasDe(const Especie &item)
{
    // The pointers of the item shown before must not outlive it here, and an index left over from
    // a longer list could fall outside this one.
    m_registros.clear();
    m_atual = 0;
    if (const auto *registros = item.GetColecaoCAE())
        m_registros.assign(registros->GetLista().begin(), registros->GetLista().end());
    // Without records the tab still gets its labels, with blank values.
    const auto valores = ValoresDoRegistro(m_registros.empty() ? nullptr : m_registros.front());
    AbaVista custo {QStringLiteral("Custo/Alienação"), true, {}, {}};
    custo.Grupo(QStringLiteral("Adquirente"));
    // The name and the CPF/CNPJ go under the buyer, the other six values under the operation.
    custo.valores.assign(valores.begin(), valores.begin() + 2);
    custo.Grupo(QStringLiteral("Dados da Operação"));
    custo.valores.insert(custo.valores.end(), valores.begin() + 2, valores.end());
    AbaVista consolidacao {QStringLiteral("Consolidação da moeda"),
                           true,
                           {{QStringLiteral("Ganho de capital"), Moeda(item.GetGanhoCapital())},
                            {QStringLiteral("Imposto devido"), Moeda(item.GetImposto())}},
                           {}};
    // The record's tab must stay first, since AoMostrarItem and MostrarRegistro address it as page
    // 0.
    return {custo, consolidacao};
}

// The navigator in its group under the record: first, prior, next and last, each showing the record
// it reaches; at either end the record stays.
void TfmVarCambialAlienacaoEspecie::AoMostrarItem(int)
{
    QWidget *pagina = pgItem->widget(0);
    auto *consulta = new QGroupBox(GrupoConsulta, pagina);
    consulta->setObjectName(QStringLiteral("grupo:") + GrupoConsulta);
    auto *navegador = new TZirkNavigator(consulta);
    navegador->setObjectName("ZIRKNavigator");
    m_navegador = navegador;
    navegador->SetVisibleButtons(
        {TZirkNavigator::nbFirst, TZirkNavigator::nbPrior, TZirkNavigator::nbNext, TZirkNavigator::nbLast});
    navegador->SetHints({QStringLiteral("primeiro"), QStringLiteral("anterior"), QStringLiteral("posterior"),
                         QStringLiteral("último")});
    auto *linha = new QVBoxLayout(consulta);
    linha->addWidget(navegador, 0, Qt::AlignLeft);
    // The cast is unchecked, so the page's layout must be a QVBoxLayout. With four entries, the
    // stretch being at index 3, the group goes in at 3 and the stretch moves to 4.
    auto *coluna = static_cast<QVBoxLayout *>(pagina->layout());
    // Before the stretch that closes the page.
    coluna->insertWidget(coluna->count() - 1, consulta);
    connect(navegador, &TZirkNavigator::Antes, this, [this](TZirkNavigator::TNavigateBtn botao) {
        // With no records there is no valid index to show, and size() - 1 would wrap round to a
        // huge number.
        if (m_registros.empty())
            return;
        switch (botao) {
        case TZirkNavigator::nbFirst:
            MostrarRegistro(0);
            break;
        case TZirkNavigator::nbPrior:
            // The index is unsigned, so it is compared with 0 before subtracting. Likewise, of
            // three records, index 2 stays at 2 on next because 3 is not less than 3.
            MostrarRegistro(m_atual > 0 ? m_atual - 1 : m_atual);
            break;
        case TZirkNavigator::nbNext:
            MostrarRegistro(m_atual + 1 < m_registros.size() ? m_atual + 1 : m_atual);
            break;
        case TZirkNavigator::nbLast:
            MostrarRegistro(m_registros.size() - 1);
            break;
        default:
            break;
        }
    });
}

// The index must be below the number of records; it isn't checked here, and the navigator's
// handler keeps to that.
void TfmVarCambialAlienacaoEspecie::MostrarRegistro(std::size_t indice)
{
    m_atual = indice;
    for (const auto &[rotulo, texto] : ValoresDoRegistro(m_registros[indice]))
        EscreverValor(0, rotulo, texto);
}

TZirkNavigator *TfmVarCambialAlienacaoEspecie::Navegador() const
{
    return m_navegador;
}

} // namespace zirk
