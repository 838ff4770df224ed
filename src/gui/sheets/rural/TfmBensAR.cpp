/*
 * Edits the assets of the rural activity, with one sheet serving both sets, at home and abroad,
 * told apart by Exterior(). The constructor binds the fields and places their controls once for
 * both; AjustarAoConjunto and PreencherCaixas then fit the country controls and the tables to the
 * set in use. Intocado decides whether an asset is still blank.
 */
#include "gui/sheets/rural/TfmBensAR.h"

#include "base/text/Texto.h"
#include "gui/common/AjudaZirk.h"
#include "gui/controls/TGUITools.h"
#include "model/rural/CadastroBensAR.h"

namespace zirk {

// The sheet's help topic.
constexpr int ContextoAjuda = 9506;

namespace {

DescricaoLista Textos()
{
    return {"Dados do bem de n° ",
            {"Primeiro bem", "Bem anterior", "Próximo bem", "Último bem", "Incluir bem", "Excluir bem"},
            "Deseja excluir este bem?",
            "Código do bem",
            "  N° do item:",
            "código do bem:"};
}

constexpr const char *CodigoBemInvalido = "Código de bem inválido";
constexpr const char *CodigoPaisInvalido = "Código de país inválido";

} // namespace

TfmBensAR::TfmBensAR(const ContextoFicha &contexto, QWidget *pai)
    : FichaListaAR(contexto, OperacoesAR<BemAR>::Da<CadastroBensAR>(), BemAR::Ficha, Textos(), pai)
{
    AjudaZirk::DefinirContexto(this, ContextoAjuda);
    using C = CampoFicha<BemAR>;
    // Bound for both sets, even though AjustarAoConjunto hides these controls when the assets are
    // not abroad.
    campos.Ligar(C::CodigoNumerico(gbPaises, bvPais, CampoPais, &BemAR::GetPaisBem, &BemAR::SetPaisBem,
                                   CodigoPaisInvalido, 3));
    campos.Ligar(C::Codigo(gbTipobemAR, bvlTipobem, CampoTipo, &BemAR::GetCodigo, &BemAR::SetCodigo,
                           ComTabelas(&BemAR::ValidarCodigo), CodigoBemInvalido, 2));
    // Kept in a variable so that its `sair` can be replaced before Ligar; the move hands the field
    // over, so later changes to the variable would not reach the sheet.
    auto discriminacao
        = C::Texto(meDiscriminacao, CampoDiscriminacao, &BemAR::GetDiscriminacao, &BemAR::SetDiscriminacao);
    // An untouched asset is left freely: it is dropped.
    discriminacao.sair = [this](BemAR &bem) {
        if (GetModificado())
            bem.ValidarDiscriminacao(bem.GetDiscriminacao());
        // This step checks the text and leaves the item as it is, so it reports no change.
        return false;
    };
    campos.Ligar(std::move(discriminacao));
    auto valor = C::Moeda(ceValor, CampoValor, &BemAR::GetValorAnoAtual, &BemAR::SetValorAnoAtual);
    // The last value of an asset written, the list is.
    valor.gravar = [this](BemAR &) {
        // Without this test, merely passing through the value would save an asset nobody had
        // changed.
        if (GetModificado())
            SalvarAtual();
        return false;
    };
    campos.Ligar(std::move(valor));
    AtalhosNavegacao({gbPaises, gbTipobemAR, meDiscriminacao});

    QGridLayout *grade = Detalhe();
    grade->addWidget(lPais, 0, 0);
    grade->addWidget(gbPaises, 1, 0);
    grade->addWidget(bvPais, 1, 1, 1, 2);
    grade->addWidget(new QLabel("Código"), 2, 0);
    grade->addWidget(gbTipobemAR, 3, 0);
    grade->addWidget(bvlTipobem, 3, 1, 1, 2);
    grade->addWidget(new QLabel("Discriminação"), 4, 0);
    grade->addWidget(meDiscriminacao, 5, 0, 1, 3);
    grade->addWidget(new QLabel("Valor (R$)"), 6, 2);
    grade->addWidget(ceValor, 7, 2);
    grade->setColumnStretch(1, 1);
    // The item-number search follows the value.
    OrdemDosCampos({gbPaises, gbTipobemAR, meDiscriminacao, ceValor}, {ePesquisar()});
}

// All four values must be blank. Text is trimmed first, so a description of three spaces still
// counts as untouched, while a value of 0.01 alone is enough to make the asset a real one.
bool TfmBensAR::Intocado(const BemAR &bem) const
{
    return bem.GetPaisBem() <= 0 && Texto::Aparar(bem.GetDiscriminacao()).empty()
        && Texto::Aparar(bem.GetCodigo()).empty() && bem.GetValorAnoAtual() <= 0;
}

// The country is asked for abroad only, and is then the first field.
void TfmBensAR::AjustarAoConjunto()
{
    // The controls are hidden but keep their places in the grid, so the sheet can switch sets
    // without being laid out again. A hidden control cannot take the focus, which is why the first
    // control changes with them.
    for (QWidget *controle : std::initializer_list<QWidget *> {lPais, gbPaises, bvPais})
        controle->setVisible(Exterior());
    SetPrimeiroControle(Exterior() ? static_cast<QWidget *>(gbPaises) : gbTipobemAR);
}

void TfmBensAR::PreencherCaixas()
{
    TGUITools::PreencherTipoBensAR(*gbTipobemAR, 30, 600, Fachada());
    // The search box gets the same rows as the type box, so an asset can be looked for by the
    // types it can be given.
    TGUITools::PreencherTipoBensAR(*gbPesquisa(), 30, 600, Fachada());
    if (Exterior())
        TGUITools::PreencherPaises(*gbPaises, 30, 400, Fachada());
}

} // namespace zirk
