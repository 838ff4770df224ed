#pragma once

#include "model/foreigncurrency/CustoAlienacaoEspecie.h"
#include "model/foreigncurrency/VariacaoCambial.h"

#include <memory>
#include <string>

namespace zirk {

// The sales of one foreign currency held in cash, with their gain and tax.
class Especie : public VariacaoCambial
{
public:
    const std::string &GetNomePais() const { return m_nomePais; }
    void SetNomePais(const std::string &valor) { m_nomePais = valor; }
    const std::string &GetNomeMoeda() const { return m_nomeMoeda; }
    void SetNomeMoeda(const std::string &valor) { m_nomeMoeda = valor; }
    double GetGanhoCapital() const { return m_ganhoCapital; }
    void SetGanhoCapital(double valor) { m_ganhoCapital = valor; }
    double GetImposto() const { return m_imposto; }
    void SetImposto(double valor) { m_imposto = valor; }
    // The cash sales; nullptr until a collection is set, which the item then owns.
    ColecaoCustoAlienacaoEspecie *GetColecaoCAE() const { return m_colecaoCAE.get(); }
    void SetColecaoCAE(std::unique_ptr<ColecaoCustoAlienacaoEspecie> colecao)
    {
        m_colecaoCAE = std::move(colecao);
    }

private:
    std::string m_nomePais;
    std::string m_nomeMoeda;
    double m_ganhoCapital = 0;
    double m_imposto = 0;
    std::unique_ptr<ColecaoCustoAlienacaoEspecie> m_colecaoCAE;
};

} // namespace zirk
