#include "gui/pending/FmPendenciaU.h"

#include "model/common/TClasseStr.h"

#include <QLayout>

#include <utility>

namespace zirk {

FmPendenciaU::FmPendenciaU(FonteFachada fonte, TIni configuracao)
    : m_fonte(std::move(fonte))
    , m_configuracao(std::move(configuracao))
{
}

FmPendenciaU::~FmPendenciaU()
{
    Liberar();
}

TfmPendencia *FmPendenciaU::NovaJanela()
{
    return new TfmPendencia(m_fonte ? m_fonte() : nullptr, m_configuracao);
}

int FmPendenciaU::VerificarPendencias(const IdDeclaracao &id)
{
    TClasseStr::GravarLog(m_configuracao, "Verificando pendências de " + id.GetCPF());
    Descartar(m_atual);
    m_atual = NovaJanela();
    m_atual->SetDeclaracao(id);
    return m_atual->Verificar();
}

TPanelLink *FmPendenciaU::MostrarPendencias(const IdDeclaracao &id, IMostraCampos *mostraCampos, bool embutir)
{
    if (!m_atual)
        m_atual = NovaJanela();
    TfmPendencia *janela = m_atual;
    janela->SetMostraCampos(mostraCampos);
    if (!janela->Declaracao() || !janela->Declaracao()->MesmaDeclaracao(id)) {
        janela->SetDeclaracao(id);
        janela->Verificar();
    }
    if (embutir)
        return janela->Lista();
    janela->RecolherLista();
    janela->show();
    janela->raise();
    // Under a window manager a window shown again stays behind the main window without the keyboard:
    // the list asked for by a key must come with the keyboard in it.
    janela->activateWindow();
    return nullptr;
}

void FmPendenciaU::ColocarNoPainel(QWidget &painel, TPanelLink *lista)
{
    if (m_listaDoPainel != lista)
        DescartarListaDoPainel();
    m_listaDoPainel = lista;
    lista->setParent(&painel);
    painel.layout()->addWidget(lista);
    lista->show();
}

// The list may be the one being clicked: it goes later.
void FmPendenciaU::DescartarListaDoPainel()
{
    TPanelLink *lista = m_listaDoPainel;
    m_listaDoPainel = nullptr;
    if (!lista)
        return;
    if (m_atual && m_atual->Lista() == lista) {
        m_atual->RecolherLista();
        return;
    }
    lista->hide();
    lista->deleteLater();
}

void FmPendenciaU::Liberar()
{
    Descartar(m_atual);
    m_atual = nullptr;
}

// A window whose list another window shows must answer that list's clicks: it then goes with the
// list instead of now.
void FmPendenciaU::Descartar(TfmPendencia *janela)
{
    if (!janela)
        return;
    janela->close();
    TPanelLink *lista = janela->Lista();
    if (lista->window() != janela) {
        janela->setParent(lista, Qt::Window);
        janela->hide();
        return;
    }
    janela->deleteLater();
}

} // namespace zirk
