#pragma once

#include "base/messages/TMsgErro.h"
#include "facade/IFachadaZirk.h"

#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>

#include <memory>

namespace zirk {

// The person an education payment was made for: a dependant, picked among those of the dependants
// sheet, or an alimentando, picked, added, renamed or deleted here. Each use gives back the key
// chosen, or the payment's own key when the user cancels.
class TfmDependentesAlimentandos : public QDialog
{
    Q_OBJECT

public:
    static constexpr const char *PerguntaExcluir = "Deseja excluir este alimentando?";

    // The questions and refusals of the list and of its name editor show through `mensagens`.
    static int EscolherDependente(IFachadaZirk &fachada, const IdDeclaracao &id, int chaveAtual,
                                  const TMsgErro &mensagens, QWidget *pai = nullptr);
    static int EscolherAlimentando(IFachadaZirk &fachada, const IdDeclaracao &id, int chaveAtual,
                                   const TMsgErro &mensagens, QWidget *pai = nullptr);

    // The key of the selected row, 0 when none is selected.
    int ChaveSelecionada() const;

    QLabel *labelTitulo = new QLabel;
    QTableWidget *gridDependentes = new QTableWidget(0, 2);
    QPushButton *btAdicionar = new QPushButton("A&dicionar");
    QPushButton *btExcluir = new QPushButton("E&xcluir");
    QPushButton *btEditar = new QPushButton("&Editar");
    QPushButton *bOk = new QPushButton("&Ok");
    QPushButton *bCancelar = new QPushButton("&Cancelar");

private:
    TfmDependentesAlimentandos(IFachadaZirk &fachada, const IdDeclaracao &id, TMsgErro mensagens,
                               QWidget *pai);

    void MontarTela();
    void Listar(const std::vector<std::pair<int, std::string>> &pessoas, int chaveAtual);
    void MostrarLinha(int linha, int chave, const std::string &nome);
    void Habilitar();

    // The alimentandos' own commands.
    void Adicionar();
    void Excluir();
    void Editar();

    IFachadaZirk &m_fachada;
    IdDeclaracao m_id;
    TMsgErro m_mensagens;
    std::shared_ptr<IIteratorAlimentandos> m_alimentandos;
};

} // namespace zirk
