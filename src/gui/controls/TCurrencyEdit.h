#pragma once

#include "base/messages/TMsgErro.h"

#include <QLineEdit>

#include <string>
#include <utility>

namespace zirk {

// The money field: it holds a value, lets the user type only characters that keep the text a number
// within MaxLength and DecimalPlaces (digits, one comma, a minus where negatives are taken; thousands
// points typed are left out; no exponent, no plus sign), shows the value plainly while it has the focus
// ("1234,5") and formatted by DisplayFormat when it has not ("1.234,50"). Every text uses ',' for decimals
// and '.' for thousands. Alterado announces an edit by the user; values set from code announce nothing.
// A value wider than the field (a total set from code beyond what a field takes) is shown whole in a
// smaller font (LarguraDeValor::Caber), never cut at its left.
class TCurrencyEdit : public QLineEdit
{
    Q_OBJECT

public:
    static constexpr const char *FormatoPadrao = ",0.00;";
    // Followed by the two ends of the range.
    static constexpr const char *MensagemFaixa = "Valor deve estar entre ";
    // What refuses a money text that is no value as it is taken, here and in a grid's cell.
    static constexpr const char *ValorInvalido = "Valor Inválido!";

    explicit TCurrencyEdit(QWidget *pai = nullptr);

    // At least as wide as the widest value a field takes, in its font (LarguraDeValor::DoCampo).
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    // The value of the text as it stands; a text that is not a number reads as MinValue, and one whose
    // points are no thousands separators as the value held.
    double Value() const;
    void SetValue(double valor);

    int MaxLength() const { return m_maxLength; }
    void SetMaxLength(int tamanho) { m_maxLength = tamanho; }
    void SetDecimalPlaces(int casas);
    void SetSomentePositivo(bool somente) { m_somentePositivo = somente; }
    void SetZeroEmpty(bool vazio);
    void SetDisplayFormat(const std::string &formato);
    void SetFaixa(double minimo, double maximo);
    void SetCheckOnExit(bool conferir) { m_conferirSaida = conferir; }
    void SetBeepOnError(bool bipar) { m_bipar = bipar; }
    // The boxes a refused value is told through; a field never handed them writes it on the error
    // output.
    void SetMensagens(TMsgErro mensagens) { m_mensagens = std::move(mensagens); }
    // Hands the boxes to every money field inside the window.
    static void EntregarMensagens(const QWidget &janela, const TMsgErro &mensagens);

    // The text the field keeps while it has the focus, and the one it shows without it.
    std::string TextoEdicao() const;
    std::string TextoFormatado() const;
    // Whether the character would be taken with the text and selection as they stand.
    bool AceitaCaractere(QChar caractere) const;

    // Takes the text into the value; with CheckOnExit, a value outside the range raises EErroZirk
    // with the range message. Every text the field takes converts (",", "-," and "-" alone are zero),
    // but one whose points are no thousands separators ("1.5", "1.2.3") raises EErroZirk with
    // "Valor Inválido!", the value held kept.
    void TomarTexto();

    // The text cleaned into a number: blanks and thousands separators out, empty becomes "0".
    static std::string Limpar(const std::string &texto);

signals:
    void Alterado();

protected:
    void keyPressEvent(QKeyEvent *evento) override;
    void focusInEvent(QFocusEvent *evento) override;
    void focusOutEvent(QFocusEvent *evento) override;
    void resizeEvent(QResizeEvent *evento) override;
    // A number dropped on the field (the calculator's display) becomes its value: only its digits,
    // minus signs and ',' count; a text without a number gives 0.
    void dragEnterEvent(QDragEnterEvent *evento) override;
    void dragMoveEvent(QDragMoveEvent *evento) override;
    void dropEvent(QDropEvent *evento) override;

private:
    double AplicarFaixa(double valor) const;
    // The text the field keeps of a value while it has the focus ("1234,5", nothing for a zero).
    std::string TextoDeEdicao(double valor) const;
    bool TextoValido(const std::string &texto) const;
    // Whether the text's points, if any, are thousands separators where they stand.
    static bool MilharesNoLugar(const std::string &texto);
    // A text as typed or pasted, its thousands points still in it.
    bool TextoAceito(const std::string &texto) const;
    void Mostrar(const std::string &texto);
    void AoEditar();
    void PorDeVolta();
    void Desfazer(QKeyEvent &evento);
    void Recusar();

    TMsgErro m_mensagens;
    double m_valor = 0;
    double m_minimo = 0;
    double m_maximo = 0;
    int m_maxLength = 14;
    int m_casas = 2;
    bool m_somentePositivo = true;
    bool m_zeroVazio = true;
    bool m_conferirSaida = false;
    bool m_bipar = true;
    std::string m_formato = FormatoPadrao;
    QString m_textoAnterior;
    // From entering the field until it is left for good: the text shown is the one being typed.
    bool m_editando = false;
};

} // namespace zirk
