#pragma once

class QWidget;

namespace zirk {

// Places a small window centred on the main window (left where it is without one).
void CentrarJanela(QWidget &janela, const QWidget *principal);

} // namespace zirk
