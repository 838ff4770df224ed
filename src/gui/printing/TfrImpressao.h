#pragma once

#include "base/messages/TMsgErro.h"
#include "base/settings/TIni.h"
#include "facade/IFachadaZirk.h"
#include "model/common/IdDeclaracao.h"
#include "printing/common/SrVisible.h"
#include "printing/declaration/ParteDaDeclaracao.h"
#include "printing/kit/IVisualizacaoImpressao.h"
#include "printing/text/ExecucaoImpTexto.h"

#include <QDialog>

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QStackedWidget;

namespace zirk {

class IJanelaComandos;

class TfrListaIdDeclaracoes;

// The print dialog "Impressão": the whole declaration or chosen parts, as a report or in text mode,
// the demonstratives, and the DARF of the quotas (graphic or with bar code), for the open
// declaration or for several stored ones chosen in its list.
class TfrImpressao : public QDialog
{
    Q_OBJECT

public:
    enum class Modo { Declaracao, Darf, DarfCodigoBarras };
    enum class Demonstrativo {
        AtividadeRuralBrasil,
        AtividadeRuralExterior,
        RendaVariavel,
        RendaVariavelPlanilha
    };

    // The printers the dialog hands its work to. The declaration report and the text mode are
    // always there; the demonstratives and the DARFs are plugged in as their reports land, and one
    // left empty is reported as not available, never as printed. Each answers whether it printed.
    struct Impressoras
    {
        std::function<bool(const IdDeclaracao &id, const SrVisible *selecao, const std::string &acentos)>
            texto;
        std::function<bool(const IdDeclaracao &id, Demonstrativo demonstrativo, bool carta)> demonstrativo;
        // Quota 1 to 8; unica when the declaration has a single quota to offer.
        std::function<bool(const IdDeclaracao &id, int quota, bool unica)> darf;
        // Nothing when the person chose no printer for it.
        std::function<std::optional<bool>(const IdDeclaracao &id)> darfCodigoBarras;
    };

    static constexpr int AjudaDeclaracao = 15513;
    static constexpr int AjudaDarf = 15522;
    static constexpr int AjudaSelic = 7004;
    static constexpr double ValorMinimoQuota = 10.0;

    // The dialog's boxes show through `mensagens`.
    TfrImpressao(std::shared_ptr<IFachadaZirk> fachada, TIni configuracao, TMsgErro mensagens,
                 relatorio::IVisualizacaoImpressao &visualizacao, Impressoras impressoras,
                 QWidget *pai = nullptr);

    // The printers of the program as it stands: the text mode and the demonstratives, through the
    // preview; the DARF drawn by the program and the one with bar code from the program's folder.
    // The text mode runs on `impressaoTexto`; the printers' failures show through `mensagens`.
    static Impressoras ImpressorasDoPrograma(std::shared_ptr<IFachadaZirk> fachada,
                                             relatorio::IVisualizacaoImpressao &visualizacao,
                                             ExecucaoImpTexto &impressaoTexto, const TMsgErro &mensagens);

    // One demonstrative's report, through the preview; true when it reached the printer.
    static bool ImprimirDemonstrativo(IFachadaZirk &fachada, relatorio::IVisualizacaoImpressao &visualizacao,
                                      const IdDeclaracao &id, Demonstrativo demonstrativo, bool carta);

    // The print commands of the menus: the dialog in that mode over the window's open declaration, or
    // over the list of stored ones when none is open.
    static void Comando(IJanelaComandos &janela, Modo modo);

    // Shows the dialog in that mode, for that declaration or over the list of stored ones.
    void Entrar(Modo modo, const std::optional<IdDeclaracao> &id);
    // The entry routines: without a key the dialog opens on the list of stored declarations.
    void ImprimirDeclaracao(const std::optional<IdDeclaracao> &id = std::nullopt);
    void ImprimirDarf(const std::optional<IdDeclaracao> &id = std::nullopt);
    void ImprimirDarfCodigoBarras(const std::optional<IdDeclaracao> &id = std::nullopt);

    // The number of quotas to offer: the chosen one, or the largest allowed when that is smaller.
    int CalcularQuantidadeQuotas(const IdDeclaracao &id);
    // The page of one chosen declaration; false when there is nothing to print for it (a DARF mode
    // without quotas), after saying so.
    bool PrepararPagina();

    void bOkClick();
    void bImprimirClick();
    void rbPartesClick();
    void rbTextoClick();
    void rbNormalClick();

    // The controls by the names the dialog gives them, for the tests to find them as a person does: by
    // what they are, not by how the dialog keeps them.
    QCheckBox *Caixa(const char *nome) const;
    QRadioButton *Opcao(const char *nome) const;
    QPushButton *Botao(const char *nome) const;
    QWidget *PaginaAtual() const;
    TfrListaIdDeclaracoes *Lista() const { return m_lista; }
    const QLabel *eCpf() const { return m_eCpf; }

private:
    QWidget *MontarLista(TIni configuracao);
    QWidget *MontarTodaOuPartes();
    QWidget *MontarPartes();
    static void DisporRendaVariavel(QGroupBox &anexos, QCheckBox &comuns, QCheckBox &fundos);
    QWidget *MontarQuotas();
    QWidget *MontarRodape();
    // A group with boxes of those names and captions, in order; the boxes are added to `feitas`.
    static QGroupBox *Grupo(const char *nome, const char *titulo,
                            const std::vector<std::pair<const char *, const char *>> &caixas,
                            std::vector<QCheckBox *> &feitas);
    // Ticking `todos` ticks every enabled box of the others; unticking it unticks them all.
    void MarcarTodos(QCheckBox *todos, std::vector<QCheckBox *> outras);
    // The boxes of the model's parts of one group, with the tick-all box last when `todos` names one.
    QGroupBox *GrupoDasPartes(const char *nome, const char *titulo, bool completa,
                              ParteDaDeclaracao::Grupo grupo, const char *todos);

    void Selecionar(const IdDeclaracao &id);
    void HabilitarQuotas(int quotas);
    // Nothing when no part was ticked (said so); else whether anything was printed.
    std::optional<bool> ImprimirPartes();
    // Nothing when no quota was ticked (said so); else whether anything was printed.
    std::optional<bool> ImprimirQuotas();
    // Whether anything was printed.
    bool ImprimirSelecao(const IdDeclaracao &id, const SrVisible *selecao);
    void ImprimirLote(const std::vector<IdDeclaracao> &ids);
    bool ImprimirQuotasDe(const IdDeclaracao &id, int quotas, const std::vector<int> &escolhidas);
    void AvisarSelic();
    bool Marcada(const ParteDaDeclaracao &parte) const;
    bool Marcado(Demonstrativo demonstrativo) const;
    SrVisible SelecaoDasPartes(bool completa) const;
    int PartesMarcadas(bool completa) const;

    std::shared_ptr<IFachadaZirk> m_fachada;
    TMsgErro m_mensagens;
    relatorio::IVisualizacaoImpressao &m_visualizacao;
    Impressoras m_impressoras;
    Modo m_modo = Modo::Declaracao;
    std::optional<IdDeclaracao> m_atual;
    int m_quotas = 0;

    QStackedWidget *m_paginas = nullptr;
    QWidget *m_tsTodaOuPartes = nullptr;
    QWidget *m_tsPartes = nullptr;
    QWidget *m_tsQuotasDarf = nullptr;
    QWidget *m_tsGauge = nullptr;
    QWidget *m_pFundo = nullptr;
    TfrListaIdDeclaracoes *m_lista = nullptr;
    QLabel *m_lSelecione = nullptr;
    QLabel *m_lCpf = nullptr;
    QLabel *m_eCpf = nullptr;
    QGroupBox *m_gbModo = nullptr;
    QComboBox *m_cbPorta = nullptr;
    QComboBox *m_cbAcentos = nullptr;
    QRadioButton *m_rbPartes = nullptr;
    QGroupBox *m_gbTipoImpressao = nullptr;
    QRadioButton *m_rbA4 = nullptr;
    QRadioButton *m_rbLetter = nullptr;
    QRadioButton *m_rbTexto = nullptr;
    QPushButton *m_bOk = nullptr;
    QPushButton *m_bImprimir = nullptr;
    QPushButton *m_bAjuda = nullptr;
    QGroupBox *m_gbQuadrosBox = nullptr;
    QGroupBox *m_gbQuadrosBoxSimpl = nullptr;
    // The parts' boxes by the box names of the table of parts; the summary's box serves both models.
    std::map<std::string, QCheckBox *, std::less<>> m_caixasDasPartes;
    std::map<Demonstrativo, QCheckBox *> m_anexos;
    QCheckBox *m_cbTodasQuotas = nullptr;
    std::array<QCheckBox *, 8> m_cbQuotas {};
    int m_contextoAjuda = AjudaDeclaracao;
};

} // namespace zirk
