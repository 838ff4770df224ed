/*
 * Field tables pair each record field with a getter and usually a setter, and the same tables
 * serve writing and reading. On the way out, the assets fetched through the facade become records
 * in one list, each stamped with the CPF and item of its asset, and the list is then sorted into
 * file order. On the way in, the tables, codes and ordering function go to LeitorGanhoCapital as
 * one layout description, and the entities it yields are stored section by section. Both
 * directions depend on the same codes, natures and comparison, so a change to any of them affects
 * writing and reading together.
 */
#include "textformat/declaration/FabricaGanhoCapital.h"

#include "facade/IFachadaZirk.h"
#include "model/capitalgains/BemImovelGanhoCapital.h"
#include "model/capitalgains/BemMovelGanhoCapital.h"
#include "model/capitalgains/BemParticipacaoSocietariaGanhoCapital.h"
#include "model/capitalgains/CadastroGanhosCapital.h"
#include "model/capitalgains/ColecaoCalculoPrazoGanhoCapital.h"
#include "model/capitalgains/FamiliaGanhosCapital.h"
#include "model/capitalgains/TransportesGanhoCapital.h"
#include "textformat/capitalgains/CamposGanhoCapital.h"
#include "textformat/capitalgains/LeitorGanhoCapital.h"
#include "textformat/declaration/ExecutarESalvar.h"
#include "textformat/declaration/FabricaDeclaracaoCentralTXT.h"
#include "textformat/kit/CamposNoLayout.h"
#include "textformat/kit/DocumentoTXT.h"

#include <algorithm>
#include <string>
#include <vector>

namespace zirk {

namespace {

// These codes are compared as numbers when the list is sorted, so each must stay purely numeric,
// and their values decide the order of the blocks in the file: "67" goes after the asset details
// and "68" comes last.
const std::string CodigoImovel = "60";
const std::string CodigoMovel = "61";
const std::string CodigoParticipacao = "62";
const std::string CodigoAlienacao = "63";
const std::string CodigoReducao = "64";
const std::string CodigoCusto = "65";
const std::string CodigoPrazo = "66";
const std::string CodigoTransporte = "67";
const std::string CodigoReforma = "68";
// The natures are taken from the reader's own constants, so the value written to "CD_NATUR" is the
// one the reader matches details by.
constexpr int NaturezaImovel = LeitorGanhoCapital::NaturezaImovel;
constexpr int NaturezaMovel = LeitorGanhoCapital::NaturezaMovel;
constexpr int NaturezaParticipacao = LeitorGanhoCapital::NaturezaParticipacao;
// Upper limit given to "NR_ITEM" in the asset tables; the lower one is 0.
constexpr int MaiorItem = 99;
constexpr int PrimeiroMes = 1;
constexpr int UltimoMes = 12;

// Every "67" carries the declaration's tax due (GerarRegistros).
const CamposTXT<TransportesGanhoCapital> &CamposTransporte()
{
    using C = CampoTXT<TransportesGanhoCapital>;
    using T = TransportesGanhoCapital;
    // Built on the first call and then shared by the writer and the reader's layout. "VR_ISENTRIB"
    // has a getter but no setter, so it is only an output: reading a file does not put it back
    // into the entity.
    static const CamposTXT<T> campos
        = Acrescentar(CamposGanhoCapital::Transporte(),
                      {C::Valor("VR_IMPOSTODEVIDO", &T::GetTotalImpostoDevido, &T::SetTotalImpostoDevido),
                       C::Calculado("VR_ISENTRIB", &T::GetTotalIsentoNaoTributavel)});
    return campos;
}

// What a property and a movable asset share; the item number also matches the asset's details.
template<class T> CamposTXT<T> CamposComuns()
{
    using C = CampoTXT<T>;
    // Returned by value, so each caller gets a list of its own that it can extend without touching
    // another kind's table. T must offer these accessors under the same names.
    return {
        C::Inteiro("NR_ITEM", &T::GetNumeroItem, &T::SetNumeroItem, 0, MaiorItem),
        C::Texto("TX_BEM", &T::GetDescricaoBem, &T::SetDescricaoBem),
        C::Data("DT_AQUIS", &T::GetDataAquisicao, &T::SetDataAquisicao),
        C::Texto("TX_OPER", &T::GetDescricaoOperacao, &T::SetDescricaoOperacao),
    };
}

// Condition for "TOTAL_REDUCAO", used negated: the value read goes into the deferred total only
// when the flag is off. With the flag on, the field carried the single item's reduction, which
// must not end up as a deferred total.
bool ReducaoUnica(const BemImovelGanhoCapital &imovel)
{
    return imovel.GetIndReducaoUnica();
}

// A single reduction travels as its one item's value; a deferred one as the property's total.
double TotalReducao(const BemImovelGanhoCapital &imovel)
{
    if (!imovel.GetIndReducaoUnica())
        return imovel.GetTotalReducaoDiferida();
    // A property flagged for a single reduction may still have no item. The count is checked
    // first, so that case yields 0.0 instead of dereferencing a first item that does not exist.
    const auto &reducoes = imovel.GetColecaoReducao();
    return reducoes.Quantidade() == 0 ? 0.0 : reducoes.Primeiro()->GetReducao();
}

// The single-reduction flag (among the shared fields) is read before the total it decides on.
const CamposTXT<BemImovelGanhoCapital> &CamposImovel()
{
    using C = CampoTXT<BemImovelGanhoCapital>;
    using B = BemImovelGanhoCapital;
    // The lambda lets the table be assembled from three parts and still be a constant built once.
    // The order of the parts matters: the shared fields, which hold the single-reduction flag,
    // must come before the block ending in "TOTAL_REDUCAO", whose reading condition tests that
    // flag.
    static const CamposTXT<B> campos = [] {
        CamposTXT<B> comuns = CamposComuns<B>();
        const CamposTXT<B> &compartilhados = CamposGanhoCapital::Imovel();
        comuns.insert(comuns.end(), compartilhados.begin(), compartilhados.end());
        return Acrescentar(
            std::move(comuns),
            {
                C::Valor("VR_CUSTPERMUTA", &B::GetCustoPermuta, &B::SetCustoPermuta),
                C::Valor("VR_RESULTADO2", &B::GetResultado2, &B::SetResultado2),
                C::Valor("VR_RESULTADO3", &B::GetResultado3, &B::SetResultado3),
                C::Booleano("IN_AMPLREFORMA", &B::GetIndRedAmpliacaoReforma, &B::SetIndRedAmpliacaoReforma),
                C::Booleano("IN_AQUISPARC", &B::GetIndRedAquisParcelada, &B::SetIndRedAquisParcelada),
                C::Booleano("IN_PROPOUTROIMOV", &B::GetIndPropriedadeOutroImov,
                            &B::SetIndPropriedadeOutroImov),
                C::Booleano("IN_OUTRAALIEN", &B::GetIndOutraAlienacao, &B::SetIndOutraAlienacao),
                C::Booleano("IN_UNICO", &B::GetIndUnicoImovel, &B::SetIndUnicoImovel),
                C::Valor("TOTAL_REDUCAO", TotalReducao, &B::SetTotalReducaoDiferida)
                    .LidoSe(std::not_fn(ReducaoUnica)),
            });
    }();
    return campos;
}

const CamposTXT<BemMovelGanhoCapital> &CamposMovel()
{
    // A movable asset's own record has nothing beyond the common fields; its amounts travel in the
    // sale record "63".
    static const CamposTXT<BemMovelGanhoCapital> campos = CamposComuns<BemMovelGanhoCapital>();
    return campos;
}

const CamposTXT<BemParticipacaoSocietariaGanhoCapital> &CamposParticipacao()
{
    using C = CampoTXT<BemParticipacaoSocietariaGanhoCapital>;
    using B = BemParticipacaoSocietariaGanhoCapital;
    // CamposComuns does not fit here, because a shareholding is described by its company rather
    // than by asset and operation texts. "NR_ITEM" is therefore declared again and must keep the
    // same 0 to 99 range as in the other two kinds.
    static const CamposTXT<B> campos {
        C::Inteiro("NR_ITEM", &B::GetNumeroItem, &B::SetNumeroItem, 0, MaiorItem),
        C::Texto("NM_SOC", &B::GetNomeSociedade, &B::SetNomeSociedade),
        C::Texto("NR_SOC", &B::GetCNPJSociedade, &B::SetCNPJSociedade),
        C::Texto("NM_CIDADE", &B::GetCidadeSociedade, &B::SetCidadeSociedade),
        C::Texto("SG_UF", &B::GetSiglaUF, &B::SetSiglaUF),
        C::Booleano("IN_CUSTO", &B::GetIndFichaCusto, &B::SetIndFichaCusto),
        C::Texto("IN_ESPECIE", &B::GetEspecie, &B::SetEspecie),
    };
    return campos;
}

// The sale, common to the three kinds; it also gives the asset its contributor's CPF.
const CamposTXT<BemGanhoCapital> &CamposAlienacao()
{
    using C = CampoTXT<BemGanhoCapital>;
    using B = BemGanhoCapital;
    // Typed on the base class so that one table covers all three kinds. The writer passes the
    // asset as its base, and the reader's layout adapts the table to each derived type with
    // DaBase.
    static const CamposTXT<B> campos = Acrescentar(
        CamposGanhoCapital::Venda(),
        {
            C::Data("DT_ALIEN", &B::GetDataAlienacao, &B::SetDataAlienacao),
            C::Valor("VR_ALIEN", &B::GetAlienacao, &B::SetAlienacao),
            C::Valor("VR_RESULTADO1", &B::GetResultado1, &B::SetResultado1),
            C::Valor("VR_IMP_RENDA_FONTE", &B::GetImpostoRendaFonte, &B::SetImpostoRendaFonte),
            C::Valor("VR_IMP_APOS_COMP", &B::GetImpostoAposComp, &B::SetImpostoAposComp),
            C::Valor("VR_TOTRECPRAZO", &B::GetTotalRecebidoPrazo, &B::SetTotalRecebidoPrazo),
            C::Booleano("IN_CONJBENSBAIXOVALOR", &B::GetIndConjuntoBensBaixoVlr,
                        &B::SetIndConjuntoBensBaixoVlr),
            C::Booleano("IN_BEMISENTOPEQVLR", &B::GetIndBemIsentoPeqValor, &B::SetIndBemIsentoPeqValor),
        });
    return campos;
}

// A single reduction is open to reduction by the property's whole first result, which its record
// then carries in "VR_PASRED" (AdicionarReducao); read back, the field is the reduction's own.
const CamposTXT<ReducaoImovelGanhoCapital> &CamposReducao()
{
    using C = CampoTXT<ReducaoImovelGanhoCapital>;
    using R = ReducaoImovelGanhoCapital;
    // "VR_PASRED" is written here from the reduction and may then be replaced by AdicionarReducao,
    // so the value in the file is not necessarily the one this getter returns.
    static const CamposTXT<R> campos {
        C::Valor("PC_REDUCAO", &R::GetPercentualReducao, &R::SetPercentualReducao),
        C::Valor("VR_REDUCAO", &R::GetReducao, &R::SetReducao),
        C::Texto("NR_ANO", &R::GetAno, &R::SetAno),
        C::Valor("VR_PARCELA", &R::GetParcela, &R::SetParcela),
        C::Valor("PC_COEF", &R::GetCoeficienteCusto, &R::SetCoeficienteCusto),
        C::Valor("VR_PASRED", &R::GetPassivelReducao, &R::SetPassivelReducao),
    };
    return campos;
}

const CamposTXT<CustoAquisicaoParticipacaoSocietaria> &CamposCusto()
{
    using C = CampoTXT<CustoAquisicaoParticipacaoSocietaria>;
    using P = CustoAquisicaoParticipacaoSocietaria;
    static const CamposTXT<P> campos
        = Acrescentar(CamposGanhoCapital::Custo(),
                      {C::Texto("TX_ESPECIE", &P::GetDescricaoEspecie, &P::SetDescricaoEspecie)});
    return campos;
}

const CamposTXT<CalculoPrazoGanhoCapital> &CamposPrazo()
{
    using C = CampoTXT<CalculoPrazoGanhoCapital>;
    using P = CalculoPrazoGanhoCapital;
    // The month is limited to 1 to 12, the same bounds that AdicionarMeses loops over. It is also
    // the last sort key of the "66" records.
    static const CamposTXT<P> campos = Acrescentar(
        CamposGanhoCapital::Prazo(),
        {
            C::Inteiro("NR_MES", &P::GetMesRecebimento, &P::SetMesRecebimento, PrimeiroMes, UltimoMes),
            C::Valor("VR_IMP_APOS_COMP", &P::GetImpostoAposComp, &P::SetImpostoAposComp),
        });
    return campos;
}

// ---- writing

// A record of the asset's contributor and item; the nature only where the layout has one.
std::unique_ptr<TRegistroTXT> RegistroDoBem(const std::string &codigo, const BemGanhoCapital &bem,
                                            int natureza = 0)
{
    // Fills the keys that tie a record to its asset. A nature of 0 means "CD_NATUR" is not
    // touched: "63" and "66" serve all three kinds and need it to tell item 1 of one kind from
    // item 1 of another, while the other codes written here each belong to a single kind.
    auto registro = FabricaDeclaracaoCentralTXT::CriarRegistro(DocumentoTXT::TipoDeclaracao, codigo);
    registro->ObterCampo("NR_CPF").SetConteudo(bem.GetCPFContribuinte());
    registro->ObterCampo("NR_ITEM").SetConteudoInteiro(bem.GetNumeroItem());
    if (natureza != 0)
        registro->ObterCampo("CD_NATUR").SetConteudoInteiro(natureza);
    return registro;
}

template<class T>
void AdicionarRegistro(ListaRegistros &lista, const std::string &codigo, const BemGanhoCapital &bem,
                       const CamposTXT<T> &campos, const T &item, int natureza = 0)
{
    // T is deduced from both the table and the item, so the two must have exactly the same type; a
    // table of the base class needs the item passed as a base reference, as AdicionarAlienacao
    // does. The list takes ownership of the record.
    auto registro = RegistroDoBem(codigo, bem, natureza);
    GravarCampos(*registro, campos, item);
    lista.Adicionar(std::move(registro));
}

void AdicionarReducao(ListaRegistros &lista, const BemImovelGanhoCapital &imovel,
                      const ReducaoImovelGanhoCapital &reducao)
{
    auto registro = RegistroDoBem(CodigoReducao, imovel);
    GravarCampos(*registro, CamposReducao(), reducao);
    // Must stay after GravarCampos, which writes the reduction's own value to the same field and
    // would otherwise overwrite this one. For example, with a first result of 50000 and an own
    // value of 20000, a single reduction leaves with 50000 and a deferred one with 20000.
    if (imovel.GetIndReducaoUnica())
        registro->ObterCampo("VR_PASRED").SetConteudoValor(imovel.GetResultado1());
    lista.Adicionar(std::move(registro));
}

void AdicionarAlienacao(ListaRegistros &lista, const BemGanhoCapital &bem, int natureza)
{
    AdicionarRegistro(lista, CodigoAlienacao, bem, CamposAlienacao(), bem, natureza);
}

// The twelve months of a sale on credit.
void AdicionarMeses(ListaRegistros &lista, const BemGanhoCapital &bem, int natureza)
{
    // GetItem receives the month number here, 1 to 12, not a position counted from 0. All twelve
    // records are written even when a month has no values, and the result is dereferenced
    // directly, so the collection must hold every month.
    for (int mes = PrimeiroMes; mes <= UltimoMes; ++mes)
        AdicionarRegistro(lista, CodigoPrazo, bem, CamposPrazo(), *bem.GetColecaoCPGC().GetItem(mes),
                          natureza);
}

// Two overloads let the writer walk both sorts of collection in the same way: this one goes by
// position from 0, the other through a list of pointers. Both hand the callback a reference, so no
// element may be null.
template<class T, class F> void ParaCada(const IIteradorItens<T> &itens, F &&f)
{
    for (int i = 0; i < itens.Quantidade(); ++i)
        f(*itens.GetItem(i));
}

template<class T, class F> void ParaCada(const ColecaoRegistrosGanhoCapital<T> &colecao, F &&f)
{
    for (T *item : colecao.GetLista())
        f(*item);
}

// ---- reading

// How the delivery file lays the demonstrative out, for the reader both files share: every record
// names its contributor, and the assets are taken in the order the file is written in.
const DisposicaoGanhoCapital &Disposicao()
{
    // Designated initialisers must follow the order in which the struct declares its members, so
    // these lines cannot be rearranged freely. The sale table appears once per kind, adapted to
    // it, while the code "63" is given once for all. Using CompararRegistros as the order keeps
    // reading in step with the order GerarRegistros sorts by.
    static const DisposicaoGanhoCapital disposicao {
        .transporte = {CodigoTransporte, CamposTransporte()},
        .imovel = {CodigoImovel, CamposImovel(), DaBase<BemImovelGanhoCapital>(CamposAlienacao())},
        .movel = {CodigoMovel, CamposMovel(), DaBase<BemMovelGanhoCapital>(CamposAlienacao())},
        .participacao = {CodigoParticipacao, CamposParticipacao(),
                         DaBase<BemParticipacaoSocietariaGanhoCapital>(CamposAlienacao())},
        .codigoVenda = CodigoAlienacao,
        .prazo = {CodigoPrazo, CamposPrazo()},
        .reducao = {CodigoReducao, CamposReducao()},
        .reforma = {CodigoReforma, CamposGanhoCapital::Reforma()},
        .custo = {CodigoCusto, CamposCusto()},
        .partesDaPessoa = true,
        .partesSoltasRecusadas = true,
        .ordem = FabricaGanhoCapital::CompararRegistros,
    };
    return disposicao;
}

int CompararNumeros(int a, int b)
{
    // Compares instead of subtracting, so no pair of integers can overflow and flip the sign.
    return a < b ? -1 : (a > b ? 1 : 0);
}

} // namespace

double FabricaGanhoCapital::CalcularImpostoDevido(IFachadaZirk &fachada, const IdDeclaracao &id)
{
    double total = 0;
    // Negative amounts are dropped one by one, not netted against the total: 100, -30 and 50 add
    // up to 150, not 120. An asset therefore cannot lower the tax of another, whatever its kind.
    const auto somar = [&total](double valor) {
        total += valor > 0 ? valor : 0;
    };
    ParaCada(*fachada.Cadastro<CadastroGanhosCapital>().RecuperarBensImoveis(id),
             [&](const BemImovelGanhoCapital &b) { somar(b.GetValorImpostoDevidoAposReAplicado()); });
    ParaCada(*fachada.Cadastro<CadastroGanhosCapital>().RecuperarBensMoveis(id),
             [&](const BemMovelGanhoCapital &b) { somar(b.GetImpostoDevido()); });
    ParaCada(*fachada.Cadastro<CadastroGanhosCapital>().RecuperarParticipacoes(id),
             [&](const BemParticipacaoSocietariaGanhoCapital &b) { somar(b.GetImpostoAposComp()); });
    return total;
}

std::unique_ptr<ListaRegistros> FabricaGanhoCapital::GerarRegistros(IFachadaZirk &fachada,
                                                                    const IdDeclaracao &id)
{
    auto registros = std::make_unique<ListaRegistros>();
    // Without assets nothing is written, not even a "67" record, and the tax is not computed.
    if (!fachada.Cadastro<CadastroGanhosCapital>().PossuiBens(id))
        return registros;
    // Computed once, before the loop, because each "67" carries the total of the whole declaration
    // and not the share of its own contributor.
    const double impostoDevido = CalcularImpostoDevido(fachada, id);
    for (const auto &transporte : fachada.Cadastro<CadastroGanhosCapital>().RecuperarItensTransporte(id)) {
        auto registro
            = FabricaDeclaracaoCentralTXT::CriarRegistro(DocumentoTXT::TipoDeclaracao, CodigoTransporte);
        // Has to come before GravarCampos, which takes "VR_IMPOSTODEVIDO" from the entity through
        // its getter; set later, the record would carry whatever total the entity held before.
        transporte->SetTotalImpostoDevido(impostoDevido);
        GravarCampos(*registro, CamposTransporte(), *transporte);
        registros->Adicionar(std::move(registro));
    }
    // The assets are appended kind by kind with their details right behind them. The sort below
    // regroups them by code, so the order of these calls shows in the result only where records
    // tie.
    ParaCada(*fachada.Cadastro<CadastroGanhosCapital>().RecuperarBensImoveis(id),
             [&](const BemImovelGanhoCapital &imovel) {
                 AdicionarRegistro(*registros, CodigoImovel, imovel, CamposImovel(), imovel);
                 AdicionarAlienacao(*registros, imovel, NaturezaImovel);
                 // Renovations of one CPF tie in the sort, even across different properties, so
                 // the order they are added in here is the order they have in the file.
                 ParaCada(imovel.GetColecaoReforma(), [&](const ReformaImovelGanhoCapital &reforma) {
                     AdicionarRegistro(*registros, CodigoReforma, imovel, CamposGanhoCapital::Reforma(),
                                       reforma);
                 });
                 // Reductions of the same item also compare equal, so they too keep the order of
                 // the collection.
                 ParaCada(imovel.GetColecaoReducao(), [&](const ReducaoImovelGanhoCapital &reducao) {
                     AdicionarReducao(*registros, imovel, reducao);
                 });
                 // A property's months go with its instalment sheet, not with the sale on credit alone.
                 if (imovel.GetIndFichaPrazo())
                     AdicionarMeses(*registros, imovel, NaturezaImovel);
             });
    ParaCada(*fachada.Cadastro<CadastroGanhosCapital>().RecuperarBensMoveis(id),
             [&](const BemMovelGanhoCapital &movel) {
                 AdicionarRegistro(*registros, CodigoMovel, movel, CamposMovel(), movel);
                 AdicionarAlienacao(*registros, movel, NaturezaMovel);
                 if (movel.GetIndAlienacaoPrazo())
                     AdicionarMeses(*registros, movel, NaturezaMovel);
             });
    ParaCada(*fachada.Cadastro<CadastroGanhosCapital>().RecuperarParticipacoes(id),
             [&](const BemParticipacaoSocietariaGanhoCapital &participacao) {
                 AdicionarRegistro(*registros, CodigoParticipacao, participacao, CamposParticipacao(),
                                   participacao);
                 // Several costs of one shareholding share code, CPF and item, and so stay in the
                 // order they are visited here.
                 ParaCada(participacao.GetColecaoCAGC(),
                          [&](const CustoAquisicaoParticipacaoSocietaria &custo) {
                              AdicionarRegistro(*registros, CodigoCusto, participacao, CamposCusto(), custo);
                          });
                 AdicionarAlienacao(*registros, participacao, NaturezaParticipacao);
                 if (participacao.GetIndAlienacaoPrazo())
                     AdicionarMeses(*registros, participacao, NaturezaParticipacao);
             });
    // The sort works on a separate vector of plain pointers while the list still owns the records.
    // It must be stable, since ties are common and their order of entry is kept. For example,
    // records added as 67, 60, 63, 68, 60, 63 come out as 60, 60, 63, 63, 67, 68.
    std::vector<TRegistroTXT *> ordem = registros->Itens();
    std::stable_sort(ordem.begin(), ordem.end(), [](const TRegistroTXT *a, const TRegistroTXT *b) {
        return CompararRegistros(*a, *b) < 0;
    });
    auto ordenados = std::make_unique<ListaRegistros>();
    // Each record is taken out of the first list and handed to the second, so it has one owner at
    // a time and nothing is copied. Walking the separate vector keeps the loop unaffected as the
    // first list empties.
    for (TRegistroTXT *registro : ordem)
        ordenados->Adicionar(registros->Retirar(registro));
    return ordenados;
}

int FabricaGanhoCapital::CompararRegistros(const TRegistroTXT &a, const TRegistroTXT &b)
{
    // The code must be a number: std::stoi throws on one with no leading digits, so this
    // comparison suits only the records "60" to "68".
    if (const int codigo = CompararNumeros(std::stoi(a.GetCodigo()), std::stoi(b.GetCodigo())); codigo != 0)
        return codigo;
    // The CPF is compared as text, and the result is reduced to -1 or 1 because
    // std::string::compare promises only a sign.
    if (const int cpf = a.ObterCampo("NR_CPF").GetConteudo().compare(b.ObterCampo("NR_CPF").GetConteudo());
        cpf != 0)
        return cpf < 0 ? -1 : 1;
    const std::string &codigo = a.GetCodigo();
    // Stops at the CPF for these two codes: further records of the same person are a tie, and a
    // stable sort leaves them as they were entered.
    if (codigo == CodigoTransporte || codigo == CodigoReforma)
        return 0;
    // From here on both records have the same code, so the keys chosen for one exist in the other.
    // The first key that differs decides. Keys are compared as integers, which puts month 3 before
    // month 10; as unpadded text, "10" would come first.
    std::vector<const char *> chaves {"NR_ITEM"};
    if (codigo == CodigoAlienacao)
        chaves = {"CD_NATUR", "NR_ITEM"};
    else if (codigo == CodigoPrazo)
        chaves = {"CD_NATUR", "NR_ITEM", "NR_MES"};
    for (const char *chave : chaves)
        if (const int comparado = CompararNumeros(a.Inteiro(chave), b.Inteiro(chave)); comparado != 0)
            return comparado;
    return 0;
}

void FabricaGanhoCapital::LerRegistros(IFachadaZirk &fachada, const IdDeclaracao &id, DocumentoTXT &documento)
{
    // The reader is built before the store is cleared, so a document refused at this point leaves
    // the existing demonstrative as it was. Moving this line below LimparRepositorio would lose
    // the old data in that case.
    const LeitorGanhoCapital leitor(documento, Disposicao());
    CadastroGanhosCapital &cadastro = fachada.Cadastro<CadastroGanhosCapital>();
    cadastro.LimparRepositorio(id);
    // The result is ignored on purpose: the call is made so that the transport section has been
    // taken before items are included in it.
    cadastro.RecuperarItensTransporte(id);
    // Each of the four sections has its own pair of steps, one that includes the items and one
    // that saves that section alone.
    ExecutarESalvar(
        [&] {
            for (const TransportesGanhoCapital &transporte : leitor.Transportes())
                cadastro.IncluirTransporte(id, transporte);
        },
        [&] { cadastro.SalvarTransportes(id); });
    // Each section is taken before its items are included, as the store asks.
    cadastro.RecuperarBensImoveis(id);
    cadastro.RecuperarBensMoveis(id);
    cadastro.RecuperarParticipacoes(id);
    ExecutarESalvar(
        [&] {
            // The asset is moved into the store, so the element must not be used after the call.
            // Its details need no separate inclusion here, because no other step adds them.
            for (auto &imovel : leitor.Imoveis())
                cadastro.IncluirBemImovel(id, std::move(imovel));
        },
        [&] { cadastro.SalvarBensImoveis(id); });
    ExecutarESalvar(
        [&] {
            for (auto &movel : leitor.Moveis())
                cadastro.IncluirBemMovel(id, std::move(movel));
        },
        [&] { cadastro.SalvarBensMoveis(id); });
    ExecutarESalvar(
        [&] {
            for (auto &participacao : leitor.Participacoes())
                cadastro.IncluirParticipacao(id, std::move(participacao));
        },
        [&] { cadastro.SalvarParticipacoes(id); });
}

} // namespace zirk
