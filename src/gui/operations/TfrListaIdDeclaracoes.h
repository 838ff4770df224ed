#pragma once

#include "facade/IFachadaZirk.h"
#include "gui/sheets/kit/TFrameGenerico.h"

#include <QTreeWidget>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace zirk {

// The list of stored declarations that the declaration operations place in a panel of their own: one
// row per declaration with its receipt number, CPF, name and a picture of its state, a legend of the
// pictures, and a sort by CPF or by name. The sort chosen is kept in the settings file, so that every
// list of the program opens in the order last chosen in any of them. The rows are read when the frame
// is activated in its panel.
class TfrListaIdDeclaracoes : public TFrameGenerico
{
    Q_OBJECT

public:
    static constexpr const char *Titulo = "Lista de declarações";
    static constexpr int ColunaRecibo = 0;
    static constexpr int ColunaCPF = 1;
    static constexpr int ColunaNome = 2;
    static constexpr int SemColuna = -1;

    // Over the program's facade and settings (the sort chosen, the folders of the delivered files);
    // its boxes show through `mensagens`, its dialog's.
    TfrListaIdDeclaracoes(std::shared_ptr<IFachadaZirk> fachada, TIni configuracao, TMsgErro mensagens,
                          QWidget *pai = nullptr);

    void SetMostrarImagens(bool mostrar);
    void SetMultiSelecao(bool multipla);
    // The rows stay in the order they are given and the column captions sort nothing: for a dialog
    // that offers an order of its own.
    void SetOrdemDada(bool dada);

    void Carregar(const IdDeclaracao &id) override;
    // The list edits nothing.
    void Salvar() override { }
    void Atualizar() override;

    // Keeps only the rows whose delivered pair lies intact among the transmitted declarations (the
    // copy of transmitted files lists only those).
    void ManterSomenteTransmitidas();

    // Sorts by CPF when the clicked column's caption names it, otherwise by name; a second click on
    // the same column reverses the order. The choice is kept in the settings file.
    void ListViewColumnClick(int coluna);

    // The receipt as the lists show it: empty without a receipt, else ten digits, "-" and the two
    // check digits. Raises ENumeroReciboInvalido for a receipt that is not a valid number.
    static std::string TextoRecibo(const IdDeclaracao &chave);
    // The picture of the declaration's state among ImagensDeclaracao.
    static int IndiceImagem(const IdDeclaracao &chave);

    QTreeWidget *ListView() const { return m_listView; }
    QWidget *PanLegenda() const { return m_panLegenda; }
    // The key of a row of this list.
    static const IdDeclaracao &ChaveDoItem(const QTreeWidgetItem *item);
    // The selected rows in the order the list shows them.
    std::vector<QTreeWidgetItem *> ItensSelecionados() const;
    // The row of the declaration of that key becomes the current one, selected; false when no row
    // lists it.
    bool Escolher(const std::string &chave);
    int ColunaOrdenacao() const { return m_colunaOrdenacao; }

protected:
    // The rows of the list; the stored declarations unless a subclass lists others.
    virtual void CarregarLinhas();
    void AcrescentarLinha(const IdDeclaracao &chave);

private:
    void MontarLista();
    void MontarLegenda();
    void CarregarLista();
    void OrdenarPelaColuna(int coluna);

    std::shared_ptr<IFachadaZirk> m_fachada;
    QTreeWidget *m_listView = nullptr;
    QWidget *m_panLegenda = nullptr;
    bool m_mostrarImagens = true;
    bool m_multiSelecao = false;
    bool m_ordemDada = false;
    int m_colunaOrdenacao = SemColuna;
    bool m_ordPorCPF = false;
    bool m_ordDescendente = false;
};

} // namespace zirk
