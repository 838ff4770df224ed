#pragma once

#include "Datilografo.h"

#include <string>
#include <vector>

namespace zirk::caixapreta {

// A box or dialog as the program told it in its output (the log "zirk.caixas"): what it said, the keys
// the X server handed its window, and how it closed.
struct CaixaMostrada
{
    int numero = 0;
    std::string titulo;
    std::string texto;
    // Every key that reached it, its modifiers among them.
    std::vector<TeclaDigitada> teclas;
    bool fechada = false;
    std::string resposta;
    // Each Alt letter several of its controls answered as it showed, with their captions.
    std::vector<std::string> letrasRepetidas;

    bool Diz(const std::string &trecho) const
    {
        return titulo.find(trecho) != std::string::npos || texto.find(trecho) != std::string::npos;
    }
};

// The boxes the program's output tells of, in the order they showed.
std::vector<CaixaMostrada> CaixasNaSaida(const std::string &saida);

// A key the program took, as its output tells it: the box it reached (0: a window that is no box, as the
// main window), and the X server's time of its typing.
struct TeclaTomada
{
    int caixa = 0;
    TeclaDigitada tecla;
    unsigned long tempo = 0;
};

// The faults the program's output tells it met (the log "zirk.excecoes"): exceptions no rule of the program
// tells the user of, one line each.
std::vector<std::string> FalhasNaSaida(const std::string &saida);

// Every key the program's output tells it took, in the order it took them.
std::vector<TeclaTomada> TeclasNaSaida(const std::string &saida);

// The positions, from `desde` on, of the keys sent that the program took none of (by their codes and the
// server's times of their typing), those typed for a box that never came left out.
std::vector<size_t> EnviadasNaoTomadas(const std::vector<Datilografo::Enviada> &enviadas, size_t desde,
                                       const std::vector<TeclaTomada> &tomadas);

} // namespace zirk::caixapreta
