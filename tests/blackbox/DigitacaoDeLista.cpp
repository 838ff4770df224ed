#include "DigitacaoDeLista.h"

#include "Tipista.h"

#include <algorithm>
#include <numeric>

namespace zirk::caixapreta {

DigitacaoDeLista::DigitacaoDeLista(const FichaDoTipista &ficha, Sorteio &sorteio, Roteiro &roteiro)
    : m_ficha(ficha)
    , m_sorteio(sorteio)
    , m_roteiro(roteiro)
    , m_campos(ficha, sorteio, roteiro)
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

std::vector<Valores> DigitacaoDeLista::Outros() const
{
    return {m_itens.begin(), m_itens.empty() ? m_itens.end() : m_itens.end() - 1};
}

ConteudoEsperado DigitacaoDeLista::Digitar()
{
    // The items stored before, drawn whole: they are typed in the order of their codes.
    std::vector<Valores> guardados;
    for (long long n = m_sorteio.Entre(0, 3); n > 0; --n) {
        Valores item(m_ficha.campos.size());
        for (size_t campo : Visitados(item))
            item[campo] = m_ficha.valor(m_sorteio, campo, item, guardados);
        guardados.push_back(item);
    }
    if (!guardados.empty())
        GuardarAntes(guardados);
    m_roteiro.Etapa("itens novos");
    m_roteiro.Teclas(m_ficha.abrir);
    m_campos.NovaVisita();
    ChegarAoNovo();
    for (long long n = m_sorteio.Entre(guardados.empty() ? 2 : 1, 4), i = 1; i <= n; ++i) {
        m_roteiro.Etapa("item novo " + std::to_string(i));
        m_itens.emplace_back(m_ficha.campos.size());
        DigitarItem(m_itens.back(), true);
    }
    m_roteiro.Etapa("saida da ficha");
    m_roteiro.Teclas(m_ficha.sair);
    return Tipista::Conteudo(m_ficha, m_itens, false);
}

void DigitacaoDeLista::GuardarAntes(std::vector<Valores> guardados)
{
    m_roteiro.Etapa("itens guardados antes");
    m_roteiro.Teclas(m_ficha.abrir);
    if (m_ficha.porCodigo)
        std::stable_sort(guardados.begin(), guardados.end(),
                         [](const Valores &a, const Valores &b) { return a.front() < b.front(); });
    for (const Valores &guardado : guardados) {
        m_itens.emplace_back(m_ficha.campos.size());
        Valores &item = m_itens.back();
        for (size_t campo : Visitados(guardado)) {
            item[campo] = guardado[campo];
            m_roteiro.Digitar(item[campo]);
            m_campos.Sair(campo, "Tab", item, Outros());
        }
    }
    m_roteiro.Teclas(m_ficha.sair);
}

// The sheet shows the first item of the list in its order, its first field focused; an empty list shows
// a new item. Tab walks through every stored item's fields (each left as it was, with the boxes leaving
// them brings) to a new one after the last; the navigator's "new" is reached from the first field.
void DigitacaoDeLista::ChegarAoNovo()
{
    if (m_itens.empty())
        return;
    std::vector<size_t> ordem(m_itens.size());
    std::iota(ordem.begin(), ordem.end(), size_t {0});
    if (m_ficha.porCodigo)
        std::stable_sort(ordem.begin(), ordem.end(),
                         [this](size_t a, size_t b) { return m_itens[a].front() < m_itens[b].front(); });
    const auto outros = [this](size_t excluido) {
        std::vector<Valores> resto;
        for (size_t i = 0; i < m_itens.size(); ++i)
            if (i != excluido)
                resto.push_back(m_itens[i]);
        return resto;
    };
    if (!m_ficha.novoItem.empty() && m_sorteio.Chance(1, 2)) {
        m_roteiro.Etapa("novo item pelo navegador");
        Valores &primeiro = m_itens[ordem.front()];
        m_campos.Sair(Visitados(primeiro).front(), m_ficha.novoItem.front(), primeiro, outros(ordem.front()));
        m_roteiro.Teclas({m_ficha.novoItem.begin() + 1, m_ficha.novoItem.end()});
        return;
    }
    m_roteiro.Etapa("passagem pelos itens guardados");
    for (size_t i : ordem)
        for (size_t campo : Visitados(m_itens[i]))
            m_campos.Sair(campo, m_campos.Adiante(), m_itens[i], outros(i));
}

void DigitacaoDeLista::DigitarItem(Valores &item, bool comErros)
{
    for (size_t passo = 0;; ++passo) {
        // The code typed decides the fields that follow it.
        const std::vector<size_t> visitados = Visitados(item);
        const size_t campo = visitados[passo];
        const std::optional<size_t> seguinte
            = passo + 1 < visitados.size() ? std::optional(visitados[passo + 1]) : std::nullopt;
        m_campos.Preencher(campo, seguinte, item, Outros(), comErros);
        m_campos.Sair(campo, m_campos.Adiante(), item, Outros());
        // Tab out of the item's last field starts a new item.
        if (!seguinte)
            return;
        m_campos.Entrar(*seguinte);
        if (comErros && m_campos.Substitui(campo) && m_campos.SaidaSilenciosa(*seguinte, item, Outros())
            && m_sorteio.Chance(1, 6))
            Voltar(campo, *seguinte, item);
    }
}

void DigitacaoDeLista::Voltar(size_t anterior, size_t atual, Valores &item)
{
    m_roteiro.Tecla("Shift+Tab");
    m_campos.Entrar(anterior);
    const std::string valor = m_ficha.valor(m_sorteio, anterior, item, Outros());
    // Nothing typed leaves the field as it was.
    m_roteiro.Digitar(valor);
    if (!valor.empty())
        item[anterior] = valor;
    m_campos.Sair(anterior, m_campos.Adiante(), item, Outros());
    m_campos.Entrar(atual);
}

} // namespace zirk::caixapreta
