/*
 * Builds the delivery receipt as a list of three records, HR, DR and R9, in that order. The DR is
 * filled in three passes, each driven by its own field table: the address, the bank data and the
 * declaration's figures. These tables pair a name with a getter and have no reading side. The
 * figures come from one CalculosDaDeclaracao, handed in by the caller or computed on the spot. It
 * has to exist before the DR is filled, because the computation can change the number of quotas
 * that the DR then takes from the declaration itself.
 */
#include "model/common/TClasseStr.h"
#include "model/declaration/Contribuinte.h"
#include "model/declaration/Declaracao.h"
#include "model/declaration/Endereco.h"
#include "model/declaration/InformacoesBancarias.h"
#include "model/foreigncurrency/CadastroVariacaoCambial.h"
#include "textformat/declaration/FabricaDeclaracaoCentralTXT.h"
#include "textformat/declaration/RegistrosIdentificacaoTXT.h"

namespace zirk {

namespace {

// The receipt names the municipality of an address abroad otherwise than the header does ("9701"):
// both are part of the format.
const std::string MunicipioExterior = "9707";
const std::string UFExterior = "EX";

// Every kind other than NoBrasil counts as abroad, so a new kind of address would get the foreign
// municipality code and state unless this test changes with it.
bool ForaDoBrasil(const Endereco &endereco)
{
    return endereco.GetTipoEndereco() != Endereco::NoBrasil;
}

const CamposTXT<Endereco> &CamposEndereco()
{
    using C = CampoTXT<Endereco>;
    using E = Endereco;
    static const CamposTXT<Endereco> campos = Acrescentar(
        LinhasDoEndereco(),
        {
            C::Texto("TIP_LOGRA", &E::GetTipoLogradouro),
            C::Texto("CD_MUNICIP",
                     [](const E &e) {
                         // The municipality's code, its name and the state all turn on the same
                         // test, so they agree: an address abroad gives 9707, its city and EX,
                         // while one in Brazil gives its municipality's code and description and
                         // its state's code.
                         return ForaDoBrasil(e) ? MunicipioExterior : e.GetMunicipio().GetCodigo();
                     }),
            C::Texto(
                "NM_MUNICIP",
                [](const E &e) { return ForaDoBrasil(e) ? e.GetCidade() : e.GetMunicipio().GetDescricao(); }),
            C::Texto("SG_UF",
                     [](const E &e) { return ForaDoBrasil(e) ? UFExterior : e.GetUF().GetCodigo(); }),
            C::Texto("NR_DDD_TELEFONE", &E::GetDDDFone),
            C::Texto("NR_TELEFONE", &E::GetNumeroFone),
        });
    return campos;
}

const CamposTXT<InformacoesBancarias> &CamposBanco()
{
    using C = CampoTXT<InformacoesBancarias>;
    using B = InformacoesBancarias;
    static const CamposTXT<InformacoesBancarias> campos {
        C::Texto("NR_BANCO", &B::GetCodigoBanco),        C::Texto("NR_AGENCIA ", &B::GetCodigoAgencia),
        C::Texto("NR_DV_AGENCIA", &B::GetDVAgencia),     C::Texto("NR_CONTA", &B::GetContaCorrente),
        C::Texto("NR_DV_CONTA", &B::GetDVContaCorrente),
    };
    return campos;
}

// What the delivery receipt prints of the declaration and of its figures.
const CamposTXT<FigurasDaDeclaracao<Declaracao>> &CamposDeclaracao()
{
    using T = FigurasDaDeclaracao<Declaracao>;
    using C = CampoTXT<T>;
    // The sign of the balance picks the refund or the tax to pay: a balance of -150 writes 150 in
    // VR_IMPREST and 0 in VR_IMPPAGAR, 150 does the reverse, and 0 leaves both at zero. Neither
    // field ever holds a negative amount.
    static const CamposTXT<T> campos {
        C::Booleano("IN_COMPLETA", [](const T &t) { return t.d.GetCompleta(); }),
        C::Texto("NM_NOME ", [](const T &t) { return t.d.GetNome(); }),
        C::Texto("IN_RETIFICADORA",
                 [](const T &t) { return TClasseStr::ConverterLogicoParaSN(t.d.GetRetificadora()); }),
        C::Calculado("VR_TOTTRIB", [](const T &t) { return t.c.rendimentosTributaveis; }),
        C::Calculado("VR_IMPDEV", [](const T &t) { return t.c.impostoDevido; }),
        C::Calculado("VR_IMPREST", [](const T &t) { return t.c.saldo < 0 ? -t.c.saldo : 0.0; }),
        C::Calculado("VR_IMPPAGAR", [](const T &t) { return t.c.saldo > 0 ? t.c.saldo : 0.0; }),
        C::Calculado("VR_QUOTA", [](const T &t) { return t.c.valorQuota; }),
        // As the figures' computation left it: it drops the quotas of a declaration with tax to refund.
        C::Inteiro("NR_QUOTAS", [](const T &t) { return t.d.GetNumeroQuotas(); }),
        C::Calculado("VR_GCIMPOSTOPAGO", [](const T &t) { return t.d.ObterImpostoPagoGanhosCapital(); }),
        C::Calculado("VR_VCMOEDAEST",
                     [](const T &t) {
                         // This tax is not among the figures in t.c: it is looked up in the
                         // registry by the declaration's id when the field is written.
                         return t.d.Cadastro<CadastroVariacaoCambial>()
                             .RecuperarTransportesVariacaoCambial(t.d.GetIdDeclaracao())
                             .GetImpostoEspecie();
                     }),
    };
    return campos;
}

} // namespace

std::unique_ptr<ListaRegistros> FabricaDeclaracaoCentralTXT::GerarRegistrosRecibo(Declaracao &declaracao)
{
    // For a caller with no figures at hand; one that already has them should pass them to the
    // other overload and spare a second computation.
    return GerarRegistrosRecibo(declaracao, CalculosDaDeclaracao::Calcular(declaracao));
}

std::unique_ptr<ListaRegistros>
FabricaDeclaracaoCentralTXT::GerarRegistrosRecibo(Declaracao &declaracao,
                                                  const CalculosDaDeclaracao &calculos)
{
    const Contribuinte &contribuinte = ObterContribuinte(declaracao);
    auto dr = RegistroDaDeclaracao(declaracao, "DR");
    GravarCampos(*dr, CamposEndereco(), contribuinte.GetEndereco());
    GravarCampos(*dr, CamposBanco(), declaracao.GetInformacoesBancarias());
    GravarCampos(*dr, CamposDeclaracao(), FigurasDaDeclaracao<Declaracao> {{declaracao}, calculos});

    // The DR is complete by now, as moving it into the list leaves dr empty.
    auto lista = ListaCom(RegistroDaDeclaracao(declaracao, "HR"));
    lista->Adicionar(std::move(dr));
    lista->Adicionar(RegistroDaDeclaracao(declaracao, "R9"));
    return lista;
}

} // namespace zirk
