#pragma once

#include "gui/operations/DialogoImpressaoEntregas.h"

namespace zirk {

class IJanelaComandos;

// "Impressão de Darf de Multa por Atraso na Entrega": the delivery files whose receipt carries a fine
// notice, and the fine's DARF of the chosen ones.
class TfrImpressaoDarfMulta : public DialogoImpressaoEntregas
{
    Q_OBJECT

public:
    static constexpr const char *Caption = "Impressão de Darf de Multa por Atraso na Entrega";
    static constexpr const char *Instrucao
        = "Selecione a unidade de onde será feita a Impressão. Se disco flexível, coloque o disquete com a "
          "declaração na respectiva unidade. Selecione a declaração cujo Darf de multa por atraso na "
          "entrega será impresso. Clique no botão Imprimir.";
    static constexpr const char *SemDarf
        = "Não existe arquivo com darf de multa por atraso na entrega a ser impresso.";
    // The topic of the "&Ajuda" button, apart from the dialog's own.
    static constexpr int ContextoBotaoAjuda = 6;

    // The main window's command: it reads delivered files, not the store, and needs no declaration open.
    static void Comando(IJanelaComandos &janela);

    // "Pasta" asks `escolhaPasta` for the folder of the files.
    TfrImpressaoDarfMulta(std::shared_ptr<IFachadaZirk> fachada, TIni configuracao, TMsgErro mensagens,
                          relatorio::IVisualizacaoImpressao *visualizacao, QWidget *pai = nullptr,
                          EscolhaPasta escolhaPasta = {});

protected:
    bool Listado(const std::string &pasta, const std::string &arquivo) const override;
    const char *MensagemListaVazia() const override { return SemDarf; }
    bool Imprimir(const std::string &cpf, const std::string &pasta, const std::string &arquivo) override;
};

} // namespace zirk
