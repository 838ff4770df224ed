// The hash's chain continued as the delivery file's lines are made, from each line's own control
// number, against the chain read over the finished lines.
#include "textformat/checksum/AvancoTabelado.h"
#include "textformat/checksum/HashAdaptor.h"
#include "textformat/declaration/DocumentoAjusteTXT.h"
#include "textformat/declaration/FabricaDeclaracaoCentralTXT.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace zirk {
namespace {

using Fabrica = FabricaDeclaracaoCentralTXT;

const std::string Cpf = "12345678909";

// A text's checksum continued from a seed, from the text's own checksum alone, is the checksum read
// over the text from that seed: lengths around the steps of the operator and seeds with high bits.
TEST(CadeiaDoHashTest, ContinuacaoPeloCrcDoTextoIgualALeitura)
{
    std::string texto;
    for (int i = 0; i < 700; ++i)
        texto += static_cast<char>('0' + (i * 7 + i / 13) % 43);
    for (const size_t tamanho : {0, 1, 2, 7, 8, 9, 255, 256, 257, 612, 700})
        for (const uint32_t semente : {0u, 1u, 0x80000000u, 0xCBF43926u, 0xFFFFFFFFu}) {
            const std::string_view parte = std::string_view(texto).substr(0, tamanho);
            uint32_t lida = semente;
            HashAdaptor::Continuar(parte, lida);
            uint32_t propria = 0;
            HashAdaptor::Continuar(parte, propria);
            EXPECT_EQ(HashAdaptor::Continuar(semente, propria, HashAdaptor::Avanco(tamanho)), lida)
                << "tamanho " << tamanho << ", semente " << semente;
        }
}

// The operator kept as tables of what it makes of each byte continues a checksum as the library
// does, for every bit of the seed and for seeds and lengths of all kinds.
TEST(CadeiaDoHashTest, AvancoTabeladoIgualAoDaBiblioteca)
{
    std::mt19937 gerador(2006);
    for (const size_t tamanho : {0, 1, 7, 116, 123, 255, 256, 558, 4096, 1000000}) {
        const uint32_t avanco = HashAdaptor::Avanco(tamanho);
        const AvancoTabelado tabelado(avanco);
        std::vector<uint32_t> sementes {0u, 0xFFFFFFFFu, 0xCBF43926u};
        for (int bit = 0; bit < 32; ++bit)
            sementes.push_back(uint32_t {1} << bit);
        for (int i = 0; i < 200; ++i)
            sementes.push_back(gerador());
        for (const uint32_t semente : sementes) {
            const uint32_t crc = gerador();
            EXPECT_EQ(tabelado.Continuar(semente, crc), HashAdaptor::Continuar(semente, crc, avanco))
                << "tamanho " << tamanho << ", semente " << semente;
        }
    }
}

std::unique_ptr<TRegistroZirkTXT> Registro(const std::string &codigo, const std::string &campo = {},
                                           const std::string &valor = {})
{
    auto registro = Fabrica::CriarRegistro(DocumentoTXT::TipoDeclaracao, codigo);
    registro->ObterCampo("NR_CPF").SetConteudo(Cpf);
    if (!campo.empty())
        registro->ObterCampo(campo).SetConteudo(valor);
    return registro;
}

template<class... R> std::unique_ptr<ListaRegistros> Lista(R... registros)
{
    auto lista = std::make_unique<ListaRegistros>();
    (lista->Adicionar(std::move(registros)), ...);
    return lista;
}

std::string HashRelido(const std::vector<std::string> &linhas)
{
    DocumentoAjusteTXT relido(DocumentoTXT::TipoDeclaracao, "relido.DEC");
    relido.AdicionarLinhas(linhas);
    std::string hash = "0";
    relido.CalcularHash(hash);
    return hash;
}

// The hash of the lines as they are made is the hash read over them: records of several lengths,
// the header kept out, the trailer in.
TEST(CadeiaDoHashTest, HashDosRegistrosIgualAoDasLinhas)
{
    DocumentoAjusteTXT documento(DocumentoTXT::TipoDeclaracao, "entrega.DEC");
    auto cabecalho = Fabrica::CriarRegistro(DocumentoTXT::TipoDeclaracao, "ZI");
    cabecalho->ObterCampo("NR_CPF").SetConteudo(Cpf);
    documento.AdicionarRegistros(*Lista(std::move(cabecalho), Registro("16", "NM_NOME", "Ana de Araújo")));
    documento.AdicionarRegistros(
        *Lista(Registro("27", "TX_BEM", "Casa"), Registro("27", "TX_BEM", "Carro"), Registro("28")));
    documento.AdicionarTrailer(Cpf);
    std::string hash = "0";
    documento.CalcularHash(hash);
    EXPECT_EQ(hash, HashRelido(documento.GetLinhas()));
    EXPECT_NE(hash, "0");
}

// A change to the lines after they were made (here every line normalised again, and a line
// replaced) is covered by the hash as the lines then stand.
TEST(CadeiaDoHashTest, LinhasMudadasDepoisContamComoEstao)
{
    DocumentoAjusteTXT documento(DocumentoTXT::TipoDeclaracao, "entrega.DEC");
    documento.AdicionarRegistros(*Lista(Registro("ZI"), Registro("27", "TX_BEM", "Casa")));
    documento.AdicionarLinhas({"27 linha de fora"});
    documento.AdicionarRegistros(*Lista(Registro("28")));
    std::string hash = "0";
    documento.CalcularHash(hash);
    EXPECT_EQ(hash, HashRelido(documento.GetLinhas()));

    documento.AdicionarLinhas({"28 acentuação"});
    documento.NormalizarMantendoAcentos();
    std::string depois = "0";
    documento.CalcularHash(depois);
    EXPECT_EQ(depois, HashRelido(documento.GetLinhas()));
    EXPECT_NE(depois, hash);
}

} // namespace
} // namespace zirk
