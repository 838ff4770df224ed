#include "gui/keyboard/TeclasAdiante.h"

#include "gui/keyboard/TeclasDaJanelaEmTrabalho.h"

#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QWidget>

#include <functional>
#include <utility>

namespace zirk {

namespace {

using Trabalho = MarcaDeJanela::Trabalho;

// Opens each box through another presenter, the work told meanwhile that the box that shows is its end.
class ApresentadorDoFim : public IApresentadorMensagens
{
public:
    using Pedida = std::function<void(bool pedida)>;

    ApresentadorDoFim(std::shared_ptr<IApresentadorMensagens> apresentador, Pedida pedida)
        : m_apresentador(std::move(apresentador))
        , m_pedida(std::move(pedida))
    {
    }

    ResultadoModal Apresentar(const PedidoMensagem &pedido) override
    {
        m_pedida(true);
        const ResultadoModal resultado = m_apresentador->Apresentar(pedido);
        m_pedida(false);
        return resultado;
    }

private:
    std::shared_ptr<IApresentadorMensagens> m_apresentador;
    Pedida m_pedida;
};

bool JanelaQueTomaOTeclado(const QObject &objeto)
{
    if (qobject_cast<const QDialog *>(&objeto))
        return true;
    const auto *janela = qobject_cast<const QWidget *>(&objeto);
    return janela && janela->isWindow() && janela->windowType() == Qt::Window;
}

} // namespace

TeclasAdiante::TeclasAdiante(QWidget &janela, Trabalho marca)
    : m_janela(&janela)
    , m_marca(marca)
{
    MarcaDeJanela::Marcar(janela, marca);
    qApp->installEventFilter(this);
}

TeclasAdiante::TeclasAdiante(QWidget &janela, DaJanela daJanela)
    : TeclasAdiante(janela, daJanela == DaJanela::Nenhuma ? Trabalho::SemTeclas : Trabalho::EscEMnemonicos)
{
}

TeclasAdiante::TeclasAdiante(QWidget &janela, AteAProximaJanela)
    : TeclasAdiante(janela, Trabalho::AteAProximaJanela)
{
    m_fimNaProximaJanela = true;
}

// The messages may outlive the work: a box opened through them once it is over ends nothing.
TMsgErro TeclasAdiante::CaixasDoFim(const TMsgErro &mensagens)
{
    return TMsgErro(std::make_shared<ApresentadorDoFim>(
        mensagens.Apresentador(), [trabalho = QPointer<TeclasAdiante>(this)](bool pedida) {
            if (trabalho)
                trabalho->m_caixaDoFimPedida = pedida;
        }));
}

// A work's keys still held were typed for a box that never came: they go nowhere. Up to the next window,
// with none shown, the keys go on to the window as its mark goes.
TeclasAdiante::~TeclasAdiante()
{
    Terminar();
}

void TeclasAdiante::Terminar()
{
    qApp->removeEventFilter(this);
    if (m_janela)
        MarcaDeJanela::Marcar(*m_janela, Trabalho::Nenhum);
    m_janela = nullptr;
}

bool TeclasAdiante::NaJanela(const QObject &objeto) const
{
    return m_janela && objeto.isWidgetType() && static_cast<const QWidget &>(objeto).window() == m_janela;
}

bool TeclasAdiante::eventFilter(QObject *objeto, QEvent *evento)
{
    const QEvent::Type tipo = evento->type();
    // A box, a dialog or a window of its own (the pending issues'): the window that takes the keys next (a
    // tool tip or a menu shown meanwhile does not).
    if (tipo == QEvent::Show && JanelaQueTomaOTeclado(*objeto) && objeto != m_janela) {
        Mostrada(static_cast<QWidget &>(*objeto));
        return false;
    }
    // Up to the next window the keys Qt already had for the window were typed before the entering.
    if ((tipo != QEvent::KeyPress && tipo != QEvent::KeyRelease) || !NaJanela(*objeto))
        return false;
    const auto &tecla = *static_cast<QKeyEvent *>(evento);
    if (!MarcaDeJanela::ParaOFimDoTrabalho(m_marca, TeclasDaJanelaEmTrabalho::DaJanela(tecla)))
        return false;
    m_retidas.push_back(std::unique_ptr<QKeyEvent>(tecla.clone()));
    // Typed after the box that ends the work showed, before it had the keyboard.
    if (m_caixaDoFim && m_caixaDoFim->isVisible())
        Entregar(*m_caixaDoFim);
    return true;
}

// The box that ends the work is the one opened through CaixasDoFim (here, or in a work within this one,
// which marked it first); any other box is one to be read. A box that box opens in its turn (its help) is
// one to be read too.
void TeclasAdiante::Mostrada(QWidget &caixa)
{
    const bool fim = m_fimNaProximaJanela || std::exchange(m_caixaDoFimPedida, false)
        || MarcaDeJanela::CaixaDe(caixa.windowHandle()) == MarcaDeJanela::Caixa::FimDoTrabalho;
    if (!fim) {
        MarcaDeJanela::Marcar(caixa, MarcaDeJanela::Caixa::Lida);
        m_mostrouCaixaLida = true;
        return;
    }
    MarcaDeJanela::Marcar(caixa, MarcaDeJanela::Caixa::FimDoTrabalho);
    m_caixaDoFim = &caixa;
    Entregar(caixa);
    if (m_fimNaProximaJanela)
        Terminar();
}

// Posted, so that they come after the box has shown and taken its focus, in their order.
void TeclasAdiante::Entregar(QObject &destino)
{
    for (auto &tecla : m_retidas)
        QCoreApplication::postEvent(&destino, tecla.release());
    m_retidas.clear();
}

} // namespace zirk
