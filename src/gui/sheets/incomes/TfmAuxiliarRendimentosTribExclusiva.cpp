/*
 * Lets the user keep several text-and-value lines behind a single money field and carries the
 * result back to it. Ligar connects a sheet's button to TransportarValor, which runs the dialog
 * and returns the value for the field. Inside the dialog the overrides read and change the list
 * named by m_lista, saving after each change. That name is the only thing that tells one income
 * line's items from another's, so the same class serves them all.
 */
#include "gui/sheets/incomes/TfmAuxiliarRendimentosTribExclusiva.h"

#include "base/text/NumeroTexto.h"
#include "gui/common/GuardaExcecoes.h"
#include "gui/sheets/incomes/TFmEditarEspecificacaoRendimentos.h"
#include "model/declaration/CadastroRendEspecificacoes.h"
#include "model/declaration/FamiliaRendEspecificacoes.h"

namespace zirk {

// The facade is held by reference and must outlive the dialog; the list name is fixed for the
// dialog's life.
TfmAuxiliarRendimentosTribExclusiva::TfmAuxiliarRendimentosTribExclusiva(IFachadaZirk &fachada,
                                                                         IdDeclaracao id, std::string lista,
                                                                         TMsgErro mensagens, QWidget *pai)
    : QuadroAuxiliar(Texto, {"Especificação", "Valor"}, 0, true, std::move(mensagens), pai)
    , m_fachada(fachada)
    , m_id(std::move(id))
    , m_lista(std::move(lista))
{
}

double TfmAuxiliarRendimentosTribExclusiva::TransportarValor(IFachadaZirk &fachada, const IdDeclaracao &id,
                                                             const std::string &lista,
                                                             std::string &descricoes, double atual,
                                                             const TMsgErro &mensagens, QWidget *pai)
{
    TfmAuxiliarRendimentosTribExclusiva dialogo(fachada, id, lista, mensagens, pai);
    return dialogo.Executar(descricoes, atual);
}

// `fachada` and `id` are functions called at each click, so the dialog opens on the declaration
// current then and not on the one present when the button was tied. The field is the connection's
// context: Qt drops the connection when the field is destroyed.
void TfmAuxiliarRendimentosTribExclusiva::Ligar(QAbstractButton *botao, TCurrencyEdit *campo,
                                                std::string lista, std::function<IFachadaZirk &()> fachada,
                                                std::function<IdDeclaracao()> id, TMsgErro mensagens,
                                                std::function<void()> conferir, QLineEdit *descricao)
{
    QObject::connect(botao, &QAbstractButton::clicked, campo, [=] {
        // The whole click runs inside the guard. If the dialog throws, the field and the
        // description keep their contents, since they are set only after it returns.
        GuardaExcecoes::Executar([&] {
            std::string textos = descricao ? descricao->text().toStdString() : "";
            const double valor = TransportarValor(fachada(), id(), lista, textos, campo->Value(), mensagens,
                                                  campo->window());
            campo->SetValue(valor);
            // Emitted by hand so that listeners treat the carried value as an edit.
            emit campo->Alterado();
            if (descricao) {
                descricao->setText(QString::fromStdString(textos));
                // setText does not emit textEdited, which Qt keeps for the user's typing; without
                // this line, code listening for edits would miss the new description.
                emit descricao->textEdited(descricao->text());
            }
            // Runs last, so the check sees both the new value and the new description.
            conferir();
        });
    });
    AbrirPeloCampo(campo, botao);
}

std::vector<QuadroAuxiliar::Linha> TfmAuxiliarRendimentosTribExclusiva::Linhas() const
{
    auto itens = m_fachada.Lista<CadastroRendEspecificacoes>(m_id, m_lista).Recuperar();
    std::vector<Linha> linhas;
    for (int i = 0; i < itens->Quantidade(); ++i) {
        const RendEspecificacao &item = *itens->GetItem(i);
        linhas.push_back({item.GetChave(),
                          {QString::fromStdString(item.GetNome()),
                           QString::fromStdString(NumeroTexto::FormatarPadrao(item.GetValor(), "#,##0.00"))},
                          item.GetValor()});
    }
    return linhas;
}

// A text of blanks with 10.00 is dropped, and so is a real text with 0.00. Trimming serves only
// this test: a line that is kept stores its text with the spaces typed around it.
bool TfmAuxiliarRendimentosTribExclusiva::Adicionar()
{
    // The key is drawn before the editor opens, so a cancelled line leaves it used.
    const int chave
        = m_fachada.Lista<CadastroRendEspecificacoes>(m_id, m_lista).Recuperar()->IncrementarUltimoNroOrdem();
    auto item = TFmEditarEspecificacaoRendimentos::NovaEspecificacao(chave, Mensagens(), this);
    // A line without text or without a positive value is dropped silently.
    if (!item || QString::fromStdString(item->GetNome()).trimmed().isEmpty() || !(item->GetValor() > 0))
        return false;
    // Ownership passes to the list, and the save follows as a separate step.
    m_fachada.Lista<CadastroRendEspecificacoes>(m_id, m_lista).Incluir(std::move(item));
    m_fachada.Lista<CadastroRendEspecificacoes>(m_id, m_lista).Salvar();
    return true;
}

// Edits the list's own item in place. The tests Adicionar makes for new lines are not repeated
// here.
void TfmAuxiliarRendimentosTribExclusiva::Editar(int chave)
{
    RendEspecificacao *item
        = m_fachada.Lista<CadastroRendEspecificacoes>(m_id, m_lista).BuscarPorChave(chave);
    if (!item)
        return;
    TFmEditarEspecificacaoRendimentos::EditarEspecificacao(*item, Mensagens(), this);
    m_fachada.Lista<CadastroRendEspecificacoes>(m_id, m_lista).Atualizar(item);
    m_fachada.Lista<CadastroRendEspecificacoes>(m_id, m_lista).Salvar();
}

void TfmAuxiliarRendimentosTribExclusiva::Excluir(int chave)
{
    RendEspecificacao *item
        = m_fachada.Lista<CadastroRendEspecificacoes>(m_id, m_lista).BuscarPorChave(chave);
    if (!item)
        return;
    m_fachada.Lista<CadastroRendEspecificacoes>(m_id, m_lista).Excluir(item);
    m_fachada.Lista<CadastroRendEspecificacoes>(m_id, m_lista).Salvar();
}

} // namespace zirk
