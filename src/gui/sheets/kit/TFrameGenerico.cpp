#include "gui/sheets/kit/TFrameGenerico.h"

#include <QMetaMethod>

#include "gui/controls/FocoDevolvido.h"
#include "gui/sheets/kit/FiltroEntrada.h"

#include "base/settings/TIni.h"
#include "model/common/Excecoes.h"
#include "model/common/TClasseStr.h"
#include "model/tables/CadastroTabelas.h"

#include <QApplication>
#include <QLayout>
#include <QPointer>

#include <utility>

namespace zirk {

TFrameGenerico::TFrameGenerico(ContextoFicha contexto, QWidget *pai)
    : QWidget(pai)
    , m_contexto(std::move(contexto))
{
    // The sheet takes the focus itself when it is left, so that the control being edited hands
    // over its value before the sheet is saved.
    setFocusPolicy(Qt::ClickFocus);
    hide();
}

void TFrameGenerico::CarregarPendencia(const IdDeclaracao &id, const Pendencia &)
{
    Carregar(id);
}

void TFrameGenerico::Ativar(QWidget *pai, const IdDeclaracao &id)
{
    Exibir(pai, id);
    // Typed into as a field reached by Tab: its whole text selected, what is typed at once replaces it.
    if (PrimeiroControleFocavel())
        DevolverFocoAoCampo(*m_primeiroControle);
}

void TFrameGenerico::Exibir(QWidget *pai, const IdDeclaracao &id)
{
    TClasseStr::GravarLog(m_contexto.configuracao, "Ativando " + m_nomeFicha);
    ColocarEm(pai);
    SetModificado(false);
    show();
    Carregar(id);
}

void TFrameGenerico::AtivarPendencia(QWidget *pai, const IdDeclaracao &id, const Pendencia &pendencia)
{
    ColocarEm(pai);
    SetModificado(false);
    CarregarPendencia(id, pendencia);
    show();
    FocarPrimeiroControle();
}

void TFrameGenerico::PedirImportacao(const IdDeclaracao &id, const PassoImportacao &importacao)
{
    Encaminhar(id, importacao, false);
}

void TFrameGenerico::OferecerImportacao(const IdDeclaracao &id, const PassoImportacao &importacao)
{
    Encaminhar(id, importacao, true);
}

void TFrameGenerico::Encaminhar(const IdDeclaracao &id, const PassoImportacao &importacao, bool oferecida)
{
    if (isSignalConnected(QMetaMethod::fromSignal(&TFrameGenerico::ImportacaoPedida)))
        emit ImportacaoPedida(importacao, oferecida);
    else
        importacao(Fachada(), id, this);
}

IFachadaZirk &TFrameGenerico::Fachada()
{
    if (!m_contexto.fachada)
        throw Exception(SemFachada + m_nomeFicha);
    return *m_contexto.fachada;
}

const CadastroTabelas &TFrameGenerico::Tabelas()
{
    return Fachada().Cadastro<CadastroTabelas>();
}

bool TFrameGenerico::Desativar(SeRecusado seRecusado)
{
    const QPointer<QWidget> foco = window()->focusWidget();
    const QPointer<QWidget> campo = CampoComFoco();
    LevarFocoDoCampo(*this);
    TClasseStr::GravarLog(m_contexto.configuracao, "Desativando " + m_nomeFicha);
    setFocus();
    try {
        if (m_modificado)
            Salvar();
    } catch (...) {
        // A save the store refused keeps the sheet shown: the keyboard comes back from the box that tells
        // it to the field the person was in, or where it was (the tree walked by the arrows).
        if (campo)
            VoltarAoCampo(campo);
        else if (foco)
            foco->setFocus(Qt::OtherFocusReason);
        throw;
    }
    // What was accepted is stored; the value refused is not, and the person corrects it where it stands.
    if (QWidget *recusado = m_recusas.Campo(); recusado && seRecusado == SeRecusado::Ficar) {
        VoltarAoCampo(recusado);
        return false;
    }
    if (!ConfirmarSaida() && seRecusado == SeRecusado::Ficar)
        return false;
    m_recusas.EsquecerNaSaida();
    AoDesativar();
    hide();
    return true;
}

void TFrameGenerico::Guardar()
{
    const QPointer<QWidget> campo = CampoComFoco();
    LevarFocoDoCampo(*this);
    try {
        if (m_modificado)
            Salvar();
    } catch (...) {
        // A save the store refused tells it in a box: the keyboard comes back from it to the field.
        VoltarAoCampo(campo);
        throw;
    }
    // A check that refused the value has given the focus back to its field already; a cell refused as it
    // was left is typed again.
    QWidget *celula = m_recusas.CampoNaSaida();
    if (window()->focusWidget() == this)
        VoltarAoCampo(celula ? celula : campo.data());
}

QWidget *TFrameGenerico::CampoComFoco() const
{
    QWidget *foco = window()->focusWidget();
    return foco && isAncestorOf(foco) ? foco : nullptr;
}

// A control the store took away (a grid's editor) leaves the focus to the sheet's first control.
void TFrameGenerico::VoltarAoCampo(QWidget *campo)
{
    QWidget *destino = campo && campo->isVisible() && campo->isEnabled() ? campo : nullptr;
    if (!destino && PrimeiroControleFocavel())
        destino = m_primeiroControle;
    if (!destino)
        return;
    // The person never left the field: it is not entered again (no box that explains it, no list that
    // opens as it is entered).
    FiltroEntrada::VoltarSemEntrar(*destino);
    DevolverFocoAoCampo(*destino, Qt::ActiveWindowFocusReason);
}

void TFrameGenerico::FocarCampoPendente(const Pendencia &pendencia, const CamposPendencia &campos)
{
    for (const auto &[rotulo, controle] : campos) {
        if (rotulo == pendencia.Campo) {
            SetPrimeiroControle(controle);
            return;
        }
    }
    throw Exception(CampoNaoTratado + m_nomeFicha);
}

void TFrameGenerico::ColocarEm(QWidget *pai)
{
    if (parentWidget() == pai)
        return;
    setParent(pai);
    if (pai && pai->layout())
        pai->layout()->addWidget(this);
}

bool TFrameGenerico::PrimeiroControleFocavel() const
{
    return m_primeiroControle && m_primeiroControle->isEnabled() && m_primeiroControle->isVisible();
}

void TFrameGenerico::FocarPrimeiroControle()
{
    if (!PrimeiroControleFocavel())
        return;
    DevolverFocoAoCampo(*m_primeiroControle);
    TClasseStr::GravarLog(m_contexto.configuracao,
                          "Chamando " + m_primeiroControle->objectName().toStdString() + ".setFocus");
}

} // namespace zirk
