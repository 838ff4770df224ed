/*
 * Runs the check of a declaration's pending issues and repeats it as the focus moves. Seguir
 * stores which declaration is followed, and Verificar and AoMudarFoco do no checking without one.
 * ObservarFoco connects the window's focus changes to AoMudarFoco, which may call Verificar.
 * Verificar moves widgets about itself, so it holds a FocoSemObservacao to keep its own focus
 * changes from calling it again.
 */
#include "gui/mainwindow/AcompanhamentoPendencias.h"

#include "gui/common/CursorEspera.h"
#include "gui/common/GuardaExcecoes.h"
#include "gui/keyboard/MudancasDeFoco.h"
#include "model/common/TClasseStr.h"

namespace zirk {

AcompanhamentoPendencias::AcompanhamentoPendencias(QWidget &janela, IMostraCampos &mostraCampos,
                                                   FmPendenciaU &pendencias, NavegacaoFichas &navegacao,
                                                   RegioesPrincipal &regioes, BarrasPrincipal &barras,
                                                   const TIni &configuracao)
    : m_janela(janela)
    , m_mostraCampos(mostraCampos)
    , m_pendencias(pendencias)
    , m_navegacao(navegacao)
    , m_regioes(regioes)
    , m_barras(barras)
    , m_configuracao(configuracao)
{
}

void AcompanhamentoPendencias::Seguir(const std::optional<IdDeclaracao> &id)
{
    m_declaracao = id;
    // Opening only stores the id: the list is built by the next Verificar, and watching is started
    // separately, by ObservarFoco or as a FocoSemObservacao ends.
    if (id)
        return;
    m_pendencias.DescartarListaDoPainel();
    m_pendencias.Liberar();
}

void AcompanhamentoPendencias::Verificar()
{
    // Declared first, so destroyed last: watching resumes only after the sheet is updated and the
    // wait cursor's object is gone, on the early return and on an exception too.
    FocoSemObservacao semObservacao(*this);
    CursorEspera espera;
    if (!m_declaracao)
        return;
    const IdDeclaracao id = *m_declaracao;
    m_pendencias.VerificarPendencias(id);
    if (m_barras.miMostrarPendencias->isChecked()) {
        MostrarPainel(0);
        m_pendencias.ColocarNoPainel(*m_regioes.DaDeclaracao().paPendencias,
                                     m_pendencias.MostrarPendencias(id, &m_mostraCampos, true));
    } else {
        m_pendencias.MostrarPendencias(id, &m_mostraCampos, false);
    }
    if (TFrameGenerico *ficha = m_navegacao.FichaSelecionada())
        ficha->Atualizar();
}

void AcompanhamentoPendencias::MostrarPainel(int altura)
{
    m_regioes.MostrarPainel(RegioesPrincipal::Painel::Pendencias,
                            {m_barras.miMostrarPendencias, m_barras.tbMostrarPendencia}, altura);
}

void AcompanhamentoPendencias::AoMudarFoco(QWidget *controle)
{
    if (controle)
        TClasseStr::GravarLog(m_configuracao, controle->objectName().toStdString());
    if (!m_declaracao || !m_pendencias.ListaDoPainel() || !controle
        || !m_barras.miMostrarPendencias->isChecked())
        return;
    TFrameGenerico *selecionada = m_navegacao.FichaSelecionada();
    if (!selecionada)
        return;
    const std::string &titulo = selecionada->GetNomeFicha();
    TFrameGenerico *atual = m_navegacao.FichaAtual();
    // Sheets are compared by name, so two different objects with the same name count as the same
    // sheet.
    if (!atual || atual->GetNomeFicha() != titulo) {
        Verificar();
        return;
    }
    const QString tituloNaLista = QString::fromStdString(titulo);
    for (const TLabelLink *linha : m_pendencias.ListaDoPainel()->Linhas()) {
        if (linha->Texto() == tituloNaLista) {
            // Verificar gives the panel the result of a new MostrarPendencias, so the loop must
            // not go on over the old lines.
            Verificar();
            return;
        }
    }
}

void AcompanhamentoPendencias::ObservarFoco(bool observar)
{
    // A repeated request changes nothing, so there is never a second connection. After Encerrar,
    // starting is refused but stopping still works.
    if (observar == ObservandoFoco() || (observar && m_encerrando))
        return;
    if (!observar) {
        QObject::disconnect(m_observacaoFoco);
        m_observacaoFoco = {};
        return;
    }
    m_observacaoFoco = OuvirMudancasDeFoco(m_janela, [this](QWidget *, QWidget *novo) {
        GuardaExcecoes::Executar([this, novo] { AoMudarFoco(novo); });
    });
}

// The focus watcher ends before the window it calls: what the window does as it goes (its sheets leaving,
// QWidget closing it) moves the focus, and no step of that may watch it again.
void AcompanhamentoPendencias::Encerrar()
{
    // Set before the disconnection, so that a FocoSemObservacao ending later cannot connect again.
    m_encerrando = true;
    ObservarFoco(false);
}

AcompanhamentoPendencias::FocoSemObservacao::FocoSemObservacao(AcompanhamentoPendencias &acompanhamento)
    : m_acompanhamento(acompanhamento)
{
    m_acompanhamento.ObservarFoco(false);
}

AcompanhamentoPendencias::FocoSemObservacao::~FocoSemObservacao()
{
    // Decided by the declaration open now, not by whether the focus was watched before: one opened
    // meanwhile starts the watching, one closed leaves it off.
    m_acompanhamento.ObservarFoco(m_acompanhamento.m_declaracao.has_value());
}

} // namespace zirk
