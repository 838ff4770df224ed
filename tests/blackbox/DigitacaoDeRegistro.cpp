#include "DigitacaoDeRegistro.h"

#include "Tipista.h"

namespace zirk::caixapreta {

DigitacaoDeRegistro::DigitacaoDeRegistro(const FichaDoTipista &ficha, Sorteio &sorteio, Roteiro &roteiro)
    : m_ficha(ficha)
    , m_sorteio(sorteio)
    , m_roteiro(roteiro)
    , m_campos(ficha, sorteio, roteiro)
    , m_registro(ficha.campos.size())
{
}

ConteudoEsperado DigitacaoDeRegistro::Digitar()
{
    if (m_sorteio.Chance(2, 3))
        GuardarAntes();
    m_roteiro.Etapa("registro");
    m_roteiro.Teclas(m_ficha.abrir);
    m_campos.NovaVisita();
    m_foco = 0;
    m_campos.Entrar(m_foco);
    const size_t ultimo = m_ficha.campos.size() - 1;
    for (long long passos = m_sorteio.Entre(8, 24); passos > 0; --passos) {
        if (m_ficha.campos[m_foco].tipo != TipoDeCampo::Janela && m_sorteio.Chance(2, 3))
            m_campos.Preencher(m_foco, m_foco < ultimo ? std::optional(m_foco + 1) : std::nullopt, m_registro,
                               {}, true);
        // Never Shift+Tab out of the first field nor Tab out of the last: they leave the sheet's fields.
        const bool adiante = m_foco < ultimo && (m_foco == 0 || m_sorteio.Chance(3, 4));
        Mover(adiante ? m_campos.Adiante() : "Shift+Tab", adiante);
    }
    // The sheet is left from a field that brings no box as it is left.
    m_roteiro.Etapa("saida da ficha");
    while (!m_campos.SaidaSilenciosa(m_foco, m_registro, {}))
        Mover(m_foco < ultimo ? "Tab" : "Shift+Tab", m_foco < ultimo);
    m_roteiro.Teclas(m_ficha.sair);
    return Tipista::Conteudo(m_ficha, {m_registro}, true);
}

// From the first field on with Tab, a field typed now and then, and the sheet left.
void DigitacaoDeRegistro::GuardarAntes()
{
    m_roteiro.Etapa("valores guardados antes");
    m_roteiro.Teclas(m_ficha.abrir);
    m_campos.NovaVisita();
    m_foco = 0;
    m_campos.Entrar(m_foco);
    const size_t ate
        = static_cast<size_t>(m_sorteio.Entre(1, static_cast<long long>(m_ficha.campos.size()) - 1));
    while (true) {
        if (m_ficha.campos[m_foco].tipo != TipoDeCampo::Janela && m_sorteio.Chance(1, 2)) {
            m_registro[m_foco] = m_ficha.valor(m_sorteio, m_foco, m_registro, {});
            m_roteiro.Digitar(m_registro[m_foco]);
        }
        if (m_foco >= ate
            && (m_campos.SaidaSilenciosa(m_foco, m_registro, {}) || m_foco + 1 == m_registro.size()))
            break;
        Mover("Tab", true);
    }
    m_roteiro.Teclas(m_ficha.sair);
}

void DigitacaoDeRegistro::Mover(const std::string &tecla, bool adiante)
{
    m_campos.Sair(m_foco, tecla, m_registro, {});
    m_foco = adiante ? m_foco + 1 : m_foco - 1;
    m_campos.Entrar(m_foco);
}

} // namespace zirk::caixapreta
