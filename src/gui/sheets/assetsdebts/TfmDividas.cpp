/*
 * Binds the controls of the debt sheet to the current Divida and lays them out, all in the
 * constructor. Each field is a plain pairing of one control with a getter and a setter, and no
 * field here reacts to another. Navigation, ordering and the search box come from the FichaLista
 * base, which is told how to handle the list through OperacoesLista and Textos. The totals are
 * computed by CadastroDividas, not added up here.
 */
#include "gui/sheets/assetsdebts/TfmDividas.h"

#include "gui/common/AjudaZirk.h"
#include "gui/controls/TGUITools.h"
#include "model/declaration/CadastroDividas.h"

namespace zirk {

// The sheet's help topic.
constexpr int ContextoAjuda = 57;

namespace {

DescricaoLista Textos()
{
    // Matched by position: the six button texts run first, previous, next, last, new, delete.
    return {"Dados da dívida de n° ",
            {"Primeira dívida", "Dívida anterior", "Próxima dívida", "Última dívida", "Nova dívida",
             "Excluir dívida"},
            "Deseja excluir esta dívida?",
            "Código da dívida",
            "   N° do item:",
            "código da dívida:",
            &TIni::GetOrdDividaItem,
            &TIni::SetOrdDividaItem};
}

} // namespace

TfmDividas::TfmDividas(const ContextoFicha &contexto, QWidget *pai)
    : FichaLista(contexto, OperacoesLista<Divida>::Da<CadastroDividas>(), Textos(), pai)
{
    AjudaZirk::DefinirContexto(this, ContextoAjuda);
    using C = CampoFicha<Divida>;
    // ComTabelas adapts the validator, which needs the lookup tables. The 2 is the code length and
    // agrees with the width of gbTipoDivida.
    campos.Ligar(C::Codigo(gbTipoDivida, bvlTipoDivida, Divida::CampoCodigo, &Divida::GetCodigo,
                           &Divida::SetCodigo, ComTabelas(&Divida::ValidarCodigo), Divida::CodigoInvalido,
                           2));
    campos.Ligar(C::Texto(meDiscriminacao, Divida::CampoDiscriminacao, &Divida::GetDiscriminacao,
                          &Divida::SetDiscriminacao, &Divida::ValidarDiscriminacao));
    campos.Ligar(C::Moeda(ceValorAnoAnt, Divida::CampoValorAnterior, &Divida::GetValorAnoAnterior,
                          &Divida::SetValorAnoAnterior));
    campos.Ligar(C::Moeda(ceValorAnoBase, Divida::CampoValorAtual, &Divida::GetValorAnoAtual,
                          &Divida::SetValorAnoAtual));
    // Each total is bound to its own calculation, so the label under a year must be paired with
    // that year's method.
    Total(bvlTotalanoant, TotalDe(&CadastroDividas::CalcularTotalAnoAnterior));
    Total(bvlTotalanobase, TotalDe(&CadastroDividas::CalcularTotalAnoAtual));
    AtalhosNavegacao({gbTipoDivida, meDiscriminacao, ceValorAnoAnt, ceValorAnoBase});
    SetPrimeiroControle(gbTipoDivida);

    // Three columns: the code and row captions take the first, the two years share the rest
    // equally.
    QGridLayout *grade = Detalhe();
    grade->addWidget(new QLabel("Código"), 0, 0);
    grade->addWidget(gbTipoDivida, 1, 0);
    grade->addWidget(bvlTipoDivida, 1, 1, 1, 2);
    grade->addWidget(new QLabel("Discriminação"), 2, 0);
    grade->addWidget(meDiscriminacao, 3, 0, 1, 3);
    grade->addWidget(new QLabel("Situação em 31/12/2005(R$)"), 4, 1);
    grade->addWidget(new QLabel("Situação em 31/12/2006(R$)"), 4, 2);
    grade->addWidget(ceValorAnoAnt, 5, 1);
    grade->addWidget(ceValorAnoBase, 5, 2);
    grade->addWidget(new QLabel("Totais"), 6, 0, Qt::AlignRight);
    grade->addWidget(bvlTotalanoant, 6, 1);
    grade->addWidget(bvlTotalanobase, 6, 2);
    grade->setColumnStretch(1, 1);
    grade->setColumnStretch(2, 1);
    // Sets the keyboard order explicitly; a control added to the grid needs its place here too.
    OrdemDosCampos({gbTipoDivida, meDiscriminacao, ceValorAnoAnt, ceValorAnoBase});
    // The navigator follows the ordering, just before the kind.
    NavegadorNaOrdem(LugarDoNavegador::DepoisDaOrdem, gbTipoDivida);
}

void TfmDividas::PreencherCaixas()
{
    // Field and search box must offer the same kinds, hence two identical fills.
    TGUITools::PreencherTipoDivida(*gbTipoDivida, 30, 400, Fachada());
    TGUITools::PreencherTipoDivida(*gbPesquisa(), 30, 400, Fachada());
}

} // namespace zirk
