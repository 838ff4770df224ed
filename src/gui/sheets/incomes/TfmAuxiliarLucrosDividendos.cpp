/*
 * Shows the stored lines of profits and dividends in a grid and lets the user add, edit and delete
 * them through TFmEditarEspecificacaoLucrosDividendos. The base dialog drives the overrides, and
 * lines are passed between them by key. The list is fetched from the facade for each operation and
 * saved after each change, so additions and deletions do not wait for the sheet's own save.
 */
#include "gui/sheets/incomes/TfmAuxiliarLucrosDividendos.h"

#include "base/text/NumeroTexto.h"
#include "gui/sheets/incomes/TFmEditarEspecificacaoLucrosDividendos.h"
#include "model/common/Formatador.h"
#include "model/declaration/CadastroRendLucrosDividendos.h"
#include "model/declaration/FamiliaRendLucrosDividendos.h"

namespace zirk {

namespace {

constexpr const char *Lista = FamiliaRendLucrosDividendos::Lista;

} // namespace

// The facade is kept by reference and must outlive the dialog. Outside "Completa" the beneficiary
// is the same on every line, so its column is hidden.
TfmAuxiliarLucrosDividendos::TfmAuxiliarLucrosDividendos(IFachadaZirk &fachada, IdDeclaracao id,
                                                         std::string modo, TMsgErro mensagens, QWidget *pai)
    : QuadroAuxiliar(Texto, {"Beneficiário", "CNPJ", "Fonte Pagadora", "Valor"}, 2, false,
                     std::move(mensagens), pai)
    , m_fachada(fachada)
    , m_id(std::move(id))
    , m_modo(std::move(modo))
{
    gridEspecificacao->setColumnHidden(1, m_modo != Completa);
}

double TfmAuxiliarLucrosDividendos::TransportarLucros(IFachadaZirk &fachada, const IdDeclaracao &id,
                                                      const std::string &modo, std::string &descricoes,
                                                      double atual, const TMsgErro &mensagens, QWidget *pai)
{
    TfmAuxiliarLucrosDividendos dialogo(fachada, id, modo, mensagens, pai);
    return dialogo.Executar(descricoes, atual);
}

// The mode doubles as the filter: outside "Completa" it is compared directly with the item's
// beneficiary, so its text must equal the one stored. Each line carries the raw value beside the
// formatted one, so the number need not be read back from text.
std::vector<QuadroAuxiliar::Linha> TfmAuxiliarLucrosDividendos::Linhas() const
{
    auto itens = m_fachada.Lista<CadastroRendLucrosDividendos>(m_id, Lista).Recuperar();
    std::vector<Linha> linhas;
    for (int i = 0; i < itens->Quantidade(); ++i) {
        const RendLucrosDividendos &item = *itens->GetItem(i);
        if (m_modo != Completa && item.GetTipo() != m_modo)
            continue;
        linhas.push_back({item.GetChave(),
                          {QString::fromStdString(item.GetTipo()),
                           QString::fromStdString(Formatador::FormatarNI(item.GetCNPJ())),
                           QString::fromStdString(item.GetNome()),
                           QString::fromStdString(NumeroTexto::FormatarPadrao(item.GetValor(), "#,##0.00"))},
                          item.GetValor()});
    }
    return linhas;
}

// The key comes from the list shared by all modes, so holder's and dependants' lines draw on the
// same counter. On a cancel nothing is included or saved.
bool TfmAuxiliarLucrosDividendos::Adicionar()
{
    // The key is drawn before the editor opens, so a cancelled line leaves it used.
    const int chave
        = m_fachada.Lista<CadastroRendLucrosDividendos>(m_id, Lista).Recuperar()->IncrementarUltimoNroOrdem();
    auto item = TFmEditarEspecificacaoLucrosDividendos::NovoLucro(chave, m_modo, Mensagens(), this);
    if (!item)
        return false;
    // Incluir takes the item over; `item` must not be used after this.
    m_fachada.Lista<CadastroRendLucrosDividendos>(m_id, Lista).Incluir(std::move(item));
    m_fachada.Lista<CadastroRendLucrosDividendos>(m_id, Lista).Salvar();
    return true;
}

// The editor works on the list's own item, not on a copy; a key no longer found ends the call
// quietly. After a cancel the item is unchanged, and the same content is updated and saved.
void TfmAuxiliarLucrosDividendos::Editar(int chave)
{
    RendLucrosDividendos *item
        = m_fachada.Lista<CadastroRendLucrosDividendos>(m_id, Lista).BuscarPorChave(chave);
    if (!item)
        return;
    TFmEditarEspecificacaoLucrosDividendos::EditarLucro(*item, m_modo, Mensagens(), this);
    m_fachada.Lista<CadastroRendLucrosDividendos>(m_id, Lista).Atualizar(item);
    m_fachada.Lista<CadastroRendLucrosDividendos>(m_id, Lista).Salvar();
}

void TfmAuxiliarLucrosDividendos::Excluir(int chave)
{
    RendLucrosDividendos *item
        = m_fachada.Lista<CadastroRendLucrosDividendos>(m_id, Lista).BuscarPorChave(chave);
    if (!item)
        return;
    // The pointer is not used again once the item has left the list.
    m_fachada.Lista<CadastroRendLucrosDividendos>(m_id, Lista).Excluir(item);
    m_fachada.Lista<CadastroRendLucrosDividendos>(m_id, Lista).Salvar();
}

} // namespace zirk
