/*
 * Holds the texts of the program's notices and the functions that show them. Each DescricaoAviso
 * is a constant that AvisoComLink turns into a window. Most notices are built on the stack,
 * centred and run modally, so their function returns once the user closes them. The memory notice
 * is modeless instead: it is kept as a child of the main window and found again by its object
 * name. The tutorial notice has no window here and goes through the message object.
 */
#include "gui/notices/AvisosPrograma.h"

#include "base/messages/TMsgErro.h"
#include "gui/common/Produto.h"
#include "gui/notices/AvisoComLink.h"
#include "gui/notices/CentrarJanela.h"

#include <QGuiApplication>
#include <QLayout>
#include <QScreen>

namespace zirk {

namespace {

// The values follow the field order of DescricaoAviso. Fields left out at the end keep their
// defaults: the link does not close the notice, the width is the default and the link shows its
// address.
const DescricaoAviso Murbinho {
    "TFmMurbinho",
    Produto,
    "Murbinho",
    "A DVN mantém na Internet o Murbinho, uma página feita para crianças e jovens, que faz parte do "
    "Programa Nacional de Educação Fiscal. Nela se aprende, brincando, para que servem os tributos e "
    "como cada cidadão pode acompanhar o uso do dinheiro público. Visite:",
    "LabLink",
    "http://www.dvn.gov.br/murbinho",
    "&Fechar",
};

const DescricaoAviso OitentaAnos {
    "TFm80Anos",
    Produto,
    "80 anos de Imposto de Renda no Brasil",
    "Em 31 de dezembro de 2002 o Imposto de Renda completou 80 anos no Brasil. Para marcar a data, a "
    "DVN preparou uma síntese com 80 fatos relevantes da história do imposto, que pode ser consultada "
    "no endereço abaixo.\n\n"
    "Essa opção requer Internet Explorer 5.5 ou superior ou Netscape 6.0 ou superior.",
    "LabLink",
    "http://www.dvn.gov.br/80anos",
    "&Fechar",
};

// The nullptr leaves out the bold title line, and the caption alone names the subject.
const DescricaoAviso SemVelixa {
    "TFmNaoExisteVelixa",
    "Transmissão via internet",
    nullptr,
    "A transmissão da declaração pela Internet é feita pelo programa Velixamar, que não foi encontrado "
    "neste computador.\n\n"
    "Visite o sítio da DVN no endereço abaixo, copie o programa e instale-o. Ao enviar a declaração, o "
    "recibo de entrega é gravado automaticamente no disquete, no pen drive ou no disco rígido.\n\n"
    "Recomenda-se imprimir o recibo pela opção \"Imprimir\" do menu \"Declaração\".",
    "Label3",
    "http://www.dvn.gov.br",
    "&OK",
    false,
    440,
};

// The last two strings form the link line, "Para mais informações, clique aqui.", where only
// "aqui." is the link. The false and 0 before them repeat the defaults, needed because the values
// are positional.
const DescricaoAviso AjudaTransmissao {
    "TfrAjudaTransmissao",
    "Ajuda",
    "Certificação digital",
    "Um certificado digital é um arquivo eletrônico que identifica quem é seu titular, pessoa física ou "
    "jurídica, ou seja, é um Documento Eletrônico de Identidade. Quando são realizadas transações, de forma "
    "presencial, muitas vezes é solicitada uma identificação, por meio de um registro que comprove a "
    "identidade. Na internet, como as transações são feitas de forma eletrônica o Certificado Digital surge "
    "como forma de garantir a identidade das partes envolvidas.",
    "lbLink",
    "http://www.dvn.gov.br/certificado",
    "Ok",
    false,
    0,
    "Para mais informações, clique ",
    "aqui.",
};

// The true makes the link hide the notice as well as open the page.
const DescricaoAviso Memoria {
    "TfrPrincipalMemoria",
    "ZIRK2007",
    "Memória da Dravona",
    "A DVN mantém na Internet uma página dedicada à memória dos tributos no Brasil, com uma sala sobre o "
    "Imposto de Renda da pessoa física: sua história, curiosidades, todos os formulários de 1924 a 2006 "
    "comentados e os programas de declaração. Faça uma visita:",
    "Label2",
    "http://www.dvn.gov.br/memoria",
    "Fechar",
    true,
    440,
};

void MostrarModal(const DescricaoAviso &descricao, QWidget *principal, const AberturaEnderecos &enderecos)
{
    // The notice can live on the stack because exec() does not return until it is closed.
    AvisoComLink aviso(descricao, enderecos, principal);
    CentrarJanela(aviso, principal);
    aviso.exec();
}

// Small screens get a taller window, whose text wraps in more lines.
bool TelaPequena()
{
    const QScreen *tela = QGuiApplication::primaryScreen();
    // Either side being short is enough: 1024 by 599 counts as small, 800 by 600 does not. Without
    // a screen the answer is no.
    return tela && (tela->size().width() < 800 || tela->size().height() < 600);
}

} // namespace

void fmMurbinho::MostrarMurbinho(QWidget *principal, const AberturaEnderecos &enderecos)
{
    MostrarModal(Murbinho, principal, enderecos);
}

void fm80Anos::Mostrar80Anos(QWidget *principal, const AberturaEnderecos &enderecos)
{
    MostrarModal(OitentaAnos, principal, enderecos);
}

void frNaoExisteVelixa::MostrarNaoExisteVelixa(QWidget *principal, const AberturaEnderecos &enderecos)
{
    MostrarModal(SemVelixa, principal, enderecos);
}

void frAjudaTransmissao::MostrarAjudaTransmissao(QWidget *pai, const AberturaEnderecos &enderecos)
{
    AvisoComLink ajuda(AjudaTransmissao, enderecos, pai);
    // Set before exec(), since changing window flags on a visible window hides it. This extra flag
    // is why MostrarModal is not used.
    ajuda.setWindowFlag(Qt::WindowStaysOnTopHint);
    CentrarJanela(ajuda, pai);
    ajuda.exec();
}

void FmTutorialU::MostrarTutorial(const TMsgErro &mensagens)
{
    mensagens.MostrarAtencao("O tutorial do ZIRK2003 requer o Macromedia Flash Player 6 ou superior. Esse "
                             "programa pode ser obtido gratuitamente na Internet.");
}

AvisoComLink *FrPrincipalMemoria::MostrarMemoria(QWidget *principal, const AberturaEnderecos &enderecos)
{
    // One notice per main window, which owns it and lasts the whole run.
    auto *memoria = principal
        ? principal->findChild<AvisoComLink *>(QString::fromUtf8(Memoria.nome), Qt::FindDirectChildrenOnly)
        : nullptr;
    // Closing only hides the notice, so a later call finds the same object and shows it again.
    if (!memoria) {
        memoria = new AvisoComLink(Memoria, enderecos, principal);
        memoria->setWindowFlag(Qt::WindowStaysOnTopHint);
        memoria->setModal(false);
        // The constructor's fixed-size constraint would hold the window to the layout's size hint,
        // so it is removed before the explicit size is set.
        memoria->layout()->setSizeConstraint(QLayout::SetDefaultConstraint);
        memoria->setFixedSize(476, TelaPequena() ? 480 : 263);
    }
    memoria->show();
    // Only the height on the screen is set, on every call: a main window at y = 100 and 600 high
    // puts the notice at y = 160.
    if (principal)
        memoria->move(memoria->x(), principal->y() + principal->height() / 10);
    // A notice already open behind other windows comes to the front.
    memoria->raise();
    return memoria;
}

} // namespace zirk
