#include "AmbienteOperacoes.h"
#include "gui/common/EscolhaPasta.h"
#include "gui/imports/FMImportacaoAtividadeRural.h"
#include "gui/imports/FMImportacaoCarneLeao.h"
#include "gui/imports/TFMImportacaoTelaInicialGenerica.h"
#include "gui/imports/TFMImportacaoTelaSelecaoGenerica.h"
#include "model/rural/CadastroReceitasDespesasAR.h"
#include "model/rural/IIteratorReceitasDespesasAR.h"
#include "model/rural/ReceitaDespesaAR.h"

#include <QPushButton>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zirk::teste {
namespace {

class PassosDeImportacaoTest : public AmbienteOperacoes
{
protected:
    // The rural receipts of January, which the rural import would replace.
    void ReceitaDeJaneiro(const IdDeclaracao &id, double valor)
    {
        fachada->Lista<CadastroReceitasDespesasAR>(id).Recuperar()->BuscarPorMes(1)->SetReceitaBrutaMensal(
            valor);
    }
};

// The steps the sheets hand the main window: the rural sheets' button asks before it replaces the
// receipts and expenses the declaration holds (declined, the selection screen never opens); a sheet's
// own offer, made only while the sheet holds nothing, never asks.
TEST_F(PassosDeImportacaoTest, SoOBotaoPerguntaAntesDeSubstituirOQueADeclaracaoTem)
{
    struct Caso
    {
        const char *nome;
        PassoImportacao passo;
        double receita;
        std::vector<std::string> perguntas;
    };
    const Caso casos[] = {
        {"botão, ficha preenchida",
         FMImportacaoAtividadeRural::PeloBotao({}, mensagens),
         100,
         {FMImportacaoAtividadeRural::Preenchida}},
        {"botão, ficha vazia", FMImportacaoAtividadeRural::PeloBotao({}, mensagens), 0, {}},
        {"oferta rural", FMImportacaoAtividadeRural::OfertaDaFicha({}, mensagens), 100, {}},
        {"oferta do carnê-leão", FMImportacaoCarneLeao::OfertaDaFicha({}, mensagens), 100, {}},
    };
    const IdDeclaracao id = Guardar("11144477735", "ANA DE SOUZA");
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.nome);
        ReceitaDeJaneiro(id, caso.receita);
        mensagens->pedidos.clear();
        mensagens->respostas = {ResultadoModal::Nao};
        respostas.Quando<TFMImportacaoTelaInicialGenerica>(
            [](TFMImportacaoTelaInicialGenerica &inicio) { inicio.bbSelecao()->click(); });
        if (caso.perguntas.empty())
            respostas.Quando<TFMImportacaoTelaSelecaoGenerica>(
                [](TFMImportacaoTelaSelecaoGenerica &selecao) { selecao.bbRetorna()->click(); });

        caso.passo(*fachada, id, nullptr);

        EXPECT_EQ(respostas.Restantes(), 0u);
        EXPECT_EQ(Mensagens(), caso.perguntas);
    }
}

} // namespace
} // namespace zirk::teste
