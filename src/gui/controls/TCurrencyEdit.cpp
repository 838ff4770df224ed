#include "gui/controls/TCurrencyEdit.h"

#include "gui/controls/FocoDevolvido.h"
#include "gui/controls/LarguraDeValor.h"
#include "gui/controls/PalavraApagada.h"

#include "base/messages/TMsgErro.h"
#include "base/text/EscalaDoNumero.h"
#include "base/text/NumeroTexto.h"
#include "base/text/Texto.h"
#include "model/common/Excecoes.h"
#include "model/common/TClasseStr.h"
#include "model/common/Validador.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMimeData>
#include <QTimer>

#include <algorithm>
#include <optional>
#include <utility>

namespace zirk {

namespace {

// No exponent and no plus sign: a text of digits is as long as the number is large, so that the limit of
// the digits before the comma is the limit of the value ("9E99" would pass it with four characters).
bool CaractereDeNumero(char c)
{
    return (c >= '0' && c <= '9') || c == '-' || c == NumeroTexto::SeparadorDecimal;
}

} // namespace

void TCurrencyEdit::EntregarMensagens(const QWidget &janela, const TMsgErro &mensagens)
{
    for (TCurrencyEdit *campo : janela.findChildren<TCurrencyEdit *>())
        campo->SetMensagens(mensagens);
}

TCurrencyEdit::TCurrencyEdit(QWidget *pai)
    : QLineEdit(pai)
{
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    connect(this, &QLineEdit::textEdited, this, [this] { AoEditar(); });
    Mostrar(TextoFormatado());
}

QSize TCurrencyEdit::sizeHint() const
{
    QSize tamanho = QLineEdit::sizeHint();
    tamanho.setWidth(std::max(tamanho.width(), LarguraDeValor::DoCampo(*this)));
    return tamanho;
}

QSize TCurrencyEdit::minimumSizeHint() const
{
    QSize tamanho = QLineEdit::minimumSizeHint();
    tamanho.setWidth(std::max(tamanho.width(), LarguraDeValor::DoCampo(*this)));
    return tamanho;
}

std::string TCurrencyEdit::Limpar(const std::string &texto)
{
    std::string limpo = Texto::Aparar(texto);
    std::erase(limpo, NumeroTexto::SeparadorMilhar);
    if (limpo.empty())
        return "0";
    return limpo;
}

double TCurrencyEdit::Value() const
{
    const std::string texto = text().toStdString();
    const auto lido = NumeroTexto::NumeroDigitado(Limpar(texto));
    if (lido && MilharesNoLugar(texto))
        return AplicarFaixa(*lido);
    // A number whose points stand where no thousands separator does is no value, refused as the field is
    // left: meanwhile the value held stands, as it does for a display format of its own (a negative in
    // parentheses), which is no typed number.
    return lido || texto == TextoFormatado() ? m_valor : m_minimo;
}

// "1.5" is neither 1,5 nor 15, and "1.2.3" no 123: a point is typed on the way to "1.500", and the text
// is judged whole when it is taken.
bool TCurrencyEdit::MilharesNoLugar(const std::string &texto)
{
    return NumeroTexto::PontosDeMilhar(Texto::Aparar(texto));
}

void TCurrencyEdit::SetValue(double valor)
{
    m_valor = AplicarFaixa(valor);
    Mostrar(hasFocus() || m_editando ? TextoEdicao() : TextoFormatado());
}

void TCurrencyEdit::SetDecimalPlaces(int casas)
{
    m_casas = std::max(0, casas);
    SetValue(m_valor);
}

void TCurrencyEdit::SetZeroEmpty(bool vazio)
{
    m_zeroVazio = vazio;
    SetValue(m_valor);
}

void TCurrencyEdit::SetDisplayFormat(const std::string &formato)
{
    m_formato = formato;
    SetValue(m_valor);
}

void TCurrencyEdit::SetFaixa(double minimo, double maximo)
{
    m_minimo = minimo;
    m_maximo = maximo;
}

std::string TCurrencyEdit::TextoEdicao() const
{
    return TextoDeEdicao(m_valor);
}

std::string TCurrencyEdit::TextoDeEdicao(double valor) const
{
    if (valor == 0 && m_zeroVazio)
        return "";
    std::string padrao = "0";
    if (m_casas > 0)
        padrao += "." + std::string(m_casas, '#');
    return NumeroTexto::FormatarPadrao(valor, padrao);
}

std::string TCurrencyEdit::TextoFormatado() const
{
    if (m_formato.empty())
        return NumeroTexto::RealParaTexto(m_valor);
    return NumeroTexto::FormatarPadrao(m_valor, m_formato);
}

bool TCurrencyEdit::AceitaCaractere(QChar caractere) const
{
    if (caractere == '-' && m_somentePositivo)
        return false;
    QString candidato = text();
    if (hasSelectedText())
        candidato.replace(selectionStart(), selectedText().size(), caractere);
    else
        candidato.insert(cursorPosition(), caractere);
    return TextoAceito(candidato.toStdString());
}

// The thousands points are left out of the number, but only where they can stand: one among the decimals
// would be dropped into another number ("12,5.3" read as 12,53).
bool TCurrencyEdit::TextoAceito(const std::string &texto) const
{
    return !PontoNosDecimais(texto) && TextoValido(Limpar(texto));
}

// The places count digits: a loss's minus is no digit, so that a loss holds as many as a gain.
bool TCurrencyEdit::TextoValido(const std::string &texto) const
{
    const size_t sinal = !texto.empty() && texto.front() == '-' ? 1 : 0;
    const std::string_view digitos = std::string_view(texto).substr(sinal);
    const auto separador = digitos.find(NumeroTexto::SeparadorDecimal);
    if (separador != std::string_view::npos) {
        if (static_cast<int>(separador) + 1 > m_maxLength - m_casas)
            return false;
        if (static_cast<int>(digitos.size() - separador - 1) > m_casas)
            return false;
    } else if (static_cast<int>(digitos.size()) > m_maxLength - m_casas - 1) {
        return false;
    }
    if (!std::all_of(texto.begin(), texto.end(), CaractereDeNumero))
        return false;
    auto numero = NumeroTexto::NumeroDigitado(texto);
    if (!numero)
        return false;
    return !(m_minimo >= 0 && m_maximo > 0 && *numero < 0);
}

void TCurrencyEdit::TomarTexto()
{
    // Every text the field takes reads as a number; another (a display format of its own, set by code)
    // keeps the value it shows.
    const std::string texto = text().toStdString();
    const std::optional<double> numero = NumeroTexto::NumeroDigitado(Limpar(texto));
    if (!numero)
        return;
    if (!MilharesNoLugar(texto))
        throw EErroZirk(ValorInvalido);
    const double lido = *numero;
    const double ajustado = AplicarFaixa(lido);
    if (m_conferirSaida && ajustado != lido)
        throw EErroZirk(std::string(MensagemFaixa) + NumeroTexto::FormatarFixo(m_minimo, m_casas) + " e "
                        + NumeroTexto::FormatarFixo(m_maximo, m_casas));
    m_valor = ajustado;
}

// Only while a range is set: a range the right way round clamps; one given upside down with a zero
// end keeps only its other end.
double TCurrencyEdit::AplicarFaixa(double valor) const
{
    if (m_maximo == m_minimo)
        return valor;
    if (m_maximo > m_minimo)
        return std::clamp(valor, m_minimo, m_maximo);
    if (m_maximo == 0 && valor < m_minimo)
        return m_minimo;
    if (m_minimo == 0 && valor > m_maximo)
        return m_maximo;
    return valor;
}

void TCurrencyEdit::Mostrar(const std::string &texto)
{
    m_textoAnterior = QString::fromStdString(texto);
    setText(m_textoAnterior);
    LarguraDeValor::Caber(*this);
}

void TCurrencyEdit::resizeEvent(QResizeEvent *evento)
{
    QLineEdit::resizeEvent(evento);
    LarguraDeValor::Caber(*this);
}

// Every edit of the person (a key, a paste, a cut, an undo) is judged whole, as each key is: a negative
// where no minus is allowed is put back and told, whatever its size, as a dropped one is; any other text
// that is no number the field takes is put back with a beep; the value stored before is never lost to a
// paste.
void TCurrencyEdit::AoEditar()
{
    const std::string limpo = Limpar(text().toStdString());
    const bool comMenos = m_somentePositivo && limpo.find('-') != std::string::npos;
    if (comMenos && NumeroTexto::NumeroDigitado(limpo).value_or(0) < 0) {
        PorDeVolta();
        m_mensagens.MostrarErro("%s", {std::string(Validador::ValorNegativo)});
        return;
    }
    if (comMenos || !TextoAceito(text().toStdString())) {
        PorDeVolta();
        Recusar();
        return;
    }
    m_textoAnterior = text();
    LarguraDeValor::Caber(*this);
    emit Alterado();
}

void TCurrencyEdit::PorDeVolta()
{
    Mostrar(m_textoAnterior.toStdString());
    selectAll();
}

void TCurrencyEdit::Recusar()
{
    if (m_bipar)
        QApplication::beep();
}

void TCurrencyEdit::keyPressEvent(QKeyEvent *evento)
{
    if (evento->key() == Qt::Key_Escape) {
        Desfazer(*evento);
        return;
    }
    // A word taken out across the comma would leave its decimals as integer digits ("1234,|56" and
    // Ctrl+Backspace gave 123456): the run the key takes away is judged, and a key that would change the
    // number's scale is refused. Over a selection the key comes as Backspace or Delete
    // (PalavraSobreASelecao).
    if (evento->matches(QKeySequence::DeleteStartOfWord) || evento->matches(QKeySequence::DeleteEndOfWord)) {
        if (!ApagarPalavra(*this, *evento).mantemEscala) {
            Recusar();
            evento->accept();
            return;
        }
        QLineEdit::keyPressEvent(evento);
        return;
    }
    // Only a character that writes something is judged: Delete comes as a control character of its own.
    const QString texto = evento->text();
    const bool comando = evento->modifiers() & (Qt::ControlModifier | Qt::AltModifier);
    if (!comando && texto.size() == 1 && texto[0].isPrint() && !AceitaCaractere(texto[0])) {
        Recusar();
        evento->accept();
        return;
    }
    QLineEdit::keyPressEvent(evento);
}

// Escape puts back the value the field held before it was typed into, and stores it again, so that
// what is shown is what is kept; with nothing typed it is the window's (a dialog closes).
void TCurrencyEdit::Desfazer(QKeyEvent &evento)
{
    if (text() == QString::fromStdString(TextoEdicao())) {
        evento.ignore();
        return;
    }
    Mostrar(TextoEdicao());
    selectAll();
    evento.accept();
    emit Alterado();
}

// The focus given back while the field was being left (a box of the sheet's check, a window that
// took the activation) finds the text still being typed, not yet taken as the value: it stays.
void TCurrencyEdit::focusInEvent(QFocusEvent *evento)
{
    QLineEdit::focusInEvent(evento);
    if (!std::exchange(m_editando, true))
        Mostrar(TextoEdicao());
    if (evento->reason() == Qt::TabFocusReason || evento->reason() == Qt::BacktabFocusReason)
        selectAll();
}

// The value is taken before the field is left; a refusal keeps the field, with its text selected. It is
// told once the event that took the focus is over: a box opened inside it (the menu bar reached by Alt,
// a shortcut) would run the program's loop while that control is still half-way through its own
// handling.
void TCurrencyEdit::focusOutEvent(QFocusEvent *evento)
{
    try {
        TomarTexto();
    } catch (const EErroZirk &erro) {
        m_editando = false;
        QLineEdit::focusOutEvent(evento);
        QTimer::singleShot(0, this, [this, mensagem = std::string(erro.what())] {
            m_mensagens.MostrarErro("%s", {mensagem});
            DevolverFocoAoCampo(*this);
        });
        return;
    }
    QLineEdit::focusOutEvent(evento);
    // The focus given back to the field meanwhile (or still its window's, gone to another window):
    // the field is still being edited and shows the value as typed, its whole text still selected when it
    // was (a box over the field just entered, the correction to be typed after it).
    if (window()->focusWidget() == this) {
        const bool tudo = hasSelectedText() && selectedText() == text();
        Mostrar(TextoEdicao());
        if (tudo)
            selectAll();
        return;
    }
    m_editando = false;
    Mostrar(TextoFormatado());
    setCursorPosition(0);
}

void TCurrencyEdit::dragEnterEvent(QDragEnterEvent *evento)
{
    dragMoveEvent(evento);
}

void TCurrencyEdit::dragMoveEvent(QDragMoveEvent *evento)
{
    if (evento->mimeData()->hasText() && !isReadOnly())
        evento->acceptProposedAction();
    else
        evento->ignore();
}

void TCurrencyEdit::dropEvent(QDropEvent *evento)
{
    if (!evento->mimeData()->hasText() || isReadOnly()) {
        evento->ignore();
        return;
    }
    evento->acceptProposedAction();
    setFocus();
    // A number dropped is held to what the field takes, as a paste is: refused, the value stays.
    const double valor = TClasseStr::ConverterTextoParaValor(evento->mimeData()->text().toStdString(),
                                                             NumeroTexto::SeparadorDecimal);
    if (m_somentePositivo && valor < 0) {
        m_mensagens.MostrarErro("%s", {std::string(Validador::ValorNegativo)});
        return;
    }
    if (!TextoValido(Limpar(TextoDeEdicao(AplicarFaixa(valor))))) {
        Recusar();
        return;
    }
    SetValue(valor);
    m_textoAnterior = text();
    emit Alterado();
}

} // namespace zirk
