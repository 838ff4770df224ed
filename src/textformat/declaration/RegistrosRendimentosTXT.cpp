// The incomes of the declaration file: from legal entities ("21", "31" and the dependants' "32", one
// table for the three), the months from individuals and from abroad ("22") with the dependants'
// CPFs ("36"), the exempt ("23") and the exclusively taxed ("24") incomes, and the profits and
// dividends ("33").

#include "textformat/declaration/RegistrosRendimentosTXT.h"
#include "model/declaration/CadastroRendimentosPFExterior.h"
#include "textformat/declaration/FabricaDeclaracaoCentralTXT.h"

#include "model/declaration/ColecaoRendimentosPF.h"
#include "model/declaration/DeclaracaoCompleta.h"
#include "model/declaration/RendIsentosNaoTributaveis.h"
#include "model/declaration/RendTribExclusiva.h"
#include "model/declaration/RendimentoPFExterior.h"

namespace zirk {

namespace {

const std::string CodigoMensal = "22";
const std::string CodigoCPFDependentes = "36";
constexpr int PrimeiroMes = 1;
constexpr int UltimoMes = 12;
// Keys are handed out from 1; a row that never drew one is written with 0 and read back so.
constexpr int SemChave = 0;
// With SemChave it gives the range for NR_CHAVE, 0 to 99999. The lower end must stay at 0, or rows
// without a key would fall outside it.
constexpr int MaiorChave = 99999;

// Income from both sources less the four deductions. For 3000 from individuals, 500 from abroad,
// 200 for dependants, 300 of social security, no alimony and 400 of cash book, the result is 2600.
// There is no floor at zero, so deductions above the income give a negative base. The tax in
// GetCarneLeao takes no part.
double BaseCalculoMensal(const RendimentoPFExterior &mes)
{
    return mes.GetRendPF() + mes.GetRendExterior() - mes.GetDeducaoDependentes() - mes.GetPrevidenciaOficial()
        - mes.GetPensaoAlimenticia() - mes.GetLivroCaixa();
}

// The side ("E_DEPENDENTE") is the collection's, not the month's: the writer and the reader give it.
const CamposTXT<RendimentoPFExterior> &CamposMensais()
{
    using C = CampoTXT<RendimentoPFExterior>;
    using M = RendimentoPFExterior;
    // VR_BASECALCULO has no setter: it follows from six of the values above it, which are read
    // back themselves. A deduction added to this table must be added to BaseCalculoMensal too, or
    // the base written would not match its parts.
    static const CamposTXT<RendimentoPFExterior> campos {
        C::Inteiro("NR_MES", &M::GetMes, &M::SetMes, PrimeiroMes, UltimoMes),
        C::Valor("VR_RENDTO", &M::GetRendPF, &M::SetRendPF),
        C::Valor("VR_EXTER", &M::GetRendExterior, &M::SetRendExterior),
        C::Valor("VR_PREVID", &M::GetPrevidenciaOficial, &M::SetPrevidenciaOficial),
        C::Valor("VR_DEDUC", &M::GetDeducaoDependentes, &M::SetDeducaoDependentes),
        C::Valor("VR_ALIMENT", &M::GetPensaoAlimenticia, &M::SetPensaoAlimenticia),
        C::Valor("VR_LIVCIAX", &M::GetLivroCaixa, &M::SetLivroCaixa),
        C::Valor("VR_IMPOSTO", &M::GetCarneLeao, &M::SetCarneLeao),
        C::Calculado("VR_BASECALCULO", BaseCalculoMensal),
    };
    return campos;
}

const CamposTXT<std::string> &CamposCPFDependente()
{
    using C = CampoTXT<std::string>;
    // The object behind this record is a bare string, with no accessors to point to, so two
    // lambdas stand in for them. That lets the CPF go through the same GravarCampos and LerCampos
    // as the other records.
    static const CamposTXT<std::string> campos {
        C::Texto(
            "NR_CPF_DEPEND", [](const std::string &cpf) { return cpf; },
            [](std::string &cpf, const std::string &lido) { cpf = lido; }),
    };
    return campos;
}

// The file keeps the first letter of the kind; anything but "T" is a dependant's.
std::string InicialDoTipo(const RendLucrosDividendos &linha)
{
    // An empty kind gives an empty initial and not an exception, as substr accepts a start equal
    // to the length.
    return linha.GetTipo().substr(0, 1);
}

void SetTipoPelaInicial(RendLucrosDividendos &linha, const std::string &inicial)
{
    // The comparison is exact: "T" gives Titular, while "D", a small "t" or a blank gives
    // Dependente. The round trip rests on Titular being the one of the two constants that starts
    // with "T", so renaming either must keep that.
    linha.SetTipo(inicial == "T" ? RendLucrosDividendos::Titular : RendLucrosDividendos::Dependente);
}

} // namespace

const CamposTXT<RendTribExclusiva> &RegistroExclusivosTXT::Campos()
{
    using C = CampoTXT<RendTribExclusiva>;
    using R = RendTribExclusiva;
    // Only the amounts and the description held by the object itself, each with a setter. The rest
    // of the record is in Calculados, which works on the registry.
    static const CamposTXT<RendTribExclusiva> campos {
        C::Valor("VR_FINANCEIRAS", &R::GetRendAplicacoesFinanceiras, &R::SetRendAplicacoesFinanceiras),
        C::Valor("VR_OUTROS", &R::GetOutros, &R::SetOutros),
        C::Texto("TX_OUTROS", &R::GetDescricaoOutros, &R::SetDescricaoOutros),
        C::Valor("VR_EXCLUSIVAEXCETO13SALDEP", &R::GetRendDependentes, &R::SetRendDependentes),
    };
    return campos;
}

const CamposTXT<CalculoDoCadastro<CadastroRendTribExclusiva>> &RegistroExclusivosTXT::Calculados()
{
    using K = CadastroRendTribExclusiva;
    // Taken from the registry and not from the object, with no setter, so reading the file leaves
    // these amounts to be worked out again by the model.
    static const CamposTXT<CalculoDoCadastro<K>> campos {
        CalculadoPeloCadastro<K>("VR_13SAL", &K::ObterDecimoTerceiroTitular),
        CalculadoPeloCadastro<K>("VR_GC", &K::ObterGanhosCapital),
        CalculadoPeloCadastro<K>("VR_RENDAVAR", &K::CalcularRendaVariavel),
        CalculadoPeloCadastro<K>("VR_GCBENSMOEDAEST", &K::ObterMoedaEstrangeira),
        CalculadoPeloCadastro<K>("VR_GCALIENMOEDAEST", &K::ObterMoedaEspecie),
        CalculadoPeloCadastro<K>("VR_13SALDEPENDENTES", &K::ObterDecimoTerceiroDependentes),
    };
    return campos;
}

const CamposTXT<RendIsentosNaoTributaveis> &RegistroIsentosTXT::Campos()
{
    using C = CampoTXT<RendIsentosNaoTributaveis>;
    using R = RendIsentosNaoTributaveis;
    // VR_GCTOTALINFORMADO is the exception in this table: it is computed, but from this same
    // object, so it sits here and not in Calculados. Having no setter, it is not read back.
    static const CamposTXT<RendIsentosNaoTributaveis> campos {
        C::Valor("VR_BOLSA", &R::GetIsentoBolsa, &R::SetIsentoBolsa),
        C::Valor("VR_PREVID", &R::GetIsentoPeculio, &R::SetIsentoPeculio),
        C::Valor("VR_FGTS", &R::GetIsentoIndenizacao, &R::SetIsentoIndenizacao),
        C::Valor("VR_LUCROS", &R::GetIsentoLucros, &R::SetIsentoLucros),
        C::Valor("VR_65ANOS", &R::GetIsentoAposentadoria, &R::SetIsentoAposentadoria),
        C::Valor("VR_INVALIDEZ", &R::GetIsentoPensao, &R::SetIsentoPensao),
        C::Valor("VR_POUPANCA", &R::GetIsentoPoupanca, &R::SetIsentoPoupanca),
        C::Valor("VR_SOCIO", &R::GetIsentoSocio, &R::SetIsentoSocio),
        C::Valor("VR_HERANCA", &R::GetIsentoPatrimonio, &R::SetIsentoPatrimonio),
        C::Valor("VR_OUTROS", &R::GetIsentoOutros, &R::SetIsentoOutros),
        C::Texto("C60", &R::GetIsentoDescricao, &R::SetIsentoDescricao),
        C::Valor("VR_PEQUENO", &R::GetAvisoPequeno, &R::SetAvisoPequeno),
        C::Valor("VR_UNICO", &R::GetAvisoUnico, &R::SetAvisoUnico),
        C::Valor("VR_REDUCAO", &R::GetAvisoOutros, &R::SetAvisoOutros),
        C::Valor("VR_GCMOEDAEST", &R::GetAvisoMoeda, &R::SetAvisoMoeda),
        C::Valor("VR_ISENTOSDEPENDENTES ", &R::GetRendDependentes, &R::SetRendDependentes),
        C::Calculado("VR_GCTOTALINFORMADO", &R::CalcularAvisoTotalInformado),
    };
    return campos;
}

// The capital-gain and rural values are carried over from their demonstratives, and the totals are
// computed: written for the authority, never read back.
const CamposTXT<CalculoDoCadastro<CadastroRendIsentosNaoTributaveis>> &RegistroIsentosTXT::Calculados()
{
    using K = CadastroRendIsentosNaoTributaveis;
    // The amounts carried over have their own fields beside those in Campos, VR_PEQTRANSP next to
    // VR_PEQUENO for one, so a value read back through Campos is not mixed with one from a
    // demonstrative.
    static const CamposTXT<CalculoDoCadastro<K>> campos {
        CalculadoPeloCadastro<K>("VR_GCISENTO", &K::CalcularAvisoTotalTransporte),
        CalculadoPeloCadastro<K>("VR_RURAL", &K::CalcularIsentoRural),
        CalculadoPeloCadastro<K>("VR_PEQTRANSP", &K::ObterTransportePequeno),
        CalculadoPeloCadastro<K>("VR_UNITRANSP", &K::ObterTransporteUnico),
        CalculadoPeloCadastro<K>("VR_REDTRANSP", &K::ObterTransporteReducao),
        CalculadoPeloCadastro<K>("VR_GCMOEDAESTTRANSP", &K::ObterTransporteMoeda),
        CalculadoPeloCadastro<K>("VR_GCTOTALTRANSPORTADO ", &K::CalcularAvisoTotalTransportado),
    };
    return campos;
}

// What "31" holds; "21" and "32" add to it.
const CamposTXT<RendPJ> &RegistroRendPJSimplificadaTXT::Campos()
{
    using C = CampoTXT<RendPJ>;
    // The base of a chain: the table of "21" starts from this one and that of "32" from the one of
    // "21". A field added here therefore appears in all three records, so it must belong to each
    // of their layouts.
    static const CamposTXT<RendPJ> campos {
        C::Texto("NR_PAGADOR", &RendPJ::GetCGCCPF, &RendPJ::SetCGCCPF),
        C::Texto("NM_PAGADOR", &RendPJ::GetNomeFontePagadora, &RendPJ::SetNomeFontePagadora),
        C::Valor("VR_RENDTO", &RendPJ::GetRendimentos, &RendPJ::SetRendimentos),
        C::Valor("VR_IMPOSTO", &RendPJ::GetImpostoRetidoFonte, &RendPJ::SetImpostoRetidoFonte),
    };
    return campos;
}

const CamposTXT<RendPJ> &RegistroRendPJTXT::Campos()
{
    using C = CampoTXT<RendPJ>;
    // Calling the other table while this one is being built is fine, because a static inside a
    // function is made on its first call: the order of the calls does not matter.
    static const CamposTXT<RendPJ> campos
        = Acrescentar(RegistroRendPJSimplificadaTXT::Campos(),
                      {C::Valor("VR_CONTRIB", &RendPJ::GetPrevidenciaOficial, &RendPJ::SetPrevidenciaOficial),
                       C::Valor("VR_DECTERC", &RendPJ::GetDecimoTerceiro, &RendPJ::SetDecimoTerceiro)});
    return campos;
}

const CamposTXT<RendPJ> &RegistroRendPJDependentesTXT::Campos()
{
    using C = CampoTXT<RendPJ>;
    // Seven fields in all: the four of "31", the two that "21" adds and the beneficiary's CPF.
    static const CamposTXT<RendPJ> campos
        = Acrescentar(RegistroRendPJTXT::Campos(),
                      {C::Texto("CPF_BENEF", &RendPJ::GetCpfBeneficiario, &RendPJ::SetCpfBeneficiario)});
    return campos;
}

std::unique_ptr<RendPJ> RegistroRendPJDependentesTXT::Novo(const TRegistroTXT &)
{
    auto rendimento = RendPJ::CreateSemCPF();
    // No field of the table carries this flag, so it has to be set when the object is made;
    // without it the income would come back from the file with nothing to mark it as a
    // dependant's. The record itself is not consulted, since its code already tells the side.
    rendimento->SetEhDependente(true);
    return rendimento;
}

const CamposTXT<RendLucrosDividendos> &RegistroLucrosDividendosTXT::Campos()
{
    using C = CampoTXT<RendLucrosDividendos>;
    using R = RendLucrosDividendos;
    // IN_TIPO goes through the two functions on the initial, as the object keeps the kind as a
    // word; the other fields use the object's own accessors.
    static const CamposTXT<RendLucrosDividendos> campos {
        C::Texto("IN_TIPO", InicialDoTipo, SetTipoPelaInicial),
        C::Inteiro("NR_CHAVE", &R::GetChave, &R::SetChave, SemChave, MaiorChave),
        C::Texto("NR_PAGADORA", &R::GetCNPJ, &R::SetCNPJ),
        C::Texto("NM_NOME", &R::GetNome, &R::SetNome),
        C::Valor("VR_LUCRO", &R::GetValor, &R::SetValor),
    };
    return campos;
}

std::unique_ptr<ListaRegistros>
FabricaDeclaracaoCentralTXT::GerarRegistrosRendPFExterior(DeclaracaoCompleta &declaracao, bool dependentes)
{
    const ColecaoRendimentosPF &meses = *declaracao.Cadastro<CadastroRendimentosPFExterior>().Recuperar(
        declaracao.GetIdDeclaracao(), dependentes);
    // All or nothing: a side without values gives an empty list, and a side with a value in just
    // one month gives twelve records.
    if (!meses.TemValores())
        return std::make_unique<ListaRegistros>();
    auto registros = std::make_unique<ListaRegistros>();
    CamposNoLayout<RendimentoPFExterior> campos(CamposMensais());
    for (int numero = PrimeiroMes; numero <= UltimoMes; ++numero) {
        auto registro = RegistroDaDeclaracao(declaracao, CodigoMensal, true);
        // Written outside the table and before the month is looked up, so that the record of a
        // month absent from the collection still tells its side.
        registro->ObterCampo("E_DEPENDENTE").SetConteudoBooleano(dependentes);
        if (const RendimentoPFExterior *mes = meses.BuscarPorMes(numero))
            campos.Gravar(*registro, *mes);
        registros->Adicionar(std::move(registro));
    }
    return registros;
}

std::unique_ptr<ListaRegistros>
FabricaDeclaracaoCentralTXT::GerarRegistrosCPFDependentesRendPF(DeclaracaoCompleta &declaracao)
{
    // The side is fixed to true because the CPFs are taken from the dependants' collection; the
    // declarant's is not consulted.
    const auto &cpfs = declaracao.Cadastro<CadastroRendimentosPFExterior>()
                           .Recuperar(declaracao.GetIdDeclaracao(), true)
                           ->GetCPFDependentes();
    auto registros = std::make_unique<ListaRegistros>();
    // One record for each CPF, in the order the collection holds them; without CPFs the result is
    // an empty list.
    for (const std::string &cpf : cpfs) {
        auto registro = RegistroDaDeclaracao(declaracao, CodigoCPFDependentes);
        GravarCampos(*registro, CamposCPFDependente(), cpf);
        registros->Adicionar(std::move(registro));
    }
    return registros;
}

void FabricaDeclaracaoCentralTXT::LerRendPFExterior(const ListaRegistros &registros,
                                                    ColecaoRendimentosPF &colecao, bool dependentes)
{
    // The list may hold the records of both sides, so those of the other side are passed over.
    // Filling both collections takes two calls, one for each value of dependentes.
    for (const TRegistroTXT *registro : registros.Itens())
        if (registro->ObterCampo("E_DEPENDENTE").GetConteudoBooleano() == dependentes) {
            RendimentoPFExterior lido;
            // Only the number at first, into a temporary month, because it decides which month of
            // the collection the second pass fills.
            LerCampos(*registro, CamposMensais(), lido, {"NR_MES"});
            LerCampos(*registro, CamposMensais(), MesDoRegistro(*registro, colecao, lido.GetMes()));
        }
}

std::vector<std::string> FabricaDeclaracaoCentralTXT::LerCPFDependentesRendPF(const ListaRegistros &registros)
{
    std::vector<std::string> cpfs;
    // emplace_back adds an empty string and returns a reference to it, which LerCampos fills in
    // place. Each record thus yields one entry, in the file's order, and repeated CPFs are kept.
    for (const TRegistroTXT *registro : registros.Itens())
        LerCampos(*registro, CamposCPFDependente(), cpfs.emplace_back());
    return cpfs;
}

} // namespace zirk
