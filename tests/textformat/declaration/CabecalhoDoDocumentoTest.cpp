// The header a document reads is the first line of the header's code, wherever it stands.
#include "textformat/declaration/DocumentoAjusteTXT.h"

#include "common/FalhaEsperada.h"
#include "model/common/Excecoes.h"
#include "textformat/declaration/FabricaDeclaracaoCentralTXT.h"
#include "textformat/declaration/LayoutsZirk.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zirk {
namespace {

using Linhas = std::vector<std::string>;

const std::string CodigoCabecalho(LayoutsZirk::CodigoCabecalho);

// A header of the system's name, which begins its line with the header's code, for that CPF.
std::string LinhaDoCabecalho(const std::string &cpf)
{
    auto cabecalho
        = FabricaDeclaracaoCentralTXT::CriarRegistro(DocumentoTXT::TipoDeclaracao, CodigoCabecalho);
    cabecalho->ObterCampo("SISTEMA").SetConteudo(std::string(LayoutsZirk::NomeSistema));
    cabecalho->ObterCampo("NR_CPF").SetConteudo(cpf);
    return cabecalho->GerarLinha();
}

TEST(CabecalhoDoDocumentoTest, PrimeiraLinhaDoCodigoOndeEstiver)
{
    for (const Linhas &antes : {Linhas {}, Linhas {"16 antes do cabeçalho", "17"}}) {
        SCOPED_TRACE(antes.size());
        DocumentoAjusteTXT documento(DocumentoTXT::TipoDeclaracao, "nenhum.DEC");
        documento.AdicionarLinhas(antes);
        documento.AdicionarLinhas({LinhaDoCabecalho("12345678909"), LinhaDoCabecalho("98765432100"), "T9"});
        EXPECT_EQ(documento.LerCabecalho()->ObterCampo("NR_CPF").GetConteudo(), "12345678909");
    }
}

TEST(CabecalhoDoDocumentoTest, DocumentoSemCabecalhoRecusado)
{
    DocumentoAjusteTXT documento(DocumentoTXT::TipoDeclaracao, "nenhum.DEC");
    documento.AdicionarLinhas({"16", "T9"});
    EXPECT_EQ(teste::MensagemDaFalha<EInvalido>([&] { documento.LerCabecalho(); }),
              "Arquivo não é declaração ZIRK.\rOperação cancelada.");
}

} // namespace
} // namespace zirk
