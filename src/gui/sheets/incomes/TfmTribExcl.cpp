/*
 * Shows the incomes taxed exclusively at source, mixing figures worked out by the registry with
 * amounts typed into the record. The constructor sets the help topics, then binds the fields and
 * lays out the rows. Transportado builds the fields that are only displayed, and Conferido those
 * that the record validates when the user leaves them. A change in a typed amount leads to
 * MostrarTotal, which asks the registry for the sum by declaration id. Carregar must run before an
 * issue is located, because it sets the first control itself.
 */
#include "gui/sheets/incomes/TfmTribExcl.h"

#include "base/text/NumeroTexto.h"
#include "gui/common/AjudaZirk.h"
#include "gui/common/GuardaExcecoes.h"
#include "gui/sheets/incomes/TfmAuxiliarRendimentosTribExclusiva.h"
#include "gui/sheets/kit/LinhasNumeradas.h"
#include "model/declaration/CadastroRendTribExclusiva.h"

#include <functional>

namespace zirk {

// The sheet's help topic, and the one of the auxiliary boards its buttons open.
constexpr int ContextoAjuda = 6001;
constexpr int ContextoAjudaQuadrosAuxiliares = 3003;

namespace {

using R = RendTribExclusiva;
using K = CadastroRendTribExclusiva;
using C = CampoFicha<R>;
using Fonte = std::function<IFachadaZirk &()>;

// A line carried from elsewhere, which the registry works out; only shown.
C Transportado(TBevelLabel *rotulo, Fonte fachada, double (K::*calcular)(const IdDeclaracao &))
{
    C campo = C::Novo(rotulo, "");
    // The captures are copies because the function outlives this call. The facade is held as a
    // function and asked for at each showing, so no reference to it is stored in the field.
    campo.mostrar = [rotulo, fachada, calcular](const R &registro) {
        // The inner parentheses are required: a call binds tighter than the member-pointer
        // operator, so without them the expression would not compile.
        const double valor = (fachada().Cadastro<K>().*calcular)(registro.GetIdDeclaracao());
        rotulo->SetTexto(NumeroTexto::FormatarNumero(valor, 2));
    };
    return campo;
}

// A typed line checked when left: a negative value is refused with the record's message.
C Conferido(TCurrencyEdit *edit, const char *rotulo, double (R::*get)() const, void (R::*set)(double),
            void (R::*validar)(double) const)
{
    C campo = C::Moeda(edit, rotulo, get, set);
    campo.sair = [edit, validar](R &registro) {
        (registro.*validar)(edit->Value());
        return false;
    };
    return campo;
}

} // namespace

TfmTribExcl::TfmTribExcl(const ContextoFicha &contexto, QWidget *pai)
    : FichaRegistro(contexto, OperacoesRegistro<RendTribExclusiva>::Da<CadastroRendTribExclusiva>(), pai)
{
    AjudaZirk::DefinirContexto(this, ContextoAjuda);
    AjudaZirk::DefinirContexto(
        {BtQuadroAuxiliarAplicacoes, BtQuadroAuxiliarOutros, BtQuadroAuxiliarRendTribExc},
        ContextoAjudaQuadrosAuxiliares);
    Ligar();
    Dispor();
    SetPrimeiroControle(eAplicacoesFinanc);
}

void TfmTribExcl::Ligar()
{
    const auto total = [this](R &) {
        MostrarTotal();
    };
    // The return type is spelled out because a lambda without it would return by value, not a
    // reference to the sheet's facade.
    auto fachada = [this]() -> IFachadaZirk & {
        return Fachada();
    };
    // The six carried fields have no step after them: the user can't change them, so they never
    // call for a new total.
    campos.Ligar(Transportado(bl13Salario, fachada, &K::ObterDecimoTerceiroTitular));
    campos.Ligar(Transportado(blGanhosCapital, fachada, &K::ObterGanhosCapital));
    campos.Ligar(Transportado(blMoedaEstrangeira, fachada, &K::ObterMoedaEstrangeira));
    campos.Ligar(Transportado(blMoedaEspecie, fachada, &K::ObterMoedaEspecie));
    campos.Ligar(Transportado(blRendaVariavel, fachada, &K::CalcularRendaVariavel));
    campos.Ligar(Transportado(bl13salarioDep, fachada, &K::ObterDecimoTerceiroDependentes));
    campos
        .Ligar(Conferido(eAplicacoesFinanc, R::CampoAplicacoesFinanceiras, &R::GetRendAplicacoesFinanceiras,
                         &R::SetRendAplicacoesFinanceiras, &R::ValidarAplicacoesFinanceiras))
        .Depois(total);
    campos.Ligar(C::Texto(eDescOutros, "", &R::GetDescricaoOutros, &R::SetDescricaoOutros));
    campos.Ligar(Conferido(eValorOutros, R::CampoOutros, &R::GetOutros, &R::SetOutros, &R::ValidarOutros))
        .Depois(total);
    // This line is bound without a check on leaving, unlike the two typed amounts above. It shows
    // the dependants' total but writes through SetRendDependentes, so the getter and setter are
    // not a mirrored pair.
    campos
        .Ligar(
            C::Moeda(eRendDependentes, CampoDependentes, &R::ObterTotalDependentes, &R::SetRendDependentes))
        .Depois(total);

    using Quadro = TfmAuxiliarRendimentosTribExclusiva;
    LigarQuadro<Quadro>(BtQuadroAuxiliarAplicacoes, eAplicacoesFinanc, "RendAplicFin");
    LigarQuadro<Quadro>(BtQuadroAuxiliarOutros, eValorOutros, "RendOutros", eDescOutros);
    LigarQuadro<Quadro>(BtQuadroAuxiliarRendTribExc, eRendDependentes, "RendDependentes");
}

void TfmTribExcl::Dispor()
{
    LinhasNumeradas linhas(Detalhe());
    linhas.Acrescentar("01.", "13° salário", bl13Salario);
    linhas.Acrescentar("02.", "Ganhos de Capital na alienação de bens e/ou direitos", blGanhosCapital);
    linhas.Acrescentar(
        "03.",
        "Ganhos de Capital na alienação de bens, direitos e aplicações financeiras adquiridos em "
        "moeda estrangeira",
        blMoedaEstrangeira);
    linhas.Acrescentar("04.", "Ganhos de Capital na alienação de moeda estrangeira em espécie",
                       blMoedaEspecie);
    linhas.Acrescentar("05.",
                       "Ganhos líquidos em renda variável (bolsas de valores, de mercadorias, de futuros e "
                       "assemelhadas)",
                       blRendaVariavel);
    linhas.Acrescentar("06.", "Rendimentos de aplicações financeiras", eAplicacoesFinanc,
                       BtQuadroAuxiliarAplicacoes);
    linhas.AcrescentarOutros("07.", eDescOutros, eValorOutros, BtQuadroAuxiliarOutros);
    linhas.Acrescentar("08.", "13° salário recebido pelos dependentes", bl13salarioDep);
    linhas.Acrescentar(
        "09.", "Rendimentos sujeitos à tributação exclusiva/definitiva dos dependentes, exceto 13° salário",
        eRendDependentes, BtQuadroAuxiliarRendTribExc);
    linhas.Acrescentar("", "TOTAL :", blTotal);
}

void TfmTribExcl::Carregar(const IdDeclaracao &id)
{
    FichaRegistro::Carregar(id);
    // Sets the starting control at every load, which undoes the choice CarregarPendencia may have
    // made for an earlier issue.
    SetPrimeiroControle(eAplicacoesFinanc);
    if (Registro())
        MostrarTotal();
    // Leaving the sheet always saves it.
    SetModificado(true);
}

void TfmTribExcl::CarregarPendencia(const IdDeclaracao &id, const Pendencia &pendencia)
{
    Carregar(id);
    // The dependants' line is the only one the check names; any other issue lands on line 06.
    if (pendencia.Campo == CampoDependentes)
        SetPrimeiroControle(eRendDependentes);
}

void TfmTribExcl::MostrarTotal()
{
    // Needs a loaded declaration, as the sum is looked up by Id(); Carregar calls this only when
    // there is a record.
    blTotal->SetTexto(NumeroTexto::FormatarNumero(Fachada().Cadastro<K>().CalcularTotal(Id()), 2));
}

} // namespace zirk
