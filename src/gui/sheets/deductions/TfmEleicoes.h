#pragma once

#include "gui/controls/LinhaDeDigitos.h"
#include "gui/controls/NovosControles.h"
#include "gui/sheets/kit/FichaLista.h"
#include "model/declaration/Eleicao.h"

namespace zirk {

// The donations to parties, campaign committees and candidates: the recipient's CNPJ and name and
// the amount. The CNPJ is kept as digits and shown with its separators outside editing.
class TfmEleicoes : public FichaLista<Eleicao>
{
public:
    explicit TfmEleicoes(const ContextoFicha &contexto, QWidget *pai = nullptr);

    QLineEdit *ceCNPJ = new LinhaDeDigitos(14);
    QLineEdit *meDescricao = NovosControles::Linha("meDescricao", NovosControles::SemLimite);
    TCurrencyEdit *ceValorDoacao = NovosControles::Moeda("ceValorDoacao", Mensagens());

private:
    CampoFicha<Eleicao> CampoCNPJ();
    void MontarTela();
};

} // namespace zirk
