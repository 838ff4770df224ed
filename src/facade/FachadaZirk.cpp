#include "facade/FachadaZirk.h"

#include "facade/Controladores.h"
#include "facade/FabricaZirk.h"
#include "model/common/Texto.h"
#include "model/declaration/RepositorioProcuradorAusente.h"
#include "store/core/IRepositorioZirkXML.h"

#include <utility>

namespace zirk {

namespace {

// Empty until the first request; released when the program ends.
std::shared_ptr<IFachadaZirk> &Instancia()
{
    static std::shared_ptr<IFachadaZirk> instancia;
    return instancia;
}

} // namespace

FachadaZirk::FachadaZirk() = default;
FachadaZirk::~FachadaZirk() = default;

std::shared_ptr<IFachadaZirk> FachadaZirk::ObterInstancia()
{
    if (!Instancia()) {
        // Installed only once whole: a store that could not start leaves no half-made facade, and
        // the next request tries again.
        auto nova = std::make_shared<FachadaZirk>();
        FabricaZirk::MontarFachada(*nova);
        Instancia() = std::move(nova);
    }
    return Instancia();
}

std::shared_ptr<IFachadaZirk> FachadaZirk::SubstituirInstancia(std::shared_ptr<IFachadaZirk> fachada)
{
    std::swap(Instancia(), fachada);
    return fachada;
}

ControladorSaida &FachadaZirk::Instalado(const std::unique_ptr<ControladorSaida> &controlador)
{
    if (!controlador)
        throw Exception(RepositorioProcuradorAusente::Mensagem);
    return *controlador;
}

void FachadaZirk::ExcluirDependente(const IdDeclaracao &id, Dependente *dependente)
{
    // A person's items in the demonstratives go by the first eight characters of the CPF.
    const std::string prefixo = Texto::Copiar(dependente->GetCPF(), 0, 8);
    ExcluirVariacoesCambiaisDoContribuinte(id, prefixo);
    SalvarVariacaoCambial(id);
    Instalado(m_dependente)->Excluir(id, dependente);
}

bool FachadaZirk::TemValoresReceitasDespesasAR(const IdDeclaracao &id)
{
    return CalcularTotalReceitaBrutaAR(id) > 0 || CalcularTotalDespesaCusteioInvestimentoAR(id) > 0
        || CalcularTotalReceitaBrutaExteriorAR(id) > 0
        || CalcularTotalDespesaCusteioInvestimentoExteriorAR(id) > 0;
}

void FachadaZirk::SetControladorIdentificacao(std::unique_ptr<ControladorIdentificacao> controlador)
{
    m_identificacao = std::move(controlador);
}

void FachadaZirk::SetControladorConjuge(std::unique_ptr<ControladorConjuge> controlador)
{
    m_conjuge = std::move(controlador);
}

void FachadaZirk::SetControladorDependente(std::unique_ptr<ControladorDependente> controlador)
{
    m_dependente = std::move(controlador);
}

void FachadaZirk::SetControladorAlimentando(std::unique_ptr<ControladorAlimentando> controlador)
{
    m_alimentando = std::move(controlador);
}

void FachadaZirk::SetControladorSaida(std::unique_ptr<ControladorSaida> controlador)
{
    m_saida = std::move(controlador);
}

void FachadaZirk::SetControladorRendPJ(std::unique_ptr<ControladorRendPJ> controlador)
{
    m_rendPJ = std::move(controlador);
}

void FachadaZirk::SetControladorPagamentos(std::unique_ptr<ControladorPagamentos> controlador)
{
    m_pagamentos = std::move(controlador);
}

void FachadaZirk::SetControladorInventariante(std::unique_ptr<ControladorInventariante> controlador)
{
    m_inventariante = std::move(controlador);
}

void FachadaZirk::SetControladorBens(std::unique_ptr<ControladorBens> controlador)
{
    m_bens = std::move(controlador);
}

void FachadaZirk::SetControladorEleicoes(std::unique_ptr<ControladorEleicoes> controlador)
{
    m_eleicoes = std::move(controlador);
}

void FachadaZirk::SetControladorRendaVariavel(std::unique_ptr<ControladorRendaVariavel> controlador)
{
    m_rendaVariavel = std::move(controlador);
}

void FachadaZirk::SetControladorRendaVariavelPlanilha(
    std::unique_ptr<ControladorRendaVariavelPlanilha> controlador)
{
    m_rendaVariavelPlanilha = std::move(controlador);
}

void FachadaZirk::SetControladorDividas(std::unique_ptr<ControladorDividas> controlador)
{
    m_dividas = std::move(controlador);
}

void FachadaZirk::SetControladorGanhosCapital(std::unique_ptr<ControladorGanhosCapital> controlador)
{
    m_ganhosCapital = std::move(controlador);
}

void FachadaZirk::SetControladorRendimentoPFExterior(
    std::unique_ptr<ControladorRendimentoPFExterior> controlador)
{
    m_rendimentoPFExterior = std::move(controlador);
}

void FachadaZirk::SetControladorIdentificacaoAR(std::unique_ptr<ControladorIdentificacaoAR> controlador)
{
    m_identificacaoAR = std::move(controlador);
}

void FachadaZirk::SetControladorRendEspecificacao(std::unique_ptr<ControladorRendEspecificacao> controlador)
{
    m_rendEspecificacao = std::move(controlador);
}

void FachadaZirk::SetControladorRendLucrosDividendos(
    std::unique_ptr<ControladorRendLucrosDividendos> controlador)
{
    m_rendLucrosDividendos = std::move(controlador);
}

void FachadaZirk::SetControladorBensAR(std::unique_ptr<ControladorBensAR> controlador)
{
    m_bensAR = std::move(controlador);
}

void FachadaZirk::SetControladorDividasAR(std::unique_ptr<ControladorDividasAR> controlador)
{
    m_dividasAR = std::move(controlador);
}

void FachadaZirk::SetControladorRebanhoAR(std::unique_ptr<ControladorRebanhoAR> controlador)
{
    m_rebanhoAR = std::move(controlador);
}

void FachadaZirk::SetControladorReceitasDespesasAR(std::unique_ptr<ControladorReceitasDespesasAR> controlador)
{
    m_receitasDespesasAR = std::move(controlador);
}

void FachadaZirk::SetControladorReceitasDespesasExteriorAR(
    std::unique_ptr<ControladorReceitasDespesasExteriorAR> controlador)
{
    m_receitasDespesasExteriorAR = std::move(controlador);
}

void FachadaZirk::SetControladorResultadoAR(std::unique_ptr<ControladorResultadoAR> controlador)
{
    m_resultadoAR = std::move(controlador);
}

void FachadaZirk::SetControladorVariacaoCambial(std::unique_ptr<ControladorVariacaoCambial> controlador)
{
    m_variacaoCambial = std::move(controlador);
}

Contribuinte *FachadaZirk::RecuperarContribuinte(const IdDeclaracao &id)
{
    return Instalado(m_identificacao).Contribuintes().Recuperar(id);
}

void FachadaZirk::SalvarContribuinte(const IdDeclaracao &id)
{
    Instalado(m_identificacao).Contribuintes().Salvar(id);
}

IteratorTabela FachadaZirk::RecuperarTabelaNaturezaOcupacao()
{
    return Instalado(m_identificacao).Tabelas().ObterNaturezaOcupacao();
}

IteratorTabela FachadaZirk::RecuperarTabelaOcupacaoPrincipal()
{
    return Instalado(m_identificacao).Tabelas().ObterOcupacaoPrincipal();
}

IteratorRepresentacao FachadaZirk::RecuperarTabelaRepresentacoes()
{
    return Instalado(m_identificacao).Tabelas().ObterRepresentacoes();
}

IteratorCEP FachadaZirk::RecuperarTabelaCeps()
{
    return Instalado(m_identificacao).Tabelas().ObterCeps();
}

IteratorTabela FachadaZirk::RecuperarTabelaUFs()
{
    return Instalado(m_identificacao).Tabelas().ObterUFs();
}

IteratorTabela FachadaZirk::RecuperarTabelaMunicipios()
{
    return Instalado(m_identificacao).Tabelas().ObterMunicipios();
}

IteratorTabela FachadaZirk::RecuperarTabelaPaises()
{
    return Instalado(m_identificacao).Tabelas().ObterPaises();
}

IteratorTabela FachadaZirk::RecuperarTabelaTipoLogradouros()
{
    return Instalado(m_identificacao).Tabelas().ObterTipoLogradouros();
}

IteratorTabela FachadaZirk::RecuperarTabelaDependencias()
{
    return Instalado(m_identificacao).Tabelas().ObterDependencias();
}

IteratorTabela FachadaZirk::RecuperarTabelaTipoBens()
{
    return Instalado(m_identificacao).Tabelas().ObterTipoBens();
}

IteratorTabela FachadaZirk::RecuperarTabelaTipoBensAR()
{
    return Instalado(m_identificacao).Tabelas().ObterTipoBensAR();
}

IteratorTabela FachadaZirk::RecuperarTabelaTipoDivida()
{
    return Instalado(m_identificacao).Tabelas().ObterTipoDivida();
}

IteratorTabela FachadaZirk::RecuperarTabelaTipoPagamentos()
{
    return Instalado(m_identificacao).Tabelas().ObterTipoPagamentos();
}

IteratorTabela FachadaZirk::RecuperarTabelaTipoAtividadesRurais()
{
    return Instalado(m_identificacao).Tabelas().ObterTipoAtividadesRurais();
}

IteratorTabela FachadaZirk::RecuperarTabelaCondicoesExploracao()
{
    return Instalado(m_identificacao).Tabelas().ObterCondicoesExploracao();
}

IteratorTabela FachadaZirk::RecuperarTabelaBancos()
{
    return Instalado(m_identificacao).Tabelas().ObterBancos();
}

IteratorTabela FachadaZirk::RecuperarTabelaBancosDebito()
{
    return Instalado(m_identificacao).Tabelas().ObterBancosDebito();
}

std::shared_ptr<IIteratorDependentes> FachadaZirk::RecuperarDependentes(const IdDeclaracao &id, int ordenacao)
{
    return Instalado(m_dependente)->Recuperar(id, ordenacao);
}

void FachadaZirk::SalvarDependentes(const IdDeclaracao &id)
{
    Instalado(m_dependente)->Salvar(id);
}

void FachadaZirk::IncluirDependente(const IdDeclaracao &id, std::unique_ptr<Dependente> dependente)
{
    Instalado(m_dependente)->Incluir(id, std::move(dependente));
}

void FachadaZirk::AtualizarDependente(const IdDeclaracao &id, Dependente *dependente)
{
    Instalado(m_dependente)->Atualizar(id, dependente);
}

Dependente *FachadaZirk::RecuperarDependentePorChave(const IdDeclaracao &id, int chave)
{
    return Instalado(m_dependente)->BuscarPorChave(id, chave);
}

double FachadaZirk::CalcularDeducaoDependentes(const IdDeclaracao &id)
{
    return Instalado(m_dependente)->CalcularDeducaoDependentes(id);
}

std::shared_ptr<IIteratorAlimentandos> FachadaZirk::RecuperarAlimentandos(const IdDeclaracao &id)
{
    return Instalado(m_alimentando)->Recuperar(id);
}

void FachadaZirk::SalvarAlimentandos(const IdDeclaracao &id)
{
    Instalado(m_alimentando)->Salvar(id);
}

void FachadaZirk::IncluirAlimentando(const IdDeclaracao &id, std::unique_ptr<Alimentando> alimentando)
{
    Instalado(m_alimentando)->Incluir(id, std::move(alimentando));
}

void FachadaZirk::AtualizarAlimentando(const IdDeclaracao &id, Alimentando *alimentando)
{
    Instalado(m_alimentando)->Atualizar(id, alimentando);
}

void FachadaZirk::ExcluirAlimentando(const IdDeclaracao &id, Alimentando *alimentando)
{
    Instalado(m_alimentando)->Excluir(id, alimentando);
}

Alimentando *FachadaZirk::RecuperarAlimentandoPorChave(const IdDeclaracao &id, int chave)
{
    return Instalado(m_alimentando)->BuscarPorChave(id, chave);
}

double FachadaZirk::CalcularTotalDecimoTerceiroPJ(const IdDeclaracao &id, bool dependentes)
{
    return Instalado(m_rendPJ).CalcularTotalDecimoTerceiroPJ(id, dependentes);
}

double FachadaZirk::CalcularTotalPrevidenciaOficialPJ(const IdDeclaracao &id, bool dependentes)
{
    return Instalado(m_rendPJ)->CalcularTotalPrevidenciaOficial(id, dependentes);
}

double FachadaZirk::CalcularTotalImpostoRetidoFontePJ(const IdDeclaracao &id, bool dependentes)
{
    return Instalado(m_rendPJ)->CalcularTotalImpostoRetidoFonte(id, dependentes);
}

double FachadaZirk::CalcularTotalRendimentosPJ(const IdDeclaracao &id, bool dependentes)
{
    return Instalado(m_rendPJ)->CalcularTotalRendimentos(id, dependentes);
}

std::string FachadaZirk::ObterCNPJMaiorFontePagadora(const IdDeclaracao &id, bool dependentes)
{
    return Instalado(m_rendPJ)->ObterPrincipalFontePagadora(id, dependentes);
}

std::shared_ptr<IIteratorRendPJ> FachadaZirk::RecuperarRendimentosPJ(const IdDeclaracao &id, bool dependentes)
{
    return Instalado(m_rendPJ)->Recuperar(id, dependentes);
}

void FachadaZirk::IncluirRendimentoPJ(const IdDeclaracao &id, std::unique_ptr<RendPJ> rendimento,
                                      bool dependentes)
{
    Instalado(m_rendPJ)->Incluir(id, std::move(rendimento), dependentes);
}

void FachadaZirk::SalvarRendimentosPJ(const IdDeclaracao &id, bool dependentes)
{
    Instalado(m_rendPJ)->Salvar(id, dependentes);
}

void FachadaZirk::ExcluirRendimentoPJ(const IdDeclaracao &id, RendPJ *rendimento, bool dependentes)
{
    Instalado(m_rendPJ)->Excluir(id, rendimento, dependentes);
}

double FachadaZirk::CalcularTotalBensAnoAnterior(const IdDeclaracao &id)
{
    return Instalado(m_bens)->CalcularTotalAnoAnterior(id);
}

double FachadaZirk::CalcularTotalBensAnoAtual(const IdDeclaracao &id)
{
    return Instalado(m_bens)->CalcularTotalAnoAtual(id);
}

std::shared_ptr<IIteratorBem> FachadaZirk::RecuperarBens(const IdDeclaracao &id, int ordenacao)
{
    return Instalado(m_bens)->Recuperar(id, ordenacao);
}

std::shared_ptr<IIteratorEleicoes> FachadaZirk::RecuperarEleicoes(const IdDeclaracao &id, int ordenacao)
{
    return Instalado(m_eleicoes)->Recuperar(id, ordenacao);
}

double FachadaZirk::CalcularTotalDoacoesEleitorais(const IdDeclaracao &id)
{
    return Instalado(m_eleicoes)->CalcularTotalDoacoes(id);
}

void FachadaZirk::IncluirBem(const IdDeclaracao &id, std::unique_ptr<Bem> bem)
{
    Instalado(m_bens)->Incluir(id, std::move(bem));
}

void FachadaZirk::IncluirEleicao(const IdDeclaracao &id, std::unique_ptr<Eleicao> eleicao)
{
    Instalado(m_eleicoes)->Incluir(id, std::move(eleicao));
}

void FachadaZirk::SalvarBens(const IdDeclaracao &id)
{
    Instalado(m_bens)->Salvar(id);
}

void FachadaZirk::SalvarEleicoes(const IdDeclaracao &id)
{
    Instalado(m_eleicoes)->Salvar(id);
}

void FachadaZirk::ExcluirBem(const IdDeclaracao &id, Bem *bem)
{
    Instalado(m_bens)->Excluir(id, bem);
}

void FachadaZirk::ExcluirEleicao(const IdDeclaracao &id, Eleicao *eleicao)
{
    Instalado(m_eleicoes)->Excluir(id, eleicao);
}

void FachadaZirk::AtualizarBem(const IdDeclaracao &id, Bem *bem)
{
    Instalado(m_bens)->Atualizar(id, bem);
}

void FachadaZirk::AtualizarEleicao(const IdDeclaracao &id, Eleicao *eleicao)
{
    Instalado(m_eleicoes)->Atualizar(id, eleicao);
}

void FachadaZirk::MudarOrdenacaoBens(const IdDeclaracao &id, int ordenacao)
{
    Instalado(m_bens)->MudarOrdenacao(id, ordenacao);
}

void FachadaZirk::MudarOrdenacaoEleicoes(const IdDeclaracao &id, int ordenacao)
{
    Instalado(m_eleicoes)->MudarOrdenacao(id, ordenacao);
}

Inventariante *FachadaZirk::RecuperarInventariante(const IdDeclaracao &id)
{
    return Instalado(m_inventariante)->Recuperar(id);
}

void FachadaZirk::SalvarInventariante(const IdDeclaracao &id)
{
    Instalado(m_inventariante)->Salvar(id);
}

Procurador *FachadaZirk::RecuperarProcurador(const IdDeclaracao &id)
{
    return Instalado(m_saida)->Recuperar(id);
}

void FachadaZirk::SalvarProcurador(const IdDeclaracao &id)
{
    Instalado(m_saida)->Salvar(id);
}

std::shared_ptr<IIteratorRendaVariavel> FachadaZirk::RecuperarRendaVariavel(const IdDeclaracao &id)
{
    return Instalado(m_rendaVariavel)->Recuperar(id);
}

std::shared_ptr<IIteratorRendaVariavelPlanilha>
FachadaZirk::RecuperarRendaVariavelPlanilha(const IdDeclaracao &id)
{
    return Instalado(m_rendaVariavelPlanilha)->Recuperar(id);
}

void FachadaZirk::SalvarRendaVariavel(const IdDeclaracao &id)
{
    Instalado(m_rendaVariavel)->Salvar(id);
}

void FachadaZirk::SalvarRendaVariavelPlanilha(const IdDeclaracao &id)
{
    Instalado(m_rendaVariavelPlanilha)->Salvar(id);
}

double FachadaZirk::CalcularResultadoMesOpComuns(const IdDeclaracao &id, int mes)
{
    return Instalado(m_rendaVariavel)->CalcularResultadoMesOpComuns(id, mes);
}

double FachadaZirk::CalcularResultadoMesDayTrade(const IdDeclaracao &id, int mes)
{
    return Instalado(m_rendaVariavel)->CalcularResultadoMesDayTrade(id, mes);
}

double FachadaZirk::CalcularBaseCalculoMesOpComuns(const IdDeclaracao &id, int mes)
{
    return Instalado(m_rendaVariavel)->CalcularBaseCalculoMesOpComuns(id, mes);
}

double FachadaZirk::CalcularBaseCalculoMesDayTrade(const IdDeclaracao &id, int mes)
{
    return Instalado(m_rendaVariavel)->CalcularBaseCalculoMesDayTrade(id, mes);
}

double FachadaZirk::CalcularResultNegAteMesAnteriorOpComuns(const IdDeclaracao &id, int mes)
{
    return Instalado(m_rendaVariavel)->CalcularResultNegAteMesAnteriorOpComuns(id, mes);
}

double FachadaZirk::CalcularResultNegAteMesAnteriorOpDayTrade(const IdDeclaracao &id, int mes)
{
    return Instalado(m_rendaVariavel)->CalcularResultNegAteMesAnteriorOpDayTrade(id, mes);
}

double FachadaZirk::CalcularPrejuizoCompensarMesOpComuns(const IdDeclaracao &id, int mes)
{
    return Instalado(m_rendaVariavel)->CalcularPrejuizoCompensarMesOpComuns(id, mes);
}

double FachadaZirk::CalcularPrejuizoCompensarMesDayTrade(const IdDeclaracao &id, int mes)
{
    return Instalado(m_rendaVariavel)->CalcularPrejuizoCompensarMesDayTrade(id, mes);
}

double FachadaZirk::CalcularImpostoDevidoMesOpComuns(const IdDeclaracao &id, int mes)
{
    return Instalado(m_rendaVariavel)->CalcularImpostoDevidoMesOpComuns(id, mes);
}

double FachadaZirk::CalcularImpostoDevidoMesDayTrade(const IdDeclaracao &id, int mes)
{
    return Instalado(m_rendaVariavel)->CalcularImpostoDevidoMesDayTrade(id, mes);
}

double FachadaZirk::CalcularTotalImpostoDevidoMes(const IdDeclaracao &id, int mes)
{
    return Instalado(m_rendaVariavel)->CalcularTotalImpostoDevidoMes(id, mes);
}

double FachadaZirk::CalcularIRFonteMesesAnterioresDayTrade(const IdDeclaracao &id, int mes)
{
    return Instalado(m_rendaVariavel)->CalcularIRFonteMesesAnterioresDayTrade(id, mes);
}

double FachadaZirk::CalcularIRFonteDayTradeACompensar(const IdDeclaracao &id, int mes)
{
    return Instalado(m_rendaVariavel)->CalcularIRFonteDayTradeACompensar(id, mes);
}

double FachadaZirk::CalcularImpostoAPagarMes(const IdDeclaracao &id, int mes)
{
    return Instalado(m_rendaVariavel)->CalcularImpostoAPagarMes(id, mes);
}

double FachadaZirk::ObterImpostoRendaFonteLeiMes(const IdDeclaracao &id, int mes)
{
    return Instalado(m_rendaVariavel)->ObterImpostoRendaFonteLeiMes(id, mes);
}

double FachadaZirk::CalcularTotalImpostoPagoRendaVariavel(const IdDeclaracao &id)
{
    return Instalado(m_rendaVariavel)->CalcularTotalImpostoPagoRendaVariavel(id);
}

double FachadaZirk::CalcularGanhosLiquidosRendaVariavel(const IdDeclaracao &id)
{
    return Instalado(m_rendaVariavel)->CalcularGanhosLiquidosRendaVariavel(id);
}

double FachadaZirk::CalcularTotalDividasAnoAnterior(const IdDeclaracao &id)
{
    return Instalado(m_dividas)->CalcularTotalAnoAnterior(id);
}

double FachadaZirk::CalcularTotalDividasAnoAtual(const IdDeclaracao &id)
{
    return Instalado(m_dividas)->CalcularTotalAnoAtual(id);
}

std::shared_ptr<IIteratorDivida> FachadaZirk::RecuperarDividas(const IdDeclaracao &id, int ordenacao)
{
    return Instalado(m_dividas)->Recuperar(id, ordenacao);
}

void FachadaZirk::IncluirDivida(const IdDeclaracao &id, std::unique_ptr<Divida> divida)
{
    Instalado(m_dividas)->Incluir(id, std::move(divida));
}

void FachadaZirk::SalvarDividas(const IdDeclaracao &id)
{
    Instalado(m_dividas)->Salvar(id);
}

void FachadaZirk::ExcluirDivida(const IdDeclaracao &id, Divida *divida)
{
    Instalado(m_dividas)->Excluir(id, divida);
}

void FachadaZirk::AtualizarDivida(const IdDeclaracao &id, Divida *divida)
{
    Instalado(m_dividas)->Atualizar(id, divida);
}

void FachadaZirk::MudarOrdenacaoDividas(const IdDeclaracao &id, int ordenacao)
{
    Instalado(m_dividas)->MudarOrdenacao(id, ordenacao);
}

void FachadaZirk::LimparGanhosCapital(const IdDeclaracao &id)
{
    Instalado(m_ganhosCapital)->LimparRepositorio(id);
}

void FachadaZirk::ExcluirGanhosCapitalDoContribuinte(const IdDeclaracao &id, const std::string &prefixoCPF)
{
    Instalado(m_ganhosCapital)->ExcluirBensDoContribuinte(id, prefixoCPF);
}

void FachadaZirk::SalvarGanhosCapital(const IdDeclaracao &id)
{
    Instalado(m_ganhosCapital)->SalvarBens(id);
}

bool FachadaZirk::PossuiBensGanhosCapital(const IdDeclaracao &id)
{
    return Instalado(m_ganhosCapital)->PossuiBens(id);
}

bool FachadaZirk::PossuiBensGanhosCapitalDoContribuinte(const IdDeclaracao &id, const std::string &prefixoCPF)
{
    return Instalado(m_ganhosCapital)->PossuiBensDoContribuinte(id, prefixoCPF);
}

std::vector<std::unique_ptr<TransportesGanhoCapital>>
FachadaZirk::RecuperarItensTransporteGanhosCapital(const IdDeclaracao &id)
{
    return Instalado(m_ganhosCapital)->RecuperarItensTransporte(id);
}

std::unique_ptr<TransportesGanhoCapital>
FachadaZirk::RecuperarTransportesGanhosCapital(const IdDeclaracao &id)
{
    return Instalado(m_ganhosCapital)->RecuperarTransportes(id);
}

void FachadaZirk::SalvarTransportesGanhosCapital(const IdDeclaracao &id)
{
    Instalado(m_ganhosCapital)->SalvarTransportes(id);
}

void FachadaZirk::IncluirTransporteGanhosCapital(const IdDeclaracao &id,
                                                 const TransportesGanhoCapital &transporte)
{
    Instalado(m_ganhosCapital)->IncluirTransporte(id, transporte);
}

std::shared_ptr<IIteratorBensImoveisGanhoCapital> FachadaZirk::RecuperarBensImoveis(const IdDeclaracao &id)
{
    return Instalado(m_ganhosCapital)->RecuperarBensImoveis(id);
}

void FachadaZirk::IncluirBemImovel(const IdDeclaracao &id, std::unique_ptr<BemImovelGanhoCapital> bem)
{
    Instalado(m_ganhosCapital)->IncluirBemImovel(id, std::move(bem));
}

void FachadaZirk::ExcluirBemImovel(const IdDeclaracao &id, BemImovelGanhoCapital *bem)
{
    Instalado(m_ganhosCapital)->ExcluirBemImovel(id, bem);
}

void FachadaZirk::SalvarBensImoveis(const IdDeclaracao &id)
{
    Instalado(m_ganhosCapital)->SalvarBensImoveis(id);
}

std::shared_ptr<IIteratorBensMoveisGanhoCapital> FachadaZirk::RecuperarBensMoveis(const IdDeclaracao &id)
{
    return Instalado(m_ganhosCapital)->RecuperarBensMoveis(id);
}

void FachadaZirk::SalvarBensMoveis(const IdDeclaracao &id)
{
    Instalado(m_ganhosCapital)->SalvarBensMoveis(id);
}

void FachadaZirk::IncluirBemMovel(const IdDeclaracao &id, std::unique_ptr<BemMovelGanhoCapital> bem)
{
    Instalado(m_ganhosCapital)->IncluirBemMovel(id, std::move(bem));
}

void FachadaZirk::ExcluirBemMovel(const IdDeclaracao &id, BemMovelGanhoCapital *bem)
{
    Instalado(m_ganhosCapital)->ExcluirBemMovel(id, bem);
}

std::shared_ptr<IIteratorParticipacoesGanhoCapital>
FachadaZirk::RecuperarParticipacoes(const IdDeclaracao &id)
{
    return Instalado(m_ganhosCapital)->RecuperarParticipacoes(id);
}

void FachadaZirk::IncluirParticipacao(const IdDeclaracao &id,
                                      std::unique_ptr<BemParticipacaoSocietariaGanhoCapital> bem)
{
    Instalado(m_ganhosCapital)->IncluirParticipacao(id, std::move(bem));
}

void FachadaZirk::ExcluirParticipacao(const IdDeclaracao &id, BemParticipacaoSocietariaGanhoCapital *bem)
{
    Instalado(m_ganhosCapital)->ExcluirParticipacao(id, bem);
}

void FachadaZirk::SalvarParticipacoes(const IdDeclaracao &id)
{
    Instalado(m_ganhosCapital)->SalvarParticipacoes(id);
}

ColecaoRendimentosPF *FachadaZirk::RecuperarRendimentosPFExterior(const IdDeclaracao &id, bool dependentes)
{
    return Instalado(m_rendimentoPFExterior)->Recuperar(id, dependentes);
}

void FachadaZirk::SalvarRendimentosPFExterior(const IdDeclaracao &id, bool dependentes)
{
    Instalado(m_rendimentoPFExterior)->Salvar(id, dependentes);
}

double FachadaZirk::CalcularTotalRendPF(const IdDeclaracao &id, bool dependentes)
{
    return Instalado(m_rendimentoPFExterior)->CalcularTotalRendPF(id, dependentes);
}

double FachadaZirk::CalcularTotalRendExterior(const IdDeclaracao &id, bool dependentes)
{
    return Instalado(m_rendimentoPFExterior)->CalcularTotalRendExterior(id, dependentes);
}

double FachadaZirk::CalcularTotalPrevidenciaOficialPF(const IdDeclaracao &id, bool dependentes)
{
    return Instalado(m_rendimentoPFExterior)->CalcularTotalPrevidenciaOficial(id, dependentes);
}

double FachadaZirk::CalcularTotalDeducaoDependentesMensal(const IdDeclaracao &id, bool dependentes)
{
    return Instalado(m_rendimentoPFExterior)->CalcularTotalDeducaoDependentes(id, dependentes);
}

double FachadaZirk::CalcularTotalPensaoAlimenticia(const IdDeclaracao &id, bool dependentes)
{
    return Instalado(m_rendimentoPFExterior)->CalcularTotalPensaoAlimenticia(id, dependentes);
}

double FachadaZirk::CalcularTotalLivroCaixa(const IdDeclaracao &id, bool dependentes)
{
    return Instalado(m_rendimentoPFExterior)->CalcularTotalLivroCaixa(id, dependentes);
}

double FachadaZirk::CalcularTotalCarneLeao(const IdDeclaracao &id, bool dependentes)
{
    return Instalado(m_rendimentoPFExterior)->CalcularTotalCarneLeao(id, dependentes);
}

bool FachadaZirk::TemValoresRendimentosPFExterior(const IdDeclaracao &id, bool dependentes)
{
    return Instalado(m_rendimentoPFExterior)->TemValores(id, dependentes);
}

bool FachadaZirk::TemValoresRendaVariavelPlanilha(const IdDeclaracao &id)
{
    return Instalado(m_rendaVariavelPlanilha)->TemValores(id);
}

Conjuge *FachadaZirk::RecuperarConjuge(const IdDeclaracao &id)
{
    return Instalado(m_conjuge)->Recuperar(id);
}

void FachadaZirk::SalvarConjuge(const IdDeclaracao &id)
{
    Instalado(m_conjuge)->Salvar(id);
}

double FachadaZirk::CalcularTotalRendimentosConjuge(const IdDeclaracao &id)
{
    return Instalado(m_conjuge).CalcularTotalRendimentosConjuge(id);
}

double FachadaZirk::CalcularTotalPagamentos(const IdDeclaracao &id)
{
    return Instalado(m_pagamentos)->CalcularTotalValorPago(id);
}

std::shared_ptr<IIteratorPagamento> FachadaZirk::RecuperarPagamentos(const IdDeclaracao &id, int ordenacao)
{
    return Instalado(m_pagamentos)->Recuperar(id, ordenacao);
}

void FachadaZirk::IncluirPagamento(const IdDeclaracao &id, std::unique_ptr<Pagamento> pagamento)
{
    Instalado(m_pagamentos)->Incluir(id, std::move(pagamento));
}

void FachadaZirk::SalvarPagamentos(const IdDeclaracao &id)
{
    Instalado(m_pagamentos)->Salvar(id);
}

void FachadaZirk::ExcluirPagamento(const IdDeclaracao &id, Pagamento *pagamento)
{
    Instalado(m_pagamentos)->Excluir(id, pagamento);
}

void FachadaZirk::AtualizarPagamento(const IdDeclaracao &id, Pagamento *pagamento)
{
    Instalado(m_pagamentos)->Atualizar(id, pagamento);
}

void FachadaZirk::MudarOrdenacaoPagamentos(const IdDeclaracao &id, int ordenacao)
{
    Instalado(m_pagamentos)->MudarOrdenacao(id, ordenacao);
}

std::shared_ptr<IIteratorIdentificacaoAR> FachadaZirk::RecuperarIdentificacoesAR(const IdDeclaracao &id,
                                                                                 bool exterior, int ordenacao)
{
    return Instalado(m_identificacaoAR)->Recuperar(id, exterior, ordenacao);
}

void FachadaZirk::IncluirIdentificacaoAR(const IdDeclaracao &id, std::unique_ptr<IdentificacaoAR> item,
                                         bool exterior)
{
    Instalado(m_identificacaoAR)->Incluir(id, std::move(item), exterior);
}

void FachadaZirk::ExcluirIdentificacaoAR(const IdDeclaracao &id, IdentificacaoAR *item, bool exterior)
{
    Instalado(m_identificacaoAR)->Excluir(id, item, exterior);
}

void FachadaZirk::AtualizarIdentificacaoAR(const IdDeclaracao &id, IdentificacaoAR *item, bool exterior)
{
    Instalado(m_identificacaoAR)->Atualizar(id, item, exterior);
}

void FachadaZirk::MudarOrdenacaoIdentificacoesAR(const IdDeclaracao &id, int ordenacao, bool exterior)
{
    Instalado(m_identificacaoAR)->MudarOrdenacao(id, exterior, ordenacao);
}

void FachadaZirk::SalvarIdentificacoesAR(const IdDeclaracao &id, bool exterior)
{
    Instalado(m_identificacaoAR)->Salvar(id, exterior);
}

std::shared_ptr<IIteratorRendEspecificacoes>
FachadaZirk::RecuperarRendEspecificacoes(const IdDeclaracao &id, const std::string &lista)
{
    return Instalado(m_rendEspecificacao)->Recuperar(id, lista);
}

void FachadaZirk::SalvarRendEspecificacoes(const IdDeclaracao &id, const std::string &lista)
{
    Instalado(m_rendEspecificacao)->Salvar(id, lista);
}

void FachadaZirk::IncluirRendEspecificacao(const IdDeclaracao &id, std::unique_ptr<RendEspecificacao> item,
                                           const std::string &lista)
{
    Instalado(m_rendEspecificacao)->Incluir(id, std::move(item), lista);
}

void FachadaZirk::AtualizarRendEspecificacao(const IdDeclaracao &id, RendEspecificacao *item,
                                             const std::string &lista)
{
    Instalado(m_rendEspecificacao)->Atualizar(id, item, lista);
}

void FachadaZirk::ExcluirRendEspecificacao(const IdDeclaracao &id, RendEspecificacao *item,
                                           const std::string &lista)
{
    Instalado(m_rendEspecificacao)->Excluir(id, item, lista);
}

RendEspecificacao *FachadaZirk::RecuperarRendEspecificacaoPorChave(const IdDeclaracao &id,
                                                                   const std::string &lista, int chave)
{
    return Instalado(m_rendEspecificacao)->LocalizarPorChave(id, lista, chave);
}

std::shared_ptr<IIteratorRendLucrosDividendos>
FachadaZirk::RecuperarRendLucrosDividendos(const IdDeclaracao &id, const std::string &lista)
{
    return Instalado(m_rendLucrosDividendos)->Recuperar(id, lista);
}

void FachadaZirk::SalvarRendLucrosDividendos(const IdDeclaracao &id, const std::string &lista)
{
    Instalado(m_rendLucrosDividendos)->Salvar(id, lista);
}

void FachadaZirk::IncluirRendLucrosDividendos(const IdDeclaracao &id,
                                              std::unique_ptr<RendLucrosDividendos> item,
                                              const std::string &lista)
{
    Instalado(m_rendLucrosDividendos)->Incluir(id, std::move(item), lista);
}

void FachadaZirk::AtualizarRendLucrosDividendos(const IdDeclaracao &id, RendLucrosDividendos *item,
                                                const std::string &lista)
{
    Instalado(m_rendLucrosDividendos)->Atualizar(id, item, lista);
}

void FachadaZirk::ExcluirRendLucrosDividendos(const IdDeclaracao &id, RendLucrosDividendos *item,
                                              const std::string &lista)
{
    Instalado(m_rendLucrosDividendos)->Excluir(id, item, lista);
}

RendLucrosDividendos *FachadaZirk::RecuperarRendLucrosDividendosPorChave(const IdDeclaracao &id,
                                                                         const std::string &lista, int chave)
{
    return Instalado(m_rendLucrosDividendos)->LocalizarPorChave(id, lista, chave);
}

void FachadaZirk::IncluirBemAR(const IdDeclaracao &id, std::unique_ptr<BemAR> bem, bool exterior)
{
    Instalado(m_bensAR)->Incluir(id, std::move(bem), exterior);
}

void FachadaZirk::AtualizarBemAR(const IdDeclaracao &id, BemAR *bem, bool exterior)
{
    Instalado(m_bensAR)->Atualizar(id, bem, exterior);
}

void FachadaZirk::ExcluirBemAR(const IdDeclaracao &id, BemAR *bem, bool exterior)
{
    Instalado(m_bensAR)->Excluir(id, bem, exterior);
}

std::shared_ptr<IIteratorBensAR> FachadaZirk::RecuperarBensAR(const IdDeclaracao &id, bool exterior,
                                                              int ordenacao)
{
    return Instalado(m_bensAR)->Recuperar(id, exterior, ordenacao);
}

void FachadaZirk::SalvarBensAR(const IdDeclaracao &id, bool exterior)
{
    Instalado(m_bensAR)->Salvar(id, exterior);
}

void FachadaZirk::MudarOrdenacaoBensAR(const IdDeclaracao &id, int ordenacao, bool exterior)
{
    Instalado(m_bensAR)->MudarOrdenacao(id, exterior, ordenacao);
}

void FachadaZirk::IncluirDividaAR(const IdDeclaracao &id, std::unique_ptr<DividaAR> divida, bool exterior)
{
    Instalado(m_dividasAR)->Incluir(id, std::move(divida), exterior);
}

void FachadaZirk::AtualizarDividaAR(const IdDeclaracao &id, DividaAR *divida, bool exterior)
{
    Instalado(m_dividasAR)->Atualizar(id, divida, exterior);
}

void FachadaZirk::ExcluirDividaAR(const IdDeclaracao &id, DividaAR *divida, bool exterior)
{
    Instalado(m_dividasAR)->Excluir(id, divida, exterior);
}

std::shared_ptr<IIteratorDividasAR> FachadaZirk::RecuperarDividasAR(const IdDeclaracao &id, bool exterior,
                                                                    int ordenacao)
{
    return Instalado(m_dividasAR)->Recuperar(id, exterior, ordenacao);
}

void FachadaZirk::SalvarDividasAR(const IdDeclaracao &id, bool exterior)
{
    Instalado(m_dividasAR)->Salvar(id, exterior);
}

std::shared_ptr<IIteratorRebanhoAR> FachadaZirk::RecuperarRebanhosAR(const IdDeclaracao &id, bool exterior)
{
    return Instalado(m_rebanhoAR)->Recuperar(id, exterior);
}

void FachadaZirk::SalvarRebanhosAR(const IdDeclaracao &id, bool exterior)
{
    Instalado(m_rebanhoAR)->Salvar(id, exterior);
}

double FachadaZirk::CalcularTotalEstoqueInicialRebanho(const IdDeclaracao &id, bool exterior)
{
    return Instalado(m_rebanhoAR)->CalcularTotalEstoqueInicial(id, exterior);
}

double FachadaZirk::CalcularTotalAquisicoesRebanho(const IdDeclaracao &id, bool exterior)
{
    return Instalado(m_rebanhoAR)->CalcularTotalAquisicoes(id, exterior);
}

double FachadaZirk::CalcularTotalNascidosRebanho(const IdDeclaracao &id, bool exterior)
{
    return Instalado(m_rebanhoAR)->CalcularTotalNascidos(id, exterior);
}

double FachadaZirk::CalcularTotalConsumosPerdasRebanho(const IdDeclaracao &id, bool exterior)
{
    return Instalado(m_rebanhoAR)->CalcularTotalConsumosPerdas(id, exterior);
}

double FachadaZirk::CalcularTotalVendasRebanho(const IdDeclaracao &id, bool exterior)
{
    return Instalado(m_rebanhoAR)->CalcularTotalVendas(id, exterior);
}

std::shared_ptr<IIteratorReceitasDespesasAR> FachadaZirk::RecuperarReceitasDespesasAR(const IdDeclaracao &id)
{
    return Instalado(m_receitasDespesasAR)->Recuperar(id);
}

void FachadaZirk::SalvarReceitasDespesasAR(const IdDeclaracao &id)
{
    Instalado(m_receitasDespesasAR)->Salvar(id);
}

double FachadaZirk::CalcularTotalReceitaBrutaAR(const IdDeclaracao &id)
{
    return Instalado(m_receitasDespesasAR)->CalcularTotalReceitas(id);
}

double FachadaZirk::CalcularTotalDespesaCusteioInvestimentoAR(const IdDeclaracao &id)
{
    return Instalado(m_receitasDespesasAR)->CalcularTotalDespesas(id);
}

std::shared_ptr<IIteratorReceitasDespesasExteriorAR>
FachadaZirk::RecuperarReceitasDespesasExteriorAR(const IdDeclaracao &id)
{
    return Instalado(m_receitasDespesasExteriorAR)->Recuperar(id);
}

void FachadaZirk::SalvarReceitasDespesasExteriorAR(const IdDeclaracao &id)
{
    Instalado(m_receitasDespesasExteriorAR)->Salvar(id);
}

void FachadaZirk::AtualizarReceitaDespesaExteriorAR(const IdDeclaracao &id, ReceitaDespesaExteriorAR *item)
{
    Instalado(m_receitasDespesasExteriorAR)->Atualizar(id, item);
}

void FachadaZirk::IncluirReceitaDespesaExteriorAR(const IdDeclaracao &id,
                                                  std::unique_ptr<ReceitaDespesaExteriorAR> item)
{
    Instalado(m_receitasDespesasExteriorAR)->Incluir(id, std::move(item));
}

void FachadaZirk::ExcluirReceitaDespesaExteriorAR(const IdDeclaracao &id, ReceitaDespesaExteriorAR *item)
{
    Instalado(m_receitasDespesasExteriorAR)->Excluir(id, item);
}

double FachadaZirk::CalcularTotalReceitaBrutaExteriorAR(const IdDeclaracao &id)
{
    return Instalado(m_receitasDespesasExteriorAR)->CalcularTotalReceitas(id);
}

double FachadaZirk::CalcularTotalDespesaCusteioInvestimentoExteriorAR(const IdDeclaracao &id)
{
    return Instalado(m_receitasDespesasExteriorAR)->CalcularTotalDespesas(id);
}

double FachadaZirk::CalcularTotalResultadoDolarExteriorAR(const IdDeclaracao &id)
{
    return Instalado(m_receitasDespesasExteriorAR)->CalcularTotalResultadoDolar(id);
}

ResultadoAR *FachadaZirk::RecuperarResultadoAR(const IdDeclaracao &id, bool exterior)
{
    ResultadoAR *resultado = Instalado(m_resultadoAR)->Recuperar(id, exterior);
    m_chaveResultadoAR = id.GetIDDeclaracao();
    m_resultadoARExterior = exterior;
    return resultado;
}

void FachadaZirk::SalvarResultadoAR(const IdDeclaracao &id, bool exterior)
{
    Instalado(m_resultadoAR)->Salvar(id, exterior);
    m_chaveResultadoAR = id.GetIDDeclaracao();
    m_resultadoARExterior = exterior;
}

int FachadaZirk::ObterConjuntoResultadoARCarregado(const IdDeclaracao &id)
{
    const bool exterior = m_resultadoARExterior && m_chaveResultadoAR == id.GetIDDeclaracao();
    return exterior ? tipocache::ResultadoARExterior : tipocache::ResultadoAR;
}

double FachadaZirk::CalcularReceitaBrutaTotalAR(const IdDeclaracao &id, bool exterior)
{
    return Instalado(m_resultadoAR)->CalcularReceitaTotal(id, exterior);
}

double FachadaZirk::CalcularDespesaTotalAR(const IdDeclaracao &id, bool exterior)
{
    return Instalado(m_resultadoAR)->CalcularDespesaTotal(id, exterior);
}

double FachadaZirk::CalcularResultadoIAR(const IdDeclaracao &id, bool exterior)
{
    return Instalado(m_resultadoAR)->CalcularResultadoI(id, exterior);
}

double FachadaZirk::CalcularResultadoAposCompensacaoAR(const IdDeclaracao &id, bool exterior)
{
    return Instalado(m_resultadoAR)->CalcularResultadoAposCompensacao(id, exterior);
}

double FachadaZirk::CalcularOpcaoArbitramentoAR(const IdDeclaracao &id, bool exterior)
{
    return Instalado(m_resultadoAR)->CalcularOpcaoArbitramento(id, exterior);
}

double FachadaZirk::CalcularResultadoTributavelAR(const IdDeclaracao &id, bool exterior)
{
    return Instalado(m_resultadoAR)->CalcularResultadoTributavel(id, exterior);
}

double FachadaZirk::CalcularPrejuizoCompensarAR(const IdDeclaracao &id, bool exterior)
{
    return Instalado(m_resultadoAR)->CalcularPrejuizoACompensar(id, exterior);
}

double FachadaZirk::CalcularResultadoNaoTributavelAR(const IdDeclaracao &id, bool exterior)
{
    return Instalado(m_resultadoAR)->CalcularResultadoNaoTributavel(id, exterior);
}

void FachadaZirk::LimparVariacaoCambial(const IdDeclaracao &id)
{
    Instalado(m_variacaoCambial)->LimparVariacaoCambial(id);
}

void FachadaZirk::ExcluirVariacoesCambiaisDoContribuinte(const IdDeclaracao &id,
                                                         const std::string &prefixoCPF)
{
    Instalado(m_variacaoCambial)->ExcluirVariacoesCambiaisDoContribuinte(id, prefixoCPF);
}

bool FachadaZirk::PossuiVariacoesCambiais(const IdDeclaracao &id)
{
    return Instalado(m_variacaoCambial)->PossuiVariacoesCambiais(id);
}

bool FachadaZirk::PossuiVariacoesCambiaisDoContribuinte(const IdDeclaracao &id, const std::string &prefixoCPF)
{
    return Instalado(m_variacaoCambial)->PossuiVariacoesCambiaisDoContribuinte(id, prefixoCPF);
}

void FachadaZirk::SalvarVariacaoCambial(const IdDeclaracao &id)
{
    Instalado(m_variacaoCambial)->SalvarVariacaoCambial(id);
}

std::shared_ptr<IIteratorVariacaoCambial> FachadaZirk::RecuperarVariacoesCambiaisReais(const IdDeclaracao &id)
{
    return Instalado(m_variacaoCambial)->RecuperarVariacoesCambiaisReais(id);
}

void FachadaZirk::IncluirVariacaoCambialReais(const IdDeclaracao &id, const VariacaoCambialReais &item)
{
    Instalado(m_variacaoCambial)->IncluirVariacaoCambialReais(id, item);
}

std::shared_ptr<IIteratorVariacaoCambial>
FachadaZirk::RecuperarVariacoesCambiaisMoedaEstrangeira(const IdDeclaracao &id)
{
    return Instalado(m_variacaoCambial)->RecuperarVariacoesCambiaisMoedaEstrangeira(id);
}

void FachadaZirk::IncluirVariacaoCambialMoedaEstrangeira(const IdDeclaracao &id,
                                                         const VariacaoCambialMEstrangeira &item)
{
    Instalado(m_variacaoCambial)->IncluirVariacaoCambialMoedaEstrangeira(id, item);
}

std::shared_ptr<IIteratorVariacaoCambial>
FachadaZirk::RecuperarVariacoesCambiaisMistas(const IdDeclaracao &id)
{
    return Instalado(m_variacaoCambial)->RecuperarVariacoesCambiaisMistas(id);
}

void FachadaZirk::IncluirVariacaoCambialMista(const IdDeclaracao &id, const VariacaoCambialMista &item)
{
    Instalado(m_variacaoCambial)->IncluirVariacaoCambialMista(id, item);
}

std::shared_ptr<IIteratorVariacaoCambial>
FachadaZirk::RecuperarVariacoesCambiaisEspecie(const IdDeclaracao &id)
{
    return Instalado(m_variacaoCambial)->RecuperarVariacoesCambiaisEspecie(id);
}

void FachadaZirk::IncluirVariacaoCambialEspecie(const IdDeclaracao &id, const Especie &item)
{
    Instalado(m_variacaoCambial)->IncluirVariacaoCambialEspecie(id, item);
}

TransportesVariacaoCambial FachadaZirk::RecuperarTransportesVariacaoCambial(const IdDeclaracao &id)
{
    return Instalado(m_variacaoCambial)->RecuperarTransportesVariacaoCambial(id);
}

std::vector<TransportesVariacaoCambial>
FachadaZirk::RecuperarItensTransporteVariacaoCambial(const IdDeclaracao &id)
{
    return Instalado(m_variacaoCambial)->RecuperarItensTransporteVariacaoCambial(id);
}

void FachadaZirk::IncluirTransporteVariacaoCambial(const IdDeclaracao &id,
                                                   const TransportesVariacaoCambial &transporte)
{
    Instalado(m_variacaoCambial)->IncluirTransporteVariacaoCambial(id, transporte);
}

void FachadaZirk::SetControladorRendImpostoPago(std::unique_ptr<ControladorRendImpostoPago> controlador)
{
    m_rendImpostoPago = std::move(controlador);
}

void FachadaZirk::SetControladorRendIsentosNaoTributaveis(
    std::unique_ptr<ControladorRendIsentosNaoTributaveis> controlador)
{
    m_rendIsentosNaoTributaveis = std::move(controlador);
}

void FachadaZirk::SetControladorRendTribExclusiva(std::unique_ptr<ControladorRendTribExclusiva> controlador)
{
    m_rendTribExclusiva = std::move(controlador);
}

RendImpostoPago *FachadaZirk::RecuperarRendImpostoPago(const IdDeclaracao &id)
{
    return Instalado(m_rendImpostoPago)->Recuperar(id);
}

void FachadaZirk::SalvarRendImpostoPago(const IdDeclaracao &id)
{
    Instalado(m_rendImpostoPago)->Salvar(id);
}

RendIsentosNaoTributaveis *FachadaZirk::RecuperarRendIsentosNaoTributaveis(const IdDeclaracao &id)
{
    return Instalado(m_rendIsentosNaoTributaveis)->Recuperar(id);
}

void FachadaZirk::SalvarRendIsentosNaoTributaveis(const IdDeclaracao &id)
{
    Instalado(m_rendIsentosNaoTributaveis)->Salvar(id);
}

RendTribExclusiva *FachadaZirk::RecuperarRendTribExclusiva(const IdDeclaracao &id)
{
    return Instalado(m_rendTribExclusiva)->Recuperar(id);
}

void FachadaZirk::SalvarRendTribExclusiva(const IdDeclaracao &id)
{
    Instalado(m_rendTribExclusiva)->Salvar(id);
}

double FachadaZirk::CalcularTotalRendTribExclusiva(const IdDeclaracao &id)
{
    return Instalado(m_rendTribExclusiva)->CalcularTotalRendTribExclusiva(id);
}

void FachadaZirk::SetControladorDeclaracao(std::unique_ptr<ControladorDeclaracao> controlador)
{
    m_declaracao = std::move(controlador);
}

void FachadaZirk::SetControladorResumos(std::unique_ptr<ControladorResumos> controlador)
{
    m_resumos = std::move(controlador);
}

std::shared_ptr<IIteratorIdDeclaracao> FachadaZirk::RecuperarIdDeclaracoes()
{
    return Instalado(m_declaracao)->RecuperarIdDeclaracoes();
}

IdDeclaracaoPtr FachadaZirk::RecuperarIdDeclaracao(const std::string &chave)
{
    return Instalado(m_declaracao)->RecuperarIdDeclaracao(chave);
}

void FachadaZirk::CalcularResumoCompleta(CalculosResumoCompleta &resumo)
{
    Instalado(m_resumos).CalcularResumoCompleta(resumo);
}

void FachadaZirk::CalcularResumoSimples(CalculosResumoSimples &resumo)
{
    Instalado(m_resumos).CalcularResumoSimples(resumo);
}

void FachadaZirk::CalcularTransporte(CalculosTransporte &transporte)
{
    Instalado(m_resumos).CalcularTransporte(transporte);
}

int FachadaZirk::ContarDependentesComInstrucao(const IdDeclaracao &id)
{
    return Instalado(m_dependente).ContarDependentesComInstrucao(id);
}

int FachadaZirk::ContarAlimentandosComInstrucao(const IdDeclaracao &id)
{
    return Instalado(m_dependente).ContarAlimentandosComInstrucao(id);
}

Declaracao *FachadaZirk::RecuperarDeclaracao(const IdDeclaracao &id)
{
    return Instalado(m_declaracao)->RecuperarDeclaracao(id);
}

void FachadaZirk::SalvarDeclaracao(const IdDeclaracao &id)
{
    Instalado(m_declaracao)->SalvarDeclaracao(id);
}

bool FachadaZirk::PodeAbrirDeclaracao(const IdDeclaracao &id)
{
    return Instalado(m_declaracao)->PodeAbrirDeclaracao(id);
}

void FachadaZirk::ExcluirDeclaracao(const IdDeclaracao &id)
{
    Instalado(m_declaracao)->ExcluirDeclaracao(id);
}

void FachadaZirk::LimparReferenciasRepositorio(const IdDeclaracao &)
{
    Instalado(m_declaracao)->LimparReferenciasRepositorio();
}

void FachadaZirk::ReservarDeclaracao(const IdDeclaracao &id)
{
    Instalado(m_declaracao)->ReservarDeclaracao(id);
}

void FachadaZirk::ConfirmarReserva(const IdDeclaracao &id)
{
    Instalado(m_declaracao)->ConfirmarReserva(id);
}

std::vector<std::string> FachadaZirk::AvisosDeInicio()
{
    return Instalado(m_declaracao)->AvisosDeInicio();
}

void FachadaZirk::DesfazerReserva(const IdDeclaracao &id)
{
    Instalado(m_declaracao)->DesfazerReserva(id);
}

int FachadaZirk::RecuperarProximoNumeroOrdem(const IdDeclaracao &id)
{
    return Instalado(m_declaracao)->RecuperarProximoNumeroOrdem(id);
}

void FachadaZirk::CopiarRepositorios(const IdDeclaracao &origem, const IdDeclaracao &destino)
{
    Instalado(m_declaracao)->CopiarRepositorios(origem, destino);
}

} // namespace zirk
