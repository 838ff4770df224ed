#include "operations/imports/FormatoGanhoCapital.h"

#include "model/capitalgains/ColecaoCalculoPrazoGanhoCapital.h"
#include "model/capitalgains/CustoAquisicaoParticipacaoSocietaria.h"
#include "model/capitalgains/FamiliaRegistrosGanhoCapital.h"
#include "model/capitalgains/ReducaoImovelGanhoCapital.h"
#include "model/capitalgains/ReformaImovelGanhoCapital.h"
#include "operations/imports/DocumentoZenkTXT.h"
#include "operations/imports/LoteGanhoCapital.h"
#include "textformat/capitalgains/CamposGanhoCapital.h"
#include "textformat/kit/CamposNoLayout.h"
#include "textformat/kit/RegistrosPorCodigo.h"

#include <functional>
#include <utility>

namespace zirk {

namespace {

// The kind of asset a record "63" or "64" belongs to, in "CD_NATUR".
constexpr int NaturezaImovel = 1;
constexpr int NaturezaMovel = 2;
constexpr int NaturezaParticipacao = 3;
constexpr int QualquerNatureza = 0;

// An indicator that may stay blank: blank is no.
template<class T, class G, class S> CampoTXT<T> BooleanoOuBranco(const char *nome, G get, S set)
{
    CampoTXT<T> campo = CampoTXT<T>::Booleano(nome, get, set);
    campo.ler = [set](const TRegistroTXT &, const TCampoTXT &c, T &item) {
        std::invoke(set, item, c.GetConteudo() == "S");
    };
    return campo;
}

// The sale, as the three kinds of asset write it.
const CamposTXT<BemGanhoCapital> &CamposVenda()
{
    using B = BemGanhoCapital;
    static const CamposTXT<B> campos
        = Acrescentar(CamposGanhoCapital::Venda(),
                      {CampoTXT<B>::Valor("VR_RESULTVISTA", &B::GetResultado1, &B::SetResultado1)});
    return campos;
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

// The companions of the main record's item number, of that nature where the code names one.
std::vector<const TRegistroTXT *> DoItemPrincipal(const RegistrosPorCodigo &r, const std::string &codigo,
                                                  const TRegistroTXT &principal,
                                                  int natureza = QualquerNatureza)
{
    return r.DoItem(codigo, principal.Inteiro("NR_ITEM"), natureza == QualquerNatureza ? nullptr : "CD_NATUR",
                    natureza);
}

template<class T>
std::vector<std::unique_ptr<T>> LerPartes(const std::vector<const TRegistroTXT *> &registros,
                                          const CamposTXT<T> &campos)
{
    std::vector<std::unique_ptr<T>> partes;
    for (const TRegistroTXT *registro : registros)
        LerCampos(*registro, campos, *partes.emplace_back(std::make_unique<T>()));
    return partes;
}

// The twelve monthly rows of an instalment sale, a later record of a month winning; the asset's three
// totals are the sums of every record, months outside the year included. Without records the asset
// keeps twelve empty rows and the totals it had.
void LerPrazos(const RegistrosPorCodigo &r, const TRegistroTXT &principal, int natureza, BemGanhoCapital &bem)
{
    auto meses = std::make_unique<ColecaoCalculoPrazoGanhoCapital>();
    const auto registros = DoItemPrincipal(r, "64", principal, natureza);
    double recebido = 0, fonte = 0, aposCompensacao = 0;
    for (auto &linha : LerPartes(registros, CamposPrazo())) {
        recebido += linha->GetRecebido();
        fonte += linha->GetImpostoRendaFonte();
        aposCompensacao += linha->GetImpostoAposComp();
        const int mes = linha->GetMesRecebimento();
        meses->SetItem(mes, std::move(linha));
    }
    if (!registros.empty()) {
        bem.SetTotalRecebidoPrazo(recebido);
        bem.SetImpostoRendaFonte(fonte);
        bem.SetImpostoAposComp(aposCompensacao);
    }
    bem.SetColecaoCPGC(std::move(meses));
}

template<class B>
void LerApuracao(const RegistrosPorCodigo &r, const TRegistroTXT &principal, int natureza, B &bem)
{
    for (const TRegistroTXT *registro : DoItemPrincipal(r, "63", principal, natureza)) {
        LerCampos(*registro, CamposApuracao(), static_cast<BemComumImovelMovelGanhoCapital &>(bem));
        if constexpr (std::is_same_v<B, BemImovelGanhoCapital>)
            LerCampos(*registro, CamposApuracaoImovel(), bem);
    }
}

std::unique_ptr<BemImovelGanhoCapital> CriarImovel(const RegistrosPorCodigo &r, const TRegistroTXT &registro)
{
    auto bem = std::make_unique<BemImovelGanhoCapital>();
    LerCampos(registro, CamposVenda(), static_cast<BemGanhoCapital &>(*bem));
    LerCampos(registro, CamposImovel(), *bem);
    std::vector<std::unique_ptr<ReducaoImovelGanhoCapital>> reducoes;
    if (bem->GetIndReducaoUnica()) {
        auto unica = std::make_unique<ReducaoImovelGanhoCapital>();
        unica->SetPercentualReducao(registro.ObterCampo("VR_REDUNICO").GetConteudoDecimal());
        unica->SetReducao(registro.ObterCampo("VR_REDUCAO").GetConteudoDecimal());
        reducoes.push_back(std::move(unica));
    } else {
        reducoes = LerPartes(DoItemPrincipal(r, "66", registro), CamposReducao());
    }
    bem->SetColecaoReducao(std::make_unique<ColecaoReducaoImovelGanhoCapital>(std::move(reducoes)));
    if (bem->GetIndReforma() == "S")
        bem->SetColecaoReforma(std::make_unique<ColecaoReformaImovelGanhoCapital>(
            LerPartes(DoItemPrincipal(r, "68", registro), CamposGanhoCapital::Reforma())));
    LerApuracao(r, registro, NaturezaImovel, *bem);
    LerPrazos(r, registro, NaturezaImovel, *bem);
    return bem;
}

std::unique_ptr<BemMovelGanhoCapital> CriarMovel(const RegistrosPorCodigo &r, const TRegistroTXT &registro)
{
    auto bem = std::make_unique<BemMovelGanhoCapital>();
    LerCampos(registro, CamposVenda(), static_cast<BemGanhoCapital &>(*bem));
    LerCampos(registro, CamposMovel(), *bem);
    LerApuracao(r, registro, NaturezaMovel, *bem);
    LerPrazos(r, registro, NaturezaMovel, *bem);
    return bem;
}

std::unique_ptr<BemParticipacaoSocietariaGanhoCapital> CriarParticipacao(const RegistrosPorCodigo &r,
                                                                         const TRegistroTXT &registro)
{
    auto bem = std::make_unique<BemParticipacaoSocietariaGanhoCapital>();
    LerCampos(registro, CamposVenda(), static_cast<BemGanhoCapital &>(*bem));
    LerCampos(registro, CamposParticipacao(), *bem);
    auto custos = LerPartes(DoItemPrincipal(r, "65", registro), CamposGanhoCapital::Custo());
    for (auto &custo : custos)
        custo->SetDescricaoEspecie(DescricaoEspecie(custo->GetCodigoEspecie()));
    bem->SetColecaoCAGC(std::make_unique<ColecaoCustoAquisicaoGanhoCapital>(std::move(custos)));
    LerPrazos(r, registro, NaturezaParticipacao, *bem);
    return bem;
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
    const RegistrosPorCodigo registros(documento, {"16", "60", "61", "62", "63", "64", "65", "66", "68"});
    VerificarPessoa(registros, caminho);
    auto lote = std::make_unique<LoteGanhoCapital>();
    for (const TRegistroTXT *registro : registros.De("16"))
        LerCampos(*registro, CamposGanhoCapital::Transporte(), lote->transportes.emplace_back());
    for (const TRegistroTXT *registro : registros.De("60"))
        lote->imoveis.push_back(CriarImovel(registros, *registro));
    for (const TRegistroTXT *registro : registros.De("61"))
        lote->moveis.push_back(CriarMovel(registros, *registro));
    for (const TRegistroTXT *registro : registros.De("62"))
        lote->participacoes.push_back(CriarParticipacao(registros, *registro));
    return lote;
}

} // namespace zirk
