#pragma once

#include "gui/operations/DialogoImpressaoEntregas.h"
#include "printing/text/ExecucaoImpTexto.h"

#include <QComboBox>
#include <QRadioButton>

namespace zirk {

class IJanelaComandos;

// "Impressão do Recibo": the delivery files that have a receipt beside them, and the receipts of the
// chosen ones printed as the report form or in text mode.
class TfrImpressaoRecibo : public DialogoImpressaoEntregas
{
    Q_OBJECT

public:
    static constexpr const char *Caption = "Impressão do Recibo";
    static constexpr const char *Instrucao
        = "Selecione a unidade de onde será feita a Impressão. Se disco flexível, coloque o disquete com a "
          "declaração na respectiva unidade.  Selecione a declaração cujo recibo será impresso. Clique no "
          "botão Imprimir.";
    static constexpr const char *SemRecibo = "Não existe arquivo com recibo a ser impresso. Para obter o "
                                             "recibo é necessário transmitir a declaração via Internet.";
    static constexpr const char *AvisoTexto
        = "O programa ZIRK2007 permite também a impressão em modo texto (com acento ou sem acento), mais "
          "rápida e de menor custo. A qualidade, no entanto, é inferior, pois não há recursos gráficos e não "
          "são mostrados quadros, negritos etc. Caso deseje uma impressão melhor, porém mais onerosa e "
          "demorada, volte para o quadro anterior e selecione modo normal.";

    // The main window's command: it reads delivered files, not the store, and needs no declaration open.
    static void Comando(IJanelaComandos &janela);

    // "Pasta" asks `escolhaPasta` for the folder of the files; the text mode runs on `impressaoTexto`
    // (none: a run of the dialog's own, which knows no printer).
    TfrImpressaoRecibo(std::shared_ptr<IFachadaZirk> fachada, TIni configuracao, TMsgErro mensagens,
                       relatorio::IVisualizacaoImpressao *visualizacao, QWidget *pai = nullptr,
                       EscolhaPasta escolhaPasta = {},
                       std::shared_ptr<ExecucaoImpTexto> impressaoTexto = nullptr);

    // The order of the rows by name: for each row, its position among `chaves`. Names are compared
    // character by character, case counting; equal names keep their order among `chaves`.
    static std::vector<size_t> OrdenarPorNome(const std::vector<IdDeclaracaoPtr> &chaves);

    QRadioButton *rbCPF() const { return m_rbCPF; }
    QRadioButton *rbNome() const { return m_rbNome; }
    QRadioButton *rbNormal() const { return m_rbNormal; }
    QRadioButton *rbTexto() const { return m_rbTexto; }
    QComboBox *cbAcentos() const { return m_cbAcentos; }

protected:
    bool Listado(const std::string &pasta, const std::string &arquivo) const override;
    const char *MensagemListaVazia() const override { return SemRecibo; }
    bool Imprimir(const std::string &cpf, const std::string &pasta, const std::string &arquivo) override;
    bool ConfirmarImpressao() override;
    // The rows printed in text mode stay selected; a report deselects them.
    bool DesmarcarImpressas() const override;
    void HabilitarImpressao(bool habilitada) override;
    std::vector<size_t> OrdemDasLinhas(const std::vector<IdDeclaracaoPtr> &chaves) const override;

private:
    QWidget *MontarOrdem();
    QWidget *MontarModo();

    QRadioButton *m_rbCPF = nullptr;
    QRadioButton *m_rbNome = nullptr;
    QRadioButton *m_rbNormal = nullptr;
    QRadioButton *m_rbTexto = nullptr;
    QComboBox *m_cbAcentos = nullptr;
    std::shared_ptr<ExecucaoImpTexto> m_impressaoTexto;
};

} // namespace zirk
