/*
 * Lets the user confirm the number of quotas and saves it with the declaration. ConfirmarQuotas
 * runs the window and calls Guardar once "&OK" has closed it. The window works on the Declaracao
 * object held by the register, not on a copy, so leaving without confirming has to put the old
 * number back. The flag m_modificado, raised by the panel's callback, decides whether a save is
 * needed.
 */
#include "gui/operations/TfrImpostoPagar.h"

#include "gui/controls/FocoDevolvido.h"
#include "gui/notices/CentrarJanela.h"
#include "model/declaration/CadastroDeclaracoes.h"
#include "model/declaration/InformacoesBancarias.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace zirk {

// The panel is given the member m_mensagens, not the parameter, which has already been moved from
// at that point.
TfrImpostoPagar::TfrImpostoPagar(IFachadaZirk &fachada, const IdDeclaracao &id, TMsgErro mensagens,
                                 QWidget *pai)
    : QDialog(pai)
    , m_mensagens(std::move(mensagens))
    , parcelamento(new TfrParcelamentoImposto(
          id.GetCompleta() ? "Completa" : "Simples", 0, [this](int) { m_modificado = true; }, m_mensagens))
    , m_fachada(fachada)
    , m_declaracao(fachada.Cadastro<CadastroDeclaracoes>().RecuperarDeclaracao(id))
    , m_bOK(new QPushButton(QString::fromUtf8("&OK")))
{
    setObjectName("TfrImpostoPagar");
    setWindowTitle(QString::fromUtf8(Caption));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    auto *layout = new QVBoxLayout(this);
    auto *texto = new QLabel(QString::fromUtf8(Texto), this);
    texto->setObjectName("lTexto");
    layout->addWidget(texto);
    auto *pPagamentoImp = new QGroupBox(this);
    pPagamentoImp->setObjectName("pPagamentoImp");
    auto *painel = new QVBoxLayout(pPagamentoImp);
    painel->addWidget(parcelamento);
    layout->addWidget(pPagamentoImp);
    auto *botoes = new QHBoxLayout;
    botoes->addStretch();
    m_bOK->setObjectName("bOK");
    m_bOK->setDefault(true);
    botoes->addWidget(m_bOK);
    layout->addLayout(botoes);
    // Only closes the window: the saving is done by ConfirmarQuotas after exec returns.
    connect(m_bOK, &QPushButton::clicked, this, &QDialog::accept);
    parcelamento->Carregar(*m_declaracao);
    // Read after Carregar, because loading can lower the stored number to what the balance allows;
    // reject goes back to this number.
    m_quotasAoAbrir = m_declaracao->GetNumeroQuotas();
}

void TfrImpostoPagar::showEvent(QShowEvent *evento)
{
    QDialog::showEvent(evento);
    DevolverFocoAoCampo(*parcelamento->eQuotas);
}

void TfrImpostoPagar::reject()
{
    // Opened with 3 and changed to 5, the declaration is given 3 again.
    m_declaracao->SetNumeroQuotas(m_quotasAoAbrir);
    m_modificado = false;
    QDialog::reject();
}

bool TfrImpostoPagar::ConfirmarQuotas(IFachadaZirk &fachada, const IdDeclaracao &id,
                                      const TMsgErro &mensagens, QWidget *pai)
{
    TfrImpostoPagar janela(fachada, id, mensagens, pai);
    CentrarJanela(janela, pai ? pai->window() : nullptr);
    const bool confirmada = janela.exec() == QDialog::Accepted;
    if (confirmada)
        janela.Guardar();
    return confirmada;
}

// The automatic debit starts from the second quota: a single quota keeps no debit, as on the
// summaries.
void TfrImpostoPagar::Guardar()
{
    InformacoesBancarias &banco = m_declaracao->GetInformacoesBancarias();
    if (m_declaracao->GetNumeroQuotas() < 2 && banco.GetDebitoAutomatico()) {
        banco.Limpar();
        // Makes the cleared bank data reach the register even when the user left the number of
        // quotas untouched.
        m_modificado = true;
    }
    // Saved with the declaration's own key: the one this window was given may be an older copy, which
    // would undo answers given on the sheets since.
    if (m_modificado)
        m_fachada.Cadastro<CadastroDeclaracoes>().SalvarDeclaracao(m_declaracao->GetIdDeclaracao());
    m_modificado = false;
}

} // namespace zirk
