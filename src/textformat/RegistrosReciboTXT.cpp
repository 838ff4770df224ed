/*
 * Builds the receipt's records as a list in a fixed order: "HR", then "DR" with the data, then
 * "R9". The "DR" record is filled in stages, from the taxpayer's address, the tax figures and the
 * bank details, and joins the list only once it is complete. The tax figures come from one
 * CalculosDaDeclaracao, which the caller passes in or the shorter overload computes. That
 * computation has to come first, because the number of quotas is read from the declaration as the
 * computation left it.
 */
#include "model/common/TClasseStr.h"
#include "model/declaration/Contribuinte.h"
#include "model/declaration/Declaracao.h"
#include "model/declaration/Endereco.h"
#include "model/declaration/InformacoesBancarias.h"
#include "model/foreigncurrency/CadastroVariacaoCambial.h"
#include "textformat/FabricaDeclaracaoCentralTXT.h"
#include "textformat/ValoresRegistroTXT.h"

namespace zirk {

namespace {

// The receipt names the municipality of an address abroad otherwise than the header does ("9701"):
// both are part of the format.
const std::string MunicipioExterior = "9707";
const std::string UFExterior = "EX";

// Copies the address into "DR". Street, number, postcode and telephone are written alike for every
// address; only municipality code, municipality name and state depend on where it is.
void PreencherEndereco(TRegistroTXT &dr, const Endereco &endereco)
{
    dr.ObterCampo("TIP_LOGRA").SetConteudo(endereco.GetTipoLogradouro());
    dr.ObterCampo("NM_LOGRA").SetConteudo(endereco.GetLogradouro());
    dr.ObterCampo("NR_NUMERO").SetConteudo(endereco.GetNumero());
    dr.ObterCampo("NM_COMPLEM").SetConteudo(endereco.GetComplemento());
    dr.ObterCampo("NM_BAIRRO").SetConteudo(endereco.GetBairro());
    dr.ObterCampo("NR_CEP").SetConteudo(endereco.GetCEP());
    // Every type other than NoBrasil counts as abroad, so a type added to Endereco would also be
    // written with "9707" and "EX" unless this test changes.
    const bool exterior = endereco.GetTipoEndereco() != Endereco::NoBrasil;
    // The next three fields must switch together. Abroad, the code is fixed and the name is the
    // address's own city; in Brazil, both come from the municipality object, and the state from
    // GetUF.
    dr.ObterCampo("CD_MUNICIP")
        .SetConteudo(exterior ? MunicipioExterior : endereco.GetMunicipio().GetCodigo());
    dr.ObterCampo("NM_MUNICIP")
        .SetConteudo(exterior ? endereco.GetCidade() : endereco.GetMunicipio().GetDescricao());
    dr.ObterCampo("SG_UF").SetConteudo(exterior ? UFExterior : endereco.GetUF().GetCodigo());
    dr.ObterCampo("NR_DDD_TELEFONE").SetConteudo(endereco.GetDDDFone());
    dr.ObterCampo("NR_TELEFONE").SetConteudo(endereco.GetNumeroFone());
}

void PreencherImposto(TRegistroTXT &dr, Declaracao &declaracao, const CalculosDaDeclaracao &calculos)
{
    const double saldo = calculos.saldo;
    ValoresRegistroTXT::Escrever(dr,
                                 {
                                     {"VR_TOTTRIB",
                                      [&] {
                                          return calculos.rendimentosTributaveis;
                                      }},
                                     {"VR_IMPDEV",
                                      [&] {
                                          return calculos.impostoDevido;
                                      }},
                                     {"VR_IMPREST",
                                      [&] {
                                          return saldo < 0 ? -saldo : 0.0;
                                      }},
                                     {"VR_IMPPAGAR",
                                      [&] {
                                          return saldo > 0 ? saldo : 0.0;
                                      }},
                                     {"VR_QUOTA",
                                      [&] {
                                          return calculos.valorQuota;
                                      }},
                                 });
    // As the figures' computation left it: it drops the quotas of a declaration with tax to refund.
    dr.ObterCampo("NR_QUOTAS").SetConteudoInteiro(declaracao.GetNumeroQuotas());
}

// The check digits of branch and account have fields of their own and are not joined to the
// numbers.
void PreencherBanco(TRegistroTXT &dr, const InformacoesBancarias &banco)
{
    dr.ObterCampo("NR_BANCO").SetConteudo(banco.GetCodigoBanco());
    // The space at the end is part of the name handed to ObterCampo, so trimming it would ask for
    // a different field.
    dr.ObterCampo("NR_AGENCIA ").SetConteudo(banco.GetCodigoAgencia());
    dr.ObterCampo("NR_DV_AGENCIA").SetConteudo(banco.GetDVAgencia());
    dr.ObterCampo("NR_CONTA").SetConteudo(banco.GetContaCorrente());
    dr.ObterCampo("NR_DV_CONTA").SetConteudo(banco.GetDVContaCorrente());
}

} // namespace

// For a caller that has no figures at hand. One that already computed them should use the other
// overload, which spares a second computation and keeps the receipt on the same figures as its
// other records.
std::unique_ptr<ListaRegistros> FabricaDeclaracaoCentralTXT::GerarRegistrosRecibo(Declaracao &declaracao)
{
    return GerarRegistrosRecibo(declaracao, CalculosDaDeclaracao::Calcular(declaracao));
}

std::unique_ptr<ListaRegistros>
FabricaDeclaracaoCentralTXT::GerarRegistrosRecibo(Declaracao &declaracao,
                                                  const CalculosDaDeclaracao &calculos)
{
    const Contribuinte &contribuinte = ObterContribuinte(declaracao);
    auto dr = RegistroDaDeclaracao(declaracao, "DR");
    dr->ObterCampo("IN_COMPLETA").SetConteudoBooleano(declaracao.GetCompleta());
    dr->ObterCampo("NM_NOME ").SetConteudo(declaracao.GetNome());
    PreencherEndereco(*dr, contribuinte.GetEndereco());
    // This flag goes in as the text ConverterLogicoParaSN gives, whereas IN_COMPLETA goes through
    // SetConteudoBooleano; the two calls are not interchangeable.
    dr->ObterCampo("IN_RETIFICADORA")
        .SetConteudo(TClasseStr::ConverterLogicoParaSN(declaracao.GetRetificadora()));
    PreencherImposto(*dr, declaracao, calculos);
    PreencherBanco(*dr, declaracao.GetInformacoesBancarias());
    ValoresRegistroTXT::Escrever(*dr,
                                 {
                                     {"VR_GCIMPOSTOPAGO",
                                      [&] {
                                          return declaracao.ObterImpostoPagoGanhosCapital();
                                      }},
                                     {"VR_VCMOEDAEST",
                                      [&] {
                                          // The same source feeds VR_IMPPAGOVCESPECIE of record
                                          // "20" and VR_IMPPAGOESPECIE of "18", so a change here
                                          // alone would make the receipt disagree with the totals.
                                          return declaracao.Cadastro<CadastroVariacaoCambial>()
                                              .RecuperarTransportesVariacaoCambial(
                                                  declaracao.GetIdDeclaracao())
                                              .GetImpostoEspecie();
                                      }},
                                 });

    // The order of these calls is the order of the records. "DR" is moved into the list, so
    // nothing may be written through dr after that.
    auto lista = ListaCom(RegistroDaDeclaracao(declaracao, "HR"));
    lista->Adicionar(std::move(dr));
    lista->Adicionar(RegistroDaDeclaracao(declaracao, "R9"));
    return lista;
}

} // namespace zirk
