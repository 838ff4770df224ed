/*
 * Plays runs of an assistant window as keystrokes in the script and works out what the file should
 * hold afterwards. Each run appends one item to the list, fills it page by page, and then adds its
 * amounts to running totals kept across runs. The expected content comes in two parts, the items
 * themselves and the records that carry the totals, so both are to be read after the visits.
 */
#include "DigitacaoDoAssistente.h"

#include "Tipista.h"

#include <algorithm>
#include <numeric>

namespace zirk::caixapreta {

DigitacaoDoAssistente::DigitacaoDoAssistente(const FichaDoTipista &ficha, Sorteio &sorteio, Roteiro &roteiro,
                                             AreaDeTransferencia &areaDeTransferencia)
    : m_ficha(ficha)
    , m_sorteio(sorteio)
    , m_roteiro(roteiro)
    , m_campos(ficha, sorteio, roteiro, areaDeTransferencia)
{
}

std::vector<size_t> DigitacaoDoAssistente::DaPagina(size_t pagina) const
{
    std::vector<size_t> todos(m_ficha.campos.size());
    std::iota(todos.begin(), todos.end(), size_t {0});
    // The walk is asked for with an empty item, so the fields of a page cannot depend on what was
    // typed in this run.
    const std::vector<size_t> visitados = m_ficha.visitados ? m_ficha.visitados({}) : todos;
    std::vector<size_t> campos;
    std::copy_if(visitados.begin(), visitados.end(), std::back_inserter(campos),
                 [&](size_t campo) { return m_ficha.campos[campo].pagina == pagina; });
    return campos;
}

void DigitacaoDoAssistente::Visitar()
{
    for (long long vezes = m_sorteio.Entre(1, 2); vezes > 0; --vezes)
        Executar(true);
}

// The window opens on its first page, which takes nothing here; each page after it opens with its first
// field focused.
void DigitacaoDoAssistente::Executar(bool comErros)
{
    m_roteiro.Etapa("assistente");
    m_roteiro.Teclas(m_ficha.abrir);
    m_roteiro.AbrirCaixa(m_ficha.janela);
    m_campos.NovaVisita();
    m_itens.emplace_back(m_ficha.campos.size());
    Valores &item = m_itens.back();
    // Pages count from 0 and the last field must be on the highest one: a last field on page 2
    // gives 3 pages.
    const size_t paginas = m_ficha.campos.back().pagina + 1;
    for (size_t pagina = 0; pagina < paginas; ++pagina) {
        m_roteiro.Etapa("pagina " + std::to_string(pagina + 1));
        m_roteiro.Tecla(m_ficha.proximaPaginaDoAssistente);
        const std::vector<size_t> campos = DaPagina(pagina);
        for (size_t passo = 0; passo < campos.size(); ++passo) {
            const size_t campo = campos[passo];
            const std::optional<size_t> seguinte
                = passo + 1 < campos.size() ? std::optional(campos[passo + 1]) : std::nullopt;
            m_campos.Entrar(campo);
            if (m_ficha.campos[campo].tipo != TipoDeCampo::Janela)
                m_campos.Preencher(campo, seguinte, item, {}, comErros);
            // The page's last field is not left by Tab or Enter: the key for the next page, or the
            // one that concludes, is typed from it.
            if (!seguinte)
                break;
            m_campos.Sair(campo, m_campos.Adiante(), item, {});
        }
    }
    m_roteiro.Tecla(m_ficha.concluir);
    m_roteiro.Caixa({m_ficha.concluido});
    m_roteiro.FecharCaixa();
    // An empty field adds nothing. Fields worth 1000 and 250 in one run and 500 in the next leave
    // 1750.
    for (size_t soma = 0; soma < m_ficha.somas.size(); ++soma)
        for (size_t campo : m_ficha.somas[soma].campos)
            if (!item[campo].empty())
                m_somas[soma] += Centavos(item[campo]);
}

ConteudoEsperado DigitacaoDoAssistente::Conteudo() const
{
    return Tipista::Conteudo(m_ficha, m_itens, true);
}

std::vector<ConteudoEsperado> DigitacaoDoAssistente::OutrosConteudos() const
{
    std::vector<ConteudoEsperado> conteudos;
    for (size_t soma = 0; soma < m_ficha.somas.size(); ++soma) {
        const FichaDoTipista::Soma &linha = m_ficha.somas[soma];
        auto registro
            = std::find_if(conteudos.begin(), conteudos.end(), [&](const ConteudoEsperado &conteudo) {
                  return conteudo.caminho == linha.caminho && conteudo.item == linha.item;
              });
        // Totals with the same path and item share one record, each under its own attribute. The
        // iterator is taken again because push_back may invalidate it.
        if (registro == conteudos.end()) {
            conteudos.push_back({linha.caminho, linha.item, true, {Atributos {}}});
            registro = conteudos.end() - 1;
        }
        // A total no run added to is still expected, as zero.
        const auto total = m_somas.find(soma);
        registro->itens.front()[linha.atributo]
            = ValorGravado(TextoDeCentavos(total == m_somas.end() ? 0 : total->second));
    }
    return conteudos;
}

} // namespace zirk::caixapreta
