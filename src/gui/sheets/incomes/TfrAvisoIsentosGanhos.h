#pragma once

#include "base/messages/TMsgErro.h"
#include "facade/IFachadaZirk.h"
#include "gui/controls/TBevelLabel.h"
#include "gui/controls/TCurrencyEdit.h"
#include "gui/sheets/kit/RecusasDaFicha.h"
#include "model/declaration/CadastroRendIsentosNaoTributaveis.h"
#include "model/declaration/RendIsentosNaoTributaveis.h"

#include <QDialog>
#include <QToolButton>

#include <functional>
#include <memory>
#include <string>

namespace zirk {

template<class T> class LigacaoCampos;

// The exempt capital gains of line 04: what the declarant informs beside what the capital-gains
// and foreign-currency demonstratives carry (which the record's registry works out), and their total
// for the line. It edits the record the sheet shows; the sheet saves it.
class TfrAvisoIsentosGanhos : public QDialog
{
    Q_OBJECT

public:
    // The labels by which pending issues name the rows.
    static constexpr const char *CampoPequeno = "Bens de Pequeno Valor";
    static constexpr const char *CampoUnico = "Único Imóvel";
    static constexpr const char *CampoOutros = "Outros Bens Imóveis (Valor da Redução)";
    static constexpr const char *CampoMoeda = "Moeda Estrangeira em Espécie";

    // Opens the program's calculator over the dialog, which it then belongs to.
    using AbrirCalculadora = std::function<void(QWidget *dono)>;

    TfrAvisoIsentosGanhos(RendIsentosNaoTributaveis &registro, CadastroRendIsentosNaoTributaveis &cadastro,
                          const std::string &campoPendente, TMsgErro mensagens, QWidget *pai = nullptr,
                          AbrirCalculadora abrirCalculadora = {});
    ~TfrAvisoIsentosGanhos() override;

    // Shows the dialog on the record, focused on the row of the pending field (when given), and gives
    // the total for line 04.
    static double Executar(RendIsentosNaoTributaveis &registro, CadastroRendIsentosNaoTributaveis &cadastro,
                           const std::string &campoPendente, const TMsgErro &mensagens,
                           QWidget *pai = nullptr, AbrirCalculadora abrirCalculadora = {});

    TCurrencyEdit *ceAvisoPequeno;
    TCurrencyEdit *ceAvisoUnico;
    TCurrencyEdit *ceAvisoOutros;
    TCurrencyEdit *ceAvisoMoeda;
    TBevelLabel *blAvisoPequenoTransportado;
    TBevelLabel *blAvisoUnicoTransportado;
    TBevelLabel *blAvisoOutrosTransportado;
    TBevelLabel *blAvisoTotalInformado;
    TBevelLabel *blAvisoTotalTransportado;
    TBevelLabel *blAvisoTotalTransporte;
    // Not a tab stop, as the program's other picture buttons.
    QToolButton *sbCalculadora;

private:
    void MostrarTotais();

    RendIsentosNaoTributaveis &m_registro;
    CadastroRendIsentosNaoTributaveis &m_cadastro;
    TMsgErro m_mensagens;
    RecusasDaFicha m_recusas;
    std::unique_ptr<LigacaoCampos<RendIsentosNaoTributaveis>> m_campos;
};

} // namespace zirk
