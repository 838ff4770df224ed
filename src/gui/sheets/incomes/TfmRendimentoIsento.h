#pragma once

#include "gui/controls/NovosControles.h"
#include "gui/sheets/kit/FichaRegistro.h"
#include "model/declaration/CadastroRendIsentosNaoTributaveis.h"
#include "model/declaration/RendIsentosNaoTributaveis.h"

#include <QToolButton>

#include <optional>

namespace zirk {

// The exempt and non-taxable incomes: ten typed lines, line 04 from the capital-gains dialog, line
// 05 from the profits and dividends, line 11 from the rural results, three lines that may be
// itemised, and the total. Leaving the sheet always saves it.
class TfmRendimentoIsento : public FichaRegistro<RendIsentosNaoTributaveis>
{
    Q_OBJECT

public:
    static constexpr const char *CampoLucros = "Lucros e Dividendos Recebidos";
    static constexpr const char *CampoDependentes = "Rendimento Isento Recebidos pelos Dependentes";

    explicit TfmRendimentoIsento(const ContextoFicha &contexto, QWidget *pai = nullptr);

    void Carregar(const IdDeclaracao &id) override;
    void CarregarPendencia(const IdDeclaracao &id, const Pendencia &pendencia) override;

    TCurrencyEdit *ceIsentoBolsa = NovosControles::Moeda("ceIsentoBolsa", Mensagens());
    TCurrencyEdit *ceIsentoPeculio = NovosControles::Moeda("ceIsentoPeculio", Mensagens());
    TCurrencyEdit *ceIsentoIndenizacao = NovosControles::Moeda("ceIsentoIndenizacao", Mensagens());
    TCurrencyEdit *ceIsentoGanhos = NovosControles::Moeda("ceIsentoGanhos", Mensagens());
    TCurrencyEdit *ceIsentoLucros = NovosControles::Moeda("ceIsentoLucros", Mensagens());
    QToolButton *BtQuadroAuxiliarLucros = NovosControles::Quadro("BtQuadroAuxiliarLucros");
    TCurrencyEdit *ceIsentoAposentadoria = NovosControles::Moeda("ceIsentoAposentadoria", Mensagens());
    TCurrencyEdit *ceIsentoPensao = NovosControles::Moeda("ceIsentoPensao", Mensagens());
    TCurrencyEdit *ceIsentoPoupanca = NovosControles::Moeda("ceIsentoPoupanca", Mensagens());
    QToolButton *BtQuadroAuxiliarPoupanca = NovosControles::Quadro("BtQuadroAuxiliarPoupanca");
    TCurrencyEdit *ceIsentoSocio = NovosControles::Moeda("ceIsentoSocio", Mensagens());
    TCurrencyEdit *ceIsentoPatrimonio = NovosControles::Moeda("ceIsentoPatrimonio", Mensagens());
    TBevelLabel *blIsentoRural = NovosControles::Valor("blIsentoRural");
    QLineEdit *eIsentoDescricao = NovosControles::Linha("eIsentoDescricao", 60);
    TCurrencyEdit *ceIsentoOutros = NovosControles::Moeda("ceIsentoOutros", Mensagens());
    QToolButton *BtQuadroAuxiliarOutros = NovosControles::Quadro("BtQuadroAuxiliarOutros");
    TCurrencyEdit *ceIsentosLucrosDependentes
        = NovosControles::Moeda("ceIsentosLucrosDependentes", Mensagens());
    QToolButton *BtQuadroAuxiliarDepend = NovosControles::Quadro("BtQuadroAuxiliarDepend");
    TBevelLabel *blIsentoTotal = NovosControles::Valor("blIsentoTotal");

private:
    void DefinirAjuda();
    void Ligar();
    void Dispor();
    void MostrarTotal();
    // Where the carried-over lines and the total are worked out.
    CadastroRendIsentosNaoTributaveis &Isentos();
    // Line 04: the sheet is saved, then the capital-gains dialog edits the record.
    void AbrirGanhos(const std::string &campoPendente = "");
    // Line 05: the profits and dividends of the holder and the dependants.
    void TransportarLucros();

    // The line 06 value whose excess over the limit was last told, so that it is told once.
    std::optional<double> m_aposentadoriaAvisada;
};

} // namespace zirk
