/*
 * Runs a modal dialog that fills or edits one RendLucrosDividendos. The static functions build the
 * editor on the stack, run it and copy the fields to the item only after an accepted close, so a
 * cancel leaves the caller's data untouched. Every "&Ok" goes through Confirmar, which has to pass
 * before Escrever reads the controls. The CNPJ box switches between bare digits and masked text,
 * so the code reads it through Digitos and not straight from the control.
 */
#include "gui/sheets/incomes/TFmEditarEspecificacaoLucrosDividendos.h"

#include "base/messages/TMsgErro.h"
#include "gui/common/BotoesDialogo.h"
#include "gui/controls/FocoDevolvido.h"
#include "gui/controls/LinhaDeDigitos.h"
#include "gui/controls/NovosControles.h"
#include "gui/sheets/incomes/TfmAuxiliarLucrosDividendos.h"
#include "gui/sheets/kit/FiltroSaida.h"
#include "model/common/Excecoes.h"
#include "model/common/Formatador.h"
#include "model/common/TClasseStr.h"
#include "model/common/Validador.h"

#include <QFormLayout>
#include <QVBoxLayout>

namespace zirk {

// The window flags leave a title bar without a close button. In the initialiser list `mensagens`
// is moved into m_mensagens, so the body must use the member.
TFmEditarEspecificacaoLucrosDividendos::TFmEditarEspecificacaoLucrosDividendos(const std::string &modo,
                                                                               TMsgErro mensagens,
                                                                               QWidget *pai)
    : QDialog(pai, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
    , cbTipo(new QComboBox)
    , eCNPJ(new LinhaDeDigitos(14))
    , eNome(NovosControles::Linha("eNome", 60))
    , ceValorPago(NovosControles::Moeda("ceValorPago"))
    , m_rotuloTipo(new QLabel("Beneficiário"))
    , m_completa(modo == TfmAuxiliarLucrosDividendos::Completa)
    , m_mensagens(std::move(mensagens))
    , m_cnpj(std::make_unique<FiltroSaida>([this](QWidget *) { MostrarCnpjComMascara(); },
                                           [this](QWidget *) { MostrarCnpjDigitado(); }))
{
    setWindowTitle("Lucros e Dividendos");
    cbTipo->setObjectName("cbTipo");
    cbTipo->addItems({RendLucrosDividendos::Titular, RendLucrosDividendos::Dependente});
    // "Completa" starts with no choice (-1), which Confirmar refuses until the user picks one; the
    // holder's mode gives 0 and any other mode 1. The hidden combo still matters outside
    // "Completa", since Escrever reads the beneficiary from its index.
    cbTipo->setCurrentIndex(modo == TfmAuxiliarLucrosDividendos::Completa ? -1
                                : modo == RendLucrosDividendos::Titular   ? 0
                                                                          : 1);
    const bool completa = m_completa;
    eCNPJ->setObjectName("eCNPJ");
    m_cnpj->Observar(eCNPJ);
    auto *campos = new QFormLayout;
    campos->addRow(m_rotuloTipo, cbTipo);
    campos->addRow("CNPJ", eCNPJ);
    campos->addRow("Fonte Pagadora", eNome);
    campos->addRow("Valor", ceValorPago);
    eNome->setMinimumWidth(320);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(campos);
    layout->addWidget(new BotoesDialogo(this, "&Ok", "&Cancelar", [this] { Confirmar(); }));
    // Once in the dialog: a control shown before it has a parent shows as a window of its own.
    m_rotuloTipo->setVisible(completa);
    cbTipo->setVisible(completa);
    ceValorPago->SetMensagens(m_mensagens);
}

// Defined here, where FiltroSaida is a complete type: the header only forward-declares it, and
// unique_ptr needs the full type to delete it.
TFmEditarEspecificacaoLucrosDividendos::~TFmEditarEspecificacaoLucrosDividendos() = default;

// Null means cancelled. The key is only carried through to the new item; the caller has to supply
// one that is free in its list.
std::unique_ptr<RendLucrosDividendos>
TFmEditarEspecificacaoLucrosDividendos::NovoLucro(int chave, const std::string &modo,
                                                  const TMsgErro &mensagens, QWidget *pai)
{
    TFmEditarEspecificacaoLucrosDividendos editor(modo, mensagens, pai);
    editor.m_chave = chave;
    if (editor.exec() != QDialog::Accepted)
        return nullptr;
    auto item = std::make_unique<RendLucrosDividendos>();
    editor.Escrever(*item);
    return item;
}

// Returns false on a cancel, with `item` as it was.
bool TFmEditarEspecificacaoLucrosDividendos::EditarLucro(RendLucrosDividendos &item, const std::string &modo,
                                                         const TMsgErro &mensagens, QWidget *pai)
{
    TFmEditarEspecificacaoLucrosDividendos editor(modo, mensagens, pai);
    editor.Mostrar(item);
    if (editor.exec() != QDialog::Accepted)
        return false;
    editor.Escrever(item);
    return true;
}

// Outside "Completa" the item's own beneficiary is not read: the index set from the mode stands
// and is what Escrever will store.
void TFmEditarEspecificacaoLucrosDividendos::Mostrar(const RendLucrosDividendos &item)
{
    m_chave = item.GetChave();
    if (m_completa)
        cbTipo->setCurrentIndex(item.GetTipo() == RendLucrosDividendos::Titular          ? 0
                                    : item.GetTipo() == RendLucrosDividendos::Dependente ? 1
                                                                                         : -1);
    eCNPJ->setText(QString::fromStdString(item.GetCNPJ()));
    MostrarCnpjComMascara();
    eNome->setText(QString::fromStdString(item.GetNome()));
    ceValorPago->SetValue(item.GetValor());
}

// Gives "12345678000195" for both "12.345.678/0001-95" and the bare digits, so checking and
// storing do not depend on where the focus is.
std::string TFmEditarEspecificacaoLucrosDividendos::Digitos() const
{
    return TClasseStr::RetirarMascara(eCNPJ->text().trimmed().toStdString());
}

// A text set anew loses its selection: the text is set only when it changes, so that the CNPJ given back
// selected after a refusal stays so.
void TFmEditarEspecificacaoLucrosDividendos::MostrarCnpjDigitado()
{
    const QString digitado = QString::fromStdString(Digitos());
    if (eCNPJ->text() != digitado)
        eCNPJ->setText(digitado);
}

// The CPF's mask on 11 digits, the CNPJ's on 14; any other count of digits shows as typed.
void TFmEditarEspecificacaoLucrosDividendos::MostrarCnpjComMascara()
{
    eCNPJ->setText(QString::fromStdString(Formatador::FormatarNI(Digitos())));
}

// Stops at the first refusal, so one message shows at a time. The value's text is taken first
// because the later test and Escrever read Value(), which must match what was typed.
void TFmEditarEspecificacaoLucrosDividendos::Confirmar()
{
    const auto recusar = [this](QWidget *campo, const char *mensagem) {
        m_mensagens.MostrarErro(mensagem);
        DevolverFocoAoCampo(*campo);
    };
    try {
        ceValorPago->TomarTexto();
    } catch (const EErroZirk &erro) {
        return recusar(ceValorPago, erro.what());
    }
    const std::string cnpj = Digitos();
    bool valido = !cnpj.empty();
    // The validator's exception serves only as a "no": its text is dropped, and a blank and a
    // wrong CNPJ share one message.
    try {
        Validador::ValidarCNPJ(cnpj);
    } catch (const std::exception &) {
        valido = false;
    }
    if (!valido)
        return recusar(eCNPJ, "CNPJ da fonte pagadora em branco ou inválido.");
    // Zero is refused and 0.01 passes; written as a negated "greater than", the test also refuses
    // a NaN.
    if (!(ceValorPago->Value() > 0))
        return recusar(ceValorPago, "Falta valor no campo de Lucros e dividendos recebidos.");
    if (cbTipo->currentIndex() < 0)
        return recusar(cbTipo, "É necessário preencher o campo Beneficiário.");
    accept();
}

void TFmEditarEspecificacaoLucrosDividendos::Escrever(RendLucrosDividendos &item) const
{
    item.SetChave(m_chave);
    // Index -1 would fall to the dependant here, but Confirmar has already refused it.
    item.SetTipo(cbTipo->currentIndex() == 0 ? RendLucrosDividendos::Titular
                                             : RendLucrosDividendos::Dependente);
    item.SetCNPJ(Digitos());
    item.SetNome(eNome->text().toStdString());
    item.SetValor(ceValorPago->Value());
}

} // namespace zirk
