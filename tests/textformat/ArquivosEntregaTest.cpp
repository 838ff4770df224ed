#include "textformat/ArquivosEntrega.h"

#include "common/PastaTemporaria.h"

#include <gtest/gtest.h>

#include <vector>

namespace zirk {
namespace {

const std::string Entrega = "12345678909-ZIRK-2007-2006-RETIF.DEC";
const std::string Completo = "12345678909-ZIRK-2007-2006-RETIF.REC";
const std::string Curto = "12345678.REC";

// The receipt beside a delivery file in a folder whose name has a dot: where the transmission writes
// it never changes, and a reader falls back on the receipt named after the CPF's first eight digits
// only when the file's own is missing, since the original and the rectifying one share that name.
TEST(ArquivosEntregaTest, ReciboDoArquivoEOQueUmLeitorToma)
{
    struct Caso
    {
        const char *nome;
        std::vector<std::string> existentes;
        std::string lido;
    };
    const Caso casos[] = {
        {"nenhum", {}, Completo},
        {"só o do nome", {Completo}, Completo},
        {"só o dos oito dígitos", {Curto}, Curto},
        {"os dois", {Completo, Curto}, Completo},
    };
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.nome);
        const teste::PastaTemporaria raiz;
        const std::string pasta = raiz.Texto() + "entrega.2007/";
        std::filesystem::create_directories(pasta);
        for (const std::string &nome : caso.existentes)
            raiz.Escrever("entrega.2007/" + nome, "RC");
        EXPECT_EQ(ArquivosEntrega::Recibo(pasta + Entrega), pasta + Completo);
        EXPECT_EQ(ArquivosEntrega::ReciboExistente(pasta + Entrega), pasta + caso.lido);
    }
    EXPECT_EQ(ArquivosEntrega::Declaracao("/dados/v1.2/" + Completo), "/dados/v1.2/" + Entrega);
}

} // namespace
} // namespace zirk
