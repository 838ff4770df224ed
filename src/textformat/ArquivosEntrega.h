#pragma once

#include <string>

namespace zirk {

// The files named after a delivery file: the receipt the transmission leaves beside it, and the
// delivery file a receipt belongs to. Only the file's own name changes its extension: a "." in a
// folder's name stays.
class ArquivosEntrega
{
public:
    ArquivosEntrega() = delete;

    static constexpr const char *ExtensaoEntrega = ".DEC";
    static constexpr const char *ExtensaoRecibo = ".REC";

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
