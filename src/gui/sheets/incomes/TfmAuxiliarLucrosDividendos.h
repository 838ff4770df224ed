#pragma once

#include "facade/IFachadaZirk.h"
#include "gui/sheets/kit/QuadroAuxiliar.h"

namespace zirk {

// The lines of profits and dividends received, all in one stored list and shown by beneficiary: all
// of them with the beneficiary column in the mode "Completa", only the holder's ("Titular") or the
// dependants' ("Dependente") otherwise.
class TfmAuxiliarLucrosDividendos : public QuadroAuxiliar
{
    Q_OBJECT

public:
    static constexpr const char *Completa = "Completa";
    static constexpr const char *Texto = "Informe neste quadro os CNPJ, fontes pagadoras e os respectivos "
                                         "valores recebidos a título de lucros e dividendos.";

    TfmAuxiliarLucrosDividendos(IFachadaZirk &fachada, IdDeclaracao id, std::string modo, TMsgErro mensagens,
                                QWidget *pai = nullptr);

    // Runs the dialog in that mode and gives the value for the sheet's line (see
    // QuadroAuxiliar::Executar).
    static double TransportarLucros(IFachadaZirk &fachada, const IdDeclaracao &id, const std::string &modo,
                                    std::string &descricoes, double atual, const TMsgErro &mensagens,
                                    QWidget *pai = nullptr);

protected:
    std::vector<Linha> Linhas() const override;
    bool Adicionar() override;
    void Editar(int chave) override;
    void Excluir(int chave) override;

private:
    IFachadaZirk &m_fachada;
    IdDeclaracao m_id;
    std::string m_modo;
};

} // namespace zirk
