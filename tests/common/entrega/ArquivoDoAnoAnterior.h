#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace zirk::teste {

// Last year's delivery file as last year's program wrote it, made from the record layouts of that
// file alone, never with the program's own records: each field in its columns (texts to the left
// and padded with blanks, numbers to the right and padded with zeros, values in cents), each line
// closed by the CRC-32 of the rest in ten digits, the trailer counting the lines, the header holding
// the hash that chains every other line and closed by a number that also covers the file's name. Its
// receipt is the one the transmission left: "HC", the signed "RC" and "TC", each line's number
// chained to the one before.
class ArquivoDoAnoAnterior
{
public:
    // The values of a record's fields by name; a field not given is left empty (blanks or zeros).
    using Valores = std::map<std::string, std::string>;

    explicit ArquivoDoAnoAnterior(std::string cpf, std::string nome, bool completa = true);

    // A record of one of the codes of last year's file ("16", "25", "27", "28", "29", "30"), in the
    // order given.
    ArquivoDoAnoAnterior &Registro(const std::string &codigo, const Valores &valores);
    // More fields of the header.
    ArquivoDoAnoAnterior &Cabecalho(const Valores &valores);

    // The file's lines under that name (the name without its folder closes the header's number).
    std::vector<std::string> Linhas(const std::string &nomeArquivo) const;
    void Gravar(const std::filesystem::path &caminho) const;
    // The ten digits of the header's hash, which the receipt's signature and number are made of.
    std::string Hash() const;
    // The receipt of the file written at `caminho` beside it (the file's name with ".REC"), signed with
    // the key of the folder `pastaChave`, received at the moment given.
    void GravarRecibo(const std::filesystem::path &caminho, const std::string &pastaChave) const;

    // Last year's file made from one of this year's delivery files: the lines as they are, the exercise
    // and the base year of the header set one year back, its hash taken again over the other lines and
    // its number closed again under the new name.
    static std::vector<std::string> DoAnoSeguinte(std::vector<std::string> linhas,
                                                  const std::string &nomeArquivo);

    // The lines of a file, without their line ends.
    static std::vector<std::string> Ler(const std::filesystem::path &caminho);
    static void Escrever(const std::filesystem::path &caminho, const std::vector<std::string> &linhas);

    // The CRC-32 of a text continued from `semente`, in ten digits.
    static std::string Controle(const std::string &texto, uint32_t semente = 0);

private:
    struct Registrado
    {
        std::string codigo;
        Valores valores;
    };

    std::string LinhaCabecalho(const std::string &hash) const;
    std::vector<std::string> LinhasDosRegistros() const;
    static void Selar(std::vector<std::string> &linhas, const std::string &nomeArquivo);

    std::string m_cpf;
    Valores m_cabecalho;
    std::vector<Registrado> m_registros;
};

} // namespace zirk::teste
