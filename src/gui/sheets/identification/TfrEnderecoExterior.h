#pragma once

#include "facade/IFachadaZirk.h"

#include <QDialog>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTreeWidget>

#include <string>

namespace zirk {

// The Brazilian representations abroad, of which the taxpayer living abroad picks the one nearest to
// the residence; "&Ok" takes the row selected.
class TfrEnderecoExterior : public QDialog
{
    Q_OBJECT

public:
    explicit TfrEnderecoExterior(IFachadaZirk &fachada, QWidget *pai = nullptr);

    // The code of the row selected when the form closes; empty when no row is selected.
    static std::string SelecionarRepresentacao(IFachadaZirk &fachada, QWidget *pai = nullptr);

    std::string CodigoSelecionado() const;

    QPlainTextEdit *Memo1 = new QPlainTextEdit(this);
    QTreeWidget *ListView1 = new QTreeWidget(this);
    QPushButton *OKBtn = new QPushButton(QString::fromUtf8("&Ok"), this);

protected:
    void showEvent(QShowEvent *evento) override;
};

} // namespace zirk
