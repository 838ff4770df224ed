/*
 * Holds the data of one property sale as plain values behind getters and setters, on top of the
 * fields its two base classes give. The two lists are owned separately: the constructor makes them
 * and their setters replace them whole, so their getters can return a reference without a null
 * test. No setter touches another field, so a factor, its reduction and the result after it are
 * independent values, and whoever changes one must set the others. The base class bars copying, so
 * an asset is handed on by reference or pointer.
 */
#pragma once

#include "model/capitalgains/BemComumImovelMovelGanhoCapital.h"
#include "model/capitalgains/FamiliaRegistrosGanhoCapital.h"

#include <memory>

namespace zirk {

// A property sold: its address, the reductions of the gain that the law allows, the instalments of
// building or renovation work and the reduction lines. IndReducaoUnica tells whether ColecaoReducao
// holds one percentage for the whole gain or the lines of a deferred reduction; IndReforma "S" and
// IndMP252 "P" are the letters the capital-gains program gives.
class BemImovelGanhoCapital : public BemComumImovelMovelGanhoCapital
{
public:
    // The sheet that shows these assets, which their pending issues name.
    static constexpr const char *Ficha = "Ganhos de Capital - Bens Imóveis";

    // Has to fill both list pointers, since the list getters dereference them unchecked; a further
    // list would need the same care here and in its setter.
    BemImovelGanhoCapital();

    // The method is const but the list it gives can be changed, because only the pointer is const.
    // The reference is valid until SetColecaoReforma destroys the list, so fetch it again after a
    // replacement.
    ColecaoReformaImovelGanhoCapital &GetColecaoReforma() const { return *m_colecaoReforma; }
    // Takes the records given and drops the ones held; null leaves an empty list.
    void SetColecaoReforma(std::unique_ptr<ColecaoReformaImovelGanhoCapital> colecao);
    // Replacing this list leaves IndReducaoUnica as it was, so a caller that switches between a
    // single percentage and deferred lines has to set both.
    ColecaoReducaoImovelGanhoCapital &GetColecaoReducao() const { return *m_colecaoReducao; }
    // Takes the records given and drops the ones held; null leaves an empty list.
    void SetColecaoReducao(std::unique_ptr<ColecaoReducaoImovelGanhoCapital> colecao);
    double GetCustoPermuta() const { return m_custoPermuta; }
    void SetCustoPermuta(double valor) { m_custoPermuta = valor; }
    // Stored, not summed from the reduction lines, so it keeps its value when a line is added or
    // the list is replaced.
    double GetTotalReducaoDiferida() const { return m_totalReducaoDiferida; }
    void SetTotalReducaoDiferida(double valor) { m_totalReducaoDiferida = valor; }
    // Gives a reference to the field itself, as the other text getters do: a later set call
    // changes what the caller sees, so copy the text to keep the old value.
    const std::string &GetEnderecoLogradouro() const { return m_enderecoLogradouro; }
    void SetEnderecoLogradouro(const std::string &valor) { m_enderecoLogradouro = valor; }
    const std::string &GetEnderecoNumero() const { return m_enderecoNumero; }
    void SetEnderecoNumero(const std::string &valor) { m_enderecoNumero = valor; }
    const std::string &GetEnderecoComplemento() const { return m_enderecoComplemento; }
    void SetEnderecoComplemento(const std::string &valor) { m_enderecoComplemento = valor; }
    const std::string &GetEnderecoBairro() const { return m_enderecoBairro; }
    void SetEnderecoBairro(const std::string &valor) { m_enderecoBairro = valor; }
    // Text, so a leading zero survives: "01000000" held as an integer would come back as 1000000.
    // The format is not checked.
    const std::string &GetEnderecoCEP() const { return m_enderecoCEP; }
    void SetEnderecoCEP(const std::string &valor) { m_enderecoCEP = valor; }
    const std::string &GetEnderecoMunicipio() const { return m_enderecoMunicipio; }
    void SetEnderecoMunicipio(const std::string &valor) { m_enderecoMunicipio = valor; }
    const std::string &GetEnderecoUF() const { return m_enderecoUF; }
    void SetEnderecoUF(const std::string &valor) { m_enderecoUF = valor; }
    bool GetIndRedAmpliacaoReforma() const { return m_indRedAmpliacaoReforma; }
    void SetIndRedAmpliacaoReforma(bool valor) { m_indRedAmpliacaoReforma = valor; }
    bool GetIndRedAquisParcelada() const { return m_indRedAquisParcelada; }
    void SetIndRedAquisParcelada(bool valor) { m_indRedAquisParcelada = valor; }
    bool GetIndPropriedadeOutroImov() const { return m_indPropriedadeOutroImov; }
    void SetIndPropriedadeOutroImov(bool valor) { m_indPropriedadeOutroImov = valor; }
    bool GetIndOutraAlienacao() const { return m_indOutraAlienacao; }
    void SetIndOutraAlienacao(bool valor) { m_indOutraAlienacao = valor; }
    bool GetIndUnicoImovel() const { return m_indUnicoImovel; }
    void SetIndUnicoImovel(bool valor) { m_indUnicoImovel = valor; }
    bool GetIndFichaReducao() const { return m_indFichaReducao; }
    void SetIndFichaReducao(bool valor) { m_indFichaReducao = valor; }
    bool GetIndReducaoUnica() const { return m_indReducaoUnica; }
    void SetIndReducaoUnica(bool valor) { m_indReducaoUnica = valor; }
    // A letter in text form, so a test has to compare it with "S"; the empty text of a new asset
    // does not match.
    const std::string &GetIndReforma() const { return m_indReforma; }
    void SetIndReforma(const std::string &valor) { m_indReforma = valor; }
    // The letter here is "P", so the comparison used for IndReforma does not serve for this field.
    const std::string &GetIndMP252() const { return m_indMP252; }
    void SetIndMP252(const std::string &valor) { m_indMP252 = valor; }
    double GetResultado3() const { return m_resultado3; }
    void SetResultado3(double valor) { m_resultado3 = valor; }
    // Setting the factor computes nothing: with ValorReducao60 at 100, a new factor of 0.5 leaves
    // it at 100 and the result after it unchanged too.
    double GetFatorReducao60() const { return m_fatorReducao60; }
    void SetFatorReducao60(double valor) { m_fatorReducao60 = valor; }
    double GetValorReducao60() const { return m_valorReducao60; }
    void SetValorReducao60(double valor) { m_valorReducao60 = valor; }
    double GetValorResultadoAposReduc60() const { return m_valorResultadoAposReduc60; }
    void SetValorResultadoAposReduc60(double valor) { m_valorResultadoAposReduc60 = valor; }
    double GetFatorReducao35() const { return m_fatorReducao35; }
    void SetFatorReducao35(double valor) { m_fatorReducao35 = valor; }
    double GetValorReducao35() const { return m_valorReducao35; }
    void SetValorReducao35(double valor) { m_valorReducao35 = valor; }
    double GetValorResultadoAposReduc35() const { return m_valorResultadoAposReduc35; }
    void SetValorResultadoAposReduc35(double valor) { m_valorResultadoAposReduc35 = valor; }
    double GetValorAplicado() const { return m_valorAplicado; }
    void SetValorAplicado(double valor) { m_valorAplicado = valor; }
    double GetPercentualAplicado() const { return m_percentualAplicado; }
    void SetPercentualAplicado(double valor) { m_percentualAplicado = valor; }
    double GetValorGanhoAposValorAplicado() const { return m_valorGanhoAposValorAplicado; }
    void SetValorGanhoAposValorAplicado(double valor) { m_valorGanhoAposValorAplicado = valor; }
    double GetValorImpostoDevidoAposReAplicado() const { return m_valorImpostoDevidoAposReAplicado; }
    void SetValorImpostoDevidoAposReAplicado(double valor) { m_valorImpostoDevidoAposReAplicado = valor; }

private:
    // Never null between construction and destruction. The base destructor is virtual, so deleting
    // the asset through a BemGanhoCapital pointer frees these lists as well.
    std::unique_ptr<ColecaoReformaImovelGanhoCapital> m_colecaoReforma;
    std::unique_ptr<ColecaoReducaoImovelGanhoCapital> m_colecaoReducao;
    // The zeros matter: the constructor sets only the lists, and without an initializer a number
    // would start with an indeterminate value.
    double m_custoPermuta = 0;
    double m_totalReducaoDiferida = 0;
    std::string m_enderecoLogradouro;
    std::string m_enderecoNumero;
    std::string m_enderecoComplemento;
    std::string m_enderecoBairro;
    std::string m_enderecoCEP;
    std::string m_enderecoMunicipio;
    std::string m_enderecoUF;
    // False stands both for a "no" received and for a flag that was not set; the two cannot be
    // told apart.
    bool m_indRedAmpliacaoReforma = false;
    bool m_indRedAquisParcelada = false;
    bool m_indPropriedadeOutroImov = false;
    bool m_indOutraAlienacao = false;
    bool m_indUnicoImovel = false;
    bool m_indFichaReducao = false;
    bool m_indReducaoUnica = false;
    std::string m_indReforma;
    std::string m_indMP252;
    double m_resultado3 = 0;
    double m_fatorReducao60 = 0;
    double m_valorReducao60 = 0;
    double m_valorResultadoAposReduc60 = 0;
    double m_fatorReducao35 = 0;
    double m_valorReducao35 = 0;
    double m_valorResultadoAposReduc35 = 0;
    double m_valorAplicado = 0;
    double m_percentualAplicado = 0;
    double m_valorGanhoAposValorAplicado = 0;
    double m_valorImpostoDevidoAposReAplicado = 0;
};

} // namespace zirk
