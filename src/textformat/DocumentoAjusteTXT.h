#pragma once

#include "model/common/IdDeclaracao.h"
#include "textformat/DocumentoTXT.h"
#include "textformat/TRegistroZirkTXT.h"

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
    // each record's line is made as it is handed over, so that the caller may fill the same record
    // again for the next one; the lines are appended and counted once `gerar` returns.
    template<class Gerar> void AdicionarRegistrosGerados(Gerar gerar)
    {
        Convertidas convertidas;
        gerar([&](TRegistroTXT &registro) { Converter(registro, convertidas); });
        Acrescentar(std::move(convertidas));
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
    // Each check returns normally or raises EInvalido at the first failure.
    void VerificarHeader(const IdDeclaracao &id);
    void VerificarHeaderExercicioAnterior(const IdDeclaracao &id, bool verificarControle);
    void VerificarLinhas() const;
    void VerificarRecibo(const IdDeclaracao &id);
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

    // Records' lines, each with its body checksum where the line gives one.
    struct Convertidas
    {
        std::vector<std::string> linhas;
        std::vector<std::optional<uint32_t>> crcs;
    };

    // The record's line with its control number (the header's waits for the hash), when it leaves one.
    static void Converter(TRegistroTXT &registro, Convertidas &convertidas);
    // Appends the lines and counts them in the trailer by runs of one code.
    void Acrescentar(Convertidas convertidas);
    // Appends the lines and keeps their body checksums for the hash.
    void AdicionarComControles(std::vector<std::string> linhas, std::vector<std::optional<uint32_t>> crcs);
    void IncrementarContador(const std::string &codigo, int quantidade);
    void ConferirCabecalho(int tipo, const IdDeclaracao &id, bool verificarControle);
    void ConferirRecibo(const IdDeclaracao &id, const std::string &codigoMulta);
    const std::string &Linha(size_t indice) const;

    std::unique_ptr<TRegistroZirkTXT> m_trailer;
    Controles m_controles;
};

} // namespace zirk
