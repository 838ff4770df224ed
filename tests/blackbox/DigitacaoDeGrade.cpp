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

size_t DigitacaoDeGrade::Linhas() const
{
    return m_ficha.celula ? m_ficha.linhasDaPagina : m_ficha.linhas;
}

size_t DigitacaoDeGrade::Colunas() const
{
    return m_ficha.celula ? m_ficha.colunasDaPagina : m_ficha.campos.size();
}

FichaDoTipista::Celula DigitacaoDeGrade::CelulaDe(const Posicao &posicao) const
{
    if (!m_ficha.celula)
        return {posicao.linha, posicao.coluna};
    return *m_ficha.celula(posicao.pagina, posicao.linha, posicao.coluna);
}

std::vector<DigitacaoDeGrade::Posicao> DigitacaoDeGrade::Digitaveis(size_t pagina) const
{
    std::vector<Posicao> digitaveis;
    for (size_t linha = 0; linha < Linhas(); ++linha)
        for (size_t coluna = 0; coluna < Colunas(); ++coluna)
            if (!m_ficha.celula || m_ficha.celula(pagina, linha, coluna))
                digitaveis.push_back({pagina, linha, coluna});
    return digitaveis;
}

bool DigitacaoDeGrade::Plena() const
{
    return Digitaveis(0).size() == Linhas() * Colunas();
}

void DigitacaoDeGrade::Abrir()
{
    m_roteiro.Teclas(m_ficha.abrir);
    if (m_ficha.aoAbrir)
        m_roteiro.Caixas(m_ficha.aoAbrir(m_grade));
    m_roteiro.Teclas(m_ficha.inicioDaGrade);
    m_cursor = Digitaveis(0).front();
}

// A field no cell reaches is the sheet's own work, not looked at.
ConteudoEsperado DigitacaoDeGrade::Conteudo() const
{
    ConteudoEsperado conteudo = Tipista::Conteudo(m_ficha, m_grade, true);
    if (!m_ficha.celula)
        return conteudo;
    std::vector<std::vector<bool>> alcancados(m_grade.size(), std::vector<bool>(m_ficha.campos.size()));
    for (size_t pagina = 0; pagina < m_ficha.paginas; ++pagina)
        for (const Posicao &posicao : Digitaveis(pagina)) {
            const FichaDoTipista::Celula celula = CelulaDe(posicao);
            alcancados[celula.item][celula.campo] = true;
        }
    for (size_t item = 0; item < conteudo.itens.size(); ++item)
        for (size_t campo = 0; campo < m_ficha.campos.size(); ++campo)
            if (!alcancados[item][campo])
                conteudo.itens[item].erase(m_ficha.campos[campo].atributo);
    return conteudo;
}

std::string DigitacaoDeGrade::ValorDaCelula()
{
    const FichaDoTipista::Celula celula = CelulaDe(m_cursor);
    return m_ficha.valorDaCelula(m_sorteio, celula.item, celula.campo, m_grade);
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
            m_roteiro.Digitar(ValorDaCelula());
            m_roteiro.Tecla("Escape");
        }
        const FichaDoTipista::Celula celula = CelulaDe(m_cursor);
        const std::string valor = ValorDaCelula();
        if (m_ficha.recusaDaCelula && m_ficha.recusaDaCelula(celula.item, celula.campo, valor, m_grade))
            throw std::logic_error("the value drawn for a cell, '" + valor + "', is refused by the sheet");
        DigitarValor(valor);
        m_grade[celula.item][celula.campo] = valor;
        const Movimento movimento = m_sorteio.Um(Movimentos(valor));
        m_roteiro.Teclas(movimento.teclas);
        m_cursor = movimento.destino;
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
    const size_t sinal = valor.front() == '-' ? 1 : 0;
    const auto antes = static_cast<size_t>(
        m_sorteio.Entre(static_cast<long long>(sinal) + 1, static_cast<long long>(inteiros)));
    m_roteiro.Digitar(valor.substr(0, antes) + std::to_string(m_sorteio.Entre(0, 9)));
    m_roteiro.Tecla("BackSpace");
    m_roteiro.Digitar(valor.substr(antes));
}

// From the first cell, a value typed into each cell one after the other, within the first page; the walk
// stops short of the page's last cell, whose Tab would leave the grid.
void DigitacaoDeGrade::GuardarAntes()
{
    m_roteiro.Etapa("valores guardados antes");
    Abrir();
    const std::vector<Posicao> digitaveis = Digitaveis(0);
    const auto celulas = static_cast<size_t>(
        std::min<long long>(m_sorteio.Entre(1, 10), static_cast<long long>(digitaveis.size()) - 1));
    for (size_t i = 0; i < celulas; ++i) {
        m_cursor = digitaveis[i];
        const FichaDoTipista::Celula celula = CelulaDe(m_cursor);
        const std::string valor = ValorDaCelula();
        m_roteiro.Digitar(valor);
        m_grade[celula.item][celula.campo] = valor;
        m_roteiro.Tecla(m_sorteio.Chance(1, 2) ? "Tab" : "Return");
    }
    m_roteiro.Teclas(m_ficha.sair);
}

// A value the cell refuses, left by any key: the box tells it, and the cursor stays for the value typed
// next.
void DigitacaoDeGrade::Errar()
{
    if (!m_ficha.erroDaCelula)
        return;
    const FichaDoTipista::Celula celula = CelulaDe(m_cursor);
    const std::optional<std::string> erro
        = m_ficha.erroDaCelula(m_sorteio, celula.item, celula.campo, m_grade);
    if (!erro)
        return;
    const std::optional<CaixaPrevista> caixa
        = m_ficha.recusaDaCelula(celula.item, celula.campo, *erro, m_grade);
    if (!caixa)
        throw std::logic_error("the mistake '" + *erro + "' in a cell shows no box");
    m_roteiro.Digitar(*erro);
    m_roteiro.Teclas(m_sorteio.Um(Movimentos(*erro)).teclas);
    m_roteiro.Caixa(*caixa);
}

std::vector<DigitacaoDeGrade::Movimento> DigitacaoDeGrade::Movimentos(const std::string &texto) const
{
    std::vector<Movimento> movimentos;
    const std::vector<Posicao> digitaveis = Digitaveis(m_cursor.pagina);
    const auto posicao
        = static_cast<size_t>(std::find(digitaveis.begin(), digitaveis.end(), m_cursor) - digitaveis.begin());
    // Right and End leave the cell at once, the cursor being at the end of the text typed; Left walks
    // back through the text first, Home goes to its start first.
    if (posicao + 1 < digitaveis.size())
        for (const char *tecla : {"Tab", "Return", "Right"})
            movimentos.push_back({{tecla}, digitaveis[posicao + 1]});
    if (posicao > 0) {
        movimentos.push_back({{"Shift+Tab"}, digitaveis[posicao - 1]});
        movimentos.push_back({std::vector<std::string>(texto.size() + 1, "Left"), digitaveis[posicao - 1]});
    }
    if (m_cursor.pagina + 1 < m_ficha.paginas)
        movimentos.push_back({{m_ficha.proximaPagina}, Digitaveis(m_cursor.pagina + 1).front()});
    if (m_cursor.pagina > 0)
        movimentos.push_back({{m_ficha.paginaAnterior}, Digitaveis(m_cursor.pagina - 1).front()});
    if (!Plena())
        return movimentos;
    const size_t linhas = Linhas();
    const size_t colunas = Colunas();
    const size_t p = m_cursor.pagina;
    const size_t l = m_cursor.linha;
    const size_t c = m_cursor.coluna;
    if (l + 1 < linhas)
        movimentos.push_back({{"Down"}, {p, l + 1, c}});
    else if (c + 1 < colunas)
        movimentos.push_back({{"Down"}, {p, 0, c + 1}});
    if (l > 0)
        movimentos.push_back({{"Up"}, {p, l - 1, c}});
    else if (c > 0)
        movimentos.push_back({{"Up"}, {p, linhas - 1, c - 1}});
    if (l + 1 < linhas)
        movimentos.push_back({{"PgDown"}, {p, linhas - 1, c}});
    if (l > 0)
        movimentos.push_back({{"PgUp"}, {p, 0, c}});
    if (c + 1 < colunas)
        movimentos.push_back({{"End"}, {p, l, colunas - 1}});
    if (c > 0)
        movimentos.push_back({{"Home", "Home"}, {p, l, 0}});
    return movimentos;
}

} // namespace zirk::caixapreta
