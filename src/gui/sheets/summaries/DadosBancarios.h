#pragma once

#include "base/messages/TMsgErro.h"
#include "facade/IFachadaZirk.h"
#include "gui/controls/TGridBox.h"
#include "gui/sheets/kit/LigacaoCampos.h"
#include "model/declaration/Declaracao.h"

#include <QButtonGroup>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QWidget>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace zirk {

// The bank account of a declaration's refund or of the automatic debit of its quotas, as both
// summaries show it. A refund to a taxpayer living abroad always goes to bank "001", branch
// "0686-6"; the automatic debit is offered only from the second quota and never for a rectifying
// declaration. Each field left is stored in the declaration; `gravar` follows every change (the
// complete model writes the declaration at once, the simplified one when the sheet is left). A bank code
// no bank has is refused as the box is left, told once whichever way the field and the sheet are left
// next, and never stored: the declaration keeps the code it held.
class DadosBancarios : public QWidget
{
    Q_OBJECT

public:
    static constexpr const char *BancoInvalido = "Código do banco inválido";
    static constexpr const char *AvisoDebito
        = "O preenchimento deste campo autoriza o débito em conta corrente bancária das quotas do ZIRK. "
          "Esse débito somente acontecerá a partir da 2ª quota. Efetue o pagamento da 1ª quota diretamente "
          "na rede bancária autorizada e acompanhe se as demais quotas estão sendo debitadas em sua conta. "
          "%lATENÇÃO: O débito em conta está sujeito à exatidão das informações prestadas "
          "(BANCO/AGÊNCIA/CONTA). Eventuais erros nessas informações impedirão que o débito aconteça, "
          "devendo então o pagamento ser efetuado diretamente na rede bancária autorizada, com os devidos "
          "acréscimos legais.";
    // The labels by which pending issues name the fields.
    static constexpr const char *CampoBanco = "Código do Banco";
    static constexpr const char *CampoAgencia = "Número da Agência";
    static constexpr const char *CampoConta = "Número da Conta";

    // The summary of the simplified model names the account without its digit and empties the data
    // of an automatic debit once the declaration has a refund.
    enum class Modelo { Completa, Simplificada };

    // `sufixo` names the controls ("Completa", "Simples"). The notices and refusals show through
    // `mensagens`; a refusal stands in `recusas`, the sheet's.
    DadosBancarios(const char *sufixo, Modelo modelo, std::function<void()> gravar, TMsgErro mensagens,
                   RecusasDaFicha &recusas, QWidget *pai = nullptr);
    ~DadosBancarios() override;

    // Applies the rules of the refund, the balance to pay or neither to the declaration's bank data and
    // shows them.
    void Carregar(IFachadaZirk &fachada, const IdDeclaracao &id, Declaracao &declaracao);
    // Keeps the automatic debit in step with a new number of quotas.
    void QuotasMudaram(int quotas);
    // Leaving the sheet: what the controls show is stored, but for a bank code no bank has.
    void Guardar();
    // The refund of a taxpayer living abroad goes to the New York branch of bank "001": the bank and
    // the branch are set, the account is left as it is.
    static void AgenciaNoExterior(InformacoesBancarias &dados);

    // Leaving the bank's code runs `aoSair` in place of the summaries' rule (a code not in the table
    // refused, the focus kept): for a window with rules of its own for the code.
    void SetSaidaDoBanco(std::function<void()> aoSair) { m_saidaDoBanco = std::move(aoSair); }

    QWidget *ControleDe(const std::string &rotulo) const;
    // Where the keyboard starts on the summary: the bank when it is open, else the quotas when they
    // are, so that keys never go to the tree of sheets.
    QWidget *PrimeiroControle(QWidget *quotas) const;

    // The bank, branch and account by the labels their pending issues name them with.

    std::vector<std::pair<std::string, QWidget *>> CamposPendentes() const;

    QLabel *lb2quota;
    QRadioButton *rbSim;
    QRadioButton *rbNao;
    TGridBox *gbBancos;
    QLineEdit *eAgencia;
    QLineEdit *eDVAgencia;
    QLineEdit *eConta;
    QLineEdit *eDVConta;
    QLabel *lConta;

private:
    void Dispor();
    void EscolherDebito(int escolha);
    void HabilitarDebito(bool habilitar);
    void LimparEscolha();
    // Enables the bank fields (with the banks of the choice) or disables and empties them.
    void HabilitarBancos(bool habilitar);
    void MostrarDados();
    void LigarCampos();
    // The bank code as the box is left: the summaries' rule, or the window's own.
    bool SairDoBanco(InformacoesBancarias &dados);
    // A code the declaration may keep: a bank's, or none.
    bool CodigoAceito(const std::string &codigo) const;
    InformacoesBancarias &Dados() const { return m_declaracao->GetInformacoesBancarias(); }
    bool Retificadora() const { return m_declaracao->GetRetificadora() == 1; }

    // The caption of the account, to credit or to debit.
    QString LegendaConta(bool debito) const;

    Modelo m_modelo;
    QButtonGroup *m_debito;
    std::function<void()> m_gravar;
    std::function<void()> m_saidaDoBanco;
    TMsgErro m_mensagens;
    IFachadaZirk *m_fachada = nullptr;
    Declaracao *m_declaracao = nullptr;
    double m_restituir = 0;
    double m_pagar = 0;
    // Last, so that its filter goes before the controls it watches.
    LigacaoCampos<InformacoesBancarias> m_campos;
};

} // namespace zirk
