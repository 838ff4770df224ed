#pragma once

#include <QDialog>
#include <QLabel>
#include <QPushButton>

namespace zirk {

// The notice on who must fill in the rural-activity demonstrative, shown when its first sheet opens.
class TfrAvisoAberturaAR : public QDialog
{
    Q_OBJECT

public:
    // `exterior`: the notice of the Exterior node, which points to the Brasil one, and the reverse.
    explicit TfrAvisoAberturaAR(bool exterior, QWidget *pai = nullptr);

    static QString Texto(bool exterior);

    QLabel *lItens = new QLabel;
    QPushButton *bOK = new QPushButton("&OK");
};

} // namespace zirk
