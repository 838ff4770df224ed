#pragma once

#include "model/common/IdDeclaracao.h"

#include <string>
#include <vector>

namespace zirk {

// The names of the files a user takes away and of those that go with them, in one place: the
// delivery file (".DEC"), the backup copy (".DBK"), both "<CPF>-ZIRK-2007-2006-ORIGI" or "-RETIF",
// the receipt the transmission leaves beside a delivery file (".REC"), and the old version a written
// file keeps (".BAK"). Only the file's own name changes its extension: a "." in a folder's name stays.
class ArquivosEntrega
{
public:
    ArquivosEntrega() = delete;

    static constexpr const char *ExtensaoEntrega = ".DEC";
    static constexpr const char *ExtensaoCopia = ".DBK";
    static constexpr const char *ExtensaoRecibo = ".REC";
    static constexpr const char *ExtensaoAnterior = ".BAK";
    // The program, the exercise and the base year in the names: this program's and last year's.
    static constexpr const char *Exercicio = "ZIRK-2007-2006";
    static constexpr const char *ExercicioAnterior = "ZIRK-2006-2005";

    // The name without folder: "<CPF>-ZIRK-2007-2006-ORIGI<extensao>" ("RETIF" for a rectifying one).
    static std::string Nome(const IdDeclaracao &id, const std::string &extensao);
    // What a folder's backup copies and delivery files of the exercise look like, copies first:
    // "???????????-<exercicio>-ORIGI.DBK", "-RETIF.DBK", "-ORIGI.DEC", "-RETIF.DEC".
    static std::vector<std::string> Mascaras(const char *exercicio = Exercicio);
    // Whether a file's name (without folder) is a delivery file of this program's exercise: the CPF's
    // eleven digits, then "-ZIRK-2007-2006-ORIGI.DEC" or "-RETIF.DEC".
    static bool EhEntrega(const std::string &nome);
    // The delivery file's name with ".REC" for its extension, in the same folder: where the
    // transmission writes the receipt.
    static std::string Recibo(const std::string &arquivoEntrega);
    // The receipt a reader of a delivery file or copy takes: Recibo, or, when that file does not exist
    // and the first eight characters of the file's name with ".REC" in the same folder do (receipts
    // named after the first eight digits of the CPF), that one.
    static std::string ReciboExistente(const std::string &arquivoEntrega);
    // The file's name with ".DEC" for its extension, in the same folder.
    static std::string Declaracao(const std::string &arquivo);
};

} // namespace zirk
