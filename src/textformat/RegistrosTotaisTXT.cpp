// The totals of the declaration file: "19" and "20" of the complete model, "17" and "18" of the
// simplified one. Every value is the model's own computation at writing time.

#include "textformat/FabricaDeclaracaoCentralTXT.h"

#include "model/common/Excecoes.h"
#include "model/declaration/DeclaracaoCompleta.h"
#include "model/declaration/DeclaracaoSimplificada.h"
#include "textformat/ValoresRegistroTXT.h"

namespace zirk {

namespace {

const std::string CodigoImpostoPagoSimplificada = "17";
const std::string CodigoTotaisSimplificada = "18";
const std::string CodigoComplementoCompleta = "19";
const std::string CodigoTotaisCompleta = "20";

// The balance goes to one of two fields, the other holding 0: tax to pay as it is, tax to refund with
// its sign turned.
void PreencherSaldo(TRegistroTXT &registro, Declaracao &declaracao, const char *campoRestituir)
{
    const double saldo = declaracao.CalcularSaldoImposto();
    ValoresRegistroTXT::Escrever(registro,
                                 {{campoRestituir,
                                   [&] {
                                       return saldo < 0 ? -saldo : 0.0;
                                   }},
                                  {"VR_IMPPAGAR", [&] {
                                       return saldo < 0 ? 0.0 : saldo;
                                   }}});
}

// The value of a quota before the number of quotas: the computation drops the quotas of a
// declaration with tax to refund.
void PreencherQuotas(TRegistroTXT &registro, Declaracao &declaracao)
{
    const double quota = declaracao.CalcularValorQuota();
    registro.ObterCampo("NR_QUOTAS").SetConteudoInteiro(declaracao.GetNumeroQuotas());
    ValoresRegistroTXT::Escrever(registro, {{"VR_QUOTA", [&] {
                                                 return quota;
                                             }}});
}

RendImpostoPago &ParteImpostoPago(DeclaracaoSimplificada &declaracao)
{
    RendImpostoPago *parte = declaracao.RecuperarRendImpostoPago();
    if (!parte)
        throw EInvalido("Rendimentos e impostos pagos da declaração não encontrados.");
    return *parte;
}

void PreencherComplementoCompleta(TRegistroTXT &r, DeclaracaoCompleta &d)
{
    ValoresRegistroTXT::Escrever(r,
                                 {{"VR_IMPEXT",
                                   [&] {
                                       return d.GetImpostoPagoExterior();
                                   }},
                                  {"VR_IMPCOMP",
                                   [&] {
                                       return d.GetImpostoComplementar();
                                   }},
                                  {"VR_IRFONTELEI11033",
                                   [&] {
                                       return d.GetImpRendaFonteLei();
                                   }},
                                  {"VR_RECEX_TIT",
                                   [&] {
                                       return d.ObterRendExterior(false);
                                   }},
                                  {"VR_LIVCAIX_TIT",
                                   [&] {
                                       return d.ObterLivroCaixa(false);
                                   }},
                                  {"VR_CARNELEAO_TIT",
                                   [&] {
                                       return d.ObterCarneLeao(false);
                                   }},
                                  {"VR_RECEX_DEP",
                                   [&] {
                                       return d.ObterRendExterior(true);
                                   }},
                                  {"VR_LIVCAIX_DEP",
                                   [&] {
                                       return d.ObterLivroCaixa(true);
                                   }},
                                  {"VR_CARNELEAO_DEP",
                                   [&] {
                                       return d.ObterCarneLeao(true);
                                   }},
                                  {"VR_PREVPRIV",
                                   [&] {
                                       return d.ObterDeducaoPrevidenciaPrivada();
                                   }},
                                  {"VR_FAPI",
                                   [&] {
                                       return d.ObterDeducaoFAPI();
                                   }},
                                  {"VR_PREVOFTITULAR",
                                   [&] {
                                       return d.CalcularPrevidenciaOficialTitular();
                                   }},
                                  {"VR_PREVOFDEPENDENTE",
                                   [&] {
                                       return d.CalcularPrevidenciaOficialDependentes();
                                   }},
                                  {"VR_TOTAL13SALARIOTITULAR",
                                   [&] {
                                       return d.CalcularTotalDecimoTerceiroTitular();
                                   }},
                                  {"VR_TOTAL13SALARIODEPENDENTE", [&] {
                                       return d.CalcularTotalDecimoTerceiroDependentes();
                                   }}});
}

void PreencherRendimentosEDeducoesCompleta(TRegistroTXT &r, DeclaracaoCompleta &d)
{
    ValoresRegistroTXT::Escrever(r,
                                 {{"VR_RENDJUR",
                                   [&] {
                                       return d.CalcularTotalRendimentosPJTitular();
                                   }},
                                  {"VR_RENDFISIC_TIT",
                                   [&] {
                                       return d.ObterRendPF(false);
                                   }},
                                  {"VR_RENDFISIC_DEP",
                                   [&] {
                                       return d.ObterRendPF(true);
                                   }},
                                  {"VR_RECEX",
                                   [&] {
                                       return d.ObterRendExterior(false) + d.ObterRendExterior(true);
                                   }},
                                  {"VR_RESAR",
                                   [&] {
                                       return d.CalcularResultadoTributavelAR();
                                   }},
                                  {"VR_TOTTRIB",
                                   [&] {
                                       return d.CalcularTotalRendimentosTributaveis();
                                   }},
                                  {"VR_PREVOF",
                                   [&] {
                                       return d.CalcularDeducaoPrevidenciaOficial();
                                   }},
                                  {"VR_TOTPRIVADA",
                                   [&] {
                                       return d.CalcularDeducaoPrevidenciaPrivadaFAPI();
                                   }},
                                  {"VR_DEPEN",
                                   [&] {
                                       return d.ObterDeducaoDependentes();
                                   }},
                                  {"VR_DESPINST",
                                   [&] {
                                       return d.CalcularDeducaoInstrucao();
                                   }},
                                  {"VR_DESPMEDIC",
                                   [&] {
                                       return d.ObterDeducaoDespesasMedicas();
                                   }},
                                  {"VR_PENSAO",
                                   [&] {
                                       return d.ObterDeducaoPensaoAlimenticia();
                                   }},
                                  {"VR_LIVCAIX",
                                   [&] {
                                       return d.ObterLivroCaixa(false) + d.ObterLivroCaixa(true);
                                   }},
                                  {"VR_DEDUC", [&] {
                                       return d.CalcularTotalDeducoes();
                                   }}});
}

void PreencherImpostoCompleta(TRegistroTXT &r, DeclaracaoCompleta &d)
{
    ValoresRegistroTXT::Escrever(r,
                                 {{"VR_BASECALC",
                                   [&] {
                                       return d.CalcularBaseCalculo();
                                   }},
                                  {"VR_IMPOSTO",
                                   [&] {
                                       return d.CalcularImpostoTabela(d.CalcularBaseCalculo());
                                   }},
                                  {"VR_DEDIMPOSTO",
                                   [&] {
                                       return d.ObterDeducaoIncentivo();
                                   }},
                                  // The tax due before the domestic employer's contribution is taken from it.
                                  {"VR_IMPDEV1",
                                   [&] {
                                       return d.CalcularContribuicaoPrevidenciaria() + d.ObterImpostoDevido();
                                   }},
                                  {"VR_CONTRIBPREV",
                                   [&] {
                                       return d.CalcularContribuicaoPrevidenciaria();
                                   }},
                                  {"VR_IMPDEV2",
                                   [&] {
                                       return d.ObterImpostoDevido();
                                   }},
                                  {"VR_IMPFONTE",
                                   [&] {
                                       return d.CalcularTotalImpostoRetidoFontePJTitular();
                                   }},
                                  {"VR_CARNELEAO",
                                   [&] {
                                       return d.ObterCarneLeao(false) + d.ObterCarneLeao(true);
                                   }},
                                  {"VR_IMPCOMPL",
                                   [&] {
                                       return d.GetImpostoComplementar();
                                   }},
                                  // Only what may be deducted, unlike "19", which keeps the value typed.
                                  {"VR_IMPEXT",
                                   [&] {
                                       return d.CalcularImpostoPagoExteriorDedutivel();
                                   }},
                                  {"VR_IRFONTELEI11033",
                                   [&] {
                                       return d.ObterImpRendaFonteLei();
                                   }},
                                  {"VR_TOTIMPPAGO", [&] {
                                       return d.ObterTotalImpostoPago();
                                   }}});
    PreencherSaldo(r, d, "VR_IMPREST");
    PreencherQuotas(r, d);
}

void PreencherPatrimonioETransportesCompleta(TRegistroTXT &r, DeclaracaoCompleta &d)
{
    const RendIsentosNaoTributaveis &isentos = *d.RecuperarRendIsentosNaoTributaveis();
    const RendTribExclusiva &exclusivos = *d.RecuperarRendTribExclusiva();
    ValoresRegistroTXT::Escrever(
        r,
        {{"VR_BENSANT",
          [&] {
              return d.CalcularTotalBensAnoAnterior();
          }},
         {"VR_BENSATUAL",
          [&] {
              return d.CalcularTotalBensAnoAtual();
          }},
         {"VR_DIVIDAANT",
          [&] {
              return d.CalcularTotalDividasAnoAnterior();
          }},
         {"VR_DIVIDAATUAL",
          [&] {
              return d.CalcularTotalDividasAnoAtual();
          }},
         {"VR_CONJUGE",
          [&] {
              return d.CalcularResultadoConjuge();
          }},
         {"VR_TOTISENTOS",
          [&] {
              return d.CalcularTotalRendimentosIsentos();
          }},
         {"VR_TOTEXCLUS",
          [&] {
              return d.CalcularTotalRendimentosExclusivos();
          }},
         {"VR_IMPGC",
          [&] {
              return d.ObterImpostoPagoGanhosCapital();
          }},
         {"VR_TOTIRFONTELEI11033",
          [&] {
              return d.CalcularTotalIRFonteLei11033();
          }},
         {"VR_IMPRV",
          [&] {
              return d.CalcularTotalImpostoPagoRendaVariavel();
          }},
         {"VR_RENDJURDEPENDENTE",
          [&] {
              return d.CalcularTotalRendimentosPJDependentes();
          }},
         {"VR_IMPFONTEDEPENDENTE",
          [&] {
              return d.CalcularTotalImpostoRetidoFontePJDependentes();
          }},
         {"VR_IMPPAGOVCBENS",
          [&] {
              return d.ObterImpostoBensVariacaoCambial();
          }},
         {"VR_IMPPAGOVCESPECIE",
          [&] {
              return d.ObterImpostoEspecieVariacaoCambial();
          }},
         {"VR_ISENTOTITULAR",
          [&] {
              return isentos.CalcularTotalTitular();
          }},
         {"VR_ISENTODEPENDENTE",
          [&] {
              return isentos.CalcularLucrosDividendosDependentes() + isentos.ObterTotalDependentes();
          }},
         {"VR_TOTRENDEXCLTITULAR",
          [&] {
              return exclusivos.CalcularTotalTitular();
          }},
         {"VR_TOTRENDEXCLDEPENDENTE",
          [&] {
              return exclusivos.ObterDecimoTerceiroDependentes() + exclusivos.ObterTotalDependentes();
          }},
         {"VR_TOTDOACOESCAMPANHA", [&] {
              return d.CalcularTotalDoacoesEleitorais();
          }}});
}

void PreencherImpostoSimplificada(TRegistroTXT &r, DeclaracaoSimplificada &d)
{
    ValoresRegistroTXT::Escrever(r,
                                 {{"VR_RENDTRIB",
                                   [&] {
                                       return d.CalcularTotalRendimentosTributaveis();
                                   }},
                                  {"VR_DESCSIMP",
                                   [&] {
                                       return d.CalcularTotalDeducoes();
                                   }},
                                  {"VR_BASECALC",
                                   [&] {
                                       return d.CalcularBaseCalculo();
                                   }},
                                  {"VR_IMPDEVIDO",
                                   [&] {
                                       return d.CalcularImpostoDevido();
                                   }},
                                  {"VR_IMPOSTO",
                                   [&] {
                                       return d.CalcularImpostoRetidoFonte();
                                   }},
                                  {"VR_LEAO",
                                   [&] {
                                       return d.CalcularCarneLeao();
                                   }},
                                  {"VR_IRFONTELEI11033", [&] {
                                       return d.ObterImpRendFonteLei();
                                   }}});
    PreencherSaldo(r, d, "VR_IMPRESTIT");
    PreencherQuotas(r, d);
}

void PreencherTotaisSimplificada(TRegistroTXT &r, DeclaracaoSimplificada &d)
{
    ValoresRegistroTXT::Escrever(r,
                                 {{"VR_TOTISENTO",
                                   [&] {
                                       return d.CalcularTotalRendimentosIsentos();
                                   }},
                                  {"VR_TOTEXCLUSIVO",
                                   [&] {
                                       return d.CalcularTotalRendimentosExclusivos();
                                   }},
                                  {"VR_CONJUGE",
                                   [&] {
                                       return d.CalcularResultadoConjuge();
                                   }},
                                  {"VR_RENDTRIBDEPENDENTE",
                                   [&] {
                                       return d.CalcularTotalRendimentosPJDependentes();
                                   }},
                                  {"VR_IMPOSTODEPENDENTE",
                                   [&] {
                                       return d.CalcularTotalImpostoRetidoFontePJDependentes();
                                   }},
                                  {"VR_IMPPAGOESPECIE",
                                   [&] {
                                       return d.ObterImpostoEspecieVariacaoCambial();
                                   }},
                                  {"VR_RENDPJTITULAR",
                                   [&] {
                                       return d.CalcularTotalRendimentosPJTitular();
                                   }},
                                  {"VR_RENDTRIBAR",
                                   [&] {
                                       return d.CalcularResultadoTributavelAR();
                                   }},
                                  {"VR_IMPFONTETITILAR",
                                   [&] {
                                       return d.CalcularTotalImpostoRetidoFontePJTitular();
                                   }},
                                  {"VR_TOTBENSANOBASEANT",
                                   [&] {
                                       return d.CalcularTotalBensAnoAnterior();
                                   }},
                                  {"VR_TOTBENSANOBASE",
                                   [&] {
                                       return d.CalcularTotalBensAnoAtual();
                                   }},
                                  {"VR_RENDISENTITULAR",
                                   [&] {
                                       return d.ObterIsentosTitularComTransporte();
                                   }},
                                  {"VR_RENDISENDEPEND",
                                   [&] {
                                       return d.ObterIsentosDependentes();
                                   }},
                                  {"VR_EXCLUSIVOSTITULAR",
                                   [&] {
                                       return d.ObterExclusivosTitularComTransporte();
                                   }},
                                  {"VR_EXCLUSIVOSDEPENDENTES",
                                   [&] {
                                       return d.ObterExclusivosDependentes();
                                   }},
                                  {"VR_RESNAOTIBAR",
                                   [&] {
                                       return d.CalcularResultadoNaoTributavelAR();
                                   }},
                                  {"VR_TOTDIVIDAANOBASEANTERIOR",
                                   [&] {
                                       return d.CalcularTotalDividasAnoAnterior();
                                   }},
                                  {"VR_TOTDIVIDAANOBASE",
                                   [&] {
                                       return d.CalcularTotalDividasAnoAtual();
                                   }},
                                  {"VR_TOTIRFONTELEI11033",
                                   [&] {
                                       return d.CalcularTotalIRFonteLei11033();
                                   }},
                                  {"VR_SUBTOTALISENTOTRANSPORTE",
                                   [&] {
                                       return d.CalcularTotalIsentosTransporte();
                                   }},
                                  {"VR_SUBTOTALEXCLUSIVOTRANSPORTE",
                                   [&] {
                                       return d.CalcularTotalExclusivosTransporte();
                                   }},
                                  {"VR_GANHOLIQUIDORVTRANSPORTE",
                                   [&] {
                                       return d.ObterGanhosLiquidosRendaVariavel()
                                           + d.ObterGanhosLiquidosPlanilha();
                                   }},
                                  {"VR_RENDISENTOGCTRANSPORTE",
                                   [&] {
                                       return d.ObterIsentoGanhosCapital();
                                   }},
                                  {"VR_RENDPFEXT",
                                   [&] {
                                       return d.CalcularRendTribPF();
                                   }},
                                  {"VR_TOTDOACOESCAMPANHA", [&] {
                                       return d.CalcularTotalDoacoesEleitorais();
                                   }}});
}

} // namespace

std::unique_ptr<ListaRegistros>
FabricaDeclaracaoCentralTXT::GerarRegistroComplementoCompleta(DeclaracaoCompleta &declaracao)
{
    auto registro = CriarRegistroDaDeclaracao(declaracao, CodigoComplementoCompleta);
    registro->ObterCampo("NR_FONTE").SetConteudo(declaracao.ObterPrincipalFontePagadora());
    PreencherComplementoCompleta(*registro, declaracao);
    registro->ObterCampo("NR_DEPENDENTE_DESP_INSTRUCAO")
        .SetConteudoInteiro(declaracao.ContarDependentesComInstrucao());
    registro->ObterCampo("NR_ALIMENTANDO_DESP_INSTRUCAO")
        .SetConteudoInteiro(declaracao.ContarAlimentandosComInstrucao());
    return ListaCom(std::move(registro));
}

std::unique_ptr<ListaRegistros>
FabricaDeclaracaoCentralTXT::GerarRegistroTotaisCompleta(DeclaracaoCompleta &declaracao)
{
    auto registro = CriarRegistroDaDeclaracao(declaracao, CodigoTotaisCompleta);
    PreencherRendimentosEDeducoesCompleta(*registro, declaracao);
    PreencherImpostoCompleta(*registro, declaracao);
    PreencherPatrimonioETransportesCompleta(*registro, declaracao);
    return ListaCom(std::move(registro));
}

void FabricaDeclaracaoCentralTXT::LerComplementoCompleta(const ListaRegistros &registros,
                                                         DeclaracaoCompleta &declaracao)
{
    if (registros.Vazia())
        return;
    DeclaracaoCompleta &d = declaracao;
    ValoresRegistroTXT::LerEmPassos(*registros[0],
                                    {{"VR_IMPEXT",
                                      [&](double v) {
                                          d.SetImpostoPagoExterior(v);
                                      }},
                                     {"VR_IMPCOMP",
                                      [&](double v) {
                                          d.SetImpostoComplementar(v);
                                      }},
                                     {"VR_IRFONTELEI11033", [&](double v) {
                                          d.SetImpRendaFonteLei(v);
                                      }}});
}

std::unique_ptr<ListaRegistros>
FabricaDeclaracaoCentralTXT::GerarRegistroImpostoPagoSimplificada(DeclaracaoSimplificada &declaracao)
{
    const RendImpostoPago &p = ParteImpostoPago(declaracao);
    auto registro = CriarRegistroDaDeclaracao(declaracao, CodigoImpostoPagoSimplificada);
    ValoresRegistroTXT::Escrever(*registro,
                                 {{"VR_RENDPFEXT",
                                   [&] {
                                       return p.GetRendTribPFImpPago();
                                   }},
                                  {"VR_LEAO",
                                   [&] {
                                       return p.GetImpComplementarPFImpPago();
                                   }},
                                  {"VR_LUCROSTIT",
                                   [&] {
                                       return p.GetLucrosDividendos();
                                   }},
                                  {"VR_ISENTOS",
                                   [&] {
                                       return p.GetRendTribIsenNTribPFImpPago();
                                   }},
                                  {"VR_EXCLUSIVOS",
                                   [&] {
                                       return p.GetRendTribExclPFImpPago();
                                   }},
                                  {"VR_TOTAL13",
                                   [&] {
                                       return p.GetRendTribExcl13Titular();
                                   }},
                                  {"VR_IRFONTELEI11033",
                                   [&] {
                                       return p.GetImpRendFonteTit();
                                   }},
                                  {"VR_TOTAL13DEPEND",
                                   [&] {
                                       return p.GetRendTribExcl13Dependentes();
                                   }},
                                  {"VR_LUCROSDEPEND",
                                   [&] {
                                       return p.GetLucrosDividendosDependentes();
                                   }},
                                  {"VR_ISENTOSDEPEND",
                                   [&] {
                                       return p.GetRendTribIsenNTribDependentes();
                                   }},
                                  {"VR_EXCLUSIVOSDEPEND",
                                   [&] {
                                       return p.GetRendTribExclDependentes();
                                   }},
                                  {"VR_RENDPFEXTDEPEND",
                                   [&] {
                                       return p.GetRendTribPFImpPagoDependentes();
                                   }},
                                  {"VR_LEAODEPEND",
                                   [&] {
                                       return p.GetImpComplementarPFImpPagoDependentes();
                                   }},
                                  {"VR_IRFONTELEI11033_DEP", [&] {
                                       return p.GetImpRendFonteDep();
                                   }}});
    return ListaCom(std::move(registro));
}

std::unique_ptr<ListaRegistros>
FabricaDeclaracaoCentralTXT::GerarRegistroTotaisSimplificada(DeclaracaoSimplificada &declaracao)
{
    auto registro = CriarRegistroDaDeclaracao(declaracao, CodigoTotaisSimplificada);
    PreencherImpostoSimplificada(*registro, declaracao);
    PreencherTotaisSimplificada(*registro, declaracao);
    return ListaCom(std::move(registro));
}

void FabricaDeclaracaoCentralTXT::LerImpostoPagoSimplificada(const ListaRegistros &registros,
                                                             DeclaracaoSimplificada &declaracao)
{
    if (registros.Vazia())
        return;
    RendImpostoPago &p = ParteImpostoPago(declaracao);
    ValoresRegistroTXT::LerEmPassos(*registros[0],
                                    {{"VR_RENDPFEXT",
                                      [&](double v) {
                                          p.SetRendTribPFImpPago(v);
                                      }},
                                     {"VR_LUCROSTIT",
                                      [&](double v) {
                                          p.SetLucrosDividendos(v);
                                      }},
                                     {"VR_ISENTOS",
                                      [&](double v) {
                                          p.SetRendTribIsenNTribPFImpPago(v);
                                      }},
                                     {"VR_EXCLUSIVOS",
                                      [&](double v) {
                                          p.SetRendTribExclPFImpPago(v);
                                      }},
                                     {"VR_LEAO",
                                      [&](double v) {
                                          p.SetImpComplementarPFImpPago(v);
                                      }},
                                     {"VR_TOTAL13DEPEND",
                                      [&](double v) {
                                          p.SetRendTribExcl13Dependentes(v);
                                      }},
                                     {"VR_TOTAL13",
                                      [&](double v) {
                                          p.SetRendTribExcl13Titular(v);
                                      }},
                                     {"VR_IRFONTELEI11033",
                                      [&](double v) {
                                          p.SetImpRendFonteTit(v);
                                      }},
                                     {"VR_IRFONTELEI11033_DEP",
                                      [&](double v) {
                                          p.SetImpRendFonteDep(v);
                                      }},
                                     {"VR_RENDPFEXTDEPEND",
                                      [&](double v) {
                                          p.SetRendTribPFImpPagoDependentes(v);
                                      }},
                                     {"VR_LEAODEPEND",
                                      [&](double v) {
                                          p.SetImpComplementarPFImpPagoDependentes(v);
                                      }},
                                     {"VR_LUCROSDEPEND",
                                      [&](double v) {
                                          p.SetLucrosDividendosDependentes(v);
                                      }},
                                     {"VR_ISENTOSDEPEND",
                                      [&](double v) {
                                          p.SetRendTribIsenNTribDependentes(v);
                                      }},
                                     {"VR_EXCLUSIVOSDEPEND", [&](double v) {
                                          p.SetRendTribExclDependentes(v);
                                      }}});
}

} // namespace zirk
