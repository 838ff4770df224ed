// The demonstratives of the declaration file: variable income, rural activity, capital gains and
// foreign currency go to the file in its order and come back whole, and a file that holds what no
// declaration can hold is refused naming the record.

#include "../ArquivoDeDeclaracao.h"
#include "../RegistroDeTeste.h"
#include "base/text/DataHora.h"
#include "common/FalhaEsperada.h"
#include "model/capitalgains/BemImovelGanhoCapital.h"
#include "model/capitalgains/BemMovelGanhoCapital.h"
#include "model/capitalgains/BemParticipacaoSocietariaGanhoCapital.h"
#include "model/capitalgains/CadastroGanhosCapital.h"
#include "model/capitalgains/FamiliaGanhosCapital.h"
#include "model/capitalgains/TransportesGanhoCapital.h"
#include "model/common/Excecoes.h"
#include "model/declaration/CadastroDeclaracoes.h"
#include "model/declaration/Declaracao.h"
#include "model/foreigncurrency/CadastroVariacaoCambial.h"
#include "model/foreigncurrency/Especie.h"
#include "model/foreigncurrency/IIteratorVariacaoCambial.h"
#include "model/foreigncurrency/TransportesVariacaoCambial.h"
#include "model/foreigncurrency/VariacaoCambialMEstrangeira.h"
#include "model/foreigncurrency/VariacaoCambialMista.h"
#include "model/foreigncurrency/VariacaoCambialReais.h"
#include "model/kit/Ordenacao.h"
#include "model/rural/AtividadeRural.h"
#include "model/rural/CadastroBensAR.h"
#include "model/rural/CadastroDividasAR.h"
#include "model/rural/CadastroIdentificacaoAR.h"
#include "model/rural/CadastroRebanhoAR.h"
#include "model/rural/CadastroReceitasDespesasAR.h"
#include "model/rural/CadastroReceitasDespesasExteriorAR.h"
#include "model/rural/CadastroResultadoAR.h"
#include "model/rural/IIteratorRebanhoAR.h"
#include "model/rural/ResultadoAR.h"
#include "model/variableincome/CadastroRendaVariavel.h"
#include "model/variableincome/CadastroRendaVariavelPlanilha.h"
#include "textformat/declaration/DocumentoAjusteTXT.h"
#include "textformat/declaration/FabricaDeclaracaoCentralTXT.h"
#include "textformat/declaration/FabricaGanhoCapital.h"
#include "textformat/declaration/FabricaGravacaoVCambial.h"
#include "textformat/declaration/RegistrosAtividadeRuralTXT.h"
#include "textformat/foreigncurrency/TRegistroVCTXT.h"

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace zirk {
namespace {

using teste::MensagemDaFalha;
using Fabrica = FabricaDeclaracaoCentralTXT;

// Fills the variable income, rural activity, capital gains and foreign currency of a declaration,
// writes the delivery file, and checks the codes, order and content of its lines before restoring
// a copy and reading the values again. One filler per demonstrative stores its values through the
// facade; the round-trip tests call the filler, then GravarEntrega, then ConferirCopiaRestaurada,
// whose facade serves the last checks. Other tests take a shorter path: they run the record
// generators on a declaration, or give hand-made or rearranged lines to the readers. Those look at
// which totals are left out, at what is refused, and at what remains stored after a refusal.
const std::string Cpf = "12345678909";
const std::string CpfDependente = "52998224725";

// Fillers for the four demonstratives and two helpers that pick codes and months out of the lines.
// The fillers leave their values saved, so a test can write the file straight after calling one.
class RegistrosDemonstrativosTXTTest : public teste::ArquivoDeDeclaracao
{
protected:
    // January loses, February only carries the loss, March gains more than it; one fund month.
    void PreencherRendaVariavel(const IdDeclaracao &id, bool operacoes = true)
    {
        // With operacoes false the monthly operations stay untouched and the fund month below is
        // the only content, which lets a test see that the two families are judged apart.
        if (operacoes) {
            IIteratorRendaVariavel &meses = *fachada->Lista<CadastroRendaVariavel>(id).Recuperar();
            RendaVariavel &janeiro = *meses.BuscarPorMes(1);
            // A loss of 1000 in common operations beside a day-trade gain in the same month. The
            // loss is what February carries on, and what makes February appear in the file without
            // any operation of its own.
            janeiro.GetGCComuns().SetMercVistaAcoes(-1000);
            janeiro.GetGCDayTrade().SetMercFuturoIndices(250.75);
            janeiro.SetIRFonteDayTradeAnteriorJaneiro(12.5);
            // A result brought in from before January is typed by the user and must be stored: -40
            // is expected back. The balances carried into later months are worked out instead and
            // stay at zero in storage.
            janeiro.SetResultNegAteMesAnteriorOpDayTrade(-40);
            janeiro.SetImpostoRendaFonteLei(1.1);
            RendaVariavel &marco = *meses.BuscarPorMes(3);
            // The gain of 3000 uses up the 1000 lost in January, so nothing is carried beyond
            // March and April to December leave no line.
            marco.GetGCComuns().SetMercTermoOutros(3000);
            marco.SetIRFonteDayTradeMes(3.3);
            // The one tax payment among the operations, and so the whole of the 300 that the total
            // must give. The 160 paid in the fund month belongs to the other family and is not
            // part of it.
            marco.SetImpostoPago(300);
            fachada->Lista<CadastroRendaVariavel>(id).Salvar();
        }
        RendaVariavelPlanilha &maio
            = *fachada->Lista<CadastroRendaVariavelPlanilha>(id).Recuperar()->BuscarPorMes(5);
        maio.SetResutadoLiqMes(800);
        maio.SetBaseCalculoImposto(800);
        // Consistent with its neighbours: 800 at a rate of 0.2 gives the 160 set as tax due and as
        // tax paid.
        maio.SetAliquotaImposto(0.2);
        maio.SetImpostoDevido(160);
        maio.SetImpostoPago(160);
        fachada->Lista<CadastroRendaVariavelPlanilha>(id).Salvar();
    }

    // Each set with a property, a herd, an asset and a debt; months and a country for Brasil and
    // abroad, and the result's typed values of each set.
    void PreencherAtividadeRural(const IdDeclaracao &id)
    {
        // Brasil and abroad are two separate sets under the same id, picked by the flag. Names and
        // several amounts carry the side, so an item restored into the other set would be noticed.
        for (const bool exterior : {false, true}) {
            const std::string lado = exterior ? "Exterior" : "Brasil";
            auto imovel = std::make_unique<IdentificacaoAR>();
            // The side is set on the item as well as chosen by the list. The two must agree,
            // because the side goes into the record and decides to which set the item returns.
            imovel->SetPais(AtividadeRural::Pais(exterior));
            imovel->SetCodigo("01");
            imovel->SetNomeImovel("Fazenda " + lado);
            imovel->SetLocalizacaoImovel("Estrada 5");
            imovel->SetArea(120.5);
            imovel->SetParticipacao(50);
            imovel->SetCondicaoExploracao("1");
            fachada->Lista<CadastroIdentificacaoAR>(id, exterior).Incluir(std::move(imovel));
            fachada->Lista<CadastroIdentificacaoAR>(id, exterior).Salvar();
            // The herd rows are fixed, one per species, so a row is looked up and changed in
            // place. Species 2 is used for Brasil and 4 for abroad, which keeps the two sides
            // apart.
            RebanhoAR &rebanho = *fachada->Lista<CadastroRebanhoAR>(id, exterior)
                                      .Recuperar()
                                      ->BuscarPorCodigo(exterior ? 4 : 2);
            // 100 in stock plus 30 born less 10.5 sold leaves 119.5, the closing stock that both
            // sides must show after the restore.
            rebanho.SetEstoqueInicial(100);
            rebanho.SetNascidos(30);
            rebanho.SetVendas(10.5);
            fachada->Lista<CadastroRebanhoAR>(id, exterior).Salvar();
            auto bem = std::make_unique<BemAR>();
            bem->SetPais(AtividadeRural::Pais(exterior));
            bem->SetCodigo("05");
            bem->SetDiscriminacao("Trator " + lado);
            bem->SetValorAnoAtual(exterior ? 700 : 50000);
            bem->SetPaisBem(exterior ? 249 : 105);
            fachada->Lista<CadastroBensAR>(id, exterior).Incluir(std::move(bem));
            fachada->Lista<CadastroBensAR>(id, exterior).Salvar();
            auto divida = std::make_unique<DividaAR>();
            divida->SetPais(AtividadeRural::Pais(exterior));
            divida->SetDiscriminacao("Financiamento " + lado);
            divida->SetContraidaAnoAnterior(1000);
            // Only the discriminacao differs between the two debts, so the side read back is what
            // tells them apart in the checks.
            divida->SetContraidaAnoAtual(2000);
            divida->SetPagaAnoAtual(500);
            fachada->Lista<CadastroDividasAR>(id, exterior).Incluir(std::move(divida));
            fachada->Lista<CadastroDividasAR>(id, exterior).Salvar();
            ResultadoAR &resultado = *fachada->Cadastro<CadastroResultadoAR>().Recuperar(id, exterior);
            // Each side has one typed value that the other lacks: a loss of 300 brought forward in
            // Brasil, an advance of 20 abroad. Sides read in exchange would give zero in both
            // checks.
            resultado.SetPrejuizoExercicioAnterior(exterior ? 0 : 300);
            resultado.SetValorAdiantamentoAteAnoAnterior(exterior ? 20 : 0);
            fachada->Cadastro<CadastroResultadoAR>().Salvar(id, exterior);
        }
        // The monthly receipts take no side flag: they belong to Brasil. March and November are
        // filled, which accounts for the two "51" in the expected file.
        ReceitaDespesaAR &marco
            = *fachada->Lista<CadastroReceitasDespesasAR>(id).Recuperar()->BuscarPorMes(3);
        marco.SetReceitaBrutaMensal(9000);
        marco.SetDespesaCusteioInvestimento(4000);
        fachada->Lista<CadastroReceitasDespesasAR>(id).Recuperar()->BuscarPorMes(11)->SetReceitaBrutaMensal(
            100);
        fachada->Lista<CadastroReceitasDespesasAR>(id).Salvar();
        // Abroad the receipts go by country instead of by month. This single country is the one
        // "56" in the file.
        auto pais = std::make_unique<ReceitaDespesaExteriorAR>();
        pais->SetCodigoPais(249);
        pais->SetReceitaBrutaTotal(3000);
        pais->SetDespesaCusteioInvestimento(1000);
        pais->SetResultadoDolar(935.8);
        fachada->Lista<CadastroReceitasDespesasExteriorAR>(id).Incluir(std::move(pais));
        fachada->Lista<CadastroReceitasDespesasExteriorAR>(id).Salvar();
    }

    // The declarant and a dependant each sell a property numbered 1 (the declarant's with a reform,
    // two reductions and its months), the declarant a movable asset on credit and company shares.
    void PreencherGanhosCapital(const IdDeclaracao &id)
    {
        // Each kind of item follows the same three steps, recovering its list, including in it and
        // saving it. Saving one kind does not save the others, so each block below ends with its
        // own call.
        fachada->Cadastro<CadastroGanhosCapital>().RecuperarItensTransporte(id);
        TransportesGanhoCapital transporte;
        transporte.SetCPFContribuinte(Cpf);
        transporte.SetTotalExclusivo(1500);
        transporte.SetTotalImpostoPago(225);
        fachada->Cadastro<CadastroGanhosCapital>().IncluirTransporte(id, transporte);
        fachada->Cadastro<CadastroGanhosCapital>().SalvarTransportes(id);
        fachada->Cadastro<CadastroGanhosCapital>().RecuperarBensImoveis(id);
        // The dependant goes in first, while the file and the restored list must show the
        // declarant first, by CPF. Both items are number 1, so the number alone cannot tell whose
        // parts are whose.
        for (const std::string &cpf : {CpfDependente, Cpf}) {
            auto imovel = std::make_unique<BemImovelGanhoCapital>();
            imovel->SetCPFContribuinte(cpf);
            imovel->SetNumeroItem(1);
            imovel->SetDescricaoBem("Casa de " + cpf);
            imovel->SetEnderecoUF("SP");
            imovel->SetAlienacao(cpf == Cpf ? 200000 : 90000);
            // The dependant's -10 is there to be ignored: the total of tax due adds positive
            // amounts alone.
            imovel->SetValorImpostoDevidoAposReAplicado(cpf == Cpf ? 1500 : -10);
            // The reform, the reductions and the months go to the declarant's property alone. The
            // dependant's item with the same number must come back without any reduction or
            // reform.
            if (cpf == Cpf) {
                imovel->SetIndFichaPrazo(true);
                // The received amount sits at index 4 of a collection the property already has,
                // and is looked for at that same index after the restore.
                imovel->GetColecaoCPGC().GetItem(4)->SetRecebido(5000);
                std::vector<std::unique_ptr<ReducaoImovelGanhoCapital>> reducoes;
                // Both reductions have the year 1990 and differ in amount, so two rows of one year
                // have to survive as two.
                for (const double valor : {100.0, 200.0}) {
                    reducoes.push_back(std::make_unique<ReducaoImovelGanhoCapital>());
                    reducoes.back()->SetReducao(valor);
                    reducoes.back()->SetAno("1990");
                }
                // The vector is moved into the collection and the collection into the property, so
                // ownership ends with the property; neither local may be used afterwards.
                imovel->SetColecaoReducao(
                    std::make_unique<ColecaoReducaoImovelGanhoCapital>(std::move(reducoes)));
                std::vector<std::unique_ptr<ReformaImovelGanhoCapital>> reformas;
                reformas.push_back(std::make_unique<ReformaImovelGanhoCapital>());
                reformas.back()->SetParcela(3000);
                reformas.back()->SetMes("05");
                imovel->SetColecaoReforma(
                    std::make_unique<ColecaoReformaImovelGanhoCapital>(std::move(reformas)));
            }
            fachada->Cadastro<CadastroGanhosCapital>().IncluirBemImovel(id, std::move(imovel));
        }
        // Called once, after both properties are in the list. They are saved together under the
        // declaration, whoever the seller is.
        fachada->Cadastro<CadastroGanhosCapital>().SalvarBensImoveis(id);
        fachada->Cadastro<CadastroGanhosCapital>().RecuperarBensMoveis(id);
        auto movel = std::make_unique<BemMovelGanhoCapital>();
        movel->SetCPFContribuinte(Cpf);
        movel->SetNumeroItem(1);
        movel->SetDescricaoBem("Barco");
        movel->SetIndAlienacaoPrazo(true);
        // Second of the three positive amounts in the total of tax due, after the 1500 of the
        // declarant's property.
        movel->SetImpostoDevido(300);
        fachada->Cadastro<CadastroGanhosCapital>().IncluirBemMovel(id, std::move(movel));
        fachada->Cadastro<CadastroGanhosCapital>().SalvarBensMoveis(id);
        fachada->Cadastro<CadastroGanhosCapital>().RecuperarParticipacoes(id);
        auto participacao = std::make_unique<BemParticipacaoSocietariaGanhoCapital>();
        participacao->SetCPFContribuinte(Cpf);
        // Number 2 with no number 1 of its kind: the numbers are the user's data and need not
        // start at 1 or be without gaps.
        participacao->SetNumeroItem(2);
        participacao->SetNomeSociedade("Empresa SA");
        // Third and last of the amounts in the total: 1500 + 300 + 50 is the 1850 expected in the
        // "67".
        participacao->SetImpostoAposComp(50);
        std::vector<std::unique_ptr<CustoAquisicaoParticipacaoSocietaria>> custos;
        custos.push_back(std::make_unique<CustoAquisicaoParticipacaoSocietaria>());
        custos.back()->SetQuantidadeAlienada(1000);
        // A long double with four decimals, finer than the two of a money amount, so that a
        // weighted value rounded on its way through the file would not match the copy.
        custos.back()->SetValorPonderado(1.2345L);
        participacao->SetColecaoCAGC(std::make_unique<ColecaoCustoAquisicaoGanhoCapital>(std::move(custos)));
        fachada->Cadastro<CadastroGanhosCapital>().IncluirParticipacao(id, std::move(participacao));
        fachada->Cadastro<CadastroGanhosCapital>().SalvarParticipacoes(id);
    }

    // A reais item and a foreign-currency item both numbered 1, a mixed item 2 with two instalments
    // in reais and one abroad, a currency in cash without sale and one with a sale, and the totals.
    void PreencherVariacaoCambial(const IdDeclaracao &id)
    {
        // One recovery at the start and one save at the end frame all the kinds of item below,
        // unlike the capital gains, where each kind is recovered and saved by itself.
        fachada->Cadastro<CadastroVariacaoCambial>().RecuperarVariacoesCambiaisReais(id);
        // Makes an instalment received on the given day of March 2006. The amount follows the
        // order number, so order 1 gives 100 and order 2 gives 200.
        const auto prazo = [](int dia, int ordem) {
            auto parcela = std::make_unique<PrazoVC>();
            parcela->SetDataRecebimentoParcela(DataHora::Codificar(2006, 3, dia));
            parcela->SetNumeroOrdem(ordem);
            parcela->SetRecebidoParcela(100.0 * ordem);
            return parcela;
        };
        VariacaoCambialReais reais;
        reais.SetCPFContribuinte(Cpf);
        reais.SetNumeroItem(1);
        auto identificacao = std::make_unique<IdentificacaoVC>();
        identificacao->SetDescricaoBem("Apartamento em Lisboa");
        reais.SetIdentificacaoVC(std::move(identificacao));
        std::vector<std::unique_ptr<PrazoVC>> parcelas;
        // Entered with the later date first: the 20th, then the 10th. The file must turn them
        // round, since its reais instalments go by date of receipt.
        parcelas.push_back(prazo(20, 2));
        parcelas.push_back(prazo(10, 1));
        reais.SetColecaoPrazoVCReal(std::make_unique<ColecaoPrazoVCReal>(std::move(parcelas)));
        fachada->Cadastro<CadastroVariacaoCambial>().IncluirVariacaoCambialReais(id, reais);
        VariacaoCambialMEstrangeira estrangeira;
        // The dependant's item is number 1 like the declarant's reais item. In the "70" lines the
        // origin, 1 against 2, keeps them apart.
        estrangeira.SetCPFContribuinte(CpfDependente);
        estrangeira.SetNumeroItem(1);
        // Four decimals, as an exchange rate needs. The file must show it as 21372 after the
        // leading zeros.
        estrangeira.SetCotacaoVista(2.1372);
        std::vector<std::unique_ptr<PrazoVCEstrangeira>> exterior;
        exterior.push_back(std::make_unique<PrazoVCEstrangeira>());
        exterior.back()->SetCotacaoDolar(2.3456);
        estrangeira.SetColecaoPrazoVCE(std::make_unique<ColecaoPrazoVCEstrangeira>(std::move(exterior)));
        fachada->Cadastro<CadastroVariacaoCambial>().IncluirVariacaoCambialMoedaEstrangeira(id, estrangeira);
        VariacaoCambialMista mista;
        mista.SetCPFContribuinte(Cpf);
        mista.SetNumeroItem(2);
        // A mixed item has a part in reais and a part in foreign currency, each with its own CPF
        // and instalments. The CPF is set on both parts, not just on the item that holds them.
        auto parteReal = std::make_unique<ApuracaoVCReal>();
        parteReal->SetCPFContribuinte(Cpf);
        std::vector<std::unique_ptr<PrazoVC>> parcelasMistas;
        // The 5th and 6th are earlier than the days of the reais item, yet these lines must come
        // after it: origin goes before date.
        parcelasMistas.push_back(prazo(5, 1));
        parcelasMistas.push_back(prazo(6, 2));
        parteReal->SetColecaoPrazoVCReal(std::make_unique<ColecaoPrazoVCReal>(std::move(parcelasMistas)));
        mista.SetApuracaoReal(std::move(parteReal));
        auto parteEstrangeira = std::make_unique<ApuracaoVCEstrangeira>();
        parteEstrangeira->SetCPFContribuinte(Cpf);
        std::vector<std::unique_ptr<PrazoVCEstrangeira>> exteriorMisto;
        // Left with its default values on purpose of the count: an instalment without amounts
        // still has to produce its line.
        exteriorMisto.push_back(std::make_unique<PrazoVCEstrangeira>());
        parteEstrangeira->SetColecaoPrazoVCE(
            std::make_unique<ColecaoPrazoVCEstrangeira>(std::move(exteriorMisto)));
        mista.SetApuracaoEstrangeira(std::move(parteEstrangeira));
        std::vector<std::unique_ptr<ImpostoConsolidadoMistoVC>> consolidados;
        consolidados.push_back(std::make_unique<ImpostoConsolidadoMistoVC>());
        mista.SetColecaoICM(std::make_unique<ColecaoImpostoConsolidadoMistoVC>(std::move(consolidados)));
        fachada->Cadastro<CadastroVariacaoCambial>().IncluirVariacaoCambialMista(id, mista);
        // Entered as 2, then 1, so the order by number cannot come from the order of entry.
        for (const int numero : {2, 1}) {
            Especie especie;
            especie.SetCPFContribuinte(Cpf);
            especie.SetNumeroItem(numero);
            especie.SetNomeMoeda(numero == 1 ? "Euro" : "Iene");
            // Item 2, the Iene, is the one with a sale. It is therefore the currency named in the
            // single "76" of the file, while the Euro without sale gives none.
            if (numero == 2) {
                std::vector<std::unique_ptr<CustoAlienacaoEspecie>> vendas;
                vendas.push_back(std::make_unique<CustoAlienacaoEspecie>());
                vendas.back()->SetCusto(3.1416);
                especie.SetColecaoCAE(std::make_unique<ColecaoCustoAlienacaoEspecie>(std::move(vendas)));
            }
            fachada->Cadastro<CadastroVariacaoCambial>().IncluirVariacaoCambialEspecie(id, especie);
        }
        TransportesVariacaoCambial transporte;
        transporte.SetCPFContribuinte(Cpf);
        transporte.SetImpostoEspecie(12.5);
        fachada->Cadastro<CadastroVariacaoCambial>().IncluirTransporteVariacaoCambial(id, transporte);
        // Stores in one call the items of all four kinds and the totals included just above, so it
        // has to stay last.
        fachada->Cadastro<CadastroVariacaoCambial>().SalvarVariacaoCambial(id);
    }

    // Keeps the order of the lines and their repetitions, with both ends included. The codes are
    // compared as text, which works because they all have two characters; those starting with a
    // letter, such as "ZI" or "T9", sort after the digits and fall outside the ranges used here.
    std::vector<std::string> CodigosEntre(const Linhas &linhas, const std::string &de, const std::string &ate)
    {
        std::vector<std::string> codigos;
        for (const std::string &linha : linhas)
            if (Codigo(linha) >= de && Codigo(linha) <= ate)
                codigos.push_back(Codigo(linha));
        return codigos;
    }

    // For the lines with a month right after code and CPF, at offset 13. A leading zero is no
    // trouble: "03" gives 3. Text that is not a number makes std::stoi throw, and the test fails.
    int Mes(const std::string &linha) { return std::stoi(linha.substr(13, 2)); }
};

// Writes three months of operations and one fund month, checks which months reach the file, and
// then what the restored declaration holds. The months that carry a loss are written but their
// balance is not stored.
TEST_F(RegistrosDemonstrativosTXTTest, RendaVariavelNoArquivoEDeVolta)
{
    const IdDeclaracao id = Criar(Cpf, true);
    PreencherRendaVariavel(id);
    GravarEntrega(id);
    const Linhas linhas = LinhasDoArquivo(Nome(id, ".DEC"));
    // February has no operation but still carries January's loss; April on has nothing left.
    EXPECT_EQ(CodigosEntre(linhas, "40", "43"),
              (std::vector<std::string> {"40", "40", "40", "41", "42", "43"}));
    std::vector<int> meses;
    // "40" and "42" are the monthly lines of the two families; "41" and "43" are their totals and
    // have no month to read.
    for (const std::string &linha : linhas)
        if (Codigo(linha) == "40" || Codigo(linha) == "42")
            meses.push_back(Mes(linha));
    // 1, 2 and 3 come from the operations, 5 from the fund, in the order of the lines.
    EXPECT_EQ(meses, (std::vector<int> {1, 2, 3, 5}));

    auto deNovo = ConferirCopiaRestaurada(id);
    const RendaVariavel &janeiro = *deNovo->Lista<CadastroRendaVariavel>(id).Recuperar()->BuscarPorMes(1);
    // The sign has to survive the file: a loss read back as a gain would change the balance of the
    // months after it.
    EXPECT_DOUBLE_EQ(janeiro.GetGCComuns().GetMercVistaAcoes(), -1000);
    EXPECT_DOUBLE_EQ(janeiro.GetResultNegAteMesAnteriorOpDayTrade(), -40);
    // The results carried into the later months are computed, never stored into them.
    EXPECT_DOUBLE_EQ(deNovo->Lista<CadastroRendaVariavel>(id)
                         .Recuperar()
                         ->BuscarPorMes(2)
                         ->GetResultNegAteMesAnteriorOpComuns(),
                     0);
    EXPECT_DOUBLE_EQ(
        deNovo->Lista<CadastroRendaVariavelPlanilha>(id).Recuperar()->BuscarPorMes(5)->GetAliquotaImposto(),
        0.2);
    // March paid the whole 300. The 160 of the fund month is left to the other family's own total.
    EXPECT_DOUBLE_EQ(deNovo->Cadastro<CadastroRendaVariavel>().CalcularTotalImpostoPagoRendaVariavel(id),
                     300);
}

// The totals follow their own months: none of the four families for nothing, the fund's alone for
// fund months alone.
TEST_F(RegistrosDemonstrativosTXTTest, TotaisDaRendaVariavelSoComSeusMeses)
{
    Declaracao &semNada = *fachada->Cadastro<CadastroDeclaracoes>().RecuperarDeclaracao(Criar(Cpf, true));
    // The list of functions in braces works because all four take a declaration and return the
    // same kind of list. A generator with another signature cannot be added to this loop.
    for (const auto &gerar :
         {Fabrica::GerarRegistrosRendaVariavel, Fabrica::GerarRegistroTotaisRendaVariavel,
          Fabrica::GerarRegistrosRendaVariavelPlanilha, Fabrica::GerarRegistroTotaisRendaVariavelPlanilha})
        EXPECT_TRUE(gerar(semNada)->Vazia());

    // A simplified declaration with its own CPF, beside the empty complete one above: the same
    // rule is seen in both models.
    const IdDeclaracao fundos = Criar("11144477735", false);
    PreencherRendaVariavel(fundos, false);
    Declaracao &soFundos = *fachada->Cadastro<CadastroDeclaracoes>().RecuperarDeclaracao(fundos);
    EXPECT_TRUE(Fabrica::GerarRegistrosRendaVariavel(soFundos)->Vazia());
    EXPECT_TRUE(Fabrica::GerarRegistroTotaisRendaVariavel(soFundos)->Vazia());
    // One fund month gives one monthly record and one of totals, while the operations, with no
    // month filled, give neither.
    EXPECT_EQ(Fabrica::GerarRegistrosRendaVariavelPlanilha(soFundos)->Quantidade(), 1u);
    EXPECT_EQ(Fabrica::GerarRegistroTotaisRendaVariavelPlanilha(soFundos)->Quantidade(), 1u);
}

// Fills both sides, checks in the file that Brasil goes before abroad in each family, and then
// checks in the restored declaration that each item went back to its own side.
TEST_F(RegistrosDemonstrativosTXTTest, AtividadeRuralNoArquivoEDeVolta)
{
    const IdDeclaracao id = Criar(Cpf, true);
    PreencherAtividadeRural(id);
    GravarEntrega(id);
    const Linhas linhas = LinhasDoArquivo(Nome(id, ".DEC"));
    // The two sides account for the pairs of "50", "52", "53", "54" and "55"; the two "51" are
    // March and November, and the "56" is the one country abroad.
    EXPECT_EQ(CodigosEntre(linhas, "50", "56"),
              (std::vector<std::string> {"50", "50", "51", "51", "52", "52", "53", "53", "54", "54", "55",
                                         "55", "56"}));
    // Brasil before Exterior in every family that carries the side.
    std::vector<std::string> lados;
    // "51" is skipped because it belongs to no side and has its month where the others have the
    // side. "56" is left out by the upper limit.
    for (const std::string &linha : linhas)
        if (Codigo(linha) >= "50" && Codigo(linha) <= "55" && Codigo(linha) != "51")
            lados.push_back(linha.substr(13, 1));
    // Five families, each with 0 for Brasil and then 1 for abroad.
    EXPECT_EQ(lados, (std::vector<std::string> {"0", "1", "0", "1", "0", "1", "0", "1", "0", "1"}));

    auto deNovo = ConferirCopiaRestaurada(id);
    for (const bool exterior : {false, true}) {
        const std::string lado = AtividadeRural::Pais(exterior);
        // Exactly one property on each side: a reader that ignored the side in the record would
        // put two into one list, or the same one into both.
        auto imoveis = deNovo->Lista<CadastroIdentificacaoAR>(id, exterior).Recuperar(OrdemEntrada);
        ASSERT_EQ(imoveis->Quantidade(), 1);
        EXPECT_EQ(imoveis->GetItem(0)->GetPais(), lado);
        EXPECT_DOUBLE_EQ(imoveis->GetItem(0)->GetArea(), 120.5);
        EXPECT_EQ(deNovo->Lista<CadastroBensAR>(id, exterior).Recuperar(OrdemEntrada)->GetItem(0)->GetPais(),
                  lado);
        EXPECT_EQ(
            deNovo->Lista<CadastroDividasAR>(id, exterior).Recuperar(OrdemEntrada)->GetItem(0)->GetPais(),
            lado);
        // Looks for the species that was filled on this side. Reading the sides in exchange would
        // find an untouched row with a closing stock of 0.
        const RebanhoAR &rebanho
            = *deNovo->Lista<CadastroRebanhoAR>(id, exterior).Recuperar()->BuscarPorCodigo(exterior ? 4 : 2);
        EXPECT_EQ(rebanho.GetPais(), lado);
        EXPECT_DOUBLE_EQ(rebanho.GetEstoqueFinal(), 119.5);
    }
    // Each of these two values was typed on one side alone, so finding 300 in Brasil and 20 abroad
    // shows that the results were not exchanged.
    EXPECT_DOUBLE_EQ(
        deNovo->Cadastro<CadastroResultadoAR>().Recuperar(id, false)->GetPrejuizoExercicioAnterior(), 300);
    EXPECT_DOUBLE_EQ(
        deNovo->Cadastro<CadastroResultadoAR>().Recuperar(id, true)->GetValorAdiantamentoAteAnoAnterior(),
        20);
    EXPECT_DOUBLE_EQ(deNovo->Lista<CadastroReceitasDespesasAR>(id)
                         .Recuperar()
                         ->BuscarPorMes(3)
                         ->GetDespesaCusteioInvestimento(),
                     4000);
}

// Nothing rural leaves no line, although the months and the herds hold their fixed rows.
TEST_F(RegistrosDemonstrativosTXTTest, SemAtividadeRuralNenhumRegistro)
{
    // The range from "40" to "78" takes in all four demonstratives, so this declaration must be
    // free of variable income, capital gains and foreign currency lines as well.
    const IdDeclaracao id = Criar(Cpf, true);
    GravarEntrega(id);
    EXPECT_TRUE(CodigosEntre(LinhasDoArquivo(Nome(id, ".DEC")), "40", "78").empty());
}

// Two people each sell an item number 1. The test follows them from the order of the lines,
// through the total of tax due, to the restored properties with their own parts.
TEST_F(RegistrosDemonstrativosTXTTest, GanhosDeCapitalNoArquivoEDeVolta)
{
    const IdDeclaracao id = Criar(Cpf, true);
    PreencherGanhosCapital(id);
    GravarEntrega(id);
    const Linhas linhas = LinhasDoArquivo(Nome(id, ".DEC"));
    std::vector<std::string> esperados {"60", "60", "61", "62", "63", "63", "63", "63", "64", "64", "65"};
    esperados.insert(esperados.end(), 24, "66");
    esperados.insert(esperados.end(), {"67", "68"});
    EXPECT_EQ(CodigosEntre(linhas, "60", "68"), esperados);
    // Within a code by CPF first: the declarant's item 1 never meets the dependant's.
    std::vector<std::string> imoveis;
    // The first 13 characters are the code and the 11 digits of the CPF, enough to see whose line
    // it is.
    for (const std::string &linha : linhas)
        if (Codigo(linha) == "60" || Codigo(linha) == "63")
            imoveis.push_back(linha.substr(0, 13));
    // The CPF starting with 1 goes before the one starting with 5, though the dependant's property
    // was included first. All the declarant's "63" are done before the dependant's begins.
    EXPECT_EQ(imoveis,
              (std::vector<std::string> {"60" + Cpf, "60" + CpfDependente, "63" + Cpf, "63" + Cpf, "63" + Cpf,
                                         "63" + CpfDependente}));
    // Only the positive taxes due count, in every "67".
    auto transporte = Fabrica::CriarRegistro(DocumentoTXT::TipoDeclaracao, "67");
    for (const std::string &linha : linhas)
        if (Codigo(linha) == "67")
            transporte->LerLinha(linha);
    // 1500 for the property, 300 for the movable asset and 50 for the shares. Taking in the
    // dependant's -10 would give 1840.
    EXPECT_DOUBLE_EQ(transporte->ObterCampo("VR_IMPOSTODEVIDO").GetConteudoDecimal(), 1850);

    auto deNovo = ConferirCopiaRestaurada(id);
    auto lidos = deNovo->Cadastro<CadastroGanhosCapital>().RecuperarBensImoveis(id);
    ASSERT_EQ(lidos->Quantidade(), 2);
    // Index 0 is the declarant, in the order of the file and not that of entry, in which the
    // dependant came first.
    const BemImovelGanhoCapital &doDeclarante = *lidos->GetItem(0);
    EXPECT_EQ(doDeclarante.GetCPFContribuinte(), Cpf);
    EXPECT_DOUBLE_EQ(doDeclarante.GetAlienacao(), 200000);
    EXPECT_EQ(doDeclarante.GetColecaoReducao().Quantidade(), 2);
    EXPECT_EQ(doDeclarante.GetColecaoReforma().Quantidade(), 1);
    EXPECT_DOUBLE_EQ(doDeclarante.GetColecaoCPGC().GetItem(4)->GetRecebido(), 5000);
    const BemImovelGanhoCapital &doDependente = *lidos->GetItem(1);
    EXPECT_EQ(doDependente.GetCPFContribuinte(), CpfDependente);
    EXPECT_DOUBLE_EQ(doDependente.GetAlienacao(), 90000);
    // The dependant's item has the same number as the declarant's. Parts matched by number alone
    // would turn up here too.
    EXPECT_EQ(doDependente.GetColecaoReducao().Quantidade(), 0);
    EXPECT_EQ(doDependente.GetColecaoReforma().Quantidade(), 0);
}

// A file whose capital-gains lines stand in another order than the program writes them still gives
// each person's asset its own sale, reductions and reform, and the assets in the order of the
// program's file; a file that names one asset twice, whose parts could be either's, is refused and
// the stored demonstrative stays as it was.
TEST_F(RegistrosDemonstrativosTXTTest, GanhosDeCapitalDeUmArquivoEmOutraOrdemOuComUmBemRepetido)
{
    // The lines of a file the program wrote are rearranged and read again over the same
    // declaration, first reversed and then with one asset repeated.
    const IdDeclaracao id = Criar(Cpf, true);
    PreencherGanhosCapital(id);
    GravarEntrega(id);
    Linhas ganhos;
    for (const std::string &linha : LinhasDoArquivo(Nome(id, ".DEC")))
        if (Codigo(linha) >= "60" && Codigo(linha) <= "68")
            ganhos.push_back(linha);
    // Gives the lines to the document from memory and runs the capital-gains reader alone, so
    // neither the rest of the declaration nor the checks on a whole file come into play.
    const auto ler = [&](const Linhas &linhas) {
        DocumentoAjusteTXT documento(DocumentoTXT::TipoDeclaracao, Caminho("ganhos.DEC"));
        documento.AdicionarLinhas(linhas);
        FabricaGanhoCapital::LerRegistros(*fachada, id, documento);
    };

    // Reversed, the totals come first and the properties last, so the parts of a property are met
    // before the property they belong to. The reader cannot count on having seen the owner
    // already.
    std::reverse(ganhos.begin(), ganhos.end());
    ler(ganhos);
    // A newly mounted facade reads what was stored, not what the one used for the reading still
    // has in memory.
    const auto lido = Montar();
    auto imoveis = lido->Cadastro<CadastroGanhosCapital>().RecuperarBensImoveis(id);
    ASSERT_EQ(imoveis->Quantidade(), 2);
    // The declarant is first again even though the dependant's "60" came earlier in the reversed
    // lines: the order is made by the reader and not taken from the file.
    EXPECT_EQ(imoveis->GetItem(0)->GetCPFContribuinte(), Cpf);
    EXPECT_DOUBLE_EQ(imoveis->GetItem(0)->GetAlienacao(), 200000);
    EXPECT_EQ(imoveis->GetItem(0)->GetColecaoReducao().Quantidade(), 2);
    EXPECT_EQ(imoveis->GetItem(0)->GetColecaoReforma().Quantidade(), 1);
    EXPECT_DOUBLE_EQ(imoveis->GetItem(0)->GetColecaoCPGC().GetItem(4)->GetRecebido(), 5000);
    EXPECT_EQ(imoveis->GetItem(1)->GetCPFContribuinte(), CpfDependente);
    EXPECT_DOUBLE_EQ(imoveis->GetItem(1)->GetAlienacao(), 90000);
    EXPECT_EQ(imoveis->GetItem(1)->GetColecaoReducao().Quantidade(), 0);

    // In the reversed lines the first "60" is the dependant's. His item is number 1, the number
    // the refusal has to name.
    const auto primeiroImovel = std::find_if(ganhos.begin(), ganhos.end(),
                                             [](const std::string &linha) { return Codigo(linha) == "60"; });
    // Appending an element of the vector to itself is fine even when the vector has to grow. The
    // iterator may be invalid afterwards and is not used again.
    ganhos.push_back(*primeiroImovel);
    EXPECT_EQ(MensagemDaFalha<EInvalido>([&] { ler(ganhos); }),
              "O arquivo traz mais de uma vez o bem de número 1 (registro 60). Nenhum dado foi lido.");
    const auto depois = Montar();
    // Two properties and one set of totals, as before the refused reading: the repetition is found
    // before the stored items are replaced.
    EXPECT_EQ(depois->Cadastro<CadastroGanhosCapital>().RecuperarBensImoveis(id)->Quantidade(), 2);
    EXPECT_EQ(depois->Cadastro<CadastroGanhosCapital>().RecuperarItensTransporte(id).size(), 1u);
}

// The foreign-currency records go into the delivery file after the capital gains, each line with
// its own length and control number, and the file still verifies line by line.
TEST_F(RegistrosDemonstrativosTXTTest, VariacaoCambialNoArquivo)
{
    // Follows the items of all kinds into the file, checks length, order and decimals of the
    // lines, restores the copy, and finally checks that totals without items give no record.
    const IdDeclaracao id = Criar(Cpf, true);
    PreencherVariacaoCambial(id);
    GravarEntrega(id);
    const Linhas linhas = LinhasDoArquivo(Nome(id, ".DEC"));
    // The three "70" are the reais, the foreign-currency and the mixed item. The four "72" are the
    // two instalments of the reais item and the two of the mixed one.
    EXPECT_EQ(CodigosEntre(linhas, "70", "78"),
              (std::vector<std::string> {"70", "70", "70", "71", "71", "72", "72", "72", "72", "73", "73",
                                         "74", "74", "75", "76", "77", "77", "78"}));
    // Serves as filter and as measure: a line whose code is not a key here is skipped, the others
    // must have exactly the length given.
    const std::map<std::string, size_t> tamanhos {{"70", 660}, {"71", 322}, {"72", 167},
                                                  {"73", 221}, {"74", 206}, {"75", 72},
                                                  {"76", 219}, {"77", 91},  {"78", 88}};
    std::vector<std::string> origens;
    for (const std::string &linha : linhas) {
        if (!tamanhos.contains(Codigo(linha)))
            continue;
        EXPECT_EQ(linha.size(), tamanhos.at(Codigo(linha))) << linha.substr(0, 2);
        // Builds a short key for the order check: code, origin at offset 13, then two characters.
        // In a "70" these are the item number, from offset 14; in a "72" they are the day of
        // receipt, from offset 16.
        if (Codigo(linha) == "70" || Codigo(linha) == "72")
            origens.push_back(linha.substr(0, 2) + linha.substr(13, 1)
                              + linha.substr(Codigo(linha) == "70" ? 14 : 16, 2));
    }
    // "70" by origin and item; reais instalments by origin, then date of receipt across the items.
    EXPECT_EQ(origens,
              (std::vector<std::string> {"70101", "70201", "70302", "72110", "72120", "72305", "72306"}));
    // Reads a field from the first line with the given code. Without such a line the result is an
    // empty text, so the comparison fails and shows it.
    const auto campo = [&](const std::string &codigo, const char *nome) {
        for (const std::string &linha : linhas)
            if (Codigo(linha) == codigo) {
                TRegistroVCTXT registro(DocumentoTXT::TipoDeclaracao, codigo);
                registro.LerLinha(linha);
                return registro.ObterCampo(nome).GetConteudoFormatado();
            }
        return std::string();
    };
    // The decimals are implied: 2.1372 is written as 21372, filled with zeros on the left to 13
    // digits. The cost of 3.1416 follows the same rule.
    EXPECT_EQ(campo("73", "VR_COTACAOVISTA_US"), "0000000021372");
    EXPECT_EQ(campo("76", "VR_CUSTO"), "0000000031416");
    // "Iene" goes out in upper case with spaces after it up to the width of the field, so the
    // comparison stops at the first space.
    EXPECT_EQ(campo("76", "NM_MOEDA").substr(0, 5), "IENE ");
    EXPECT_NO_THROW(Repositorio(Nome(id, ".DEC"), fachada).ValidarArquivo());

    // The copy restored gives back every item, part and instalment.
    auto deNovo = ConferirCopiaRestaurada(id);
    EXPECT_EQ(deNovo->Cadastro<CadastroVariacaoCambial>().RecuperarVariacoesCambiaisReais(id)->Quantidade(),
              1);
    EXPECT_EQ(deNovo->Cadastro<CadastroVariacaoCambial>().RecuperarVariacoesCambiaisEspecie(id)->Quantidade(),
              2);
    const auto mistas = deNovo->Cadastro<CadastroVariacaoCambial>().RecuperarVariacoesCambiaisMistas(id);
    // The list gives items by their common type. Casting a reference throws std::bad_cast if the
    // restored item were of another kind, which also fails the test.
    const auto &mista = dynamic_cast<const VariacaoCambialMista &>(*mistas->GetItem(0));
    EXPECT_EQ(mista.GetApuracaoReal()->GetColecaoPrazoVCReal()->GetLista().size(), 2u);
    EXPECT_DOUBLE_EQ(
        dynamic_cast<const VariacaoCambialMEstrangeira &>(*deNovo->Cadastro<CadastroVariacaoCambial>()
                                                               .RecuperarVariacoesCambiaisMoedaEstrangeira(id)
                                                               ->GetItem(0))
            .GetCotacaoVista(),
        2.1372);

    // No item in any section: no record at all, the totals included.
    fachada->Cadastro<CadastroVariacaoCambial>().LimparVariacaoCambial(id);
    // The lists are recovered again after the clearing, as in the filler, and then just the totals
    // are put in. Totals alone must not bring out a "78".
    fachada->Cadastro<CadastroVariacaoCambial>().RecuperarVariacoesCambiaisReais(id);
    TransportesVariacaoCambial transporte;
    transporte.SetCPFContribuinte(Cpf);
    fachada->Cadastro<CadastroVariacaoCambial>().IncluirTransporteVariacaoCambial(id, transporte);
    EXPECT_TRUE(FabricaGravacaoVCambial::GerarRegistros(*fachada, id)->Vazia());
}

// An item whose origin is none of the three is refused naming its record; what was read before it
// stays stored.
TEST_F(RegistrosDemonstrativosTXTTest, OrigemDesconhecidaRecusadaComORegistro)
{
    // Two records made by hand, a good one and then a bad one, show that the reader works through
    // the records as it goes: the refusal of the second does not undo the first.
    const IdDeclaracao id = Criar(Cpf, true);
    DocumentoAjusteTXT documento(DocumentoTXT::TipoDeclaracao, Caminho("origem.DEC"));
    std::vector<std::string> linhas;
    // The totals come first because they are what must remain stored. Origin 0 marks here the
    // record that gets no CD_ORIGEM; 4 is the first number past the three origins.
    for (const auto &[codigo, origem] : {std::pair {"78", 0}, std::pair {"70", 4}}) {
        TRegistroVCTXT registro(DocumentoTXT::TipoDeclaracao, codigo);
        registro.ObterCampo("NR_CPF").SetConteudo(Cpf);
        if (origem != 0)
            registro.ObterCampo("CD_ORIGEM").SetConteudoInteiro(origem);
        // Has to come after the fields are filled and before the line is made, so that the control
        // number matches the content that goes into the line.
        TRegistroZirkTXT::DefinirNumeroControle(registro);
        linhas.push_back(registro.GerarLinha());
    }
    documento.AdicionarLinhas(linhas);
    EXPECT_EQ(
        MensagemDaFalha<EInvalido>([&] { FabricaGravacaoVCambial::LerRegistros(*fachada, id, documento); }),
        "Valor 4 fora da faixa no campo CD_ORIGEM do registro 70.");
    // The totals of the "78" are found by a new facade, so they had been stored before the "70"
    // was refused.
    EXPECT_EQ(
        Montar()->Cadastro<CadastroVariacaoCambial>().RecuperarItensTransporteVariacaoCambial(id).size(), 1u);
}

// ---- readers of records as a file gives them

// A month, species or side that no declaration holds is refused naming the record, before anything
// of it reaches the declaration.
TEST_F(RegistrosDemonstrativosTXTTest, ValorForaDaFaixaRecusadoComORegistro)
{
    // The monthly readers get the real collections of an empty declaration, with their months in
    // place, so it is the number in the record that is refused and not a month missing from the
    // collection.
    const IdDeclaracao id = Criar(Cpf, true);
    // Each case gives record, field, bad value and reader. Months are tried at 0 and above 12,
    // species at 0 and 6, and the side with numbers other than 0 and 1.
    const std::vector<teste::CasoForaDaFaixa> casos {
        {"40", "RV_MES", "13",
         [&](const ListaRegistros &r) {
             Fabrica::LerRendaVariavel(r, *fachada->Lista<CadastroRendaVariavel>(id).Recuperar());
         }},
        {"40", "RV_MES", "0",
         [&](const ListaRegistros &r) {
             Fabrica::LerRendaVariavel(r, *fachada->Lista<CadastroRendaVariavel>(id).Recuperar());
         }},
        {"42", "RV_MES", "14",
         [&](const ListaRegistros &r) {
             Fabrica::LerRendaVariavelPlanilha(
                 r, *fachada->Lista<CadastroRendaVariavelPlanilha>(id).Recuperar());
         }},
        {"51", "NR_MES", "13",
         [&](const ListaRegistros &r) {
             Fabrica::LerReceitasDespesasAR(r, *fachada->Lista<CadastroReceitasDespesasAR>(id).Recuperar());
         }},
        {"53", "CD_ESPEC", "6",
         [](const ListaRegistros &r) {
             LerRegistros<RegistroRebanhoARTXT>(r, false);
         }},
        {"53", "CD_ESPEC", "0",
         [](const ListaRegistros &r) {
             LerRegistros<RegistroRebanhoARTXT>(r, false);
         }},
        {"50", "IN_EXTERIOR", "2",
         [](const ListaRegistros &r) {
             LerRegistros<RegistroIdentificacaoARTXT>(r, false);
         }},
        {"54", "IN_EXTERIOR", "7",
         [](const ListaRegistros &r) {
             LerRegistros<RegistroBensARTXT>(r, true);
         }},
        {"55", "IN_EXTERIOR", "3",
         [](const ListaRegistros &r) {
             LerRegistros<RegistroDividasARTXT>(r, false);
         }},
    };
    // The "53" also gets IN_EXTERIOR "0", the side its reader is asked for, so that the record is
    // not passed over and the species is what gets refused.
    teste::ConferirForaDaFaixa(Cpf, casos, {{"53", {"IN_EXTERIOR", "0"}}});
}

} // namespace
} // namespace zirk
