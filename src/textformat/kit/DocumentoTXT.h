#pragma once

#include "base/files/GravacaoSegura.h"
#include "textformat/kit/TRegistroTXT.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace zirk {

// A text file held in memory as its lines (UTF-8 here; code page 1252 with CRLF on disk). It reads
// and writes the file, keeps the previous version as a backup when it overwrites one, filters lines
// by their first characters, and turns lines into records and back through the two operations each
// file family implements.
class DocumentoTXT
{
public:
    // Called once for every line that Filtrar, AdicionarLinhas, EscreverLinha, Gravar and Ler handle.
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
    // Raises as GravarEm would for the file at `caminho` when what stands in its place refuses any write
    // there (a link to a file of another folder), before anything is asked or written.
    static void ExigirDestino(const std::string &caminho);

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

    // The lines apart, each a string of its own, for a caller that keeps them.
    std::vector<std::string> GetLinhas() const;
    size_t QuantidadeLinhas() const { return m_linhas.size(); }
    // The line in that place, without its line end, valid until the lines next change.
    std::string_view Linha(size_t indice) const;
    const std::string &GetNomeArquivo() const { return m_nomeArquivo; }
    int GetTipo() const { return m_tipo; }
    bool GetAlterado() const { return m_alterado; }
    bool GetBackup() const { return m_backup; }
    // A number that changes with every change to the lines, for what a subclass keeps computed
    // from them.
    uint64_t GetRevisao() const { return m_revisao; }

protected:
    // A line rewritten where it stands, as a header is once the rest of the file is known.
    void SubstituirLinha(size_t indice, std::string_view linha);
    // Appends one line that `escrever` appends to the end of the buffer it is given, the document's
    // own, so that a line made from a record is made where the file's bytes are and is not copied
    // again; when `escrever` raises, what it appended is taken back and no line is added.
    template<class Escrever> void EscreverLinha(Escrever &&escrever)
    {
        std::string &bloco = BlocoDaProximaLinha();
        const size_t inicio = bloco.size();
        try {
            escrever(bloco);
        } catch (...) {
            bloco.resize(inicio);
            throw;
        }
        FecharLinha(inicio);
        ++m_revisao;
        m_alterado = true;
        Avancar();
    }

private:
    void Avancar() const;
    // The last block, or a new one when the last has too little room left for a line.
    std::string &BlocoDaProximaLinha();
    // The line that begins at `inicio` of the last block and runs to its end, ended and placed.
    void FecharLinha(size_t inicio);
    void AcrescentarLinha(std::string_view linha);
    // Writes the lines to that file; when asked to, the file it replaces is kept under NomeCopia.
    void GravarEm(const std::string &caminho, bool backup,
                  const std::function<void()> &antesDeSubstituir = {});
    static std::string NomeCopia(const std::string &caminho);
    void TrocarLinhas(std::string (*troca)(const std::string &));

    // Where a line stands: its block, and its bytes there without the line end.
    struct LugarLinha
    {
        size_t bloco;
        size_t inicio;
        size_t fim;
    };
    // The lines side by side in blocks of a fixed room, each followed by the file's line end: a file
    // of thousands of lines is made and written without a string per line, and without moving what
    // is made as the file grows; the blocks in order are the file's bytes when every line is ASCII.
    std::vector<std::string> m_blocos;
    std::vector<LugarLinha> m_linhas;
    uint64_t m_revisao = 0;
    int m_tipo;
    bool m_alterado = true;
    bool m_backup = true;
    std::string m_nomeArquivo;
    Progresso m_progresso;
    GravacaoSegura m_disco;
};

} // namespace zirk
