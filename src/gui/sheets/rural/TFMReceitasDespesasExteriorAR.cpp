/*
 * Edits rural receipts and expenses abroad, one country at a time, by binding each value of the
 * item to a control of a list sheet. The constructor registers the fields with the getters and
 * setters they go through, then the dollar total, the shortcuts, the layout and the tab order. A
 * country typed or picked passes through TomarPais, which checks it before the item takes it, and
 * MostrarPais keeps the box and the name beside it in step. A change to either amount leads to
 * MostrarProprio, which shows the result again.
 */
#include "gui/sheets/rural/TFMReceitasDespesasExteriorAR.h"

#include "base/text/NumeroTexto.h"
#include "gui/common/AjudaZirk.h"
#include "gui/common/GuardaExcecoes.h"
#include "gui/controls/TGUITools.h"
#include "gui/imports/FMImportacaoAtividadeRural.h"
#include "model/rural/CadastroReceitasDespesasExteriorAR.h"
#include "model/rural/IIteratorReceitasDespesasExteriorAR.h"

#include <QLabel>

namespace zirk {

// The sheet's help topic.
constexpr int ContextoAjuda = 17503;

namespace {

using R = ReceitaDespesaExteriorAR;

// The table's codes are looked up as text, so a number has to be padded to this width before it
// can match a row.
constexpr int DigitosPais = 3;
// The part after the semicolon is for negative numbers and carries the minus sign, which both
// results need because expenses may exceed revenue.
constexpr const char *FormatoComSinal = ",0.00;-,0.00";

DescricaoLista Textos()
{
    return {"Dados de receita e despesa no país n° ",
            {"Primeiro país", "País anterior", "Próximo país", "Último país", "Novo país", "Excluir país"},
            "Deseja excluir os dados deste país?"};
}

// Pads with zeros on the left: 7 gives "007" and 63 gives "063". A longer number such as 1234
// stays as it is, since the size test keeps the unsigned subtraction from wrapping round.
std::string TresDigitos(int codigo)
{
    std::string texto = std::to_string(codigo);
    texto.insert(0, texto.size() < DigitosPais ? DigitosPais - texto.size() : 0, '0');
    return texto;
}

} // namespace

TFMReceitasDespesasExteriorAR::TFMReceitasDespesasExteriorAR(const ContextoFicha &contexto, QWidget *pai)
    : FichaLista(contexto, OperacoesLista<R>::Da<CadastroReceitasDespesasExteriorAR>(), Textos(), pai)
{
    AjudaZirk::DefinirContexto(this, ContextoAjuda);
    SetNomeFicha(R::Ficha);
    eReceitaBruta->SetSomentePositivo(true);
    eDespesasCusteio->SetSomentePositivo(true);
    eResultadoDolar->SetSomentePositivo(false);
    eResultadoDolar->SetDisplayFormat(FormatoComSinal);
    eResultadoME->SetSomentePositivo(false);
    eResultadoME->SetDisplayFormat(FormatoComSinal);
    // This result is read from the item and has no setter bound to it, so the control stays
    // disabled and MostrarProprio fills it.
    eResultadoME->setEnabled(false);

    using C = CampoFicha<R>;
    campos.Ligar(CampoPais());
    auto resultado = [this](const R &item) {
        MostrarProprio(item);
    };
    campos.Ligar(C::Moeda(eReceitaBruta, "Receita bruta anual - moeda estrangeira", &R::GetReceitaBrutaTotal,
                          &R::SetReceitaBrutaTotal)
                     .Depois(resultado));
    campos.Ligar(C::Moeda(eDespesasCusteio, "Despesas custeio/investimento - moeda estrangeira",
                          &R::GetDespesaCusteioInvestimento, &R::SetDespesaCusteioInvestimento)
                     .Depois(resultado));
    // Unlike the two amounts above, this one has no follow-up step: the result in the original
    // currency does not depend on it.
    campos.Ligar(
        C::Moeda(eResultadoDolar, "Resultado I - US$", &R::GetResultadoDolar, &R::SetResultadoDolar));
    Total(bvlTotalResultadoDolar, TotalDe(&CadastroReceitasDespesasExteriorAR::CalcularTotalResultadoDolar));
    AtalhosNavegacao({gbPaisesExt, eReceitaBruta, eDespesasCusteio, eResultadoME, eResultadoDolar});
    // Reached by Shift+Tab from the country, to walk the countries from the keyboard.
    Navegador()->SetTabStop(true);
    SetPrimeiroControle(gbPaisesExt);
    MontarTela();
    OrdemDosCampos({gbPaisesExt, eReceitaBruta, eDespesasCusteio, eResultadoME, eResultadoDolar});
}

// A declaration without rural receipts or expenses anywhere is offered their import first.
void TFMReceitasDespesasExteriorAR::Carregar(const IdDeclaracao &id)
{
    // The offer comes before the base class loads, so that the list is read after the import has
    // had its chance to fill the declaration.
    if (!Fachada().TemValoresReceitasDespesasAR(id))
        OferecerImportacao(id, FMImportacaoAtividadeRural::OfertaDaFicha(Escolhas().pasta, Mensagens()));
    FichaLista::Carregar(id);
}

// The country is kept as a number; its box shows it with three digits.
CampoFicha<R> TFMReceitasDespesasExteriorAR::CampoPais()
{
    // Three handlers make up this field: `mostrar` selects the item's code, `sair` takes the text
    // typed, and `ligar` takes a row clicked in the box. The last two meet in TomarPais, so both
    // ways of giving a country obey the same checks.
    CampoFicha<R> campo {gbPaisesExt, "Pais"};
    campo.mostrar = [this](const R &item) {
        MostrarPais(item.GetCodigoPais());
    };
    campo.Lembrando(&R::GetCodigoPais, &R::SetCodigoPais);
    // An empty box is the code 000: no country, which only a new country may keep.
    campo.sair = [this](R &item) {
        const std::string texto = gbPaisesExt->text().trimmed().toStdString();
        const std::string codigo = texto.empty() ? TresDigitos(0) : texto;
        // Compared as numbers, so "63" over a stored 63 changes nothing and skips the checks. Text
        // that is no number yields no value, differs from every code and goes on to be refused.
        if (NumeroTexto::TextoParaInteiro(codigo) == item.GetCodigoPais())
            return false;
        TomarPais(item, codigo);
        return true;
    };
    // `executar` is captured by copy because the click comes after this function has returned.
    // With `contexto` as receiver, Qt drops the connection when that object is destroyed.
    campo.ligar = [this](QObject *contexto, const CampoFicha<R>::Executor &executar) {
        connect(gbPaisesExt, &TGridBox::ItemClicado, contexto, [this, executar](int linha) {
            executar([this, linha](R &item) {
                TomarPais(item, gbPaisesExt->GetCell(linha, 0));
                return true;
            });
        });
    };
    return campo;
}

// Checks first and writes last: both refusals throw before SetCodigoPais, so the item keeps the
// code it had. Pass the list's own item and not a copy, because the search for a repeated country
// leaves it out by its address.
void TFMReceitasDespesasExteriorAR::TomarPais(R &item, const std::string &codigo)
{
    const auto numero = NumeroTexto::TextoParaInteiro(codigo);
    // A code of no country stays in the box to be corrected; a country already given is taken out of
    // the box, so that nothing on screen says the item has it.
    if (!numero || gbPaisesExt->IndexOfCell(0, TresDigitos(static_cast<int>(*numero))) < 0) {
        bvPaisExt->SetTexto(std::string(CodigoPaisInvalido));
        throw EErroZirk(CodigoPaisInvalido);
    }
    auto paises = Fachada().Lista<CadastroReceitasDespesasExteriorAR>(Id()).Recuperar();
    for (int i = 0; i < paises->Quantidade(); ++i) {
        if (paises->GetItem(i) != &item && paises->GetItem(i)->GetCodigoPais() == *numero) {
            MostrarPais(0);
            throw EErroZirk(PaisRepetido);
        }
    }
    item.SetCodigoPais(static_cast<int>(*numero));
    MostrarPais(item.GetCodigoPais());
}

// Code 0 asks for an empty selection and 63 asks for "063". The name is read back from the row the
// box ends on, so the two agree, and with no row it is cleared instead of keeping the previous
// country's.
void TFMReceitasDespesasExteriorAR::MostrarPais(int codigo)
{
    gbPaisesExt->SelecionarCodigo(codigo == 0 ? std::string() : TresDigitos(codigo));
    const int linha = gbPaisesExt->ItemIndex();
    bvPaisExt->SetTexto(linha < 0 ? std::string() : gbPaisesExt->GetCell(linha, 1));
}

void TFMReceitasDespesasExteriorAR::MostrarProprio(const R &item)
{
    eResultadoME->SetValue(item.GetResultadoIOriginal());
}

// TomarPais and MostrarPais find codes in column 0 and names in column 1 of these rows; while the
// box is empty, every code is refused as invalid.
void TFMReceitasDespesasExteriorAR::PreencherCaixas()
{
    TGUITools::PreencherPaises(*gbPaisesExt, 30, 400, Fachada());
}

void TFMReceitasDespesasExteriorAR::MontarTela()
{
    QGridLayout *grade = Detalhe();
    grade->addWidget(new QLabel("País"), 0, 0);
    auto *pais = new QHBoxLayout;
    pais->addWidget(gbPaisesExt);
    pais->addWidget(bvPaisExt, 1);
    grade->addLayout(pais, 1, 0, 1, 3);
    grade->addWidget(new QLabel("Receita bruta anual - moeda original"), 2, 0);
    grade->addWidget(eReceitaBruta, 2, 1);
    grade->addWidget(new QLabel("Despesas de custeio/investimento - moeda original"), 3, 0);
    grade->addWidget(eDespesasCusteio, 3, 1);
    grade->addWidget(new QLabel("Resultado I - moeda original"), 4, 0);
    grade->addWidget(eResultadoME, 4, 1);
    grade->addWidget(new QLabel("Resultado I - US$"), 5, 0);
    grade->addWidget(eResultadoDolar, 5, 1);
    auto *total = new QLabel("Total");
    QFont negrito = total->font();
    negrito.setBold(true);
    total->setFont(negrito);
    grade->addWidget(total, 6, 0, Qt::AlignRight);
    grade->addWidget(bvlTotalResultadoDolar, 6, 1);
    btnImportar->setObjectName("btnImportar");
    // An exception must not escape from a slot into Qt's event loop, hence the guard. The
    // declaration and the folder are read at the click, not when the sheet is built.
    connect(btnImportar, &QPushButton::clicked, this, [this] {
        GuardaExcecoes::Executar([this] {
            PedirImportacao(Id(), FMImportacaoAtividadeRural::PeloBotao(Escolhas().pasta, Mensagens()));
        });
    });
    grade->addWidget(btnImportar, 7, 0, Qt::AlignLeft);
    // Below the country row, column 2 is empty; it takes the spare width so that the amounts do
    // not widen with the window.
    grade->setColumnStretch(2, 1);
}

} // namespace zirk
