/*
 * Lays out the pending issues as stacked lines inside a scroll area and lets the mouse or the keys
 * pick one. Preencher empties the list, then adds titles and links through Adicionar, which places
 * each line at m_topo and moves it down. The keys move m_realcada, an index into m_linhas that the
 * lines read back through Realcada when they paint, so the two must change together.
 */
#include "gui/common/TPanelLink.h"

#include "base/messages/TMsgErro.h"

#include <QKeyEvent>
#include <QPointer>
#include <QTimer>

namespace zirk {

TPanelLink::TPanelLink(QWidget *pai)
    : QScrollArea(pai)
    , m_conteudo(new QWidget)
{
    setObjectName("lstPendencias");
    setFrameShape(QFrame::NoFrame);
    setWidgetResizable(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_conteudo->setAutoFillBackground(true);
    QPalette paleta = m_conteudo->palette();
    paleta.setColor(QPalette::Window, Qt::white);
    m_conteudo->setPalette(paleta);
    setWidget(m_conteudo);
    setFocusPolicy(Qt::StrongFocus);
    Limpar();
}

TPanelLink::~TPanelLink()
{
    // The lines hold a reference to this panel, so they are deleted while its members still exist.
    Limpar();
}

QPixmap TPanelLink::Imagem(int indice) const
{
    if (indice < 0 || indice >= static_cast<int>(m_imagens.size()))
        return {};
    return m_imagens[indice];
}

int TPanelLink::AlturaDoTexto(const QString &texto)
{
    // Division rounded up: 110 characters give 1 run and 18 pixels, 111 give 2 and 36, and an
    // empty text gives 0, which Adicionar hides.
    const int trechos = (static_cast<int>(texto.size()) + CaracteresPorTrecho - 1) / CaracteresPorTrecho;
    return trechos * AlturaPorTrecho;
}

TLabelLink *TPanelLink::Adicionar(const QString &texto, int indiceImagem, std::optional<Pendencia> pendencia)
{
    auto *linha = new TLabelLink(*this, m_conteudo);
    const int altura = AlturaDoTexto(texto);
    linha->SetPendencia(std::move(pendencia));
    linha->SetIndiceImagem(indiceImagem);
    linha->SetTexto(texto);
    linha->setGeometry(0, m_topo, Largura(), altura);
    linha->setVisible(altura > 0);
    connect(linha, &TLabelLink::Clicado, this, &TPanelLink::OnClickLink);
    m_linhas.push_back(linha);
    m_topo += altura;
    // The scroll area resizes its content to the viewport, so this minimum is what makes a longer
    // list scroll.
    m_conteudo->setMinimumHeight(m_topo);
    return linha;
}

// The lines span the visible width; long texts wrap instead of scrolling sideways.
int TPanelLink::Largura() const
{
    return viewport()->width();
}

void TPanelLink::resizeEvent(QResizeEvent *evento)
{
    QScrollArea::resizeEvent(evento);
    // Only the width follows the panel; the height depends on the number of characters, so the
    // positions below stay valid.
    for (TLabelLink *linha : m_linhas)
        linha->resize(Largura(), linha->height());
}

const TLabelLink *TPanelLink::Realcada() const
{
    return m_realcada >= 0 && m_realcada < static_cast<int>(m_linhas.size()) ? m_linhas[m_realcada] : nullptr;
}

void TPanelLink::Realcar(bool adiante)
{
    const int passo = adiante ? 1 : -1;
    // With nothing highlighted the index is -1: Down starts at 0, while Up starts at -2 and ends
    // at once. For a title and two links, Down goes to 1, then 2, and a third press leaves 2
    // highlighted.
    for (int i = m_realcada + passo; i >= 0 && i < static_cast<int>(m_linhas.size()); i += passo)
        if (m_linhas[i]->Link() && m_linhas[i]->isVisible()) {
            if (m_realcada >= 0)
                m_linhas[m_realcada]->update();
            m_realcada = i;
            m_linhas[i]->update();
            ensureWidgetVisible(m_linhas[i]);
            return;
        }
}

void TPanelLink::keyPressEvent(QKeyEvent *evento)
{
    // The keypad flag is ignored so that the keypad's Enter and arrows work too; with any other
    // modifier the key goes to the scroll area.
    const bool semModificador = (evento->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    switch (semModificador ? evento->key() : 0) {
    case Qt::Key_Down:
    case Qt::Key_Up:
        Realcar(evento->key() == Qt::Key_Down);
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (Realcada()) {
            // Followed once the key has been handled: following an issue may run a check that fills
            // the list anew, or replaces it, while the key is still being delivered to it.
            QTimer::singleShot(0, this, [this, linha = QPointer<TLabelLink>(m_linhas[m_realcada])] {
                // The pointer is null if the line was deleted before the timer fired, and then
                // nothing is reported.
                if (linha)
                    emit OnEnterLink(linha);
            });
            return;
        }
        break;
    default:
        break;
    }
    QScrollArea::keyPressEvent(evento);
}

void TPanelLink::Limpar()
{
    m_realcada = -1;
    for (TLabelLink *linha : m_linhas)
        delete linha;
    m_linhas.clear();
    m_erros = 0;
    m_avisos = 0;
    m_topo = TopoInicial;
    m_conteudo->setMinimumHeight(0);
}

void TPanelLink::Preencher(const ListaPendencias &pendencias)
{
    Limpar();
    const std::string *fichaAnterior = nullptr;
    for (const Pendencia &pendencia : pendencias) {
        // Only neighbours are compared, so sheets in the order A, A, B, A give three titles. The
        // pointer refers into the caller's list, which must not change during the loop.
        if (!fichaAnterior || *fichaAnterior != pendencia.Ficha)
            Adicionar(QString::fromStdString(pendencia.Ficha), -1, std::nullopt);
        fichaAnterior = &pendencia.Ficha;
        if (pendencia.Erro)
            ++m_erros;
        else
            ++m_avisos;
        // The text may hold a stored value (a conversion's message quotes it): an argument, never a format.
        Adicionar(QString::fromStdString(TMsgErro::FmtMsgErr("%s", {pendencia.Mensagem})),
                  pendencia.Erro ? ImagemErro : ImagemAviso, pendencia);
    }
}

} // namespace zirk
