#pragma once

#include "model/common/Pendencia.h"

#include <string>

namespace zirk {

// A donation to a candidate, party or campaign committee.
class Eleicao
{
public:
    static constexpr const char *Ficha
        = "Doações a Partidos Políticos, Comitês Financeiros e Candidatos a Cargos Eletivos";

    // The labels by which the pending issues name the fields, and the sheet finds them.
    static constexpr const char *CampoNI = "CNPJ do Candidato";
    static constexpr const char *CampoDescricao = "Nome do Candidato";
    static constexpr const char *CampoValor = "Valor das doações";

    // CNPJ of whoever received the donation, digits only.
    const std::string &GetNI() const { return m_ni; }
    void SetNI(const std::string &valor) { m_ni = valor; }
    const std::string &GetDescricao() const { return m_descricao; }
    void SetDescricao(const std::string &valor) { m_descricao = valor; }
    double GetValorDoacao() const { return m_valorDoacao; }
    void SetValorDoacao(double valor) { m_valorDoacao = valor; }

    void ValidarNI(const std::string &ni) const;
    void ValidarDescricao(const std::string &descricao) const;

    void Validar(ListaPendencias &pendencias, int item) const;

private:
    std::string m_ni;
    std::string m_descricao;
    double m_valorDoacao = 0;
};

} // namespace zirk
