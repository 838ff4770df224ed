#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

#include <memory>
#include <vector>

class QKeyEvent;
class QWidget;

namespace zirk {

// A window that works for a while and lets its events through meanwhile (to paint its progress and to
// hear its "Cancelar") would also take the keys a person types ahead: a Return meant for "concluída com
// sucesso" would reach the window's own field, or a question the work comes to. While this object lives
// the window works, and the keys typed meanwhile go only to the box the work ends with when it ends
// well (the one whose text is `fim`), in the order they were typed; when the work ends otherwise they
// go nowhere. Esc (it asks to cancel) and the window's mnemonics still act.
//
// Any other box or dialog that shows while the work runs (a question that replaces or deletes
// something, an error, a notice) was not what the person typed for: it takes only the keys typed once
// it has been on the screen with the keyboard long enough to be read (TempoDeLeituraMs). The keys are
// held where they wait: on X11 by the program's keyboard (TeclasEmEspera), which reads the marks this
// object puts on the windows (PropriedadeEmTrabalho, PropriedadeCaixa), so that no key typed ahead ever
// reaches the window; where no key waits below Qt, here.
class TeclasDuranteTrabalho : public QObject
{
public:
    // On the work window while the work runs: true.
    static constexpr const char *PropriedadeEmTrabalho = "zirkEmTrabalho";
    // On a box shown while the work runs: CaixaDoFim, or CaixaLida.
    static constexpr const char *PropriedadeCaixa = "zirkCaixaDoTrabalho";
    static constexpr const char *CaixaDoFim = "fim";
    static constexpr const char *CaixaLida = "lida";
    // How long a box the work came to has had the keyboard before a key is taken for an answer to it:
    // a key typed sooner was typed before the person could have read it.
    static constexpr int TempoDeLeituraMs = 500;

    // `fim`: the text of the box that ends the work well; none when the work ends with no box.
    explicit TeclasDuranteTrabalho(QWidget &janela, const char *fim = nullptr);
    ~TeclasDuranteTrabalho() override;

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override;

private:
    bool DaJanela(const QObject &objeto) const;
    void Mostrada(QWidget &caixa);
    void Entregar(QObject &destino);

    QWidget &m_janela;
    QString m_fim;
    // The box the work ended well with, once it shows: the keys the window gets meanwhile go to it.
    QPointer<QWidget> m_caixaDoFim;
    std::vector<std::unique_ptr<QKeyEvent>> m_retidas;
};

} // namespace zirk
