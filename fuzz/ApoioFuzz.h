#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// What every fuzz target shares: a work folder of its own for the whole process (with a settings
// file naming its data and tables folders) and the check that turns a broken round trip into a crash
// that libFuzzer and the replay runner both report.
namespace zirk::fuzz {

// The work folder, ending in '/', created once; the settings of the process point into it.
const std::string &PastaTrabalho();
std::string DirDados();
std::string DirTabelas();

// Writes a whole file (creating its folder), raising nothing; for setting up an input.
void EscreverArquivo(const std::string &caminho, std::string_view conteudo);
std::string LerArquivo(const std::string &caminho);
// Removes everything inside the folder, leaving the folder itself.
void EsvaziarPasta(const std::string &pasta);

// Aborts with the message and the input's size when the condition does not hold.
void Exigir(bool condicao, const char *oQue);

// Whether the step ran to its end; a refusal with the exception `Recusa` is an answer, not a failure.
template<class Recusa, class Passo> bool Aceito(Passo &&passo)
{
    try {
        passo();
        return true;
    } catch (const Recusa &) {
        return false;
    }
}

inline std::string_view ComoTexto(const uint8_t *dados, size_t tamanho)
{
    return {reinterpret_cast<const char *>(dados), tamanho};
}

} // namespace zirk::fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *dados, size_t tamanho);
