#pragma once

#include "model/common/Pendencia.h"

#include <string>

namespace zirk {

// The executor of a deceased person's estate, on the sheet "Espólio".
class Inventariante
{
public:
    static constexpr const char *Ficha = "Espólio";

    const std::string &GetCPFInventariante() const { return m_cpf; }
    // Stores the digits: '-', '.', '/' and '_' are removed.
    void SetCPFInventariante(const std::string &cpf);
    const std::string &GetNomeInventariante() const { return m_nome; }
    void SetNomeInventariante(const std::string &valor) { m_nome = valor; }
    const std::string &GetEndInventariante() const { return m_endereco; }
    void SetEndInventariante(const std::string &valor) { m_endereco = valor; }

    void ValidarCPFInventariante(const std::string &cpf) const;
    // Nothing while the stored CPF is blank.
    void ValidarNomeInventariante(const std::string &nome) const;

    // Nothing when the three fields are empty (a field of blanks counts as filled).
    void Validar(ListaPendencias &pendencias) const;

private:
    std::string m_cpf;
    std::string m_nome;
    std::string m_endereco;
};

} // namespace zirk
