#pragma once

#include "base/text/Cp1252.h"

#include <cmath>
#include <fstream>
#include <functional>
#include <map>
#include <stdexcept>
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

// A field of a record as the exporting program lays it out: its name and its type ("C60", "N13,2",
// "I1").
struct Campo
{
    std::string nome, tipo;
};

inline std::vector<Campo> Valores(std::vector<std::string> nomes, const std::string &tipo = "N13,2")
{
    std::vector<Campo> campos;
    for (std::string &nome : nomes)
        campos.push_back({std::move(nome), tipo});
    return campos;
}

inline std::vector<Campo> operator+(std::vector<Campo> a, const std::vector<Campo> &b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// One record as written: the text of each field's columns by name, and the line.
struct Escrito
{
    std::string codigo;
    std::map<std::string, std::string> colunas;
    std::string linha;
};

// Writes whole records of a file whose lines are the code, the CPF, the record's own fields and a
// check value made by `selar`: every field gets a value of its own, those given in `fixos` theirs.
class EscritorRegistros
{
public:
    using Layouts = std::map<std::string, std::vector<Campo>>;
    using Selo = std::function<std::string(const std::string &corpo)>;

    EscritorRegistros(const Layouts &layouts, std::string cpf, Selo selar)
        : m_layouts(layouts)
        , m_cpf(std::move(cpf))
        , m_selar(std::move(selar))
    {
    }

    Escrito Registro(const std::string &codigo, const std::map<std::string, std::string> &fixos = {})
    {
        Escrito escrito {codigo, {}, {}};
        LinhaExportada linha;
        linha.Texto(codigo, 2).Texto(m_cpf, 11);
        for (const Campo &campo : m_layouts.at(codigo)) {
            const std::string texto
                = fixos.count(campo.nome) ? Coluna(campo, fixos.at(campo.nome)) : Proximo(campo);
            escrito.colunas[campo.nome] = texto;
            linha.Texto(texto, texto.size());
        }
        escrito.linha = m_selar(linha.Linha());
        return escrito;
    }

    const Campo &CampoDe(const std::string &codigo, const std::string &nome) const
    {
        for (const Campo &campo : m_layouts.at(codigo))
            if (campo.nome == nome)
                return campo;
        throw std::out_of_range(nome);
    }

    static size_t Largura(const Campo &campo)
    {
        return campo.tipo[0] == 'I' ? 1 : std::stoul(campo.tipo.substr(1, campo.tipo.find(',') - 1));
    }

    static int Decimais(const Campo &campo)
    {
        const size_t virgula = campo.tipo.find(',');
        return virgula == std::string::npos ? 0 : std::stoi(campo.tipo.substr(virgula + 1));
    }

    // The value in the field's columns.
    static std::string Coluna(const Campo &campo, const std::string &valor)
    {
        const size_t largura = Largura(campo);
        const std::string cabe = valor.substr(0, largura);
        if (campo.tipo[0] == 'N')
            return std::string(largura - cabe.size(), '0') + cabe;
        return cabe + std::string(largura - cabe.size(), ' ');
    }

private:
    std::string Proximo(const Campo &campo)
    {
        ++m_contador;
        if (campo.tipo[0] == 'I')
            return m_contador % 2 ? "S" : "N";
        if (campo.nome.rfind("DT", 0) == 0)
            return std::to_string(10 + m_contador % 18) + "0" + std::to_string(1 + m_contador % 9) + "2006";
        if (campo.tipo[0] == 'C')
            return Coluna(campo, "VALOR " + std::to_string(m_contador) + " DE " + campo.nome.substr(0, 6));
        const size_t largura = Largura(campo);
        return Coluna(campo, std::to_string(m_contador * 7919L % (largura >= 8 ? 99999999L : 9L) + 1));
    }

    const Layouts &m_layouts;
    std::string m_cpf;
    Selo m_selar;
    long m_contador = 0;
};

} // namespace zirk::teste
