#include "textformat/IndiceCampos.h"

#include <algorithm>

namespace zirk {

namespace {

bool Minuscula(char c)
{
    return c >= 'a' && c <= 'z';
}

// The name in capitals, as the keys are kept; letters beyond ASCII stay as they are, as
// Texto::IguaisSemCaixa compares them.
std::string Maiusculas(std::string_view nome)
{
    std::string maiusculas(nome);
    for (char &c : maiusculas)
        if (Minuscula(c))
            c = static_cast<char>(c - 'a' + 'A');
    return maiusculas;
}

} // namespace

IndiceCampos::IndiceCampos(const std::vector<TCampoReg> &campos)
{
    m_lugares.reserve(campos.size());
    for (size_t i = 0; i < campos.size(); ++i)
        m_lugares.try_emplace(Maiusculas(campos[i].GetCampo().GetNome()), static_cast<int>(i));
}

int IndiceCampos::Buscar(std::string_view nome) const
{
    // The program names its fields in capitals: only another spelling is copied.
    const auto lugar = std::any_of(nome.begin(), nome.end(), Minuscula) ? m_lugares.find(Maiusculas(nome))
                                                                        : m_lugares.find(nome);
    return lugar == m_lugares.end() ? Ausente : lugar->second;
}

} // namespace zirk
