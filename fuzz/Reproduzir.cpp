// Replays corpus files through a fuzz target's entry point without libFuzzer, so that the plain
// build checks every kept input (seeds and reproducers) on each test run. Arguments: files or
// folders; the files of a folder are replayed in name order.
#include "ApoioFuzz.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <vector>

int main(int argc, char **argv)
{
    namespace fs = std::filesystem;
    std::vector<fs::path> arquivos;
    for (int i = 1; i < argc; ++i) {
        if (fs::is_directory(argv[i])) {
            for (const fs::directory_entry &item : fs::directory_iterator(argv[i]))
                if (item.is_regular_file())
                    arquivos.push_back(item.path());
        } else {
            arquivos.emplace_back(argv[i]);
        }
    }
    std::sort(arquivos.begin(), arquivos.end());
    if (arquivos.empty()) {
        std::fprintf(stderr, "Nenhuma entrada para reproduzir.\n");
        return 1;
    }
    for (const fs::path &arquivo : arquivos) {
        std::string bytes = zirk::fuzz::LerArquivo(arquivo.string());
        LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t *>(bytes.data()), bytes.size());
    }
    std::printf("%zu entradas reproduzidas sem falha.\n", arquivos.size());
    return 0;
}
