// A declaration with every field of every family the store keeps filled, backed up and restored into an
// empty data folder: the stored documents come back element by element, but for the fields the
// delivery format does not carry, each named with the reason. The backup copy is made of the delivery
// file's records, by the same assembly and the same reading. Which families the declaration keeps, and
// where, is the line of each registry of the program's set (common/store/PartesGuardadas.h): the
// fixture must fill each one, and each comes back or its line says why the file does not carry it.

#include "operations/imports/RecuperarCopia.h"

#include "DeclaracaoCheia.h"
#include "common/base/ApresentadorGravador.h"
#include "common/model/TabelasDeTeste.h"
#include "common/store/AmbienteDeclaracoes.h"
#include "common/store/DiferencasXml.h"
#include "common/store/PartesGuardadas.h"
#include "facade/FabricaZirk.h"
#include "facade/FachadaZirk.h"
#include "model/declaration/CadastroDeclaracoes.h"
#include "model/declaration/Declaracao.h"
#include "operations/delivery/GeradorTXT.h"
#include "textformat/ChaveDeTeste.h"
#include "textformat/kit/ArquivosEntrega.h"

#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace zirk {
namespace {

using Ambiente = teste::AmbienteDeclaracoes;

const std::string Cpf = "12345678909";

// The store's documents of one declaration, read from its data folder: the index of the folder and
// the declaration's three documents.
struct Documentos
{
    pugi::xml_document indice, dec, gc, vc;

    Documentos(const Ambiente &ambiente, const std::string &chave)
    {
        indice.load_string(ambiente.Ler("declaracoes.xml").c_str());
        dec.load_string(ambiente.Ler(Ambiente::CaminhoDEC(chave)).c_str());
        gc.load_string(ambiente.Ler(Ambiente::CaminhoGC(chave)).c_str());
        vc.load_string(ambiente.Ler(Ambiente::CaminhoVC(chave)).c_str());
    }

    std::vector<const pugi::xml_document *> Todos() const { return {&indice, &dec, &gc, &vc}; }
};

// One data folder and the program over it.
struct Programa
{
    explicit Programa(const teste::TabelasDeTeste &tabelas)
        : fachada(
            FabricaZirk::MontarFachada(ambiente.DirDados(), tabelas.Compartilhado(), {}, ambiente.Disco()))
    {
    }

    Ambiente ambiente;
    std::shared_ptr<FachadaZirk> fachada;
};

class CopiaCampoACampoTest : public ::testing::Test
{
protected:
    // The declaration of the case, filled in a data folder of its own, backed up, and restored into
    // an empty one: the documents of both.
    std::pair<std::unique_ptr<Documentos>, std::unique_ptr<Documentos>>
    IdaEVolta(const teste::CasoDeclaracaoCheia &caso)
    {
        Programa origem(tabelas);
        IdDeclaracao id(Cpf);
        id.SetCPF(Cpf);
        id.SetNome("ANA DE ARAÚJO");
        id.SetCompleta(caso.completa);
        id.SetRetificadora(caso.retificadora ? 1 : 0);
        origem.fachada->Cadastro<CadastroDeclaracoes>().RecuperarDeclaracao(id);
        teste::PreencherDeclaracaoCheia(*origem.fachada, id, caso);
        // The number of quotas chosen is written only while the balance allows it.
        EXPECT_GE(
            origem.fachada->Cadastro<CadastroDeclaracoes>().RecuperarDeclaracao(id)->CalcularMaximoQuotas(),
            3);
        GeradorTXT(origem.fachada, chave.configuracao, mensagens).GravarCopiaSeguranca(id, saida.Texto());
        const std::string copia
            = GeradorTXT::MontarNomeArquivo(id, ArquivosEntrega::ExtensaoCopia, saida.Texto());

        Programa destino(tabelas);
        const RecuperarCopia::Restauracao restauracao = RecuperarCopia::RestaurarCopiaSeguranca(
            destino.fachada, chave.configuracao, mensagens, {copia});
        EXPECT_TRUE(restauracao.Concluida())
            << (mensagens->pedidos.empty() ? "" : mensagens->pedidos.back().texto);
        std::filesystem::remove(copia);
        return {std::make_unique<Documentos>(origem.ambiente, Cpf),
                std::make_unique<Documentos>(destino.ambiente, Cpf)};
    }

    teste::TabelasDeTeste tabelas;
    teste::ChaveDeTeste chave;
    teste::MensagensGravadas mensagens;
    teste::PastaTemporaria saida;
};

// The fields no person types, which every declaration holds as a new one has them.
const std::map<std::string, std::string> &NuncaDigitados()
{
    static const std::map<std::string, std::string> campos {
        {"Declaracao/ATIVIDADERURAL_BRASIL/ResultadoAR@OpcaoArbitramento",
         "in Brazil the arbitration is worked out from the revenue"},
        {"Declaracao/ATIVIDADERURAL_EXTERIOR/IdsAR/IdAR@NumeroDVN",
         "a property abroad has no number in the Brazilian land register"},
        {"Declaracao/DadosDeclaracao@DeclaracaoConjunta", "a joint declaration is not offered this year"},
    };
    return campos;
}

// What the delivery format cannot give back, by the name DiferencasXml gives it, with the reason, and
// whether it shows in the complete and in the simplified case.
struct Perda
{
    std::string nome;
    std::string motivo;
    bool completa = true;
    bool simplificada = true;
};

std::vector<Perda> Perdas()
{
    const char *ordenados = "the file sorts the foreign-currency records by kind, item, date and number";
    std::vector<Perda> perdas {
        {"Declaracao/Contribuinte/Endereco@Email", "the declarant's record has no e-mail"},
        {"Declaracao/Contribuinte/Endereco@ContactarViaEmail", "the declarant's record has no e-mail"},
        {"Declaracao/Contribuinte/Endereco@DDDFax", "the declarant's record has no fax"},
        {"Declaracao/Contribuinte/Endereco@NumeroFax", "the declarant's record has no fax"},
        {"Declaracao/IdDeclaracao@Nome", "the file's texts are capitals without accents"},
        {"Declaracoes/IdDeclaracao@Nome", "the file's texts are capitals without accents"},
        {"Declaracao/Contribuinte/Endereco/Municipio@Descricao",
         "the municipality's name travels in capitals without accents, and the file's is kept", true, false},
        {"Declaracao/Contribuinte/Endereco/UF@Codigo", "an address abroad comes back in the state \"EX\"",
         false, true},
        {"Declaracao/Pagamentos/Pagamento (ordem)",
         "the file sorts the payments by code, those of one code in the order they were entered", true,
         false},
        {"GanhosCapital/BensImoveis/Bem@TotalReducaoDiferida",
         "a single reduction travels in place of the deferred total"},
        {"GanhosCapital/BensImoveis/Bem/ColecaoReducao/Reducao@PassivelReducao",
         "a single reduction travels with the property's first result in place of its base"},
        {"GanhosCapital/BensMoveis/Bem@Resultado2", "the records of a movable asset have no second result"},
        {"GanhosCapital/BensParticipacao/PS@Resultado2", "the records of shares have no second result"},
        {"GanhosCapital/BensParticipacao/PS@DescricaoBem", "the records of shares have no description"},
        {"GanhosCapital/BensParticipacao/PS/ColecaoPACGC/PAC (perdido)",
         "no record carries the cost worksheet of shares"},
        {"GanhosCapital/TransportesZenk/ItemTransporte (ordem)",
         "the file writes the totals of each person in no fixed order"},
    };
    teste::ParaCadaParte([&perdas]<class C>() {
        const teste::Guarda guarda = teste::ParteGuardada<C>::Onde();
        if (guarda.foraDaEntrega)
            for (const std::string &elemento : guarda.elementos)
                perdas.push_back({elemento + " (perdido)", guarda.foraDaEntrega});
    });
    for (const char *lista :
         {"REAIS/Variacao", "REAIS/Variacao/ColecaoPrazoVCReal/PRAZOVC", "ESTRANGEIRAS/Variacao",
          "ESTRANGEIRAS/Variacao/ColecaoPrazoVCE/PRAZOVC", "MISTAS/Variacao",
          "MISTAS/Variacao/ApuracaoReal/ColecaoPrazoVCReal/PRAZOVC",
          "MISTAS/Variacao/ApuracaoEstrangeira/ColecaoPrazoVCE/PRAZOVC", "MISTAS/Variacao/ColecaoICM/ICMVC",
          "ESPECIES/Variacao", "ESPECIES/Variacao/ColecaoCAE/CustoAlienacao"})
        perdas.push_back({std::string("VariacaoCambial/") + lista + " (ordem)", ordenados});
    return perdas;
}

// The element at `caminho` ("Declaracao/Bens", from the root of one of the documents); null when none
// holds it.
pugi::xml_node Elemento(const Documentos &documentos, const std::string &caminho)
{
    const std::size_t barra = caminho.find('/');
    for (const pugi::xml_document *documento : documentos.Todos()) {
        const pugi::xml_node raiz = documento->document_element();
        if (caminho.substr(0, barra) == raiz.name())
            return barra == std::string::npos ? raiz
                                              : raiz.first_element_by_path(caminho.substr(barra + 1).c_str());
    }
    return {};
}

// Each element of each family the declaration of this model keeps holds some value the fixture typed:
// a family the fixture leaves empty would come back empty whether the file carries it or not.
void ConferirPreenchidas(const Documentos &documentos, Modelo modelo)
{
    teste::ParaCadaParte([&]<class C>() {
        const teste::Guarda guarda = teste::ParteGuardada<C>::Onde();
        EXPECT_EQ(guarda.modelos == Modelos::Nenhum, guarda.elementos.empty())
            << ::testing::internal::GetTypeName<C>();
        EXPECT_TRUE(!guarda.elementos.empty() || guarda.foraDaEntrega)
            << ::testing::internal::GetTypeName<C>() << " is kept nowhere and says not why";
        if (!Inclui(guarda.modelos, modelo))
            return;
        for (const std::string &caminho : guarda.elementos) {
            std::set<std::string> cheios, vazios;
            if (const pugi::xml_node elemento = Elemento(documentos, caminho))
                teste::CamposPreenchidos(elemento, caminho, cheios, vazios);
            EXPECT_FALSE(cheios.empty()) << ::testing::internal::GetTypeName<C>() << ": " << caminho
                                         << " is not filled by the fixture";
        }
    });
}

// The payments as the store lists them, each by its code and name.
std::vector<std::string> Pagamentos(const Documentos &documentos)
{
    std::vector<std::string> pagamentos;
    for (const pugi::xml_node pagamento : documentos.dec.document_element().child("Pagamentos").children())
        pagamentos.push_back(std::string(pagamento.attribute("Codigo").value()) + " "
                             + pagamento.attribute("Nome").value());
    return pagamentos;
}

// Both models, a first declaration and a rectifying one, an address in Brazil and one abroad: the
// restored store holds every field as it was, but for those listed with the reason, and the fixture
// fills every field but those no person types.
TEST_F(CopiaCampoACampoTest, CadaCampoVoltaDaCopiaSalvoOQueOArquivoNaoLeva)
{
    const teste::CasoDeclaracaoCheia casos[]
        = {{"completa, original, endereço no Brasil", true, false, false},
           {"simplificada, retificadora, endereço no exterior", false, true, true}};
    std::set<std::string> cheios, vazios;
    for (const teste::CasoDeclaracaoCheia &caso : casos) {
        SCOPED_TRACE(caso.nome);
        const auto [antes, depois] = IdaEVolta(caso);
        ConferirPreenchidas(*antes, caso.completa ? Modelo::Completa : Modelo::Simplificada);
        for (const pugi::xml_document *documento : antes->Todos())
            teste::CamposPreenchidos(documento->document_element(), documento->document_element().name(),
                                     cheios, vazios);
        teste::DiferencasXml diferencas;
        for (size_t i = 0; i < antes->Todos().size(); ++i) {
            const pugi::xml_node raiz = antes->Todos()[i]->document_element();
            diferencas.Comparar(raiz, depois->Todos()[i]->document_element(), raiz.name());
        }

        std::map<std::string, std::string> esperadas;
        for (const Perda &perda : Perdas())
            if (caso.completa ? perda.completa : perda.simplificada)
                esperadas.emplace(perda.nome, perda.motivo);
        for (const auto &[nome, exemplo] : diferencas.PorNome())
            EXPECT_TRUE(esperadas.count(nome)) << nome << " " << exemplo << ": the file carries it";
        for (const auto &[nome, motivo] : esperadas)
            EXPECT_TRUE(diferencas.PorNome().count(nome)) << nome << " came back whole: " << motivo;
        if (caso.completa) {
            EXPECT_EQ(Pagamentos(*depois),
                      (std::vector<std::string> {"03 ESCOLA DO PEDRO", "05 ESCOLA DA LUCIA",
                                                 "09 HOSPITAL SAO PAULO", "10 HOSPITAL NO EXTERIOR",
                                                 "10 CLINIQUE DE PARIS"}));
        }
    }
    std::set<std::string> nuncaCheios;
    for (const std::string &nome : vazios)
        if (!cheios.count(nome))
            nuncaCheios.insert(nome);
    std::set<std::string> naoDigitados;
    for (const auto &[nome, motivo] : NuncaDigitados())
        naoDigitados.insert(nome);
    EXPECT_EQ(nuncaCheios, naoDigitados) << "the fixture fills every field a person types";
}

} // namespace
} // namespace zirk
