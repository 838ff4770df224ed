#pragma once

#include "base/settings/TIni.h"
#include "gui/controls/TGridBox.h"
#include "gui/controls/TZirkNavigator.h"
#include "gui/sheets/kit/TFrameGenerico.h"

#include <QFocusEvent>
#include <QGridLayout>
#include <QHash>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QRadioButton>
#include <QSet>

#include <optional>
#include <string>
#include <vector>

namespace zirk {

// What the common part of a list sheet shows: the caption of the item number, the navigator's
// hints, the question before a deletion and, for a sheet that can be ordered by code, the captions
// of that ordering and the preference that keeps it (a list without the preference starts every loading
// in the order of entry).
struct DescricaoLista
{
    QString rotuloDados;
    QStringList dicas;
    std::string perguntaExcluir;
    QString rotuloOrdemCodigo;
    QString pesquisaNumero;
    QString pesquisaCodigo;
    bool (TIni::*ordemPorItem)() const = nullptr;
    void (TIni::*setOrdemPorItem)(bool) = nullptr;

    bool Ordenavel() const { return !rotuloOrdemCodigo.isEmpty(); }
};

// The widgets every list sheet has around its item: the navigator, the ordering and the search,
// the number of the item shown, and the area where the sheet lays out its own fields. FichaLista
// gives them their behaviour.
class FichaListaBase : public TFrameGenerico
{
    Q_OBJECT

public:
    FichaListaBase(const ContextoFicha &contexto, DescricaoLista descricao, QWidget *pai = nullptr);

    TZirkNavigator *Navegador() const { return m_navegador; }
    QRadioButton *rbNroitem() const { return m_rbNroitem; }
    QRadioButton *rbCodigo() const { return m_rbCodigo; }
    QLineEdit *ePesquisar() const { return m_ePesquisar; }
    TGridBox *gbPesquisa() const { return m_gbPesquisa; }
    QLabel *lPesquisar() const { return m_lPesquisar; }
    QLabel *lNro() const { return m_lNro; }
    QLabel *lDados() const { return m_lDados; }

    // Runs a navigator button as a click on it would.
    virtual void Navegar(TZirkNavigator::TNavigateBtn botao) = 0;
    // Whether the item shown is a new one, not yet in the list.
    virtual bool Inserindo() const = 0;

protected:
    // Where the sheet lays out its own fields.
    QGridLayout *Detalhe() const { return m_detalhe; }
    const DescricaoLista &Descricao() const { return m_descricao; }

    // Where the navigator stands in the tab order, as a tab stop: the sheet's first control, before
    // the ordering, or after the ordering and just before the item's first field. Tab on it goes on
    // in that order (to the ordering's checked button, else to the item's first field that can take
    // the focus, `primeiro` when the sheet gives no OrdemDosCampos).
    enum class LugarDoNavegador { Primeiro, DepoisDaOrdem };
    void NavegadorNaOrdem(LugarDoNavegador lugar, QWidget *primeiro);
    // Alt+E, Alt+W and Alt with `anterior` (Q, unless the sheet has another letter there) press delete,
    // next and prior on these controls, while the accessibility preference is on; the letter is theirs
    // before any menu's.
    void AtalhosNavegacao(std::initializer_list<QWidget *> controles, Qt::Key anterior = Qt::Key_Q);
    // The item's fields in the order Tab walks them, and the controls that follow the last one (the
    // search field, when `depois` gives none). A Tab that takes the focus out of the item, from its last
    // field that can take the focus or from a control after it, walks on to the next item (see
    // FichaLista::AoPressionarTab); a Tab into any field never does, nor a field whose check kept the
    // focus. Tab on a navigator that is a tab stop goes to the first field.
    void OrdemDosCampos(std::initializer_list<QWidget *> campos,
                        std::initializer_list<QWidget *> depois = {});
    // Whether the focus left the item's fields for a control beyond them and is still there; each
    // leaving is told once.
    bool SaiuDoItem();
    // Shows the controls of one ordering.
    void MostrarOrdem(bool porCodigo);
    void MostrarNumero(int numero, int quantidade);

    virtual void Ordenar(bool porCodigo) = 0;
    virtual void PesquisarNumero() = 0;
    virtual void PesquisarCodigo(int linha) = 0;

    bool eventFilter(QObject *objeto, QEvent *evento) override;
    // Whether the control is one of the item's fields (OrdemDosCampos), or inside one.
    bool EhCampo(const QWidget *controle) const;

private:
    QWidget *MontarTopo();
    QWidget *MontarOrdem();
    QWidget *MontarPesquisa();

    DescricaoLista m_descricao;
    TZirkNavigator *m_navegador;
    QRadioButton *m_rbNroitem = nullptr;
    QRadioButton *m_rbCodigo = nullptr;
    QLineEdit *m_ePesquisar = nullptr;
    TGridBox *m_gbPesquisa = nullptr;
    QLabel *m_lPesquisar = nullptr;
    QLabel *m_lDados;
    QLabel *m_lNro;
    QGridLayout *m_detalhe;
    void Deixado(const QWidget *controle, const QFocusEvent &evento);
    // Where Tab on the navigator goes.
    QWidget *DepoisDoNavegador() const;
    // The item's first field that can take the focus.
    QWidget *PrimeiroCampo() const;
    // The navigator button that an accessibility key presses on the control; none when it presses none.
    std::optional<TZirkNavigator::TNavigateBtn> BotaoDoAtalho(const QObject *controle,
                                                              const QKeyEvent &tecla) const;
    // A character typed on the navigator starts a new item and is typed into its first field.
    bool DigitadoNoNavegador(const QKeyEvent &tecla);

    // The item's fields in their order, and every control a leaving of the item is counted from.
    std::vector<QWidget *> m_campos;
    // The fields and the controls after them, in the tab order.
    std::vector<QWidget *> m_ordem;
    QSet<const QWidget *> m_origens;
    // Where the focus went when it last left the item.
    QPointer<QWidget> m_saida;
    // The controls with accessibility keys, each with its letter of "prior".
    QHash<const QObject *, Qt::Key> m_atalhos;
    // The ordering follows the navigator in the tab order.
    bool m_ordemDepoisDoNavegador = false;
    QWidget *m_primeiroCampo = nullptr;
};

} // namespace zirk
