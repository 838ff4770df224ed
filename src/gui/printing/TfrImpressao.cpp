#include "gui/printing/TfrImpressao.h"

#include "gui/AjudaZirk.h"
#include "gui/IJanelaComandos.h"
#include "gui/operations/DialogoImpressaoEntregas.h"
#include "gui/operations/TfrListaIdDeclaracoes.h"
#include "model/common/TMsgErro.h"
#include "model/declaration/CadastroDeclaracoes.h"
#include "model/declaration/Declaracao.h"
#include "printing/ArquivoPdf.h"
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

#include <exception>

namespace zirk {

namespace {

constexpr const char *Titulo = "ZIRK 2007";
constexpr const char *MensagemSelecione = "Selecione o que deseja imprimir";
constexpr const char *MensagemFim = "Fim da impressão.";
constexpr const char *MensagemSemDarf = "Não existe Darf a ser impresso";
constexpr const char *MensagemCodigoBarrasFalhou = "Não foi possivel imprimir o Darf com código de barras";
constexpr const char *MensagemMinimo
    = "É vedado o recolhimento de tributos e contribuições administrados pela Secretaria da Dravona cujo "
      "valor total seja inferior a R$10,00.";
constexpr const char *MensagemSelic
    = "O pagamento da primeira quota ou quota única até a data de vencimento não sofre qualquer acréscimo. "
      "Nas demais quotas, mesmo se recolhidas no prazo legal, serão acrescidos juros SELIC calculados de "
      "01/05/2007 até o mês anterior ao do pgto e 1% no mês do pgto.";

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
    if (todos)
        caixas.emplace_back(todos, "Marcar/desmarcar todos os quadros");
    return caixas;
}

// The demonstratives: their boxes, their flags in text mode and their reports in report mode.
struct Anexo
{
    const char *caixa;
    void (SrVisible::*bandeira)(bool);
    TfrImpressao::Demonstrativo demonstrativo;
};

const Anexo Anexos[] {
    {"cbAtividadeRuralBrasil", &SrVisible::SetAtividadeRuralBrasil,
     TfrImpressao::Demonstrativo::AtividadeRuralBrasil},
    {"cbAtividadeRuralExterior", &SrVisible::SetAtividadeRuralExterior,
     TfrImpressao::Demonstrativo::AtividadeRuralExterior},
    {"cbRendaVariavel", &SrVisible::SetRendaVariavel, TfrImpressao::Demonstrativo::RendaVariavel},
    {"cbRendaVariavelPlanilha", &SrVisible::SetRendaVariavelPlanilha,
     TfrImpressao::Demonstrativo::RendaVariavelPlanilha},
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
    throw std::runtime_error("A impressão " + o + " ainda não está disponível nesta versão.");
}

} // namespace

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
    m_paginas->addWidget(MontarLista(std::move(configuracao)));
    m_paginas->addWidget(MontarTodaOuPartes());
    m_paginas->addWidget(MontarPartes());
    m_paginas->addWidget(MontarQuotas());
    auto *gauge = new QLabel(QString::fromUtf8("Imprimindo..."));
    gauge->setObjectName("tsGauge");
    m_paginas->addWidget(gauge);

    auto *layout = new QVBoxLayout(this);
    auto *cpf = new QHBoxLayout;
    m_lCpf = new QLabel(QString::fromUtf8("CPF selecionado: "));
    m_eCpf = new QLabel;
    m_eCpf->setObjectName("eCpf");
    cpf->addWidget(m_lCpf);
    cpf->addWidget(m_eCpf, 1);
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
    m_lista->SetMultiSelecao(true);
    fundo->addWidget(m_lista);
    layout->addWidget(m_lSelecione);
    layout->addWidget(m_pFundo, 1);
    auto *dificuldade = new QPushButton(QString::fromUtf8(DialogoImpressaoEntregas::Dificuldade), pagina);
    dificuldade->setObjectName("BitBtn1");
    dificuldade->setAutoDefault(false);
    AjudaZirk::LigarBotao(dificuldade, DialogoImpressaoEntregas::ContextoDificuldade);
    layout->addWidget(dificuldade, 0, Qt::AlignLeft);
    return pagina;
}

QWidget *TfrImpressao::MontarTodaOuPartes()
{
    auto *pagina = new QWidget;
    pagina->setObjectName("tsTodaOuPartes");
    auto *layout = new QVBoxLayout(pagina);
    auto *selecao = new QGroupBox(QString::fromUtf8("SELEÇÃO DE IMPRESSÃO"), pagina);
    selecao->setObjectName("gbSelecao");
    auto *escolhas = new QVBoxLayout(selecao);
    escolhas->addWidget(new QLabel(QString::fromUtf8("Selecione o que você deseja imprimir:")));
    auto *toda = new QRadioButton(QString::fromUtf8("Toda a declaração"));
    toda->setObjectName("rbToda");
    toda->setChecked(true);
    auto *partes = new QRadioButton(QString::fromUtf8("Partes da declaração"));
    partes->setObjectName("rbPartes");
    connect(partes, &QRadioButton::clicked, this, [this] { rbPartesClick(); });
    escolhas->addWidget(toda);
    escolhas->addWidget(partes);
    auto *nota
        = new QLabel(QString::fromUtf8("Atenção: A impressão dos Demonstrativos de Ganho de Capital e "
                                       "de Moeda Estrangeira pode ser obtida nos respectivos programas"));
    nota->setObjectName("lAtencao");
    nota->setWordWrap(true);
    escolhas->addWidget(nota);
    layout->addWidget(selecao);
    layout->addStretch();
    return pagina;
}

QGroupBox *TfrImpressao::Grupo(const char *nome, const char *titulo,
                               const std::vector<std::pair<const char *, const char *>> &caixas,
                               const char *todos)
{
    auto *grupo = new QGroupBox(QString::fromUtf8(titulo));
    grupo->setObjectName(nome);
    auto *layout = new QVBoxLayout(grupo);
    for (const auto &[caixa, texto] : caixas) {
        auto *marca = new QCheckBox(QString::fromUtf8(texto), grupo);
        marca->setObjectName(caixa);
        layout->addWidget(marca);
    }
    if (todos) {
        // Ticking it ticks every enabled box of its group; unticking it unticks them all.
        QCheckBox *marcaTodos = grupo->findChild<QCheckBox *>(todos);
        connect(marcaTodos, &QCheckBox::clicked, this, [grupo, marcaTodos](bool marcado) {
            for (QCheckBox *caixa : grupo->findChildren<QCheckBox *>())
                if (caixa != marcaTodos && (!marcado || caixa->isEnabled()))
                    caixa->setChecked(marcado);
        });
    }
    return grupo;
}

QWidget *TfrImpressao::MontarPartes()
{
    auto *pagina = new QWidget;
    pagina->setObjectName("tsPartes");
    auto *layout = new QGridLayout(pagina);
    QGroupBox *completa
        = Grupo("gbQuadrosBox", "DECLARAÇÃO",
                CaixasDasPartes(true, ParteDaDeclaracao::Grupo::Quadros, "cbTodosQuadros"), "cbTodosQuadros");
    QGroupBox *simplificada
        = Grupo("gbQuadrosBoxSimpl", "DECLARAÇÃO",
                CaixasDasPartes(false, ParteDaDeclaracao::Grupo::Quadros, "cbTodosQuadrosSimpl"),
                "cbTodosQuadrosSimpl");
    simplificada->hide();
    // Both models share the summary's box.
    QGroupBox *resumo
        = Grupo("ResumoBox", "", CaixasDasPartes(true, ParteDaDeclaracao::Grupo::Resumo, nullptr), nullptr);
    QGroupBox *anexos = Grupo("gbAnexosBox", "DEMONSTRATIVOS",
                              {{"cbRendaVariavel", "Operações Comuns /"},
                               {"cbRendaVariavelPlanilha", "Operações Fundos"},
                               {"cbAtividadeRuralBrasil", "Atividade rural (Brasil)"},
                               {"cbAtividadeRuralExterior", "Atividade rural (Exterior)"},
                               {"cbTodosAnexos", "Marcar/desmarcar todos"}},
                              "cbTodosAnexos");
    DisporRendaVariavel(*anexos);
    layout->addWidget(completa, 0, 0, 3, 1);
    layout->addWidget(simplificada, 0, 0, 3, 1);
    layout->addWidget(resumo, 0, 1);
    layout->addWidget(anexos, 1, 1);
    return pagina;
}

// The two variable-income boxes under their heading "Renda Variável", each with the rest of its
// caption written beside it.
void TfrImpressao::DisporRendaVariavel(QGroupBox &anexos)
{
    auto *layout = static_cast<QVBoxLayout *>(anexos.layout());
    const auto aoLado = [&](const char *caixa, const char *nome, const char *texto) {
        auto *marca = anexos.findChild<QCheckBox *>(caixa);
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
    aoLado("cbRendaVariavel", "lDayTrade", "Day-Trade");
    aoLado("cbRendaVariavelPlanilha", "lInvestimentoImobiliario", "Investimento Imobiliário");
    auto *titulo = new QLabel(QString::fromUtf8("Renda Variável"), &anexos);
    titulo->setObjectName("lRendaVariavel");
    layout->insertWidget(0, titulo);
}

QWidget *TfrImpressao::MontarQuotas()
{
    auto *pagina = new QWidget;
    pagina->setObjectName("tsQuotasDarf");
    auto *layout = new QVBoxLayout(pagina);
    layout->addWidget(new QLabel(QString::fromUtf8("Selecione as quotas a serem impressas:")));
    std::vector<std::pair<const char *, const char *>> caixas {{"cbTodasQuotas", "Todas as quotas"}};
    const char *const textos[] {"Primeira quota ou quota única",
                                "Segunda quota",
                                "Terceira quota",
                                "Quarta quota",
                                "Quinta quota",
                                "Sexta quota",
                                "Sétima quota",
                                "Oitava quota"};
    for (int k = 0; k < 8; ++k)
        caixas.push_back({Quotas[k], textos[k]});
    layout->addWidget(Grupo("gbQuotasDarf", "IMPRESSÃO DE DARF", caixas, "cbTodasQuotas"));
    return pagina;
}

QWidget *TfrImpressao::MontarRodape()
{
    auto *rodape = new QWidget;
    auto *layout = new QHBoxLayout(rodape);
    auto *papel = new QGroupBox(QString::fromUtf8("Impressão"));
    papel->setObjectName("gbTipoImpressao");
    auto *papeis = new QVBoxLayout(papel);
    auto *a4 = new QRadioButton("A4");
    a4->setObjectName("rbA4");
    a4->setChecked(true);
    auto *carta = new QRadioButton("Carta");
    carta->setObjectName("rbLetter");
    papeis->addWidget(a4);
    papeis->addWidget(carta);

    m_gbModo = new QGroupBox("Modo");
    m_gbModo->setObjectName("gbModoImpressao");
    auto *modos = new QVBoxLayout(m_gbModo);
    auto *normal = new QRadioButton("Normal");
    normal->setObjectName("rbNormal");
    normal->setChecked(true);
    auto *texto = new QRadioButton("Texto");
    texto->setObjectName("rbTexto");
    connect(normal, &QRadioButton::clicked, this, [this] { rbNormalClick(); });
    connect(texto, &QRadioButton::clicked, this, [this] { rbTextoClick(); });
    m_cbPorta = new QComboBox;
    m_cbPorta->addItems({"LPT1", "LPT2", "COM1", "COM2"});
    m_cbPorta->hide();
    m_cbPorta->setEnabled(false);
    m_cbAcentos = new QComboBox;
    m_cbAcentos->setObjectName("cbAcentos");
    m_cbAcentos->addItems({"S/ACENTO", "C/ACENTO"});
    m_cbAcentos->setEnabled(false);
    modos->addWidget(normal);
    modos->addWidget(texto);
    modos->addWidget(m_cbPorta);
    modos->addWidget(m_cbAcentos);

    auto *botoes = new QVBoxLayout;
    const std::pair<const char *, const char *> nomes[] {
        {"bOk", "&OK"}, {"bImprimir", "&Imprimir"}, {"bCancelar", "&Cancelar"}, {"bAjuda", "&Ajuda"}};
    for (const auto &[nome, legenda] : nomes) {
        auto *botao = new QPushButton(QString::fromUtf8(legenda));
        botao->setObjectName(nome);
        botoes->addWidget(botao);
    }
    layout->addWidget(papel);
    layout->addWidget(m_gbModo);
    layout->addStretch();
    layout->addLayout(botoes);
    connect(rodape->findChild<QPushButton *>("bOk"), &QPushButton::clicked, this, [this] { bOkClick(); });
    AjudaZirk::LigarBotao(rodape->findChild<QPushButton *>("bAjuda"), m_contextoAjuda);
    connect(rodape->findChild<QPushButton *>("bImprimir"), &QPushButton::clicked, this,
            [this] { bImprimirClick(); });
    connect(rodape->findChild<QPushButton *>("bCancelar"), &QPushButton::clicked, this, &QDialog::reject);
    rodape->findChild<QPushButton *>("bImprimir")->hide();
    return rodape;
}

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

bool TfrImpressao::Marcada(const char *nome) const
{
    return Caixa(nome)->isChecked();
}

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
    impressoras.darfCodigoBarras = [fachada, mensagens](const IdDeclaracao &id) {
        ImpressaoDarf impressao(*fachada);
        const bool impresso = impressao.ImprimirDarfCodigoBarras(1, id);
        // A missing library is told before the dialog's own message, so that the user knows why.
        if (!impresso && !impressao.GetErro().empty())
            mensagens.MostrarMensagem(impressao.GetErro(), Titulo, TipoMensagem::Erro, BotaoOk);
        return impresso;
    };
    return impressoras;
}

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
        return impressao.Imprimir(id, demonstrativo == Demonstrativo::AtividadeRuralExterior, visualizacao);
    }
    }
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
    relatorio::VisualizacaoImpressaoQt visualizacao(janela.Janela(),
                                                    ArquivoPdf::Gravacao(janela.Configuracao().Disco()));
    const std::shared_ptr<IFachadaZirk> fachada = janela.FachadaDaJanela();
    TfrImpressao dialogo(
        fachada, janela.Configuracao(), janela.Mensagens(), visualizacao,
        ImpressorasDoPrograma(fachada, visualizacao, *janela.ImpressaoTexto(), janela.Mensagens()),
        janela.Janela());
    dialogo.Entrar(modo, janela.DeclaracaoAtual());
}

void TfrImpressao::Entrar(Modo modo, const std::optional<IdDeclaracao> &id)
{
    m_modo = modo;
    m_gbModo->setVisible(modo == Modo::Declaracao);
    m_contextoAjuda = modo == Modo::Declaracao ? AjudaDeclaracao : AjudaDarf;
    AjudaZirk::DefinirContexto({this, findChild<QPushButton *>("bAjuda")}, m_contextoAjuda);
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
        if (!PrepararPagina())
            return;
    } else {
        m_paginas->setCurrentIndex(0);
        m_lista->Ativar(m_pFundo, IdDeclaracao());
    }
    exec();
}

void TfrImpressao::Selecionar(const IdDeclaracao &id)
{
    m_atual = id;
    m_eCpf->setText(QString::fromStdString(id.GetCPFFormatado()));
}

int TfrImpressao::CalcularQuantidadeQuotas(const IdDeclaracao &id)
{
    return m_fachada->Cadastro<CadastroDeclaracoes>().RecuperarDeclaracao(id)->CalcularNumeroQuotas();
}

void TfrImpressao::HabilitarQuotas(int quotas)
{
    const int oferecidas = quotas > 0 && m_modo == Modo::DarfCodigoBarras ? 1 : quotas;
    Caixa("cbTodasQuotas")->setEnabled(oferecidas > 0);
    for (int k = 0; k < 8; ++k)
        Caixa(Quotas[k])->setEnabled(k < oferecidas);
}

void TfrImpressao::AvisarSelic()
{
    m_mensagens.MostrarMensagem(MensagemSelic, Titulo, TipoMensagem::Aviso, BotaoOk | BotaoAjuda, false,
                                AjudaSelic);
}

bool TfrImpressao::PrepararPagina()
{
    if (m_modo == Modo::Declaracao) {
        m_paginas->setCurrentWidget(findChild<QWidget *>("tsTodaOuPartes"));
    } else {
        m_quotas = CalcularQuantidadeQuotas(*m_atual);
        HabilitarQuotas(m_quotas);
        if (m_quotas > 1 && m_modo == Modo::Darf)
            AvisarSelic();
        if (m_quotas == 0) {
            Botao("bImprimir")->setEnabled(false);
            Informar(m_mensagens, MensagemSemDarf);
            reject();
            return false;
        }
        m_paginas->setCurrentWidget(findChild<QWidget *>("tsQuotasDarf"));
    }
    Botao("bOk")->hide();
    m_lSelecione->hide();
    Botao("bImprimir")->show();
    m_lCpf->show();
    m_eCpf->show();
    return true;
}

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
        PrepararPagina();
        return;
    }
    ImprimirLote(escolhidas);
}

void TfrImpressao::ImprimirLote(const std::vector<IdDeclaracao> &ids)
{
    bool impresso = false;
    try {
        bool selicAvisada = false;
        for (const IdDeclaracao &id : ids) {
            Selecionar(id);
            if (m_modo == Modo::Declaracao) {
                impresso = ImprimirSelecao(id, nullptr) || impresso;
                continue;
            }
            const int quotas = CalcularQuantidadeQuotas(id);
            if (quotas == 0)
                continue;
            // Each declaration of the batch meets the minimum on its own; one below it is passed over.
            if (m_fachada->Cadastro<CadastroDeclaracoes>().RecuperarDeclaracao(id)->CalcularValorQuota()
                < ValorMinimoQuota) {
                Informar(m_mensagens, id.GetCPFFormatado() + ": " + MensagemMinimo);
                continue;
            }
            if (quotas > 1 && m_modo == Modo::Darf && !selicAvisada) {
                AvisarSelic();
                selicAvisada = true;
            }
            std::vector<int> todas;
            for (int k = 1; k <= quotas; ++k)
                todas.push_back(k);
            impresso = ImprimirQuotasDe(id, quotas, todas) || impresso;
        }
    } catch (const std::exception &erro) {
        m_mensagens.MostrarMensagem(erro.what(), Titulo, TipoMensagem::Erro, BotaoOk);
        reject();
        return;
    }
    if (impresso)
        Informar(m_mensagens, MensagemFim);
    accept();
}

void TfrImpressao::rbPartesClick()
{
    m_paginas->setCurrentWidget(findChild<QWidget *>("tsPartes"));
    Caixa("cbEspolioSaida")->setText("Espolio");
    const bool completa = m_atual && m_atual->GetCompleta();
    QGroupBox *grupoCompleta = findChild<QGroupBox *>("gbQuadrosBox");
    QGroupBox *grupoSimplificada = findChild<QGroupBox *>("gbQuadrosBoxSimpl");
    grupoCompleta->setVisible(completa);
    grupoCompleta->setEnabled(completa);
    grupoSimplificada->setVisible(!completa);
    grupoSimplificada->setEnabled(!completa);
}

void TfrImpressao::rbTextoClick()
{
    m_cbPorta->setEnabled(true);
    m_cbAcentos->setEnabled(true);
    Opcao("rbA4")->setChecked(true);
    Opcao("rbLetter")->setEnabled(false);
    findChild<QGroupBox *>("gbTipoImpressao")->setEnabled(false);
}

void TfrImpressao::rbNormalClick()
{
    m_cbPorta->setEnabled(false);
    m_cbAcentos->setEnabled(false);
    Opcao("rbLetter")->setEnabled(true);
    findChild<QGroupBox *>("gbTipoImpressao")->setEnabled(true);
}

SrVisible TfrImpressao::SelecaoDasPartes(bool completa) const
{
    SrVisible selecao;
    for (const ParteDaDeclaracao &parte : ParteDaDeclaracao::Partes(completa))
        if (!Marcada(parte.caixa))
            parte.Deixar(selecao);
    return selecao;
}

int TfrImpressao::PartesMarcadas(bool completa) const
{
    int marcadas = 0;
    for (const ParteDaDeclaracao &parte : ParteDaDeclaracao::Partes(completa))
        marcadas += Marcada(parte.caixa) ? 1 : 0;
    return marcadas;
}

void TfrImpressao::bImprimirClick()
{
    if (Opcao("rbTexto")->isChecked() && m_modo == Modo::Declaracao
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
    QWidget *pagina = PaginaAtual();
    bool impresso = false;
    try {
        if (pagina->objectName() == "tsTodaOuPartes") {
            if (Opcao("rbPartes")->isChecked()) {
                rbPartesClick();
                return;
            }
            impresso = ImprimirSelecao(*m_atual, nullptr);
        } else if (pagina->objectName() == "tsPartes") {
            const std::optional<bool> partes = ImprimirPartes();
            if (!partes)
                return;
            impresso = *partes;
        } else if (pagina->objectName() == "tsQuotasDarf") {
            const double valor = m_fachada->Cadastro<CadastroDeclaracoes>()
                                     .RecuperarDeclaracao(*m_atual)
                                     ->CalcularValorQuota();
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
    accept();
}

std::optional<bool> TfrImpressao::ImprimirPartes()
{
    const bool completa = m_atual->GetCompleta();
    bool anexos = false;
    for (const Anexo &anexo : Anexos)
        anexos = anexos || Marcada(anexo.caixa);
    if (PartesMarcadas(completa) == 0 && !anexos) {
        Avisar(m_mensagens, MensagemSelecione);
        return std::nullopt;
    }
    const SrVisible selecao = SelecaoDasPartes(completa);
    return ImprimirSelecao(*m_atual, &selecao);
}

std::optional<bool> TfrImpressao::ImprimirQuotas()
{
    std::vector<int> escolhidas;
    for (int k = 1; k <= m_quotas && k <= 8; ++k)
        if (Marcada(Quotas[k - 1]) && Caixa(Quotas[k - 1])->isEnabled())
            escolhidas.push_back(k);
    if (escolhidas.empty()) {
        Avisar(m_mensagens, MensagemSelecione);
        return std::nullopt;
    }
    m_paginas->setCurrentWidget(findChild<QWidget *>("tsGauge"));
    return ImprimirQuotasDe(*m_atual, m_quotas, escolhidas);
}

bool TfrImpressao::ImprimirQuotasDe(const IdDeclaracao &id, int quotas, const std::vector<int> &escolhidas)
{
    if (m_modo == Modo::DarfCodigoBarras) {
        if (!m_impressoras.darfCodigoBarras)
            Indisponivel("do Darf com código de barras");
        if (!m_impressoras.darfCodigoBarras(id)) {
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
    for (int quota : escolhidas)
        impresso = m_impressoras.darf(id, quota, quotas == 1) || impresso;
    return impresso;
}

bool TfrImpressao::ImprimirSelecao(const IdDeclaracao &id, const SrVisible *selecao)
{
    Selecionar(id);
    m_paginas->setCurrentWidget(findChild<QWidget *>("tsGauge"));
    const bool toda = selecao == nullptr;
    if (Opcao("rbTexto")->isChecked()) {
        std::optional<SrVisible> comAnexos;
        if (selecao) {
            comAnexos = *selecao;
            for (const Anexo &anexo : Anexos)
                if (!Marcada(anexo.caixa))
                    ((*comAnexos).*anexo.bandeira)(false);
        }
        return m_impressoras.texto(id, comAnexos ? &*comAnexos : nullptr,
                                   m_cbAcentos->currentText().toStdString());
    }
    const bool carta = Opcao("rbLetter")->isChecked();
    // Whether anything reached the printer: the person may close a preview without printing.
    bool impresso = false;
    if (toda || PartesMarcadas(id.GetCompleta()) > 0) {
        TfrImpressaoDeclaracao impressao(*m_fachada);
        impressao.DefinirPapel(carta);
        impresso = impressao.Imprimir(id, selecao, m_visualizacao);
    }
    for (const Anexo &anexo : Anexos) {
        if (!toda && !Marcada(anexo.caixa))
            continue;
        if (!m_impressoras.demonstrativo) {
            // The whole declaration prints what exists today; a demonstrative asked for by name is not
            // passed over in silence.
            if (toda)
                continue;
            Indisponivel("dos demonstrativos");
        }
        impresso = m_impressoras.demonstrativo(id, anexo.demonstrativo, carta) || impresso;
    }
    return impresso;
}

} // namespace zirk
