#pragma once

#include "gui/common/EscolhaPasta.h"
#include "gui/operations/DialogoEntregas.h"
#include "gui/operations/ListaDeRecibos.h"
#include "printing/kit/IVisualizacaoImpressao.h"

#include <QPushButton>

#include <memory>
#include <string>
#include <vector>

namespace zirk {

// The print dialogs of delivered declarations: the delivery files of the source chosen that have what
// the dialog prints beside them, each receipt checked against its delivery file before anything of it
// is printed. Subclasses say which files are listed and what is printed of each.
class DialogoImpressaoEntregas : public DialogoEntregas
{
    Q_OBJECT

public:
    static constexpr const char *FimImpressao = "Fim da impressão.";
    // Its letter, D, is no other control's in the dialogs that show it.
    static constexpr const char *Dificuldade = "Caso haja &dificuldade na impressão, clique aqui.";
    // The dialog's own help topic, and the topic on what to do when printing fails.
    static constexpr int ContextoAjuda = 15509;
    static constexpr int ContextoDificuldade = 17010;

    // A cancelled choice of folder lists the previous folder again.
    void sbDriveClick(bool pastas) override;
    void Listar(const std::string &pasta);
    // The source listed last, listed again from the start (a change of order asks for it); nothing
    // before any source was listed.
    void ListarNovamente();
    // Shows the declaration of the listed row `linha` and checks its receipt; false (after telling
    // why) when it may not be printed.
    bool MostrarDeclaracao(size_t linha);
    // Prints every selected row that passes its check; the rows printed are deselected.
    void btImprimirClick();

    // The receipt of a delivery file checked against it: the receipt's lines and CPF, and the
    // signature of its "RC" record over the delivery file's hash. False when there is no receipt;
    // EInvalido when the receipt is damaged or belongs to another file.
    bool VerificarRecibo(const std::string &pasta, const std::string &arquivo, const IdDeclaracao &id) const;

    ListaDeRecibos *Recibos() const { return m_recibos; }
    QPushButton *btImprimir() const { return m_btImprimir; }
    QPushButton *btAjuda() const { return m_btAjuda; }
    QPushButton *BitBtn2() const { return m_bitBtn2; }
    const std::string &Pasta() const { return m_pasta; }

protected:
    // Without a preview given, the pages go through Qt's print preview over the dialog. The "&Ajuda"
    // button opens `contextoAjuda`; "Pasta" asks `escolhaPasta`; the boxes show through `mensagens`.
    DialogoImpressaoEntregas(std::shared_ptr<IFachadaZirk> fachada, TIni configuracao, TMsgErro mensagens,
                             const char *titulo, const char *instrucao, int contextoAjuda,
                             relatorio::IVisualizacaoImpressao *visualizacao, QWidget *pai,
                             EscolhaPasta escolhaPasta);

    // Whether the delivery file `arquivo` of `pasta` is listed.
    virtual bool Listado(const std::string &pasta, const std::string &arquivo) const = 0;
    virtual const char *MensagemListaVazia() const = 0;
    // Answers whether something was printed.
    virtual bool Imprimir(const std::string &cpf, const std::string &pasta, const std::string &arquivo) = 0;
    // Asked once before a print run; false gives it up.
    virtual bool ConfirmarImpressao() { return true; }
    // Whether a row printed is deselected, so that the rows left selected are the ones not printed.
    virtual bool DesmarcarImpressas() const { return true; }
    virtual void HabilitarImpressao(bool habilitada);
    // The order of the listed rows: for each row, its position among `chaves` (the listed files in
    // file-name order). File-name order unless a subclass offers another.
    virtual std::vector<size_t> OrdemDasLinhas(const std::vector<IdDeclaracaoPtr> &chaves) const;

    relatorio::IVisualizacaoImpressao &Visualizacao() const { return *m_visualizacao; }

private:
    QWidget *MontarBotoes(int contextoAjuda);
    void LimparLista();
    void ListarGuardado(const std::string &pasta);
    void AoSelecionar() override;
    std::string NomeArquivo(size_t linha) const;
    bool ImprimirLinha(size_t linha);

    std::unique_ptr<relatorio::IVisualizacaoImpressao> m_visualizacaoPropria;
    relatorio::IVisualizacaoImpressao *m_visualizacao;
    std::string m_titulo;
    EscolhaPasta m_escolhaPasta;
    std::string m_pasta;
    ListaDeRecibos *m_recibos = nullptr;
    // The position among the transmitter's files of each listed row's file, in the list's order.
    std::vector<size_t> m_indices;
    QPushButton *m_btImprimir = nullptr;
    QPushButton *m_btSair = nullptr;
    QPushButton *m_btAjuda = nullptr;
    QPushButton *m_bitBtn2 = nullptr;
};

} // namespace zirk
