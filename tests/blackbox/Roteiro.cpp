/*
 * Records a typing session as an ordered list of steps and tells it back as readable text. The
 * methods that add a step append to m_passos and touch nothing else, so the order of the calls is
 * the order of the session. Texto then walks that list once, joining keys, texts and boxes on a
 * running line that a named step or a new declaration breaks.
 */
#include "Roteiro.h"

#include <string>

namespace zirk::caixapreta {

namespace {

// A text as a line of the session shows it: its line breaks and tabs by their escapes.
std::string Visivel(const std::string &texto)
{
    // Without the escapes, a copied text of several lines would break the one line that Texto
    // builds for the keys around it.
    std::string visivel;
    for (const char c : texto)
        visivel += c == '\n' ? std::string("\\n")
            : c == '\r'      ? std::string("\\r")
            : c == '\t'      ? std::string("\\t")
                             : std::string(1, c);
    return visivel;
}

} // namespace

void Roteiro::Digitar(const std::string &texto)
{
    if (!texto.empty())
        m_passos.push_back({PassoDoRoteiro::Tipo::Texto, texto, {}});
}

void Roteiro::Tecla(const std::string &combinacao, int vezes)
{
    // Each press becomes a step of its own, so three presses of Tab read "Tab Tab Tab"; a count of
    // zero or less adds nothing.
    for (int i = 0; i < vezes; ++i)
        m_passos.push_back({PassoDoRoteiro::Tipo::Tecla, combinacao, {}});
}

void Roteiro::Teclas(const std::vector<std::string> &combinacoes)
{
    for (const std::string &combinacao : combinacoes)
        Tecla(combinacao);
}

void Roteiro::Caixa(const CaixaPrevista &caixa)
{
    m_passos.push_back({PassoDoRoteiro::Tipo::Caixa, caixa.trecho, caixa.resposta});
}

void Roteiro::Caixas(const std::vector<CaixaPrevista> &caixas)
{
    for (const CaixaPrevista &caixa : caixas)
        Caixa(caixa);
}

void Roteiro::AbrirCaixa(const std::string &trecho)
{
    // Opens a span rather than a whole step: the steps added from here on belong to the window
    // until FecharCaixa adds the closing one. Nothing here checks that the two are paired.
    m_passos.push_back({PassoDoRoteiro::Tipo::AbrirCaixa, trecho, {}});
}

void Roteiro::FecharCaixa()
{
    m_passos.push_back({PassoDoRoteiro::Tipo::FecharCaixa, {}, {}});
}

void Roteiro::Copiar(const std::string &texto)
{
    m_passos.push_back({PassoDoRoteiro::Tipo::Copiar, texto, {}});
}

void Roteiro::NovaDeclaracao(const Declarante &declarante)
{
    // The CPF stands as the step's text too, but Texto reads it from the whole Declarante kept
    // beside it.
    m_passos.push_back({PassoDoRoteiro::Tipo::NovaDeclaracao, declarante.cpf, {}, declarante});
}

void Roteiro::Acrescentar(const Roteiro &outro)
{
    m_passos.insert(m_passos.end(), outro.m_passos.begin(), outro.m_passos.end());
}

std::string Roteiro::Texto() const
{
    std::string texto;
    // Keys and texts run on in one line until the next step's name.
    std::string linha;
    // Moves the running line, if it holds anything, into the text and empties it. It must run
    // before a bracketed line is written, or the keys typed earlier would be told after it, and
    // once more at the end, or the last keys would be lost.
    const auto acabarLinha = [&] {
        if (!linha.empty())
            texto += "    " + linha + "\n";
        linha.clear();
    };
    for (const PassoDoRoteiro &passo : m_passos) {
        switch (passo.tipo) {
        case PassoDoRoteiro::Tipo::Etapa:
            acabarLinha();
            texto += "  [" + passo.texto + "]\n";
            break;
        case PassoDoRoteiro::Tipo::Texto:
            linha += (linha.empty() ? "" : " ") + ("\"" + passo.texto + "\"");
            break;
        case PassoDoRoteiro::Tipo::Tecla:
            linha += (linha.empty() ? "" : " ") + passo.texto;
            break;
        case PassoDoRoteiro::Tipo::Copiar:
            linha += (linha.empty() ? "" : " ") + ("{copied \"" + Visivel(passo.texto) + "\"}");
            break;
        case PassoDoRoteiro::Tipo::Arvore:
            // The std::string is needed: the separator is a plain character pointer, and two of
            // those cannot be added.
            linha += (linha.empty() ? "" : " ") + std::string("{click on the tree}");
            break;
        case PassoDoRoteiro::Tipo::AbrirCaixa:
            linha += (linha.empty() ? "" : " ") + ("<window '" + passo.texto + "':");
            break;
        case PassoDoRoteiro::Tipo::FecharCaixa:
            // Closes the "<window" text with no space before it; the steps between were written on
            // the same line unless a named step broke it.
            linha += ">";
            break;
        case PassoDoRoteiro::Tipo::NovaDeclaracao:
            acabarLinha();
            texto += "  [nova declaracao " + passo.declarante.cpf + " " + passo.declarante.nome
                + (passo.declarante.modelo == Modelo::Completa ? ", completa" : ", simplificada") + "]\n";
            break;
        case PassoDoRoteiro::Tipo::Caixa: {
            std::string resposta;
            // The answer's keys are joined by blanks: typing 998, pressing Tab and answering a box
            // "banco" with Return reads: "998" Tab <box 'banco': Return>.
            for (const std::string &tecla : passo.resposta)
                resposta += (resposta.empty() ? "" : " ") + tecla;
            linha += (linha.empty() ? "" : " ") + ("<box '" + passo.texto + "': " + resposta + ">");
            break;
        }
        }
    }
    acabarLinha();
    return texto;
}

} // namespace zirk::caixapreta
