#include "DigitacaoDeRegistro.h"

#include "Tipista.h"

#include <algorithm>
#include <numeric>

namespace zirk::caixapreta {

DigitacaoDeRegistro::DigitacaoDeRegistro(const FichaDoTipista &ficha, Sorteio &sorteio, Roteiro &roteiro,
                                         AreaDeTransferencia &areaDeTransferencia)
    : m_ficha(ficha)
    , m_sorteio(sorteio)
    , m_roteiro(roteiro)
    , m_campos(ficha, sorteio, roteiro, areaDeTransferencia)
    , m_registro(ficha.inicial.empty() ? Valores(ficha.campos.size()) : ficha.inicial)
{
}

ConteudoEsperado DigitacaoDeRegistro::Conteudo() const
{
    return Tipista::Conteudo(m_ficha, {m_registro}, true);
}

std::vector<size_t> DigitacaoDeRegistro::Visitados() const
{
    if (m_ficha.visitados)
        return m_ficha.visitados(m_registro);
    std::vector<size_t> todos(m_ficha.campos.size());
    std::iota(todos.begin(), todos.end(), size_t {0});
    return todos;
}

std::optional<size_t> DigitacaoDeRegistro::Vizinho(bool adiante) const
{
    const std::vector<size_t> visitados = Visitados();
    const auto posicao = std::find(visitados.begin(), visitados.end(), m_foco);
    if (posicao == visitados.end())
        return std::nullopt;
    if (adiante)
        return posicao + 1 == visitados.end() ? std::nullopt : std::optional(*(posicao + 1));
    return posicao == visitados.begin() ? std::nullopt : std::optional(*(posicao - 1));
}

void DigitacaoDeRegistro::Abrir()
{
    m_roteiro.Teclas(m_ficha.abrir);
    m_campos.NovaVisita();
    m_foco = Visitados().front();
    m_campos.Entrar(m_foco);
}

// Never Shift+Tab out of the first field nor Tab out of the last: they leave the sheet's fields.
void DigitacaoDeRegistro::Visitar()
{
    m_roteiro.Etapa("registro");
    Abrir();
    for (long long passos = m_sorteio.Entre(8, 24); passos > 0; --passos) {
        // A value refused over the one stored, the sheet held and left again once the field holds a
        // value it takes.
        if (m_campos.TalvezRecusarESair(m_foco, m_registro, {}, nullptr)) {
            if (m_ficha.aoDeixar)
                m_roteiro.Caixas(m_ficha.aoDeixar(m_registro));
            return;
        }
        if (m_ficha.campos[m_foco].tipo != TipoDeCampo::Janela) {
            m_campos.TalvezCopiar(m_foco, m_registro);
            // A field the sheet would hold as it stands (a name it requires once another field is
            // typed) is always typed into: the session leaves no field with a text the sheet refuses.
            if (m_sorteio.Chance(2, 3) || !m_campos.Aceito(m_foco, m_registro, {}))
                m_campos.Preencher(m_foco, Vizinho(true), m_registro, {}, true);
        }
        if (!Vizinho(true) && !Vizinho(false))
            break;
        const bool adiante = Vizinho(true) && (!Vizinho(false) || m_sorteio.Chance(3, 4));
        Mover(adiante ? m_campos.Adiante() : "Shift+Tab", adiante);
    }
    // The sheet is left from a field that brings no box as it is left.
    m_roteiro.Etapa("saida da ficha");
    while (!m_campos.SaidaSilenciosa(m_foco, m_registro, {}))
        Mover(Vizinho(true) ? "Tab" : "Shift+Tab", Vizinho(true).has_value());
    Deixar();
}

// From the first field on with Tab, a field typed now and then, and the sheet left.
void DigitacaoDeRegistro::GuardarAntes()
{
    m_roteiro.Etapa("valores guardados antes");
    Abrir();
    const auto ate
        = static_cast<long long>(m_sorteio.Entre(1, static_cast<long long>(Visitados().size()) - 1));
    for (long long passo = 0;; ++passo) {
        if (m_ficha.campos[m_foco].tipo != TipoDeCampo::Janela
            && (m_sorteio.Chance(1, 2) || !m_campos.Aceito(m_foco, m_registro, {})))
            m_campos.DigitarValor(m_foco, m_registro, m_ficha.valor(m_sorteio, m_foco, m_registro, {}));
        if (!Vizinho(true) || (passo >= ate && m_campos.SaidaSilenciosa(m_foco, m_registro, {})))
            break;
        Mover("Tab", true);
    }
    Deixar();
}

void DigitacaoDeRegistro::Deixar()
{
    m_roteiro.Teclas(m_ficha.sair);
    if (m_ficha.aoDeixar && m_campos.Editou())
        m_roteiro.Caixas(m_ficha.aoDeixar(m_registro));
}

void DigitacaoDeRegistro::Mover(const std::string &tecla, bool adiante)
{
    const size_t destino = *Vizinho(adiante);
    m_campos.Sair(m_foco, tecla, m_registro, {});
    m_foco = destino;
    m_campos.Entrar(m_foco);
}

} // namespace zirk::caixapreta
