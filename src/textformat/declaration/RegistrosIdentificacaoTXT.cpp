// The declarant ("16"), the spouse ("29") and the estate's executor ("30") of the declaration file.

#include "textformat/declaration/RegistrosIdentificacaoTXT.h"
#include "model/declaration/CadastroInventariantes.h"
#include "model/declaration/CadastroRendPJ.h"
#include "model/declaration/FamiliaConjuge.h"
#include "textformat/declaration/FabricaDeclaracaoCentralTXT.h"

#include "base/text/Texto.h"
#include "model/common/ClasseNumeroRecibo.h"
#include "model/common/Excecoes.h"
#include "model/common/TClasseStr.h"
#include "model/declaration/Conjuge.h"
#include "model/declaration/Contribuinte.h"
#include "model/declaration/Declaracao.h"
#include "model/declaration/Endereco.h"
#include "model/declaration/InformacoesBancarias.h"
#include "model/declaration/Inventariante.h"
#include "model/tables/ElementoTabela.h"
#include "textformat/kit/CamposNoLayout.h"

#include <exception>

namespace zirk {

namespace {

const std::string CodigoContribuinte = "16";
const std::string CodigoConjuge = "29";
const std::string UFExterior = "EX";

ElementoTabela ComCodigo(ElementoTabela elemento, const std::string &codigo)
{
    elemento.SetCodigo(codigo);
    return elemento;
}

bool NoExterior(const Endereco &endereco)
{
    return endereco.GetTipoEndereco() == Endereco::NoExterior;
}

// The code written for a municipality never looked up in the table, whose code is not trusted.
constexpr const char *MunicipioNaoConferido = "0000";

bool NoBrasil(const Endereco &endereco)
{
    return !NoExterior(endereco);
}

// The address's own fields. The municipality or the place abroad is read apart, since the reading of
// it is tolerant (LerMunicipioOuExterior); a municipality never looked up in the table has no
// description, and its code is not trusted.
const CamposTXT<Endereco> &CamposEndereco()
{
    using C = CampoTXT<Endereco>;
    using E = Endereco;
    static const CamposTXT<Endereco> campos = Acrescentar(
        CamposTXT<Endereco> {
            C::Texto(
                "TIP_LOGRA", [](const E &e) { return NoExterior(e) ? std::string() : e.GetTipoLogradouro(); },
                &E::SetTipoLogradouro),
        },
        LinhasDoEndereco(),
        {
            C::Texto(
                "SG_UF", [](const E &e) { return NoExterior(e) ? UFExterior : e.GetUF().GetCodigo(); },
                [](E &e, const std::string &uf) { e.SetUF(ComCodigo(e.GetUF(), uf)); }),
            C::Texto("NR_DDD_TELEFONE", &E::GetDDDFone, &E::SetDDDFone),
            C::Texto("NR_TELEFONE", &E::GetNumeroFone, &E::SetNumeroFone),
            C::Texto(
                "NM_MUNICIP",
                [](const E &e) { return NoExterior(e) ? e.GetCidade() : e.GetMunicipio().GetDescricao(); }),
            C::Texto("CD_EX", &E::GetCodigoExterior).Se(NoExterior),
            C::Texto("CD_PAIS", &E::GetCodigoPais).Se(NoExterior),
            C::Texto("CD_MUNICIP",
                     [](const E &e) {
                         const ElementoTabela &municipio = e.GetMunicipio();
                         return municipio.GetDescricao().empty() ? std::string(MunicipioNaoConferido)
                                                                 : municipio.GetCodigo();
                     })
                .Se(NoBrasil),
            C::Fixo("FILLER", " "),
        });
    return campos;
}

const CamposTXT<Contribuinte> &CamposPessoais()
{
    using C = CampoTXT<Contribuinte>;
    static const CamposTXT<Contribuinte> campos {
        C::Texto("NR_TITELEITOR", &Contribuinte::GetTituloEleitoral, &Contribuinte::SetTituloEleitoral),
        C::Data("DT_NASCIM", &Contribuinte::GetDataNascimento, &Contribuinte::SetDataNascimento),
        C::Texto(
            "CD_NATUR", [](const Contribuinte &c) { return c.GetNaturezaOcupacao().GetCodigo(); },
            [](Contribuinte &c, const std::string &codigo) {
                c.SetNaturezaOcupacao(ComCodigo(c.GetNaturezaOcupacao(), codigo));
            }),
        C::Texto(
            "CD_OCUP", [](const Contribuinte &c) { return c.GetOcupacaoPrincipal().GetCodigo(); },
            [](Contribuinte &c, const std::string &codigo) {
                c.SetOcupacaoPrincipal(ComCodigo(c.GetOcupacaoPrincipal(), codigo));
            }),
    };
    return campos;
}

// The declaration's own fields. The name, the model and the delivery mark are the key's: written for
// the authority, and read back from the header. Last year's receipt travels without its check digits,
// which the reading completes.
const CamposTXT<Declaracao> &CamposDeclaracao()
{
    using C = CampoTXT<Declaracao>;
    using D = Declaracao;
    static const CamposTXT<Declaracao> campos {
        C::Texto("NM_NOME", &D::GetNome),
        C::Booleano("IN_COMPLETA", &D::GetCompleta),
        C::Booleano("IN_GERADO", &D::GetGerada),
        C::Logico("IN_ENDERECO", &D::GetMudancaEndereco, &D::SetMudancaEndereco),
        C::Logico("IN_RETIFICADORA", &D::GetRetificadora, &D::SetRetificadora),
        C::Inteiro("NR_QUOTAS", &D::GetNumeroQuotas, &D::SetNumeroQuotas),
        C::Texto("NR_RECIBO_ORIG", &D::GetNumeroReciboDeclaracaoAnterior,
                 &D::SetNumeroReciboDeclaracaoAnterior)
            .Se([](const D &d) { return d.GetRetificadora() == 1; }),
        C::Texto(
            "NR_FONTE_PRINCIPAL",
            [](const D &d) { return d.Cadastro<CadastroRendPJ>().ObterMaiorFonte(d.GetIdDeclaracao()); }),
        C::Texto(
            "NR_RECIBO_ULTIMA_DEC_ANO_ANTERIOR",
            [](const D &d) {
                return Texto::Copiar(d.GetNumeroReciboUltimaDeclaracao(), 0,
                                     FabricaDeclaracaoCentralTXT::TamanhoReciboSemDigitos);
            },
            [](D &d, const std::string &lido) {
                const std::string recibo = Texto::Aparar(lido);
                d.SetNumeroReciboUltimaDeclaracao(
                    Texto::Comprimento(recibo) == FabricaDeclaracaoCentralTXT::TamanhoReciboSemDigitos
                        ? ClasseNumeroRecibo::GerarNumero(recibo)
                        : recibo);
            }),
    };
    return campos;
}

const CamposTXT<InformacoesBancarias> &CamposBanco()
{
    using C = CampoTXT<InformacoesBancarias>;
    using B = InformacoesBancarias;
    static const CamposTXT<InformacoesBancarias> campos {
        C::Booleano("IN_DEB_AUTO", &B::GetDebitoAutomatico, &B::SetDebitoAutomatico),
        C::Texto("NR_BANCO", &B::GetCodigoBanco, &B::SetCodigoBanco),
        C::Texto("NR_AGENCIA", &B::GetCodigoAgencia, &B::SetCodigoAgencia),
        C::Texto("NR_DV_AGENCIA", &B::GetDVAgencia, &B::SetDVAgencia),
        C::Texto("NR_CONTA", &B::GetContaCorrente, &B::SetContaCorrente),
        C::Texto("NR_DV_CONTA", &B::GetDVContaCorrente, &B::SetDVContaCorrente),
    };
    return campos;
}

bool ConjugeSimplificado(const Conjuge &conjuge)
{
    return conjuge.GetEhSimplificada() == 1;
}

bool ConjugeCompleto(const Conjuge &conjuge)
{
    return !ConjugeSimplificado(conjuge);
}

// The spouse's tax withheld goes to the column of the spouse's model, which is read first.
const CamposTXT<Conjuge> &CamposConjuge()
{
    using C = CampoTXT<Conjuge>;
    static const CamposTXT<Conjuge> campos {
        C::Texto("NR_CONJ", &Conjuge::GetCPF, &Conjuge::SetCPF),
        C::Valor("VR_BASE", &Conjuge::GetBaseCalculo, &Conjuge::SetBaseCalculo),
        // A text column: an unanswered model leaves it empty.
        C::Texto(
            "IN_TIPO",
            [](const Conjuge &c) { return TClasseStr::ConverterLogicoParaSN(c.GetEhSimplificada()); },
            [](Conjuge &c, const std::string &tipo) {
                c.SetEhSimplificada(TClasseStr::ConverterSNParaLogico(tipo));
            }),
        C::Valor("VR_RETIDO_S", &Conjuge::GetImpostoRetidoFonte, &Conjuge::SetImpostoRetidoFonte)
            .Se(ConjugeSimplificado),
        C::Valor("VR_LEAO_S", &Conjuge::GetCarneLeao, &Conjuge::SetCarneLeao).Se(ConjugeSimplificado),
        C::Valor("VR_IMPOSTO_C", &Conjuge::GetImpostoRetidoFonte, &Conjuge::SetImpostoRetidoFonte)
            .Se(ConjugeCompleto),
        C::Valor("VR_ISENTO_C", &Conjuge::GetRendIsentos, &Conjuge::SetRendIsentos),
        C::Valor("VR_EXCLUSIVO_C", &Conjuge::GetRendTribExclusiva, &Conjuge::SetRendTribExclusiva),
        C::Calculado("VR_TOTALCONJ", &Conjuge::CalcularResultado),
        C::Fixo("BENS_COMUNS", " "),
    };
    return campos;
}

} // namespace

const CamposTXT<Endereco> &LinhasDoEndereco()
{
    using C = CampoTXT<Endereco>;
    using E = Endereco;
    static const CamposTXT<Endereco> campos {
        C::Texto("NM_LOGRA", &E::GetLogradouro, &E::SetLogradouro),
        C::Texto("NR_NUMERO", &E::GetNumero, &E::SetNumero),
        C::Texto("NM_BAIRRO", &E::GetBairro, &E::SetBairro),
        C::Texto("NM_COMPLEM", &E::GetComplemento, &E::SetComplemento),
        C::Texto("NR_CEP", &E::GetCEP, &E::SetCEP),
    };
    return campos;
}

namespace {

// ---- readers

const std::string &Conteudo(const TRegistroTXT &registro, const char *campo)
{
    return registro.ObterCampo(campo).GetConteudo();
}

// The municipality of an address in Brazil, or the codes and city of one abroad. A file whose
// address part cannot be read still gives the rest of the declarant.
void LerMunicipioOuExterior(const TRegistroTXT &registro, Endereco &endereco)
{
    try {
        if (Texto::Maiusculas(Conteudo(registro, "SG_UF")) != UFExterior) {
            // A code without its name is read as the writer writes such a one, so that a file read,
            // written and read again gives the same municipality.
            const std::string &nome = Conteudo(registro, "NM_MUNICIP");
            ElementoTabela municipio = ComCodigo(
                endereco.GetMunicipio(),
                Texto::Aparar(nome).empty() ? MunicipioNaoConferido : Conteudo(registro, "CD_MUNICIP"));
            municipio.SetDescricao(nome);
            endereco.SetMunicipio(municipio);
        } else {
            endereco.SetTipoEndereco(Endereco::NoExterior);
            endereco.SetCodigoExterior(Conteudo(registro, "CD_EX"));
            endereco.SetCodigoPais(Conteudo(registro, "CD_PAIS"));
            endereco.SetCidade(Conteudo(registro, "NM_MUNICIP"));
        }
    } catch (const std::exception &) {
    }
}

void LerDeclarante(const TRegistroTXT &registro, Contribuinte &contribuinte)
{
    LerCampos(registro, CamposPessoais(), contribuinte);
    // Whether the address is abroad decides how long a postal code may be, so it is known first.
    LerMunicipioOuExterior(registro, contribuinte.GetEndereco());
    LerCampos(registro, CamposEndereco(), contribuinte.GetEndereco());
}

} // namespace

// An executor known by name only leaves the CPF out of the line.
const CamposTXT<Inventariante> &RegistroInventarianteTXT::Campos()
{
    using C = CampoTXT<Inventariante>;
    static const CamposTXT<Inventariante> campos {
        C::NumeroOpcional("NR_INVENT", &Inventariante::GetCPFInventariante,
                          &Inventariante::SetCPFInventariante),
        C::Texto("NM_INVENT", &Inventariante::GetNomeInventariante, &Inventariante::SetNomeInventariante),
        C::Texto("END_INVENT", &Inventariante::GetEndInventariante, &Inventariante::SetEndInventariante),
    };
    return campos;
}

const Inventariante *RegistroInventarianteTXT::Objeto(Declaracao &declaracao)
{
    const Inventariante *inventariante
        = declaracao.Cadastro<CadastroInventariantes>().Recuperar(declaracao.GetIdDeclaracao());
    const bool informado = inventariante
        && !(inventariante->GetNomeInventariante().empty() && inventariante->GetEndInventariante().empty()
             && inventariante->GetCPFInventariante().empty());
    return informado ? inventariante : nullptr;
}

std::unique_ptr<ListaRegistros> FabricaDeclaracaoCentralTXT::GerarRegistroContribuinte(Declaracao &declaracao)
{
    return GerarRegistroContribuinte(declaracao, CalculosDaDeclaracao::Calcular(declaracao));
}

// The figures' computation has run the quota computation, which drops the quotas of a declaration
// with tax to refund.
std::unique_ptr<ListaRegistros>
FabricaDeclaracaoCentralTXT::GerarRegistroContribuinte(Declaracao &declaracao, const CalculosDaDeclaracao &)
{
    const Contribuinte &contribuinte = ObterContribuinte(declaracao);
    auto registro = RegistroDaDeclaracao(declaracao, CodigoContribuinte);
    GravarCampos(*registro, CamposEndereco(), contribuinte.GetEndereco());
    GravarCampos(*registro, CamposPessoais(), contribuinte);
    GravarCampos(*registro, CamposDeclaracao(), declaracao);
    GravarCampos(*registro, CamposBanco(), declaracao.GetInformacoesBancarias());
    return ListaCom(std::move(registro));
}

std::unique_ptr<ListaRegistros> FabricaDeclaracaoCentralTXT::GerarRegistroConjuge(Declaracao &declaracao)
{
    auto registro = RegistroDaDeclaracao(declaracao, CodigoConjuge, true);
    if (const Conjuge *conjuge
        = declaracao.Cadastro<CadastroConjuges>().Recuperar(declaracao.GetIdDeclaracao())) {
        GravarCampos(*registro, CamposConjuge(), *conjuge);
    }
    return ListaCom(std::move(registro));
}

void FabricaDeclaracaoCentralTXT::LerContribuinte(const ListaRegistros &registros, Contribuinte &contribuinte)
{
    LerDeclarante(PrimeiroRegistro(registros), contribuinte);
}

void FabricaDeclaracaoCentralTXT::LerContribuinteExercicioAnterior(const ListaRegistros &registros,
                                                                   Contribuinte &contribuinte)
{
    // Last year's record names the fields read here as this year's does.
    LerContribuinte(registros, contribuinte);
}

void FabricaDeclaracaoCentralTXT::LerDadosDeclaracao(const ListaRegistros &registros, Declaracao &declaracao)
{
    const TRegistroTXT &registro = PrimeiroRegistro(registros);
    // The joint-declaration answer is not in the file; a restored declaration is never joint.
    declaracao.SetDeclaracaoConjunta(0);
    LerCampos(registro, CamposDeclaracao(), declaracao);
}

void FabricaDeclaracaoCentralTXT::LerInformacoesBancarias(const ListaRegistros &registros,
                                                          Declaracao &declaracao)
{
    LerCampos(PrimeiroRegistro(registros), CamposBanco(), declaracao.GetInformacoesBancarias());
}

void FabricaDeclaracaoCentralTXT::LerConjuge(const ListaRegistros &registros, Contribuinte &contribuinte)
{
    if (registros.Vazia())
        return;
    Conjuge &conjuge = contribuinte.GetConjuge();
    LerCampos(*registros[0], CamposConjuge(), conjuge);
    conjuge.SetBensComunsInformados(1);
}

void FabricaDeclaracaoCentralTXT::LerConjugeExercicioAnterior(const ListaRegistros &registros,
                                                              Contribuinte &contribuinte)
{
    // Last year's amounts are not this year's: only who the spouse is carries over.
    if (!registros.Vazia())
        LerCampos(*registros[0], CamposConjuge(), contribuinte.GetConjuge(), {"NR_CONJ"});
}

} // namespace zirk
