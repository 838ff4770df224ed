#pragma once

#include <QIcon>
#include <QProxyStyle>

#include <map>
#include <utility>

namespace zirk {

// The desktop's style, giving the picture of the tool bars' overflow button without reading it: every
// tool bar makes that button when it is built, and the style would read the picture's files (three
// sizes) for each of the main window's seven bars, though the button shows only when a bar does not
// fit. The picture is read when it is first drawn, once for every bar.
// Without animations: the program's windows have no docks, movable bars nor movable tabs to animate,
// and the main window would place each of its bars through an animation of no length at every layout.
class EstiloDoPrograma : public QProxyStyle
{
public:
    QIcon standardIcon(StandardPixmap figura, const QStyleOption *opcao = nullptr,
                       const QWidget *widget = nullptr) const override;
    int styleHint(StyleHint dica, const QStyleOption *opcao = nullptr, const QWidget *widget = nullptr,
                  QStyleHintReturn *retorno = nullptr) const override;

private:
    // By picture and writing direction (the right-to-left one is mirrored).
    mutable std::map<std::pair<StandardPixmap, Qt::LayoutDirection>, QIcon> m_extensoes;
};

} // namespace zirk
