/*
 * Follows the herds of both sets from the held list to the file and back. Callers get pointers
 * into a list that has five herds, one per species, and edit them in place; nothing is added or
 * removed. Each set must be loaded before it is saved, and saving or totalling one leaves the
 * other alone. Edits that were not saved are lost with the repository.
 */
#include "store/rural/RebanhoARXML.h"
#include "common/FalhaEsperada.h"
#include "common/store/TesteComStore.h"
#include "model/rural/CadastroRebanhoAR.h"
#include "store/declaration/RepositorioZirkXML.h"

#include <gtest/gtest.h>

namespace zirk {
namespace {

using teste::AmbienteDeclaracoes;
using teste::MensagemDaFalha;

class RebanhoARXMLTest : public teste::TesteComStore
{
protected:
    RebanhoARXMLTest()
        : TesteComStore("<RendImpostoPago/>")
    {
    }

    std::string DEC() const { return ambiente.Ler(AmbienteDeclaracoes::CaminhoDEC("A")); }

    // Shared, because the register in one test takes it as well and another test destroys it early
    // through reset.
    std::shared_ptr<RepositorioRebanhoARXML> repositorio = std::make_shared<RepositorioRebanhoARXML>(store);
};

TEST_F(RebanhoARXMLTest, IdaEVoltaDosRebanhosDosDoisConjuntos)
{
    // The pointer leads into the list the repository holds, so the setters below are enough and no
    // update call is needed before saving.
    RebanhoAR *bovinos = repositorio->Recuperar(a, false)->BuscarPorCodigo(1);
    bovinos->SetEstoqueInicial(12.5);
    bovinos->SetAquisicoes(1);
    bovinos->SetNascidos(2);
    bovinos->SetConsumosPerdas(3);
    bovinos->SetVendas(4);
    repositorio->Recuperar(a, true)->BuscarPorCodigo(5)->SetVendas(99999999999.99);
    repositorio->Salvar(a, false);
    repositorio->Salvar(a, true);
    // Decimals are written with a comma and whole numbers without decimals, whatever the double
    // holds.
    EXPECT_NE(DEC().find("<RebanhoAR Pais=\"Brasil\" Codigo=\"1\" EstoqueInicial=\"12,5\" Aquisicoes=\"1\" "
                         "Nascidos=\"2\" ConsumosPerdas=\"3\" Vendas=\"4\"/>"),
              std::string::npos)
        << "a herd read from its set is written with the set's name";

    RepositorioRebanhoARXML relido(std::make_shared<RepositorioZirkXML>(ambiente.DirDados()));
    auto brasil = relido.Recuperar(a, false);
    ASSERT_EQ(brasil->Quantidade(), 5);
    // 12.5 in stock plus 1 acquired and 2 born, less 3 consumed or lost and 4 sold, gives 8.5.
    EXPECT_EQ(brasil->BuscarPorCodigo(1)->GetEstoqueFinal(), 8.5);
    EXPECT_EQ(brasil->BuscarPorCodigo(1)->GetPais(), "Brasil");
    auto exterior = relido.Recuperar(a, true);
    EXPECT_EQ(exterior->BuscarPorCodigo(5)->GetVendas(), 99999999999.99);
    EXPECT_EQ(exterior->BuscarPorCodigo(5)->GetPais(), "Exterior");
    EXPECT_FALSE(exterior->BuscarPorCodigo(1)->GetVendas());
}

TEST_F(RebanhoARXMLTest, LeituraSempreDaAsCincoEspecies)
{
    pugi::xml_document documento;
    // Text that is not a number reads as 0, for the code as for an amount, and does not spoil the
    // other fields.
    ASSERT_TRUE(documento.load_string("<RebanhoAR Codigo=\"x\" EstoqueInicial=\"7\" Vendas=\"abc\"/>"));
    auto solto = FabricaRebanhoAR::LerElemento(documento.first_child(), a);
    EXPECT_EQ(solto->GetCodigo(), 0);
    EXPECT_EQ(solto->GetEstoqueInicial(), 7);
    EXPECT_EQ(solto->GetVendas(), 0);

    // The herd with code x fits no species and species 2 comes twice, so one herd is kept from the
    // three; species 1, 3, 4 and 5 are filled in with zeros.
    ambiente.EscreverDeclaracao(
        "A", "Ana",
        "<ATIVIDADERURAL_BRASIL><RebanhosAR><RebanhoAR Codigo=\"x\" EstoqueInicial=\"7\"/>"
        "<RebanhoAR Codigo=\"2\" Nascidos=\"3\"/><RebanhoAR Codigo=\"2\" Nascidos=\"9\"/>"
        "</RebanhosAR></ATIVIDADERURAL_BRASIL>");
    auto rebanhos = repositorio->Recuperar(a, false);
    ASSERT_EQ(rebanhos->Quantidade(), 5);
    EXPECT_EQ(rebanhos->BuscarPorCodigo(1)->GetEstoqueInicial(), 0) << "a herd of no species is dropped";
    EXPECT_EQ(rebanhos->BuscarPorCodigo(2)->GetNascidos(), 3) << "the first of a repeated species stays";
    // Index 4 holds species 5: the herds come in species order even when most were missing from
    // the file.
    EXPECT_EQ(rebanhos->GetItem(4)->GetCodigo(), 5);
}

TEST_F(RebanhoARXMLTest, EdicoesDeUmConjuntoSobrevivemAosTotaisDoOutro)
{
    CadastroRebanhoAR cadastro(repositorio);
    RebanhoAR *suinos = cadastro.BuscarPorChave(a, false, 2);
    suinos->SetEstoqueInicial(10);
    cadastro.BuscarPorChave(a, true, 2)->SetEstoqueInicial(4);
    EXPECT_EQ(cadastro.CalcularTotalEstoqueInicial(a, true), 4);
    // The same pointer, not just an equal herd: callers may keep it while the other set is loaded
    // and totalled.
    EXPECT_EQ(cadastro.BuscarPorChave(a, false, 2), suinos) << "the Brasil herds stay held";
    EXPECT_EQ(cadastro.CalcularTotalEstoqueInicial(a, false), 10);
    cadastro.Salvar(a, false);
    RepositorioRebanhoARXML relido(std::make_shared<RepositorioZirkXML>(ambiente.DirDados()));
    EXPECT_EQ(relido.Recuperar(a, false)->BuscarPorCodigo(2)->GetEstoqueInicial(), 10);
    // The 4 typed for Exterior was never saved, so a new store reads 0.
    EXPECT_EQ(relido.Recuperar(a, true)->BuscarPorCodigo(2)->GetEstoqueInicial(), 0) << "saved apart";
}

TEST_F(RebanhoARXMLTest, TextosDasFalhas)
{
    EXPECT_EQ(MensagemDaFalha<ERepositorioXMLError>([&] { repositorio->Salvar(a, false); }),
              "Repositório XML - Salvar Rebanhos Brasil antes de Recuperar Rebanhos Brasil");
    repositorio->Recuperar(a, true);
    // Having loaded Exterior does not count as having loaded Brasil.
    EXPECT_EQ(MensagemDaFalha<ERepositorioXMLError>([&] { repositorio->Salvar(a, false); }),
              "Repositório XML - Salvar Rebanhos Brasil antes de Recuperar Rebanhos Brasil");
    EXPECT_EQ(MensagemDaFalha<ERepositorioXMLError>([&] { repositorio->Salvar(b, true); }),
              "Repositório XML - Salvar Rebanhos Exterior antes de Recuperar Rebanhos Exterior");
    // The value c lacks its quotes. The root tag takes columns 1 to 12, so c is at column 18,
    // counting from 1, which is the place the message gives.
    ambiente.Escrever(AmbienteDeclaracoes::CaminhoDEC("B"), "<Declaracao><A b=c/></Declaracao>");
    EXPECT_EQ(MensagemDaFalha<ERepositorioXMLError>([&] { repositorio->Recuperar(b, false); }),
              "Repositório XML - Erro Fatal, arquivo da declaração está corrompido. Linha : 1 Coluna : 18");
}

TEST_F(RebanhoARXMLTest, NadaSalvoNaDestruicao)
{
    repositorio->Recuperar(a, false)->BuscarPorCodigo(3)->SetVendas(1);
    repositorio.reset();
    // The store still writes its document, which has the set created by the read but not the edit,
    // since that lived only in the destroyed list.
    store->SalvarArquivoDeclaracao();
    EXPECT_EQ(DEC().find("Vendas=\"1\""), std::string::npos);
    EXPECT_NE(DEC().find("ATIVIDADERURAL_BRASIL"), std::string::npos);
}

} // namespace
} // namespace zirk
