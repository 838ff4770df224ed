#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace zirk {

// Writes a whole file so that a crash or a full disk at any moment leaves either the old or the new
// file whole: the content goes to a temporary file in the same folder, is flushed to the disk, and
// the temporary file is then renamed over the old one.
class GravacaoSegura
{
public:
    enum class Etapa { Escrita, Renomeacao, Exclusao };

    // Returns false (and leaves the old file untouched) when any step fails.
    static bool GravarArquivo(const std::string &caminho, std::string_view conteudo);

    // Deletes a file; false when it could not be deleted. A file already gone counts as deleted.
    static bool ExcluirArquivo(const std::string &caminho);

    // For tests: a step for which the function answers true fails as if the disk had refused it.
    using SimuladorFalha = std::function<bool(const std::string &caminho, Etapa etapa)>;
    static void DefinirSimuladorFalha(SimuladorFalha simulador);
};

} // namespace zirk
