#pragma once

#include <string>
#include <vector>

namespace zirk {

// The entries of a folder, read by the system's calls alone: each name and what it is, as the listing
// tells it (most file systems do; for the others each entry is looked at). Neither the C library's
// folder stream nor std::filesystem's iterator, which pay a listing in calls of their own (a copy of
// the descriptor, its flags and its state): the program lists its data folder and a declaration's
// folder at every start and every lock taken. "." and ".." are left out; the order is the system's.
class ListaPasta
{
public:
    enum class Tipo { Arquivo, Pasta, Ligacao, Outro };
    struct Entrada
    {
        std::string nome;
        Tipo tipo;
    };

    // The entries of the folder `caminho`; false (errno set) when it cannot be opened or read.
    static bool Ler(const std::string &caminho, std::vector<Entrada> &entradas);
    // The same of the open folder `pasta`, read from its start; it stays open.
    static bool Ler(int pasta, std::vector<Entrada> &entradas);

private:
    // The entries from where the open folder's reading stands, appended to `entradas`.
    static bool LerDaPosicao(int pasta, std::vector<Entrada> &entradas);
};

} // namespace zirk
