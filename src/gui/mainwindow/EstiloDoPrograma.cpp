/*
 * Answers two of the style's questions itself and passes the others to the base style. The
 * overflow buttons get a cached icon whose picture is fetched later through FiguraAdiada, and the
 * duration of widget animations is zero.
 */
#include "gui/mainwindow/EstiloDoPrograma.h"

#include "gui/mainwindow/FiguraAdiada.h"

#include <QGuiApplication>
#include <QPointer>
#include <QStyleOption>

namespace zirk {

QIcon EstiloDoPrograma::standardIcon(StandardPixmap figura, const QStyleOption *opcao,
                                     const QWidget *widget) const
{
    if (figura != SP_ToolBarHorizontalExtensionButton && figura != SP_ToolBarVerticalExtensionButton)
        return QProxyStyle::standardIcon(figura, opcao, widget);
    // Without an option to tell the direction, the application's own is used, so the key of the
    // cache is complete either way.
    const Qt::LayoutDirection direcao = opcao ? opcao->direction : QGuiApplication::layoutDirection();
    QIcon &guardada = m_extensoes[{figura, direcao}];
    if (guardada.isNull()) {
        // The style's own picture, asked of it when the button is first drawn; none once the style
        // is gone.
        QPointer<QStyle> base(baseStyle());
        // The caller's option may be gone by the time the picture is drawn, so the direction alone
        // is kept and a fresh option is built from it.
        guardada = QIcon(new FiguraAdiada([base, figura, direcao] {
            QStyleOption opcaoDaFigura;
            opcaoDaFigura.direction = direcao;
            return base ? base->standardIcon(figura, &opcaoDaFigura) : QIcon();
        }));
    }
    return guardada;
}

int EstiloDoPrograma::styleHint(StyleHint dica, const QStyleOption *opcao, const QWidget *widget,
                                QStyleHintReturn *retorno) const
{
    if (dica == SH_Widget_Animation_Duration)
        return 0;
    return QProxyStyle::styleHint(dica, opcao, widget, retorno);
}

} // namespace zirk
