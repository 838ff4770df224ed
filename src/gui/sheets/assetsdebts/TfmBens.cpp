/*
 * Binds the controls of the asset sheet to the current Bem and keeps kind, location and country
 * consistent with one another. The constructor binds the fields first, then has MontarTela create
 * the two location buttons and place everything. From there control runs down a chain: kind "61"
 * or "62" goes through AplicarRegraLocalizacao, which clicks a location button, and the location's
 * follow-up calls MostrarPais to open or close the country box. Showing an asset takes another
 * path, MostrarProprio, which sets the same controls without clicking, so that viewing an asset
 * does not change it.
 */
#include "gui/sheets/assetsdebts/TfmBens.h"

#include "gui/common/AjudaZirk.h"
#include "gui/controls/FocoDevolvido.h"
#include "gui/controls/TGUITools.h"
#include "model/declaration/CadastroBens.h"

#include <QRadioButton>

namespace zirk {

// The sheet's help topic.
constexpr int ContextoAjuda = 7501;

namespace {

DescricaoLista Textos()
{
    // The entries are matched by position, so their order must stay: the six button texts run
    // first, previous, next, last, new, delete, and the last two entries are member pointers into
    // TIni instead of text.
    return {"Dados do bem de n° ",
            {"Primeiro bem", "Bem anterior", "Próximo bem", "Último bem", "Novo bem", "Excluir bem"},
            "Deseja excluir este bem?",
            "Código do bem",
            "  N° do Item:",
            "código do bem:",
            &TIni::GetOrdBemItem,
            &TIni::SetOrdBemItem};
}

// Kinds are compared as text, so these must match the two-character codes in the kind box exactly.
constexpr const char *CodigoNoPais = "61";
constexpr const char *CodigoNoExterior = "62";
constexpr int DigitosPais = 3;

} // namespace

TfmBens::TfmBens(const ContextoFicha &contexto, QWidget *pai)
    : FichaLista(contexto, OperacoesLista<Bem>::Da<CadastroBens>(), Textos(), pai)
{
    AjudaZirk::DefinirContexto(this, ContextoAjuda);
    using C = CampoFicha<Bem>;
    // The closing 2 is the code length, the same as the width gbTipobem is created with. The rule
    // runs after the kind is stored, and so also covers a kind that was picked instead of typed.
    campos
        .Ligar(C::Codigo(gbTipobem, bvlTipobem, Bem::CampoTipo, &Bem::GetCodigo, &Bem::SetCodigo,
                         ComTabelas(&Bem::ValidarCodigo), Bem::CodigoInvalido, 2))
        .Depois([this](Bem &bem) { AplicarRegraLocalizacao(bem.GetCodigo()); });
    // A whole kind typed fixes the location at once: the Tab that follows must find the location
    // already closed, or the focus would go to a choice that closes under it.
    connect(gbTipobem, &TGridBox::textEdited, this, [this] {
        // The asset still holds its old kind while the user types, so the rule is given the text
        // of the box. With "6" nothing happens yet; with "61" the code is looked up in column 0
        // and the rule applied. Atual() is tested because the rule dereferences it.
        const std::string codigo = gbTipobem->text().toStdString();
        if (codigo.size() == 2 && gbTipobem->IndexOfCell(0, codigo) >= 0 && Atual())
            GuardaExcecoes::Executar([&] { AplicarRegraLocalizacao(codigo); });
    });
    campos
        .Ligar(C::Opcao(rbLocalizacao, grupoLocalizacao, Bem::CampoLocalizacao, &Bem::GetLocalizacao,
                        &Bem::SetLocalizacao))
        .Depois([this](Bem &bem) {
            // This comes first because it enables the country box, and a disabled widget cannot
            // take the focus.
            MostrarPais(bem);
            // The visibility test keeps the list from dropping down when the location changes
            // while the sheet is not on screen.
            if (bem.GetLocalizacao() == Bem::Exterior && gbPaises->isVisible()) {
                DevolverFocoAoCampo(*gbPaises);
                gbPaises->Abrir();
            }
        });
    campos.Ligar(CampoPais());
    campos.Ligar(C::Texto(meDiscriminacao, Bem::CampoDiscriminacao, &Bem::GetDiscriminacao,
                          &Bem::SetDiscriminacao, &Bem::ValidarDiscriminacao));
    campos.Ligar(C::Moeda(ceValorAnoAnt, Bem::CampoValorAnterior, &Bem::GetValorAnoAnterior,
                          &Bem::SetValorAnoAnterior));
    auto valorAtual
        = C::Moeda(ceValorAnoBase, Bem::CampoValorAtual, &Bem::GetValorAnoAtual, &Bem::SetValorAnoAtual);
    // The last value written, the list is.
    valorAtual.gravar = [this](Bem &) {
        // Passing through this field with nothing modified does not save again.
        if (GetModificado())
            SalvarAtual();
        return false;
    };
    campos.Ligar(std::move(valorAtual));
    Total(bvlTotalanoant, TotalDe(&CadastroBens::CalcularTotalAnoAnterior));
    Total(bvlTotalanobase, TotalDe(&CadastroBens::CalcularTotalAnoAtual));
    AtalhosNavegacao({gbTipobem, gbPaises, meDiscriminacao, ceValorAnoAnt, ceValorAnoBase});
    // The click runs inside the guard because Qt does not support an exception leaving a slot.
    connect(bRepetir, &QPushButton::clicked, this,
            [this] { GuardaExcecoes::Executar([this] { bRepetirClick(); }); });
    SetPrimeiroControle(gbTipobem);
    MontarTela();
}

// The country is kept as a number; its box shows it with three digits.
CampoFicha<Bem> TfmBens::CampoPais()
{
    // Built by hand because the box holds text and the asset an int, so each direction needs its
    // own conversion.
    CampoFicha<Bem> campo {gbPaises, Bem::CampoPais};
    campo.mostrar = [this](const Bem &bem) {
        MostrarPais(bem);
    };
    // A code no country has is refused before it is stored: the asset keeps its country.
    campo.sair = [this](Bem &bem) {
        // The name is cleared before anything can throw, so a refused code is not left beside the
        // name of the previous country.
        bvPais->SetTexto(QString());
        const auto codigo = NumeroTexto::TextoParaInteiro(gbPaises->text().toStdString());
        if (!codigo)
            throw EErroZirk(Bem::CodigoInvalido);
        // Must stay ahead of Trocar, which writes the number into the asset.
        bem.ValidarCodigoPais(static_cast<int>(*codigo), Tabelas());
        const bool mudou = CampoFicha<Bem>::Trocar(bem, &Bem::GetCodigoPais, &Bem::SetCodigoPais,
                                                   static_cast<int>(*codigo));
        // Rewrites the box from the stored number: a typed 23 comes back as 023 with the country's
        // name beside it.
        MostrarPais(bem);
        return mudou;
    };
    campo.Lembrando(&Bem::GetCodigoPais, &Bem::SetCodigoPais);
    campo.ligar = [this](QObject *contexto, const CampoFicha<Bem>::Executor &executar) {
        connect(gbPaises, &TGridBox::ItemClicado, contexto, [this, executar](int linha) {
            executar([this, linha](Bem &bem) {
                // Takes the code from column 0 of the clicked row, not from the box's text; a cell
                // that is not a number stores 0.
                bem.SetCodigoPais(
                    static_cast<int>(NumeroTexto::TextoParaInteiro(gbPaises->GetCell(linha, 0)).value_or(0)));
                bvPais->SetTexto(gbPaises->GetCell(linha, 1));
                return true;
            });
        });
    };
    return campo;
}

void TfmBens::MontarTela()
{
    auto *brasil = new QRadioButton("Brasil");
    auto *exterior = new QRadioButton("Exterior");
    // The button ids are the Bem location values themselves, which lets checkedId() be compared
    // directly with GetLocalizacao().
    grupoLocalizacao->addButton(brasil, Bem::Brasil);
    grupoLocalizacao->addButton(exterior, Bem::Exterior);
    rbLocalizacao->setObjectName("rbLocalizacao");
    bRepetir->setObjectName("bRepetir");
    auto *locais = new QHBoxLayout(rbLocalizacao);
    locais->addWidget(brasil);
    locais->addWidget(exterior);

    QGridLayout *grade = Detalhe();
    grade->addWidget(new QLabel("Código"), 0, 0);
    grade->addWidget(gbTipobem, 1, 0);
    grade->addWidget(bvlTipobem, 1, 1, 1, 4);
    grade->addWidget(rbLocalizacao, 2, 0, 2, 1);
    grade->addWidget(new QLabel("País"), 2, 1);
    auto *pais = new QHBoxLayout;
    pais->addWidget(gbPaises);
    pais->addWidget(bvPais, 1);
    grade->addLayout(pais, 3, 1, 1, 4);
    grade->addWidget(new QLabel("Discriminação"), 4, 0);
    grade->addWidget(meDiscriminacao, 5, 0, 1, 5);
    grade->addWidget(new QLabel("Situação em 31/12/2005 (R$)"), 6, 1);
    grade->addWidget(new QLabel("Situação em 31/12/2006 (R$)"), 6, 2);
    grade->addWidget(ceValorAnoAnt, 7, 1);
    grade->addWidget(ceValorAnoBase, 7, 2);
    auto *repete = new QLabel("Repete em 31/12/2006 o valor em reais de 31/12/2005");
    repete->setWordWrap(true);
    // A word-wrapped label can be squeezed very narrow by its layout; the width of this sample
    // text keeps the wrapping to a few lines.
    repete->setMinimumWidth(repete->fontMetrics().horizontalAdvance("Repete em 31/12/2006 o valor em "));
    grade->addWidget(bRepetir, 7, 3);
    grade->addWidget(repete, 7, 4, 2, 1, Qt::AlignTop);
    grade->addWidget(new QLabel("Totais"), 8, 0, Qt::AlignRight);
    grade->addWidget(bvlTotalanoant, 8, 1);
    grade->addWidget(bvlTotalanobase, 8, 2);
    grade->setColumnStretch(1, 1);
    grade->setColumnStretch(2, 1);
    grade->setColumnStretch(4, 1);
    // The kind search, shown when the list is ordered by kind, follows the kind.
    OrdemDosCampos({gbTipobem, gbPesquisa(), brasil, exterior, gbPaises, meDiscriminacao, ceValorAnoAnt,
                    ceValorAnoBase, bRepetir});
    // The navigator comes first, before the ordering and the kind.
    NavegadorNaOrdem(LugarDoNavegador::Primeiro, gbTipobem);
}

void TfmBens::PreencherCaixas()
{
    // The search box receives the same kinds as the field, so a kind that can be entered can also
    // be searched for.
    TGUITools::PreencherTipoBens(*gbTipobem, 30, 400, Fachada());
    TGUITools::PreencherTipoBens(*gbPesquisa(), 30, 400, Fachada());
    TGUITools::PreencherPaises(*gbPaises, 30, 400, Fachada());
}

// A new asset shows no location until one is chosen, and Tab enters the location on its first button.
// The location stays closed for the kinds that fix it, also when such an asset is shown again.
void TfmBens::MostrarProprio(const Bem &bem)
{
    if (Inserindo())
        CampoFicha<Bem>::Marcar(grupoLocalizacao, -1);
    // Needs the buttons MontarTela adds; front() is "Brasil" because it was added first.
    CampoFicha<Bem>::ParadaDeTab(grupoLocalizacao, grupoLocalizacao->buttons().front());
    // Only the enabling is repeated here. Calling AplicarRegraLocalizacao instead could click a
    // button and so edit an asset that is merely being shown.
    rbLocalizacao->setEnabled(bem.GetCodigo() != CodigoNoPais && bem.GetCodigo() != CodigoNoExterior);
    MostrarPais(bem);
}

void TfmBens::MostrarPais(const Bem &bem)
{
    const bool exterior = bem.GetLocalizacao() == Bem::Exterior;
    gbPaises->setEnabled(exterior);
    if (!exterior) {
        gbPaises->SelecionarCodigo("");
        bvPais->SetTexto(QString());
        return;
    }
    // Country 23 becomes "23", then gets one zero in front and is looked up as "023". The cut to
    // three characters also keeps the unsigned subtraction below from wrapping around.
    std::string codigo = std::to_string(bem.GetCodigoPais()).substr(0, DigitosPais);
    codigo.insert(0, DigitosPais - codigo.size(), '0');
    gbPaises->SelecionarCodigo(codigo);
    bvPais->SetTexto(gbPaises->GetCell(gbPaises->ItemIndex(), 1));
}

// Deposits in an account in Brazil or abroad lie where their kind says.
void TfmBens::AplicarRegraLocalizacao(const std::string &codigo)
{
    const bool fixo = codigo == CodigoNoPais || codigo == CodigoNoExterior;
    // Opened even when the kind will close it again, because click() does nothing on a disabled
    // button.
    rbLocalizacao->setEnabled(true);
    if (!fixo)
        return;
    // As the user's choice would, before the choice is closed.
    const int local = codigo == CodigoNoPais ? Bem::Brasil : Bem::Exterior;
    // Both sides are tested because they can differ: a new asset shows no button checked, so
    // checkedId() is -1 even if its stored location already equals the fixed one. The click then
    // brings button, asset and country box into line.
    if (Atual()->GetLocalizacao() != local || grupoLocalizacao->checkedId() != local)
        grupoLocalizacao->button(local)->click();
    rbLocalizacao->setEnabled(false);
}

void TfmBens::bRepetirClick()
{
    Editar([this](Bem &bem) {
        // Copies the amount in the earlier year's box, then fills the later box from the asset, so
        // the screen shows what was stored: 1500 on the left gives 1500 in both.
        bem.SetValorAnoAtual(ceValorAnoAnt->Value());
        ceValorAnoBase->SetValue(bem.GetValorAnoAtual());
    });
    DevolverFocoAoCampo(*ceValorAnoBase);
}

} // namespace zirk
