#include "gui/keyboard/TecladoDoPrograma.h"

#include "gui/keyboard/MnemonicoImediato.h"

#include <QApplication>
#include <QtGui/qguiapplication_platform.h>

#include <utility>

namespace zirk {

TecladoDoPrograma::TecladoDoPrograma(QApplication &aplicacao, TeclaDeAjuda::AbrirAjuda abrirAjuda,
                                     std::vector<GanchoDeEventos> regras)
    : m_aplicacao(aplicacao)
    , m_teclaDeAjuda(std::move(abrirAjuda))
{
    if (CategoriaCaixas().isInfoEnabled())
        m_registroDeCaixas = std::make_unique<RegistroDeCaixas>();
    MnemonicoImediato::Instalar(aplicacao);
    regras.insert(regras.begin(),
                  [this](QObject &objeto, QEvent &evento) { return m_teclaDeAjuda.Tratar(objeto, evento); });
    m_ganchosDoPrograma = Acompanhar(std::move(regras));
    aplicacao.installNativeEventFilter(&m_teclasDeJanelaFechada);
    // The keys a person types wait for the window they are typed for, on a desktop whose window manager
    // gives the keyboard in its own time. Installed last, so that a key that waits reaches no other
    // filter until it is let go. Only on the X11 platform: the offscreen platform may hold a display
    // connection of its own, which no window of the program is on.
    auto *x11 = aplicacao.nativeInterface<QNativeInterface::QX11Application>();
    if (x11 && QGuiApplication::platformName() == QLatin1String("xcb") && x11->connection()) {
        m_teclasEmEspera = std::make_unique<TeclasEmEspera>(*x11->connection());
        aplicacao.installNativeEventFilter(m_teclasEmEspera.get());
        m_ativacao.ReterTeclasCom(m_teclasEmEspera.get());
    }
}

std::unique_ptr<GanchosDeEventos> TecladoDoPrograma::Acompanhar(std::vector<GanchoDeEventos> ganchos)
{
    return std::make_unique<GanchosDeEventos>(m_aplicacao, std::move(ganchos));
}

} // namespace zirk
