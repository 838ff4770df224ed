#pragma once

#include "base/messages/TMsgErro.h"
#include <QDialog>
#include <QLabel>
#include <QPushButton>

#include <string>

namespace zirk {

// What the law asks of a deduction of private pension (code "13") or of Fapi (code "14"), told when
// the user leaves the code of such a payment, with a link to what it asks when the plan is a
// dependant's.
class TFrPagamentosQuadro17_8_1 : public QDialog
{
    Q_OBJECT

public:
    // The link's text shows through `mensagens`.
    TFrPagamentosQuadro17_8_1(const std::string &codigo, TMsgErro mensagens, QWidget *pai = nullptr);

    static void Mostrar(const std::string &codigo, const TMsgErro &mensagens, QWidget *pai);

    // The text of the link, for the codes "13" and "14".
    static std::string TextoDependente(const std::string &codigo);

    QLabel *lTexto = new QLabel;
    QLabel *lCliqueAqui = new QLabel("<a href=\"#\">clique aqui</a>");
    QPushButton *bOk = new QPushButton("OK");

private:
    std::string m_codigo;
    TMsgErro m_mensagens;
};

} // namespace zirk
