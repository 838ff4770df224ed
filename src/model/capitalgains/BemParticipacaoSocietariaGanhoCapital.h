#pragma once

#include "model/capitalgains/BemGanhoCapital.h"
#include "model/capitalgains/FamiliaRegistrosGanhoCapital.h"

#include <memory>

namespace zirk {

// Shares or quotas of a company sold: the company, the kind of participation ("A" shares, "F" units
// of a real-estate fund, "Q" quotas and others), the cost worksheet and the acquisition-cost lines.
class BemParticipacaoSocietariaGanhoCapital : public BemGanhoCapital
{
public:
    // The sheet that shows these assets, which their pending issues name.
    static constexpr const char *Ficha = "Ganhos de Capital - Participações Societárias";

    BemParticipacaoSocietariaGanhoCapital();

    ColecaoPlanilhaApuracaoCustoGanhoCapital &GetColecaoPACGC() const { return *m_colecaoPACGC; }
    // Takes the records given and drops the ones held; null leaves an empty list.
    void SetColecaoPACGC(std::unique_ptr<ColecaoPlanilhaApuracaoCustoGanhoCapital> colecao);
    ColecaoCustoAquisicaoGanhoCapital &GetColecaoCAGC() const { return *m_colecaoCAGC; }
    // Takes the records given and drops the ones held; null leaves an empty list.
    void SetColecaoCAGC(std::unique_ptr<ColecaoCustoAquisicaoGanhoCapital> colecao);
    const std::string &GetCNPJSociedade() const { return m_cNPJSociedade; }
    void SetCNPJSociedade(const std::string &valor) { m_cNPJSociedade = valor; }
    const std::string &GetNomeSociedade() const { return m_nomeSociedade; }
    void SetNomeSociedade(const std::string &valor) { m_nomeSociedade = valor; }
    const std::string &GetCidadeSociedade() const { return m_cidadeSociedade; }
    void SetCidadeSociedade(const std::string &valor) { m_cidadeSociedade = valor; }
    const std::string &GetSiglaUF() const { return m_siglaUF; }
    void SetSiglaUF(const std::string &valor) { m_siglaUF = valor; }
    bool GetIndFichaCusto() const { return m_indFichaCusto; }
    void SetIndFichaCusto(bool valor) { m_indFichaCusto = valor; }
    const std::string &GetEspecie() const { return m_especie; }
    void SetEspecie(const std::string &valor) { m_especie = valor; }

private:
    std::unique_ptr<ColecaoPlanilhaApuracaoCustoGanhoCapital> m_colecaoPACGC;
    std::unique_ptr<ColecaoCustoAquisicaoGanhoCapital> m_colecaoCAGC;
    std::string m_cNPJSociedade;
    std::string m_nomeSociedade;
    std::string m_cidadeSociedade;
    std::string m_siglaUF;
    bool m_indFichaCusto = false;
    std::string m_especie;
};

} // namespace zirk
