#include "gui/operations/TfrExcluir.h"

#include "base/messages/TMsgErro.h"
#include "gui/common/GuardaExcecoes.h"
#include "gui/common/IJanelaComandos.h"
#include "gui/keyboard/TeclasAdiante.h"
#include "gui/operations/TfmConfirmarExcluir.h"
#include "gui/operations/fmExcluir.h"
#include "gui/pending/FmPendenciaU.h"
#include "model/declaration/CadastroDeclaracoes.h"

#include <QCoreApplication>
#include <QShortcut>

#include <optional>

namespace zirk {

void TfrExcluir::Comando(IJanelaComandos &janela)
{
    janela.Pendencias().Liberar();
    fmExcluir::ExcluirDeclaracoes(janela.FachadaDoPrograma(), janela.Configuracao(), janela.Mensagens(),
                                  janela.Janela());
    janela.FormActivate();
}

TfrExcluir::TfrExcluir(std::shared_ptr<IFachadaZirk> fachada, TIni configuracao, TMsgErro mensagens,
                       QWidget *pai)
    : DialogoListaDeclaracoes(fachada, std::move(configuracao), std::move(mensagens),
                              {"TfrExcluir", Caption, Cabecalho, "&Excluir", "&Fechar", true, ContextoAjuda},
                              pai)
    , m_fachada(std::move(fachada))
{
    // Ctrl+A selects every declaration wherever the focus is in the dialog.
    auto *todas = new QShortcut(QKeySequence::SelectAll, this);
    todas->setContext(Qt::WindowShortcut);
    connect(todas, &QShortcut::activated, this, &TfrExcluir::SelecionarTodas);
    // The list is read before the dialog is placed, so that it is centred with the size it shows.
    GuardaExcecoes::Executar([&] { AtivarLista(); });
}

void TfrExcluir::SelecionarTodas()
{
    Lista()->ListView()->selectAll();
    AtualizarBotaoOk();
}

void TfrExcluir::bOkClick()
{
    TfmConfirmarExcluir confirmacao(this);
    const std::vector<QTreeWidgetItem *> selecionados = Lista()->ItensSelecionados();
    std::optional<TfmConfirmarExcluir::Resposta> resposta;
    // The run lets the events through between deletions: the keys typed meanwhile never reach the list,
    // where a Return would press "&Excluir" again over the declarations being deleted, nor the next
    // confirmation, which deletes too and takes only the keys typed once it has been read. The
    // confirmations before the first deletion are the ones the person's keys open, and take the keys
    // typed after them.
    std::optional<TeclasAdiante> teclasAdiante;
    for (size_t i = 0; i < selecionados.size(); ++i) {
        QTreeWidgetItem *item = selecionados[i];
        if (resposta != TfmConfirmarExcluir::Todos) {
            const IdDeclaracao &chave = TfrListaIdDeclaracoes::ChaveDoItem(item);
            // "&Todos" means this one and the ones after it: only while more than one is left.
            const bool variosRestantes = selecionados.size() - i > 1;
            resposta = confirmacao.Perguntar(variosRestantes, chave.GetNome(), chave.GetCPFFormatado());
        }
        if (resposta == TfmConfirmarExcluir::Cancelar)
            break;
        if (resposta != TfmConfirmarExcluir::Nao) {
            if (!teclasAdiante)
                teclasAdiante.emplace(*this);
            if (!Excluir(item))
                break;
        }
        QCoreApplication::processEvents();
    }
    Lista()->ListView()->clearSelection();
    AtualizarBotaoOk();
    accept();
}

bool TfrExcluir::Excluir(QTreeWidgetItem *item)
{
    try {
        m_fachada->Cadastro<CadastroDeclaracoes>().ExcluirDeclaracao(
            TfrListaIdDeclaracoes::ChaveDoItem(item));
    } catch (const std::exception &erro) {
        Mensagens().MostrarErro("%s", {std::string(erro.what())});
        return false;
    }
    delete item;
    return true;
}

} // namespace zirk
