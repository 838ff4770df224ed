#pragma once

#include "gui/TFrameGenerico.h"
#include "gui/controles/TGridBox.h"
#include "gui/controles/TZirkNavigator.h"
#include "model/common/TIni.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSet>

#include <string>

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
    explicit FichaListaBase(DescricaoLista descricao, QWidget *pai = nullptr);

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

protected:
    // Where the sheet lays out its own fields.
    QGridLayout *Detalhe() const { return m_detalhe; }
    const DescricaoLista &Descricao() const { return m_descricao; }

    // Alt+E, Alt+Q and Alt+W press delete, prior and next on these controls, while the
    // accessibility preference is on.
    void AtalhosNavegacao(std::initializer_list<QWidget *> controles);
    // Tab out of these controls (not into them) walks on to the next item, when the control is the
    // sheet's last one and its check lets it go.
    void AvancarAoSair(std::initializer_list<QWidget *> controles);
    bool SaiPorTab(const QWidget *controle) const { return m_saemPorTab.contains(controle); }
    // The control of AvancarAoSair that the last Tab left; nullptr after any other move of the focus.
    QWidget *DeixadoPorTab() const { return m_deixadoPorTab; }
    void EsquecerTab() { m_deixadoPorTab = nullptr; }
    // Tab walks the item's fields in this order and then the search field, where it moves on to the
    // next item (see `PesquisaVisivel`).
    void OrdemDosCampos(std::initializer_list<QWidget *> campos);
    // The search field of the present ordering, after the item's last field: Tab into it walks on.
    QWidget *PesquisaVisivel() const;
    // Shows the controls of one ordering.
    void MostrarOrdem(bool porCodigo);
    void MostrarNumero(int numero, int quantidade);

    virtual void Ordenar(bool porCodigo) = 0;
    virtual void PesquisarNumero() = 0;
    virtual void PesquisarCodigo(int linha) = 0;

    bool eventFilter(QObject *objeto, QEvent *evento) override;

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
    QSet<const QWidget *> m_saemPorTab;
    QWidget *m_deixadoPorTab = nullptr;
};

} // namespace zirk
