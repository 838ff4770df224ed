#pragma once

#include "model/common/Cp1252.h"

#include <cmath>
#include <fstream>
#include <string>
#include <vector>

namespace zirk::teste {

// A line of a sibling program's export file, written column by column the way that program writes
// it, independently of the reader's layouts: texts left-aligned and padded with blanks, numbers
// right-aligned and padded with zeros, values with their decimals and no separator.
class LinhaExportada
{
public:
    LinhaExportada &Texto(const std::string &texto, size_t largura)
    {
        std::string coluna = texto.substr(0, largura);
        m_linha += coluna + std::string(largura - coluna.size(), ' ');
        return *this;
    }

    LinhaExportada &Numero(long long numero, size_t largura)
    {
        const std::string digitos = std::to_string(numero);
        m_linha += std::string(largura - digitos.size(), '0') + digitos;
        return *this;
    }

    LinhaExportada &Valor(double valor, size_t largura, int decimais = 2)
    {
        return Numero(std::llround(valor * std::pow(10.0, decimais)), largura);
    }

    const std::string &Linha() const { return m_linha; }

private:
    std::string m_linha;
};

// The lines in code page 1252, each ended by CRLF.
inline void EscreverExportado(const std::string &caminho, const std::vector<std::string> &linhas)
{
    std::ofstream arquivo(caminho, std::ios::binary);
    for (const std::string &linha : linhas)
        arquivo << Cp1252::DeUtf8(linha) << "\r\n";
}

} // namespace zirk::teste
