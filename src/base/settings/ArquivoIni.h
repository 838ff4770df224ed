#pragma once

#include "base/files/GravacaoSegura.h"

#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zirk {

// A small INI file reader and writer: sections in square brackets, lines key=value, sections and
// keys compared without regard to case, values in UTF-8 here and on disk in UTF-8 when the file is
// valid UTF-8, else in code page 1252 (a new file is written in code page 1252). Lines it
// does not understand (comments, blank lines) are kept as they are when the file is written back.
class ArquivoIni
{
public:
    // The file at `caminho`, written on the disk `disco`.
    explicit ArquivoIni(std::string caminho, GravacaoSegura disco = {});

    // The most a settings file holds: a few dozen lines. A larger file is no settings file of the
    // program's (nor is a sparse file that claims gigabytes): it is never read whole.
    static constexpr size_t TamanhoMaximo = 1024 * 1024;

    // Reads the file; a missing or unreadable file reads as empty. Returns whether it could be read.
    bool Carregar();
    // Writes the file through a temporary file renamed over it; returns false on failure (errno set).
    // A file that Carregar refused for what it is (LeituraArquivo::Recusado: too large, or no regular
    // file) is refused here too, with the same cause, and stays as it is.
    bool Salvar() const;

    std::optional<std::string> Ler(const std::string &secao, const std::string &chave) const;
    void Gravar(const std::string &secao, const std::string &chave, const std::string &valor);

    const std::string &Caminho() const { return m_caminho; }
    // The cause (errno) for which Carregar refused the file for what it is; 0 when it did not.
    int Recusa() const { return m_recusa; }

private:
    // Each line's parts are views into the file's text (m_texto) or into a value written here (m_novos):
    // a file at its bound holds a few hundred thousand lines, read at every preference asked.
    struct Linha
    {
        std::string_view texto; // the line as read (UTF-8), for lines that are not key=value
        std::string_view secao; // set on a section header
        std::string_view chave; // set on a key=value line
        std::string_view valor;
    };
    // A text of this object's own for a line's part, which stays where it is while the object lives.
    std::string_view Guardar(const std::string &texto);

    int AcharChave(const std::string &secao, const std::string &chave) const;
    int AcharFimSecao(const std::string &secao) const;

    std::string m_caminho;
    GravacaoSegura m_disco;
    std::string m_texto; // the file's text in UTF-8
    std::deque<std::string> m_novos; // the parts written here
    std::vector<Linha> m_linhas;
    bool m_utf8 = false;
    int m_recusa = 0; // the errno of a refused load; 0 when none
};

} // namespace zirk
