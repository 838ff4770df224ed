/*
 * Remembers what each noted file held and later compares it with what is there. The notes form a
 * list searched from the start, whose order decides which changed file is reported first.
 */
#include "store/core/ArquivosLidos.h"

namespace zirk {

ArquivosLidos::ArquivosLidos(size_t limite)
    : m_limite(limite)
{
}

void ArquivosLidos::Anotar(const std::string &caminho, const ConteudoArquivo &lido)
{
    for (auto &[anotado, resumo] : m_arquivos)
        if (anotado == caminho) {
            // Replaced in place, so a path has one note and keeps its position.
            resumo = lido;
            return;
        }
    m_arquivos.emplace_back(caminho, lido);
}

void ArquivosLidos::AnotarComoEstao(const std::vector<std::string> &caminhos)
{
    // Drops the notes of whatever was open before; only the given paths remain.
    m_arquivos.clear();
    for (const std::string &caminho : caminhos)
        Anotar(caminho, ConteudoArquivo::DoArquivo(caminho, m_limite));
}

std::string ArquivosLidos::AlteradoPorOutro() const
{
    for (const auto &[caminho, lido] : m_arquivos)
        if (!lido.Confere(caminho))
            return caminho;
    return "";
}

bool ArquivosLidos::Confere(const std::string &caminho, int retirado) const
{
    for (const auto &[anotado, lido] : m_arquivos)
        if (anotado == caminho)
            return lido.ConfereAberto(retirado);
    return true;
}

} // namespace zirk
