#include "operations/imports/FormatoGanhoCapital.h"

#include "model/capitalgains/ColecaoCalculoPrazoGanhoCapital.h"
#include "model/capitalgains/CustoAquisicaoParticipacaoSocietaria.h"
#include "model/capitalgains/FamiliaRegistrosGanhoCapital.h"
#include "model/capitalgains/ReducaoImovelGanhoCapital.h"
#include "model/capitalgains/ReformaImovelGanhoCapital.h"
#include "model/common/Excecoes.h"
#include "operations/imports/DocumentoZenkTXT.h"
#include "operations/imports/LoteGanhoCapital.h"
#include "textformat/CamposNoLayout.h"
#include "textformat/RegistrosPorCodigo.h"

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

const CamposTXT<TransportesGanhoCapital> &CamposTransporte()
{
    using C = CampoTXT<TransportesGanhoCapital>;
    using T = TransportesGanhoCapital;
    static const CamposTXT<T> campos {
        C::Texto("NR_CPF", &T::GetCPFContribuinte, &T::SetCPFContribuinte),
        C::Valor("VR_EXCLUSIVO", &T::GetTotalExclusivo, &T::SetTotalExclusivo),
        C::Valor("VR_PEQUENO", &T::GetTotalPequenoValor, &T::SetTotalPequenoValor),
        C::Valor("VR_UNICOIMOVEL", &T::GetTotalUnicoImovel, &T::SetTotalUnicoImovel),
        C::Valor("VR_REDUCAO", &T::GetTotalReducao, &T::SetTotalReducao),
        C::Valor("VR_IMPOSTOPAGO", &T::GetTotalImpostoPago, &T::SetTotalImpostoPago),
    };
    return campos;
}

// The sale, as the three kinds of asset write it.
const CamposTXT<BemGanhoCapital> &CamposVenda()
{
    using C = CampoTXT<BemGanhoCapital>;
    using B = BemGanhoCapital;
    static const CamposTXT<B> campos {
        C::Texto("NR_CPF", &B::GetCPFContribuinte, &B::SetCPFContribuinte),
        C::Texto("NR_ADQUIR", &B::GetCGCCPFAdquirente, &B::SetCGCCPFAdquirente),
        C::Texto("NM_ADQUIR", &B::GetNomeAdquirente, &B::SetNomeAdquirente),
        C::Booleano("IN_PRAZO", &B::GetIndAlienacaoPrazo, &B::SetIndAlienacaoPrazo),
        C::Valor("VR_CUSTO", &B::GetCusto, &B::SetCusto),
        C::Valor("VR_RESULTVISTA", &B::GetResultado1, &B::SetResultado1),
        C::Valor("VR_GANHODECAPITAL", &B::GetGanhoCapital, &B::SetGanhoCapital),
        C::Valor("VR_IMPOSTODEVIDO", &B::GetImpostoDevido, &B::SetImpostoDevido),
        C::Valor("VR_ISENTO", &B::GetIsento, &B::SetIsento),
        C::Valor("VR_EXCLUSIVO", &B::GetExclusivo, &B::SetExclusivo),
        C::Valor("VR_IMPOSTOPAGO", &B::GetImpostoPago, &B::SetImpostoPago),
        C::Booleano("IN_FICHAIDENT", &B::GetIndFichaIdentif, &B::SetIndFichaIdentif),
        C::Booleano("IN_FICHAAPURACAO", &B::GetIndFichaApuracao, &B::SetIndFichaApuracao),
        C::Booleano("IN_FICHAPRAZO", &B::GetIndFichaPrazo, &B::SetIndFichaPrazo),
        C::Booleano("IN_FICHACALCULO", &B::GetIndFichaCalculo, &B::SetIndFichaCalculo),
    };
    return campos;
}

const CamposTXT<BemImovelGanhoCapital> &CamposImovel()
{
    using C = CampoTXT<BemImovelGanhoCapital>;
    using B = BemImovelGanhoCapital;
    static const CamposTXT<B> campos {
        C::Texto("TX_BEM", &B::GetDescricaoBem, &B::SetDescricaoBem),
        C::Texto("TX_OPER", &B::GetDescricaoOperacao, &B::SetDescricaoOperacao),
        C::Texto("NM_LOGRA", &B::GetEnderecoLogradouro, &B::SetEnderecoLogradouro),
        C::Texto("NR_NUMERO", &B::GetEnderecoNumero, &B::SetEnderecoNumero),
        C::Texto("NM_COMPLEM", &B::GetEnderecoComplemento, &B::SetEnderecoComplemento),
        C::Texto("NM_BAIRRO", &B::GetEnderecoBairro, &B::SetEnderecoBairro),
        C::Texto("NR_CEP", &B::GetEnderecoCEP, &B::SetEnderecoCEP),
        C::Texto("NM_MUNICIP", &B::GetEnderecoMunicipio, &B::SetEnderecoMunicipio),
        C::Texto("SG_UF", &B::GetEnderecoUF, &B::SetEnderecoUF),
        C::Booleano("IN_P1", &B::GetIndRedAmpliacaoReforma, &B::SetIndRedAmpliacaoReforma),
        C::Booleano("IN_P2", &B::GetIndRedAquisParcelada, &B::SetIndRedAquisParcelada),
        BooleanoOuBranco<B>("IN_BAIXO", &B::GetIndConjuntoBensBaixoVlr, &B::SetIndConjuntoBensBaixoVlr),
        C::Booleano("IN_OUTRIMO", &B::GetIndPropriedadeOutroImov, &B::SetIndPropriedadeOutroImov),
        C::Booleano("IN_OUTRALI", &B::GetIndOutraAlienacao, &B::SetIndOutraAlienacao),
        C::Booleano("IN_PERCENTUNICO", &B::GetIndReducaoUnica, &B::SetIndReducaoUnica),
        C::Valor("VR_RESULTREDUZIDO", &B::GetResultado2, &B::SetResultado2),
        C::Valor("VR_RESULTPRAZO", &B::GetResultado3, &B::SetResultado3),
        C::Booleano("IN_PEQUENOVALOR", &B::GetIndBemIsentoPeqValor, &B::SetIndBemIsentoPeqValor),
        C::Booleano("IN_UNICOIMOVEL", &B::GetIndUnicoImovel, &B::SetIndUnicoImovel),
        C::Booleano("IN_FICHAREDUCAO", &B::GetIndFichaReducao, &B::SetIndFichaReducao),
        C::Valor("VR_REDUCAO", &B::GetTotalReducaoDiferida, &B::SetTotalReducaoDiferida),
        C::Texto("IN_REFORMA", &B::GetIndReforma, &B::SetIndReforma),
        C::Texto("IN_MP252", &B::GetIndMP252, &B::SetIndMP252),
        C::Valor("FT_REDUCMP60", &B::GetFatorReducao60, &B::SetFatorReducao60),
        C::Valor("VR_REDUCMP60", &B::GetValorReducao60, &B::SetValorReducao60),
        C::Valor("VR_RESULTREDMP60", &B::GetValorResultadoAposReduc60, &B::SetValorResultadoAposReduc60),
        C::Valor("FT_REDUCMP35", &B::GetFatorReducao35, &B::SetFatorReducao35),
        C::Valor("VR_REDUCMP35", &B::GetValorReducao35, &B::SetValorReducao35),
        C::Valor("VR_RESULTREDMP35", &B::GetValorResultadoAposReduc35, &B::SetValorResultadoAposReduc35),
        C::Valor("VR_APLICA", &B::GetValorAplicado, &B::SetValorAplicado),
        C::Valor("PC_APLICA", &B::GetPercentualAplicado, &B::SetPercentualAplicado),
        C::Valor("VR_GANHOAPOSAPLICA", &B::GetValorGanhoAposValorAplicado,
                 &B::SetValorGanhoAposValorAplicado),
        C::Valor("VR_IMPDEVAPLICA", &B::GetValorImpostoDevidoAposReAplicado,
                 &B::SetValorImpostoDevidoAposReAplicado),
    };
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

const CamposTXT<ReformaImovelGanhoCapital> &CamposReforma()
{
    using C = CampoTXT<ReformaImovelGanhoCapital>;
    using R = ReformaImovelGanhoCapital;
    static const CamposTXT<R> campos {
        C::Texto("NR_ANO", &R::GetAno, &R::SetAno),
        C::Texto("NR_MES", &R::GetMes, &R::SetMes),
        C::Valor("VR_PARCELA", &R::GetParcela, &R::SetParcela),
        C::Valor("PC_PARC", &R::GetCoeficienteCusto, &R::SetCoeficienteCusto),
        C::Valor("PC_RED_PAR", &R::GetPercentualReducaoParcela, &R::SetPercentualReducaoParcela),
        C::Valor("PC_REDUC", &R::GetPercentualReducaoFinal, &R::SetPercentualReducaoFinal),
    };
    return campos;
}

const CamposTXT<CalculoPrazoGanhoCapital> &CamposPrazo()
{
    using C = CampoTXT<CalculoPrazoGanhoCapital>;
    using P = CalculoPrazoGanhoCapital;
    static const CamposTXT<P> campos {
        C::Inteiro("NR_MES", &P::GetMesRecebimento, &P::SetMesRecebimento),
        C::Valor("VR_RECEB", &P::GetRecebido, &P::SetRecebido),
        C::Valor("PC_DIFER", &P::GetPercentDiferimento, &P::SetPercentDiferimento),
        C::Valor("VR_IMPPAGO", &P::GetImpostoPago, &P::SetImpostoPago),
        C::Valor("VR_GANHO", &P::GetGanhoCapital, &P::SetGanhoCapital),
        C::Valor("VR_IMPDEV", &P::GetImpostoDevido, &P::SetImpostoDevido),
        C::Valor("VR_IMP_RENDA_FONTE", &P::GetImpostoRendaFonte, &P::SetImpostoRendaFonte),
        C::Valor("VR_IMP_DEV_APOS_COMP", &P::GetImpostoAposComp, &P::SetImpostoAposComp),
        C::Valor("VR_APLICA", &P::GetAplicado, &P::SetAplicado),
        C::Valor("PC_APLICA", &P::GetPercentAplica, &P::SetPercentAplica),
        C::Valor("VR_GANHOAPOSAPLICA", &P::GetGanhoAposAplica, &P::SetGanhoAposAplica),
        C::Valor("VR_IMPDEVAPLICA", &P::GetImpDevAplica, &P::SetImpDevAplica),
    };
    return campos;
}

// The weighted cost keeps the four decimals of its columns.
const CamposTXT<CustoAquisicaoParticipacaoSocietaria> &CamposCusto()
{
    using C = CampoTXT<CustoAquisicaoParticipacaoSocietaria>;
    using K = CustoAquisicaoParticipacaoSocietaria;
    static const CamposTXT<K> campos {
        C::Inteiro("CD_ESPECIE", &K::GetCodigoEspecie, &K::SetCodigoEspecie),
        C::Inteiro("QT_ALIEN", &K::GetQuantidadeAlienada, &K::SetQuantidadeAlienada),
        C::Decimal("VR_PONDER", &K::GetValorPonderado, &K::SetValorPonderado),
        C::Valor("VR_CUSTO", &K::GetValorCusto, &K::SetValorCusto),
    };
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
            LerPartes(DoItemPrincipal(r, "68", registro), CamposReforma())));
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
    auto custos = LerPartes(DoItemPrincipal(r, "65", registro), CamposCusto());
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
    const RegistrosPorCodigo registros(documento, {"16", "60", "61", "62", "63", "64", "65", "66", "68"});
    // The exporting program always writes the person's totals: a file without them ended early.
    if (registros.De("16").empty())
        throw EInvalido(DocumentoZenkTXT::Corrompido + std::string("16."));
    VerificarPessoa(registros, caminho);
    auto lote = std::make_unique<LoteGanhoCapital>();
    for (const TRegistroTXT *registro : registros.De("16"))
        LerCampos(*registro, CamposTransporte(), lote->transportes.emplace_back());
    for (const TRegistroTXT *registro : registros.De("60"))
        lote->imoveis.push_back(CriarImovel(registros, *registro));
    for (const TRegistroTXT *registro : registros.De("61"))
        lote->moveis.push_back(CriarMovel(registros, *registro));
    for (const TRegistroTXT *registro : registros.De("62"))
        lote->participacoes.push_back(CriarParticipacao(registros, *registro));
    return lote;
}

} // namespace zirk
