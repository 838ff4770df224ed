#pragma once

#include "gui/controls/TBevelLabel.h"

#include <QDialog>

namespace zirk {

// The notice that the tax paid abroad exceeds its legal limit: the tax due with and without the
// income from abroad and their difference, which the summary takes instead of the typed value.
class TfrAvisoExterior : public QDialog
{
    Q_OBJECT

public:
    TfrAvisoExterior(double com, double sem, QWidget *pai = nullptr);

    TBevelLabel *bvlAvisoExteriorCom;
    TBevelLabel *bvlAvisoExteriorSem;
    TBevelLabel *bvlAvisoExteriorDiferenca;
};

} // namespace zirk
