/*
 * Wraps a message presenter so that the first dialog shown during each call carries the Aviso
 * mark. An application-wide event filter does the marking and lives just as long as the call,
 * while the request and its result pass through unchanged.
 */
#include "gui/keyboard/AvisoNoCaminho.h"

#include "gui/keyboard/MarcaDeJanela.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>

#include <memory>
#include <utility>

namespace zirk {

namespace {

// Marks the dialog that shows while it lives: the box its presenter opens.
class MarcaDaCaixa : public QObject
{
public:
    MarcaDaCaixa() { qApp->installEventFilter(this); }
    ~MarcaDaCaixa() override { qApp->removeEventFilter(this); }

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override
    {
        if (evento->type() == QEvent::Show)
            if (auto *caixa = qobject_cast<QDialog *>(objeto)) {
                MarcaDeJanela::Marcar(*caixa, MarcaDeJanela::Caixa::Aviso);
                // One dialog per call is marked: with the filter gone, a second one opened before
                // the presenter returns is left as it is.
                qApp->removeEventFilter(this);
            }
        return false;
    }
};

class ApresentadorDeAvisos : public IApresentadorMensagens
{
public:
    explicit ApresentadorDeAvisos(std::shared_ptr<IApresentadorMensagens> apresentador)
        : m_apresentador(std::move(apresentador))
    {
    }

    ResultadoModal Apresentar(const PedidoMensagem &pedido) override
    {
        // Made before the call, since the box shows inside it.
        const MarcaDaCaixa marca;
        return m_apresentador->Apresentar(pedido);
    }

private:
    std::shared_ptr<IApresentadorMensagens> m_apresentador;
};

} // namespace

TMsgErro AvisoNoCaminho::Mensagens(const TMsgErro &mensagens)
{
    return TMsgErro(std::make_shared<ApresentadorDeAvisos>(mensagens.Apresentador()));
}

} // namespace zirk
