#pragma once

#include <QObject>

#include <memory>
#include <vector>

class QKeyEvent;
class QWidget;

namespace zirk {

// A window that works for a while and lets its events through meanwhile (to paint its progress and to
// hear its "Cancelar") would also take the keys a person types ahead for the box that ends the work:
// a Return meant for "concluída com sucesso" would reach the window's own field. While this object
// lives, the keys typed into the window are held, Esc aside (it asks to cancel); they go to the next
// box or dialog that shows (the box the work ends with), or, when none does, back to the control that then
// has the focus, in the order they were typed. The window's mnemonics still act.
class TeclasDuranteTrabalho : public QObject
{
public:
    explicit TeclasDuranteTrabalho(QWidget &janela);
    ~TeclasDuranteTrabalho() override;

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override;

private:
    bool DaJanela(const QObject &objeto) const;
    void Entregar(QObject &destino);

    QWidget &m_janela;
    std::vector<std::unique_ptr<QKeyEvent>> m_retidas;
};

} // namespace zirk
