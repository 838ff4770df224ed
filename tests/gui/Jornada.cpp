/*
 * Turns the steps of a journey into keyboard input, with the same order in both ways of running
 * them: keys, then text, then Tabs.
 */
#include "Jornada.h"

namespace zirk::teste::jornada {

void Percorrer(const std::vector<Passo> &passos)
{
    for (const Passo &passo : passos) {
        for (const QKeySequence &tecla : passo.teclas)
            teclado::Pressionar(tecla);
        teclado::Digitar(passo.texto);
        teclado::Tab(passo.tabs);
    }
}

Passo Resposta(const QKeySequence &tecla, int tabs)
{
    return {QString(), tabs, {tecla}, true};
}

void PercorrerAdiante(const std::vector<Passo> &passos)
{
    std::vector<teclado::Toque> toques;
    for (const Passo &passo : passos) {
        // Only the first key of an answering step becomes an answer; with Return and two Tabs,
        // that is one answer followed by two plain combinations.
        for (std::size_t i = 0; i < passo.teclas.size(); ++i)
            toques.push_back(passo.resposta && i == 0 ? teclado::Resposta(passo.teclas[i])
                                                      : teclado::Combinacao(passo.teclas[i]));
        for (QChar caractere : passo.texto)
            toques.push_back(teclado::Caractere(caractere));
        for (int i = 0; i < passo.tabs; ++i)
            toques.push_back(teclado::Combinacao(QKeySequence(Qt::Key_Tab)));
    }
    teclado::DigitarAdiante(toques, teclado::CaixaAoFim::Falha);
}

} // namespace zirk::teste::jornada
