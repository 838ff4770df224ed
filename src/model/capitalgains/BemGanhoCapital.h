#pragma once

#include "base/text/DataHora.h"
#include "model/capitalgains/ColecaoCalculoPrazoGanhoCapital.h"

#include <memory>
#include <string>

namespace zirk {

// An asset sold in the base year, as the capital-gains program assessed it: the fields common to
// real estate, movable assets and company shares. Values are held as received; nothing here checks
// or computes. The asset owns its twelve monthly rows, which every asset has from construction on,
// so that the writers and the month-by-month walks never meet an asset without them.
class BemGanhoCapital
{
public:
    BemGanhoCapital();
    virtual ~BemGanhoCapital();
    BemGanhoCapital(const BemGanhoCapital &) = delete;
    BemGanhoCapital &operator=(const BemGanhoCapital &) = delete;

    const std::string &GetCGCCPFAdquirente() const { return m_cgcCpfAdquirente; }
    void SetCGCCPFAdquirente(const std::string &valor) { m_cgcCpfAdquirente = valor; }
    // Its first eight characters key the person whose demonstrative holds the asset.
    const std::string &GetCPFContribuinte() const { return m_cpfContribuinte; }
    void SetCPFContribuinte(const std::string &valor) { m_cpfContribuinte = valor; }
    const std::string &GetNomeAdquirente() const { return m_nomeAdquirente; }
    void SetNomeAdquirente(const std::string &valor) { m_nomeAdquirente = valor; }
    bool GetIndFichaIdentif() const { return m_indFichaIdentif; }
    void SetIndFichaIdentif(bool valor) { m_indFichaIdentif = valor; }
    bool GetIndFichaCalculo() const { return m_indFichaCalculo; }
    void SetIndFichaCalculo(bool valor) { m_indFichaCalculo = valor; }
    bool GetIndFichaPrazo() const { return m_indFichaPrazo; }
    void SetIndFichaPrazo(bool valor) { m_indFichaPrazo = valor; }
    bool GetIndFichaApuracao() const { return m_indFichaApuracao; }
    void SetIndFichaApuracao(bool valor) { m_indFichaApuracao = valor; }
    bool GetIndConjuntoBensBaixoVlr() const { return m_indConjuntoBensBaixoVlr; }
    void SetIndConjuntoBensBaixoVlr(bool valor) { m_indConjuntoBensBaixoVlr = valor; }
    bool GetIndAlienacaoPrazo() const { return m_indAlienacaoPrazo; }
    void SetIndAlienacaoPrazo(bool valor) { m_indAlienacaoPrazo = valor; }
    bool GetIndBemIsentoPeqValor() const { return m_indBemIsentoPeqValor; }
    void SetIndBemIsentoPeqValor(bool valor) { m_indBemIsentoPeqValor = valor; }
    TDateTime GetDataAlienacao() const { return m_dataAlienacao; }
    void SetDataAlienacao(TDateTime valor) { m_dataAlienacao = valor; }
    double GetAlienacao() const { return m_alienacao; }
    void SetAlienacao(double valor) { m_alienacao = valor; }
    double GetCusto() const { return m_custo; }
    void SetCusto(double valor) { m_custo = valor; }
    double GetResultado1() const { return m_resultado1; }
    void SetResultado1(double valor) { m_resultado1 = valor; }
    double GetGanhoCapital() const { return m_ganhoCapital; }
    void SetGanhoCapital(double valor) { m_ganhoCapital = valor; }
    double GetImpostoDevido() const { return m_impostoDevido; }
    void SetImpostoDevido(double valor) { m_impostoDevido = valor; }
    double GetIsento() const { return m_isento; }
    void SetIsento(double valor) { m_isento = valor; }
    double GetImpostoAposComp() const { return m_impostoAposComp; }
    void SetImpostoAposComp(double valor) { m_impostoAposComp = valor; }
    double GetImpostoRendaFonte() const { return m_impostoRendaFonte; }
    void SetImpostoRendaFonte(double valor) { m_impostoRendaFonte = valor; }
    double GetExclusivo() const { return m_exclusivo; }
    void SetExclusivo(double valor) { m_exclusivo = valor; }
    double GetImpostoPago() const { return m_impostoPago; }
    void SetImpostoPago(double valor) { m_impostoPago = valor; }
    double GetTotalRecebidoPrazo() const { return m_totalRecebidoPrazo; }
    void SetTotalRecebidoPrazo(double valor) { m_totalRecebidoPrazo = valor; }
    const std::string &GetDescricaoBem() const { return m_descricaoBem; }
    void SetDescricaoBem(const std::string &valor) { m_descricaoBem = valor; }
    int GetNumeroItem() const { return m_numeroItem; }
    void SetNumeroItem(int valor) { m_numeroItem = valor; }
    double GetResultado2() const { return m_resultado2; }
    void SetResultado2(double valor) { m_resultado2 = valor; }
    ColecaoCalculoPrazoGanhoCapital &GetColecaoCPGC() const { return *m_colecaoCPGC; }
    // Takes the rows given and drops the ones held; a null collection leaves twelve empty rows.
    void SetColecaoCPGC(std::unique_ptr<ColecaoCalculoPrazoGanhoCapital> colecao);

    // Whether the asset is in the demonstrative of the person keyed by the first eight characters of
    // the person's CPF.
    bool PertenceA(const std::string &chavePessoa) const;

private:
    std::string m_cgcCpfAdquirente;
    std::string m_cpfContribuinte;
    std::string m_nomeAdquirente;
    bool m_indFichaIdentif = false;
    bool m_indFichaCalculo = false;
    bool m_indFichaPrazo = false;
    bool m_indFichaApuracao = false;
    bool m_indConjuntoBensBaixoVlr = false;
    bool m_indAlienacaoPrazo = false;
    bool m_indBemIsentoPeqValor = false;
    TDateTime m_dataAlienacao = DataVazia;
    double m_alienacao = 0;
    double m_custo = 0;
    double m_resultado1 = 0;
    double m_ganhoCapital = 0;
    double m_impostoDevido = 0;
    double m_isento = 0;
    double m_impostoAposComp = 0;
    double m_impostoRendaFonte = 0;
    double m_exclusivo = 0;
    double m_impostoPago = 0;
    double m_totalRecebidoPrazo = 0;
    std::string m_descricaoBem;
    int m_numeroItem = 0;
    double m_resultado2 = 0;
    std::unique_ptr<ColecaoCalculoPrazoGanhoCapital> m_colecaoCPGC;
};

// The per-person key of the capital-gains demonstrative: a CPF belongs to the person whose key
// equals its first eight characters exactly (an eleven-digit key matches nobody).
bool CPFDaPessoa(const std::string &cpf, const std::string &chavePessoa);

} // namespace zirk
