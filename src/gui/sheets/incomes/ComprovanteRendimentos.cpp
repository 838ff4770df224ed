/*
 * Spreads the values of one income statement over the records of a declaration. Transportar picks
 * the complete or the simplified path; both first add an income from the paying source, then read
 * the other records, add the amounts to what they hold and save them. Amounts accumulate, so a
 * second call with the same statement counts it twice. Dependente decides whether they go to the
 * holder's fields or the dependants'.
 */
#include "gui/sheets/incomes/ComprovanteRendimentos.h"

#include "model/declaration/CadastroPagamentos.h"
#include "model/declaration/CadastroRendImpostoPago.h"
#include "model/declaration/CadastroRendIsentosNaoTributaveis.h"
#include "model/declaration/CadastroRendPJ.h"
#include "model/declaration/CadastroRendTribExclusiva.h"
#include "model/declaration/Pagamento.h"
#include "model/declaration/RendImpostoPago.h"
#include "model/declaration/RendIsentosNaoTributaveis.h"
#include "model/declaration/RendPJ.h"
#include "model/declaration/RendTribExclusiva.h"

#include <QString>

namespace zirk {

namespace {

bool Preenchido(const std::string &texto)
{
    return !QString::fromStdString(texto).trimmed().isEmpty();
}

} // namespace

bool ComprovanteRendimentos::TemDadosFonte() const
{
    // The amounts are tested one by one, not summed, so values that cancel out still count as
    // data.
    return Preenchido(NomeFonte) || Preenchido(NIFonte) || Rendimentos != 0 || PrevidenciaOficial != 0
        || ImpostoRetidoFonte != 0 || DecimoTerceiro != 0;
}

double ComprovanteRendimentos::TotalIsentos() const
{
    // One figure for the targets that keep no breakdown: 1000 of exempt retirement pay, 200 of
    // allowances and 50 of others give 1250.
    return ParcelaIsentaAposentadoria + DiariasAjudaCusto + PensaoMolestiaGrave + TitularMicroEmpresa
        + Indenizacoes + OutrosIsentos;
}

void ComprovanteRendimentos::Transportar(IFachadaZirk &fachada, const IdDeclaracao &id) const
{
    if (id.GetCompleta())
        TransportarCompleta(fachada, id);
    else
        TransportarSimplificada(fachada, id);
}

void ComprovanteRendimentos::IncluirRendimentoPJ(IFachadaZirk &fachada, const IdDeclaracao &id,
                                                 bool completa) const
{
    // Only the income is skipped here; the callers go on to carry the exempt and other amounts.
    if (!TemDadosFonte())
        return;
    // The list is read before the item is added, and the same Dependente goes into all three
    // calls, so that reading, adding and saving concern one list.
    fachada.Lista<CadastroRendPJ>(id, Dependente).Recuperar();
    auto rendimento = std::make_unique<RendPJ>(id.GetCPF());
    rendimento->SetNomeFontePagadora(NomeFonte);
    rendimento->SetCGCCPF(NIFonte);
    rendimento->SetRendimentos(Rendimentos);
    // Set in the complete model only, like the 13th salary below. In the simplified one the 13th
    // goes to the other-income record instead, and the official pension contribution is not
    // carried.
    if (completa)
        rendimento->SetPrevidenciaOficial(PrevidenciaOficial);
    rendimento->SetImpostoRetidoFonte(ImpostoRetidoFonte);
    rendimento->SetCpfBeneficiario(CPFDependente);
    rendimento->SetEhDependente(Dependente);
    if (completa)
        rendimento->SetDecimoTerceiro(DecimoTerceiro);
    fachada.Lista<CadastroRendPJ>(id, Dependente).Incluir(std::move(rendimento));
    fachada.Lista<CadastroRendPJ>(id, Dependente).Salvar();
}

void ComprovanteRendimentos::TransportarCompleta(IFachadaZirk &fachada, const IdDeclaracao &id) const
{
    IncluirRendimentoPJ(fachada, id, true);

    RendIsentosNaoTributaveis &isentos = *fachada.Registro<CadastroRendIsentosNaoTributaveis>(id).Recuperar();
    // A dependant's exempt amounts are kept as one sum, without a description; the holder's go to
    // separate fields.
    if (Dependente) {
        isentos.SetRendDependentes(isentos.GetRendDependentes() + TotalIsentos());
    } else {
        isentos.SetIsentoAposentadoria(isentos.GetIsentoAposentadoria() + ParcelaIsentaAposentadoria);
        // Two boxes share this field: 200 of allowances and 50 of others add 250 to it.
        isentos.SetIsentoOutros(isentos.GetIsentoOutros() + DiariasAjudaCusto + OutrosIsentos);
        isentos.SetIsentoPensao(isentos.GetIsentoPensao() + PensaoMolestiaGrave);
        isentos.SetIsentoSocio(isentos.GetIsentoSocio() + TitularMicroEmpresa);
        isentos.SetIsentoIndenizacao(isentos.GetIsentoIndenizacao() + Indenizacoes);
        const std::string complemento = DiariasAjudaCusto != 0 ? ComplementoDiarias : "";
        const std::string &atual = isentos.GetIsentoDescricao();
        // With "Bolsa" already there, "Prêmio" as the new description and allowances of 200, the
        // text becomes "Bolsa ,Prêmio Diárias e ajuda de custo". With a blank text there, it
        // starts at "Prêmio".
        isentos.SetIsentoDescricao(Preenchido(atual) ? atual + " ," + DescricaoOutrosIsentos + complemento
                                                     : DescricaoOutrosIsentos + complemento);
    }
    fachada.Registro<CadastroRendIsentosNaoTributaveis>(id).Salvar();

    RendTribExclusiva &exclusivos = *fachada.Registro<CadastroRendTribExclusiva>(id).Recuperar();
    if (Dependente) {
        exclusivos.SetRendDependentes(exclusivos.GetRendDependentes() + OutrosExclusivos);
    } else {
        exclusivos.SetOutros(exclusivos.GetOutros() + OutrosExclusivos);
        exclusivos.SetDescricaoOutros(exclusivos.GetDescricaoOutros() + " " + DescricaoOutrosExclusivos);
    }
    fachada.Registro<CadastroRendTribExclusiva>(id).Salvar();

    // An amount with no pension type chosen makes no payment, as there is no code to give it;
    // alimony has a fixed code and needs only an amount above zero.
    if (PrevidenciaPrivada > 0 && Preenchido(CodigoPrevidenciaPrivada))
        IncluirPagamento(fachada, id, CodigoPrevidenciaPrivada, PrevidenciaPrivada);
    if (PensaoAlimenticia > 0)
        IncluirPagamento(fachada, id, CodigoPensaoAlimenticia, PensaoAlimenticia);
}

void ComprovanteRendimentos::TransportarSimplificada(IFachadaZirk &fachada, const IdDeclaracao &id) const
{
    IncluirRendimentoPJ(fachada, id, false);
    RendImpostoPago &outros = *fachada.Registro<CadastroRendImpostoPago>(id).Recuperar();
    if (Dependente) {
        outros.SetRendTribIsenNTribDependentes(outros.GetRendTribIsenNTribDependentes() + TotalIsentos());
        outros.SetRendTribExcl13Dependentes(outros.GetRendTribExcl13Dependentes() + DecimoTerceiro);
        outros.SetRendTribExclDependentes(outros.GetRendTribExclDependentes() + OutrosExclusivos);
    } else {
        outros.SetRendTribIsenNTribPFImpPago(outros.GetRendTribIsenNTribPFImpPago() + TotalIsentos());
        outros.SetRendTribExclPFImpPago(outros.GetRendTribExclPFImpPago() + OutrosExclusivos);
        outros.SetRendTribExcl13Titular(outros.GetRendTribExcl13Titular() + DecimoTerceiro);
    }
    fachada.Registro<CadastroRendImpostoPago>(id).Salvar();
}

void ComprovanteRendimentos::IncluirPagamento(IFachadaZirk &fachada, const IdDeclaracao &id,
                                              const std::string &codigo, double valor)
{
    // The list is read before an item is added to it.
    fachada.Lista<CadastroPagamentos>(id).Recuperar(0);
    // Each call adds a new payment, without looking for one with the same code.
    auto pagamento = std::make_unique<Pagamento>(id.GetCPF());
    pagamento->SetValorPago(valor);
    pagamento->SetCodigo(codigo);
    fachada.Lista<CadastroPagamentos>(id).Incluir(std::move(pagamento));
    fachada.Lista<CadastroPagamentos>(id).Salvar();
}

} // namespace zirk
