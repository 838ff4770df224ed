#include "operations/imports/FormatoGanhoCapital.h"

#include "operations/imports/DocumentoZenkTXT.h"
#include "operations/imports/LoteGanhoCapital.h"
#include "textformat/capitalgains/CamposGanhoCapital.h"
#include "textformat/capitalgains/LeitorGanhoCapital.h"

#include <functional>
#include <utility>

namespace zirk {

namespace {

// An indicator that may stay blank: blank is no.
template<class T, class G, class S> CampoTXT<T> BooleanoOuBranco(const char *nome, G get, S set)
{
    CampoTXT<T> campo = CampoTXT<T>::Booleano(nome, get, set);
    campo.ler = [set](const TRegistroTXT &, const TCampoTXT &c, T &item) {
        std::invoke(set, item, c.GetConteudo() == "S");
    };
    return campo;
}

// The sale, as the three kinds of asset write it in their own record.
const CamposTXT<BemGanhoCapital> &CamposVenda()
{
    using B = BemGanhoCapital;
    static const CamposTXT<B> campos
        = Acrescentar(CamposGanhoCapital::Venda(),
                      {CampoTXT<B>::Valor("VR_RESULTVISTA", &B::GetResultado1, &B::SetResultado1)});
    return campos;
}

// An asset's record: the sale, then the fields of its kind.
template<class B> CamposTXT<B> ComVenda(const CamposTXT<B> &proprios)
{
    return Acrescentar(DaBase<B>(CamposVenda()), proprios, {});
}

const CamposTXT<BemImovelGanhoCapital> &CamposImovel()
{
    using C = CampoTXT<BemImovelGanhoCapital>;
    using B = BemImovelGanhoCapital;
    static const CamposTXT<B> campos = Acrescentar(
        CamposGanhoCapital::Imovel(),
        {
            C::Texto("TX_BEM", &B::GetDescricaoBem, &B::SetDescricaoBem),
            C::Texto("TX_OPER", &B::GetDescricaoOperacao, &B::SetDescricaoOperacao),
            C::Booleano("IN_P1", &B::GetIndRedAmpliacaoReforma, &B::SetIndRedAmpliacaoReforma),
            C::Booleano("IN_P2", &B::GetIndRedAquisParcelada, &B::SetIndRedAquisParcelada),
            BooleanoOuBranco<B>("IN_BAIXO", &B::GetIndConjuntoBensBaixoVlr, &B::SetIndConjuntoBensBaixoVlr),
            C::Booleano("IN_OUTRIMO", &B::GetIndPropriedadeOutroImov, &B::SetIndPropriedadeOutroImov),
            C::Booleano("IN_OUTRALI", &B::GetIndOutraAlienacao, &B::SetIndOutraAlienacao),
            C::Valor("VR_RESULTREDUZIDO", &B::GetResultado2, &B::SetResultado2),
            C::Valor("VR_RESULTPRAZO", &B::GetResultado3, &B::SetResultado3),
            C::Booleano("IN_PEQUENOVALOR", &B::GetIndBemIsentoPeqValor, &B::SetIndBemIsentoPeqValor),
            C::Booleano("IN_UNICOIMOVEL", &B::GetIndUnicoImovel, &B::SetIndUnicoImovel),
            C::Valor("VR_REDUCAO", &B::GetTotalReducaoDiferida, &B::SetTotalReducaoDiferida),
        });
    return campos;
}

// A movable asset's indicator of a set of low-value assets is always "S" or "N".
const CamposTXT<BemMovelGanhoCapital> &CamposMovel()
{
    using C = CampoTXT<BemMovelGanhoCapital>;
    using B = BemMovelGanhoCapital;
    static const CamposTXT<B> campos {
        C::Texto("TX_BEM", &B::GetDescricaoBem, &B::SetDescricaoBem),
        C::Texto("TX_OPER", &B::GetDescricaoOperacao, &B::SetDescricaoOperacao),
        C::Booleano("IN_BAIXO", &B::GetIndConjuntoBensBaixoVlr, &B::SetIndConjuntoBensBaixoVlr),
        C::Valor("VR_RESULTPRAZO", &B::GetResultado2, &B::SetResultado2),
        C::Booleano("IN_PEQUENOVALOR", &B::GetIndBemIsentoPeqValor, &B::SetIndBemIsentoPeqValor),
    };
    return campos;
}

// "VR_IMPOSTO" of the record has no effect.
const CamposTXT<BemParticipacaoSocietariaGanhoCapital> &CamposParticipacao()
{
    using C = CampoTXT<BemParticipacaoSocietariaGanhoCapital>;
    using B = BemParticipacaoSocietariaGanhoCapital;
    static const CamposTXT<B> campos {
        C::Texto("NR_SOC", &B::GetCNPJSociedade, &B::SetCNPJSociedade),
        C::Texto("NM_SOC", &B::GetNomeSociedade, &B::SetNomeSociedade),
        C::Texto("NM_CIDADE", &B::GetCidadeSociedade, &B::SetCidadeSociedade),
        C::Texto("SG_UF", &B::GetSiglaUF, &B::SetSiglaUF),
        C::Data("DT_ALIEN", &B::GetDataAlienacao, &B::SetDataAlienacao),
        C::Valor("VR_ALIEN", &B::GetAlienacao, &B::SetAlienacao),
        C::Valor("VR_RESULTPRAZO", &B::GetResultado2, &B::SetResultado2),
        C::Valor("VR_IMP_RENDA_FONTE", &B::GetImpostoRendaFonte, &B::SetImpostoRendaFonte),
        C::Valor("VR_IMP_DEV_APOS_COMP", &B::GetImpostoAposComp, &B::SetImpostoAposComp),
        BooleanoOuBranco<B>("IN_BAIXO", &B::GetIndConjuntoBensBaixoVlr, &B::SetIndConjuntoBensBaixoVlr),
        BooleanoOuBranco<B>("IN_PEQUENOVALOR", &B::GetIndBemIsentoPeqValor, &B::SetIndBemIsentoPeqValor),
        C::Booleano("IN_FICHACUSTO", &B::GetIndFichaCusto, &B::SetIndFichaCusto),
        C::Texto("IN_ESPECIE", &B::GetEspecie, &B::SetEspecie),
    };
    return campos;
}

// The assessment of a property or movable asset; the tax paid only when there is one.
const CamposTXT<BemComumImovelMovelGanhoCapital> &CamposApuracao()
{
    using C = CampoTXT<BemComumImovelMovelGanhoCapital>;
    using B = BemComumImovelMovelGanhoCapital;
    C impostoPago = C::Valor("VR_IMPOSTO", &B::GetImpostoPago, &B::SetImpostoPago);
    impostoPago.ler = [](const TRegistroTXT &, const TCampoTXT &c, B &bem) {
        if (const double imposto = c.GetConteudoDecimal(); imposto > 0)
            bem.SetImpostoPago(imposto);
    };
    static const CamposTXT<B> campos {
        C::Data("DT_AQUIS", &B::GetDataAquisicao, &B::SetDataAquisicao),
        C::Data("DT_ALIEN", &B::GetDataAlienacao, &B::SetDataAlienacao),
        C::Valor("VR_ALIEN", &B::GetAlienacao, &B::SetAlienacao),
        impostoPago,
    };
    return campos;
}

const CamposTXT<BemImovelGanhoCapital> &CamposApuracaoImovel()
{
    using C = CampoTXT<BemImovelGanhoCapital>;
    using B = BemImovelGanhoCapital;
    static const CamposTXT<B> campos {
        C::Valor("VR_CUSTPERMUTA", &B::GetCustoPermuta, &B::SetCustoPermuta),
        C::Valor("VR_APLICA", &B::GetValorAplicado, &B::SetValorAplicado),
    };
    return campos;
}

const CamposTXT<ReducaoImovelGanhoCapital> &CamposReducao()
{
    using C = CampoTXT<ReducaoImovelGanhoCapital>;
    using R = ReducaoImovelGanhoCapital;
    static const CamposTXT<R> campos {
        C::Texto("NR_ANO", &R::GetAno, &R::SetAno),
        C::Valor("VR_PARCELA", &R::GetParcela, &R::SetParcela),
        C::Valor("PC_COEF", &R::GetCoeficienteCusto, &R::SetCoeficienteCusto),
        C::Valor("VR_PASRED", &R::GetPassivelReducao, &R::SetPassivelReducao),
        C::Valor("PC_REDUC", &R::GetPercentualReducao, &R::SetPercentualReducao),
        C::Valor("VR_REDUC", &R::GetReducao, &R::SetReducao),
    };
    return campos;
}

const CamposTXT<CalculoPrazoGanhoCapital> &CamposPrazo()
{
    using C = CampoTXT<CalculoPrazoGanhoCapital>;
    using P = CalculoPrazoGanhoCapital;
    static const CamposTXT<P> campos
        = Acrescentar(CamposGanhoCapital::Prazo(),
                      {
                          C::Inteiro("NR_MES", &P::GetMesRecebimento, &P::SetMesRecebimento),
                          C::Valor("VR_IMP_DEV_APOS_COMP", &P::GetImpostoAposComp, &P::SetImpostoAposComp),
                      });
    return campos;
}

// The name of a kind of share; none for a code outside the four.
std::string DescricaoEspecie(int codigo)
{
    switch (codigo) {
    case 1:
        return "Ação preferencial nominativa";
    case 2:
        return "Ação ordinária nominativa";
    case 3:
        return "Quota";
    case 4:
        return "Outras";
    default:
        return "";
    }
}

// The cost of a kind of share; the kind's name is the program's text for its code.
const CamposTXT<CustoAquisicaoParticipacaoSocietaria> &CamposCusto()
{
    using C = CampoTXT<CustoAquisicaoParticipacaoSocietaria>;
    using K = CustoAquisicaoParticipacaoSocietaria;
    static const CamposTXT<K> campos
        = Acrescentar(CamposGanhoCapital::Custo(),
                      {C::Inteiro("CD_ESPECIE", &K::GetCodigoEspecie, [](K &custo, int codigo) {
                          custo.SetDescricaoEspecie(DescricaoEspecie(codigo));
                      })});
    return campos;
}

// A single reduction is given in the property's own record.
const CamposTXT<ReducaoImovelGanhoCapital> &CamposReducaoUnica()
{
    using C = CampoTXT<ReducaoImovelGanhoCapital>;
    using R = ReducaoImovelGanhoCapital;
    static const CamposTXT<R> campos {
        C::Valor("VR_REDUNICO", &R::GetPercentualReducao, &R::SetPercentualReducao),
        C::Valor("VR_REDUCAO", &R::GetReducao, &R::SetReducao),
    };
    return campos;
}

// How the export file lays the demonstrative out, for the reader both files share: one person's file,
// whose assets carry their sale in their own record and their assessment in "63" (none for shares),
// their months in "64", a property's deferred reductions in "66"; its months make the asset's totals.
const DisposicaoGanhoCapital &Disposicao()
{
    using Imovel = BemImovelGanhoCapital;
    static const DisposicaoGanhoCapital disposicao {
        .transporte = {"16", CamposGanhoCapital::Transporte()},
        .imovel = {"60", ComVenda(CamposImovel()),
                   Acrescentar(DaBase<Imovel>(CamposApuracao()), CamposApuracaoImovel(), {})},
        .movel = {"61", ComVenda(CamposMovel()), DaBase<BemMovelGanhoCapital>(CamposApuracao())},
        .participacao = {"62", ComVenda(CamposParticipacao()), {}},
        .codigoVenda = "63",
        .prazo = {"64", CamposPrazo()},
        .reducao = {"66", CamposReducao()},
        .reforma = {"68", CamposGanhoCapital::Reforma()},
        .custo = {"65", CamposCusto()},
        .reducaoUnica = CamposReducaoUnica(),
        .reformasSoIndicadas = true,
        .totaisDosMeses = true,
    };
    return disposicao;
}

} // namespace

std::vector<std::string> FormatoGanhoCapital::Mascaras(IFachadaZirk &fachada, const IdDeclaracao &id) const
{
    return ArquivosDasPessoas(fachada, id, Extensao);
}

std::unique_ptr<LoteImportacao> FormatoGanhoCapital::Ler(const std::string &caminho) const
{
    DocumentoZenkTXT documento(caminho);
    documento.Ler();
    documento.VerificarSistema();
    documento.VerificarLinhas();
    // The records the file holds are imported, the person's totals among them when there are any: a
    // file cut short is refused by the check of its lines.
    const LeitorGanhoCapital leitor(documento, Disposicao());
    VerificarPessoa(leitor.Registros(), caminho);
    auto lote = std::make_unique<LoteGanhoCapital>();
    lote->transportes = leitor.Transportes();
    lote->imoveis = leitor.Imoveis();
    lote->moveis = leitor.Moveis();
    lote->participacoes = leitor.Participacoes();
    return lote;
}

} // namespace zirk
