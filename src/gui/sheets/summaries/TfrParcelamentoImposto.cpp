#include "gui/sheets/summaries/TfrParcelamentoImposto.h"

#include "base/messages/TMsgErro.h"
#include "base/text/NumeroTexto.h"
#include "gui/common/GuardaExcecoes.h"
#include "gui/common/Produto.h"
#include "gui/controls/FocoDevolvido.h"
#include "gui/controls/NovosControles.h"
#include "gui/keyboard/AvisoNoCaminho.h"

#include <QGridLayout>
#include <QLabel>
#include <QSignalBlocker>

#include <algorithm>

namespace zirk {

namespace {

std::string Nome(const char *base, const char *sufixo)
{
    return std::string(base) + sufixo;
}

} // namespace

TfrParcelamentoImposto::TfrParcelamentoImposto(const char *sufixo, int contextoAjuda,
                                               std::function<void(int)> aoMudar, TMsgErro mensagens,
                                               QWidget *pai)
    : QWidget(pai)
    , lImpostoPagar(new QLabel("<b>SALDO DE IMPOSTO A PAGAR</b>"))
    , blImpostoPagar(NovosControles::Valor(Nome("blImpostoPagar", sufixo).c_str()))
    , lNumeroQuotas(new QLabel(QString::fromUtf8(RotuloQuotas).arg(8)))
    , eQuotas(new QSpinBox)
    , blValorQuota(NovosControles::Valor(Nome("blValorQuota", sufixo).c_str()))
    , lQuotasReduzidas(new QLabel)
    , m_contextoAjuda(contextoAjuda)
    , m_aoMudar(std::move(aoMudar))
    , m_mensagens(std::move(mensagens))
{
    setObjectName("TfrParcelamentoImposto");
    eQuotas->setObjectName(QString::fromStdString(Nome("eQuotas", sufixo)));
    eQuotas->setRange(0, 99);
    eQuotas->setMaximumWidth(eQuotas->fontMetrics().horizontalAdvance("9999") + 40);
    connect(eQuotas, &QSpinBox::valueChanged, this,
            [this](int valor) { GuardaExcecoes::Executar([&] { Mudou(valor); }); });
    auto *grade = new QGridLayout(this);
    grade->setContentsMargins(0, 0, 0, 0);
    lImpostoPagar->setObjectName("lImpostoPagar");
    grade->addWidget(lImpostoPagar, 0, 0);
    grade->addWidget(blImpostoPagar, 0, 1);
    grade->addWidget(new QLabel("<b>PARCELAMENTO</b>"), 1, 0, 1, 2);
    lNumeroQuotas->setObjectName("lNumeroQuotas");
    grade->addWidget(lNumeroQuotas, 2, 0);
    grade->addWidget(eQuotas, 2, 1, Qt::AlignRight);
    grade->addWidget(new QLabel("Valor da quota"), 3, 0);
    grade->addWidget(blValorQuota, 3, 1);
    lQuotasReduzidas->setObjectName("lQuotasReduzidas");
    lQuotasReduzidas->setWordWrap(true);
    lQuotasReduzidas->hide();
    grade->addWidget(lQuotasReduzidas, 4, 0, 1, 2);
    grade->setColumnStretch(0, 1);
}

void TfrParcelamentoImposto::Carregar(Declaracao &declaracao)
{
    m_declaracao = &declaracao;
    m_mudancas = 0;
    const double saldo = std::max(declaracao.CalcularSaldoImposto(), 0.0);
    blImpostoPagar->SetTexto(NumeroTexto::FormatarNumero(saldo, 2));
    eQuotas->setEnabled(saldo > 0);
    const int guardadas = declaracao.GetNumeroQuotas();
    // The maximum also fixes the stored number.
    const int maximo = declaracao.CalcularMaximoQuotas();
    if (maximo > 0)
        lNumeroQuotas->setText(QString::fromUtf8(RotuloQuotas).arg(maximo));
    const int quotas = maximo < guardadas ? maximo : declaracao.GetNumeroQuotas();
    // The balance dropped since the number was chosen: the person is told, not left to find the
    // quotas changed on the printout.
    const bool reduzidas = maximo > 0 && maximo < guardadas;
    if (reduzidas)
        lQuotasReduzidas->setText(QString::fromUtf8(AvisoReduzidas).arg(guardadas).arg(maximo));
    lQuotasReduzidas->setVisible(reduzidas);
    if (quotas != eQuotas->value())
        eQuotas->setValue(quotas);
    else
        MostrarValorQuota();
    m_mostrado = eQuotas->value();
    m_mudancas = 1;
}

// A box about the number (the interest notice, the limit passed) gives the keyboard back to the number,
// its whole text selected, as Tab would leave it: the number typed at once replaces the one the box left,
// never joins it ("7" and a "3" typed after the limit's box made 73, refused again).
void TfrParcelamentoImposto::Mudou(int valor)
{
    if (!m_declaracao || (m_mudancas != 0 && valor == m_mostrado))
        return;
    if (m_mudancas != 0)
        lQuotasReduzidas->hide();
    bool caixa = false;
    // Once, whatever the notice's box brings about while it shows (its help, a key typed into it).
    if (m_mudancas == 1) {
        m_mudancas = 2;
        caixa = true;
        AvisoNoCaminho::Mensagens(m_mensagens)
            .MostrarMensagem(AvisoSelic, "Informação", TipoMensagem::Informacao,
                             m_contextoAjuda ? BotaoOk | BotaoAjuda : BotaoOk, false, m_contextoAjuda);
    }
    if (eQuotas->isEnabled())
        caixa = Guardar(valor) || caixa;
    MostrarValorQuota();
    m_mostrado = eQuotas->value();
    if (caixa)
        DevolverFocoAoCampo(*eQuotas);
    m_aoMudar(m_mostrado);
}

bool TfrParcelamentoImposto::Guardar(int valor)
{
    const int maximo = m_declaracao->CalcularMaximoQuotas();
    int quotas = std::max(valor, 1);
    const bool acima = quotas > maximo;
    if (acima) {
        quotas = maximo;
        // A plain box, without an icon, the program's name its caption.
        m_mensagens.MostrarMensagem(AvisoMaximo, Produto, TipoMensagem::Personalizada, BotaoOk);
    }
    if (quotas != valor) {
        QSignalBlocker bloqueio(eQuotas);
        eQuotas->setValue(quotas);
    }
    m_declaracao->SetNumeroQuotas(quotas);
    return acima;
}

void TfrParcelamentoImposto::MostrarValorQuota()
{
    blValorQuota->SetTexto(NumeroTexto::FormatarNumero(m_declaracao->CalcularValorQuota(), 2));
}

} // namespace zirk
