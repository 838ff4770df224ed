#include "textformat/kit/ArquivosEntrega.h"

#include "common/PastaTemporaria.h"

#include <gtest/gtest.h>

#include <utility>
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

// The one place the names are spelled: a declaration's files, the masks a folder is searched with
// (this exercise's and last year's) and what the transmission takes for a delivery file.
TEST(ArquivosEntregaTest, NomesEMascarasDoExercicio)
{
    IdDeclaracao id;
    id.SetCPF("12345678909");
    for (const auto &[retificadora, nome] : {std::pair {0, "12345678909-ZIRK-2007-2006-ORIGI.DBK"},
                                             std::pair {1, "12345678909-ZIRK-2007-2006-RETIF.DBK"},
                                             std::pair {255, "12345678909-ZIRK-2007-2006-ORIGI.DBK"}}) {
        id.SetRetificadora(retificadora);
        EXPECT_EQ(ArquivosEntrega::Nome(id, ArquivosEntrega::ExtensaoCopia), nome) << retificadora;
    }
    EXPECT_EQ(ArquivosEntrega::Mascaras(),
              (std::vector<std::string> {
                  "???????????-ZIRK-2007-2006-ORIGI.DBK", "???????????-ZIRK-2007-2006-RETIF.DBK",
                  "???????????-ZIRK-2007-2006-ORIGI.DEC", "???????????-ZIRK-2007-2006-RETIF.DEC"}));
    EXPECT_EQ(ArquivosEntrega::Mascaras(ArquivosEntrega::ExercicioAnterior).back(),
              "???????????-ZIRK-2006-2005-RETIF.DEC");
    for (const auto &[nome, entrega] :
         {std::pair {Entrega, true}, std::pair {std::string("12345678909-ZIRK-2007-2006-ORIGI.DEC"), true},
          std::pair {std::string("1234567890X-ZIRK-2007-2006-ORIGI.DEC"), false},
          std::pair {std::string("012345678909-ZIRK-2007-2006-ORIGI.DEC"), false},
          std::pair {std::string("12345678909-ZIRK-2006-2005-ORIGI.DEC"), false},
          std::pair {std::string("12345678909-ZIRK-2007-2006-ORIGI.DBK"), false},
          std::pair {Completo, false}})
        EXPECT_EQ(ArquivosEntrega::EhEntrega(nome), entrega) << nome;
}

} // namespace
} // namespace zirk
