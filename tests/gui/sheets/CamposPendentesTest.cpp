/*
 * Makes entities with deliberately bad values, runs their own checks, and asks the matching sheet
 * for the control of each field the issues name. The issues are gathered first, item by item, and
 * stored in a table beside the sheet's class and a function that does the lookup. A single loop
 * then creates each sheet from the catalogue and resolves its issues, so covering another entity
 * means preparing its item and adding a row.
 */
#include "AmbienteOperacoes.h"
#include "common/model/TabelasRuraisDeTeste.h"
#include "gui/mainwindow/CatalogoFichas.h"
#include "gui/sheets/assetsdebts/TfmBens.h"
#include "gui/sheets/assetsdebts/TfmDividas.h"
#include "gui/sheets/deductions/TfmEleicoes.h"
#include "gui/sheets/deductions/TfmPagtos.h"
#include "gui/sheets/identification/TFMDependentes.h"
#include "gui/sheets/incomes/TFMRendPjDependentes.h"
#include "gui/sheets/rural/TFMReceitasDespesasExteriorAR.h"
#include "gui/sheets/rural/TfmBensAR.h"
#include "gui/sheets/rural/TfmDividasAR.h"
#include "gui/sheets/rural/TfmIdentificacaoAR.h"
#include "gui/sheets/rural/TfmResultadoAR.h"

#include <gtest/gtest.h>

#include <functional>

namespace zirk::teste {
namespace {

using CamposPendentesTest = AmbienteOperacoes;

// `extras` go to the item's check (the reference tables of the items whose codes are in a table).
template<class Item, class... Extras> ListaPendencias PendenciasDe(const Item &item, const Extras &...extras)
{
    // Validar appends to the list it is given. With no extras the call is just Validar(pendencias,
    // 1), the form used for Eleicao and DividaAR.
    ListaPendencias pendencias;
    item.Validar(pendencias, 1, extras...);
    return pendencias;
}

// Every field label that an entity's checks can name has its control on the entity's sheet, so a
// pending issue always lands on a field. Each entity is checked with every field wrong at once.
TEST_F(CamposPendentesTest, CadaCampoDasVerificacoesTemSeuControle)
{
    CatalogoFichas catalogo;
    // Fields that are not set here keep the value the constructor gave them, and the checks see
    // them that way.
    Bem bem;
    bem.SetLocalizacao(Bem::Exterior);
    bem.SetValorAnoAnterior(-1);
    bem.SetValorAnoAtual(-1);
    Divida divida;
    divida.SetValorAnoAtual(-1);
    ReceitaDespesaExteriorAR pais;
    pais.SetReceitaBrutaTotal(-1);
    pais.SetDespesaCusteioInvestimento(-1);
    pais.SetResultadoDolar(1e15);
    Eleicao eleicao;
    eleicao.SetValorDoacao(-1);
    // A dependant's income names the dependant's CPF besides the holder's fields.
    RendPJ rendimento;
    rendimento.SetEhDependente(true);
    // The setters are listed as member pointers, which must all have the same signature for the
    // braced list to compile; each is then called with -1.
    for (auto set : {&RendPJ::SetRendimentos, &RendPJ::SetImpostoRetidoFonte, &RendPJ::SetDecimoTerceiro,
                     &RendPJ::SetPrevidenciaOficial})
        (rendimento.*set)(-1);
    // Both checks append to this one list: the first runs while NomeFontePagadora has not been
    // set, the second once it has, so fields named in either state are looked up. An issue that
    // appears twice does no harm, since each is only resolved to a control.
    ListaPendencias pendenciasRendPJ;
    rendimento.Validar(pendenciasRendPJ, 1, true);
    rendimento.SetNomeFontePagadora("FONTE");
    rendimento.Validar(pendenciasRendPJ, 1, true);
    // The rural records, abroad where a field is asked for abroad only, in Brasil where in Brasil only.
    AcrescentarTabelasRurais(*tabelas);
    // The rural tables have to be added before the case table below is built, because the checks
    // of bemAR and imovel run there and receive tabelas.Cadastro().
    BemAR bemAR;
    bemAR.SetPais("Exterior");
    bemAR.SetValorAnoAtual(-1);
    DividaAR dividaAR;
    for (auto set :
         {&DividaAR::SetContraidaAnoAnterior, &DividaAR::SetContraidaAnoAtual, &DividaAR::SetPagaAnoAtual})
        (dividaAR.*set)(-1);
    IdentificacaoAR imovel;
    imovel.SetPais("Brasil");
    imovel.SetCodigo("10");
    imovel.SetParticipacao(150);
    imovel.SetCondicaoExploracao("9");
    ResultadoAR resultado;
    resultado.SetPrejuizoExercicioAnterior(-1);
    resultado.SetReceitaRecebidaAnoAtualVendaEntregaFutura(-1);
    resultado.SetValorAdiantamentoAteAnoAnterior(-1);
    // This Validar takes the list alone, without the position that PendenciasDe always passes, so
    // it is called directly.
    ListaPendencias pendenciasResultado;
    resultado.Validar(pendenciasResultado);
    // Every field of a dependant and of a payment wrong, the domestic employee's and the beneficiary's.
    Dependente dependente("11144477735");
    dependente.SetCodigo("99");
    // The CPF set is the same number the constructor received.
    dependente.SetCPF("11144477735");
    dependente.SetNome("X");
    ListaPendencias pendenciasDependente;
    dependente.Validar(pendenciasDependente, 1, DataVazia, tabelas.Cadastro());
    ListaPendencias pendenciasPagamento;
    // Each code gets a fresh Pagamento, so nothing carries over from one to the other, while the
    // issues of both gather in the same list.
    for (const char *codigo : {"03", "18"}) {
        Pagamento pagamento("11144477735");
        pagamento.SetCodigo(codigo);
        pagamento.SetNIBeneficiario("11144477735");
        pagamento.SetValorDedutivel(-1);
        pagamento.Validar(pendenciasPagamento, 1, tabelas.Cadastro());
    }
    // One row per sheet. ControleDe is called on the concrete sheet class, so each row carries a
    // function that takes the generic frame and casts it before asking.
    struct Caso
    {
        ClasseFicha classe;
        ListaPendencias pendencias;
        std::function<QWidget *(TFrameGenerico &, const std::string &)> controle;
    };
    // The checks run while this table is being built and their results are stored by value. An
    // item must therefore have all its bad values by this point; changing it later would not alter
    // its row.
    const std::vector<Caso> casos
        = {{ClasseFicha::De<TfmBens>(), PendenciasDe(bem, tabelas.Cadastro()),
            [](TFrameGenerico &f, const std::string &r) {
                // A cast to a reference throws std::bad_cast when the catalogue made a sheet of
                // another class, so a wrong pairing fails the test instead of yielding a null
                // control. The other rows rely on the same.
                return dynamic_cast<TfmBens &>(f).ControleDe(r);
            }},
           {ClasseFicha::De<TfmDividas>(), PendenciasDe(divida, tabelas.Cadastro()),
            [](TFrameGenerico &f, const std::string &r) {
                return dynamic_cast<TfmDividas &>(f).ControleDe(r);
            }},
           {ClasseFicha::De<TfmEleicoes>(), PendenciasDe(eleicao),
            [](TFrameGenerico &f, const std::string &r) {
                return dynamic_cast<TfmEleicoes &>(f).ControleDe(r);
            }},
           {ClasseFicha::De<TFMReceitasDespesasExteriorAR>(), PendenciasDe(pais, tabelas.Cadastro()),
            [](TFrameGenerico &f, const std::string &r) {
                return dynamic_cast<TFMReceitasDespesasExteriorAR &>(f).ControleDe(r);
            }},
           {ClasseFicha::De<TFMRendPjDependentes>(), pendenciasRendPJ,
            [](TFrameGenerico &f, const std::string &r) {
                return dynamic_cast<TFMRendPjDependentes &>(f).ControleDe(r);
            }},
           {ClasseFicha::De<TfmBensAR>(), PendenciasDe(bemAR, tabelas.Cadastro()),
            [](TFrameGenerico &f, const std::string &r) {
                return dynamic_cast<TfmBensAR &>(f).ControleDe(r);
            }},
           {ClasseFicha::De<TfmDividasAR>(), PendenciasDe(dividaAR),
            [](TFrameGenerico &f, const std::string &r) {
                return dynamic_cast<TfmDividasAR &>(f).ControleDe(r);
            }},
           {ClasseFicha::De<TfmIdentificacaoAR>(), PendenciasDe(imovel, tabelas.Cadastro()),
            [](TFrameGenerico &f, const std::string &r) {
                return dynamic_cast<TfmIdentificacaoAR &>(f).ControleDe(r);
            }},
           {ClasseFicha::De<TfmResultadoAR>(), pendenciasResultado,
            [](TFrameGenerico &f, const std::string &r) {
                return dynamic_cast<TfmResultadoAR &>(f).ControleDe(r);
            }},
           {ClasseFicha::De<TFMDependentes>(), pendenciasDependente,
            [](TFrameGenerico &f, const std::string &r) {
                return dynamic_cast<TFMDependentes &>(f).ControleDe(r);
            }},
           {ClasseFicha::De<TfmPagtos>(), pendenciasPagamento, [](TFrameGenerico &f, const std::string &r) {
                return dynamic_cast<TfmPagtos &>(f).ControleDe(r);
            }}};
    for (const Caso &caso : casos) {
        // The pointer difference gives the row's index, for example 2 for TfmEleicoes. It works
        // only because caso is a reference into the vector; a copy would have an unrelated
        // address.
        SCOPED_TRACE(testing::Message() << "caso " << &caso - casos.data());
        auto ficha = catalogo.Criar(caso.classe, "", {});
        // Guards the loop below, which would pass without checking anything if the list were
        // empty. Being an EXPECT, it still lets the issues that were found be looked up.
        EXPECT_GE(caso.pendencias.size(), 3u);
        for (const Pendencia &pendencia : caso.pendencias)
            EXPECT_NE(caso.controle(*ficha, pendencia.Campo), nullptr) << pendencia.Campo;
    }
}

} // namespace
} // namespace zirk::teste
