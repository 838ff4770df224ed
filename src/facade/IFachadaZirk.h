#pragma once

#include "facade/ControladoresFwd.h"
#include "model/common/IdDeclaracao.h"
#include "model/tables/IIteratorTabela.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace zirk {

// The one interface through which the windows, the printing, the imports and the delivery-file
// writers reach the declaration model. Every service operation forwards to one controller and from
// there to one registry, with the same arguments in the same order, and hands back what it gives:
// nothing is checked, converted or caught on the way. Almost every operation names the stored
// declaration it works on first. Items handed out belong to their registry; an item given to an
// Incluir passes to it; Excluir frees it. A failure of the store reaches the caller as an
// ERepositorio (model/common/ERepositorio.h).
class IFachadaZirk
{
public:
    virtual ~IFachadaZirk() = default;

    // ---- installing the controllers (the composition root only); installing again replaces
    virtual void SetControladorIdentificacao(std::unique_ptr<ControladorIdentificacao> controlador) = 0;
    virtual void SetControladorConjuge(std::unique_ptr<ControladorConjuge> controlador) = 0;
    virtual void SetControladorDependente(std::unique_ptr<ControladorDependente> controlador) = 0;
    virtual void SetControladorAlimentando(std::unique_ptr<ControladorAlimentando> controlador) = 0;
    virtual void SetControladorDeclaracao(std::unique_ptr<ControladorDeclaracao> controlador) = 0;
    virtual void SetControladorSaida(std::unique_ptr<ControladorSaida> controlador) = 0;
    virtual void SetControladorRendPJ(std::unique_ptr<ControladorRendPJ> controlador) = 0;
    virtual void SetControladorPagamentos(std::unique_ptr<ControladorPagamentos> controlador) = 0;
    virtual void SetControladorInventariante(std::unique_ptr<ControladorInventariante> controlador) = 0;
    virtual void SetControladorBens(std::unique_ptr<ControladorBens> controlador) = 0;
    virtual void SetControladorEleicoes(std::unique_ptr<ControladorEleicoes> controlador) = 0;
    virtual void SetControladorRendaVariavel(std::unique_ptr<ControladorRendaVariavel> controlador) = 0;
    virtual void
    SetControladorRendaVariavelPlanilha(std::unique_ptr<ControladorRendaVariavelPlanilha> controlador)
        = 0;
    virtual void SetControladorResumos(std::unique_ptr<ControladorResumos> controlador) = 0;
    virtual void SetControladorDividas(std::unique_ptr<ControladorDividas> controlador) = 0;
    virtual void SetControladorGanhosCapital(std::unique_ptr<ControladorGanhosCapital> controlador) = 0;
    virtual void SetControladorRendImpostoPago(std::unique_ptr<ControladorRendImpostoPago> controlador) = 0;
    virtual void
    SetControladorRendimentoPFExterior(std::unique_ptr<ControladorRendimentoPFExterior> controlador)
        = 0;
    virtual void SetControladorIdentificacaoAR(std::unique_ptr<ControladorIdentificacaoAR> controlador) = 0;
    virtual void
    SetControladorRendIsentosNaoTributaveis(std::unique_ptr<ControladorRendIsentosNaoTributaveis> controlador)
        = 0;
    virtual void SetControladorRendTribExclusiva(std::unique_ptr<ControladorRendTribExclusiva> controlador)
        = 0;
    virtual void SetControladorRendEspecificacao(std::unique_ptr<ControladorRendEspecificacao> controlador)
        = 0;
    virtual void
    SetControladorRendLucrosDividendos(std::unique_ptr<ControladorRendLucrosDividendos> controlador)
        = 0;
    virtual void SetControladorBensAR(std::unique_ptr<ControladorBensAR> controlador) = 0;
    virtual void SetControladorDividasAR(std::unique_ptr<ControladorDividasAR> controlador) = 0;
    virtual void SetControladorRebanhoAR(std::unique_ptr<ControladorRebanhoAR> controlador) = 0;
    virtual void SetControladorReceitasDespesasAR(std::unique_ptr<ControladorReceitasDespesasAR> controlador)
        = 0;
    virtual void SetControladorReceitasDespesasExteriorAR(
        std::unique_ptr<ControladorReceitasDespesasExteriorAR> controlador)
        = 0;
    virtual void SetControladorResultadoAR(std::unique_ptr<ControladorResultadoAR> controlador) = 0;
    virtual void SetControladorVariacaoCambial(std::unique_ptr<ControladorVariacaoCambial> controlador) = 0;

    // ---- the declarant and the reference tables
    virtual Contribuinte *RecuperarContribuinte(const IdDeclaracao &id) = 0;
    virtual void SalvarContribuinte(const IdDeclaracao &id) = 0;
    virtual IteratorTabela RecuperarTabelaNaturezaOcupacao() = 0;
    // First-level occupations, each holding its second-level rows.
    virtual IteratorTabela RecuperarTabelaOcupacaoPrincipal() = 0;
    virtual IteratorRepresentacao RecuperarTabelaRepresentacoes() = 0;
    virtual IteratorCEP RecuperarTabelaCeps() = 0;
    virtual IteratorTabela RecuperarTabelaUFs() = 0;
    virtual IteratorTabela RecuperarTabelaMunicipios() = 0;
    virtual IteratorTabela RecuperarTabelaPaises() = 0;
    virtual IteratorTabela RecuperarTabelaTipoLogradouros() = 0;
    virtual IteratorTabela RecuperarTabelaDependencias() = 0;
    virtual IteratorTabela RecuperarTabelaTipoBens() = 0;
    virtual IteratorTabela RecuperarTabelaTipoBensAR() = 0;
    virtual IteratorTabela RecuperarTabelaTipoDivida() = 0;
    virtual IteratorTabela RecuperarTabelaTipoPagamentos() = 0;
    virtual IteratorTabela RecuperarTabelaTipoAtividadesRurais() = 0;
    virtual IteratorTabela RecuperarTabelaCondicoesExploracao() = 0;
    virtual IteratorTabela RecuperarTabelaBancos() = 0;
    virtual IteratorTabela RecuperarTabelaBancosDebito() = 0;

    // ---- stored declarations
    virtual std::shared_ptr<IIteratorIdDeclaracao> RecuperarIdDeclaracoes() = 0;
    // nullptr when the index has no entry with that key.
    virtual IdDeclaracaoPtr RecuperarIdDeclaracao(const std::string &chave) = 0;

    // ---- summaries: each record names its declaration; one of the other model is left as it was
    virtual void CalcularResumoCompleta(CalculosResumoCompleta &resumo) = 0;
    virtual void CalcularResumoSimples(CalculosResumoSimples &resumo) = 0;
    virtual void CalcularTransporte(CalculosTransporte &transporte) = 0;

    // ---- dependants (sort modes: Ordenacao)
    virtual std::shared_ptr<IIteratorDependentes> RecuperarDependentes(const IdDeclaracao &id, int ordenacao)
        = 0;
    virtual void SalvarDependentes(const IdDeclaracao &id) = 0;
    virtual void IncluirDependente(const IdDeclaracao &id, std::unique_ptr<Dependente> dependente) = 0;
    virtual void AtualizarDependente(const IdDeclaracao &id, Dependente *dependente) = 0;
    // Drops the dependant's foreign-currency items (by the first eight characters of the CPF) and
    // saves that document, then removes the dependant as the registry does; a failure stops there,
    // and what an earlier step saved stays saved.
    virtual void ExcluirDependente(const IdDeclaracao &id, Dependente *dependente) = 0;
    // nullptr when no dependant has the key.
    virtual Dependente *RecuperarDependentePorChave(const IdDeclaracao &id, int chave) = 0;
    virtual double CalcularDeducaoDependentes(const IdDeclaracao &id) = 0;
    // Distinct dependants (alimentandos) named by the education payments; 0 for a simplified declaration.
    virtual int ContarDependentesComInstrucao(const IdDeclaracao &id) = 0;
    virtual int ContarAlimentandosComInstrucao(const IdDeclaracao &id) = 0;

    // ---- alimentandos, in the order of entry
    virtual std::shared_ptr<IIteratorAlimentandos> RecuperarAlimentandos(const IdDeclaracao &id) = 0;
    virtual void SalvarAlimentandos(const IdDeclaracao &id) = 0;
    virtual void IncluirAlimentando(const IdDeclaracao &id, std::unique_ptr<Alimentando> alimentando) = 0;
    virtual void AtualizarAlimentando(const IdDeclaracao &id, Alimentando *alimentando) = 0;
    virtual void ExcluirAlimentando(const IdDeclaracao &id, Alimentando *alimentando) = 0;
    virtual Alimentando *RecuperarAlimentandoPorChave(const IdDeclaracao &id, int chave) = 0;

    // ---- incomes from legal entities: the holder's list (false) or the dependants' (true)
    virtual double CalcularTotalDecimoTerceiroPJ(const IdDeclaracao &id, bool dependentes) = 0;
    virtual double CalcularTotalPrevidenciaOficialPJ(const IdDeclaracao &id, bool dependentes) = 0;
    virtual double CalcularTotalImpostoRetidoFontePJ(const IdDeclaracao &id, bool dependentes) = 0;
    virtual double CalcularTotalRendimentosPJ(const IdDeclaracao &id, bool dependentes) = 0;
    virtual std::string ObterCNPJMaiorFontePagadora(const IdDeclaracao &id, bool dependentes) = 0;
    virtual std::shared_ptr<IIteratorRendPJ> RecuperarRendimentosPJ(const IdDeclaracao &id, bool dependentes)
        = 0;
    virtual void IncluirRendimentoPJ(const IdDeclaracao &id, std::unique_ptr<RendPJ> rendimento,
                                     bool dependentes)
        = 0;
    virtual void SalvarRendimentosPJ(const IdDeclaracao &id, bool dependentes) = 0;
    virtual void ExcluirRendimentoPJ(const IdDeclaracao &id, RendPJ *rendimento, bool dependentes) = 0;

    // ---- other incomes and tax paid (simplified model), exempt incomes
    virtual RendImpostoPago *RecuperarRendImpostoPago(const IdDeclaracao &id) = 0;
    virtual void SalvarRendImpostoPago(const IdDeclaracao &id) = 0;
    virtual RendIsentosNaoTributaveis *RecuperarRendIsentosNaoTributaveis(const IdDeclaracao &id) = 0;
    virtual void SalvarRendIsentosNaoTributaveis(const IdDeclaracao &id) = 0;

    // ---- assets and electoral donations
    virtual double CalcularTotalBensAnoAnterior(const IdDeclaracao &id) = 0;
    virtual double CalcularTotalBensAnoAtual(const IdDeclaracao &id) = 0;
    virtual std::shared_ptr<IIteratorBem> RecuperarBens(const IdDeclaracao &id, int ordenacao) = 0;
    virtual std::shared_ptr<IIteratorEleicoes> RecuperarEleicoes(const IdDeclaracao &id, int ordenacao) = 0;
    virtual double CalcularTotalDoacoesEleitorais(const IdDeclaracao &id) = 0;
    virtual void IncluirBem(const IdDeclaracao &id, std::unique_ptr<Bem> bem) = 0;
    virtual void IncluirEleicao(const IdDeclaracao &id, std::unique_ptr<Eleicao> eleicao) = 0;
    virtual void SalvarBens(const IdDeclaracao &id) = 0;
    virtual void SalvarEleicoes(const IdDeclaracao &id) = 0;
    virtual void ExcluirBem(const IdDeclaracao &id, Bem *bem) = 0;
    virtual void ExcluirEleicao(const IdDeclaracao &id, Eleicao *eleicao) = 0;
    virtual void AtualizarBem(const IdDeclaracao &id, Bem *bem) = 0;
    virtual void AtualizarEleicao(const IdDeclaracao &id, Eleicao *eleicao) = 0;
    virtual void MudarOrdenacaoBens(const IdDeclaracao &id, int ordenacao) = 0;
    virtual void MudarOrdenacaoEleicoes(const IdDeclaracao &id, int ordenacao) = 0;

    // ---- the declaration aggregate of a key
    virtual Declaracao *RecuperarDeclaracao(const IdDeclaracao &id) = 0;
    // Writes the declaration's own data and its index entry; the key must be the open declaration.
    virtual void SalvarDeclaracao(const IdDeclaracao &id) = 0;
    virtual bool PodeAbrirDeclaracao(const IdDeclaracao &id) = 0;
    virtual void ExcluirDeclaracao(const IdDeclaracao &id) = 0;
    // The store forgets the open declaration and every loaded part; the key is not used.
    virtual void LimparReferenciasRepositorio(const IdDeclaracao &id) = 0;
    // The way back of an operation that replaces a stored declaration's data
    // (IRepositorioDeclaracao::ReservarDeclaracao); TransacaoDeclaracao is its one user.
    virtual void ReservarDeclaracao(const IdDeclaracao &id) = 0;
    virtual void ConfirmarReserva(const IdDeclaracao &id) = 0;
    virtual void DesfazerReserva(const IdDeclaracao &id) = 0;
    // What the store's start did with operations that had been interrupted, one message a
    // declaration (IRepositorioDeclaracao::AvisosDeInicio); the main window tells them once.
    virtual std::vector<std::string> AvisosDeInicio() = 0;

    // ---- estate executor and attorney
    virtual Inventariante *RecuperarInventariante(const IdDeclaracao &id) = 0;
    virtual void SalvarInventariante(const IdDeclaracao &id) = 0;
    // No store keeps the attorney's data: both raise Exception with a message that says so.
    virtual Procurador *RecuperarProcurador(const IdDeclaracao &id) = 0;
    virtual void SalvarProcurador(const IdDeclaracao &id) = 0;

    // ---- variable income and the investment-fund worksheet (months 1 to 12, passed unchecked)
    virtual std::shared_ptr<IIteratorRendaVariavel> RecuperarRendaVariavel(const IdDeclaracao &id) = 0;
    virtual std::shared_ptr<IIteratorRendaVariavelPlanilha>
    RecuperarRendaVariavelPlanilha(const IdDeclaracao &id) = 0;
    virtual void SalvarRendaVariavel(const IdDeclaracao &id) = 0;
    virtual void SalvarRendaVariavelPlanilha(const IdDeclaracao &id) = 0;
    virtual double CalcularResultadoMesOpComuns(const IdDeclaracao &id, int mes) = 0;
    virtual double CalcularResultadoMesDayTrade(const IdDeclaracao &id, int mes) = 0;
    virtual double CalcularBaseCalculoMesOpComuns(const IdDeclaracao &id, int mes) = 0;
    virtual double CalcularBaseCalculoMesDayTrade(const IdDeclaracao &id, int mes) = 0;
    virtual double CalcularResultNegAteMesAnteriorOpComuns(const IdDeclaracao &id, int mes) = 0;
    virtual double CalcularResultNegAteMesAnteriorOpDayTrade(const IdDeclaracao &id, int mes) = 0;
    virtual double CalcularPrejuizoCompensarMesOpComuns(const IdDeclaracao &id, int mes) = 0;
    virtual double CalcularPrejuizoCompensarMesDayTrade(const IdDeclaracao &id, int mes) = 0;
    virtual double CalcularImpostoDevidoMesOpComuns(const IdDeclaracao &id, int mes) = 0;
    virtual double CalcularImpostoDevidoMesDayTrade(const IdDeclaracao &id, int mes) = 0;
    virtual double CalcularTotalImpostoDevidoMes(const IdDeclaracao &id, int mes) = 0;
    virtual double CalcularIRFonteMesesAnterioresDayTrade(const IdDeclaracao &id, int mes) = 0;
    virtual double CalcularIRFonteDayTradeACompensar(const IdDeclaracao &id, int mes) = 0;
    virtual double CalcularImpostoAPagarMes(const IdDeclaracao &id, int mes) = 0;
    virtual double ObterImpostoRendaFonteLeiMes(const IdDeclaracao &id, int mes) = 0;
    virtual double CalcularTotalImpostoPagoRendaVariavel(const IdDeclaracao &id) = 0;
    virtual double CalcularGanhosLiquidosRendaVariavel(const IdDeclaracao &id) = 0;

    // ---- debts
    virtual double CalcularTotalDividasAnoAnterior(const IdDeclaracao &id) = 0;
    virtual double CalcularTotalDividasAnoAtual(const IdDeclaracao &id) = 0;
    virtual std::shared_ptr<IIteratorDivida> RecuperarDividas(const IdDeclaracao &id, int ordenacao) = 0;
    virtual void IncluirDivida(const IdDeclaracao &id, std::unique_ptr<Divida> divida) = 0;
    virtual void SalvarDividas(const IdDeclaracao &id) = 0;
    virtual void ExcluirDivida(const IdDeclaracao &id, Divida *divida) = 0;
    virtual void AtualizarDivida(const IdDeclaracao &id, Divida *divida) = 0;
    virtual void MudarOrdenacaoDividas(const IdDeclaracao &id, int ordenacao) = 0;

    // ---- capital gains (a contributor's items go by the first eight characters of the CPF)
    virtual void LimparGanhosCapital(const IdDeclaracao &id) = 0;
    virtual void ExcluirGanhosCapitalDoContribuinte(const IdDeclaracao &id, const std::string &prefixoCPF)
        = 0;
    virtual void SalvarGanhosCapital(const IdDeclaracao &id) = 0;
    virtual bool PossuiBensGanhosCapital(const IdDeclaracao &id) = 0;
    virtual bool PossuiBensGanhosCapitalDoContribuinte(const IdDeclaracao &id, const std::string &prefixoCPF)
        = 0;
    virtual std::vector<std::unique_ptr<TransportesGanhoCapital>>
    RecuperarItensTransporteGanhosCapital(const IdDeclaracao &id) = 0;
    virtual std::unique_ptr<TransportesGanhoCapital> RecuperarTransportesGanhosCapital(const IdDeclaracao &id)
        = 0;
    virtual void SalvarTransportesGanhosCapital(const IdDeclaracao &id) = 0;
    virtual void IncluirTransporteGanhosCapital(const IdDeclaracao &id,
                                                const TransportesGanhoCapital &transporte)
        = 0;
    virtual std::shared_ptr<IIteratorBensImoveisGanhoCapital> RecuperarBensImoveis(const IdDeclaracao &id)
        = 0;
    virtual void IncluirBemImovel(const IdDeclaracao &id, std::unique_ptr<BemImovelGanhoCapital> bem) = 0;
    virtual void ExcluirBemImovel(const IdDeclaracao &id, BemImovelGanhoCapital *bem) = 0;
    virtual void SalvarBensImoveis(const IdDeclaracao &id) = 0;
    virtual std::shared_ptr<IIteratorBensMoveisGanhoCapital> RecuperarBensMoveis(const IdDeclaracao &id) = 0;
    virtual void SalvarBensMoveis(const IdDeclaracao &id) = 0;
    virtual void IncluirBemMovel(const IdDeclaracao &id, std::unique_ptr<BemMovelGanhoCapital> bem) = 0;
    virtual void ExcluirBemMovel(const IdDeclaracao &id, BemMovelGanhoCapital *bem) = 0;
    virtual std::shared_ptr<IIteratorParticipacoesGanhoCapital> RecuperarParticipacoes(const IdDeclaracao &id)
        = 0;
    virtual void IncluirParticipacao(const IdDeclaracao &id,
                                     std::unique_ptr<BemParticipacaoSocietariaGanhoCapital> bem)
        = 0;
    virtual void ExcluirParticipacao(const IdDeclaracao &id, BemParticipacaoSocietariaGanhoCapital *bem) = 0;
    virtual void SalvarParticipacoes(const IdDeclaracao &id) = 0;

    // ---- incomes from individuals and from abroad, month by month: holder (false) or dependants (true)
    virtual ColecaoRendimentosPF *RecuperarRendimentosPFExterior(const IdDeclaracao &id, bool dependentes)
        = 0;
    virtual void SalvarRendimentosPFExterior(const IdDeclaracao &id, bool dependentes) = 0;
    virtual double CalcularTotalRendPF(const IdDeclaracao &id, bool dependentes) = 0;
    virtual double CalcularTotalRendExterior(const IdDeclaracao &id, bool dependentes) = 0;
    virtual double CalcularTotalPrevidenciaOficialPF(const IdDeclaracao &id, bool dependentes) = 0;
    virtual double CalcularTotalDeducaoDependentesMensal(const IdDeclaracao &id, bool dependentes) = 0;
    virtual double CalcularTotalPensaoAlimenticia(const IdDeclaracao &id, bool dependentes) = 0;
    virtual double CalcularTotalLivroCaixa(const IdDeclaracao &id, bool dependentes) = 0;
    virtual double CalcularTotalCarneLeao(const IdDeclaracao &id, bool dependentes) = 0;
    virtual bool TemValoresRendimentosPFExterior(const IdDeclaracao &id, bool dependentes) = 0;
    virtual bool TemValoresRendaVariavelPlanilha(const IdDeclaracao &id) = 0;

    // ---- spouse
    virtual Conjuge *RecuperarConjuge(const IdDeclaracao &id) = 0;
    virtual void SalvarConjuge(const IdDeclaracao &id) = 0;
    virtual double CalcularTotalRendimentosConjuge(const IdDeclaracao &id) = 0;

    // ---- payments and donations
    virtual double CalcularTotalPagamentos(const IdDeclaracao &id) = 0;
    virtual std::shared_ptr<IIteratorPagamento> RecuperarPagamentos(const IdDeclaracao &id, int ordenacao)
        = 0;
    virtual void IncluirPagamento(const IdDeclaracao &id, std::unique_ptr<Pagamento> pagamento) = 0;
    virtual void SalvarPagamentos(const IdDeclaracao &id) = 0;
    virtual void ExcluirPagamento(const IdDeclaracao &id, Pagamento *pagamento) = 0;
    virtual void AtualizarPagamento(const IdDeclaracao &id, Pagamento *pagamento) = 0;
    virtual void MudarOrdenacaoPagamentos(const IdDeclaracao &id, int ordenacao) = 0;

    // ---- rural activity: the set Brasil (exterior false) or Exterior (true)
    virtual std::shared_ptr<IIteratorIdentificacaoAR> RecuperarIdentificacoesAR(const IdDeclaracao &id,
                                                                                bool exterior, int ordenacao)
        = 0;
    virtual void IncluirIdentificacaoAR(const IdDeclaracao &id, std::unique_ptr<IdentificacaoAR> item,
                                        bool exterior)
        = 0;
    virtual void ExcluirIdentificacaoAR(const IdDeclaracao &id, IdentificacaoAR *item, bool exterior) = 0;
    virtual void AtualizarIdentificacaoAR(const IdDeclaracao &id, IdentificacaoAR *item, bool exterior) = 0;
    virtual void MudarOrdenacaoIdentificacoesAR(const IdDeclaracao &id, int ordenacao, bool exterior) = 0;
    virtual void SalvarIdentificacoesAR(const IdDeclaracao &id, bool exterior) = 0;

    // ---- incomes taxed exclusively at source
    virtual RendTribExclusiva *RecuperarRendTribExclusiva(const IdDeclaracao &id) = 0;
    virtual void SalvarRendTribExclusiva(const IdDeclaracao &id) = 0;
    virtual double CalcularTotalRendTribExclusiva(const IdDeclaracao &id) = 0;

    // ---- itemised lists kept under a list name
    virtual std::shared_ptr<IIteratorRendEspecificacoes> RecuperarRendEspecificacoes(const IdDeclaracao &id,
                                                                                     const std::string &lista)
        = 0;
    virtual void SalvarRendEspecificacoes(const IdDeclaracao &id, const std::string &lista) = 0;
    virtual void IncluirRendEspecificacao(const IdDeclaracao &id, std::unique_ptr<RendEspecificacao> item,
                                          const std::string &lista)
        = 0;
    virtual void AtualizarRendEspecificacao(const IdDeclaracao &id, RendEspecificacao *item,
                                            const std::string &lista)
        = 0;
    virtual void ExcluirRendEspecificacao(const IdDeclaracao &id, RendEspecificacao *item,
                                          const std::string &lista)
        = 0;
    // nullptr when no item of the list has the key.
    virtual RendEspecificacao *RecuperarRendEspecificacaoPorChave(const IdDeclaracao &id,
                                                                  const std::string &lista, int chave)
        = 0;
    virtual std::shared_ptr<IIteratorRendLucrosDividendos>
    RecuperarRendLucrosDividendos(const IdDeclaracao &id, const std::string &lista) = 0;
    virtual void SalvarRendLucrosDividendos(const IdDeclaracao &id, const std::string &lista) = 0;
    virtual void IncluirRendLucrosDividendos(const IdDeclaracao &id,
                                             std::unique_ptr<RendLucrosDividendos> item,
                                             const std::string &lista)
        = 0;
    virtual void AtualizarRendLucrosDividendos(const IdDeclaracao &id, RendLucrosDividendos *item,
                                               const std::string &lista)
        = 0;
    virtual void ExcluirRendLucrosDividendos(const IdDeclaracao &id, RendLucrosDividendos *item,
                                             const std::string &lista)
        = 0;
    virtual RendLucrosDividendos *RecuperarRendLucrosDividendosPorChave(const IdDeclaracao &id,
                                                                        const std::string &lista, int chave)
        = 0;

    // ---- rural assets, debts and herds
    virtual void IncluirBemAR(const IdDeclaracao &id, std::unique_ptr<BemAR> bem, bool exterior) = 0;
    virtual void AtualizarBemAR(const IdDeclaracao &id, BemAR *bem, bool exterior) = 0;
    virtual void ExcluirBemAR(const IdDeclaracao &id, BemAR *bem, bool exterior) = 0;
    virtual std::shared_ptr<IIteratorBensAR> RecuperarBensAR(const IdDeclaracao &id, bool exterior,
                                                             int ordenacao)
        = 0;
    virtual void SalvarBensAR(const IdDeclaracao &id, bool exterior) = 0;
    virtual void MudarOrdenacaoBensAR(const IdDeclaracao &id, int ordenacao, bool exterior) = 0;
    virtual void IncluirDividaAR(const IdDeclaracao &id, std::unique_ptr<DividaAR> divida, bool exterior) = 0;
    virtual void AtualizarDividaAR(const IdDeclaracao &id, DividaAR *divida, bool exterior) = 0;
    virtual void ExcluirDividaAR(const IdDeclaracao &id, DividaAR *divida, bool exterior) = 0;
    virtual std::shared_ptr<IIteratorDividasAR> RecuperarDividasAR(const IdDeclaracao &id, bool exterior,
                                                                   int ordenacao)
        = 0;
    virtual void SalvarDividasAR(const IdDeclaracao &id, bool exterior) = 0;
    virtual std::shared_ptr<IIteratorRebanhoAR> RecuperarRebanhosAR(const IdDeclaracao &id, bool exterior)
        = 0;
    virtual void SalvarRebanhosAR(const IdDeclaracao &id, bool exterior) = 0;
    virtual double CalcularTotalEstoqueInicialRebanho(const IdDeclaracao &id, bool exterior) = 0;
    virtual double CalcularTotalAquisicoesRebanho(const IdDeclaracao &id, bool exterior) = 0;
    virtual double CalcularTotalNascidosRebanho(const IdDeclaracao &id, bool exterior) = 0;
    virtual double CalcularTotalConsumosPerdasRebanho(const IdDeclaracao &id, bool exterior) = 0;
    virtual double CalcularTotalVendasRebanho(const IdDeclaracao &id, bool exterior) = 0;

    // ---- rural revenue and expenses: the twelve months of Brasil, the countries of Exterior
    virtual std::shared_ptr<IIteratorReceitasDespesasAR> RecuperarReceitasDespesasAR(const IdDeclaracao &id)
        = 0;
    virtual void SalvarReceitasDespesasAR(const IdDeclaracao &id) = 0;
    virtual double CalcularTotalReceitaBrutaAR(const IdDeclaracao &id) = 0;
    virtual double CalcularTotalDespesaCusteioInvestimentoAR(const IdDeclaracao &id) = 0;
    virtual std::shared_ptr<IIteratorReceitasDespesasExteriorAR>
    RecuperarReceitasDespesasExteriorAR(const IdDeclaracao &id) = 0;
    virtual void SalvarReceitasDespesasExteriorAR(const IdDeclaracao &id) = 0;
    virtual void AtualizarReceitaDespesaExteriorAR(const IdDeclaracao &id, ReceitaDespesaExteriorAR *item)
        = 0;
    virtual void IncluirReceitaDespesaExteriorAR(const IdDeclaracao &id,
                                                 std::unique_ptr<ReceitaDespesaExteriorAR> item)
        = 0;
    virtual void ExcluirReceitaDespesaExteriorAR(const IdDeclaracao &id, ReceitaDespesaExteriorAR *item) = 0;
    virtual double CalcularTotalReceitaBrutaExteriorAR(const IdDeclaracao &id) = 0;
    virtual double CalcularTotalDespesaCusteioInvestimentoExteriorAR(const IdDeclaracao &id) = 0;
    virtual double CalcularTotalResultadoDolarExteriorAR(const IdDeclaracao &id) = 0;

    // ---- rural result of each set
    virtual ResultadoAR *RecuperarResultadoAR(const IdDeclaracao &id, bool exterior) = 0;
    virtual void SalvarResultadoAR(const IdDeclaracao &id, bool exterior) = 0;
    virtual double CalcularReceitaBrutaTotalAR(const IdDeclaracao &id, bool exterior) = 0;
    virtual double CalcularDespesaTotalAR(const IdDeclaracao &id, bool exterior) = 0;
    virtual double CalcularResultadoIAR(const IdDeclaracao &id, bool exterior) = 0;
    virtual double CalcularResultadoAposCompensacaoAR(const IdDeclaracao &id, bool exterior) = 0;
    virtual double CalcularOpcaoArbitramentoAR(const IdDeclaracao &id, bool exterior) = 0;
    virtual double CalcularResultadoTributavelAR(const IdDeclaracao &id, bool exterior) = 0;
    virtual double CalcularPrejuizoCompensarAR(const IdDeclaracao &id, bool exterior) = 0;
    virtual double CalcularResultadoNaoTributavelAR(const IdDeclaracao &id, bool exterior) = 0;
    // The rural-result set of the declaration that the caller last fetched or saved through the facade
    // (RecuperarResultadoAR, SalvarResultadoAR): 53 for Exterior, 34 for Brasil, also when it has
    // worked on neither or on another declaration since (the store's cache kinds of the two sets).
    // Both sets stay loaded together: an operation that reads both notes this first, so that it can
    // fetch last the one its caller was showing.
    virtual int ObterConjuntoResultadoARCarregado(const IdDeclaracao &id) = 0;
    // Some revenue or expense total of Brasil or Exterior is above zero; the totals after the first
    // positive one are not computed.
    virtual bool TemValoresReceitasDespesasAR(const IdDeclaracao &id) = 0;

    // ---- foreign-currency gains (a contributor's items go by the first eight characters of the CPF)
    virtual void LimparVariacaoCambial(const IdDeclaracao &id) = 0;
    virtual void ExcluirVariacoesCambiaisDoContribuinte(const IdDeclaracao &id, const std::string &prefixoCPF)
        = 0;
    virtual bool PossuiVariacoesCambiais(const IdDeclaracao &id) = 0;
    virtual bool PossuiVariacoesCambiaisDoContribuinte(const IdDeclaracao &id, const std::string &prefixoCPF)
        = 0;
    virtual void SalvarVariacaoCambial(const IdDeclaracao &id) = 0;
    virtual std::shared_ptr<IIteratorVariacaoCambial> RecuperarVariacoesCambiaisReais(const IdDeclaracao &id)
        = 0;
    virtual void IncluirVariacaoCambialReais(const IdDeclaracao &id, const VariacaoCambialReais &item) = 0;
    virtual std::shared_ptr<IIteratorVariacaoCambial>
    RecuperarVariacoesCambiaisMoedaEstrangeira(const IdDeclaracao &id) = 0;
    virtual void IncluirVariacaoCambialMoedaEstrangeira(const IdDeclaracao &id,
                                                        const VariacaoCambialMEstrangeira &item)
        = 0;
    virtual std::shared_ptr<IIteratorVariacaoCambial> RecuperarVariacoesCambiaisMistas(const IdDeclaracao &id)
        = 0;
    virtual void IncluirVariacaoCambialMista(const IdDeclaracao &id, const VariacaoCambialMista &item) = 0;
    virtual std::shared_ptr<IIteratorVariacaoCambial>
    RecuperarVariacoesCambiaisEspecie(const IdDeclaracao &id) = 0;
    virtual void IncluirVariacaoCambialEspecie(const IdDeclaracao &id, const Especie &item) = 0;
    virtual TransportesVariacaoCambial RecuperarTransportesVariacaoCambial(const IdDeclaracao &id) = 0;
    virtual std::vector<TransportesVariacaoCambial>
    RecuperarItensTransporteVariacaoCambial(const IdDeclaracao &id) = 0;
    // ---- running numbers and copies of whole declarations
    virtual int RecuperarProximoNumeroOrdem(const IdDeclaracao &id) = 0;
    virtual void CopiarRepositorios(const IdDeclaracao &origem, const IdDeclaracao &destino) = 0;
    virtual void IncluirTransporteVariacaoCambial(const IdDeclaracao &id,
                                                  const TransportesVariacaoCambial &transporte)
        = 0;
};

// Where a window takes the program's facade from, each time it needs one: handed down by the
// composition root, so that a store that could not start is tried again by the next command.
using FonteFachada = std::function<std::shared_ptr<IFachadaZirk>()>;

} // namespace zirk
