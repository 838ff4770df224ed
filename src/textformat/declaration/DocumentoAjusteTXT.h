#pragma once

#include "model/common/IdDeclaracao.h"
#include "textformat/declaration/TRegistroZirkTXT.h"
#include "textformat/kit/DocumentoTXT.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace zirk {

// The line document of the declaration family of files: the declaration file and its backup copy,
// last year's file and the delivery receipt. Records become lines with their control numbers and
// lines become checked records; the trailer counts what was added, the header carries the hash of
// every other line, and a stored file is verified line by line, header and receipt.
class DocumentoAjusteTXT : public DocumentoTXT
{
public:
    DocumentoAjusteTXT(int tipo, std::string nomeArquivo, Progresso progresso = {},
                       GravacaoSegura disco = {});

    // Every record but the header gets its control number (the header's waits for the hash); an
    // optional record without content leaves no line.
    std::vector<std::string> ConverterRegistrosEmLinhas(const ListaRegistros &registros) override;
    // In a declaration file every line but the header's is checked against its control number.
    std::unique_ptr<ListaRegistros> ConverterLinhasEmRegistros(const std::vector<std::string> &linhas,
                                                               int tipo, const std::string &codigo) override;

    // Appends the records' lines and counts them in the trailer by runs of one code.
    void AdicionarRegistros(const ListaRegistros &registros);
    // The same for the records that `gerar` hands, one after another, to the function it is given:
    // each record's line is made in the document as it is handed over, so that the caller may fill
    // the same record again for the next one; the lines are counted once `gerar` returns.
    template<class Gerar> void AdicionarRegistrosGerados(Gerar gerar)
    {
        const size_t primeira = QuantidadeLinhas();
        gerar([&](TRegistroTXT &registro) { AdicionarLinha(registro); });
        ContarDesde(primeira);
    }
    void AdicionarTrailer(const std::string &cpf);
    // The chain over every line after the header; with the header alone `hash` is left as it was.
    void CalcularHash(std::string &hash) const;
    // Puts the hash into the header and seals the header with a control number that also covers the
    // file's name.
    void GravarHash(const std::string &hash);
    // Puts a receipt number into the header; the caller seals the header afterwards with GravarHash.
    void GravarNumeroRecibo(const std::string &recibo);
    // Appends "HR" and "DR" chained from the hash and "R9" closing the chain.
    void AdicionarResumoRecibo(const ListaRegistros &registros, const std::string &hash);
    // A header whose control number fails under a name beginning with another CPF than its own: another
    // person's file given this name (the file, the header's CPF, the name's).
    static constexpr const char *ArquivoDeOutraPessoa
        = "O arquivo %s é de outra pessoa: traz a declaração do CPF %s, e não a do CPF %s, que seu nome "
          "traz.\rOperação cancelada.";

    // Each check returns normally or raises EInvalido at the first failure.
    void VerificarHeader(const IdDeclaracao &id);
    void VerificarHeaderExercicioAnterior(const IdDeclaracao &id, bool verificarControle);
    // Last year's file is one person's, as each sibling program's file is: its name begins with the
    // key's CPF and every record carries it in its frame. EInvalido RegistrosPorCodigo::OutraPessoa,
    // naming the header when the name is another's, else the first record that is.
    void VerificarPessoaExercicioAnterior(const IdDeclaracao &id) const;
    void VerificarLinhas() const;
    void VerificarRecibo(const IdDeclaracao &id);
    // "Recibo não pertence ao CPF <the key's CPF>." and "Operação cancelada.": a receipt's lines of
    // another CPF.
    static std::string ReciboDeOutroCpf(const IdDeclaracao &id);
    void VerificarReciboExercicioAnterior(const IdDeclaracao &id);

    const TRegistroZirkTXT &GetTrailer() const { return *m_trailer; }
    // The header as the document holds it; EInvalido when the document has none.
    std::unique_ptr<TRegistroZirkTXT> LerCabecalho();

private:
    // Each line's body checksum, where the line was made from a record and gives one, and the
    // revision of the lines they describe: any other change to the lines leaves them behind, and
    // the hash is then read over the lines alone.
    struct Controles
    {
        std::vector<std::optional<uint32_t>> crcs;
        uint64_t revisao = 0;
    };

    // The record's line appended to `destino` with its control number (the header's waits for the
    // hash); `crc` receives its body's checksum where the line gives one.
    static void EscreverRegistro(TRegistroTXT &registro, std::string &destino, std::optional<uint32_t> &crc);
    // An optional record with nothing in it leaves no line.
    static bool DeixaLinha(const TRegistroTXT &registro);
    // The record's line appended to the document, its body checksum kept for the hash.
    void AdicionarLinha(TRegistroTXT &registro);
    // Counts the lines from that one on in the trailer, by runs of one code.
    void ContarDesde(size_t primeira);
    void IncrementarContador(const std::string &codigo, int quantidade);
    void ConferirCabecalho(int tipo, const IdDeclaracao &id, bool verificarControle);
    void ConferirRecibo(const IdDeclaracao &id, const std::string &codigoMulta);
    // The line in that place; EInvalido when the document is shorter.
    std::string LinhaExigida(size_t indice) const;

    std::unique_ptr<TRegistroZirkTXT> m_trailer;
    Controles m_controles;
};

} // namespace zirk
