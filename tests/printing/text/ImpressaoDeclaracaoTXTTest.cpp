#include "printing/text/ImpressaoDeclaracaoTXT.h"

#include "common/PastaTemporaria.h"
#include "common/model/TabelasDeTeste.h"
#include "common/store/AmbienteDeclaracoes.h"
#include "facade/FabricaZirk.h"
#include "facade/FachadaZirk.h"
#include "model/common/DataHora.h"
#include "model/common/Texto.h"
#include "model/declaration/Contribuinte.h"
#include "model/declaration/Declaracao.h"
#include "model/declaration/Endereco.h"
#include "printing/text/SistemaImpressaoDeTeste.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace zirk {
namespace {

namespace fs = std::filesystem;

// A small declaration reached through a facade of its own; the printed job lands in a folder of
// the test.
class ImpressaoDeclaracaoTXTTeste : public ::testing::Test
{
protected:
    ImpressaoDeclaracaoTXTTeste()
        : sistema(std::make_shared<teste::SistemaImpressaoDeTeste>(saida.Caminho()))
        , m_sistemaAnterior(ImpTexto::InstalarSistema(sistema))
    {
        ambiente.EscreverDeclaracao("A", "Ana");
        fachada = std::make_shared<FachadaZirk>();
        FabricaZirk::MontarFachada(*fachada, ambiente.DirDados());
        id.SetNome("ANA DE SOUZA");
        id.SetCPF("11144477735");

        Contribuinte &c = *fachada->RecuperarContribuinte(id);
        c.SetDataNascimento(DataHora::Codificar(1960, 3, 9));
        c.SetTituloEleitoral("012345678901");
        c.SetNaturezaOcupacao(ElementoTabela("11", "Empregado de empresa"));
        c.SetOcupacaoPrincipal(ElementoTabela("212", "Engenheiro"));
        Endereco &e = c.GetEndereco();
        e.SetTipoLogradouro("RUA");
        e.SetLogradouro("DAS FLORES");
        e.SetNumero("120");
        e.SetComplemento("AP 3");
        e.SetBairro("CENTRO");
        e.SetMunicipio(ElementoTabela("7107", "SAO PAULO"));
        e.SetUF(ElementoTabela("SP", "SAO PAULO"));
        e.SetCEP("01310100");
        Declaracao &d = *fachada->RecuperarDeclaracao(id);
        d.SetDeclaracaoConjunta(0);
        d.SetMudancaEndereco(1);
        d.SetNumeroReciboUltimaDeclaracao("1234567890");
    }

    ~ImpressaoDeclaracaoTXTTeste() override { ImpTexto::InstalarSistema(m_sistemaAnterior); }

    std::string Imprimir(void (*secao)(ImpTexto &, IFachadaZirk &, const IdDeclaracao &))
    {
        ImpTexto imp;
        imp.DefinirAcentuacao("S/ACENTO");
        imp.LimparCabecalho();
        secao(imp, *fachada, id);
        imp.EnviarImpressora();
        return saida.Ler("saida.prn");
    }

    static std::string LerGolden(const std::string &nome)
    {
        std::ifstream arquivo(fs::path(ZIRK_SOURCE_DIR "/tests/printing/text") / nome, std::ios::binary);
        std::ostringstream conteudo;
        conteudo << arquivo.rdbuf();
        return conteudo.str();
    }

    teste::TabelasDeTeste tabelas;
    teste::AmbienteDeclaracoes ambiente;
    teste::PastaTemporaria saida;
    std::shared_ptr<teste::SistemaImpressaoDeTeste> sistema;
    std::shared_ptr<FachadaZirk> fachada;
    IdDeclaracao id {"A"};

private:
    std::shared_ptr<ISistemaImpressao> m_sistemaAnterior;
};

TEST_F(ImpressaoDeclaracaoTXTTeste, IdentificacaoDeUmaDeclaracaoPequenaIgualAoGolden)
{
    const std::string obtido = Imprimir(&ImpressaoDeclaracaoTXT::ImprimirIdentificacao);
    EXPECT_EQ(obtido, LerGolden("identificacao.txt"));
}

TEST_F(ImpressaoDeclaracaoTXTTeste, EnderecoNoExteriorImprimeTelefonesEEstadoComCodigoExterior)
{
    Endereco &e = fachada->RecuperarContribuinte(id)->GetEndereco();
    e.SetTipoEndereco(1);
    e.SetCodigoExterior("X77");
    e.SetCidade("LISBOA");
    e.SetCodigoPais("607");
    e.SetDDDFone("351");
    e.SetNumeroFone("21345678");
    e.SetDDDFax("351");
    e.SetNumeroFax("21000000");
    const std::string obtido = Imprimir(&ImpressaoDeclaracaoTXT::ImprimirIdentificacao);
    EXPECT_NE(obtido.find("   DDI/Telefone" + std::string(43, ' ') + "351 21345678\r\n"), std::string::npos);
    EXPECT_NE(obtido.find("   DDI/Fax" + std::string(48, ' ') + "351 21000000\r\n"), std::string::npos);
    EXPECT_NE(obtido.find("   Cidade :LISBOA\r\n   Estado : X77\r\n   Pais : 607\r\n"), std::string::npos);
    EXPECT_EQ(obtido.find("Municipio"), std::string::npos);
    EXPECT_EQ(obtido.find("   CEP "), std::string::npos);
}

TEST_F(ImpressaoDeclaracaoTXTTeste, RetificadoraImprimeReciboDaDeclaracaoAnteriorDe2007)
{
    Declaracao &d = *fachada->RecuperarDeclaracao(id);
    d.SetRetificadora(1);
    d.SetNumeroReciboDeclaracaoAnterior("9988776655");
    const std::string obtido = Imprimir(&ImpressaoDeclaracaoTXT::ImprimirIdentificacao);
    EXPECT_NE(obtido.find("   Retificadora" + std::string(43, ' ')
                          + "SIM\r\n"
                            "   Numero do recibo da declaracao anterior\r\n"
                            "   exercicio de 2007"
                          + std::string(38, ' ') + "9988776655\r\n"),
              std::string::npos);
    EXPECT_EQ(obtido.find("2006"), std::string::npos);
}

TEST_F(ImpressaoDeclaracaoTXTTeste, RespostasEmBrancoImprimemSoOsTitulos)
{
    Declaracao &d = *fachada->RecuperarDeclaracao(id);
    d.SetRetificadora(-1);
    d.SetDeclaracaoConjunta(-1);
    d.SetMudancaEndereco(-1);
    const std::string obtido = Imprimir(&ImpressaoDeclaracaoTXT::ImprimirIdentificacao);
    EXPECT_EQ(obtido.find("Retificadora"), std::string::npos);
    EXPECT_NE(obtido.find("\r\n   Declaracao em conjunto: \r\n   Endereco diferente: \r\n"),
              std::string::npos);
}

TEST_F(ImpressaoDeclaracaoTXTTeste, DeclaracaoInteiraAbreComCabecalhoEIdentificacao)
{
    ImpressaoDeclaracaoTXT::ImprimirDeclaracaoTexto(fachada, id, nullptr, "S/ACENTO");
    EXPECT_EQ(fachada.use_count(), 1) << "the facade is the caller's, not kept by the printer";
    const std::string obtido = saida.Ler("saida.prn");
    const std::string traco = "   " + std::string(74, '_') + "\r\n";
    EXPECT_EQ(obtido.rfind(traco
                               + "   IMPOSTO DE RENDA - PESSOA FISICA\r\n   CPF:111.444.777-35\r\n"
                                 "   NOME:ANA DE SOUZA\r\n   EXERCICIO:2007   ANO BASE:2006\r\n"
                               + traco + "   IDENTIFICACAO DO CONTRIBUINTE\r\n",
                           0),
              0u);
}

TEST_F(ImpressaoDeclaracaoTXTTeste, SelecaoSemIdentificacaoNaoImprimeASecao)
{
    SrVisible selecao;
    selecao.SetIdentificacao(false);
    ImpressaoDeclaracaoTXT::ImprimirDeclaracaoTexto(fachada, id, &selecao, "S/ACENTO");
    const std::string obtido = saida.Ler("saida.prn");
    EXPECT_EQ(obtido.find("IDENTIFICACAO"), std::string::npos);
}

TEST(ImpressaoDeclaracaoTXTFormatos, CepVazioFicaVazioEOitoDigitosGanhamMascara)
{
    EXPECT_EQ(ImpressaoDeclaracaoTXT::FormatarCep(""), "");
    EXPECT_EQ(ImpressaoDeclaracaoTXT::FormatarCep("70040906"), "70.040-906");
}

TEST(ImpressaoDeclaracaoTXTFormatos, RotuloConta55CaracteresComAcentosENaoECortado)
{
    const std::size_t largura = ImpressaoDeclaracaoTXT::LarguraRotulo;
    EXPECT_EQ(Texto::PreencherDireita("Título", largura), "Título" + std::string(49, ' '));
    const std::string longo(60, 'x');
    EXPECT_EQ(Texto::PreencherDireita(longo, largura), longo);
}

} // namespace
} // namespace zirk
