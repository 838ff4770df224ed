#pragma once

#include "base/messages/TMsgErro.h"

#include <QDialog>
#include <QLabel>
#include <QPushButton>

#include <functional>
#include <string>

namespace zirk {

// The start screen of an import: what the import brings and from where, and the buttons "&Seleção"
// (the selection screen), "&Fechar" (nothing imported) and "&Ajuda", each explained beside it. Each
// import gives its texts and what "&Seleção" runs; the screen closes after it.
class TFMImportacaoTelaInicialGenerica : public QDialog
{
    Q_OBJECT

public:
    // The modal result of "&Fechar".
    static constexpr int ResultadoFechar = 3;

    struct Textos
    {
        std::string caption, cabecalho, explicativo, btSel, btFechar, btAjuda;
        int contextoAjuda = 0;
    };

    TFMImportacaoTelaInicialGenerica(const Textos &textos, std::function<void()> aoSelecionar,
                                     QWidget *pai = nullptr);

    // Shows the screen modally. "&Seleção" runs `aoSelecionar`; with a `pergunta` (data the import
    // would replace), only once it is answered "Sim".
    static void Executar(const Textos &textos, const char *pergunta, const TMsgErro &mensagens,
                         std::function<void()> aoSelecionar, QWidget *pai);

    QLabel *lbCabecalho() const { return m_lbCabecalho; }
    QLabel *lbTextoExplicativo() const { return m_lbTextoExplicativo; }
    QPushButton *bbSelecao() const { return m_bbSelecao; }
    QPushButton *bbRetorna() const { return m_bbRetorna; }
    QPushButton *bbAjuda() const { return m_bbAjuda; }

private:
    void bbSelecaoClick();

    QLabel *m_lbCabecalho;
    QLabel *m_lbTextoExplicativo;
    QPushButton *m_bbSelecao;
    QPushButton *m_bbRetorna;
    QPushButton *m_bbAjuda;
    std::function<void()> m_aoSelecionar;
};

} // namespace zirk
