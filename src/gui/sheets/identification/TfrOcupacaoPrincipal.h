#pragma once

#include "facade/IFachadaZirk.h"

#include <QDialog>
#include <QTreeWidget>

#include <map>
#include <string>

namespace zirk {

// The principal occupations as a tree of two levels; a click (or Enter) on an occupation of the
// second level chooses it and closes the form.
class TfrOcupacaoPrincipal : public QDialog
{
    Q_OBJECT

public:
    static constexpr const char *SemEscolha = "-1";

    explicit TfrOcupacaoPrincipal(IFachadaZirk &fachada, QWidget *pai = nullptr);

    // The code of the occupation chosen, or "-1" when the form was closed without a choice.
    static std::string SelecionarOcupacaoPrincipal(IFachadaZirk &fachada, QWidget *pai = nullptr);

    QTreeWidget *tvOcupacaoPrincipal = new QTreeWidget(this);
    const std::string &Resultado() const { return m_resultado; }

    void tvOcupacaoPrincipalClick();

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override;

private:
    void Preencher(IFachadaZirk &fachada);

    // The text of each second-level node and the code of its occupation.
    std::map<QString, std::string> m_ocupacoes;
    std::string m_resultado = SemEscolha;
};

} // namespace zirk
