// The heavy declaration of the benchmarks, every demonstrative filled, written for delivery and as a
// backup copy and restored into an empty data folder, gives back the same declaration.

#include "base/files/LeituraArquivo.h"
#include "bench/comum/DeclaracaoPesada.h"
#include "common/model/TabelasDeTeste.h"
#include "common/store/AmbienteDeclaracoes.h"
#include "facade/FabricaZirk.h"
#include "model/declaration/CadastroDeclaracoes.h"
#include "model/declaration/Declaracao.h"
#include "operations/delivery/EntregaDeclaracao.h"
#include "textformat/declaration/RepositorioDeclaracaoCentralTXT.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zirk {
namespace {

const std::string Cpf = "12345678909";

std::vector<std::string> Linhas(const std::string &caminho)
{
    std::string bytes;
    EXPECT_TRUE(LeituraArquivo::LerTudo(caminho, bytes));
    std::vector<std::string> linhas;
    for (size_t inicio = 0, fim; (fim = bytes.find("\r\n", inicio)) != std::string::npos; inicio = fim + 2)
        linhas.push_back(bytes.substr(inicio, fim - inicio));
    return linhas;
}

// The dependants of a simplified declaration restored from its delivery file, which does not carry
// them, are left out of the comparison.
std::vector<std::string> Comparaveis(std::vector<std::string> linhas, bool semDependentes)
{
    std::erase_if(linhas,
                  [&](const std::string &linha) { return semDependentes && linha.starts_with("25"); });
    return linhas;
}

TEST(DeclaracaoPesadaTXTTest, EntregaECopiaRestauradasDaoAMesmaDeclaracao)
{
    teste::TabelasDeTeste tabelas;
    bench::DeclaracaoPesada pesada({}, false, tabelas.Compartilhado());
    pesada.Fachada()
        .Cadastro<CadastroDeclaracoes>()
        .RecuperarDeclaracao(bench::DeclaracaoPesada::Id)
        ->GetIdDeclaracao()
        .SetCPF(Cpf);
    const std::string entrega = pesada.Caminho(Cpf + "-ZIRK-2007-2006-ORIGI.DEC");
    const std::string copia = pesada.Caminho(Cpf + "-ZIRK-2007-2006-ORIGI.DBK");
    EntregaDeclaracao::Gravar(pesada.FachadaCompartilhada(), bench::DeclaracaoPesada::Id, entrega);
    RepositorioDeclaracaoCentralTXT(DocumentoTXT::TipoDeclaracao, copia, {}, pesada.FachadaCompartilhada())
        .GravarComoCopia(*pesada.Fachada().Cadastro<CadastroDeclaracoes>().RecuperarDeclaracao(
            bench::DeclaracaoPesada::Id));

    for (const std::string &arquivo : {entrega, copia}) {
        SCOPED_TRACE(arquivo);
        teste::AmbienteDeclaracoes vazio;
        auto destino = FabricaZirk::MontarFachada(vazio.DirDados(), tabelas.Compartilhado());
        RepositorioDeclaracaoCentralTXT lido(DocumentoTXT::TipoDeclaracao, arquivo, {}, destino);
        IdDeclaracaoPtr chave = lido.LerIdDeclaracao();
        lido.LerDeclaracao(*chave);
        const std::string restaurada = pesada.Caminho("restaurada.DBK");
        RepositorioDeclaracaoCentralTXT(DocumentoTXT::TipoDeclaracao, restaurada, {}, destino)
            .GravarComoCopia(*destino->Cadastro<CadastroDeclaracoes>().RecuperarDeclaracao(*chave));
        const bool semDependentes = arquivo == entrega && !chave->GetCompleta();
        const auto original = Comparaveis(Linhas(copia), semDependentes);
        const auto relida = Comparaveis(Linhas(restaurada), semDependentes);
        ASSERT_EQ(relida.size(), original.size());
        // The header seals the file's own name, and the trailer counts the dependants left behind.
        for (size_t i = 1; i + 1 < original.size(); ++i)
            EXPECT_EQ(relida[i], original[i]) << "linha " << i;
    }
}

} // namespace
} // namespace zirk
