#include "gui/operations/TfmGravarCopia.h"

#include "base/messages/TMsgErro.h"
#include "base/settings/TIni.h"
#include "gui/common/AjudaZirk.h"
#include "gui/common/CursorEspera.h"
#include "gui/common/GuardaExcecoes.h"
#include "gui/common/IJanelaComandos.h"
#include "gui/keyboard/TeclasAdiante.h"
#include "gui/operations/TfrGravarQuadro_28_2.h"
#include "model/common/Formatador.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QVBoxLayout>

namespace zirk {

void TfmGravarCopia::Comando(IJanelaComandos &janela)
{
    std::optional<GravacaoCopia::Modo> modo;
    {
        TfrGravarQuadro_28_2 escolha(janela.Janela());
        modo = escolha.Escolher();
    }
    if (!modo)
        return;
    {
        TfmGravarCopia dialogo(janela.FachadaDaJanela(), janela.Configuracao(), janela.Mensagens(), *modo,
                               janela.Janela());
        dialogo.exec();
    }
    janela.FormActivate();
}

TfmGravarCopia::TfmGravarCopia(std::shared_ptr<IFachadaZirk> fachada, TIni configuracao, TMsgErro mensagens,
                               GravacaoCopia::Modo modo, QWidget *pai)
    : QDialog(pai)
    , m_fachada(std::move(fachada))
    , m_configuracao(std::move(configuracao))
    , m_mensagens(std::move(mensagens))
    , m_modo(modo)
{
    setObjectName("TfmGravarCopia");
    setWindowTitle(QString::fromUtf8(Caption));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    auto *layout = new QVBoxLayout(this);
    m_lTitulo = new QLabel(this);
    m_lTitulo->setObjectName("lTitulo");
    layout->addWidget(m_lTitulo);
    auto *fundo = new QWidget(this);
    fundo->setObjectName("pFundo");
    auto *passos = new QVBoxLayout(fundo);
    passos->setContentsMargins(0, 0, 0, 0);
    m_lista = new TfrListaIdDeclaracoes(m_fachada, m_configuracao, m_mensagens, fundo);
    passos->addWidget(m_lista);
    m_lista->SetMultiSelecao(true);
    m_lista->Ativar(fundo, IdDeclaracao());
    if (m_modo == GravacaoCopia::Modo::UltimaTransmitida)
        m_lista->ManterSomenteTransmitidas();
    connect(m_lista->ListView(), &QTreeWidget::itemSelectionChanged, this,
            [this] { m_bNavegar->setEnabled(!m_lista->ItensSelecionados().empty()); });
    m_arvore = new TArvorePastas(fundo);
    m_arvore->setObjectName("ShellTreeView1");
    // A folder is chosen by a click, a double click or Enter on it; the keys that only move in the tree
    // (the focus coming into it highlights a folder) choose nothing and leave "&Gravar", the default
    // button, as it was. Once a folder is chosen, the one highlighted is the destination. Enter in the tree
    // only ever chooses (eventFilter).
    const auto escolher = [this](const QModelIndex &indice) {
        if (indice.isValid())
            GuardaExcecoes::Executar([&] { EscolherDestino(m_arvore->Caminho(indice).toStdString()); });
    };
    for (auto sinal : {&QTreeView::clicked, &QTreeView::doubleClicked, &QTreeView::activated})
        connect(m_arvore, sinal, this, escolher);
    connect(m_arvore->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this, escolher](const QModelIndex &indice) {
                if (m_destino)
                    escolher(indice);
            });
    m_arvore->installEventFilter(this);
    passos->addWidget(m_arvore);
    m_panAviso = new QWidget(fundo);
    m_panAviso->setObjectName("panAviso");
    auto *aviso = new QHBoxLayout(m_panAviso);
    aviso->addWidget(
        new QLabel(QString::fromUtf8("Realizando cópia de segurança da declaração:"), m_panAviso));
    m_lbCpfNome = new QLabel(m_panAviso);
    m_lbCpfNome->setObjectName("lbCpfNome");
    aviso->addWidget(m_lbCpfNome, 1);
    m_panAviso->hide();
    passos->addWidget(m_panAviso);
    layout->addWidget(fundo, 1);
    layout->addWidget(MontarBotoes());
    MostrarPasso(true);
    resize(560, 420);
}

QWidget *TfmGravarCopia::MontarBotoes()
{
    auto *quadro = new QWidget(this);
    auto *botoes = new QHBoxLayout(quadro);
    botoes->addStretch();
    m_bNavegar = new QPushButton(QString::fromUtf8(Avancar), quadro);
    m_bNavegar->setObjectName("bNavegar");
    m_bNavegar->setEnabled(false);
    m_bGravar = new QPushButton("&Gravar", quadro);
    m_bGravar->setObjectName("bGravar");
    m_bGravar->setDefault(true);
    m_bGravar->setEnabled(false);
    m_bCancelar = new QPushButton("&Cancelar", quadro);
    m_bCancelar->setObjectName("bCancelar");
    for (QPushButton *botao : {m_bNavegar, m_bGravar, m_bCancelar})
        botoes->addWidget(botao);
    botoes->addWidget(AjudaZirk::Botao(this, ContextoAjuda));
    connect(m_bNavegar, &QPushButton::clicked, this,
            [this] { GuardaExcecoes::Executar([this] { bNavegarClick(); }); });
    connect(m_bGravar, &QPushButton::clicked, this,
            [this] { GuardaExcecoes::Executar([this] { bGravarClick(); }); });
    connect(m_bCancelar, &QPushButton::clicked, this,
            [this] { GuardaExcecoes::Executar([this] { bCancelarClick(); }); });
    return quadro;
}

// Return (or Enter) in the tree chooses the folder highlighted, as a click does, and goes no further:
// "&Gravar", the default button that the choice enables, writes only at its own key (Alt+G, or Enter once
// the focus is on a button), never at a key typed in the tree. A person who chose the folder already, or
// whose copy there was just cancelled, writes nothing by an Enter meant for the tree.
bool TfmGravarCopia::eventFilter(QObject *objeto, QEvent *evento)
{
    if (objeto != m_arvore || evento->type() != QEvent::KeyPress)
        return QDialog::eventFilter(objeto, evento);
    const int tecla = static_cast<const QKeyEvent *>(evento)->key();
    if (tecla != Qt::Key_Return && tecla != Qt::Key_Enter)
        return false;
    const QModelIndex atual = m_arvore->currentIndex();
    if (atual.isValid())
        GuardaExcecoes::Executar([&] { EscolherDestino(m_arvore->Caminho(atual).toStdString()); });
    return true;
}

// The step shown has the keyboard in its first control: the keys typed right after the button that
// opened it are for that step (a folder's name, the arrows of the list), never for the button.
void TfmGravarCopia::MostrarPasso(bool lista)
{
    m_lista->setVisible(lista);
    m_arvore->setVisible(!lista);
    m_lTitulo->setText(QString::fromUtf8(lista ? TituloLista : TituloDestino));
    m_bNavegar->setText(QString::fromUtf8(lista ? Avancar : Voltar));
    m_bGravar->setEnabled(m_destino.has_value());
    if (lista)
        m_lista->ListView()->setFocus();
    else
        m_arvore->setFocus();
}

void TfmGravarCopia::bNavegarClick()
{
    MostrarPasso(m_arvore->isVisible());
}

void TfmGravarCopia::EscolherDestino(const std::string &pasta)
{
    m_destino = pasta;
    m_arvore->setCurrentIndex(m_arvore->Indice(QString::fromStdString(pasta)));
    m_bGravar->setEnabled(true);
}

bool TfmGravarCopia::Continuar(const IdDeclaracao &id)
{
    m_lbCpfNome->setText(QString::fromStdString(Formatador::FormatarCPF(id.GetCPF()) + " - " + id.GetNome()));
    QApplication::processEvents();
    return !m_interrompida;
}

void TfmGravarCopia::bGravarClick()
{
    if (!m_destino)
        return;
    std::vector<IdDeclaracao> chaves;
    for (const QTreeWidgetItem *item : m_lista->ItensSelecionados())
        chaves.push_back(TfrListaIdDeclaracoes::ChaveDoItem(item));
    m_panAviso->show();
    m_bGravar->setEnabled(false);
    m_bNavegar->setEnabled(false);
    m_copiando = true;
    m_interrompida = false;
    bool concluida = false;
    {
        // The keys typed while the copy runs go only to "Gravação concluída com sucesso": never to the
        // question that would replace a copy, nor to the box of an error, which the work comes to too.
        TeclasAdiante teclasAdiante(*this);
        try {
            CursorEspera espera;
            concluida
                = GravacaoCopia::Gravar(m_fachada, m_configuracao, m_mensagens, m_modo, chaves, *m_destino,
                                        [this](const IdDeclaracao &id) { return Continuar(id); });
            if (concluida)
                teclasAdiante.CaixasDoFim(m_mensagens).MostrarInformacao(GravacaoCopia::Concluida);
        } catch (const std::exception &erro) {
            m_mensagens.MostrarErro("%s", {std::string(erro.what())});
        }
    }
    m_copiando = false;
    m_panAviso->hide();
    // A copy that failed or was cancelled is written again only at "&Gravar"'s own key, once the folder
    // is chosen anew.
    m_bNavegar->setEnabled(true);
    if (concluida)
        accept();
}

void TfmGravarCopia::bCancelarClick()
{
    if (!m_copiando) {
        reject();
        return;
    }
    if (m_mensagens.Confirmar(PerguntaCancelar) == ResultadoModal::Sim)
        m_interrompida = true;
}

} // namespace zirk
