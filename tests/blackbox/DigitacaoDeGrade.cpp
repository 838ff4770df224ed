#include "DigitacaoDeGrade.h"

#include "Tipista.h"

#include <algorithm>
#include <stdexcept>

namespace zirk::caixapreta {

namespace {

// A value as a cell shows it once stored: its thousands points, a comma and two decimals, its sign.
std::string Mostrado(const std::string &valor)
{
    const long long centavos = Centavos(valor);
    std::string inteiro = std::to_string(std::abs(centavos) / 100);
    for (size_t posicao = inteiro.size(); posicao > 3; posicao -= 3)
        inteiro.insert(posicao - 3, ".");
    return (centavos < 0 ? "-" : "") + inteiro + ","
        + std::to_string(std::abs(centavos) % 100 + 100).substr(1);
}

} // namespace

DigitacaoDeGrade::DigitacaoDeGrade(const FichaDoTipista &ficha, Sorteio &sorteio, Roteiro &roteiro,
                                   std::vector<std::string> abrirDeNovo)
    : m_ficha(ficha)
    , m_sorteio(sorteio)
    , m_roteiro(roteiro)
    , m_grade(ficha.linhas, Valores(ficha.campos.size()))
    , m_abrirDeNovo(std::move(abrirDeNovo))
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

void DigitacaoDeGrade::Etapa(const std::string &nome)
{
    if (nome != m_etapa)
        m_roteiro.Etapa(nome);
    m_etapa = nome;
}

std::string DigitacaoDeGrade::ValorOuMaior()
{
    if (m_ficha.maiorDaCelula && m_sorteio.Chance(1, 8)) {
        const FichaDoTipista::Celula celula = CelulaDe(m_cursor);
        if (const auto maior = m_ficha.maiorDaCelula(m_sorteio, celula.item, celula.campo, m_grade)) {
            Etapa("grade: o maior valor");
            return *maior;
        }
    }
    return ValorDaCelula();
}

bool DigitacaoDeGrade::Aceita(const std::string &texto) const
{
    const FichaDoTipista::Celula celula = CelulaDe(m_cursor);
    return !(m_ficha.recusaDaCelula && m_ficha.recusaDaCelula(celula.item, celula.campo, texto, m_grade));
}

void DigitacaoDeGrade::TalvezReabrir()
{
    const bool guardado = std::any_of(m_grade.begin(), m_grade.end(), [](const Valores &linha) {
        return std::any_of(linha.begin(), linha.end(),
                           [](const std::string &valor) { return !valor.empty(); });
    });
    if (!guardado || !m_sorteio.Acrescimos().Chance(1, 3))
        return;
    m_roteiro.Etapa("declaracao fechada e aberta de novo");
    m_roteiro.Teclas({"Alt+D", "F", "Ctrl+A"});
    m_roteiro.Caixa({"Abrir declaração", m_abrirDeNovo});
}

// The cell's text selected whole, as the walk came to it: its value as the cell shows it is edited. Home
// and End would leave a cell selected whole, so the caret is taken to the end by Ctrl+Right, which never
// leaves it; from there Home, Backspace and Ctrl+Backspace edit the text. Ctrl+Backspace over the text
// selected whole takes nothing away (it would take the integer digits and the comma from before the
// decimals), and the value typed next replaces the text.
std::optional<DigitacaoDeGrade::Ponto> DigitacaoDeGrade::TalvezEditarNoLugar()
{
    const FichaDoTipista::Celula celula = CelulaDe(m_cursor);
    const std::string &guardado = m_grade[celula.item][celula.campo];
    if (guardado.empty() || !m_sorteio.Acrescimos().Chance(1, 4))
        return std::nullopt;
    Sorteio &sorteio = m_sorteio.Acrescimos();
    const std::string mostrado = Mostrado(guardado);
    const std::string digito = std::to_string(sorteio.Entre(1, 9));
    const std::string digitado = m_ficha.valorDaCelula(sorteio, celula.item, celula.campo, m_grade);
    enum Forma { NoFim, NoComeco, Decimais, SobreOSelecionado, Desfeito };
    std::vector<Forma> formas = {NoFim, Decimais, SobreOSelecionado, Desfeito};
    if (mostrado.front() != '-')
        formas.push_back(NoComeco);
    const Forma forma = sorteio.Um(formas);
    std::string novo;
    switch (forma) {
    case NoFim:
        novo = mostrado.substr(0, mostrado.size() - 1) + digito;
        break;
    case NoComeco:
        novo = digito + mostrado.substr(1);
        break;
    case Decimais:
        // Qt's word before the caret at the end is the decimals, after the comma.
        novo = mostrado.substr(0, mostrado.find(',') + 1) + digito + std::to_string(sorteio.Entre(0, 9));
        break;
    case SobreOSelecionado:
        novo = digitado;
        break;
    case Desfeito:
        novo = guardado;
        break;
    }
    if (!Aceita(novo))
        return std::nullopt;
    switch (forma) {
    case NoFim:
        Etapa("grade: guardado corrigido no fim por Backspace");
        m_roteiro.Teclas({"Ctrl+Right", "BackSpace"});
        m_roteiro.Digitar(digito);
        break;
    case NoComeco:
        Etapa("grade: guardado corrigido no comeco por Home e Delete");
        m_roteiro.Teclas({"Ctrl+Right", "Home", "Delete"});
        m_roteiro.Digitar(digito);
        break;
    case Decimais:
        Etapa("grade: decimais guardados tirados por Ctrl+Backspace");
        m_roteiro.Teclas({"Ctrl+Right", "Ctrl+BackSpace"});
        m_roteiro.Digitar(novo.substr(novo.size() - 2));
        break;
    case SobreOSelecionado:
        Etapa("grade: Ctrl+Backspace no guardado selecionado");
        m_roteiro.Tecla("Ctrl+BackSpace");
        m_roteiro.Digitar(digitado);
        break;
    case Desfeito:
        Etapa("grade: valor digitado sobre o guardado e desfeito");
        m_roteiro.Digitar(digitado);
        m_roteiro.Tecla("Ctrl+z");
        break;
    }
    m_grade[celula.item][celula.campo] = novo;
    if (forma == Desfeito)
        return Ponto::Incerto;
    return forma == NoComeco ? Ponto::Meio : Ponto::Fim;
}

void DigitacaoDeGrade::Visitar()
{
    m_etapa.clear();
    TalvezReabrir();
    Etapa("grade");
    Abrir();
    for (long long passos = m_sorteio.Entre(10, 30); passos > 0; --passos) {
        Etapa("grade");
        if (m_sorteio.Chance(1, 5))
            Errar();
        else if (m_sorteio.Chance(1, 10)) {
            // Digits typed and thrown away: Escape gives the cell back what it held, selected whole; at
            // times the walk goes on from there, the cell keeping it.
            m_roteiro.Digitar(ValorDaCelula());
            m_roteiro.Tecla("Escape");
            if (m_sorteio.Chance(1, 2)) {
                Etapa("grade: Escape e segue");
                Andar(Ponto::Selecionado);
                continue;
            }
        }
        if (const std::optional<Ponto> editado = TalvezEditarNoLugar()) {
            Andar(*editado);
            continue;
        }
        const FichaDoTipista::Celula celula = CelulaDe(m_cursor);
        const std::string valor = ValorOuMaior();
        if (m_ficha.recusaDaCelula && m_ficha.recusaDaCelula(celula.item, celula.campo, valor, m_grade))
            throw std::logic_error("the value drawn for a cell, '" + valor + "', is refused by the sheet");
        const Ponto ponto = DigitarValor(valor);
        m_grade[celula.item][celula.campo] = valor;
        Andar(ponto);
    }
    Etapa("saida da ficha");
    m_roteiro.Teclas(m_ficha.sair);
}

void DigitacaoDeGrade::Andar(Ponto ponto)
{
    const Movimento movimento = m_sorteio.Um(Movimentos(ponto));
    m_roteiro.Teclas(movimento.teclas);
    m_cursor = movimento.destino;
}

// Mostly typed over the text the cell shows, which arriving at it selected; now and then that text taken
// away first, the value pasted, or typed in two parts around Home.
DigitacaoDeGrade::Ponto DigitacaoDeGrade::DigitarValor(const std::string &valor)
{
    enum Forma { Delete, Backspace, Colar, HomeAntes, HomeEEnd, HomeEDelete };
    std::vector<Forma> formas = {Delete, Backspace, Colar};
    const size_t virgula = valor.find(',');
    const size_t inteiros = virgula == std::string::npos ? valor.size() : virgula;
    if (inteiros >= 2)
        formas.insert(formas.end(), {HomeAntes, HomeEEnd});
    const auto digitos = static_cast<size_t>(
        std::count_if(valor.begin(), valor.begin() + static_cast<std::ptrdiff_t>(inteiros),
                      [](char c) { return c >= '0' && c <= '9'; }));
    if (valor.front() != '-' && digitos < m_ficha.inteirosDaCelula)
        formas.push_back(HomeEDelete);
    if (m_sorteio.Chance(2, 3))
        return DigitarPorCima(valor);
    const Forma forma = m_sorteio.Um(formas);
    switch (forma) {
    case Delete:
    case Backspace:
        Etapa(forma == Delete ? "grade: Delete e o valor" : "grade: Backspace e o valor");
        m_roteiro.Tecla(forma == Delete ? "Delete" : "BackSpace");
        m_roteiro.Digitar(valor);
        return Ponto::Fim;
    case Colar:
        Etapa("grade: valor colado");
        m_roteiro.Copiar(valor);
        m_roteiro.Tecla("Ctrl+v");
        return Ponto::Fim;
    case HomeAntes:
    case HomeEEnd: {
        // Split within the whole part, so that each part alone keeps the cell's rule.
        Etapa(forma == HomeAntes ? "grade: fim, Home e comeco" : "grade: fim, Home, comeco e End");
        const auto corte = static_cast<size_t>(m_sorteio.Entre(1, static_cast<long long>(inteiros) - 1));
        m_roteiro.Digitar(valor.substr(corte));
        m_roteiro.Tecla("Home");
        m_roteiro.Digitar(valor.substr(0, corte));
        if (forma == HomeAntes)
            return Ponto::Meio;
        m_roteiro.Tecla("End");
        return Ponto::Fim;
    }
    case HomeEDelete:
        Etapa("grade: digito a mais tirado por Home e Delete");
        m_roteiro.Digitar(std::to_string(m_sorteio.Entre(1, 9)) + valor);
        m_roteiro.Tecla("Home");
        m_roteiro.Tecla("Delete");
        return Ponto::Inicio;
    }
    return Ponto::Fim;
}

// A digit mistyped in the whole part now and then, taken back at once by Backspace: the whole part never
// holds more digits than the value's own and one, which every cell takes.
DigitacaoDeGrade::Ponto DigitacaoDeGrade::DigitarPorCima(const std::string &valor)
{
    const size_t inteiros = valor.find(',') == std::string::npos ? valor.size() : valor.find(',');
    const auto digitos = std::count_if(valor.begin(), valor.begin() + static_cast<std::ptrdiff_t>(inteiros),
                                       [](char c) { return c >= '0' && c <= '9'; });
    if (digitos == 0 || digitos >= 8 || !m_sorteio.Chance(1, 6)) {
        m_roteiro.Digitar(valor);
        return Ponto::Fim;
    }
    const size_t sinal = valor.front() == '-' ? 1 : 0;
    const auto antes = static_cast<size_t>(
        m_sorteio.Entre(static_cast<long long>(sinal) + 1, static_cast<long long>(inteiros)));
    m_roteiro.Digitar(valor.substr(0, antes) + std::to_string(m_sorteio.Entre(0, 9)));
    m_roteiro.Tecla("BackSpace");
    m_roteiro.Digitar(valor.substr(antes));
    return Ponto::Fim;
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
    m_roteiro.Teclas(m_sorteio.Um(Movimentos(Ponto::Fim)).teclas);
    m_roteiro.Caixa(*caixa);
}

std::vector<DigitacaoDeGrade::Movimento> DigitacaoDeGrade::Movimentos(Ponto ponto) const
{
    std::vector<Movimento> movimentos;
    const std::vector<Posicao> digitaveis = Digitaveis(m_cursor.pagina);
    const auto posicao
        = static_cast<size_t>(std::find(digitaveis.begin(), digitaveis.end(), m_cursor) - digitaveis.begin());
    // The arrows across leave the cell at once, wherever the caret stands.
    if (posicao + 1 < digitaveis.size())
        for (const char *tecla : {"Tab", "Return", "Right"})
            movimentos.push_back({{tecla}, digitaveis[posicao + 1]});
    if (posicao > 0)
        for (const char *tecla : {"Shift+Tab", "Left"})
            movimentos.push_back({{tecla}, digitaveis[posicao - 1]});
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
    // End and Home leave where the caret can go no further (the text selected whole counts as both ends);
    // elsewhere the first of them takes the caret there.
    if (ponto == Ponto::Incerto)
        return movimentos;
    const bool noFim = ponto == Ponto::Selecionado || ponto == Ponto::Fim;
    const bool noInicio = ponto == Ponto::Selecionado || ponto == Ponto::Inicio;
    if (c + 1 < colunas)
        movimentos.push_back(
            {noFim ? std::vector<std::string> {"End"} : std::vector<std::string> {"End", "End"},
             {p, l, colunas - 1}});
    if (c > 0)
        movimentos.push_back(
            {noInicio ? std::vector<std::string> {"Home"} : std::vector<std::string> {"Home", "Home"},
             {p, l, 0}});
    return movimentos;
}

} // namespace zirk::caixapreta
