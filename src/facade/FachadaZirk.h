#pragma once

#include "facade/IFachadaZirk.h"
#include "model/common/Excecoes.h"

#include <memory>
#include <string>

namespace zirk {

// An operation reached a controller that was never installed.
ZIRK_DECLARAR_EXCECAO(EControladorAusente, Exception);

// The facade: it owns the controllers installed in it and forwards each operation to one of them.
// One facade serves the whole run (ObterInstancia); tests and tools may build others over a data
// folder of their own with FabricaZirk::MontarFachada.
class FachadaZirk final : public IFachadaZirk
{
public:
    static constexpr const char *MensagemSemControlador
        = "Operação indisponível: a fachada não tem o controlador que a atende.";

    FachadaZirk();
    ~FachadaZirk() override;
    FachadaZirk(const FachadaZirk &) = delete;
    FachadaZirk &operator=(const FachadaZirk &) = delete;

    // The process's facade: the first call creates it, publishes it and only then assembles it over
    // the data folder of the settings, so that the assembly works on the very object every caller
    // receives; every call returns the same object.
    static std::shared_ptr<IFachadaZirk> ObterInstancia();
    // Puts another facade in place of the process's one (a test's, over a data folder of its own)
    // and returns the one it replaces; with none, the next ObterInstancia assembles it again.
    static std::shared_ptr<IFachadaZirk> SubstituirInstancia(std::shared_ptr<IFachadaZirk> fachada);

    // ---- installing the controllers (the composition root only); installing again replaces
    void SetControladorIdentificacao(std::unique_ptr<ControladorIdentificacao> controlador) override;
    void SetControladorConjuge(std::unique_ptr<ControladorConjuge> controlador) override;
    void SetControladorDependente(std::unique_ptr<ControladorDependente> controlador) override;
    void SetControladorAlimentando(std::unique_ptr<ControladorAlimentando> controlador) override;
    void SetControladorDeclaracao(std::unique_ptr<ControladorDeclaracao> controlador) override;
    void SetControladorSaida(std::unique_ptr<ControladorSaida> controlador) override;
    void SetControladorRendPJ(std::unique_ptr<ControladorRendPJ> controlador) override;
    void SetControladorPagamentos(std::unique_ptr<ControladorPagamentos> controlador) override;
    void SetControladorInventariante(std::unique_ptr<ControladorInventariante> controlador) override;
    void SetControladorBens(std::unique_ptr<ControladorBens> controlador) override;
    void SetControladorEleicoes(std::unique_ptr<ControladorEleicoes> controlador) override;
    void SetControladorRendaVariavel(std::unique_ptr<ControladorRendaVariavel> controlador) override;
    void SetControladorRendaVariavelPlanilha(
        std::unique_ptr<ControladorRendaVariavelPlanilha> controlador) override;
    void SetControladorResumos(std::unique_ptr<ControladorResumos> controlador) override;
    void SetControladorDividas(std::unique_ptr<ControladorDividas> controlador) override;
    void SetControladorGanhosCapital(std::unique_ptr<ControladorGanhosCapital> controlador) override;
    void SetControladorRendImpostoPago(std::unique_ptr<ControladorRendImpostoPago> controlador) override;
    void
    SetControladorRendimentoPFExterior(std::unique_ptr<ControladorRendimentoPFExterior> controlador) override;
    void SetControladorIdentificacaoAR(std::unique_ptr<ControladorIdentificacaoAR> controlador) override;
    void SetControladorRendIsentosNaoTributaveis(
        std::unique_ptr<ControladorRendIsentosNaoTributaveis> controlador) override;
    void SetControladorRendTribExclusiva(std::unique_ptr<ControladorRendTribExclusiva> controlador) override;
    void SetControladorRendEspecificacao(std::unique_ptr<ControladorRendEspecificacao> controlador) override;
    void
    SetControladorRendLucrosDividendos(std::unique_ptr<ControladorRendLucrosDividendos> controlador) override;
    void SetControladorBensAR(std::unique_ptr<ControladorBensAR> controlador) override;
    void SetControladorDividasAR(std::unique_ptr<ControladorDividasAR> controlador) override;
    void SetControladorRebanhoAR(std::unique_ptr<ControladorRebanhoAR> controlador) override;
    void
    SetControladorReceitasDespesasAR(std::unique_ptr<ControladorReceitasDespesasAR> controlador) override;
    void SetControladorReceitasDespesasExteriorAR(
        std::unique_ptr<ControladorReceitasDespesasExteriorAR> controlador) override;
    void SetControladorResultadoAR(std::unique_ptr<ControladorResultadoAR> controlador) override;
    void SetControladorVariacaoCambial(std::unique_ptr<ControladorVariacaoCambial> controlador) override;

    // ---- the declarant and the reference tables
    Contribuinte *RecuperarContribuinte(const IdDeclaracao &id) override;
    void SalvarContribuinte(const IdDeclaracao &id) override;
    IteratorTabela RecuperarTabelaNaturezaOcupacao() override;
    IteratorTabela RecuperarTabelaOcupacaoPrincipal() override;
    IteratorRepresentacao RecuperarTabelaRepresentacoes() override;
    IteratorCEP RecuperarTabelaCeps() override;
    IteratorTabela RecuperarTabelaUFs() override;
    IteratorTabela RecuperarTabelaMunicipios() override;
    IteratorTabela RecuperarTabelaPaises() override;
    IteratorTabela RecuperarTabelaTipoLogradouros() override;
    IteratorTabela RecuperarTabelaDependencias() override;
    IteratorTabela RecuperarTabelaTipoBens() override;
    IteratorTabela RecuperarTabelaTipoBensAR() override;
    IteratorTabela RecuperarTabelaTipoDivida() override;
    IteratorTabela RecuperarTabelaTipoPagamentos() override;
    IteratorTabela RecuperarTabelaTipoAtividadesRurais() override;
    IteratorTabela RecuperarTabelaCondicoesExploracao() override;
    IteratorTabela RecuperarTabelaBancos() override;
    IteratorTabela RecuperarTabelaBancosDebito() override;

    // ---- stored declarations
    std::shared_ptr<IIteratorIdDeclaracao> RecuperarIdDeclaracoes() override;
    IdDeclaracaoPtr RecuperarIdDeclaracao(const std::string &chave) override;

    // ---- summaries
    void CalcularResumoCompleta(CalculosResumoCompleta &resumo) override;
    void CalcularResumoSimples(CalculosResumoSimples &resumo) override;
    void CalcularTransporte(CalculosTransporte &transporte) override;

    // ---- dependants (sort modes: Ordenacao)
    std::shared_ptr<IIteratorDependentes> RecuperarDependentes(const IdDeclaracao &id,
                                                               int ordenacao) override;
    void SalvarDependentes(const IdDeclaracao &id) override;
    void IncluirDependente(const IdDeclaracao &id, std::unique_ptr<Dependente> dependente) override;
    void AtualizarDependente(const IdDeclaracao &id, Dependente *dependente) override;
    void ExcluirDependente(const IdDeclaracao &id, Dependente *dependente) override;
    Dependente *RecuperarDependentePorChave(const IdDeclaracao &id, int chave) override;
    double CalcularDeducaoDependentes(const IdDeclaracao &id) override;
    int ContarDependentesComInstrucao(const IdDeclaracao &id) override;
    int ContarAlimentandosComInstrucao(const IdDeclaracao &id) override;

    // ---- alimentandos, in the order of entry
    std::shared_ptr<IIteratorAlimentandos> RecuperarAlimentandos(const IdDeclaracao &id) override;
    void SalvarAlimentandos(const IdDeclaracao &id) override;
    void IncluirAlimentando(const IdDeclaracao &id, std::unique_ptr<Alimentando> alimentando) override;
    void AtualizarAlimentando(const IdDeclaracao &id, Alimentando *alimentando) override;
    void ExcluirAlimentando(const IdDeclaracao &id, Alimentando *alimentando) override;
    Alimentando *RecuperarAlimentandoPorChave(const IdDeclaracao &id, int chave) override;

    // ---- incomes from legal entities: the holder's list (false) or the dependants' (true)
    double CalcularTotalDecimoTerceiroPJ(const IdDeclaracao &id, bool dependentes) override;
    double CalcularTotalPrevidenciaOficialPJ(const IdDeclaracao &id, bool dependentes) override;
    double CalcularTotalImpostoRetidoFontePJ(const IdDeclaracao &id, bool dependentes) override;
    double CalcularTotalRendimentosPJ(const IdDeclaracao &id, bool dependentes) override;
    std::string ObterCNPJMaiorFontePagadora(const IdDeclaracao &id, bool dependentes) override;
    std::shared_ptr<IIteratorRendPJ> RecuperarRendimentosPJ(const IdDeclaracao &id,
                                                            bool dependentes) override;
    void IncluirRendimentoPJ(const IdDeclaracao &id, std::unique_ptr<RendPJ> rendimento,
                             bool dependentes) override;
    void SalvarRendimentosPJ(const IdDeclaracao &id, bool dependentes) override;
    void ExcluirRendimentoPJ(const IdDeclaracao &id, RendPJ *rendimento, bool dependentes) override;

    // ---- other incomes and tax paid (simplified model), exempt incomes
    RendImpostoPago *RecuperarRendImpostoPago(const IdDeclaracao &id) override;
    void SalvarRendImpostoPago(const IdDeclaracao &id) override;
    RendIsentosNaoTributaveis *RecuperarRendIsentosNaoTributaveis(const IdDeclaracao &id) override;
    void SalvarRendIsentosNaoTributaveis(const IdDeclaracao &id) override;

    // ---- assets and electoral donations
    double CalcularTotalBensAnoAnterior(const IdDeclaracao &id) override;
    double CalcularTotalBensAnoAtual(const IdDeclaracao &id) override;
    std::shared_ptr<IIteratorBem> RecuperarBens(const IdDeclaracao &id, int ordenacao) override;
    std::shared_ptr<IIteratorEleicoes> RecuperarEleicoes(const IdDeclaracao &id, int ordenacao) override;
    double CalcularTotalDoacoesEleitorais(const IdDeclaracao &id) override;
    void IncluirBem(const IdDeclaracao &id, std::unique_ptr<Bem> bem) override;
    void IncluirEleicao(const IdDeclaracao &id, std::unique_ptr<Eleicao> eleicao) override;
    void SalvarBens(const IdDeclaracao &id) override;
    void SalvarEleicoes(const IdDeclaracao &id) override;
    void ExcluirBem(const IdDeclaracao &id, Bem *bem) override;
    void ExcluirEleicao(const IdDeclaracao &id, Eleicao *eleicao) override;
    void AtualizarBem(const IdDeclaracao &id, Bem *bem) override;
    void AtualizarEleicao(const IdDeclaracao &id, Eleicao *eleicao) override;
    void MudarOrdenacaoBens(const IdDeclaracao &id, int ordenacao) override;
    void MudarOrdenacaoEleicoes(const IdDeclaracao &id, int ordenacao) override;

    // ---- the declaration aggregate of a key
    Declaracao *RecuperarDeclaracao(const IdDeclaracao &id) override;
    void SalvarDeclaracao(const IdDeclaracao &id) override;
    bool PodeAbrirDeclaracao(const IdDeclaracao &id) override;
    void ExcluirDeclaracao(const IdDeclaracao &id) override;
    void LimparReferenciasRepositorio(const IdDeclaracao &id) override;
    void ReservarDeclaracao(const IdDeclaracao &id) override;
    void ConfirmarReserva(const IdDeclaracao &id) override;
    void DesfazerReserva(const IdDeclaracao &id) override;
    std::vector<std::string> AvisosDeInicio() override;

    // ---- estate executor and attorney
    Inventariante *RecuperarInventariante(const IdDeclaracao &id) override;
    void SalvarInventariante(const IdDeclaracao &id) override;
    Procurador *RecuperarProcurador(const IdDeclaracao &id) override;
    void SalvarProcurador(const IdDeclaracao &id) override;

    // ---- variable income and the investment-fund worksheet (months 1 to 12, passed unchecked)
    std::shared_ptr<IIteratorRendaVariavel> RecuperarRendaVariavel(const IdDeclaracao &id) override;
    std::shared_ptr<IIteratorRendaVariavelPlanilha>
    RecuperarRendaVariavelPlanilha(const IdDeclaracao &id) override;
    void SalvarRendaVariavel(const IdDeclaracao &id) override;
    void SalvarRendaVariavelPlanilha(const IdDeclaracao &id) override;
    double CalcularResultadoMesOpComuns(const IdDeclaracao &id, int mes) override;
    double CalcularResultadoMesDayTrade(const IdDeclaracao &id, int mes) override;
    double CalcularBaseCalculoMesOpComuns(const IdDeclaracao &id, int mes) override;
    double CalcularBaseCalculoMesDayTrade(const IdDeclaracao &id, int mes) override;
    double CalcularResultNegAteMesAnteriorOpComuns(const IdDeclaracao &id, int mes) override;
    double CalcularResultNegAteMesAnteriorOpDayTrade(const IdDeclaracao &id, int mes) override;
    double CalcularPrejuizoCompensarMesOpComuns(const IdDeclaracao &id, int mes) override;
    double CalcularPrejuizoCompensarMesDayTrade(const IdDeclaracao &id, int mes) override;
    double CalcularImpostoDevidoMesOpComuns(const IdDeclaracao &id, int mes) override;
    double CalcularImpostoDevidoMesDayTrade(const IdDeclaracao &id, int mes) override;
    double CalcularTotalImpostoDevidoMes(const IdDeclaracao &id, int mes) override;
    double CalcularIRFonteMesesAnterioresDayTrade(const IdDeclaracao &id, int mes) override;
    double CalcularIRFonteDayTradeACompensar(const IdDeclaracao &id, int mes) override;
    double CalcularImpostoAPagarMes(const IdDeclaracao &id, int mes) override;
    double ObterImpostoRendaFonteLeiMes(const IdDeclaracao &id, int mes) override;
    double CalcularTotalImpostoPagoRendaVariavel(const IdDeclaracao &id) override;
    double CalcularGanhosLiquidosRendaVariavel(const IdDeclaracao &id) override;

    // ---- debts
    double CalcularTotalDividasAnoAnterior(const IdDeclaracao &id) override;
    double CalcularTotalDividasAnoAtual(const IdDeclaracao &id) override;
    std::shared_ptr<IIteratorDivida> RecuperarDividas(const IdDeclaracao &id, int ordenacao) override;
    void IncluirDivida(const IdDeclaracao &id, std::unique_ptr<Divida> divida) override;
    void SalvarDividas(const IdDeclaracao &id) override;
    void ExcluirDivida(const IdDeclaracao &id, Divida *divida) override;
    void AtualizarDivida(const IdDeclaracao &id, Divida *divida) override;
    void MudarOrdenacaoDividas(const IdDeclaracao &id, int ordenacao) override;

    // ---- capital gains (a contributor's items go by the first eight characters of the CPF)
    void LimparGanhosCapital(const IdDeclaracao &id) override;
    void ExcluirGanhosCapitalDoContribuinte(const IdDeclaracao &id, const std::string &prefixoCPF) override;
    void SalvarGanhosCapital(const IdDeclaracao &id) override;
    bool PossuiBensGanhosCapital(const IdDeclaracao &id) override;
    bool PossuiBensGanhosCapitalDoContribuinte(const IdDeclaracao &id,
                                               const std::string &prefixoCPF) override;
    std::vector<std::unique_ptr<TransportesGanhoCapital>>
    RecuperarItensTransporteGanhosCapital(const IdDeclaracao &id) override;
    std::unique_ptr<TransportesGanhoCapital>
    RecuperarTransportesGanhosCapital(const IdDeclaracao &id) override;
    void SalvarTransportesGanhosCapital(const IdDeclaracao &id) override;
    void IncluirTransporteGanhosCapital(const IdDeclaracao &id,
                                        const TransportesGanhoCapital &transporte) override;
    std::shared_ptr<IIteratorBensImoveisGanhoCapital> RecuperarBensImoveis(const IdDeclaracao &id) override;
    void IncluirBemImovel(const IdDeclaracao &id, std::unique_ptr<BemImovelGanhoCapital> bem) override;
    void ExcluirBemImovel(const IdDeclaracao &id, BemImovelGanhoCapital *bem) override;
    void SalvarBensImoveis(const IdDeclaracao &id) override;
    std::shared_ptr<IIteratorBensMoveisGanhoCapital> RecuperarBensMoveis(const IdDeclaracao &id) override;
    void SalvarBensMoveis(const IdDeclaracao &id) override;
    void IncluirBemMovel(const IdDeclaracao &id, std::unique_ptr<BemMovelGanhoCapital> bem) override;
    void ExcluirBemMovel(const IdDeclaracao &id, BemMovelGanhoCapital *bem) override;
    std::shared_ptr<IIteratorParticipacoesGanhoCapital>
    RecuperarParticipacoes(const IdDeclaracao &id) override;
    void IncluirParticipacao(const IdDeclaracao &id,
                             std::unique_ptr<BemParticipacaoSocietariaGanhoCapital> bem) override;
    void ExcluirParticipacao(const IdDeclaracao &id, BemParticipacaoSocietariaGanhoCapital *bem) override;
    void SalvarParticipacoes(const IdDeclaracao &id) override;

    // ---- incomes from individuals and from abroad, month by month: holder (false) or dependants (true)
    ColecaoRendimentosPF *RecuperarRendimentosPFExterior(const IdDeclaracao &id, bool dependentes) override;
    void SalvarRendimentosPFExterior(const IdDeclaracao &id, bool dependentes) override;
    double CalcularTotalRendPF(const IdDeclaracao &id, bool dependentes) override;
    double CalcularTotalRendExterior(const IdDeclaracao &id, bool dependentes) override;
    double CalcularTotalPrevidenciaOficialPF(const IdDeclaracao &id, bool dependentes) override;
    double CalcularTotalDeducaoDependentesMensal(const IdDeclaracao &id, bool dependentes) override;
    double CalcularTotalPensaoAlimenticia(const IdDeclaracao &id, bool dependentes) override;
    double CalcularTotalLivroCaixa(const IdDeclaracao &id, bool dependentes) override;
    double CalcularTotalCarneLeao(const IdDeclaracao &id, bool dependentes) override;
    bool TemValoresRendimentosPFExterior(const IdDeclaracao &id, bool dependentes) override;
    bool TemValoresRendaVariavelPlanilha(const IdDeclaracao &id) override;

    // ---- spouse
    Conjuge *RecuperarConjuge(const IdDeclaracao &id) override;
    void SalvarConjuge(const IdDeclaracao &id) override;
    double CalcularTotalRendimentosConjuge(const IdDeclaracao &id) override;

    // ---- payments and donations
    double CalcularTotalPagamentos(const IdDeclaracao &id) override;
    std::shared_ptr<IIteratorPagamento> RecuperarPagamentos(const IdDeclaracao &id, int ordenacao) override;
    void IncluirPagamento(const IdDeclaracao &id, std::unique_ptr<Pagamento> pagamento) override;
    void SalvarPagamentos(const IdDeclaracao &id) override;
    void ExcluirPagamento(const IdDeclaracao &id, Pagamento *pagamento) override;
    void AtualizarPagamento(const IdDeclaracao &id, Pagamento *pagamento) override;
    void MudarOrdenacaoPagamentos(const IdDeclaracao &id, int ordenacao) override;

    // ---- rural activity: the set Brasil (exterior false) or Exterior (true)
    std::shared_ptr<IIteratorIdentificacaoAR> RecuperarIdentificacoesAR(const IdDeclaracao &id, bool exterior,
                                                                        int ordenacao) override;
    void IncluirIdentificacaoAR(const IdDeclaracao &id, std::unique_ptr<IdentificacaoAR> item,
                                bool exterior) override;
    void ExcluirIdentificacaoAR(const IdDeclaracao &id, IdentificacaoAR *item, bool exterior) override;
    void AtualizarIdentificacaoAR(const IdDeclaracao &id, IdentificacaoAR *item, bool exterior) override;
    void MudarOrdenacaoIdentificacoesAR(const IdDeclaracao &id, int ordenacao, bool exterior) override;
    void SalvarIdentificacoesAR(const IdDeclaracao &id, bool exterior) override;

    // ---- incomes taxed exclusively at source
    RendTribExclusiva *RecuperarRendTribExclusiva(const IdDeclaracao &id) override;
    void SalvarRendTribExclusiva(const IdDeclaracao &id) override;
    double CalcularTotalRendTribExclusiva(const IdDeclaracao &id) override;

    // ---- itemised lists kept under a list name
    std::shared_ptr<IIteratorRendEspecificacoes>
    RecuperarRendEspecificacoes(const IdDeclaracao &id, const std::string &lista) override;
    void SalvarRendEspecificacoes(const IdDeclaracao &id, const std::string &lista) override;
    void IncluirRendEspecificacao(const IdDeclaracao &id, std::unique_ptr<RendEspecificacao> item,
                                  const std::string &lista) override;
    void AtualizarRendEspecificacao(const IdDeclaracao &id, RendEspecificacao *item,
                                    const std::string &lista) override;
    void ExcluirRendEspecificacao(const IdDeclaracao &id, RendEspecificacao *item,
                                  const std::string &lista) override;
    RendEspecificacao *RecuperarRendEspecificacaoPorChave(const IdDeclaracao &id, const std::string &lista,
                                                          int chave) override;
    std::shared_ptr<IIteratorRendLucrosDividendos>
    RecuperarRendLucrosDividendos(const IdDeclaracao &id, const std::string &lista) override;
    void SalvarRendLucrosDividendos(const IdDeclaracao &id, const std::string &lista) override;
    void IncluirRendLucrosDividendos(const IdDeclaracao &id, std::unique_ptr<RendLucrosDividendos> item,
                                     const std::string &lista) override;
    void AtualizarRendLucrosDividendos(const IdDeclaracao &id, RendLucrosDividendos *item,
                                       const std::string &lista) override;
    void ExcluirRendLucrosDividendos(const IdDeclaracao &id, RendLucrosDividendos *item,
                                     const std::string &lista) override;
    RendLucrosDividendos *RecuperarRendLucrosDividendosPorChave(const IdDeclaracao &id,
                                                                const std::string &lista, int chave) override;

    // ---- rural assets, debts and herds
    void IncluirBemAR(const IdDeclaracao &id, std::unique_ptr<BemAR> bem, bool exterior) override;
    void AtualizarBemAR(const IdDeclaracao &id, BemAR *bem, bool exterior) override;
    void ExcluirBemAR(const IdDeclaracao &id, BemAR *bem, bool exterior) override;
    std::shared_ptr<IIteratorBensAR> RecuperarBensAR(const IdDeclaracao &id, bool exterior,
                                                     int ordenacao) override;
    void SalvarBensAR(const IdDeclaracao &id, bool exterior) override;
    void MudarOrdenacaoBensAR(const IdDeclaracao &id, int ordenacao, bool exterior) override;
    void IncluirDividaAR(const IdDeclaracao &id, std::unique_ptr<DividaAR> divida, bool exterior) override;
    void AtualizarDividaAR(const IdDeclaracao &id, DividaAR *divida, bool exterior) override;
    void ExcluirDividaAR(const IdDeclaracao &id, DividaAR *divida, bool exterior) override;
    std::shared_ptr<IIteratorDividasAR> RecuperarDividasAR(const IdDeclaracao &id, bool exterior,
                                                           int ordenacao) override;
    void SalvarDividasAR(const IdDeclaracao &id, bool exterior) override;
    std::shared_ptr<IIteratorRebanhoAR> RecuperarRebanhosAR(const IdDeclaracao &id, bool exterior) override;
    void SalvarRebanhosAR(const IdDeclaracao &id, bool exterior) override;
    double CalcularTotalEstoqueInicialRebanho(const IdDeclaracao &id, bool exterior) override;
    double CalcularTotalAquisicoesRebanho(const IdDeclaracao &id, bool exterior) override;
    double CalcularTotalNascidosRebanho(const IdDeclaracao &id, bool exterior) override;
    double CalcularTotalConsumosPerdasRebanho(const IdDeclaracao &id, bool exterior) override;
    double CalcularTotalVendasRebanho(const IdDeclaracao &id, bool exterior) override;

    // ---- rural revenue and expenses: the twelve months of Brasil, the countries of Exterior
    std::shared_ptr<IIteratorReceitasDespesasAR> RecuperarReceitasDespesasAR(const IdDeclaracao &id) override;
    void SalvarReceitasDespesasAR(const IdDeclaracao &id) override;
    double CalcularTotalReceitaBrutaAR(const IdDeclaracao &id) override;
    double CalcularTotalDespesaCusteioInvestimentoAR(const IdDeclaracao &id) override;
    std::shared_ptr<IIteratorReceitasDespesasExteriorAR>
    RecuperarReceitasDespesasExteriorAR(const IdDeclaracao &id) override;
    void SalvarReceitasDespesasExteriorAR(const IdDeclaracao &id) override;
    void AtualizarReceitaDespesaExteriorAR(const IdDeclaracao &id, ReceitaDespesaExteriorAR *item) override;
    void IncluirReceitaDespesaExteriorAR(const IdDeclaracao &id,
                                         std::unique_ptr<ReceitaDespesaExteriorAR> item) override;
    void ExcluirReceitaDespesaExteriorAR(const IdDeclaracao &id, ReceitaDespesaExteriorAR *item) override;
    double CalcularTotalReceitaBrutaExteriorAR(const IdDeclaracao &id) override;
    double CalcularTotalDespesaCusteioInvestimentoExteriorAR(const IdDeclaracao &id) override;
    double CalcularTotalResultadoDolarExteriorAR(const IdDeclaracao &id) override;

    // ---- rural result of each set
    ResultadoAR *RecuperarResultadoAR(const IdDeclaracao &id, bool exterior) override;
    void SalvarResultadoAR(const IdDeclaracao &id, bool exterior) override;
    double CalcularReceitaBrutaTotalAR(const IdDeclaracao &id, bool exterior) override;
    double CalcularDespesaTotalAR(const IdDeclaracao &id, bool exterior) override;
    double CalcularResultadoIAR(const IdDeclaracao &id, bool exterior) override;
    double CalcularResultadoAposCompensacaoAR(const IdDeclaracao &id, bool exterior) override;
    double CalcularOpcaoArbitramentoAR(const IdDeclaracao &id, bool exterior) override;
    double CalcularResultadoTributavelAR(const IdDeclaracao &id, bool exterior) override;
    double CalcularPrejuizoCompensarAR(const IdDeclaracao &id, bool exterior) override;
    double CalcularResultadoNaoTributavelAR(const IdDeclaracao &id, bool exterior) override;
    int ObterConjuntoResultadoARCarregado(const IdDeclaracao &id) override;
    bool TemValoresReceitasDespesasAR(const IdDeclaracao &id) override;

    // ---- foreign-currency gains (a contributor's items go by the first eight characters of the CPF)
    void LimparVariacaoCambial(const IdDeclaracao &id) override;
    void ExcluirVariacoesCambiaisDoContribuinte(const IdDeclaracao &id,
                                                const std::string &prefixoCPF) override;
    bool PossuiVariacoesCambiais(const IdDeclaracao &id) override;
    bool PossuiVariacoesCambiaisDoContribuinte(const IdDeclaracao &id,
                                               const std::string &prefixoCPF) override;
    void SalvarVariacaoCambial(const IdDeclaracao &id) override;
    std::shared_ptr<IIteratorVariacaoCambial>
    RecuperarVariacoesCambiaisReais(const IdDeclaracao &id) override;
    void IncluirVariacaoCambialReais(const IdDeclaracao &id, const VariacaoCambialReais &item) override;
    std::shared_ptr<IIteratorVariacaoCambial>
    RecuperarVariacoesCambiaisMoedaEstrangeira(const IdDeclaracao &id) override;
    void IncluirVariacaoCambialMoedaEstrangeira(const IdDeclaracao &id,
                                                const VariacaoCambialMEstrangeira &item) override;
    std::shared_ptr<IIteratorVariacaoCambial>
    RecuperarVariacoesCambiaisMistas(const IdDeclaracao &id) override;
    void IncluirVariacaoCambialMista(const IdDeclaracao &id, const VariacaoCambialMista &item) override;
    std::shared_ptr<IIteratorVariacaoCambial>
    RecuperarVariacoesCambiaisEspecie(const IdDeclaracao &id) override;
    void IncluirVariacaoCambialEspecie(const IdDeclaracao &id, const Especie &item) override;
    TransportesVariacaoCambial RecuperarTransportesVariacaoCambial(const IdDeclaracao &id) override;
    std::vector<TransportesVariacaoCambial>
    RecuperarItensTransporteVariacaoCambial(const IdDeclaracao &id) override;
    // ---- running numbers and copies of whole declarations
    int RecuperarProximoNumeroOrdem(const IdDeclaracao &id) override;
    void CopiarRepositorios(const IdDeclaracao &origem, const IdDeclaracao &destino) override;
    void IncluirTransporteVariacaoCambial(const IdDeclaracao &id,
                                          const TransportesVariacaoCambial &transporte) override;

private:
    // The controller of an operation; a field left empty raises instead of reaching nothing.
    template<class C> static C &Instalado(const std::unique_ptr<C> &controlador)
    {
        if (!controlador)
            throw EControladorAusente(MensagemSemControlador);
        return *controlador;
    }
    // The attorney has no controller in this program: the message says why.
    static ControladorSaida &Instalado(const std::unique_ptr<ControladorSaida> &controlador);

    // Declared first, so that it goes last: the summaries' controller borrows its registry.
    std::unique_ptr<ControladorDeclaracao> m_declaracao;
    std::unique_ptr<ControladorResumos> m_resumos;
    std::unique_ptr<ControladorIdentificacao> m_identificacao;
    std::unique_ptr<ControladorConjuge> m_conjuge;
    std::unique_ptr<ControladorDependente> m_dependente;
    std::unique_ptr<ControladorAlimentando> m_alimentando;
    std::unique_ptr<ControladorSaida> m_saida;
    std::unique_ptr<ControladorRendPJ> m_rendPJ;
    std::unique_ptr<ControladorInventariante> m_inventariante;
    std::unique_ptr<ControladorRendaVariavel> m_rendaVariavel;
    std::unique_ptr<ControladorRendaVariavelPlanilha> m_rendaVariavelPlanilha;
    std::unique_ptr<ControladorBens> m_bens;
    std::unique_ptr<ControladorEleicoes> m_eleicoes;
    std::unique_ptr<ControladorPagamentos> m_pagamentos;
    std::unique_ptr<ControladorDividas> m_dividas;
    std::unique_ptr<ControladorGanhosCapital> m_ganhosCapital;
    std::unique_ptr<ControladorRendImpostoPago> m_rendImpostoPago;
    std::unique_ptr<ControladorRendIsentosNaoTributaveis> m_rendIsentosNaoTributaveis;
    std::unique_ptr<ControladorRendTribExclusiva> m_rendTribExclusiva;
    std::unique_ptr<ControladorRendimentoPFExterior> m_rendimentoPFExterior;
    std::unique_ptr<ControladorIdentificacaoAR> m_identificacaoAR;
    std::unique_ptr<ControladorRendEspecificacao> m_rendEspecificacao;
    std::unique_ptr<ControladorRendLucrosDividendos> m_rendLucrosDividendos;
    std::unique_ptr<ControladorBensAR> m_bensAR;
    std::unique_ptr<ControladorDividasAR> m_dividasAR;
    std::unique_ptr<ControladorRebanhoAR> m_rebanhoAR;
    std::unique_ptr<ControladorReceitasDespesasAR> m_receitasDespesasAR;
    std::unique_ptr<ControladorReceitasDespesasExteriorAR> m_receitasDespesasExteriorAR;
    std::unique_ptr<ControladorResultadoAR> m_resultadoAR;
    std::unique_ptr<ControladorVariacaoCambial> m_variacaoCambial;

    // The rural-result set last fetched or saved through the facade, and the declaration it was of.
    std::string m_chaveResultadoAR;
    bool m_resultadoARExterior = false;
};

} // namespace zirk
