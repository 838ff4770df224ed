#pragma once

#include "base/messages/TMsgErro.h"
#include "gui/controls/TCurrencyEdit.h"
#include "model/declaration/RendLucrosDividendos.h"

#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>

#include <memory>
#include <string>

namespace zirk {

class FiltroSaida;

// The editor of one line of profits and dividends: beneficiary, paying company's CNPJ and name, and
// value. "&Ok" is refused, with the field's message, until the CNPJ checks, the value is positive and
// a beneficiary is chosen; the field refused has the focus back with its text selected. Outside the
// mode "Completa" the beneficiary is the mode's and is not shown. The CNPJ takes 14 digits and nothing
// else; it shows its mask while the focus is elsewhere.
class TFmEditarEspecificacaoLucrosDividendos : public QDialog
{
    Q_OBJECT

public:
    // A refused field is told through `mensagens`.
    TFmEditarEspecificacaoLucrosDividendos(const std::string &modo, TMsgErro mensagens,
                                           QWidget *pai = nullptr);
    ~TFmEditarEspecificacaoLucrosDividendos() override;

    static std::unique_ptr<RendLucrosDividendos> NovoLucro(int chave, const std::string &modo,
                                                           const TMsgErro &mensagens, QWidget *pai = nullptr);
    static bool EditarLucro(RendLucrosDividendos &item, const std::string &modo, const TMsgErro &mensagens,
                            QWidget *pai = nullptr);

    QComboBox *cbTipo;
    QLineEdit *eCNPJ;
    QLineEdit *eNome;
    TCurrencyEdit *ceValorPago;

private:
    void Mostrar(const RendLucrosDividendos &item);
    void Escrever(RendLucrosDividendos &item) const;
    void Confirmar();
    std::string Digitos() const;
    // The CNPJ as it is typed, and with its mask.
    void MostrarCnpjDigitado();
    void MostrarCnpjComMascara();

    QLabel *m_rotuloTipo;
    bool m_completa;
    int m_chave = 0;
    TMsgErro m_mensagens;
    std::unique_ptr<FiltroSaida> m_cnpj;
};

} // namespace zirk
