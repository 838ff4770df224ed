#include "gui/FmPendenciaU.h"

#include "model/common/TClasseStr.h"

#include <QPointer>

namespace zirk {

namespace {

QPointer<TfmPendencia> &Atual()
{
    static QPointer<TfmPendencia> atual;
    return atual;
}

FonteFachada &Fonte()
{
    static FonteFachada fonte;
    return fonte;
}

} // namespace

void FmPendenciaU::SetFonteFachada(FonteFachada fonte)
{
    Fonte() = std::move(fonte);
}

TfmPendencia *FmPendenciaU::NovaJanela()
{
    return new TfmPendencia(Fonte() ? Fonte()() : nullptr);
}

TfmPendencia *FmPendenciaU::JanelaAtual()
{
    return Atual();
}

int FmPendenciaU::VerificarPendencias(const IdDeclaracao &id)
{
    TClasseStr::GravarLog("Verificando pendências de " + id.GetCPF());
    Descartar(Atual());
    Atual() = NovaJanela();
    Atual()->SetDeclaracao(id);
    return Atual()->Verificar();
}

TPanelLink *FmPendenciaU::MostrarPendencias(const IdDeclaracao &id, IMostraCampos *mostraCampos, bool embutir)
{
    if (!Atual())
        Atual() = NovaJanela();
    TfmPendencia *janela = Atual();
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

void FmPendenciaU::Liberar()
{
    Descartar(Atual());
    Atual() = nullptr;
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
