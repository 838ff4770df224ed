/*
 * Makes a uniquely named folder on disk for a test's files and deletes the tree on destruction.
 */
#include "common/PastaTemporaria.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace zirk::teste {

PastaTemporaria::PastaTemporaria()
{
    std::string modelo = (std::filesystem::temp_directory_path() / "zirk-teste-XXXXXX").string();
    // mkdtemp replaces the six X's in place, so modelo then holds the real path.
    if (!::mkdtemp(modelo.data()))
        throw std::runtime_error("não foi possível criar a pasta temporária");
    m_caminho = modelo;
}

PastaTemporaria::~PastaTemporaria()
{
    // With an error code, remove_all reports failure without throwing from the destructor.
    std::error_code erro;
    std::filesystem::remove_all(m_caminho, erro);
}

void PastaTemporaria::Escrever(const std::string &nome, const std::string &conteudo) const
{
    auto caminho = m_caminho / nome;
    // Lets nome carry subfolders, as in "a/b.xml".
    std::filesystem::create_directories(caminho.parent_path());
    std::ofstream(caminho, std::ios::binary) << conteudo;
}

std::string PastaTemporaria::Ler(const std::string &nome) const
{
    // A missing file reads as empty text.
    std::ifstream arquivo(m_caminho / nome, std::ios::binary);
    std::ostringstream conteudo;
    conteudo << arquivo.rdbuf();
    return conteudo.str();
}

} // namespace zirk::teste
