#include "gui/controls/LarguraDeValor.h"

#include "gui/controls/TBevelLabel.h"

#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>

#include <algorithm>
#include <cmath>
#include <utility>

namespace zirk {

namespace {

// Qt's line keeps 2 pixels between its text and its contents' edges, and draws its cursor one pixel
// past the text.
constexpr int MargemDaLinha = 2;
constexpr int Cursor = 1;

// The font of a control while a smaller one shows a text that does not fit it at its own.
class FonteDoControle : public QObject
{
public:
    static constexpr const char *Nome = "zirkFonteDoControle";

    explicit FonteDoControle(QWidget &controle)
        : QObject(&controle)
    {
        setObjectName(Nome);
    }

    // The text at the room the control has: a control that never showed a smaller font is left alone
    // while the text fits it.
    static void Caber(QWidget &controle, const QString &texto, int espaco)
    {
        // Only this class names its objects so (it has no meta-object of its own to be looked for by).
        auto *estado
            = static_cast<FonteDoControle *>(controle.findChild<QObject *>(Nome, Qt::FindDirectChildrenOnly));
        const QFont base = estado ? estado->Base(controle) : controle.font();
        const QFont fonte = LarguraDeValor::FonteQueCabe(base, texto, espaco);
        if (!estado && fonte == base)
            return;
        if (!estado)
            estado = new FonteDoControle(controle);
        estado->Mostrar(controle, fonte);
    }

    static const FonteDoControle *De(const QWidget &controle)
    {
        return static_cast<const FonteDoControle *>(
            controle.findChild<const QObject *>(Nome, Qt::FindDirectChildrenOnly));
    }

    // The control's own font, whatever smaller one it shows.
    QFont Base(const QWidget &controle) const { return m_reduzida ? m_base : controle.font(); }

private:
    void Mostrar(QWidget &controle, const QFont &fonte)
    {
        const QFont base = Base(controle);
        if (fonte == base) {
            if (!std::exchange(m_reduzida, false))
                return;
            // A font the control only inherited stays inherited.
            controle.setFont(m_explicita ? m_base : QFont());
            return;
        }
        if (!m_reduzida) {
            m_base = controle.font();
            m_explicita = controle.testAttribute(Qt::WA_SetFont);
            m_reduzida = true;
        }
        if (controle.font() != fonte)
            controle.setFont(fonte);
    }

    QFont m_base;
    bool m_explicita = false;
    bool m_reduzida = false;
};

QStyleOptionFrame OpcoesDaLinha(const QLineEdit &campo)
{
    QStyleOptionFrame opcoes;
    opcoes.initFrom(&campo);
    opcoes.rect = campo.contentsRect();
    opcoes.lineWidth
        = campo.hasFrame() ? campo.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opcoes, &campo) : 0;
    opcoes.midLineWidth = 0;
    opcoes.state |= QStyle::State_Sunken;
    if (campo.isReadOnly())
        opcoes.state |= QStyle::State_ReadOnly;
    opcoes.features = QStyleOptionFrame::None;
    return opcoes;
}

// The label's indent, as QLabel counts it: half an "x" for a framed label given none.
int Recuo(const QLabel &rotulo)
{
    if (rotulo.indent() >= 0)
        return rotulo.indent();
    return rotulo.frameWidth() > 0 ? rotulo.fontMetrics().horizontalAdvance(QLatin1Char('x')) / 2 : 0;
}

} // namespace

QString LarguraDeValor::MaisLargo(const QFontMetrics &medidas)
{
    QChar digito = QLatin1Char('0');
    for (char c = '1'; c <= '9'; ++c)
        if (medidas.horizontalAdvance(QLatin1Char(c)) > medidas.horizontalAdvance(digito))
            digito = QLatin1Char(c);
    QString inteiros;
    for (int i = 0; i < DigitosInteiros; ++i) {
        if (i > 0 && (DigitosInteiros - i) % 3 == 0)
            inteiros += QLatin1Char('.');
        inteiros += digito;
    }
    return QLatin1Char('-') + inteiros + QLatin1Char(',') + QString(Decimais, digito);
}

int LarguraDeValor::Texto(const QFontMetrics &medidas)
{
    return medidas.horizontalAdvance(MaisLargo(medidas));
}

int LarguraDeValor::EspacoDoCampo(const QLineEdit &campo)
{
    const QStyleOptionFrame opcoes = OpcoesDaLinha(campo);
    const QRect conteudo = campo.style()->subElementRect(QStyle::SE_LineEditContents, &opcoes, &campo);
    const QMargins margens = campo.textMargins();
    return conteudo.width() - margens.left() - margens.right() - 2 * MargemDaLinha - Cursor;
}

QFont LarguraDeValor::FonteBase(const QWidget &controle)
{
    const FonteDoControle *estado = FonteDoControle::De(controle);
    return estado ? estado->Base(controle) : controle.font();
}

int LarguraDeValor::DoCampo(const QLineEdit &campo)
{
    // What the line keeps around its text is the same at any width.
    return Texto(QFontMetrics(FonteBase(campo))) + campo.width() - EspacoDoCampo(campo);
}

int LarguraDeValor::EspacoDoRotulo(const QLabel &rotulo)
{
    return rotulo.contentsRect().width() - 2 * rotulo.margin() - Recuo(rotulo);
}

int LarguraDeValor::DoRotulo(const QLabel &rotulo)
{
    return Texto(QFontMetrics(FonteBase(rotulo))) + rotulo.width() - EspacoDoRotulo(rotulo);
}

int LarguraDeValor::DoValor(const TBevelLabel &valor)
{
    return DoRotulo(*valor.BLabel()) + valor.width() - valor.BLabel()->width();
}

int LarguraDeValor::DaColuna(const QFontMetrics &medidas, int margens)
{
    return Texto(medidas) + margens;
}

void LarguraDeValor::Ajustar(QLabel &rotulo)
{
    rotulo.ensurePolished();
    rotulo.setMinimumWidth(std::max(rotulo.minimumWidth(), DoRotulo(rotulo)));
}

QFont LarguraDeValor::FonteQueCabe(const QFont &fonte, const QString &texto, int largura)
{
    const int natural = QFontMetrics(fonte).horizontalAdvance(texto);
    if (natural <= largura || texto.isEmpty())
        return fonte;
    QFont menor = fonte;
    const bool emPontos = fonte.pointSizeF() > 0;
    const double passo = emPontos ? 0.25 : 1;
    const double original = emPontos ? fonte.pointSizeF() : fonte.pixelSize();
    // From the size in proportion to the room (a font's width is nearly so), down until it fits.
    double tamanho = std::floor(original * std::max(largura, 1) / natural / passo) * passo + passo;
    tamanho = std::min(tamanho, original - passo);
    for (; tamanho >= passo; tamanho -= passo) {
        if (emPontos)
            menor.setPointSizeF(tamanho);
        else
            menor.setPixelSize(static_cast<int>(tamanho));
        if (QFontMetrics(menor).horizontalAdvance(texto) <= largura)
            return menor;
    }
    return menor;
}

void LarguraDeValor::Caber(QLineEdit &campo)
{
    FonteDoControle::Caber(campo, campo.text(), EspacoDoCampo(campo));
}

void LarguraDeValor::Caber(QLabel &rotulo)
{
    FonteDoControle::Caber(rotulo, rotulo.text(), EspacoDoRotulo(rotulo));
}

} // namespace zirk
