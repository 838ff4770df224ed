#pragma once

#include <QDialog>
#include <QStringList>
#include <QTimer>

class QLabel;
class QListWidget;
class QPushButton;
class QStackedWidget;

namespace zirk {

class AnimacaoSobre;

// The about box: the program's name and version beside its animated picture; a click on the picture
// swaps the texts for the credits, which scroll up through their frame until the next click.
class TfmSobre : public QDialog
{
    Q_OBJECT

public:
    static constexpr int IntervaloCreditos = 35; // milliseconds

    TfmSobre(const QString &versao, QWidget *pai);

    AnimacaoSobre *Animacao() const { return m_animacao; }
    QWidget *PanNomes() const { return m_panNomes; }
    bool CreditosVisiveis() const;
    void AlternarCreditos();
    void PassoCreditos();
    QLabel *LabVersao() const { return m_labVersao; }
    QPushButton *bOk() const { return m_ok; }

private:
    QWidget *MontarTextos();
    QWidget *MontarCreditos();
    void AcrescentarCredito(const QString &linha);

    AnimacaoSobre *m_animacao;
    QStackedWidget *m_paginas;
    QWidget *m_moldura;
    QWidget *m_panNomes;
    QListWidget *m_listBox;
    QLabel *m_labVersao = nullptr;
    QPushButton *m_ok;
    QTimer m_relogio;
};

namespace Sobreu {
// Shows the about box modally, centred on the main window, and frees it.
void MostrarSobre(const QString &versao, QWidget *principal);
} // namespace Sobreu

} // namespace zirk
