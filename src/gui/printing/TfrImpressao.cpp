/*
 * Runs the print dialog for a declaration or its DARF payment slips, from the choice of taxpayer
 * to the end message. Entrar sets the mode and starts on the list page or, when a declaration is
 * given, on the page PrepararPagina picks; one row chosen in the list joins that same path, while
 * several go straight to ImprimirLote. The page in view decides what the print button does. The
 * work ends in ImprimirSelecao or ImprimirQuotasDe, which call the functions held in m_impressoras
 * and report whether anything was printed. The current declaration, m_atual, must be set before a
 * page that prints is used.
 */
#include "gui/printing/TfrImpressao.h"

#include "base/messages/TMsgErro.h"
#include "gui/common/AjudaZirk.h"
#include "gui/common/IJanelaComandos.h"
#include "gui/operations/DialogoImpressaoEntregas.h"
#include "gui/operations/TfrListaIdDeclaracoes.h"
#include "model/declaration/CadastroDeclaracoes.h"
#include "model/declaration/Declaracao.h"
#include "printing/common/ArquivoPdf.h"
#include "printing/darf/ImpressaoDarf.h"
#include "printing/darf/TfrImpressaoDarfRB.h"
#include "printing/declaration/ParteDaDeclaracao.h"
#include "printing/declaration/TfrImpressaoDeclaracao.h"
#include "printing/kit/VisualizacaoImpressaoQt.h"
#include "printing/statements/TfrImpressaoAtividadeRural.h"
#include "printing/statements/TfrImpressaoRendaVariavel.h"
#include "printing/statements/TfrImpressaoRendaVariavelPlanilha.h"
#include "printing/text/ImpressaoDeclaracaoTXT.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <exception>

namespace zirk {

namespace {

constexpr const char *Titulo = "ZIRK 2007";
constexpr const char *MensagemSelecione = "Selecione o que deseja imprimir";
constexpr const char *MensagemFim = "Fim da impressão.";
constexpr const char *MensagemSemDarf = "Não existe Darf a ser impresso";
constexpr const char *MensagemCodigoBarrasFalhou = "Não foi possivel imprimir o Darf com código de barras";
// The amount in this text is written out by hand, while the test compares with ValorMinimoQuota: a
// change to one needs the same change to the other.
constexpr const char *MensagemMinimo
    = "É vedado o recolhimento de tributos e contribuições administrados pela Secretaria da Dravona cujo "
      "valor total seja inferior a R$10,00.";
constexpr const char *MensagemSelic
    = "O pagamento da primeira quota ou quota única até a data de vencimento não sofre qualquer acréscimo. "
      "Nas demais quotas, mesmo se recolhidas no prazo legal, serão acrescidos juros SELIC calculados de "
      "01/05/2007 até o mês anterior ao do pgto e 1% no mês do pgto.";

// Object names of the quota boxes, with index 0 for the first quota. The order must match the
// captions in MontarQuotas. The last two names are spelled "Cota", and a search by name must use
// that spelling.
const char *const Quotas[] {"cbPrimeiraQuota", "cbSegundaQuota", "cbTerceiraQuota", "cbQuartaQuota",
                            "cbQuintaQuota",   "cbSextaQuota",   "cbSetimaCota",    "cbOitavaCota"};

// The boxes of the model's parts that go in one group of the dialog, in print order, with the
// group's tick-all box last when it has one.
std::vector<std::pair<const char *, const char *>>
CaixasDasPartes(bool completa, ParteDaDeclaracao::Grupo grupo, const char *todos)
{
    std::vector<std::pair<const char *, const char *>> caixas;
    for (const ParteDaDeclaracao &parte : ParteDaDeclaracao::Partes(completa))
        if (parte.grupo == grupo)
            caixas.emplace_back(parte.caixa, parte.legenda);
    // GrupoDasPartes takes the last box as the tick-all one, so nothing may be added after it.
    if (todos)
        caixas.emplace_back(todos, "Marcar/desmarcar todos os quadros");
    return caixas;
}

// The demonstratives in print order: their flags in text mode and their reports in report mode.
struct Anexo
{
    // The key of the demonstrative's box in m_anexos and the value given to its printer.
    TfrImpressao::Demonstrativo demonstrativo;
    // The flag that ImprimirSelecao turns off in text mode when the box is not ticked.
    const char *bandeira;
};

// The rural statements print before the variable-income ones, although the dialog lists them the
// other way round. The boxes are found by key, so the two orders need not agree.
const Anexo Anexos[] {
    {TfrImpressao::Demonstrativo::AtividadeRuralBrasil, SrVisible::AtividadeRuralBrasil},
    {TfrImpressao::Demonstrativo::AtividadeRuralExterior, SrVisible::AtividadeRuralExterior},
    {TfrImpressao::Demonstrativo::RendaVariavel, SrVisible::RendaVariavel},
    {TfrImpressao::Demonstrativo::RendaVariavelPlanilha, SrVisible::RendaVariavelPlanilha},
};

void Informar(const TMsgErro &mensagens, const std::string &texto)
{
    mensagens.MostrarMensagem(texto, Titulo, TipoMensagem::Informacao, BotaoOk);
}

void Avisar(const TMsgErro &mensagens, const std::string &texto)
{
    mensagens.MostrarMensagem(texto, Titulo, TipoMensagem::Aviso, BotaoOk);
}

// A printer not plugged in yet: said so, never counted as printed.
[[noreturn]] void Indisponivel(const std::string &o)
{
    // The exception ends in the catch of ImprimirLote or bImprimirClick, which shows this text and
    // closes the dialog. The argument completes the sentence: "do Darf" gives "A impressão do Darf
    // ainda não está disponível nesta versão."
    throw std::runtime_error("A impressão " + o + " ainda não está disponível nesta versão.");
}

} // namespace

// Keeps a reference to the preview, which must therefore outlive the dialog. The demonstrative and
// DARF printers may be left empty, as they are tested before use.
TfrImpressao::TfrImpressao(std::shared_ptr<IFachadaZirk> fachada, TIni configuracao, TMsgErro mensagens,
                           relatorio::IVisualizacaoImpressao &visualizacao, Impressoras impressoras,
                           QWidget *pai)
    : QDialog(pai)
    , m_fachada(std::move(fachada))
    , m_mensagens(std::move(mensagens))
    , m_visualizacao(visualizacao)
    , m_impressoras(std::move(impressoras))
{
    setObjectName("frImpressao");
    setWindowTitle(QString::fromUtf8("ZIRK 2007 Impressão"));
    m_paginas = new QStackedWidget(this);
    // The list must stay the first page: Entrar goes back to it by index 0, while the other pages
    // are reached by their pointers.
    m_paginas->addWidget(MontarLista(std::move(configuracao)));
    m_paginas->addWidget(MontarTodaOuPartes());
    m_paginas->addWidget(MontarPartes());
    m_paginas->addWidget(MontarQuotas());
    m_tsGauge = new QLabel(QString::fromUtf8("Imprimindo..."));
    m_tsGauge->setObjectName("tsGauge");
    m_paginas->addWidget(m_tsGauge);

    auto *layout = new QVBoxLayout(this);
    auto *cpf = new QHBoxLayout;
    m_lCpf = new QLabel(QString::fromUtf8("CPF selecionado: "));
    m_eCpf = new QLabel;
    m_eCpf->setObjectName("eCpf");
    cpf->addWidget(m_lCpf);
    cpf->addWidget(m_eCpf, 1);
    // The CPF stays hidden while the list is in view; PrepararPagina shows it once a single
    // declaration is current.
    m_lCpf->hide();
    m_eCpf->hide();
    layout->addLayout(cpf);
    layout->addWidget(m_paginas, 1);
    layout->addWidget(MontarRodape());
}

QWidget *TfrImpressao::MontarLista(TIni configuracao)
{
    auto *pagina = new QWidget;
    pagina->setObjectName("tsLista");
    auto *layout = new QVBoxLayout(pagina);
    m_lSelecione = new QLabel(QString::fromUtf8("Selecione os contribuintes cujos dados deseja imprimir."));
    m_pFundo = new QWidget(pagina);
    m_pFundo->setObjectName("pFundo");
    auto *fundo = new QVBoxLayout(m_pFundo);
    fundo->setContentsMargins(0, 0, 0, 0);
    m_lista = new TfrListaIdDeclaracoes(m_fachada, std::move(configuracao), m_mensagens, m_pFundo);
    // With several rows selectable, bOkClick can receive more than one declaration and print them
    // as a batch.
    m_lista->SetMultiSelecao(true);
    fundo->addWidget(m_lista);
    layout->addWidget(m_lSelecione);
    layout->addWidget(m_pFundo, 1);
    auto *dificuldade = new QPushButton(QString::fromUtf8(DialogoImpressaoEntregas::Dificuldade), pagina);
    dificuldade->setObjectName("BitBtn1");
    // Push buttons in a QDialog are auto-default, so without this Return pressed on or near this
    // button could open the help.
    dificuldade->setAutoDefault(false);
    AjudaZirk::LigarBotao(dificuldade, DialogoImpressaoEntregas::ContextoDificuldade);
    layout->addWidget(dificuldade, 0, Qt::AlignLeft);
    return pagina;
}

QWidget *TfrImpressao::MontarTodaOuPartes()
{
    m_tsTodaOuPartes = new QWidget;
    m_tsTodaOuPartes->setObjectName("tsTodaOuPartes");
    auto *layout = new QVBoxLayout(m_tsTodaOuPartes);
    auto *selecao = new QGroupBox(QString::fromUtf8("SELEÇÃO DE IMPRESSÃO"), m_tsTodaOuPartes);
    selecao->setObjectName("gbSelecao");
    auto *escolhas = new QVBoxLayout(selecao);
    escolhas->addWidget(new QLabel(QString::fromUtf8("Selecione o que você deseja imprimir:")));
    auto *toda = new QRadioButton(QString::fromUtf8("Toda a declaração"));
    toda->setObjectName("rbToda");
    toda->setChecked(true);
    m_rbPartes = new QRadioButton(QString::fromUtf8("Partes da declaração"));
    m_rbPartes->setObjectName("rbPartes");
    // Connected to clicked, which setChecked does not emit: the page changes on the person's
    // choice and not while the code sets the buttons. Picking this option moves on to the parts at
    // once, without waiting for the print button.
    connect(m_rbPartes, &QRadioButton::clicked, this, [this] { rbPartesClick(); });
    escolhas->addWidget(toda);
    escolhas->addWidget(m_rbPartes);
    auto *nota
        = new QLabel(QString::fromUtf8("Atenção: A impressão dos Demonstrativos de Ganho de Capital e "
                                       "de Moeda Estrangeira pode ser obtida nos respectivos programas"));
    nota->setObjectName("lAtencao");
    nota->setWordWrap(true);
    escolhas->addWidget(nota);
    layout->addWidget(selecao);
    layout->addStretch();
    return m_tsTodaOuPartes;
}

// Builds one titled group and appends its boxes to feitas in the order of caixas. Callers match
// the two lists by index, so feitas must be empty on entry.
QGroupBox *TfrImpressao::Grupo(const char *nome, const char *titulo,
                               const std::vector<std::pair<const char *, const char *>> &caixas,
                               std::vector<QCheckBox *> &feitas)
{
    auto *grupo = new QGroupBox(QString::fromUtf8(titulo));
    grupo->setObjectName(nome);
    auto *layout = new QVBoxLayout(grupo);
    for (const auto &[caixa, texto] : caixas) {
        auto *marca = new QCheckBox(QString::fromUtf8(texto), grupo);
        // The object name is what Caixa searches for, so it must be unique within the dialog.
        marca->setObjectName(caixa);
        layout->addWidget(marca);
        feitas.push_back(marca);
    }
    return grupo;
}

// Makes one box drive the others in its group. The link goes one way: ticking or clearing the
// other boxes by hand leaves the tick-all box as it was.
void TfrImpressao::MarcarTodos(QCheckBox *todos, std::vector<QCheckBox *> outras)
{
    // Callers pass the whole group, so the tick-all box is taken out of its own targets here.
    std::erase(outras, todos);
    // Ticking skips disabled boxes, but clearing reaches them too. With three quotas offered out
    // of eight, a tick marks the first three and leaves five alone; clearing unticks the eight.
    // The list is moved into the lambda because the parameter is gone by the time of the click.
    connect(todos, &QCheckBox::clicked, this, [outras = std::move(outras)](bool marcado) {
        for (QCheckBox *caixa : outras)
            if (!marcado || caixa->isEnabled())
                caixa->setChecked(marcado);
    });
}

// Builds a group from the table of parts and records its boxes by name, so that Marcada can find
// the box of a part. The complete and simplified models share that map, and a name used again in a
// later call replaces the earlier entry.
QGroupBox *TfrImpressao::GrupoDasPartes(const char *nome, const char *titulo, bool completa,
                                        ParteDaDeclaracao::Grupo grupo, const char *todos)
{
    const std::vector<std::pair<const char *, const char *>> caixas = CaixasDasPartes(completa, grupo, todos);
    std::vector<QCheckBox *> feitas;
    QGroupBox *quadro = Grupo(nome, titulo, caixas, feitas);
    for (std::size_t i = 0; i < caixas.size(); ++i)
        m_caixasDasPartes[caixas[i].first] = feitas[i];
    if (todos) {
        // The tick-all box stands for no part, so it leaves the map before MarcarTodos links it to
        // the rest of the group.
        m_caixasDasPartes.erase(todos);
        MarcarTodos(feitas.back(), feitas);
    }
    return quadro;
}

QWidget *TfrImpressao::MontarPartes()
{
    m_tsPartes = new QWidget;
    m_tsPartes->setObjectName("tsPartes");
    auto *layout = new QGridLayout(m_tsPartes);
    // The groups of the complete and the simplified model are both built here, before the
    // declaration may be known; rbPartesClick later shows the one that fits.
    m_gbQuadrosBox = GrupoDasPartes("gbQuadrosBox", "DECLARAÇÃO", true, ParteDaDeclaracao::Grupo::Quadros,
                                    "cbTodosQuadros");
    m_gbQuadrosBoxSimpl = GrupoDasPartes("gbQuadrosBoxSimpl", "DECLARAÇÃO", false,
                                         ParteDaDeclaracao::Grupo::Quadros, "cbTodosQuadrosSimpl");
    m_gbQuadrosBoxSimpl->hide();
    // Both models share the summary's box.
    QGroupBox *resumo = GrupoDasPartes("ResumoBox", "", true, ParteDaDeclaracao::Grupo::Resumo, nullptr);
    std::vector<QCheckBox *> caixas;
    // The order of these five entries is fixed by the indices used just below: 0 to 3 are the
    // demonstratives and 4 is the tick-all box. A box inserted in the middle would shift them and
    // tie a demonstrative to the wrong box.
    QGroupBox *anexos = Grupo("gbAnexosBox", "DEMONSTRATIVOS",
                              {{"cbRendaVariavel", "Operações Comuns /"},
                               {"cbRendaVariavelPlanilha", "Operações Fundos"},
                               {"cbAtividadeRuralBrasil", "Atividade rural (Brasil)"},
                               {"cbAtividadeRuralExterior", "Atividade rural (Exterior)"},
                               {"cbTodosAnexos", "Marcar/desmarcar todos"}},
                              caixas);
    m_anexos = {{Demonstrativo::RendaVariavel, caixas[0]},
                {Demonstrativo::RendaVariavelPlanilha, caixas[1]},
                {Demonstrativo::AtividadeRuralBrasil, caixas[2]},
                {Demonstrativo::AtividadeRuralExterior, caixas[3]}};
    MarcarTodos(caixas[4], caixas);
    // Moves the first two boxes into rows of their own. The pointers kept in m_anexos stay valid,
    // since the boxes change place and are not created again.
    DisporRendaVariavel(*anexos, *caixas[0], *caixas[1]);
    // Both models' groups take the same grid cell, which works because one of them is hidden at
    // any time.
    layout->addWidget(m_gbQuadrosBox, 0, 0, 3, 1);
    layout->addWidget(m_gbQuadrosBoxSimpl, 0, 0, 3, 1);
    layout->addWidget(resumo, 0, 1);
    layout->addWidget(anexos, 1, 1);
    return m_tsPartes;
}

// The two variable-income boxes under their heading "Renda Variável", each with the rest of its
// caption written beside it.
void TfrImpressao::DisporRendaVariavel(QGroupBox &anexos, QCheckBox &comuns, QCheckBox &fundos)
{
    // The cast relies on Grupo having given the group a QVBoxLayout; another kind of layout there
    // would break it.
    auto *layout = static_cast<QVBoxLayout *>(anexos.layout());
    const auto aoLado = [&](QCheckBox *marca, const char *nome, const char *texto) {
        // The position is read before the box is taken out, so that the new row goes back to the
        // same place. Removing a widget from a layout neither deletes it nor changes its parent.
        const int posicao = layout->indexOf(marca);
        layout->removeWidget(marca);
        auto *rotulo = new QLabel(QString::fromUtf8(texto), &anexos);
        rotulo->setObjectName(nome);
        rotulo->setBuddy(marca);
        auto *linha = new QHBoxLayout;
        linha->addWidget(marca);
        linha->addWidget(rotulo);
        linha->addStretch();
        layout->insertLayout(posicao, linha);
    };
    aoLado(&comuns, "lDayTrade", "Day-Trade");
    aoLado(&fundos, "lInvestimentoImobiliario", "Investimento Imobiliário");
    auto *titulo = new QLabel(QString::fromUtf8("Renda Variável"), &anexos);
    titulo->setObjectName("lRendaVariavel");
    layout->insertWidget(0, titulo);
}

QWidget *TfrImpressao::MontarQuotas()
{
    m_tsQuotasDarf = new QWidget;
    m_tsQuotasDarf->setObjectName("tsQuotasDarf");
    auto *layout = new QVBoxLayout(m_tsQuotasDarf);
    layout->addWidget(new QLabel(QString::fromUtf8("Selecione as quotas a serem impressas:")));
    // Here the tick-all box comes first, unlike in the other groups, which is why it is read with
    // front() and the quotas are copied from the second box on.
    std::vector<std::pair<const char *, const char *>> caixas {{"cbTodasQuotas", "Todas as quotas"}};
    const char *const textos[] {"Primeira quota ou quota única",
                                "Segunda quota",
                                "Terceira quota",
                                "Quarta quota",
                                "Quinta quota",
                                "Sexta quota",
                                "Sétima quota",
                                "Oitava quota"};
    // Index k is quota k + 1 in Quotas, textos and m_cbQuotas alike, so the three must keep the
    // same length and order.
    for (std::size_t k = 0; k < m_cbQuotas.size(); ++k)
        caixas.push_back({Quotas[k], textos[k]});
    std::vector<QCheckBox *> feitas;
    layout->addWidget(Grupo("gbQuotasDarf", "IMPRESSÃO DE DARF", caixas, feitas));
    m_cbTodasQuotas = feitas.front();
    // Nine boxes were made, the tick-all one and eight quotas; the eight fill m_cbQuotas exactly.
    std::copy(feitas.begin() + 1, feitas.end(), m_cbQuotas.begin());
    MarcarTodos(m_cbTodasQuotas, feitas);
    return m_tsQuotasDarf;
}

QWidget *TfrImpressao::MontarRodape()
{
    auto *rodape = new QWidget;
    auto *layout = new QHBoxLayout(rodape);
    m_gbTipoImpressao = new QGroupBox(QString::fromUtf8("Impressão"));
    m_gbTipoImpressao->setObjectName("gbTipoImpressao");
    auto *papeis = new QVBoxLayout(m_gbTipoImpressao);
    // The paper's and the mode's choices answer letters of their own, beside the buttons' (O, I, C, A).
    m_rbA4 = new QRadioButton("A&4");
    m_rbA4->setObjectName("rbA4");
    m_rbA4->setChecked(true);
    m_rbLetter = new QRadioButton("Ca&rta");
    m_rbLetter->setObjectName("rbLetter");
    papeis->addWidget(m_rbA4);
    papeis->addWidget(m_rbLetter);

    // Radio buttons exclude each other within the same parent. The separate group keeps the choice
    // of mode from clearing the choice of paper.
    m_gbModo = new QGroupBox("Modo");
    m_gbModo->setObjectName("gbModoImpressao");
    auto *modos = new QVBoxLayout(m_gbModo);
    auto *normal = new QRadioButton("&Normal");
    normal->setObjectName("rbNormal");
    normal->setChecked(true);
    m_rbTexto = new QRadioButton("&Texto");
    m_rbTexto->setObjectName("rbTexto");
    connect(normal, &QRadioButton::clicked, this, [this] { rbNormalClick(); });
    connect(m_rbTexto, &QRadioButton::clicked, this, [this] { rbTextoClick(); });
    m_cbPorta = new QComboBox;
    m_cbPorta->addItems({"LPT1", "LPT2", "COM1", "COM2"});
    m_cbPorta->hide();
    m_cbPorta->setEnabled(false);
    m_cbAcentos = new QComboBox;
    m_cbAcentos->setObjectName("cbAcentos");
    m_cbAcentos->addItems({"S/ACENTO", "C/ACENTO"});
    // Accents matter to the text print alone, so this stays off until rbTextoClick turns it on.
    m_cbAcentos->setEnabled(false);
    modos->addWidget(normal);
    modos->addWidget(m_rbTexto);
    modos->addWidget(m_cbPorta);
    modos->addWidget(m_cbAcentos);

    auto *botoes = new QVBoxLayout;
    const auto botao = [botoes](const char *nome, const char *legenda) {
        auto *novo = new QPushButton(QString::fromUtf8(legenda));
        novo->setObjectName(nome);
        botoes->addWidget(novo);
        return novo;
    };
    // OK serves the list page and the print button the pages after it. PrepararPagina swaps them,
    // so just one of the two is in view.
    m_bOk = botao("bOk", "&OK");
    m_bImprimir = botao("bImprimir", "&Imprimir");
    QPushButton *cancelar = botao("bCancelar", "&Cancelar");
    m_bAjuda = botao("bAjuda", "&Ajuda");
    layout->addWidget(m_gbTipoImpressao);
    layout->addWidget(m_gbModo);
    layout->addStretch();
    layout->addLayout(botoes);
    connect(m_bOk, &QPushButton::clicked, this, [this] { bOkClick(); });
    // The help context bound here is provisional: Entrar sets the one that fits the mode before
    // the dialog is shown.
    AjudaZirk::LigarBotao(m_bAjuda, m_contextoAjuda);
    connect(m_bImprimir, &QPushButton::clicked, this, [this] { bImprimirClick(); });
    connect(cancelar, &QPushButton::clicked, this, &QDialog::reject);
    m_bImprimir->hide();
    return rodape;
}

// Searches the whole dialog, hidden pages included, and gives null when no check box has that
// name.
QCheckBox *TfrImpressao::Caixa(const char *nome) const
{
    return findChild<QCheckBox *>(nome);
}

QRadioButton *TfrImpressao::Opcao(const char *nome) const
{
    return findChild<QRadioButton *>(nome);
}

QPushButton *TfrImpressao::Botao(const char *nome) const
{
    return findChild<QPushButton *>(nome);
}

QWidget *TfrImpressao::PaginaAtual() const
{
    return m_paginas->currentWidget();
}

// Throws std::out_of_range for a part without a box, so each group used by the table of parts must
// be built in MontarPartes. The summary box is built from the complete model, so the simplified
// model's summary part must carry the same box name.
bool TfrImpressao::Marcada(const ParteDaDeclaracao &parte) const
{
    return m_caixasDasPartes.at(parte.caixa)->isChecked();
}

bool TfrImpressao::Marcado(Demonstrativo demonstrativo) const
{
    return m_anexos.at(demonstrativo)->isChecked();
}

// Connects the dialog to the program's printers. The lambdas share the facade and copy the message
// object, but hold the preview and the text printer by reference: those two must live as long as
// the result is used.
TfrImpressao::Impressoras TfrImpressao::ImpressorasDoPrograma(std::shared_ptr<IFachadaZirk> fachada,
                                                              relatorio::IVisualizacaoImpressao &visualizacao,
                                                              ExecucaoImpTexto &impressaoTexto,
                                                              const TMsgErro &mensagens)
{
    Impressoras impressoras;
    impressoras.texto = [fachada, &impressaoTexto, mensagens](
                            const IdDeclaracao &id, const SrVisible *selecao, const std::string &acentos) {
        return ImpressaoDeclaracaoTXT::ImprimirDeclaracaoTexto(impressaoTexto, fachada, id, selecao, acentos,
                                                               mensagens);
    };
    impressoras.demonstrativo
        = [fachada, &visualizacao](const IdDeclaracao &id, Demonstrativo demonstrativo, bool carta) {
              return ImprimirDemonstrativo(*fachada, visualizacao, id, demonstrativo, carta);
          };
    impressoras.darf = [fachada, &visualizacao](const IdDeclaracao &id, int quota, bool unica) {
        return TfrImpressaoDarfRB(*fachada).ImprimirDarf(quota, unica, id, visualizacao);
    };
    // The answer has three values: true for printed, false for a failure and none for a cancelled
    // print. ImprimirQuotasDe shows its failure message for false but keeps quiet for none.
    impressoras.darfCodigoBarras
        = [fachada, mensagens, &visualizacao](const IdDeclaracao &id) -> std::optional<bool> {
        ImpressaoDarf impressao(*fachada);
        // The quota is fixed at 1, as the bar-code slip exists here for the first or single quota.
        const bool impresso = impressao.ImprimirDarfCodigoBarras(1, id, visualizacao);
        // Tested before the failure, because a cancelled print also comes back as not printed and
        // would otherwise be reported as an error.
        if (!impresso && impressao.Cancelada())
            return std::nullopt;
        // A missing library is told before the dialog's own message, so that the user knows why.
        if (!impresso && !impressao.GetErro().empty())
            mensagens.MostrarMensagem(impressao.GetErro(), Titulo, TipoMensagem::Erro, BotaoOk);
        return impresso;
    };
    return impressoras;
}

// Prints one demonstrative and says whether it was printed. The paper is set on each printer
// before Imprimir, which builds on it.
bool TfrImpressao::ImprimirDemonstrativo(IFachadaZirk &fachada,
                                         relatorio::IVisualizacaoImpressao &visualizacao,
                                         const IdDeclaracao &id, Demonstrativo demonstrativo, bool carta)
{
    switch (demonstrativo) {
    case Demonstrativo::RendaVariavel: {
        TfrImpressaoRendaVariavel impressao(fachada);
        impressao.DefinirPapel(carta);
        return impressao.Imprimir(id, visualizacao);
    }
    case Demonstrativo::RendaVariavelPlanilha: {
        TfrImpressaoRendaVariavelPlanilha impressao(fachada);
        impressao.DefinirPapel(carta);
        return impressao.Imprimir(id, visualizacao);
    }
    case Demonstrativo::AtividadeRuralBrasil:
    case Demonstrativo::AtividadeRuralExterior: {
        TfrImpressaoAtividadeRural impressao(fachada);
        impressao.DefinirPapel(carta);
        // One printer serves both rural statements; the second argument is true for the one about
        // activity abroad.
        return impressao.Imprimir(id, demonstrativo == Demonstrativo::AtividadeRuralExterior, visualizacao);
    }
    }
    // Reached by a value that matches no case above, and counts as nothing printed.
    return false;
}

void TfrImpressao::ImprimirDeclaracao(const std::optional<IdDeclaracao> &id)
{
    Entrar(Modo::Declaracao, id);
}

void TfrImpressao::ImprimirDarf(const std::optional<IdDeclaracao> &id)
{
    Entrar(Modo::Darf, id);
}

void TfrImpressao::ImprimirDarfCodigoBarras(const std::optional<IdDeclaracao> &id)
{
    Entrar(Modo::DarfCodigoBarras, id);
}

void TfrImpressao::Comando(IJanelaComandos &janela, Modo modo)
{
    // Declared before the dialog so that it is destroyed after it: the dialog and its printer
    // functions keep references to this object.
    relatorio::VisualizacaoImpressaoQt visualizacao(janela.Janela(),
                                                    ArquivoPdf::Gravacao(janela.Configuracao().Disco()));
    const std::shared_ptr<IFachadaZirk> fachada = janela.FachadaDaJanela();
    TfrImpressao dialogo(
        fachada, janela.Configuracao(), janela.Mensagens(), visualizacao,
        ImpressorasDoPrograma(fachada, visualizacao, *janela.ImpressaoTexto(), janela.Mensagens()),
        janela.Janela());
    // Runs the dialog to its end, as Entrar calls exec, so the local objects last for the whole
    // session.
    dialogo.Entrar(modo, janela.DeclaracaoAtual());
}

// Common entry of the three kinds of print. With a declaration the list is skipped; without one
// the dialog opens on the list and waits for OK.
void TfrImpressao::Entrar(Modo modo, const std::optional<IdDeclaracao> &id)
{
    // Set first, because PrepararPagina, HabilitarQuotas and the printing methods all branch on
    // it.
    m_modo = modo;
    m_gbModo->setVisible(modo == Modo::Declaracao);
    m_contextoAjuda = modo == Modo::Declaracao ? AjudaDeclaracao : AjudaDarf;
    AjudaZirk::DefinirContexto({this, m_bAjuda}, m_contextoAjuda);
    if (modo == Modo::DarfCodigoBarras)
        Avisar(
            m_mensagens,
            "O Darf com código de barras somente poderá ser impresso para pagamento da primeira quota ou "
            "quota "
            "única. Este Darf somente poderá ser utilizado para pagamento dentro do prazo legal.\n"
            "ATENÇÃO : Para a impressão do Darf é necessário que o \"driver\" de impressão configurado seja "
            "EXATAMENTE o da impressora em uso.");
    if (id) {
        Selecionar(*id);
        // False means there is no quota to pay and the person has already been told, so the dialog
        // is not shown at all.
        if (!PrepararPagina())
            return;
    } else {
        m_paginas->setCurrentIndex(0);
        m_lista->Ativar(m_pFundo, IdDeclaracao());
    }
    exec();
}

// Makes a declaration the current one and shows its CPF. The batch calls it for each declaration
// in turn, so m_atual ends on the last one handled.
void TfrImpressao::Selecionar(const IdDeclaracao &id)
{
    m_atual = id;
    m_eCpf->setText(QString::fromStdString(id.GetCPFFormatado()));
}

int TfrImpressao::CalcularQuantidadeQuotas(const IdDeclaracao &id)
{
    return m_fachada->Cadastro<CadastroDeclaracoes>().RecuperarDeclaracao(id)->CalcularNumeroQuotas();
}

// Enables as many boxes as there are quotas, except that the bar-code slip offers the first one at
// most. With five quotas, Modo::Darf enables five boxes and Modo::DarfCodigoBarras one; with none,
// the tick-all box is off too. Ticks already made are not cleared, so ImprimirQuotas checks the
// enabled state as well.
void TfrImpressao::HabilitarQuotas(int quotas)
{
    const int oferecidas = quotas > 0 && m_modo == Modo::DarfCodigoBarras ? 1 : quotas;
    m_cbTodasQuotas->setEnabled(oferecidas > 0);
    for (int k = 0; k < 8; ++k)
        m_cbQuotas[k]->setEnabled(k < oferecidas);
}

void TfrImpressao::AvisarSelic()
{
    m_mensagens.MostrarMensagem(MensagemSelic, Titulo, TipoMensagem::Aviso, BotaoOk | BotaoAjuda, false,
                                AjudaSelic);
}

// Leaves the list for the page of the current declaration and returns false if the dialog was
// closed instead. Selecionar must have run first, since the DARF branch reads m_atual.
bool TfrImpressao::PrepararPagina()
{
    if (m_modo == Modo::Declaracao) {
        m_paginas->setCurrentWidget(m_tsTodaOuPartes);
    } else {
        m_quotas = CalcularQuantidadeQuotas(*m_atual);
        HabilitarQuotas(m_quotas);
        // The interest notice speaks of the later quotas, so it is left out when there is a single
        // one, and for the bar-code slip, which covers just the first.
        if (m_quotas > 1 && m_modo == Modo::Darf)
            AvisarSelic();
        if (m_quotas == 0) {
            m_bImprimir->setEnabled(false);
            Informar(m_mensagens, MensagemSemDarf);
            // Closes the dialog when it was already open on the list; when coming from Entrar it
            // is not open yet, and the false result keeps it from being shown.
            reject();
            return false;
        }
        m_paginas->setCurrentWidget(m_tsQuotasDarf);
    }
    // Reached on success alone: from here on the print button replaces OK and the CPF is in view.
    m_bOk->hide();
    m_lSelecione->hide();
    m_bImprimir->show();
    m_lCpf->show();
    m_eCpf->show();
    return true;
}

// The number of rows chosen decides the path. None keeps the dialog open with a warning, one leads
// to the page with its options, and two or more are printed at once without those pages.
void TfrImpressao::bOkClick()
{
    std::vector<IdDeclaracao> escolhidas;
    for (const QTreeWidgetItem *item : m_lista->ItensSelecionados())
        escolhidas.push_back(TfrListaIdDeclaracoes::ChaveDoItem(item));
    if (escolhidas.empty()) {
        Avisar(m_mensagens, "Selecione os contribuintes cujos dados deseja imprimir !");
        return;
    }
    if (escolhidas.size() == 1) {
        Selecionar(escolhidas.front());
        // The result is not needed here: on false the dialog has already been rejected.
        PrepararPagina();
        return;
    }
    ImprimirLote(escolhidas);
}

// Prints several declarations without asking for parts or quotas: each is printed whole or with
// its full set of quotas. The paper and mode chosen in the footer still apply.
void TfrImpressao::ImprimirLote(const std::vector<IdDeclaracao> &ids)
{
    bool impresso = false;
    try {
        bool selicAvisada = false;
        for (const IdDeclaracao &id : ids) {
            Selecionar(id);
            if (m_modo == Modo::Declaracao) {
                // The call stands to the left of || so that it runs for each declaration; the
                // other way round, the first success would stop the rest from printing. The null
                // selection means the whole declaration.
                impresso = ImprimirSelecao(id, nullptr) || impresso;
                continue;
            }
            // A declaration with no quota is passed over without a message, unlike in
            // PrepararPagina, so that the batch goes on.
            const int quotas = CalcularQuantidadeQuotas(id);
            if (quotas == 0)
                continue;
            // Each declaration of the batch meets the minimum on its own; one below it is passed over.
            if (m_fachada->Cadastro<CadastroDeclaracoes>().RecuperarDeclaracao(id)->CalcularValorQuota()
                < ValorMinimoQuota) {
                // The CPF goes before the text because, in a batch, the person could not tell
                // which declaration it is about.
                Informar(m_mensagens, id.GetCPFFormatado() + ": " + MensagemMinimo);
                continue;
            }
            // The interest notice is given once for the whole batch, at the first declaration with
            // more than one quota.
            if (quotas > 1 && m_modo == Modo::Darf && !selicAvisada) {
                AvisarSelic();
                selicAvisada = true;
            }
            // Quotas are numbered from 1: a declaration with three gives 1, 2 and 3. The bar-code
            // printer does not use this list.
            std::vector<int> todas;
            for (int k = 1; k <= quotas; ++k)
                todas.push_back(k);
            impresso = ImprimirQuotasDe(id, quotas, todas) || impresso;
        }
    } catch (const std::exception &erro) {
        // A failure ends the whole batch: the declarations after it are not tried, and the end
        // message is not shown even if earlier ones were printed.
        m_mensagens.MostrarMensagem(erro.what(), Titulo, TipoMensagem::Erro, BotaoOk);
        reject();
        return;
    }
    // Without anything printed, for instance when each preview was closed, the dialog closes with
    // no end message.
    if (impresso)
        Informar(m_mensagens, MensagemFim);
    accept();
}

// Opens the parts page with the boxes of the current declaration's model. It also runs from
// bImprimirClick when the parts option is chosen there.
void TfrImpressao::rbPartesClick()
{
    m_paginas->setCurrentWidget(m_tsPartes);
    // The part's box, by the name the table of parts gives it.
    m_caixasDasPartes.at("cbEspolioSaida")->setText("Espolio");
    // Without a current declaration the simplified model's boxes are shown.
    const bool completa = m_atual && m_atual->GetCompleta();
    m_gbQuadrosBox->setVisible(completa);
    m_gbQuadrosBox->setEnabled(completa);
    m_gbQuadrosBoxSimpl->setVisible(!completa);
    m_gbQuadrosBoxSimpl->setEnabled(!completa);
}

// The text print takes no paper choice, so A4 is marked and the paper group is turned off. Going
// back to normal mode therefore finds A4 chosen, even if Letter was marked before.
void TfrImpressao::rbTextoClick()
{
    m_cbPorta->setEnabled(true);
    m_cbAcentos->setEnabled(true);
    m_rbA4->setChecked(true);
    m_rbLetter->setEnabled(false);
    m_gbTipoImpressao->setEnabled(false);
}

void TfrImpressao::rbNormalClick()
{
    m_cbPorta->setEnabled(false);
    m_cbAcentos->setEnabled(false);
    // Needed besides enabling the group: in Qt a child disabled by itself stays disabled when its
    // parent is enabled again.
    m_rbLetter->setEnabled(true);
    m_gbTipoImpressao->setEnabled(true);
}

// Works by exclusion: it starts from a default selection and lets each unticked part take itself
// out. The demonstratives are not handled here; ImprimirSelecao deals with them.
SrVisible TfrImpressao::SelecaoDasPartes(bool completa) const
{
    SrVisible selecao;
    for (const ParteDaDeclaracao &parte : ParteDaDeclaracao::Partes(completa))
        if (!Marcada(parte))
            parte.Deixar(selecao);
    return selecao;
}

// Counts the parts of the given model alone, so boxes ticked in the other model's hidden group do
// not matter.
int TfrImpressao::PartesMarcadas(bool completa) const
{
    int marcadas = 0;
    for (const ParteDaDeclaracao &parte : ParteDaDeclaracao::Partes(completa))
        marcadas += Marcada(parte) ? 1 : 0;
    return marcadas;
}

// Prints what the page in view offers, or moves on to the parts page. Returning early leaves the
// dialog open for another try; reaching the end closes it.
void TfrImpressao::bImprimirClick()
{
    // Cancelling this notice goes back to the dialog with nothing printed, so the person can still
    // switch to normal mode.
    if (m_rbTexto->isChecked() && m_modo == Modo::Declaracao
        && m_mensagens.MostrarMensagem(
               "O programa ZIRK2007 permite também a impressão em modo texto (com acento ou sem acento), "
               "mais "
               "rápida e de menor custo. A qualidade, no entanto, é inferior, pois não há recursos gráficos "
               "e não "
               "são mostrados quadros, negritos etc. Caso deseje uma impressão melhor, porém mais onerosa e "
               "demorada, volte para o quadro anterior e selecione modo normal.",
               Titulo, TipoMensagem::Aviso, BotaoOk | BotaoCancelar)
            == ResultadoModal::Cancelar)
        return;
    // Read before printing starts, because the printing methods switch to the progress page.
    QWidget *pagina = PaginaAtual();
    bool impresso = false;
    try {
        if (pagina == m_tsTodaOuPartes) {
            // With the parts option marked, this click just opens the parts page; a second click
            // prints from there.
            if (m_rbPartes->isChecked()) {
                rbPartesClick();
                return;
            }
            impresso = ImprimirSelecao(*m_atual, nullptr);
        } else if (pagina == m_tsPartes) {
            // None means that nothing was ticked and the person was told, so the dialog stays.
            // False means that printing ran but nothing came out, and the dialog still closes.
            const std::optional<bool> partes = ImprimirPartes();
            if (!partes)
                return;
            impresso = *partes;
        } else if (pagina == m_tsQuotasDarf) {
            const double valor = m_fachada->Cadastro<CadastroDeclaracoes>()
                                     .RecuperarDeclaracao(*m_atual)
                                     ->CalcularValorQuota();
            // A quota equal to the minimum is accepted; a smaller one prints nothing, whichever
            // quotas are ticked, and leaves the dialog open.
            if (valor < ValorMinimoQuota) {
                Informar(m_mensagens, MensagemMinimo);
                return;
            }
            const std::optional<bool> quotas = ImprimirQuotas();
            if (!quotas)
                return;
            impresso = *quotas;
        }
    } catch (const std::exception &erro) {
        // Nothing was printed: the failure is said as such and the dialog closes without its end message.
        m_mensagens.MostrarMensagem(erro.what(), Titulo, TipoMensagem::Erro, BotaoOk);
        reject();
        return;
    }
    if (impresso)
        Informar(m_mensagens, MensagemFim);
    // Also reached when nothing was printed: the dialog closes all the same, just without the end
    // message.
    accept();
}

std::optional<bool> TfrImpressao::ImprimirPartes()
{
    const bool completa = m_atual->GetCompleta();
    bool anexos = false;
    // One demonstrative ticked is enough to print, even with no part of the declaration itself.
    for (const Anexo &anexo : Anexos)
        anexos = anexos || Marcado(anexo.demonstrativo);
    // Checked before ImprimirSelecao changes the page, so that after the warning the person is
    // still in front of the boxes.
    if (PartesMarcadas(completa) == 0 && !anexos) {
        Avisar(m_mensagens, MensagemSelecione);
        return std::nullopt;
    }
    const SrVisible selecao = SelecaoDasPartes(completa);
    return ImprimirSelecao(*m_atual, &selecao);
}

// Collects the numbers of the quotas that are ticked and enabled; box k - 1 belongs to quota k.
// With three quotas and the first and third ticked, the result is 1 and 3. The limit of 8 keeps
// the index inside the array of boxes.
std::optional<bool> TfrImpressao::ImprimirQuotas()
{
    std::vector<int> escolhidas;
    for (int k = 1; k <= m_quotas && k <= 8; ++k)
        if (m_cbQuotas[k - 1]->isChecked() && m_cbQuotas[k - 1]->isEnabled())
            escolhidas.push_back(k);
    if (escolhidas.empty()) {
        Avisar(m_mensagens, MensagemSelecione);
        return std::nullopt;
    }
    // The progress page comes up after the check, so an empty choice leaves the quotas in view.
    m_paginas->setCurrentWidget(m_tsGauge);
    return ImprimirQuotasDe(*m_atual, m_quotas, escolhidas);
}

// Prints the slips of one declaration and says whether any was printed. quotas is the total the
// declaration has, escolhidas the numbers wanted; the bar-code branch uses neither, as its printer
// works on the first quota.
bool TfrImpressao::ImprimirQuotasDe(const IdDeclaracao &id, int quotas, const std::vector<int> &escolhidas)
{
    if (m_modo == Modo::DarfCodigoBarras) {
        if (!m_impressoras.darfCodigoBarras)
            Indisponivel("do Darf com código de barras");
        const std::optional<bool> impresso = m_impressoras.darfCodigoBarras(id);
        // Like a preview closed without printing, a print dialog left without a choice prints nothing
        // and says nothing.
        if (!impresso)
            return false;
        if (!*impresso) {
            m_mensagens.MostrarMensagem(MensagemCodigoBarrasFalhou, Titulo, TipoMensagem::Personalizada,
                                        BotaoOk);
            return false;
        }
        return true;
    }
    if (!m_impressoras.darf)
        Indisponivel("do Darf");
    // A preview closed without printing prints nothing of that quota.
    bool impresso = false;
    // The last argument tells a single quota from the first of several by the declaration's total,
    // not by how many were chosen: one ticked out of three still passes false. The call comes
    // before || so that a printed quota does not stop the next ones.
    for (int quota : escolhidas)
        impresso = m_impressoras.darf(id, quota, quotas == 1) || impresso;
    return impresso;
}

// Prints one declaration, whole when selecao is null, else the ticked parts and demonstratives.
// Text mode hands everything to one printer; normal mode prints the declaration first and then the
// demonstratives one by one.
bool TfrImpressao::ImprimirSelecao(const IdDeclaracao &id, const SrVisible *selecao)
{
    Selecionar(id);
    m_paginas->setCurrentWidget(m_tsGauge);
    const bool toda = selecao == nullptr;
    if (m_rbTexto->isChecked()) {
        // The text printer takes parts and demonstratives in a single selection, so the unticked
        // demonstratives are turned off in a copy of it. For a whole declaration the copy stays
        // empty and a null pointer is passed on.
        std::optional<SrVisible> comAnexos;
        if (selecao) {
            comAnexos = *selecao;
            for (const Anexo &anexo : Anexos)
                if (!Marcado(anexo.demonstrativo))
                    comAnexos->Desligar(anexo.bandeira);
        }
        return m_impressoras.texto(id, comAnexos ? &*comAnexos : nullptr,
                                   m_cbAcentos->currentText().toStdString());
    }
    const bool carta = m_rbLetter->isChecked();
    // Whether anything reached the printer: the person may close a preview without printing.
    bool impresso = false;
    // Skipped when just demonstratives are ticked, so that the declaration's own report is not
    // printed with no parts in it.
    if (toda || PartesMarcadas(id.GetCompleta()) > 0) {
        TfrImpressaoDeclaracao impressao(*m_fachada);
        impressao.DefinirPapel(carta);
        impresso = impressao.Imprimir(id, selecao, m_visualizacao);
    }
    // Follows the print order of the table. For a whole declaration the boxes are not consulted;
    // otherwise an unticked demonstrative is passed over.
    for (const Anexo &anexo : Anexos) {
        if (!toda && !Marcado(anexo.demonstrativo))
            continue;
        if (!m_impressoras.demonstrativo) {
            // The whole declaration prints what exists today; a demonstrative asked for by name is not
            // passed over in silence.
            if (toda)
                continue;
            Indisponivel("dos demonstrativos");
        }
        // The call precedes || so that the remaining demonstratives still print after one has
        // succeeded.
        impresso = m_impressoras.demonstrativo(id, anexo.demonstrativo, carta) || impresso;
    }
    return impresso;
}

} // namespace zirk
