#pragma once

#include <QStringList>
#include <QToolButton>
#include <QWidget>

#include <array>
#include <set>

namespace zirk {

// The strip of buttons with which a list sheet walks its items and adds or deletes one. It holds no
// data: a click only announces the button (Antes), and the sheet does the moving itself.
class TZirkNavigator : public QWidget
{
    Q_OBJECT

public:
    enum TNavigateBtn {
        nbFirst,
        nbPrior,
        nbNext,
        nbLast,
        nbInsert,
        nbDelete,
        nbEdit,
        nbPost,
        nbCancel,
        nbRefresh
    };
    static constexpr int QuantidadeBotoes = 10;
    static constexpr int LarguraMinima = 20;
    static constexpr int AlturaMinima = 18;

    explicit TZirkNavigator(QWidget *pai = nullptr);

    void SetVisibleButtons(const std::set<TNavigateBtn> &visiveis);
    // Line i is the hint of button i; an empty or missing line leaves the button without one.
    void SetHints(const QStringList &dicas);
    QToolButton *Botao(TNavigateBtn botao) const { return m_botoes[botao]; }
    int BotaoFocado() const { return m_focado; }
    // As a click on that button.
    void Pressionar(TNavigateBtn botao);
    // A tab stop takes the focus from the keyboard: Left and Right move the focused button, Space
    // clicks it.
    void SetTabStop(bool parada);

    QSize sizeHint() const override;

signals:
    void Antes(zirk::TZirkNavigator::TNavigateBtn botao);

protected:
    void resizeEvent(QResizeEvent *evento) override;
    void keyPressEvent(QKeyEvent *evento) override;
    void changeEvent(QEvent *evento) override;
    void focusInEvent(QFocusEvent *evento) override;
    void focusOutEvent(QFocusEvent *evento) override;

private:
    void Dispor();
    void MoverFoco(int passo);
    // The focused button is framed while the navigator has the focus.
    void MarcarFoco();

    std::array<QToolButton *, QuantidadeBotoes> m_botoes {};
    std::set<TNavigateBtn> m_visiveis;
    int m_focado = 0;
    bool m_dispondo = false;
};

} // namespace zirk
