/*
 * Holds one row that ties a municipality's code to the first and last postal codes of a range,
 * with no checks of its own.
 */
#pragma once

#include <string>

namespace zirk {

// One postal-code range of a municipality.
class Cep
{
public:
    const std::string &GetCodigoMunicipio() const { return m_codigoMunicipio; }
    void SetCodigoMunicipio(const std::string &valor) { m_codigoMunicipio = valor; }
    const std::string &GetCEPInicial() const { return m_cepInicial; }
    void SetCEPInicial(const std::string &valor) { m_cepInicial = valor; }
    const std::string &GetCEPFinal() const { return m_cepFinal; }
    void SetCEPFinal(const std::string &valor) { m_cepFinal = valor; }

private:
    std::string m_codigoMunicipio;
    // Kept as text, so a leading zero survives.
    std::string m_cepInicial;
    std::string m_cepFinal;
};

} // namespace zirk
