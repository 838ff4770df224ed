// A document of many lines keeps them in blocks of a fixed room: what it gives back, rewrites and
// writes must be the lines as they were added, wherever a block ends.
#include "textformat/kit/DocumentoTXT.h"

#include "base/text/Cp1252.h"
#include "common/PastaTemporaria.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace zirk {
namespace {

using Linhas = std::vector<std::string>;

// A document that writes its own lines, with the rewriting of a line open to the test.
class DocumentoDeLinhas : public DocumentoTXT
{
public:
    using DocumentoTXT::DocumentoTXT;
    using DocumentoTXT::EscreverLinha;
    using DocumentoTXT::SubstituirLinha;

    Linhas ConverterRegistrosEmLinhas(const ListaRegistros &) override { return {}; }
    std::unique_ptr<ListaRegistros> ConverterLinhasEmRegistros(const Linhas &, int,
                                                               const std::string &) override
    {
        return std::make_unique<ListaRegistros>();
    }
};

// Lines of every length met: empty, short, a record's, and longer than any block's room left and
// than a whole block; `acentuada` puts an accented one among them.
Linhas LinhasVariadas(bool acentuada)
{
    Linhas linhas;
    for (int i = 0; i < 3000; ++i) {
        const size_t tamanho = i % 500 == 7 ? 70000 : i % 100 == 3 ? 9000 : static_cast<size_t>(i % 300);
        linhas.push_back(std::to_string(i) + std::string(tamanho, static_cast<char>('A' + i % 26)));
    }
    if (acentuada)
        linhas[1234] = "16 AÇÃO é";
    return linhas;
}

std::string Arquivo(const Linhas &linhas)
{
    std::string bytes;
    for (const std::string &linha : linhas)
        bytes += Cp1252::DeUtf8(linha) + "\r\n";
    return bytes;
}

TEST(DocumentoEmBlocosTest, LinhasReescritasEGravadasComoForamDadas)
{
    for (const bool acentuada : {false, true}) {
        SCOPED_TRACE(acentuada ? "com acento" : "só ASCII");
        teste::PastaTemporaria pasta;
        const std::string caminho = (pasta / "M.DEC").string();
        Linhas esperadas = LinhasVariadas(acentuada);
        DocumentoDeLinhas documento(DocumentoTXT::TipoDeclaracao, caminho);
        // Half the lines come as a batch, half written one at a time where the document keeps them.
        const size_t metade = esperadas.size() / 2;
        documento.AdicionarLinhas(Linhas(esperadas.begin(), esperadas.begin() + metade));
        for (size_t i = metade; i < esperadas.size(); ++i)
            documento.EscreverLinha([&](std::string &bloco) { bloco += esperadas[i]; });
        // Lines rewritten longer and shorter, in the first block and in later ones.
        for (const auto &[indice, linha] : std::vector<std::pair<size_t, std::string>> {
                 {0, "H"}, {1500, std::string(5000, 'x')}, {2999, ""}, {2001, "encurtada"}}) {
            documento.SubstituirLinha(indice, linha);
            esperadas[indice] = linha;
        }
        ASSERT_EQ(documento.QuantidadeLinhas(), esperadas.size());
        for (size_t i = 0; i < esperadas.size(); ++i)
            ASSERT_EQ(documento.Linha(i), esperadas[i]) << "linha " << i;
        EXPECT_EQ(documento.GetLinhas(), esperadas);

        documento.Gravar();
        EXPECT_EQ(pasta.Ler("M.DEC"), Arquivo(esperadas));
        DocumentoDeLinhas relido(DocumentoTXT::TipoDeclaracao, caminho);
        relido.Ler();
        EXPECT_EQ(relido.GetLinhas(), esperadas);
    }
}

TEST(DocumentoEmBlocosTest, LinhaQueFalhaNaoDeixaNada)
{
    teste::PastaTemporaria pasta;
    DocumentoDeLinhas documento(DocumentoTXT::TipoDeclaracao, (pasta / "F.DEC").string());
    documento.AdicionarLinhas({"16 antes"});
    EXPECT_THROW(documento.EscreverLinha([](std::string &bloco) {
        bloco += "17 pela metade";
        throw std::runtime_error("campo ausente");
    }),
                 std::runtime_error);
    documento.EscreverLinha([](std::string &bloco) { bloco += "18 depois"; });
    EXPECT_EQ(documento.GetLinhas(), (Linhas {"16 antes", "18 depois"}));
    documento.Gravar();
    EXPECT_EQ(pasta.Ler("F.DEC"), "16 antes\r\n18 depois\r\n");
}

} // namespace
} // namespace zirk
