/*
 * Converts a saved declaration between the complete and the simplified model and checks where its
 * values land, which boxes are shown and what is stored. Each test queues the user's answers in
 * mensagens->respostas, calls Conversao, and then reads the boxes shown from mensagens->pedidos.
 * The conversion changes the caller's id as well as the files, so results are checked in id,
 * through the fixture's facade, and through a second facade that reads the files again.
 */
#include "operations/declarations/Conversao.h"

#include "DeclaracaoParaEntrega.h"
#include "common/base/ApresentadorGravador.h"
#include "facade/TesteComFachada.h"
#include "model/declaration/CadastroDeclaracoes.h"
#include "model/declaration/CadastroRendImpostoPago.h"
#include "model/declaration/CadastroRendIsentosNaoTributaveis.h"
#include "model/declaration/CadastroRendLucrosDividendos.h"
#include "model/declaration/CadastroRendTribExclusiva.h"
#include "model/declaration/DeclaracaoCompleta.h"
#include "model/declaration/FamiliaRendLucrosDividendos.h"
#include "model/declaration/RendImpostoPago.h"
#include "model/declaration/RendIsentosNaoTributaveis.h"
#include "model/declaration/RendLucrosDividendos.h"
#include "model/declaration/RendTribExclusiva.h"
#include "model/rural/CadastroResultadoAR.h"
#include "model/rural/ResultadoAR.h"

#include <functional>

namespace zirk {
namespace {

const std::string Cpf = "12345678909";

class ConversaoTest : public teste::TesteComFachada
{
protected:
    // The base class has the facade ready before the members are initialised, so the declaration
    // can be saved here and its id kept. Each test therefore starts from a stored declaration in
    // the complete model.
    ConversaoTest()
        : id(teste::GuardarParaEntrega(*fachada, Cpf))
    {
    }

    // What another program reads from the files.
    IdDeclaracao Relida() const
    {
        // The id is returned by value, so that the result does not depend on the temporary facade
        // that Montar() gives.
        return *Montar()->Cadastro<CadastroDeclaracoes>().RecuperarIdDeclaracao(Cpf);
    }

    // Adds one profit line of the given kind and saves the list at once. The holder's 700 and the
    // dependant's 80 stay apart in the simplified model and are read as a single 780 after the
    // return to the complete one.
    void Lucro(const std::string &tipo, double valor)
    {
        auto item = std::make_unique<RendLucrosDividendos>();
        item->SetTipo(tipo);
        item->SetCNPJ("11222333000181");
        item->SetValor(valor);
        fachada->Lista<CadastroRendLucrosDividendos>(id, FamiliaRendLucrosDividendos::Lista)
            .Incluir(std::move(item));
        fachada->Lista<CadastroRendLucrosDividendos>(id, FamiliaRendLucrosDividendos::Lista).Salvar();
    }

    IdDeclaracao id;
    teste::MensagensGravadas mensagens;
};

// The values both models share, entered under the complete model, read back after converting to the
// simplified model and back again.
TEST_F(ConversaoTest, IdaEVoltaGuardaOsValoresQueMudamDeLugar)
{
    // These two taxes are fields of the complete model only, hence the cast to the derived type.
    auto *completa = dynamic_cast<DeclaracaoCompleta *>(
        fachada->Cadastro<CadastroDeclaracoes>().RecuperarDeclaracao(id));
    completa->SetImpRendaFonteLei(123.45);
    completa->SetImpostoComplementar(67.89);
    fachada->Cadastro<CadastroDeclaracoes>().SalvarDeclaracao(id);
    RendIsentosNaoTributaveis &isentos
        = *fachada->Registro<CadastroRendIsentosNaoTributaveis>(id).Recuperar();
    isentos.SetIsentoPoupanca(1000);
    isentos.SetIsentoIndenizacao(200);
    isentos.SetRendDependentes(300);
    fachada->Registro<CadastroRendIsentosNaoTributaveis>(id).Salvar();
    RendTribExclusiva &exclusivos = *fachada->Registro<CadastroRendTribExclusiva>(id).Recuperar();
    exclusivos.SetOutros(400);
    exclusivos.SetRendAplicacoesFinanceiras(50);
    exclusivos.SetRendDependentes(600);
    fachada->Registro<CadastroRendTribExclusiva>(id).Salvar();
    Lucro("Titular", 700);
    Lucro("Dependente", 80);
    // A loss from earlier years of the rural activity abroad. It is the one value typed here that
    // is meant to disappear: it reads 0 after the first conversion and is still 0 after the way
    // back.
    fachada->Cadastro<CadastroResultadoAR>().Recuperar(id, true)->SetPrejuizoExercicioAnterior(999);
    fachada->Cadastro<CadastroResultadoAR>().Salvar(id, true);
    fachada->Cadastro<CadastroDeclaracoes>().LimparReferenciasRepositorio();

    // One answer is enough in spite of the loss of 999: the question about losses is put by
    // PodeConverter, and the list of boxes at the end of this test shows that ConverterDeclaracao
    // does not repeat it.
    mensagens->respostas = {ResultadoModal::Ok};
    ASSERT_TRUE(Conversao::ConverterDeclaracao(*fachada, mensagens, &id));
    EXPECT_FALSE(id.GetCompleta());
    EXPECT_FALSE(Relida().GetCompleta());
    const RendImpostoPago simplificada = *fachada->Registro<CadastroRendImpostoPago>(id).Recuperar();
    struct Campo
    {
        const char *nome;
        // Holds a pointer to a getter, called with the record as its argument, so that one loop
        // can check the whole table and name the field that fails.
        std::function<double(const RendImpostoPago &)> valor;
        double esperado;
    };
    // Several fields of the complete model are added into one here: 1000 of savings and 200 of
    // indemnity give 1200, and 400 and 50 of exclusive income give 450. The tax withheld, 123.45,
    // goes wholly to the holder, which leaves the dependants' field at 0.
    const Campo campos[] = {
        {"RendTribIsenNTribPFImpPago", &RendImpostoPago::GetRendTribIsenNTribPFImpPago, 1200},
        {"RendTribIsenNTribDependentes", &RendImpostoPago::GetRendTribIsenNTribDependentes, 300},
        {"LucrosDividendos", &RendImpostoPago::GetLucrosDividendos, 700},
        {"LucrosDividendosDependentes", &RendImpostoPago::GetLucrosDividendosDependentes, 80},
        {"RendTribExclPFImpPago", &RendImpostoPago::GetRendTribExclPFImpPago, 450},
        {"RendTribExclDependentes", &RendImpostoPago::GetRendTribExclDependentes, 600},
        {"ImpComplementarPFImpPago", &RendImpostoPago::GetImpComplementarPFImpPago, 67.89},
        {"ImpRendFonteTit", &RendImpostoPago::GetImpRendFonteTit, 123.45},
        {"ImpRendFonteDep", &RendImpostoPago::GetImpRendFonteDep, 0},
    };
    for (const Campo &campo : campos)
        EXPECT_DOUBLE_EQ(campo.valor(simplificada), campo.esperado) << campo.nome;
    EXPECT_EQ(fachada->Cadastro<CadastroResultadoAR>().Recuperar(id, true)->GetPrejuizoExercicioAnterior(),
              0);

    mensagens->respostas = {ResultadoModal::Ok};
    ASSERT_TRUE(Conversao::ConverterDeclaracao(*fachada, mensagens, &id));
    EXPECT_TRUE(id.GetCompleta());
    EXPECT_TRUE(Relida().GetCompleta());
    // The declaration is fetched again because the conversion has changed its model, and the
    // pointer taken before the first conversion is not used for the check. The assertion stops the
    // test before a failed cast could be dereferenced.
    auto *devolta = dynamic_cast<DeclaracaoCompleta *>(
        fachada->Cadastro<CadastroDeclaracoes>().RecuperarDeclaracao(id));
    ASSERT_NE(devolta, nullptr);
    EXPECT_DOUBLE_EQ(devolta->GetImpRendaFonteLei(), 123.45);
    EXPECT_DOUBLE_EQ(
        fachada->Registro<CadastroRendIsentosNaoTributaveis>(id).Recuperar()->GetRendDependentes(), 300);
    EXPECT_DOUBLE_EQ(fachada->Registro<CadastroRendIsentosNaoTributaveis>(id).Recuperar()->GetIsentoLucros(),
                     780);
    EXPECT_DOUBLE_EQ(fachada->Registro<CadastroRendTribExclusiva>(id).Recuperar()->GetRendDependentes(), 600);
    EXPECT_EQ(fachada->Cadastro<CadastroResultadoAR>().Recuperar(id, true)->GetPrejuizoExercicioAnterior(),
              0);
    EXPECT_EQ(mensagens->pedidos.back().texto, Conversao::ParaCompleta);
    // Each way, its question and its notice are its only boxes: the window running it takes each as the
    // end of a stretch of the work.
    std::vector<std::string> textos;
    for (const PedidoMensagem &pedido : mensagens->pedidos)
        textos.push_back(pedido.texto);
    EXPECT_EQ(textos,
              (std::vector<std::string> {Conversao::PerguntaConverter, Conversao::ParaSimplificada,
                                         Conversao::PerguntaConverter, Conversao::ParaCompleta}));
}

// A delivery file written before belongs to the other model.
TEST_F(ConversaoTest, ConvertidaDeixaDeEstarGravadaECanceladaNadaMuda)
{
    // The mark is set both in the store and in the caller's id. Were either left unset, its check
    // after the conversion would pass without the conversion having cleared anything.
    fachada->Cadastro<CadastroDeclaracoes>().RecuperarDeclaracao(id)->SetGerada(true);
    fachada->Cadastro<CadastroDeclaracoes>().SalvarDeclaracao(id);
    id.SetGerada(true);
    mensagens->respostas = {ResultadoModal::Cancelar};
    EXPECT_FALSE(Conversao::ConverterDeclaracao(*fachada, mensagens, &id));
    EXPECT_TRUE(Relida().GetCompleta());
    mensagens->respostas = {ResultadoModal::Ok};
    EXPECT_TRUE(Conversao::ConverterDeclaracao(*fachada, mensagens, &id));
    EXPECT_FALSE(id.GetGerada());
    EXPECT_FALSE(Relida().GetGerada());
    EXPECT_THROW(Conversao::ConverterDeclaracao(*fachada, mensagens, nullptr), Exception);
}

// Runs PodeConverter over a table of answers. The same button has opposite effects: Sim lets a
// rectifying declaration go on, but at the question about losses it stops the conversion, because
// the simplified model cannot compensate them. A stop adds a second box with the reason.
TEST_F(ConversaoTest, PerguntasQuePodemPararAConversao)
{
    struct Caso
    {
        int retificadora;
        double prejuizoExterior;
        std::vector<ResultadoModal> respostas;
        bool pode;
        std::vector<std::string> mensagens;
    };
    const std::string retificar = Conversao::PerguntaRetificadora;
    const std::string compensar = "Não poderá optar pela Declaração Simplificada o contribuinte que obteve "
                                  "prejuízo em anos anteriores ou no próprio ano-calendário de 2006";
    const Caso casos[] = {
        {0, 0, {}, true, {}},
        {255, 0, {}, true, {}},
        {1, 0, {ResultadoModal::Nao}, false, {retificar, Conversao::ConversaoCancelada}},
        {1, 0, {ResultadoModal::Sim}, true, {retificar}},
        {0, 10, {ResultadoModal::Sim}, false, {compensar, Conversao::AvisoPrejuizoRural}},
        {0, 10, {ResultadoModal::Nao}, true, {compensar}},
    };
    for (const Caso &caso : casos) {
        id.SetRetificadora(caso.retificadora);
        // The loss is set on the record held by the facade and not saved; PodeConverter sees it
        // because it is given the same facade.
        fachada->Cadastro<CadastroResultadoAR>().Recuperar(id, true)->SetPrejuizoExercicioAnterior(
            caso.prejuizoExterior);
        mensagens->pedidos.clear();
        mensagens->respostas.assign(caso.respostas.begin(), caso.respostas.end());
        EXPECT_EQ(Conversao::PodeConverter(*fachada, mensagens, &id), caso.pode) << caso.retificadora;
        // The sizes must match before the loop indexes the boxes. The texts are compared by their
        // beginning only (rfind at position 0 returning 0), since `compensar` holds just the start
        // of its question.
        ASSERT_EQ(mensagens->pedidos.size(), caso.mensagens.size()) << caso.retificadora;
        for (size_t i = 0; i < caso.mensagens.size(); ++i)
            EXPECT_EQ(mensagens->pedidos[i].texto.rfind(caso.mensagens[i], 0), 0u)
                << mensagens->pedidos[i].texto;
    }
    // A simplified declaration is never asked about rural losses.
    id.SetCompleta(false);
    // The last case left a loss of 10 behind, which brought up the question about losses in the
    // complete model. With only the model changed, no box may appear.
    mensagens->pedidos.clear();
    EXPECT_TRUE(Conversao::PodeConverter(*fachada, mensagens, &id));
    EXPECT_TRUE(mensagens->pedidos.empty());
}

} // namespace
} // namespace zirk
