#include "DigitacaoDeGrade.h"

#include "Tipista.h"

#include <algorithm>
#include <stdexcept>

namespace zirk::caixapreta {

DigitacaoDeGrade::DigitacaoDeGrade(const FichaDoTipista &ficha, Sorteio &sorteio, Roteiro &roteiro)
    : m_ficha(ficha)
    , m_sorteio(sorteio)
    , m_roteiro(roteiro)
    , m_grade(ficha.linhas, Valores(ficha.campos.size()))
{
}

void DigitacaoDeGrade::Abrir()
{
    m_roteiro.Teclas(m_ficha.abrir);
    if (m_ficha.aoAbrir)
        m_roteiro.Caixas(m_ficha.aoAbrir(m_grade));
    m_roteiro.Teclas(m_ficha.inicioDaGrade);
    m_linha = 0;
    m_coluna = 0;
}

ConteudoEsperado DigitacaoDeGrade::Conteudo() const
{
    return Tipista::Conteudo(m_ficha, m_grade, true);
}

void DigitacaoDeGrade::Visitar()
{
    m_roteiro.Etapa("grade");
    Abrir();
    for (long long passos = m_sorteio.Entre(10, 30); passos > 0; --passos) {
        if (m_sorteio.Chance(1, 5))
            Errar();
        else if (m_sorteio.Chance(1, 10)) {
            // Digits typed and thrown away: Escape gives the cell back what it held.
            m_roteiro.Digitar(m_ficha.valorDaCelula(m_sorteio, m_linha, m_coluna, m_grade));
            m_roteiro.Tecla("Escape");
        }
        const std::string valor = m_ficha.valorDaCelula(m_sorteio, m_linha, m_coluna, m_grade);
        if (m_ficha.recusaDaCelula && m_ficha.recusaDaCelula(m_linha, m_coluna, valor, m_grade))
            throw std::logic_error("the value drawn for a cell, '" + valor + "', is refused by the sheet");
        DigitarValor(valor);
        m_grade[m_linha][m_coluna] = valor;
        const Movimento movimento = m_sorteio.Um(Movimentos(valor));
        m_roteiro.Teclas(movimento.teclas);
        m_linha = movimento.linha;
        m_coluna = movimento.coluna;
    }
    m_roteiro.Etapa("saida da ficha");
    m_roteiro.Teclas(m_ficha.sair);
}

// A digit mistyped in the whole part now and then, taken back at once by Backspace: the whole part never
// holds more digits than the value's own and one, which every cell takes.
void DigitacaoDeGrade::DigitarValor(const std::string &valor)
{
    const size_t inteiros = valor.find(',') == std::string::npos ? valor.size() : valor.find(',');
    const auto digitos = std::count_if(valor.begin(), valor.begin() + static_cast<std::ptrdiff_t>(inteiros),
                                       [](char c) { return c >= '0' && c <= '9'; });
    if (digitos == 0 || digitos >= 8 || !m_sorteio.Chance(1, 6)) {
        m_roteiro.Digitar(valor);
        return;
    }
    const auto antes = static_cast<size_t>(m_sorteio.Entre(1, static_cast<long long>(inteiros)));
    m_roteiro.Digitar(valor.substr(0, antes) + std::to_string(m_sorteio.Entre(0, 9)));
    m_roteiro.Tecla("BackSpace");
    m_roteiro.Digitar(valor.substr(antes));
}

// From the first cell, a value typed into each cell one after the other.
void DigitacaoDeGrade::GuardarAntes()
{
    m_roteiro.Etapa("valores guardados antes");
    Abrir();
    for (long long celulas = m_sorteio.Entre(1, 10); celulas > 0; --celulas) {
        const std::string valor = m_ficha.valorDaCelula(m_sorteio, m_linha, m_coluna, m_grade);
        m_roteiro.Digitar(valor);
        m_grade[m_linha][m_coluna] = valor;
        m_roteiro.Tecla(m_sorteio.Chance(1, 2) ? "Tab" : "Return");
        if (++m_coluna == m_ficha.campos.size()) {
            m_coluna = 0;
            ++m_linha;
        }
    }
    m_roteiro.Teclas(m_ficha.sair);
}

// A value the cell refuses, left by any key: the box tells it, and the cursor stays for the value typed
// next.
void DigitacaoDeGrade::Errar()
{
    if (!m_ficha.erroDaCelula)
        return;
    const std::optional<std::string> erro = m_ficha.erroDaCelula(m_sorteio, m_linha, m_coluna, m_grade);
    if (!erro)
        return;
    const std::optional<CaixaPrevista> caixa = m_ficha.recusaDaCelula(m_linha, m_coluna, *erro, m_grade);
    if (!caixa)
        throw std::logic_error("the mistake '" + *erro + "' in a cell shows no box");
    m_roteiro.Digitar(*erro);
    m_roteiro.Teclas(m_sorteio.Um(Movimentos(*erro)).teclas);
    m_roteiro.Caixa(*caixa);
}

std::vector<DigitacaoDeGrade::Movimento> DigitacaoDeGrade::Movimentos(const std::string &texto) const
{
    const size_t linhas = m_ficha.linhas;
    const size_t colunas = m_ficha.campos.size();
    const size_t l = m_linha;
    const size_t c = m_coluna;
    const size_t posicao = l * colunas + c;
    std::vector<Movimento> movimentos;
    // Right and End leave the cell at once, the cursor being at the end of the text typed; Left walks
    // back through the text first, Home goes to its start first.
    if (posicao + 1 < linhas * colunas)
        for (const char *tecla : {"Tab", "Return", "Right"})
            movimentos.push_back({{tecla}, (posicao + 1) / colunas, (posicao + 1) % colunas});
    if (posicao > 0) {
        movimentos.push_back({{"Shift+Tab"}, (posicao - 1) / colunas, (posicao - 1) % colunas});
        movimentos.push_back({std::vector<std::string>(texto.size() + 1, "Left"), (posicao - 1) / colunas,
                              (posicao - 1) % colunas});
    }
    if (l + 1 < linhas)
        movimentos.push_back({{"Down"}, l + 1, c});
    else if (c + 1 < colunas)
        movimentos.push_back({{"Down"}, 0, c + 1});
    if (l > 0)
        movimentos.push_back({{"Up"}, l - 1, c});
    else if (c > 0)
        movimentos.push_back({{"Up"}, linhas - 1, c - 1});
    if (l + 1 < linhas)
        movimentos.push_back({{"PgDown"}, linhas - 1, c});
    if (l > 0)
        movimentos.push_back({{"PgUp"}, 0, c});
    if (c + 1 < colunas)
        movimentos.push_back({{"End"}, l, colunas - 1});
    if (c > 0)
        movimentos.push_back({{"Home", "Home"}, l, 0});
    return movimentos;
}

} // namespace zirk::caixapreta
