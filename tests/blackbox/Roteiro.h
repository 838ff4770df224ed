#pragma once

#include "Declarante.h"

#include <string>
#include <vector>

namespace zirk::caixapreta {

// A box the keys typed before it open, known by a piece of its title or text, and the keys that answer
// it.
struct CaixaPrevista
{
    std::string trecho;
    std::vector<std::string> resposta = {"Return"};
};

// One step of a typing session: a step's name (what a failure names), a text typed, a key pressed, a
// box expected with its answer, a window expected whose answer is the steps up to its end (a dialog's
// fields and boxes), a new declaration made (Ctrl+N, its boxes, its taxpayer and model), a text copied
// by another program on the display, for the program to paste, or a click on the tree of sheets.
struct PassoDoRoteiro
{
    enum class Tipo { Etapa, Texto, Tecla, Caixa, AbrirCaixa, FecharCaixa, NovaDeclaracao, Copiar, Arvore };
    Tipo tipo;
    std::string texto;
    std::vector<std::string> resposta;
    Declarante declarante;
};

// What a typing session types, in order, as it is drawn; typed as it stands by the journey, and told
// whole when the journey fails.
class Roteiro
{
public:
    void Etapa(const std::string &nome) { m_passos.push_back({PassoDoRoteiro::Tipo::Etapa, nome, {}}); }
    // Nothing for an empty text.
    void Digitar(const std::string &texto);
    void Tecla(const std::string &combinacao, int vezes = 1);
    void Teclas(const std::vector<std::string> &combinacoes);
    void Caixa(const CaixaPrevista &caixa);
    void Caixas(const std::vector<CaixaPrevista> &caixas);
    // A window the keys typed so far open, answered by the steps until FecharCaixa.
    void AbrirCaixa(const std::string &trecho);
    void FecharCaixa();
    // With no declaration open.
    void NovaDeclaracao(const Declarante &declarante);
    // Another program (a bank's page, a spreadsheet) copies the text: the clipboard holds it.
    void Copiar(const std::string &texto);
    // The hand on the mouse, a click on the first sheet of the tree of sheets.
    void ClicarNaArvore() { m_passos.push_back({PassoDoRoteiro::Tipo::Arvore, "", {}}); }
    // The steps of another session, typed here in their order.
    void Acrescentar(const Roteiro &outro);

    const std::vector<PassoDoRoteiro> &Passos() const { return m_passos; }
    // The session as a person would read it: one line per step, texts between quotes, keys by name,
    // boxes with their answers.
    std::string Texto() const;

private:
    std::vector<PassoDoRoteiro> m_passos;
};

} // namespace zirk::caixapreta
