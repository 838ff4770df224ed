#include "gui/mainwindow/SessaoDeclaracao.h"

#include "gui/common/CursorEspera.h"
#include "gui/common/Produto.h"
#include "gui/controls/FocoDevolvido.h"
#include "model/common/TClasseStr.h"
#include "model/declaration/CadastroDeclaracoes.h"
#include "model/declaration/Declaracao.h"
#include "model/declaration/IIteratorIdDeclaracao.h"

#include <QScopedValueRollback>

#include <utility>

namespace zirk {

SessaoDeclaracao::SessaoDeclaracao(Partes partes, DaJanela &daJanela, FonteFachada fonte)
    : m_partes(partes)
    , m_daJanela(daJanela)
    , m_fonte(std::move(fonte))
{
    m_partes.navegacao.Servir(*this);
}

const std::shared_ptr<IFachadaZirk> &SessaoDeclaracao::FachadaIniciada()
{
    if (!m_fachada) {
        m_fachada = m_fonte();
        HabilitarComandos();
    }
    return m_fachada;
}

void SessaoDeclaracao::Ativar(const std::optional<IdDeclaracao> &id)
{
    if (id && m_declaracao)
        Fechar();
    if (id)
        Abrir(*id);
    else
        Fechar();
}

// The store opens the declaration, its lock taken, before the window shows it as open: a declaration
// another program holds, or whose files cannot be read, is told as the store refuses it, and the window
// stays as it was, its title naming nothing.
void SessaoDeclaracao::Abrir(const IdDeclaracao &id)
{
    if (m_fachada)
        m_fachada->Cadastro<CadastroDeclaracoes>().RecuperarDeclaracao(id);
    m_declaracao = id;
    m_partes.pendencias.Seguir(id);
    m_recusaNaDeclaracao.clear();
    TClasseStr::GravarLog(m_partes.configuracao, "Abrindo declaração " + id.GetCPFFormatado());
    CursorEspera espera;
    m_daJanela.MontarArvore(id.GetCompleta());
    AtualizarTela();
    m_partes.regioes.DaDeclaracao().paPendencias->hide();
    m_partes.navegacao.MostrarPrimeiraFicha();
    m_partes.pendencias.ObservarFoco(true);
    // Opened without its lock, the declaration saves nothing: the person learns it now, not at the first
    // save.
    if (const std::string aviso
        = m_fachada ? m_fachada->Cadastro<CadastroDeclaracoes>().AvisoDeAbertura(id) : "";
        !aviso.empty())
        m_partes.mensagens.MostrarAviso("%s", {aviso});
}

void SessaoDeclaracao::Fechar()
{
    if (m_declaracao)
        TClasseStr::GravarLog(m_partes.configuracao,
                              "Fechando declaração " + m_declaracao->GetCPFFormatado());
    m_partes.pendencias.ObservarFoco(false);
    CursorEspera espera;
    // The control being edited hands over its value before its sheet is left.
    QTreeWidget *arvore = m_partes.navegacao.Arvore();
    if (m_declaracao && arvore->isVisible() && arvore->isEnabled())
        LevarFocoDoCampo(*arvore);
    m_declaracao.reset();
    DeixarFichaAoFechar();
    m_recusaNaDeclaracao.clear();
    m_fecharSemGravar = false;
    m_partes.navegacao.Limpar();
    m_partes.pendencias.Seguir(std::nullopt);
    AtualizarTela();
    if (m_fachada)
        m_fachada->Cadastro<CadastroDeclaracoes>().LimparReferenciasRepositorio();
}

void SessaoDeclaracao::DeixarFichaAoFechar()
{
    TFrameGenerico *ficha = m_partes.navegacao.FichaAtual();
    if (!ficha)
        return;
    try {
        ComoUmaGravacao([ficha] { ficha->Desativar(); });
    } catch (const ERepositorio &recusa) {
        if (AvisarGravada(recusa))
            return;
        if (!m_fecharSemGravar || !recusa.MantemDeclaracao())
            throw;
        TClasseStr::GravarLog(m_partes.configuracao, std::string("EXCEÇÃO ---> ") + recusa.what());
    }
}

void SessaoDeclaracao::FecharAposErroDoRepositorio()
{
    // The store has just failed, so saving the sheet being left may fail again: that failure is
    // logged and the sheet is let go without saving, so that the window never stays half-closed.
    try {
        Fechar();
        return;
    } catch (const std::exception &erro) {
        TClasseStr::GravarLog(m_partes.configuracao, std::string("EXCEÇÃO ---> ") + erro.what());
    }
    if (TFrameGenerico *ficha = m_partes.navegacao.FichaAtual())
        ficha->SetModificado(false);
    try {
        Fechar();
    } catch (const std::exception &erro) {
        TClasseStr::GravarLog(m_partes.configuracao, std::string("EXCEÇÃO ---> ") + erro.what());
        m_declaracao.reset();
        m_partes.navegacao.Limpar();
        m_partes.pendencias.Seguir(std::nullopt);
        AtualizarTela();
    }
}

void SessaoDeclaracao::AtualizarTela()
{
    const bool aberta = Aberta();
    const bool completa = aberta && m_declaracao->GetCompleta();
    BarrasPrincipal &barras = m_partes.barras;
    m_partes.regioes.MostrarDeclaracao(aberta);
    barras.menuPreenchimento->menuAction()->setVisible(aberta);
    m_partes.comandos.HabilitarQuando(ComandosPrincipal::Quando::ComDeclaracaoAberta, aberta);
    for (QAction *acao : {barras.tbAnterior, barras.tbProximo, barras.tbTreeView, barras.miMostrarTreeView})
        m_partes.comandos.Habilitar(acao, aberta);
    if (!aberta) {
        if (m_reaberta)
            MostrarNoTitulo(*m_reaberta);
        else
            m_partes.janela.setWindowTitle(QString::fromUtf8(Produto) + ' ');
        m_partes.regioes.EsvaziarTitulo();
        barras.menuFichas->clear();
        barras.menuFichas->menuAction()->setVisible(false);
        return;
    }
    // The caption names the model converted to, and keeps the item's letter.
    barras.miConverter->setText(QString::fromUtf8(completa ? "Con&verter Declaração para Simplificada"
                                                           : "Con&verter Declaração  para Completa"));
    barras.miCompleta->setVisible(completa);
    barras.miSimplificada->setVisible(!completa);
    m_partes.comandos.Habilitar(barras.miCarneLeao, completa);
    MostrarNoTitulo(*m_declaracao);
}

void SessaoDeclaracao::HabilitarComandos()
{
    if (!m_fachada) {
        m_partes.comandos.HabilitarQuando(ComandosPrincipal::Quando::ComDeclaracoes, true);
        return;
    }
    std::shared_ptr<IIteratorIdDeclaracao> declaracoes
        = m_fachada->Cadastro<CadastroDeclaracoes>().RecuperarIdDeclaracoes();
    m_partes.comandos.HabilitarQuando(ComandosPrincipal::Quando::ComDeclaracoes,
                                      declaracoes && declaracoes->Quantidade() > 0);
}

void SessaoDeclaracao::GuardarFichaAtual()
{
    if (m_declaracao)
        m_partes.navegacao.GuardarFichaAtual();
}

void SessaoDeclaracao::GuardarFicha(const std::function<void()> &guardar)
{
    ComoUmaGravacao(guardar);
    SeguirNomeGuardado();
}

void SessaoDeclaracao::ComoUmaGravacao(const std::function<void()> &guardar)
{
    if (!m_fachada) {
        guardar();
        return;
    }
    const GravacaoDeclaracao gravacao = m_fachada->Cadastro<CadastroDeclaracoes>().IniciarGravacao();
    guardar();
}

void SessaoDeclaracao::SeguirNomeGuardado()
{
    if (!m_declaracao || !m_fachada)
        return;
    const zirk::Declaracao *declaracao
        = m_fachada->Cadastro<CadastroDeclaracoes>().RecuperarDeclaracao(*m_declaracao);
    if (!declaracao || declaracao->GetIdDeclaracao().GetNome() == m_declaracao->GetNome())
        return;
    m_declaracao->SetNome(declaracao->GetIdDeclaracao().GetNome());
    MostrarNoTitulo(*m_declaracao);
}

void SessaoDeclaracao::MostrarNoTitulo(const IdDeclaracao &id)
{
    m_partes.janela.setWindowTitle(
        QString::fromStdString(std::string(Produto) + " - " + id.GetCPFFormatado() + " - " + id.GetNome()));
}

std::string SessaoDeclaracao::GuardarAoFechar()
{
    m_fecharSemGravar = false;
    if (!m_declaracao)
        return {};
    try {
        const QScopedValueRollback guardando(m_guardandoParaFechar, true);
        GuardarFichaAtual();
    } catch (const ERepositorio &recusa) {
        if (!AvisarGravada(recusa)) {
            if (!recusa.MantemDeclaracao())
                throw;
            m_recusaNaDeclaracao = recusa.what();
            m_gravacaoRecusada = m_recusaNaDeclaracao;
        }
    }
    return m_recusaNaDeclaracao;
}

void SessaoDeclaracao::FecharSemOQueFoiRecusado()
{
    m_fecharSemGravar = true;
    if (TFrameGenerico *ficha = m_partes.navegacao.FichaAtual())
        ficha->SetModificado(false);
}

// A save refused for the files alone leaves the declaration open with what was typed, which the person
// may still read; a closing under way goes on. A declaration that was never opened (the store refused
// it) is not told as closed.
void SessaoDeclaracao::AoFalharRepositorio(const ERepositorio &falha)
{
    if (Aberta() && AvisarGravada(falha))
        return;
    const std::string mensagem = falha.what();
    const bool aberta = Aberta() || m_reaberta;
    const bool mantida = falha.MantemDeclaracao() && Aberta();
    if (!mantida || (mensagem != m_gravacaoRecusada && !m_guardandoParaFechar))
        m_partes.mensagens.MostrarErro("%s", {mensagem});
    m_gravacaoRecusada = mantida ? mensagem : std::string();
    if (mantida)
        m_recusaNaDeclaracao = mensagem;
    if (!mantida) {
        FecharAposErroDoRepositorio();
        if (aberta)
            m_partes.mensagens.MostrarAviso("A declaração atual foi fechada.");
    }
}

bool SessaoDeclaracao::AvisarGravada(const ERepositorio &falha) const
{
    if (!falha.MantemDeclaracao() || falha.GravacaoRecusada())
        return false;
    m_partes.mensagens.MostrarAviso("%s", {std::string(falha.what())});
    return true;
}

SessaoDeclaracao::Reabertura::Reabertura(SessaoDeclaracao &sessao, const IdDeclaracao &id)
    : m_sessao(sessao)
{
    m_sessao.m_reaberta = id;
}

// Opened again or not (the work failed), the title says from now on what is open.
SessaoDeclaracao::Reabertura::~Reabertura()
{
    m_sessao.m_reaberta.reset();
    if (!m_sessao.Aberta())
        m_sessao.AtualizarTela();
}

} // namespace zirk
