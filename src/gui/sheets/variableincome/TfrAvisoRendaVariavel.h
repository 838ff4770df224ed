#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

namespace zirk {

// Who must fill the variable-income demonstrative: shown when its sheet loads, while the sheets'
// opening boxes are wanted.
class TfrAvisoRendaVariavel : public QDialog
{
    Q_OBJECT

public:
    static constexpr const char *Texto
        = "Este demonstrativo deve ser preenchido pelo contribuinte pessoa física,  residente ou "
          "domiciliado no Brasil, que durante o ano-calendário de 2006 efetuou no Brasil:";
    static constexpr const char *Titulo = "DEMONSTRATIVO DE RENDA VARIÁVEL";

    explicit TfrAvisoRendaVariavel(QWidget *pai = nullptr);

    QLabel *lTitulo() const { return m_titulo; }
    QLabel *lTexto() const { return m_texto; }
    QLabel *lItens() const { return m_itens; }
    QPushButton *bOK() const { return m_ok; }

    // Shows the notice modally, centred on the main window, and frees it.
    static void Mostrar(QWidget *principal);

private:
    QLabel *m_titulo;
    QLabel *m_texto;
    QLabel *m_itens;
    QPushButton *m_ok;
};

} // namespace zirk
