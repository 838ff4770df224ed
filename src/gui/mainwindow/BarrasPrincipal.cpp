#include "gui/mainwindow/BarrasPrincipal.h"

#include "gui/common/AjudaZirk.h"
#include "gui/mainwindow/FiguraAdiada.h"
#include "gui/mainwindow/images/FiguraBruta.h"

#include <QApplication>
#include <QColorSpace>
#include <QMenuBar>
#include <QPainter>
#include <QPointer>
#include <QStyle>
#include <QToolButton>

// Registers the bar's pictures, compiled into the static GUI library (outside any namespace, as Qt asks).
static void RegistrarImagensBarras()
{
    Q_INIT_RESOURCE(barras);
}

namespace zirk {

namespace {
const QSize TamanhoBotao(31, 30);
}

BarrasPrincipal::BarrasPrincipal(QMainWindow &janela)
    : m_janela(janela)
{
    RegistrarImagensBarras();
    MontarBarras();
    MontarMenus();
}

QToolBar *BarrasPrincipal::NovaBarra(const char *nome)
{
    QToolBar *barra = m_janela.addToolBar(QString::fromUtf8(nome));
    barra->setObjectName(nome);
    barra->setMovable(false);
    barra->setIconSize(QSize(20, 20));
    return barra;
}

// The bar's pictures are the style's built-in ones; the style reads each from files of up to three sizes,
// decoding every size when the icon is made, which was a third of the start-up. The program keeps copies of
// them as the bar draws them (20 pixels, or 16 where the style has no larger one), decoded when it is built,
// and takes those at the usual pixel ratio; other ratios take the style's icon, which holds the larger
// sizes they need.
QPixmap BarrasPrincipal::Figura(const char *nome, int icone, const QStyle &estilo)
{
    if (qApp->devicePixelRatio() == 1.0) {
        if (const FiguraBruta *copia = FiguraBruta::Procurar(nome)) {
            QImage pixels(reinterpret_cast<const uchar *>(copia->pixels), copia->largura, copia->altura,
                          copia->largura * int(sizeof(uint32_t)), QImage::Format_ARGB32_Premultiplied);
            if (copia->tamanhoPerfilCor > 0)
                pixels.setColorSpace(QColorSpace::fromIccProfile(QByteArray::fromRawData(
                    reinterpret_cast<const char *>(copia->perfilCor), copia->tamanhoPerfilCor)));
            return QPixmap::fromImage(pixels);
        }
    }
    return estilo.standardIcon(static_cast<QStyle::StandardPixmap>(icone)).pixmap(20);
}

// Some icons of the desktop theme look the same when disabled; a faded copy of each says so. Both
// are made when the button is first drawn: the window is built and shown before any is.
QIcon BarrasPrincipal::Icone(const char *nome, int icone) const
{
    // The window's style when drawn; the program's once the window is gone.
    return QIcon(new FiguraAdiada([janela = QPointer<QWidget>(&m_janela), nome, icone] {
        const QPixmap normal = Figura(nome, icone, janela ? *janela->style() : *QApplication::style());
        QPixmap apagado(normal.size());
        apagado.fill(Qt::transparent);
        QPainter pintor(&apagado);
        pintor.setOpacity(0.3);
        pintor.drawPixmap(0, 0, normal);
        pintor.end();
        QIcon resultado(normal);
        resultado.addPixmap(apagado, QIcon::Disabled);
        return resultado;
    }));
}

// An action is given its state before it joins its bar or menu, which would otherwise be told of
// each change.
QAction *BarrasPrincipal::Botao(QToolBar *barra, const char *nome, const char *dica, int icone)
{
    auto *acao = new QAction(Icone(nome, icone), QString::fromUtf8(dica), barra);
    acao->setObjectName(nome);
    acao->setToolTip(QString::fromUtf8(dica));
    acao->setEnabled(false);
    barra->addAction(acao);
    if (QWidget *botao = barra->widgetForAction(acao)) {
        botao->setObjectName(nome);
        botao->setFixedSize(TamanhoBotao);
    }
    return acao;
}

QAction *BarrasPrincipal::Item(QMenu *menu, const char *nome, const char *legenda, int contextoAjuda,
                               const char *atalho)
{
    auto *acao = new QAction(QString::fromUtf8(legenda), menu);
    acao->setObjectName(nome);
    acao->setEnabled(false);
    if (contextoAjuda != 0)
        AjudaZirk::DefinirContexto(acao, contextoAjuda);
    if (atalho)
        DefinirAtalho(acao, QKeySequence(QString::fromLatin1(atalho)));
    menu->addAction(acao);
    return acao;
}

void BarrasPrincipal::DefinirAtalho(QAction *acao, const QKeySequence &atalho)
{
    acao->setShortcut(atalho);
    m_comAtalho.push_back(acao);
}

QMenu *BarrasPrincipal::Submenu(QMenu *menu, const char *nome, const char *legenda, int contextoAjuda)
{
    QMenu *submenu = menu->addMenu(QString::fromUtf8(legenda));
    submenu->menuAction()->setObjectName(nome);
    if (contextoAjuda != 0)
        AjudaZirk::DefinirContexto(submenu->menuAction(), contextoAjuda);
    return submenu;
}

void BarrasPrincipal::MontarBarras()
{
    QToolBar *declaracao = NovaBarra("tbDeclaracao");
    tbtNova = Botao(declaracao, "tbtNova", "Nova", QStyle::SP_FileIcon);
    tbtAbrir = Botao(declaracao, "tbtAbrir", "Abrir", QStyle::SP_DialogOpenButton);
    tbtFechar = Botao(declaracao, "tbtFechar", "Fechar", QStyle::SP_DialogCloseButton);
    tbNavegacao = NovaBarra("tbNavegacao");
    tbAnterior = Botao(tbNavegacao, "tbAnterior", "Ficha anterior", QStyle::SP_ArrowBack);
    tbProximo = Botao(tbNavegacao, "tbProximo", "Próxima ficha", QStyle::SP_ArrowForward);
    tbTreeView = Botao(tbNavegacao, "tbTreeView", "Mostrar relação de fichas", QStyle::SP_FileDialogListView);
    tbTreeView->setCheckable(true);
    tbImprimirPendencias = NovaBarra("tbImprimirPendencias");
    tbtImprimir = Botao(tbImprimirPendencias, "tbtImprimir", "Imprimir", QStyle::SP_FileDialogDetailedView);
    tbtPendencias = Botao(tbImprimirPendencias, "tbtPendencias", "Verificar pendências (F5)",
                          QStyle::SP_MessageBoxWarning);
    tbtCalculadora
        = Botao(NovaBarra("tbCalculadora"), "tbtCalculadora", "Calculadora", QStyle::SP_ComputerIcon);
    QToolBar *utilitarios = NovaBarra("tbUtilitarios");
    tbtPreparar = Botao(utilitarios, "tbtPreparar", "Gravar declaração para entrega à DVN",
                        QStyle::SP_DialogSaveButton);
    tbtInternet = Botao(utilitarios, "tbtInternet", "Transmitir via Internet", QStyle::SP_DriveNetIcon);
    tbtHelp = Botao(NovaBarra("tbHelp"), "tbtHelp", "Ajuda", QStyle::SP_DialogHelpButton);
    // The help key: the help of the focused control, as the button.
    DefinirAtalho(tbtHelp, QKeySequence(Qt::Key_F1));
    tbSites = NovaBarra("tbSites");
    QToolBar *sites = tbSites;
    tbTutorial = Botao(sites, "tbTutorial", "Tutorial", QStyle::SP_MediaPlay);
    tb80Anos = Botao(sites, "tb80Anos", "80 anos Imposto de Renda", QStyle::SP_FileDialogInfoView);
    tbMurbinho = Botao(sites, "tbMurbinho", "Murbinho", QStyle::SP_DesktopIcon);
    tbMemoria = Botao(sites, "tbMemoria", "Memória da Dravona", QStyle::SP_DirIcon);
    tbMostrarPendencia = Botao(sites, "tbMostrarPendencia", "Mostrar pendências nesta janela",
                               QStyle::SP_MessageBoxInformation);
    tbMostrarPendencia->setCheckable(true);
    tbMostrarPendencia->setVisible(false);
}

void BarrasPrincipal::MontarMenus()
{
    QMenuBar *barra = m_janela.menuBar();
    menuDeclaracao = barra->addMenu(QString::fromUtf8("&Declaração"));
    menuPreenchimento = barra->addMenu(QString::fromUtf8("&Preenchimento"));
    menuFichas = barra->addMenu(QString::fromUtf8("&Fichas"));
    menuFerramentas = barra->addMenu(QString::fromUtf8("Ferramen&tas"));
    menuAjuda = barra->addMenu(QString::fromUtf8("&Ajuda"));
    menuImpressao = new QMenu(&m_janela);
    menuNavegacao = new QMenu(&m_janela);
    menuNavegacao->setObjectName("menuNavegacao");
    MontarMenuDeclaracao();
    MontarMenuPreenchimento();
    MontarMenuFerramentas();
    MontarMenuAjuda();
    MontarMenuImpressaoSuspenso(menuImpressao);
    // The print button opens the print menu, as the menu bar's menus open: without a loop of its own, so that
    // the command chosen in it runs as the key that chose it is taken, and the keys typed on wait for the
    // window it opens (a menu run in a loop of its own runs the command only once that loop is over, and the
    // keys typed meanwhile reach the main window).
    tbtImprimir->setMenu(menuImpressao);
    if (auto *botao = qobject_cast<QToolButton *>(tbImprimirPendencias->widgetForAction(tbtImprimir))) {
        botao->setPopupMode(QToolButton::DelayedPopup);
        QMenu *menu = menuImpressao;
        QObject::connect(tbtImprimir, &QAction::triggered, botao,
                         [botao, menu] { menu->popup(botao->mapToGlobal(QPoint(0, botao->height()))); });
        // The print menu is also the button's context menu.
        botao->setContextMenuPolicy(Qt::CustomContextMenu);
        QObject::connect(botao, &QWidget::customContextMenuRequested, botao,
                         [botao, menu](const QPoint &ponto) { menu->popup(botao->mapToGlobal(ponto)); });
    }
    menuPreenchimento->menuAction()->setVisible(false);
    menuFichas->menuAction()->setVisible(false);
}

void BarrasPrincipal::MontarMenuDeclaracao()
{
    QMenu *m = menuDeclaracao;
    miNova = Item(m, "miNova", "&Nova...", 16020, "Ctrl+N");
    miAbrir = Item(m, "miAbrir", "&Abrir...", 16010, "Ctrl+A");
    miFechar = Item(m, "miFechar", "&Fechar...");
    miExcluir = Item(m, "miExcluir", "&Excluir...", 16060);
    QMenu *imprimir = Submenu(m, "miImprimir", "&Imprimir ...", 16070);
    miImprimir = imprimir->menuAction();
    MontarMenuImpressao(imprimir);
    miImportarExercAnterior
        = Item(m, "miImportarExercAnterior", "Importar Dados da Declaração de 2006", 16080, "Ctrl+M");
    miPendencias = Item(m, "miPendencias", "&Verificar Pendências ...", 16100, "F5");
    miPreparar = Item(m, "miPreparar", "&Gravar Declaração para Entrega à DVN...", 16050, "Ctrl+G");
    MiInternet = Item(m, "MiInternet", "&Transmitir via Internet", 17010, "Ctrl+I");
    m->addSeparator();
    Sairdoprograma1 = Item(m, "Sairdoprograma1", "&Sair do Programa", 16040, "Alt+F4");
    Sairdoprograma1->setEnabled(true);
}

void BarrasPrincipal::MontarMenuImpressao(QMenu *menu)
{
    miPrintDeclaracao = Item(menu, "miPrintDeclaracao", "&Declaração", 0, "Ctrl+P");
    miPrintRecibo = Item(menu, "miPrintRecibo", "Reci&bo");
    miPrintDarf = Item(menu, "miPrintDarf", "Dar&f");
    miPrintDarfBarras = Item(menu, "miPrintDarfBarras", "Darf com Código de Barras");
    miDarfdemultaporentregaematraso
        = Item(menu, "miDarfdemultaporentregaematraso", "Darf de Multa por Entrega em Atraso");
}

// The print pop-up menu of the print button: the items of the print submenu, captioned as a list.
void BarrasPrincipal::MontarMenuImpressaoSuspenso(QMenu *menu)
{
    popDeclaracao = Item(menu, "popDeclaracao", "&Declaração");
    popRecibo = Item(menu, "popRecibo", "Reci&bo");
    popDarf = Item(menu, "popDarf", "Dar&f");
    popDarfBarras = Item(menu, "popDarfBarras", "Darf com código de barras");
    popDarfdeMultaporAtrasonaEntrega
        = Item(menu, "popDarfdeMultaporAtrasonaEntrega", "Darf de multa por atraso na entrega");
}

void BarrasPrincipal::MontarMenuPreenchimento()
{
    QMenu *m = menuPreenchimento;
    miCompleta = Item(m, "miCompleta", "Declaração &Completa");
    miSimplificada = Item(m, "miSimplificada", "Declaração &Simplificada");
    miResumo = Item(m, "miResumo", "Resumo da &Declaração");
    miComprovante = Item(m, "miComprovante", "&Preencher via Assistente Comprovante de Rendimentos");
    miCarneLeao = Item(m, "miCarneLeao", "Importar Dados de Carnê-&Leão 2006");
    QMenu *rural = Submenu(m, "miRural", "Atividade &Rural");
    miRuralBrasil = Item(rural, "miRuralBrasil", "Propriedades no &Brasil");
    miRuralExterior = Item(rural, "miRuralExterior", "Propriedades no &Exterior");
    miImportarGC = Item(m, "miImportarGC", "&Importar Dados de Ganhos de Capital 2006", 17000);
    miGC = Item(m, "miGC", "&Ganhos de Capital");
    miImportarME = Item(m, "miImportarME", "Importar Dados de Ganhos de Capital &Quenvix 2006");
    miTALV = Item(m, "miTALV", "Ganhos de Capital - Moeda &Estrangeira");
    MiRendaVar = Item(m, "MiRendaVar", "Renda &Variável");
}

void BarrasPrincipal::MontarMenuFerramentas()
{
    QMenu *m = menuFerramentas;
    miConverter = Item(m, "miConverter", "Con&verter Declaração");
    miCalculadora = Item(m, "miCalculadora", "&Calculadora", 16090);
    QMenu *copia = Submenu(m, "miCopiaSeguranca", "Có&pia de Segurança ");
    miGravar = Item(copia, "miGravar", "&Gravar ...", 16110, "Ctrl+B");
    miRestaurar = Item(copia, "miRestaurar", "&Restaurar...", 16110, "Ctrl+T");
    m->addSeparator();
    miMostrarInformaesdeAcessibilidade
        = Item(m, "miMostrarInformaesdeAcessibilidade", "Mostrar Informações de Acessibilidade");
    miMostrarAnimacaoAbertura = Item(m, "miMostrarAnimacaoAbertura", "Mostrar Animação de Abertura");
    miMostrarQuadroAberturaFicha
        = Item(m, "miMostrarQuadroAberturaFicha", "Mostrar Quadro de Abertura de Ficha");
    miMostrarTreeView = Item(m, "miMostrarTreeView", "Mostrar Relação de Fichas");
    miMostrarTreeView->setCheckable(true);
    // Chooses between the pending-issue panel under the sheet and the pending-issue window; this
    // edition sets it from the preferences only.
    miMostrarPendencias = Item(m, "miMostrarPendencias", "Mostrar Pendências nesta Janela");
    miMostrarPendencias->setCheckable(true);
    miMostrarPendencias->setVisible(false);
}

void BarrasPrincipal::MontarMenuAjuda()
{
    QMenu *m = menuAjuda;
    miHelpConteudo = Item(m, "miHelpConteudo", "&Conteúdo", 10000);
    miTutorial = Item(m, "miTutorial", "&Tutorial");
    miHelpInstrucoes = Item(m, "miHelpInstrucoes", "&Instruções de Preenchimento", 10010);
    Comofazerpara2 = Item(m, "Comofazerpara2", "Como &Fazer para", 15501);
    miErrosFrequentes = Item(m, "miErrosFrequentes", "Erros mais Freqüentes no Preenchimento da Declaração");
    miFaq = Item(m, "miFaq", "Perguntas mais Fr&eqüentes", 16503);
    InformaessobreAcessibilidade1
        = Item(m, "InformaessobreAcessibilidade1", "Informações sobre &Acessibilidade");
    miOutros = Item(m, "miOutros", "&Programas de ZIRK Disponibilizados pela DVN", 503);
    mi80Anos = Item(m, "mi80Anos", "&80 Anos de Imposto de Renda");
    mi80Anos->setVisible(false);
    miMurbinho = Item(m, "miMurbinho", "Murbinho");
    MemriadaReceitaFederaldoBrasil1 = Item(m, "MemriadaReceitaFederaldoBrasil1", "Memória da Dravona");
    m->addSeparator();
    miSobre = Item(m, "miSobre", "Sobre o ZIRK 2007");
}

} // namespace zirk
