#include "printing/statements/TfrImpressaoRendaVariavel.h"

#include "facade/IFachadaZirk.h"
#include "model/common/Formatador.h"
#include "model/common/IdDeclaracao.h"
#include "model/variableincome/FamiliaRendaVariavel.h"
#include "printing/NomesImpressos.h"

#include <functional>

namespace zirk {

using namespace relatorio;

namespace {

struct LinhaDeMercado
{
    const char *rotulo;
    const char *sufixo;
    double (GanhosLiquidosPerdas::*valor)() const;
};

const LinhaDeMercado Mercados[] = {
    {"Mercado à vista - Ações", "MVAcoes", &GanhosLiquidosPerdas::GetMercVistaAcoes},
    {"Mercado à vista - Ouro", "MVOuro", &GanhosLiquidosPerdas::GetMercVistaOuro},
    {"Mercado à vista - Ouro ativo financeiro fora de bolsa", "MVOurofora",
     &GanhosLiquidosPerdas::GetMercVistaOuroFora},
    {"Mercado de opções - Ações", "MOAcoes", &GanhosLiquidosPerdas::GetMercOpcoesAcoes},
    {"Mercado de opções - Ouro", "MOOuro", &GanhosLiquidosPerdas::GetMercOpcoesOuro},
    {"Mercado de opções - Fora de bolsa", "MOFora", &GanhosLiquidosPerdas::GetMercOpcoesForaBolsa},
    {"Mercado de opções - Outros", "MOOutros", &GanhosLiquidosPerdas::GetMercOpcoesOutros},
    {"Mercado futuro - Dolar dos EUA", "MFDolar", &GanhosLiquidosPerdas::GetMercFuturoDolarEUA},
    {"Mercado futuro - Índices", "MFIndices", &GanhosLiquidosPerdas::GetMercFuturoIndices},
    {"Mercado futuro - Juros", "MFJuros", &GanhosLiquidosPerdas::GetMercFuturoJuros},
    {"Mercado futuro - Outros", "MFOutros", &GanhosLiquidosPerdas::GetMercFuturoOutros},
    {"Mercado a termo - Ações/Ouro", "MTAcoesOuro", &GanhosLiquidosPerdas::GetMercTermoAcoesOuro},
    {"Mercado a termo - Outros", "MTOutros", &GanhosLiquidosPerdas::GetMercTermoOutros},
};

using CalculoDoMes = double (IFachadaZirk::*)(const IdDeclaracao &, int);

// A computed row of both columns; without computations, the fixed rates.
struct LinhaDeResultado
{
    const char *rotulo;
    const char *sufixo;
    CalculoDoMes comuns;
    CalculoDoMes dayTrade;
};

const LinhaDeResultado Resultados[] = {
    {"RESULTADO LÍQUIDO DO MÊS", "ResultadoLiquidoMes", &IFachadaZirk::CalcularResultadoMesOpComuns,
     &IFachadaZirk::CalcularResultadoMesDayTrade},
    {"Resultado negativo até o mês anterior", "ResultadoNegativo",
     &IFachadaZirk::CalcularResultNegAteMesAnteriorOpComuns,
     &IFachadaZirk::CalcularResultNegAteMesAnteriorOpDayTrade},
    {"BASE DE CÁLCULO DO IMPOSTO", "BaseCalculo", &IFachadaZirk::CalcularBaseCalculoMesOpComuns,
     &IFachadaZirk::CalcularBaseCalculoMesDayTrade},
    {"Prejuízo a compensar", "Prejuizo", &IFachadaZirk::CalcularPrejuizoCompensarMesOpComuns,
     &IFachadaZirk::CalcularPrejuizoCompensarMesDayTrade},
    {"Alíquota do imposto", "Aliquota", nullptr, nullptr},
    {"IMPOSTO DEVIDO", "ImpostoDevido", &IFachadaZirk::CalcularImpostoDevidoMesOpComuns,
     &IFachadaZirk::CalcularImpostoDevidoMesDayTrade},
};

// A row of the consolidation: computed by the facade, or read from the month itself.
struct LinhaDeConsolidacao
{
    const char *rotulo;
    const char *campo;
    CalculoDoMes calculo;
    double (RendaVariavel::*doMes)() const;
};

const LinhaDeConsolidacao Consolidacao[] = {
    {"Total do imposto devido", "TotalImpostoDevido", &IFachadaZirk::CalcularTotalImpostoDevidoMes, nullptr},
    {"IR fonte de day-trade do mês", "IRFonteMes", nullptr, &RendaVariavel::GetIRFonteDayTradeMes},
    {"IR fonte de day-trade dos meses anteriores", "IRFonteAnterior",
     &IFachadaZirk::CalcularIRFonteMesesAnterioresDayTrade, nullptr},
    {"IR fonte de day-trade a compensar", "IRFonteCompensar",
     &IFachadaZirk::CalcularIRFonteDayTradeACompensar, nullptr},
    {"Imposto renda na fonte (Lei nº 11.033, de 2004)", "IRFonteLei",
     &IFachadaZirk::ObterImpostoRendaFonteLeiMes, nullptr},
    {"Imposto a pagar", "ImpostoaPagar", &IFachadaZirk::CalcularImpostoAPagarMes, nullptr},
    {"Imposto pago", "ImpostoPago", nullptr, &RendaVariavel::GetImpostoPago},
};

struct Coluna
{
    const char *prefixo;
    CalculoDoMes calculo;
    const char *taxa;
};

constexpr double LarguraRotulo = 50;
constexpr double LarguraColuna = 25;

Linha LinhaDeDuasColunas(const std::string &rotulo, const std::string &sufixo, bool centrada = false)
{
    Celula comuns = Celula::Campo("OC" + sufixo).Largura(LarguraColuna);
    Celula dayTrade = Celula::Campo("DT" + sufixo).AteOFim();
    return Linha {Celula::Rotulo(rotulo).Largura(LarguraRotulo),
                  centrada ? comuns.Centro() : comuns.Direita(),
                  centrada ? dayTrade.Centro() : dayTrade.Direita()};
}

Banda BlocoDoMes()
{
    Banda bloco {
        Linha {Celula::Rotulo("GANHOS LÍQUIDOS OU PERDAS -").Negrito(), Celula::Campo("Mes").Negrito(),
               Celula::Rotulo("(Valores em Reais)").AteOFim().Direita()}
            .ReguaAbaixo(),
        Linha {Celula::Rotulo("TIPO DE MERCADO/ATIVO").Negrito().Largura(LarguraRotulo),
               Celula::Rotulo("OPERAÇÕES COMUNS").Negrito().Largura(LarguraColuna).Direita(),
               Celula::Rotulo("OPERAÇÕES DAY-TRADE").Negrito().AteOFim().Direita()}
            .ReguaAbaixo(),
    };
    for (const LinhaDeMercado &mercado : Mercados)
        bloco.push_back(LinhaDeDuasColunas(mercado.rotulo, mercado.sufixo));
    bool primeira = true;
    for (const LinhaDeResultado &resultado : Resultados) {
        Linha linha = LinhaDeDuasColunas(resultado.rotulo, resultado.sufixo, resultado.comuns == nullptr);
        bloco.push_back(primeira ? linha.ReguaAcima() : linha);
        primeira = false;
    }
    bloco.push_back(Linha {Celula::Rotulo("CONSOLIDAÇÃO DO MÊS").Negrito().AteOFim()}.ReguaAcima());
    for (const LinhaDeConsolidacao &linha : Consolidacao)
        bloco.push_back(Linha {Celula::Rotulo(linha.rotulo).Largura(LarguraRotulo + LarguraColuna),
                               Celula::Campo(linha.campo).AteOFim().Direita()});
    return bloco;
}

} // namespace

TfrImpressaoRendaVariavel::TfrImpressaoRendaVariavel(IFachadaZirk &fachada)
    : ImpressaoDemonstrativo(fachada)
{
}

std::shared_ptr<CamposPorNome> TfrImpressaoRendaVariavel::Campos(const IdDeclaracao &id)
{
    std::shared_ptr<IIteratorRendaVariavel> meses = m_fachada.RecuperarRendaVariavel(id);
    auto campos = std::make_shared<CamposPorNome>([meses] { return meses->Quantidade(); });
    IFachadaZirk &fachada = m_fachada;
    // Record k is month k + 1; a month the list does not hold answers an empty text.
    auto doMes = [meses](std::function<std::string(const RendaVariavel &, int)> valor) {
        return [meses, valor](int registro) -> std::string {
            const RendaVariavel *mes = meses->BuscarPorMes(registro + 1);
            return mes ? valor(*mes, registro + 1) : std::string();
        };
    };
    campos->Campo("Mes", doMes([](const RendaVariavel &, int mes) {
                      return std::string(MesesPorExtenso.at(mes - 1)) + "/" + "2006";
                  }));
    for (const LinhaDeMercado &mercado : Mercados) {
        campos->Campo("OC" + std::string(mercado.sufixo), doMes([&mercado](const RendaVariavel &m, int) {
                          return Formatador::FormatarValor((m.GetGCComuns().*mercado.valor)());
                      }));
        campos->Campo("DT" + std::string(mercado.sufixo), doMes([&mercado](const RendaVariavel &m, int) {
                          return Formatador::FormatarValor((m.GetGCDayTrade().*mercado.valor)());
                      }));
    }
    for (const LinhaDeResultado &resultado : Resultados) {
        // The rates are fixed by the law: 15% for common operations, 20% for day-trade.
        const Coluna colunas[] = {{"OC", resultado.comuns, "15%"}, {"DT", resultado.dayTrade, "20%"}};
        for (const Coluna &coluna : colunas) {
            campos->Campo(coluna.prefixo + std::string(resultado.sufixo),
                          doMes([&fachada, id, coluna](const RendaVariavel &, int mes) {
                              return coluna.calculo
                                  ? Formatador::FormatarValor((fachada.*coluna.calculo)(id, mes))
                                  : std::string(coluna.taxa);
                          }));
        }
    }
    for (const LinhaDeConsolidacao &linha : Consolidacao) {
        campos->Campo(linha.campo, doMes([&fachada, id, &linha](const RendaVariavel &m, int mes) {
                          return Formatador::FormatarValor(linha.calculo ? (fachada.*linha.calculo)(id, mes)
                                                                         : (m.*linha.doMes)());
                      }));
    }
    return campos;
}

std::optional<Relatorio> TfrImpressaoRendaVariavel::Montar(const IdDeclaracao &id)
{
    if (!m_fachada.RecuperarRendaVariavel(id)->TemValores())
        return std::nullopt;
    Relatorio relatorio = NovoRelatorio(id, "Renda Variável", "RESUMO DE APURAÇÃO - RENDA VARIÁVEL");
    Lista meses("jitpRendaVariavel", Campos(id));
    meses.Detalhe(BlocoDoMes());
    relatorio.Adicionar(Secao("srRendaVariavel").ComLista(std::move(meses)));
    return relatorio;
}

bool TfrImpressaoRendaVariavel::Imprimir(const IdDeclaracao &id, IVisualizacaoImpressao &visualizacao)
{
    return Enviar(Montar(id), visualizacao);
}

int TfrImpressaoRendaVariavel::GravarPdf(const IdDeclaracao &id, const std::string &caminho)
{
    return Gravar(Montar(id), caminho);
}

} // namespace zirk
