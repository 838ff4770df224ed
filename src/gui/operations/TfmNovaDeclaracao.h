#pragma once

#include "base/messages/TMsgErro.h"
#include "base/settings/TIni.h"
#include "facade/IFachadaZirk.h"
#include "gui/common/TOpenDialogZirk.h"
#include "model/common/IdDeclaracao.h"

#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <memory>
#include <optional>
#include <utility>

namespace zirk {

class IJanelaComandos;

class FiltroSaida;

// The creation of a declaration: the declarant's CPF and name, then the choice of the model. The CPF
// becomes the key of the stored declaration and the name of its folder, so only a CPF of 11 digits
// with its check digits, held by no other stored declaration, gets through.
class TfmNovaDeclaracao : public QDialog
{
    Q_OBJECT

public:
    static constexpr const char *Caption = "Nova declaração";
    static constexpr const char *MensagemDeclaracaoExistente
        = "Já existe Declaração para este CPF.\rUtilize a opção Abrir no Menu Declaração ou corrija o CPF.";
    static constexpr const char *MascaraCPF = "999.999.999-99";
    static constexpr int TamanhoNome = 60;
    static constexpr int RetificadoraNaoInformada = 255;
    static constexpr int ContextoAjuda = 11505;

    // The main window's command: the declaration made is opened, after the offer of last year's.
    static void Comando(IJanelaComandos &janela);

    // A refused CPF or name is told through `mensagens`.
    TfmNovaDeclaracao(std::shared_ptr<IFachadaZirk> fachada, TMsgErro mensagens, QWidget *pai = nullptr);
    ~TfmNovaDeclaracao() override;

    // The whole dialogue; the declaration is stored when a key comes back, nothing when cancelled.
    std::optional<IdDeclaracao> CriarDeclaracao();
    // The dialogue first offers last year's declaration, looked for where those settings say and
    // chosen through `arquivos` (the main window's command does).
    void SetOfertaImportacao(TIni configuracao, TOpenDialogZirk arquivos)
    {
        m_ofertaImportacao = std::move(configuracao);
        m_arquivos = std::move(arquivos);
    }

    void ValidarCPF();
    void ValidarNome();
    void GravarNovaDeclaracao();

    void eCPFChange();
    // The field is left towards `destino`.
    void eCPFExit(const QWidget *destino);
    void eNomeExit(const QWidget *destino);
    void bOkClick();

    const IdDeclaracao &Chave() const { return m_chave; }
    QLineEdit *eCPF() const { return m_eCPF; }
    QLineEdit *eNome() const { return m_eNome; }
    QPushButton *bOk() const { return m_bOk; }
    QPushButton *bCancelar() const { return m_bCancelar; }
    QPushButton *bAjuda() const { return m_bAjuda; }

private:
    void MontarCampos();
    QWidget *MontarBotoes();
    void Saiu(const QWidget *campo, const QWidget *destino);
    // Runs a field check; a refusal is shown and the focus goes back to the field. Returns whether
    // the field was accepted.
    bool ConferirCPF();
    bool ConferirNome();
    // The key takes the field's text; a CPF that fails its check raises before it names the key.
    void LerCPF();
    void LerNome();
    void DevolverFoco(QLineEdit *campo);

    std::shared_ptr<IFachadaZirk> m_fachada;
    TMsgErro m_mensagens;
    IdDeclaracao m_chave;
    QLabel *m_lTitulo = nullptr;
    QLineEdit *m_eCPF = nullptr;
    QLineEdit *m_eNome = nullptr;
    QPushButton *m_bOk = nullptr;
    QPushButton *m_bCancelar = nullptr;
    QPushButton *m_bAjuda = nullptr;
    std::unique_ptr<FiltroSaida> m_saida;
    std::optional<TIni> m_ofertaImportacao;
    TOpenDialogZirk m_arquivos;
};

} // namespace zirk
