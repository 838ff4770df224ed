/*
 * Converts a stored declaration between the complete and simplified models, after questions that
 * may stop it. PodeConverter is a separate gate that the caller runs first; ConverterDeclaracao
 * asks once more, picks the direction from the caller's key and runs the transfers. Going to
 * simplified, the complete sheets are summed into one RendImpostoPago record before the key
 * changes. Going back, the withheld tax has to wait until the store can build the declaration as
 * complete. The steps share their data through the stored records, not through return values, so
 * their order around GravarModelo matters.
 */
#include "operations/declarations/Conversao.h"

#include "base/messages/TMsgErro.h"
#include "model/declaration/CadastroDeclaracoes.h"
#include "model/declaration/CadastroRendImpostoPago.h"
#include "model/declaration/CadastroRendIsentosNaoTributaveis.h"
#include "model/declaration/CadastroRendLucrosDividendos.h"
#include "model/declaration/CadastroRendPJ.h"
#include "model/declaration/CadastroRendTribExclusiva.h"
#include "model/declaration/CadastroRendimentosPFExterior.h"
#include "model/declaration/DeclaracaoCompleta.h"
#include "model/declaration/FamiliaRendLucrosDividendos.h"
#include "model/declaration/RendImpostoPago.h"
#include "model/declaration/RendIsentosNaoTributaveis.h"
#include "model/declaration/RendTribExclusiva.h"
#include "model/rural/CadastroResultadoAR.h"
#include "model/rural/ResultadoAR.h"

namespace zirk {

namespace {

constexpr int Retificadora = 1;
// These names stand for plain bool arguments: false means the holder in one call and Brazil in
// another, and the compiler does not catch a mix-up.
constexpr bool Titular = false;
constexpr bool Dependentes = true;
constexpr bool Brasil = false;
constexpr bool Exterior = true;
// Compared with an item's GetTipo to tell the holder's profits from the dependants'.
constexpr const char *Titularidade = "Titular";

// The values only the complete model keeps, on the complete side of the conversion.
DeclaracaoCompleta &Completa(IFachadaZirk &fachada, const IdDeclaracao &id)
{
    // Looked up anew on each call, because clearing the store's references during a conversion
    // replaces the declaration object.
    DeclaracaoCompleta *completa = fachada.Cadastro<CadastroDeclaracoes>().RecuperarCompleta(id);
    if (!completa)
        throw Exception(Conversao::ParametroInvalido);
    return *completa;
}

// Each transfer step fetches the record, fills its fields and stores it before the next step.
template<class Preencher>
void AlterarRendImpostoPago(IFachadaZirk &fachada, const IdDeclaracao &id, Preencher preencher)
{
    // The step changes the fetched record in place, and Salvar then takes no record of its own; a
    // step that worked on a copy would store nothing new.
    preencher(*fachada.Registro<CadastroRendImpostoPago>(id).Recuperar());
    fachada.Registro<CadastroRendImpostoPago>(id).Salvar();
}

} // namespace

bool Conversao::PodeConverter(IFachadaZirk &fachada, const TMsgErro &mensagens, const IdDeclaracao *id)
{
    if (!id)
        throw Exception(ParametroInvalido);
    // Any answer but Sim cancels here, whereas in the rural question below Sim is the answer that
    // stops the conversion: it means the taxpayer wants to keep the losses.
    if (id->GetRetificadora() == Retificadora
        && mensagens.Confirmar(PerguntaRetificadora) != ResultadoModal::Sim) {
        mensagens.MostrarAtencao(ConversaoCancelada);
        return false;
    }
    // Asked only on the way to the simplified model, since that direction zeroes the earlier
    // years' losses.
    if (id->GetCompleta() && TemPrejuizoRural(fachada, *id)
        && mensagens.Confirmar(PerguntaPrejuizoRural, {"2006"}) == ResultadoModal::Sim) {
        mensagens.MostrarAtencao(AvisoPrejuizoRural);
        return false;
    }
    return true;
}

bool Conversao::TemPrejuizoRural(IFachadaZirk &fachada, const IdDeclaracao &id)
{
    // Each amount is tested on its own, so a loss abroad counts even when Brazil has none, and a
    // loss from earlier years counts even when nothing is left to compensate from the calculation.
    return fachada.Cadastro<CadastroResultadoAR>().CalcularPrejuizoACompensar(id, Brasil) > 0
        || fachada.Cadastro<CadastroResultadoAR>().CalcularPrejuizoACompensar(id, Exterior) > 0
        || fachada.Cadastro<CadastroResultadoAR>().Recuperar(id, Exterior)->GetPrejuizoExercicioAnterior() > 0
        || fachada.Cadastro<CadastroResultadoAR>().Recuperar(id, Brasil)->GetPrejuizoExercicioAnterior() > 0;
}

bool Conversao::ConverterDeclaracao(IFachadaZirk &fachada, const TMsgErro &mensagens, IdDeclaracao *id)
{
    if (!id)
        throw Exception(ParametroInvalido);
    // Cancelling leaves before TrocarModelo, with both the stored declaration and the caller's key
    // untouched.
    if (mensagens.PerguntarOKCancelar(PerguntaConverter) != ResultadoModal::Ok)
        return false;
    TrocarModelo(fachada, mensagens, *id);
    // The cached parts were built under the old model; dropping them makes the next access read
    // what was saved.
    fachada.Cadastro<CadastroDeclaracoes>().LimparReferenciasRepositorio();
    return true;
}

void Conversao::TrocarModelo(IFachadaZirk &fachada, const TMsgErro &mensagens, IdDeclaracao &id)
{
    // The direction depends on the caller's key alone, so a key whose model differs from the
    // stored one would run the wrong set of transfers.
    if (id.GetCompleta())
        ConverterParaSimplificada(fachada, mensagens, id);
    else
        ConverterParaCompleta(fachada, mensagens, id);
}

// A delivery file written before is of the other model: the declaration is no longer written, and
// the store keeps that with the new model. The declaration's own key is written: the caller's is a
// copy that may be older than the answers given since (the rectifying question among them).
void Conversao::GravarModelo(IFachadaZirk &fachada, IdDeclaracao &id, bool completa)
{
    IdDeclaracao &daDeclaracao
        = fachada.Cadastro<CadastroDeclaracoes>().RecuperarDeclaracao(id)->GetIdDeclaracao();
    // Pointers let the loop change both keys in place. If the caller passed the store's own key,
    // it is just set twice to the same values.
    for (IdDeclaracao *chave : {&daDeclaracao, &id}) {
        chave->SetCompleta(completa);
        chave->SetGerada(false);
    }
    fachada.Cadastro<CadastroDeclaracoes>().SalvarDeclaracao(daDeclaracao);
}

void Conversao::ConverterParaSimplificada(IFachadaZirk &fachada, const TMsgErro &mensagens, IdDeclaracao &id)
{
    // The transfers run while the declaration is still complete: two of them read it through
    // Completa, which raises ParametroInvalido when the store returns no complete declaration.
    TransferirRendimentosPF(fachada, id);
    ZerarPrejuizoRural(fachada, id);
    TransferirIsentos(fachada, id);
    TransferirTributacaoExclusiva(fachada, id);
    TransferirImpostoFonteLei(fachada, id);
    GravarModelo(fachada, id, false);
    mensagens.MostrarInformacao(ParaSimplificada);
}

void Conversao::ConverterParaCompleta(IFachadaZirk &fachada, const TMsgErro &mensagens, IdDeclaracao &id)
{
    // The sheets filled here are reached by their own registries, so this step can run before the
    // model changes.
    RecuperarIsentosExclusivos(fachada, id);
    GravarModelo(fachada, id, true);
    // The store builds the declaration object by the key's model: the simplified one it holds goes.
    fachada.Cadastro<CadastroDeclaracoes>().LimparReferenciasRepositorio();
    // Needs the rebuilt object: with the simplified one still held, Completa would find no
    // complete declaration to receive the tax.
    RecuperarImpostoFonteLei(fachada, id);
    mensagens.MostrarInformacao(ParaCompleta);
}

void Conversao::TransferirRendimentosPF(IFachadaZirk &fachada, const IdDeclaracao &id)
{
    const double complementar = Completa(fachada, id).GetImpostoComplementar();
    AlterarRendImpostoPago(fachada, id, [&](RendImpostoPago &r) {
        r.SetRendTribPFImpPago(
            fachada.Cadastro<CadastroRendimentosPFExterior>().CalcularTotalRendPF(id, Titular)
            + fachada.Cadastro<CadastroRendimentosPFExterior>().CalcularTotalRendExterior(id, Titular));
        r.SetRendTribPFImpPagoDependentes(
            fachada.Cadastro<CadastroRendimentosPFExterior>().CalcularTotalRendPF(id, Dependentes)
            + fachada.Cadastro<CadastroRendimentosPFExterior>().CalcularTotalRendExterior(id, Dependentes));
        // The complementary tax goes to the holder alone. With a carnê-leão of 300 and a
        // complementary tax of 120 the holder gets 420, while the dependants get only their own
        // carnê-leão.
        r.SetImpComplementarPFImpPago(
            fachada.Cadastro<CadastroRendimentosPFExterior>().CalcularTotalCarneLeao(id, Titular)
            + complementar);
        r.SetImpComplementarPFImpPagoDependentes(
            fachada.Cadastro<CadastroRendimentosPFExterior>().CalcularTotalCarneLeao(id, Dependentes));
    });
}

void Conversao::ZerarPrejuizoRural(IFachadaZirk &fachada, const IdDeclaracao &id)
{
    for (bool exterior : {Exterior, Brasil}) {
        // Brazil and abroad are separate records, each saved under its own flag; only the earlier
        // years' loss is zeroed, not the rest of the record.
        fachada.Cadastro<CadastroResultadoAR>().Recuperar(id, exterior)->SetPrejuizoExercicioAnterior(0);
        fachada.Cadastro<CadastroResultadoAR>().Salvar(id, exterior);
    }
}

void Conversao::TransferirIsentos(IFachadaZirk &fachada, const IdDeclaracao &id)
{
    const RendIsentosNaoTributaveis &isentos
        = *fachada.Registro<CadastroRendIsentosNaoTributaveis>(id).Recuperar();
    // Profits and dividends are left out of this total because they go to fields of their own
    // below; adding them here would count them twice.
    const double titular = isentos.GetIsentoIndenizacao() + isentos.CalcularAvisoTotalInformado()
        + isentos.GetIsentoAposentadoria() + isentos.GetIsentoPensao() + isentos.GetIsentoPeculio()
        + isentos.GetIsentoPoupanca() + isentos.GetIsentoPatrimonio() + isentos.GetIsentoOutros()
        + isentos.GetIsentoBolsa() + isentos.GetIsentoSocio();
    const double dependentes = isentos.GetRendDependentes();
    const double lucrosTitular = SomarLucrosDividendos(fachada, id, Beneficiario::Titular);
    const double lucrosDependentes = SomarLucrosDividendos(fachada, id, Beneficiario::Dependentes);
    AlterarRendImpostoPago(fachada, id, [&](RendImpostoPago &r) {
        r.SetRendTribIsenNTribPFImpPago(titular);
        r.SetRendTribIsenNTribDependentes(dependentes);
        r.SetLucrosDividendos(lucrosTitular);
        r.SetLucrosDividendosDependentes(lucrosDependentes);
    });
}

void Conversao::TransferirTributacaoExclusiva(IFachadaZirk &fachada, const IdDeclaracao &id)
{
    const RendTribExclusiva &exclusivos = *fachada.Registro<CadastroRendTribExclusiva>(id).Recuperar();
    const double titular = exclusivos.GetOutros() + exclusivos.GetRendAplicacoesFinanceiras();
    // The thirteenth salary has its own fields, and its two parts come from different registries:
    // the holder's from the exclusive-taxation one, the dependants' from the income paid by
    // companies.
    const double decimoTerceiro
        = fachada.Cadastro<CadastroRendTribExclusiva>().ObterDecimoTerceiroTitular(id);
    const double dependentes = exclusivos.ObterTotalDependentes();
    const double decimoTerceiroDependentes
        = fachada.Cadastro<CadastroRendPJ>().CalcularTotalDecimoTerceiro(id, Dependentes);
    AlterarRendImpostoPago(fachada, id, [&](RendImpostoPago &r) {
        r.SetRendTribExclPFImpPago(titular);
        r.SetRendTribExcl13Titular(decimoTerceiro);
        r.SetRendTribExcl13Dependentes(decimoTerceiroDependentes);
        r.SetRendTribExclDependentes(dependentes);
    });
}

void Conversao::TransferirImpostoFonteLei(IFachadaZirk &fachada, const IdDeclaracao &id)
{
    const double impostoFonteLei = Completa(fachada, id).GetImpRendaFonteLei();
    AlterarRendImpostoPago(fachada, id, [&](RendImpostoPago &r) {
        r.SetImpRendFonteTit(impostoFonteLei);
        // The complete model keeps one figure for both, so all of it goes to the holder. Zeroing
        // the dependants' part matters because the way back adds the two: 150 and 0 give 150
        // again, while a leftover 30 would give 180.
        r.SetImpRendFonteDep(0);
    });
}

void Conversao::RecuperarIsentosExclusivos(IFachadaZirk &fachada, const IdDeclaracao &id)
{
    const RendImpostoPago &rendImpostoPago = *fachada.Registro<CadastroRendImpostoPago>(id).Recuperar();
    // The complete sheet has a single profits field, so the list is summed for everyone, unlike
    // the split made on the way to simplified.
    const double lucros = SomarLucrosDividendos(fachada, id, Beneficiario::Todos);
    RendIsentosNaoTributaveis &isentos = *fachada.Registro<CadastroRendIsentosNaoTributaveis>(id).Recuperar();
    RendTribExclusiva &exclusivos = *fachada.Registro<CadastroRendTribExclusiva>(id).Recuperar();
    // Only the dependants' totals and the profits are written back. The holder's totals each merge
    // several fields of the complete sheets and are not split again; those fields keep what they
    // had stored.
    exclusivos.SetRendDependentes(rendImpostoPago.GetRendTribExclDependentes());
    isentos.SetRendDependentes(rendImpostoPago.GetRendTribIsenNTribDependentes());
    isentos.SetIsentoLucros(lucros);
    fachada.Registro<CadastroRendIsentosNaoTributaveis>(id).Salvar();
    fachada.Registro<CadastroRendTribExclusiva>(id).Salvar();
}

void Conversao::RecuperarImpostoFonteLei(IFachadaZirk &fachada, const IdDeclaracao &id)
{
    const RendImpostoPago &rendImpostoPago = *fachada.Registro<CadastroRendImpostoPago>(id).Recuperar();
    const double impostoFonteLei
        = rendImpostoPago.GetImpRendFonteTit() + rendImpostoPago.GetImpRendFonteDep();
    Completa(fachada, id).SetImpRendaFonteLei(impostoFonteLei);
    // Saved at once, because ConverterDeclaracao clears the store's references next and the new
    // value lives only in the held object until then.
    fachada.Cadastro<CadastroDeclaracoes>().SalvarDeclaracao(
        fachada.Cadastro<CadastroDeclaracoes>().RecuperarDeclaracao(id)->GetIdDeclaracao());
}

double Conversao::SomarLucrosDividendos(IFachadaZirk &fachada, const IdDeclaracao &id, Beneficiario quem)
{
    auto itens
        = fachada.Lista<CadastroRendLucrosDividendos>(id, FamiliaRendLucrosDividendos::Lista).Recuperar();
    double soma = 0;
    // A null list gives a sum of 0.
    for (int i = 0; itens && i < itens->Quantidade(); ++i) {
        const RendLucrosDividendos &item = *itens->GetItem(i);
        const bool doTitular = item.GetTipo() == Titularidade;
        if (quem == Beneficiario::Todos || doTitular == (quem == Beneficiario::Titular))
            soma += item.GetValor();
    }
    return soma;
}

} // namespace zirk
