#pragma once

#include "model/common/GravacaoSegura.h"
#include "textformat/TRegistroTXT.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace zirk {

// A text file held in memory as its lines (UTF-8 here; code page 1252 with CRLF on disk). It reads
// and writes the file, keeps the previous version as a backup when it overwrites one, filters lines
// by their first characters, and turns lines into records and back through the two operations each
// file family implements.
class DocumentoTXT
{
public:
    // Called once for every line that Filtrar, AdicionarLinhas, Gravar and Ler handle.
    using Progresso = std::function<void()>;

    // File kinds, handed to the record layouts.
    static constexpr int TipoDeclaracao = 1;
    static constexpr int TipoDeclaracaoAnterior = 5;
    static constexpr int TipoRecibo = 6;

    // The file is not touched; the document starts changed and with backups on, and writes on `disco`.
    DocumentoTXT(int tipo, std::string nomeArquivo, Progresso progresso = {}, GravacaoSegura disco = {});
    virtual ~DocumentoTXT() = default;
    DocumentoTXT(const DocumentoTXT &) = delete;
    DocumentoTXT &operator=(const DocumentoTXT &) = delete;

    virtual std::vector<std::string> ConverterRegistrosEmLinhas(const ListaRegistros &registros) = 0;
    // One record of kind `tipo` and code `codigo` per line, read from it.
    virtual std::unique_ptr<ListaRegistros> ConverterLinhasEmRegistros(const std::vector<std::string> &linhas,
                                                                       int tipo, const std::string &codigo)
        = 0;

    // Appends the file's lines; EInvalido "Arquivo de leitura inválido - <file>" when it cannot be read.
    void Ler();
    // Writes the lines when the document changed; EInvalido "Erro ao gravar arquivo - <file>" (and
    // the cause) on failure, when the old file stays as it was. With backups on, the old file is
    // kept as "<name>.BAK" for a ".DEC" file and "<file>.BAK" for any other, once the new one is whole.
    // A folder in the file's place is refused. `antesDeSubstituir` runs once the new file is whole
    // and before it replaces the old one: when it raises, the old file stays and nothing is written.
    void Gravar(const std::function<void()> &antesDeSubstituir = {});
    // Writes the same lines into the folder of transmitted declarations `pastaTransmitidas` (ending
    // in '/'); the document keeps its own file name and backup setting whatever happens.
    void GravarCopiaTransmitida(const std::string &pastaTransmitidas);

    void Limpar();
    // The lines are taken over: a caller done with its own hands them over with std::move.
    void AdicionarLinhas(std::vector<std::string> linhas);
    // The lines that begin with exactly the prefix (letter case counts), in file order.
    std::vector<std::string> Filtrar(const std::string &prefixo) const;
    std::unique_ptr<ListaRegistros> ObterRegistros(const std::string &codigo);
    // The lines that begin with the prefix, read with the layout of the code.
    std::unique_ptr<ListaRegistros> ObterRegistros(const std::string &prefixo, const std::string &codigo);
    // Every line upper case without accents, other characters blank.
    void Normalizar();
    // Every line with the characters outside the file's set blank, case and accents kept.
    void NormalizarMantendoAcentos();

    void DesligarBackup() { m_backup = false; }

    const std::vector<std::string> &GetLinhas() const { return m_linhas; }
    const std::string &GetNomeArquivo() const { return m_nomeArquivo; }
    int GetTipo() const { return m_tipo; }
    bool GetAlterado() const { return m_alterado; }
    bool GetBackup() const { return m_backup; }
    // A number that changes with every change to the lines, for what a subclass keeps computed
    // from them.
    uint64_t GetRevisao() const { return m_revisao; }

protected:
    // A line rewritten where it stands, as a header is once the rest of the file is known.
    void SubstituirLinha(size_t indice, std::string linha);

private:
    void Avancar() const;
    // Writes the lines to that file; when asked to, the file it replaces is kept under NomeCopia.
    void GravarEm(const std::string &caminho, bool backup,
                  const std::function<void()> &antesDeSubstituir = {});
    static std::string NomeCopia(const std::string &caminho);
    void TrocarLinhas(std::string (*troca)(const std::string &));

    std::vector<std::string> m_linhas;
    uint64_t m_revisao = 0;
    int m_tipo;
    bool m_alterado = true;
    bool m_backup = true;
    std::string m_nomeArquivo;
    Progresso m_progresso;
    GravacaoSegura m_disco;
};

} // namespace zirk
