// The rural-activity demonstrative of the declaration file, Brasil before Exterior in each family:
// explored properties ("50"), the Brazilian months ("51"), the result ("52"), herds ("53"), rural
// assets ("54") and debts ("55"), and revenue and expenses abroad by country ("56"); and what a new
// declaration takes over of them from last year's file.

#include "textformat/declaration/RegistrosAtividadeRuralTXT.h"
#include "model/rural/CadastroResultadoAR.h"
#include "textformat/declaration/FabricaDeclaracaoCentralTXT.h"

#include "base/text/Texto.h"
#include "model/declaration/Declaracao.h"
#include "model/rural/AtividadeRural.h"
#include "model/rural/IIteratorRebanhoAR.h"
#include "model/rural/IIteratorReceitasDespesasExteriorAR.h"
#include "model/rural/ResultadoAR.h"

namespace zirk {

namespace {

const std::string CodigoResultado = "52";
constexpr int PrimeiroMes = 1;
constexpr int UltimoMes = 12;
constexpr int PrimeiraEspecie = 1;
constexpr bool Lados[] = {false, true};

// One side's result: the typed values of its record and the computation of that side, which its
// registry makes (none when a record is only read).
struct LadoResultado
{
    ResultadoAR *resultado = nullptr;
    const IdDeclaracao *id = nullptr;
    bool exterior = false;
    CadastroResultadoAR *cadastro = nullptr;
};

template<class Calculo> CampoTXT<LadoResultado> CalculadoNoLado(const char *nome, Calculo calculo)
{
    return CampoTXT<LadoResultado>::Calculado(
        nome, [calculo](const LadoResultado &l) { return (l.cadastro->*calculo)(*l.id, l.exterior); });
}

template<class G, class S> CampoTXT<LadoResultado> DigitadoNoLado(const char *nome, G get, S set)
{
    return CampoTXT<LadoResultado>::Valor(
        nome, [get](const LadoResultado &l) { return (l.resultado->*get)(); },
        [set](LadoResultado &l, double valor) { (l.resultado->*set)(valor); });
}

// The totals of revenue and expense are the months of Brasil; abroad they stay 0.
template<class Calculo> CampoTXT<LadoResultado> SoNoBrasil(const char *nome, Calculo calculo)
{
    return CampoTXT<LadoResultado>::Calculado(nome, [calculo](const LadoResultado &l) {
        return l.exterior ? 0.0 : (l.cadastro->*calculo)(*l.id, l.exterior);
    });
}

const CamposTXT<LadoResultado> &CamposResultado()
{
    using R = ResultadoAR;
    using K = CadastroResultadoAR;
    static const CamposTXT<LadoResultado> campos {
        SoNoBrasil("VR_RECTOTAL", &K::CalcularReceitaTotal),
        SoNoBrasil("VR_DESPTOTAL", &K::CalcularDespesaTotal),
        CalculadoNoLado("VR_RES1REAL", &K::CalcularResultadoI),
        DigitadoNoLado("VR_PREJEXERCANT", &R::GetPrejuizoExercicioAnterior, &R::SetPrejuizoExercicioAnterior),
        CalculadoNoLado("VR_RESAPOS", &K::CalcularResultadoAposCompensacao),
        // Written as computed, read back as the value the set Exterior types. Brasil's is a share of
        // its revenue that nobody types: a file's own figure there is not kept, or the declaration
        // would hold a value its copy never writes again.
        CampoTXT<LadoResultado>::Valor(
            "VR_OPCAO",
            [](const LadoResultado &l) { return l.cadastro->CalcularOpcaoArbitramento(*l.id, l.exterior); },
            [](LadoResultado &l, double valor) {
                if (l.exterior)
                    l.resultado->SetOpcaoArbitramento(valor);
            }),
        CalculadoNoLado("VR_RESTRIB", &K::CalcularResultadoTributavel),
        CalculadoNoLado("VR_PREJUIZO", &K::CalcularPrejuizoACompensar),
        DigitadoNoLado("VR_RECVENDAFUTURA", &R::GetReceitaRecebidaAnoAtualVendaEntregaFutura,
                       &R::SetReceitaRecebidaAnoAtualVendaEntregaFutura),
        DigitadoNoLado("VR_ADIANT", &R::GetValorAdiantamentoAteAnoAnterior,
                       &R::SetValorAdiantamentoAteAnoAnterior),
        CalculadoNoLado("VR_RESNAOTRIBAR", &K::CalcularResultadoNaoTributavel),
        CalculadoNoLado("VR_RES1DOLAR", &K::CalcularResultadoIDolar),
    };
    return campos;
}

double Decimal(const TRegistroTXT &registro, const char *campo)
{
    return registro.ObterCampo(campo).GetConteudoDecimal();
}

// Last year's records of one side that `mantido` keeps, each made on its side and read by `ler`.
template<class F, class Ler, class Mantido = decltype(&TodoRegistro)>
ItensLidos<typename F::Item> LerDoLado(const ListaRegistros &registros, bool exterior, Ler ler,
                                       Mantido mantido = &TodoRegistro)
{
    ItensLidos<typename F::Item> itens;
    for (const TRegistroTXT *registro : registros.Itens()) {
        if (!F::Lido(*registro, exterior) || !mantido(*registro))
            continue;
        auto item = F::Novo(*registro, exterior);
        ler(*registro, *item);
        itens.push_back(std::move(item));
    }
    return itens;
}

} // namespace

const CamposTXT<ReceitaDespesaAR> &RegistroReceitasDespesasARTXT::Campos()
{
    using C = CampoTXT<ReceitaDespesaAR>;
    using R = ReceitaDespesaAR;
    static const CamposTXT<R> campos {
        C::Inteiro("NR_MES", &R::GetMes, &R::SetMes, PrimeiroMes, UltimoMes),
        C::Valor("VR_DESP", &R::GetDespesaCusteioInvestimento, &R::SetDespesaCusteioInvestimento),
        C::Valor("VR_REC", &R::GetReceitaBrutaMensal, &R::SetReceitaBrutaMensal),
    };
    return campos;
}

const CamposTXT<IdentificacaoAR> &RegistroIdentificacaoARTXT::Campos()
{
    using C = CampoTXT<IdentificacaoAR>;
    using I = IdentificacaoAR;
    static const CamposTXT<I> campos {
        C::Texto("CD_ATIV", &I::GetCodigo, &I::SetCodigo),
        C::Texto("NM_IMOVEL", &I::GetNomeImovel, &I::SetNomeImovel),
        C::Texto("NM_LOCAL", &I::GetLocalizacaoImovel, &I::SetLocalizacaoImovel),
        C::Valor("QT_AREA", &I::GetArea, &I::SetArea),
        C::Valor("PC_PARTIC", &I::GetParticipacao, &I::SetParticipacao),
        C::Texto("CD_EXPLOR", &I::GetCondicaoExploracao, &I::SetCondicaoExploracao),
        C::Texto("NR_INCRA", &I::GetNumeroDVN, &I::SetNumeroDVN),
    };
    return campos;
}

const CamposTXT<RebanhoAR> &RegistroRebanhoARTXT::Campos()
{
    using C = CampoTXT<RebanhoAR>;
    using R = RebanhoAR;
    static const CamposTXT<R> campos {
        C::Inteiro("CD_ESPEC", &R::GetCodigo, &R::SetCodigo, PrimeiraEspecie, RebanhoAR::QuantidadeEspecies),
        C::Valor("QT_INIC", &R::GetEstoqueInicial, &R::SetEstoqueInicial),
        C::Valor("QT_COMPRA", &R::GetAquisicoes, &R::SetAquisicoes),
        C::Valor("QT_NASCIM ", &R::GetNascidos, &R::SetNascidos),
        C::Valor("QT_PERDA", &R::GetConsumosPerdas, &R::SetConsumosPerdas),
        C::Valor("QT_VENDA", &R::GetVendas, &R::SetVendas),
        C::Calculado("QT_ESTFINAL", &R::GetEstoqueFinal),
    };
    return campos;
}

// A rural asset without a code leaves the code's columns blank.
const CamposTXT<BemAR> &RegistroBensARTXT::Campos()
{
    using C = CampoTXT<BemAR>;
    static const CamposTXT<BemAR> campos {
        C::Texto("TX_BEM", &BemAR::GetDiscriminacao, &BemAR::SetDiscriminacao),
        C::NumeroOpcional("CD_BEMAR", &BemAR::GetCodigo, &BemAR::SetCodigo),
        C::Valor("VR_BEM", &BemAR::GetValorAnoAtual, &BemAR::SetValorAnoAtual),
        C::Inteiro("CD_PAIS", &BemAR::GetPaisBem, &BemAR::SetPaisBem),
    };
    return campos;
}

const CamposTXT<DividaAR> &RegistroDividasARTXT::Campos()
{
    using C = CampoTXT<DividaAR>;
    using D = DividaAR;
    static const CamposTXT<D> campos {
        C::Texto("TX_DIVIDA", &D::GetDiscriminacao, &D::SetDiscriminacao),
        C::Valor("VR_DIVATE", &D::GetContraidaAnoAnterior, &D::SetContraidaAnoAnterior),
        C::Valor("VR_DIVATU", &D::GetContraidaAnoAtual, &D::SetContraidaAnoAtual),
        C::Valor("VR_DIVPAG", &D::GetPagaAnoAtual, &D::SetPagaAnoAtual),
    };
    return campos;
}

const CamposTXT<ReceitaDespesaExteriorAR> &RegistroReceitasDespesasExteriorARTXT::Campos()
{
    using C = CampoTXT<ReceitaDespesaExteriorAR>;
    using R = ReceitaDespesaExteriorAR;
    static const CamposTXT<R> campos {
        C::Inteiro("CD_PAIS", &R::GetCodigoPais, &R::SetCodigoPais),
        C::Valor("RECEITABRUTA", &R::GetReceitaBrutaTotal, &R::SetReceitaBrutaTotal),
        C::Valor("DESPCUSTEIO", &R::GetDespesaCusteioInvestimento, &R::SetDespesaCusteioInvestimento),
        C::Calculado("RESORIGINAL", &R::GetResultadoIOriginal),
        C::Valor("RESDOLAR", &R::GetResultadoDolar, &R::SetResultadoDolar),
    };
    return campos;
}

std::unique_ptr<ListaRegistros> FabricaDeclaracaoCentralTXT::GerarRegistrosResultadoAR(Declaracao &declaracao)
{
    auto registros = std::make_unique<ListaRegistros>();
    const IdDeclaracao &id = declaracao.GetIdDeclaracao();
    for (const bool exterior : Lados) {
        auto registro = RegistroDaDeclaracao(declaracao, CodigoResultado, true);
        registro->ObterCampo("IN_EXTERIOR").SetConteudoInteiro(exterior ? 1 : 0);
        CadastroResultadoAR &resultados = declaracao.Cadastro<CadastroResultadoAR>();
        GravarCampos(*registro, CamposResultado(),
                     LadoResultado {resultados.Recuperar(id, exterior), &id, exterior, &resultados});
        registros->Adicionar(std::move(registro));
    }
    return registros;
}

// A record of either side goes to its month: only Brasil has months.
void FabricaDeclaracaoCentralTXT::LerReceitasDespesasAR(const ListaRegistros &registros,
                                                        IIteratorReceitasDespesasAR &meses)
{
    for (const TRegistroTXT *registro : registros.Itens()) {
        ReceitaDespesaAR lido;
        LerCampos(*registro, RegistroReceitasDespesasARTXT::Campos(), lido, {"NR_MES"});
        LerCampos(*registro, RegistroReceitasDespesasARTXT::Campos(),
                  MesDoRegistro(*registro, meses, lido.GetMes()));
    }
}

void FabricaDeclaracaoCentralTXT::LerResultadoAR(const ListaRegistros &registros, ResultadoAR &resultado,
                                                 const IdDeclaracao &id, bool exterior)
{
    for (const TRegistroTXT *registro : registros.Itens()) {
        if (LadoDoRegistro(*registro) != exterior)
            continue;
        resultado.SetPais(AtividadeRural::Pais(exterior));
        LadoResultado lado {&resultado, &id, exterior};
        LerCampos(*registro, CamposResultado(), lado);
    }
}

// Last year's properties; an area or share that no longer reads is left to be typed again.
ItensLidos<IdentificacaoAR> RegistroIdentificacaoARAnteriorTXT::Ler(const ListaRegistros &registros,
                                                                    bool exterior)
{
    return LerDoLado<RegistroIdentificacaoARAnteriorTXT>(
        registros, exterior, [](const TRegistroTXT &registro, IdentificacaoAR &item) {
            const CamposTXT<IdentificacaoAR> &campos = Campos();
            LerCampos(registro, campos, item, {"CD_ATIV", "NM_IMOVEL", "NM_LOCAL"});
            for (const char *campo : {"QT_AREA", "PC_PARTIC"}) {
                try {
                    LerCampos(registro, campos, item, {campo});
                } catch (const std::exception &) {
                }
            }
            LerCampos(registro, campos, item, {"CD_EXPLOR", "NR_INCRA"});
        });
}

// Last year's closing stock opens this year's herd; a herd that ended empty is not carried.
ItensLidos<RebanhoAR> RegistroRebanhoARAnteriorTXT::Ler(const ListaRegistros &registros, bool exterior)
{
    return LerDoLado<RegistroRebanhoARAnteriorTXT>(
        registros, exterior,
        [](const TRegistroTXT &registro, RebanhoAR &rebanho) {
            LerCampos(registro, Campos(), rebanho, {"CD_ESPEC"});
            rebanho.SetEstoqueInicial(Decimal(registro, "QT_ESTFINAL"));
        },
        [](const TRegistroTXT &registro) { return Decimal(registro, "QT_ESTFINAL") > 0; });
}

// Last year's rural assets come without their value, to be typed for this year.
ItensLidos<BemAR> RegistroBensARAnteriorTXT::Ler(const ListaRegistros &registros, bool exterior)
{
    return LerDoLado<RegistroBensARAnteriorTXT>(
        registros, exterior, [](const TRegistroTXT &registro, BemAR &bem) {
            LerCampos(registro, Campos(), bem, {"TX_BEM", "CD_BEMAR", "CD_PAIS"});
        });
}

// Only what was still owed at the end of last year, with its description alone.
ItensLidos<DividaAR> RegistroDividasARAnteriorTXT::Ler(const ListaRegistros &registros, bool exterior)
{
    return LerDoLado<RegistroDividasARAnteriorTXT>(
        registros, exterior,
        [](const TRegistroTXT &registro, DividaAR &divida) {
            LerCampos(registro, Campos(), divida, {"TX_DIVIDA"});
        },
        [](const TRegistroTXT &registro) {
            const double divida = Decimal(registro, "VR_DIVATU");
            return divida > 0 && Decimal(registro, "VR_DIVPAG") < divida;
        });
}

} // namespace zirk
