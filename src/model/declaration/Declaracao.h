#pragma once

#include "model/capitalgains/GanhosCapitalFwd.h"
#include "model/common/ColetorPendencias.h"
#include "model/common/IdDeclaracao.h"
#include "model/common/Pendencia.h"
#include "model/common/TClasseStr.h"
#include "model/declaration/CadastroDoConjunto.h"
#include "model/foreigncurrency/VariacaoCambialFwd.h"
#include "model/kit/DeclaracaoFwd.h"
#include "model/kit/NaDeclaracao.h"
#include "model/rural/AtividadeRuralFwd.h"
#include "model/variableincome/RendaVariavelFwd.h"

#include <array>
#include <memory>
#include <string>

namespace zirk {

// The root of one declaration: the answers that belong to the whole declaration, the chosen quotas,
// the receipts and the bank data, and the registries of its parts, through which it computes the
// tax, the balance and the quotas and runs the pending-issue check. Its own data are saved by the
// registry of declarations (CadastroDeclaracoes::SalvarDeclaracao); each part by its own registry.
//
// Always one of the models: the computations that differ between them are virtual, and the ones a
// model leaves out raise EAbstractError (the simplified model has no income-minus-deductions line).
// The registries are borrowed, as one set: whoever assembles the program hands it before anything but
// the accessors is called, and every call passes this declaration's key.
class Declaracao
{
public:
    // Answer of a yes/no question that was never answered.
    static constexpr int SemResposta = 255;

    explicit Declaracao(IdDeclaracao *id);
    virtual ~Declaracao();
    Declaracao(const Declaracao &) = delete;
    Declaracao &operator=(const Declaracao &) = delete;

    // ---- what the model decides (in the order of the original slots)
    virtual bool VerificarObrigatoriedade();
    virtual void VerificarPendencias(ListaPendencias &pendencias);
    virtual double CalcularTotalRendimentosTributaveis();
    virtual double CalcularImpostoRetidoFonte();
    virtual double CalcularTotalIRFonteLei11033();
    virtual double CalcularTotalDeducoes();
    virtual double CalcularTotalRendimentosIsentos();
    virtual double CalcularTotalRendimentosExclusivos();
    virtual double CalcularSaldoImposto();
    virtual double CalcularImpostoTabela(double base);
    virtual double CalcularImpostoDevido();
    virtual double CalcularRendimentosMenosDeducoes();
    virtual double CalcularTotalImpostoPago();

    // ---- the model's kind, asked of the object itself
    // This declaration under the complete model (a departure's among it), or under the simplified
    // one; nullptr under the other. Whoever holds only the key asks the registry of the declarations
    // (CadastroDeclaracoes::RecuperarCompleta, RecuperarSimplificada).
    virtual DeclaracaoCompleta *Completa() { return nullptr; }
    virtual DeclaracaoSimplificada *Simplificada() { return nullptr; }

    // ---- wiring
    // The registries of the program, one of each, through which every part is reached; not owned.
    // The store hands them to each declaration object it returns.
    void SetCadastros(const CadastrosDeclaracao &cadastros) { m_cadastros = &cadastros; }
    // The registry of type C from the set handed in. A part, a list or a total of one registry is
    // asked of it with this declaration's key, by the declaration and by whoever holds it:
    // `declaracao.Cadastro<CadastroBens>().CalcularTotalAnoAtual(declaracao.GetIdDeclaracao())`.
    template<class C> C &Cadastro() const { return CadastroDoConjunto<C>(Cadastros()); }

    // ---- identity and answers
    IdDeclaracao &GetIdDeclaracao() const { return *m_id; }
    // The key is not owned: it stays with whoever keeps the index.
    void SetIdDeclaracao(IdDeclaracao *id) { m_id = id; }
    bool GetCompleta() const { return m_id->GetCompleta(); }
    int GetRetificadora() const { return m_id->GetRetificadora(); }
    void SetRetificadora(int valor) { m_id->SetRetificadora(valor); }
    bool GetGerada() const { return m_id->GetGerada(); }
    void SetGerada(bool valor) { m_id->SetGerada(valor); }
    const std::string &GetCPF() const { return m_id->GetCPF(); }
    const std::string &GetNome() const { return m_id->GetNome(); }
    // Tri-states: 1 yes, 0 no, 255 not answered.
    int GetDeclaracaoConjunta() const { return m_declaracaoConjunta; }
    void SetDeclaracaoConjunta(int valor) { m_declaracaoConjunta = valor; }
    int GetMudancaEndereco() const { return m_mudancaEndereco; }
    void SetMudancaEndereco(int valor) { m_mudancaEndereco = valor; }
    int GetNumeroQuotas() const { return m_numeroQuotas; }
    void SetNumeroQuotas(int valor) { m_numeroQuotas = valor; }
    const std::string &GetNumeroReciboDeclaracaoAnterior() const { return m_reciboAnterior; }
    void SetNumeroReciboDeclaracaoAnterior(const std::string &valor) { m_reciboAnterior = valor; }
    const std::string &GetNumeroReciboUltimaDeclaracao() const { return m_reciboUltima; }
    void SetNumeroReciboUltimaDeclaracao(const std::string &valor) { m_reciboUltima = valor; }
    InformacoesBancarias &GetInformacoesBancarias() const { return *m_informacoesBancarias; }
    // The declaration owns its bank data: the previous object is freed.
    void SetInformacoesBancarias(std::unique_ptr<InformacoesBancarias> informacoes);

    // ---- the taxpayer, nullptr when the taxpayer's repository cannot open the declaration
    Contribuinte *GetContribuinte();

    // ---- a registry's total cut to cents
    // The total `total` of registry C for this declaration, cut to cents: the form in which the tax's
    // computation adds each registry's total up, and in which the delivery file, the summaries and the
    // sheets that show a limit take it. The total is the registry's own, as whoever holds only the
    // key asks it; the cut is here alone. The holder's incomes from legal entities:
    // `declaracao.TotalCortado(&CadastroRendPJ::CalcularTotalRendimentos, false)`.
    template<class C, class... Parametros, class... Argumentos>
    double TotalCortado(double (C::*total)(const IdDeclaracao &, Parametros...),
                        Argumentos... argumentos) const
    {
        return Cortar((Cadastro<C>().*total)(*m_id, argumentos...));
    }

    // 0 when the capital gains hold no transport record.
    double ObterImpostoPagoGanhosCapital();

    // ---- the tax
    // Taxable income less deductions, cut to cents; never below 0.
    virtual double CalcularBaseCalculo();
    // The taxable base of incomes less deductions, cut to cents and never negative.
    static double BaseCalculo(double rendimentos, double deducoes);
    bool TemImpostoAPagar() { return CalcularSaldoImposto() > 0; }
    bool TemImpostoARestituir() { return CalcularSaldoImposto() < 0; }
    // Up to 8 quotas, none below 50 whole reais; 0 (and no quotas chosen) when nothing is to pay.
    int CalcularMaximoQuotas();
    // The quotas the summary sheet shows: the chosen number once the largest allowed is worked out
    // (which makes no choice one quota when there is tax to pay), never above that largest number.
    int CalcularNumeroQuotas();
    // The balance over the chosen quotas, cut to cents: the cents lost go to no quota. A chosen number
    // above the largest the balance allows is first lowered to it, and none chosen becomes one; a
    // balance to refund leaves no quotas. GetNumeroQuotas then gives the number the value is for.
    double CalcularValorQuota();
    // The same for the balance CalcularSaldoImposto gave, for a caller that has it already.
    double CalcularValorQuota(double saldo);
    // A loss on one side does not reduce a gain on the other.
    double CalcularResultadoTributavelAR();
    double CalcularResultadoTributavelARPositivo();
    double ObterRendimentosMenosDeducoes();

    // ---- what the models' obligation test asks
    bool TemOperacoesRendaVariavel();
    bool TemImpostoGanhosCapital();
    bool TemImpostoVariacaoCambial();

    // Tax withheld under Lei nº 11.033/2004 on the capital-gains company shares, not cut.
    double SomarImpostoRendaFonteParticipacoes();

    // ---- the obligation tests both models make, each in its order
    // Taxable income, exempt and exclusive incomes, assets, the demonstratives, the occupation.
    bool ObrigadaPelosValores();
    // The rural revenue of Brasil and the result abroad.
    bool ObrigadaPelaReceitaRural();

    // ---- the checks of the identification sheet, each raising the issue of its step
    void ValidarRespostaDeclaracaoConjunta(int resposta) const;
    void ValidarRespostaRetificadora(int resposta) const;
    void ValidarRespostaMudancaEndereco(int resposta) const;
    // A blank number is missing; only numbers of a known form pass.
    void ValidarNumeroReciboDeclaracaoAnterior(const std::string &numero) const;
    // A blank number passes: giving it is optional.
    void ValidarNumeroReciboUltimaDeclaracao(const std::string &numero) const;
    void ValidarCPFInventariante();
    // Automatic debit needs the bank, the branch and the account.
    void ValidarInformacoesBancarias() const;
    // The properties of Brasil must be identified once any other rural sheet of Brasil is filled.
    void ValidarIdentificacaoAR();

protected:
    static constexpr const char *FichaIdentificacao = "Identificação do Contribuinte";

    [[noreturn]] static void Abstrata(const char *operacao);
    // Amounts are cut to cents toward zero, never rounded.
    static double Cortar(double valor) { return TClasseStr::TruncarDuasCasas(valor); }

    // One step of the pending-issue check: its own failure (an Ezirk, or a field value that does not
    // convert) is its issue; a store or table error leaves the check.
    template<class Passo>
    static void VerificarPasso(ListaPendencias &pendencias, const std::string &ficha,
                               const std::string &campo, Passo &&passo, int item = 0)
    {
        ColetorPendencias(pendencias, ficha, item).VerificarComConversoes(campo, passo);
    }

    // The model whose parts this declaration saves, loads and checks.
    virtual Modelo ModeloDaDeclaracao() const
    {
        return GetCompleta() ? Modelo::Completa : Modelo::Simplificada;
    }
    // The checks of the parts of one stage, in the order of the set (NaDeclaracao.h).
    void VerificarPartes(ListaPendencias &pendencias, EtapaVerificacao etapa);

    IdDeclaracao *m_id;

private:
    // The set handed in. A declaration never handed one raises ECadastroTabelas, the error its checks
    // gave when the tables they read first were missing.
    const CadastrosDeclaracao &Cadastros() const;

    // The steps of the pending-issue check, in their order.
    void VerificarAtividadeRural(ListaPendencias &lista);
    void VerificarIdentificacao(ListaPendencias &lista);
    void VerificarEspolioEBanco(ListaPendencias &lista);

    bool OutraFichaRuralBrasilPreenchida();
    bool TemImpostoVariacaoCambial(const VariacaoCambial &item, TipoVariacaoCambial tipo) const;

    const CadastrosDeclaracao *m_cadastros = nullptr;
    int m_declaracaoConjunta = SemResposta;
    int m_mudancaEndereco = SemResposta;
    int m_numeroQuotas = 1;
    std::string m_reciboAnterior;
    std::string m_reciboUltima;
    std::unique_ptr<InformacoesBancarias> m_informacoesBancarias;
};

} // namespace zirk
