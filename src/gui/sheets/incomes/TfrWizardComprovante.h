#pragma once

#include "base/messages/TMsgErro.h"
#include "facade/IFachadaZirk.h"
#include "gui/sheets/incomes/ComprovanteRendimentos.h"
#include "gui/sheets/incomes/TfmWizardComprovanteDadosFonte.h"
#include "gui/sheets/incomes/TfmWizardComprovanteInicial.h"
#include "gui/sheets/incomes/TfmWizardComprovanteRendIsentos.h"
#include "gui/sheets/incomes/TfmWizardComprovanteRendTribExclus.h"
#include "gui/sheets/incomes/TfmWizardComprovanteRendTributaveis.h"

#include <QDialog>
#include <QPushButton>
#include <QStackedWidget>

#include <memory>
#include <optional>
#include <string>

namespace zirk {

class IJanelaComandos;

class FiltroSaida;

// "Assistente para preenchimento via Comprovante de Rendimentos": five pages in which the user types
// one income statement; "&Finalizar" adds its values to the declaration's sheets. Nothing reaches the
// declaration before it, and it is refused while a private-pension value has no type, which would
// otherwise be dropped.
class TfrWizardComprovante : public QDialog
{
    Q_OBJECT

public:
    static constexpr const char *Titulo = "Assistente para preenchimento via Comprovante de Rendimentos";
    static constexpr const char *FaltaTipo = "Informe o Tipo de Dedução.";
    static constexpr const char *Sucesso = "Os dados foram transportados com sucesso.";
    // Followed by the limit of the retirement's exempt part.
    static constexpr const char *LimiteAposentadoria = "O valor desse campo não ser pode superior a R$";

    // The wizard's notices and refusals show through `mensagens`.
    TfrWizardComprovante(IFachadaZirk &fachada, IdDeclaracao id, TMsgErro mensagens, QWidget *pai = nullptr);
    ~TfrWizardComprovante() override;

    static void Executar(IFachadaZirk &fachada, const IdDeclaracao &id, const TMsgErro &mensagens,
                         QWidget *pai = nullptr);
    // The main window's command over the open declaration, whose sheet shown then shows what the
    // wizard added.
    static void Comando(IJanelaComandos &janela);

    // The statement as the pages hold it.
    ComprovanteRendimentos Comprovante() const;

    QStackedWidget *pcWizard;
    TfmWizardComprovanteInicial *tabInicial;
    TfmWizardComprovanteDadosFonte *tabDadosFonte;
    TfmWizardComprovanteRendTributaveis *tabRendimentos;
    TfmWizardComprovanteRendIsentos *tabIsentos;
    TfmWizardComprovanteRendTribExclus *tabTribExclusiva;
    QPushButton *btVoltar;
    QPushButton *btAvancar;
    QPushButton *btCancelar;
    QPushButton *btAjuda;

protected:
    void keyPressEvent(QKeyEvent *evento) override;

private:
    void ConfigurarModelo(bool completa);
    void IrPara(int pagina);
    void Avancar();
    void Finalizar();
    // A private-pension value without its type; told, with the focus on the type.
    bool FaltaTipoPrevidencia() const;
    // Whether the dependant's CPF typed is taken (or none is asked for); a refusal is told and gives
    // the field the keyboard back.
    bool ConferirCpfDependente(bool avisarDeNovo);
    void Sair(QWidget *controle);
    void ConferirLimiteAposentadoria();
    void EscolherTipoRendimento(int tipo);

    IFachadaZirk &m_fachada;
    IdDeclaracao m_id;
    TMsgErro m_mensagens;
    std::unique_ptr<FiltroSaida> m_filtro;
    // The dependant's CPF last taken, the one carried; the one last refused, told already.
    std::string m_cpfDependente;
    std::optional<std::string> m_cpfRecusado;
    // The retirement's exempt part last told above its limit; none yet.
    double m_aposentadoriaAvisada = -1;
};

} // namespace zirk
