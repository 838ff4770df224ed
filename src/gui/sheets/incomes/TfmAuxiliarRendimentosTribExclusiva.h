#pragma once

#include "facade/IFachadaZirk.h"
#include "gui/controls/TCurrencyEdit.h"
#include "gui/sheets/kit/QuadroAuxiliar.h"

#include <QAbstractButton>
#include <QLineEdit>

#include <functional>

namespace zirk {

// The itemised lines (text and value) behind one line of an income sheet, kept in the named list.
class TfmAuxiliarRendimentosTribExclusiva : public QuadroAuxiliar
{
    Q_OBJECT

public:
    static constexpr const char *Texto
        = "O uso deste quadro é opcional. Objetiva facilitar o preenchimento para quem tem mais de um "
          "dado para a linha da ficha. Ao gravar cópia de segurança, os dados desse quadro não são "
          "aproveitados, mas o total permanece na respectiva linha da ficha.";

    TfmAuxiliarRendimentosTribExclusiva(IFachadaZirk &fachada, IdDeclaracao id, std::string lista,
                                        TMsgErro mensagens, QWidget *pai = nullptr);

    // Runs the dialog over the list and gives the value for the sheet's line (see
    // QuadroAuxiliar::Executar); `descricoes` takes the lines' texts when the total is carried.
    static double TransportarValor(IFachadaZirk &fachada, const IdDeclaracao &id, const std::string &lista,
                                   std::string &descricoes, double atual, const TMsgErro &mensagens,
                                   QWidget *pai = nullptr);

    // Ties a sheet's button to the list behind its money field: the value carried back goes into the
    // field as if the user had typed it, the lines' texts into `descricao` when given; then
    // `conferir` runs the field's own check, as leaving the field would; Alt+Down in the field
    // presses the button. The dialog shows its boxes through `mensagens`, the sheet's. A sheet of one
    // record ties its buttons with FichaRegistro::LigarQuadro, which gives all but the first three.
    static void Ligar(QAbstractButton *botao, TCurrencyEdit *campo, std::string lista,
                      std::function<IFachadaZirk &()> fachada, std::function<IdDeclaracao()> id,
                      TMsgErro mensagens, std::function<void()> conferir, QLineEdit *descricao = nullptr);

protected:
    std::vector<Linha> Linhas() const override;
    bool Adicionar() override;
    void Editar(int chave) override;
    void Excluir(int chave) override;

private:
    IFachadaZirk &m_fachada;
    IdDeclaracao m_id;
    std::string m_lista;
};

} // namespace zirk
