#pragma once

#include <QGridLayout>
#include <QLineEdit>
#include <QString>
#include <QWidget>

namespace zirk {

// The numbered lines of an income sheet laid out in a grid, one a row: the line's number, its text
// wrapped in the stretching column, the field and, when given, the button that opens the list
// itemising it.
class LinhasNumeradas
{
public:
    explicit LinhasNumeradas(QGridLayout *grade);

    void Acrescentar(const char *numero, const QString &texto, QWidget *campo, QWidget *botao = nullptr);
    // The line "Outros (especifique)", whose description is typed beside its text.
    void AcrescentarOutros(const char *numero, QLineEdit *descricao, QWidget *campo, QWidget *botao);

private:
    void Linha(const char *numero, QWidget *texto, QWidget *campo, QWidget *botao);

    QGridLayout *m_grade;
    int m_linha = 0;
};

} // namespace zirk
