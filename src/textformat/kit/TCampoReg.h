#pragma once

#include "textformat/kit/TCampoTXT.h"

#include <string>

namespace zirk {

// A field placed in its record: the field and the 0-based column where it starts.
class TCampoReg
{
public:
    TCampoReg(const std::string &nome, const std::string &tipo, bool controle = false);
    TCampoReg(const std::string &nome, const TCampoTXT::Tipo &tipo, bool controle);

    TCampoTXT &GetCampo() { return m_campo; }
    const TCampoTXT &GetCampo() const { return m_campo; }
    int GetInicio() const { return m_inicio; }
    void SetInicio(int valor) { m_inicio = valor; }
    // The 0-based column of the field's last character.
    int GetFim() const { return m_inicio + m_campo.GetTamanho() - 1; }

private:
    TCampoTXT m_campo;
    int m_inicio = 0;
};

} // namespace zirk
