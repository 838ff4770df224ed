#pragma once

#include "textformat/kit/TRegistroTXT.h"

#include <cstdint>
#include <optional>
#include <string>

namespace zirk {

// A record of the declaration family of files (the declaration file, last year's file, the delivery
// receipt): its line ends in the 10-digit control number "NR_CONTROLE", computed on the line without
// it, normalised as the file holds it. The header's number also covers the file's name, chains tie
// the lines of a receipt together, and a receipt's signature is checked against its declaration.
class TRegistroZirkTXT : public TRegistroTXT
{
public:
    TRegistroZirkTXT(int tipo, const std::string &codigo, bool opcional = false);

    // The fields of that file kind and record code (LayoutsZirk) in their frame, all frame fields
    // control fields; a code without a layout of its own gets the frame alone. Except in a receipt,
    // "NR_REG" holds the code.
    void DefinirLayout(int tipo, const std::string &codigo) override;

    void DefinirNumeroControle();
    // The same for a record of another layout whose line also ends in "NR_CONTROLE" (the
    // foreign-currency records of the declaration file).
    static void DefinirNumeroControle(TRegistroTXT &registro);
    // DefinirNumeroControle, appending the record's line (TRegistroTXT::AcrescentarLinha) with the
    // number in it to `destino`: the line the number is computed on is the one appended, not made a
    // second time. When the line is its body followed by the number, `crcDoCorpo` (if given)
    // receives the body's checksum, the number's value, for a chain over the whole line that need
    // not read the body again; otherwise it is left empty.
    static void AcrescentarLinhaComNumeroControle(TRegistroTXT &registro, std::string &destino,
                                                  std::optional<uint32_t> *crcDoCorpo = nullptr);
    // EInvalido "Número de controle inválido no registro <code>" when the number read differs.
    static void VerificarNumeroControle(TRegistroTXT &registro);
    // The record takes back its own line as the file holds it: upper case, accents folded, other
    // characters blank.
    void Normalizar();
    // The control number of the line preceded by the prefix of the file's name.
    std::string CalcularNumeroControle(const std::string &prefixo) const;
    // The same for a line as a file holds it. A header is checked on its own line: its fields give
    // back no blanks in front, and a layout that reads columns it does not know as one filler (last
    // year's header over the columns of the fields it lacks) would not make the sealed line again.
    static std::string CalcularNumeroControle(const std::string &prefixo, const std::string &linha);
    // EInvalido "Número de controle inválido no registro <code>" when the stored number differs
    // from the one computed, which the field keeps.
    void VerificarNumeroControle();
    // On return `anterior` holds the number computed for this line, the seed of the next one.
    void VerificarNumeroControleEncadeado(std::string &anterior);
    // The same on the line as it stands, without normalising it.
    void VerificarNumeroControleEncadeadoLiteral(std::string &anterior);
    // Both on the line the record was read from, as the file holds it: a field read back gives no
    // blanks in front, so a line written by another program is not always made again from its fields.
    void VerificarNumeroControleEncadeado(const std::string &linha, std::string &anterior) const;
    void VerificarNumeroControleEncadeadoLiteral(const std::string &linha, std::string &anterior) const;
    // `valor` is the hash of the delivered declaration's header; the signature's key is read from
    // `pastaChave`, the application folder.
    void VerificarRecibo(const std::string &valor, const std::string &pastaChave);

    // The first 8 characters of the file's name without its folder, then its extension with the dot.
    static std::string PrefixoNomeArquivo(const std::string &nomeArquivo);

protected:
    // For records of other layouts, which call their own DefinirLayout.
    TRegistroZirkTXT() = default;

private:
    std::string LinhaNormalizada() const;
    size_t TamanhoSemControle() const;
    std::string SemControle(const std::string &linha) const;
    void ConferirEncadeado(const std::string &linha, std::string &anterior) const;
};

} // namespace zirk
