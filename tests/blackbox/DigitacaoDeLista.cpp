#include "DigitacaoDeLista.h"

#include "Tipista.h"

#include <algorithm>
#include <cctype>
#include <numeric>

namespace zirk::caixapreta {

namespace {

// The navigator's buttons, from its first: first, prior, next, last, new, delete.
constexpr int Proximo = 2;
constexpr int Novo = 4;
constexpr int Exclusao = 5;

} // namespace

DigitacaoDeLista::DigitacaoDeLista(const FichaDoTipista &ficha, Sorteio &sorteio, Roteiro &roteiro,
                                   AreaDeTransferencia &areaDeTransferencia)
    : m_ficha(ficha)
    , m_sorteio(sorteio)
    , m_roteiro(roteiro)
    , m_campos(ficha, sorteio, roteiro, areaDeTransferencia)
{
}

std::vector<size_t> DigitacaoDeLista::Visitados(const Valores &item) const
{
    if (m_ficha.visitados)
        return m_ficha.visitados(item);
    std::vector<size_t> todos(m_ficha.campos.size());
    std::iota(todos.begin(), todos.end(), size_t {0});
    return todos;
}

// A code that is no number counts as 0.
std::vector<size_t> DigitacaoDeLista::Exibidos(const std::vector<Valores> &itens) const
{
    std::vector<size_t> ordem(itens.size());
    std::iota(ordem.begin(), ordem.end(), size_t {0});
    const auto codigo = [&itens](size_t i) {
        const std::string &texto = itens[i].front();
        return !texto.empty() && std::all_of(texto.begin(), texto.end(), ::isdigit) ? std::stoi(texto) : 0;
    };
    if (m_ficha.porCodigo)
        std::stable_sort(ordem.begin(), ordem.end(),
                         [&](size_t a, size_t b) { return codigo(a) < codigo(b); });
    return ordem;
}

std::optional<size_t> DigitacaoDeLista::Seguinte(size_t indice) const
{
    const std::vector<size_t> ordem = Exibidos();
    const auto posicao = std::find(ordem.begin(), ordem.end(), indice);
    if (posicao == ordem.end() || posicao + 1 == ordem.end())
        return std::nullopt;
    return *(posicao + 1);
}

std::vector<Valores> DigitacaoDeLista::Outros(std::optional<size_t> indice) const
{
    std::vector<Valores> outros;
    for (size_t i = 0; i < m_itens.size(); ++i)
        if (!indice || i != *indice)
            outros.push_back(m_itens[i]);
    return outros;
}

ConteudoEsperado DigitacaoDeLista::Conteudo() const
{
    return Tipista::Conteudo(m_ficha, m_itens, true);
}

// Drawn whole and typed in the order drawn, whatever their codes, each field left by Tab; new items come
// from the navigator where Tab does not start one.
void DigitacaoDeLista::GuardarAntes()
{
    m_roteiro.Etapa("itens guardados antes");
    m_roteiro.Teclas(m_ficha.abrir);
    if (m_ficha.aoAbrir)
        m_roteiro.Caixas(m_ficha.aoAbrir(m_itens));
    m_campos.NovaVisita();
    std::vector<Valores> guardados;
    for (long long n = m_sorteio.Entre(1, 3); n > 0; --n) {
        Valores item(m_ficha.campos.size());
        for (size_t campo : Visitados(item))
            item[campo] = m_ficha.valor(m_sorteio, campo, item, guardados);
        guardados.push_back(item);
    }
    for (const Valores &guardado : guardados) {
        if (!m_itens.empty() && m_ficha.novoSoPeloNavegador) {
            VoltarAoPrimeiro(m_itens.size() - 1, Visitados(m_itens.back()).size() - 1);
            Navegador(m_itens.size() - 1, Novo);
        }
        m_itens.emplace_back(m_ficha.campos.size());
        Valores &item = m_itens.back();
        const std::vector<size_t> visitados = Visitados(guardado);
        for (size_t passo = 0; passo < visitados.size(); ++passo) {
            const size_t campo = visitados[passo];
            item[campo] = guardado[campo];
            m_roteiro.Digitar(item[campo]);
            if (passo + 1 < visitados.size() || !m_ficha.novoSoPeloNavegador)
                m_campos.Sair(campo, "Tab", item, Outros(m_itens.size() - 1));
        }
    }
    m_roteiro.Teclas(m_ficha.sair);
}

// The sheet opens on the first item it shows, its first field focused; an empty list on a new item.
void DigitacaoDeLista::Visitar()
{
    m_roteiro.Etapa("ficha mostrada de novo");
    m_roteiro.Teclas(m_ficha.abrir);
    if (m_ficha.aoAbrir)
        m_roteiro.Caixas(m_ficha.aoAbrir(m_itens));
    m_campos.NovaVisita();
    std::optional<size_t> atual;
    if (!m_itens.empty())
        atual = Exibidos().front();
    m_campos.Entrar(Visitados(atual ? m_itens[*atual] : Valores(m_ficha.campos.size())).front());
    // Typed on the navigator, the first character of a new item's first field starts it there.
    bool noNavegador = false;
    while (atual) {
        if (ComNavegador() && m_sorteio.Chance(1, 6)) {
            atual = Excluir(*atual);
            // Typed on from the navigator: into the item it shows, into a new one from its button, or
            // into a new one at once.
            const long long seguir = m_sorteio.Entre(atual ? 0 : 1, 2);
            if (seguir == 0) {
                m_roteiro.Teclas(m_ficha.doNavegador);
                m_campos.Entrar(Visitados(m_itens[*atual]).front());
                continue;
            }
            m_roteiro.Etapa("novo item depois da exclusao");
            if (seguir == 1) {
                m_roteiro.Teclas({"Left", "Space"});
                m_roteiro.Teclas(m_ficha.doNavegador);
            }
            noNavegador = seguir == 2;
            break;
        }
        if (ComNavegador() && m_sorteio.Chance(1, 8)) {
            m_roteiro.Etapa("novo item pelo navegador");
            Navegador(*atual, Novo);
            break;
        }
        if (!PassarPeloItem(*atual))
            return;
        const std::optional<size_t> seguinte = Seguinte(*atual);
        const std::vector<size_t> visitados = Visitados(m_itens[*atual]);
        if (m_ficha.novoSoPeloNavegador) {
            VoltarAoPrimeiro(*atual, visitados.size() - 1);
            Navegador(*atual, seguinte ? Proximo : Novo);
        } else {
            // Tab out of a stored item's last field shows the next one, or a new one after the last.
            m_campos.Sair(visitados.back(), m_campos.Adiante(), m_itens[*atual], Outros(*atual));
        }
        atual = seguinte;
        if (atual)
            m_campos.Entrar(Visitados(m_itens[*atual]).front());
    }
    // The focus is in the first field of a new item, or on the navigator.
    const long long novos = m_sorteio.Entre(m_itens.empty() || noNavegador ? 1 : 0, 3);
    for (long long i = 1; i <= novos; ++i) {
        m_roteiro.Etapa("item novo " + std::to_string(i));
        if (i > 1 && m_ficha.novoSoPeloNavegador) {
            VoltarAoPrimeiro(m_itens.size() - 1, Visitados(m_itens.back()).size() - 1);
            Navegador(m_itens.size() - 1, Novo);
        }
        m_itens.emplace_back(m_ficha.campos.size());
        DigitarItem(m_itens.back(), true, !m_ficha.novoSoPeloNavegador, i == 1 && noNavegador);
    }
    // A new item nobody typed into checks nothing as the sheet is left.
    m_roteiro.Etapa("saida da ficha");
    m_roteiro.Teclas(m_ficha.sair);
}

bool DigitacaoDeLista::PassarPeloItem(size_t indice)
{
    m_roteiro.Etapa("passagem por um item guardado");
    const std::vector<size_t> visitados = Visitados(m_itens[indice]);
    for (size_t passo = 0; passo < visitados.size(); ++passo) {
        const size_t campo = visitados[passo];
        if (m_campos.TalvezRecusarESair(campo, m_itens[indice], Outros(indice), [&](const Valores &depois) {
                return MesmaOrdem(indice, depois) && Visitados(depois) == visitados;
            }))
            return false;
        if (m_campos.Substitui(campo) || m_ficha.campos[campo].tipo == TipoDeCampo::Codigo) {
            m_campos.TalvezCopiar(campo, m_itens[indice]);
            if (m_sorteio.Chance(1, 4))
                m_campos.Corrigir(campo, m_itens[indice], Outros(indice), [&](const Valores &corrigido) {
                    return MesmaOrdem(indice, corrigido) && Visitados(corrigido) == visitados;
                });
        }
        if (passo + 1 == visitados.size())
            return true;
        m_campos.Sair(campo, m_campos.Adiante(), m_itens[indice], Outros(indice));
        m_campos.Entrar(visitados[passo + 1]);
    }
    return true;
}

void DigitacaoDeLista::VoltarAoPrimeiro(size_t indice, size_t posicao)
{
    const std::vector<size_t> visitados = Visitados(m_itens[indice]);
    for (size_t passo = posicao; passo > 0; --passo) {
        m_campos.Sair(visitados[passo], "Shift+Tab", m_itens[indice], Outros(indice));
        m_campos.Entrar(visitados[passo - 1]);
    }
}

void DigitacaoDeLista::Navegador(std::optional<size_t> indice, int botao)
{
    Valores vazio(m_ficha.campos.size());
    Valores &item = indice ? m_itens[*indice] : vazio;
    m_campos.Sair(Visitados(item).front(), m_ficha.aoNavegador.front(), item, Outros(indice));
    m_roteiro.Teclas({m_ficha.aoNavegador.begin() + 1, m_ficha.aoNavegador.end()});
    m_roteiro.Tecla("Right", botao);
    m_roteiro.Tecla("Space");
    if (botao != Exclusao)
        m_roteiro.Teclas(m_ficha.doNavegador);
}

// The sheet asks first; then it shows the item after the one deleted in its order, else the one before,
// else a new item.
std::optional<size_t> DigitacaoDeLista::Excluir(size_t indice)
{
    m_roteiro.Etapa("exclusao pelo navegador");
    Navegador(indice, Exclusao);
    m_roteiro.Caixa({m_ficha.perguntaExcluir, {m_sorteio.Chance(1, 2) ? "Alt+S" : "S"}});
    const std::vector<size_t> ordem = Exibidos();
    const auto posicao = static_cast<size_t>(std::find(ordem.begin(), ordem.end(), indice) - ordem.begin());
    std::optional<size_t> mostrado;
    if (posicao + 1 < ordem.size())
        mostrado = ordem[posicao + 1];
    else if (posicao > 0)
        mostrado = ordem[posicao - 1];
    m_itens.erase(m_itens.begin() + static_cast<std::ptrdiff_t>(indice));
    if (mostrado && *mostrado > indice)
        --*mostrado;
    return mostrado;
}

bool DigitacaoDeLista::MesmaOrdem(size_t indice, const Valores &corrigido) const
{
    if (!m_ficha.porCodigo)
        return true;
    std::vector<Valores> itens = m_itens;
    itens[indice] = corrigido;
    return Exibidos(itens) == Exibidos();
}

void DigitacaoDeLista::DigitarItem(Valores &item, bool comErros, bool adiante, bool noNavegador)
{
    const size_t indice = m_itens.size() - 1;
    for (size_t passo = 0;; ++passo) {
        // The code typed decides the fields that follow it.
        const std::vector<size_t> visitados = Visitados(item);
        const size_t campo = visitados[passo];
        const std::optional<size_t> seguinte
            = passo + 1 < visitados.size() ? std::optional(visitados[passo + 1]) : std::nullopt;
        // Typed on the navigator, the first field's value is typed plainly: a mistake or a paste would
        // reach the navigator, not the field.
        if (passo == 0 && noNavegador)
            m_campos.DigitarValor(campo, item, m_ficha.valor(m_sorteio, campo, item, Outros(indice)));
        else
            m_campos.Preencher(campo, seguinte, item, Outros(indice), comErros);
        // Tab out of the item's last field starts a new item.
        if (!seguinte) {
            if (adiante)
                m_campos.Sair(campo, m_campos.Adiante(), item, Outros(indice));
            return;
        }
        m_campos.Sair(campo, m_campos.Adiante(), item, Outros(indice));
        m_campos.Entrar(*seguinte);
        if (comErros && m_campos.Substitui(campo) && m_campos.SaidaSilenciosa(*seguinte, item, Outros(indice))
            && m_sorteio.Chance(1, 6))
            Voltar(campo, *seguinte, indice);
    }
}

void DigitacaoDeLista::Voltar(size_t anterior, size_t atual, size_t indice)
{
    Valores &item = m_itens[indice];
    m_roteiro.Tecla("Shift+Tab");
    m_campos.Entrar(anterior);
    const std::vector<size_t> visitados = Visitados(item);
    m_campos.Corrigir(anterior, item, Outros(indice),
                      [&](const Valores &corrigido) { return Visitados(corrigido) == visitados; });
    m_campos.Sair(anterior, m_campos.Adiante(), item, Outros(indice));
    m_campos.Entrar(atual);
}

} // namespace zirk::caixapreta
