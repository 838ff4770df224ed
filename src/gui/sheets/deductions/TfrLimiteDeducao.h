#pragma once

#include <QDialog>
#include <QLabel>
#include <QPushButton>

#include <string>
#include <utility>
#include <vector>

namespace zirk {

// Why the deductions typed on the payments sheet go beyond their legal limit, with the figures of
// the declaration: the private pension with Fapi (at most 12% of the taxable income) or the incentive
// donations (at most 6% of the tax).
class TfrLimiteDeducao : public QDialog
{
    Q_OBJECT

public:
    using Linhas = std::vector<std::pair<std::string, double>>;

    static void MostrarLimitePrevidenciaPrivada(double rendimentoTributavel, double permitido,
                                                double previdencia, double fapi, QWidget *pai);
    static void MostrarLimiteIncentivo(double permitido, double imposto, double audiovisual, double cultura,
                                       double crianca, QWidget *pai);

    // The demonstrative's rows, as shown: label and amount.
    std::vector<std::pair<std::string, std::string>> Demonstrativo() const;

    QLabel *lSegundo = new QLabel;
    QPushButton *bOk = new QPushButton("OK");

private:
    struct Textos
    {
        const char *objeto;
        const char *caption;
        const char *titulo;
        const char *primeiro;
        const char *fecho;
    };

    TfrLimiteDeducao(const Textos &textos, double total, double permitido, const Linhas &linhas,
                     QWidget *pai);

    std::vector<std::pair<QLabel *, QLabel *>> m_linhas;
};

} // namespace zirk
