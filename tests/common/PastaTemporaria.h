#pragma once

#include <filesystem>
#include <string>

namespace zirk::teste {

// A fresh folder for one test, removed with everything in it at the end.
class PastaTemporaria
{
public:
    PastaTemporaria();
    ~PastaTemporaria();
    PastaTemporaria(const PastaTemporaria &) = delete;
    PastaTemporaria &operator=(const PastaTemporaria &) = delete;

    const std::filesystem::path &Caminho() const { return m_caminho; }
    // The folder as text, ending in '/'.
    std::string Texto() const { return m_caminho.string() + "/"; }
    std::filesystem::path operator/(const std::string &nome) const { return m_caminho / nome; }

    void Escrever(const std::string &nome, const std::string &conteudo) const;
    std::string Ler(const std::string &nome) const;

private:
    std::filesystem::path m_caminho;
};

} // namespace zirk::teste
