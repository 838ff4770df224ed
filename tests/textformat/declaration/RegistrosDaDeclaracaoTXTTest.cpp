// The incomes, dependants, payments, donations, assets and debts of the declaration file: each family
// goes to the file and comes back whole, in the file's order, and a file that holds what no
// declaration can hold is refused.

#include "../ArquivoDeDeclaracao.h"
#include "../RegistroDeTeste.h"
#include "base/text/DataHora.h"
#include "common/FalhaEsperada.h"
#include "model/common/Excecoes.h"
#include "model/declaration/CadastroAlimentandos.h"
#include "model/declaration/CadastroBens.h"
#include "model/declaration/CadastroDeclaracoes.h"
#include "model/declaration/CadastroDependentes.h"
#include "model/declaration/CadastroDividas.h"
#include "model/declaration/CadastroEleicoes.h"
#include "model/declaration/CadastroPagamentos.h"
#include "model/declaration/CadastroRendIsentosNaoTributaveis.h"
#include "model/declaration/CadastroRendLucrosDividendos.h"
#include "model/declaration/CadastroRendPJ.h"
#include "model/declaration/CadastroRendTribExclusiva.h"
#include "model/declaration/CadastroRendimentosPFExterior.h"
#include "model/declaration/ColecaoRendimentosPF.h"
#include "model/declaration/DeclaracaoCompleta.h"
#include "model/declaration/FamiliaRendLucrosDividendos.h"
#include "model/declaration/RendIsentosNaoTributaveis.h"
#include "model/declaration/RendTribExclusiva.h"
#include "textformat/declaration/DocumentoAjusteTXT.h"
#include "textformat/declaration/FabricaDeclaracaoCentralTXT.h"
#include "textformat/declaration/RegistrosBensTXT.h"
#include "textformat/declaration/RegistrosDependentesTXT.h"
#include "textformat/declaration/RegistrosRendimentosTXT.h"
#include "textformat/declaration/RepositorioDeclaracaoCentralTXT.h"

#include <functional>
#include <string>
#include <vector>

namespace zirk {
namespace {

using teste::MensagemDaFalha;
using Linhas = std::vector<std::string>;
using Fabrica = FabricaDeclaracaoCentralTXT;

// Fills a complete and a simplified declaration through the facade, sends them to the delivery
// file and to the copy, and checks both the lines written and what a second facade reads back from
// the restored folder. Preenchida creates the declaration, runs the three fillers in turn and
// saves it, so the tests of whole files start from the same values. ItensSemConteudo stops before
// the file and looks at the records generated from a declaration in memory. The
// LeitoresDeRegistrosTest cases need no declaration folder: they hand single records straight to
// the readers and check the value or the refusal that comes out.
const std::string CpfCompleta = "12345678909";
const std::string CpfSimplificada = "11144477735";
const std::string Cnpj = "11222333000181";
// Beneficiary of the dependants' PJ income, first of the two dependants and first CPF in the
// dependants' list of the monthly incomes, so the families of one declaration agree with one
// another.
const std::string CpfDependente = "52998224725";
const std::string OutroCpfDependente = "39053344705";
const std::string ListaLucros = FamiliaRendLucrosDividendos::Lista;

// A declaration of each model filled with every family.
class RegistrosDaDeclaracaoTXTTest : public teste::ArquivoDeDeclaracao
{
protected:
    // Both models get the PJ incomes and the profits; the rest is filled for the complete model
    // alone. Amounts differ between holder and dependants, so a value that lands on the wrong side
    // shows up in the checks.
    void PreencherRendimentos(const IdDeclaracao &id)
    {
        for (const bool dependentes : {false, true}) {
            auto rendimento = RendPJ::CreateSemCPF();
            rendimento->SetCGCCPF(Cnpj);
            rendimento->SetNomeFontePagadora("Fonte Ltda");
            // The dependants' 12000.5 is the total that CalcularTotalRendimentos(id, true) must
            // give after the restore. Had the holder's 60000 slipped into that list, the sum would
            // be 72000.5.
            rendimento->SetRendimentos(dependentes ? 12000.5 : 60000);
            rendimento->SetPrevidenciaOficial(3000);
            rendimento->SetDecimoTerceiro(5000);
            rendimento->SetImpostoRetidoFonte(dependentes ? 100 : 5000.25);
            if (dependentes)
                rendimento->SetCpfBeneficiario(CpfDependente);
            fachada->Lista<CadastroRendPJ>(id, dependentes).Incluir(std::move(rendimento));
            // Saved inside the loop because the flag picks another list: false is the holder's,
            // true the dependants', and saving one does not stand for the other.
            fachada->Lista<CadastroRendPJ>(id, dependentes).Salvar();
        }
        // The keys 2, 7, 4 are out of order on purpose of the later check: the greatest belongs to
        // the second item, so a running key of 7 cannot come from the last item (4) or from the
        // count (3).
        for (const auto &[tipo, chave, valor] :
             std::vector<std::tuple<const char *, int, double>> {{RendLucrosDividendos::Titular, 2, 100},
                                                                 {RendLucrosDividendos::Dependente, 7, 200},
                                                                 {RendLucrosDividendos::Titular, 4, 300}}) {
            auto lucro = std::make_unique<RendLucrosDividendos>();
            lucro->SetTipo(tipo);
            lucro->SetChave(chave);
            lucro->SetCNPJ(Cnpj);
            lucro->SetNome("Empresa SA");
            lucro->SetValor(valor);
            fachada->Lista<CadastroRendLucrosDividendos>(id, ListaLucros).Incluir(std::move(lucro));
        }
        // One list holds the profits of holder and dependants alike, told apart by the type of
        // each item, so a single Salvar after the loop is enough.
        fachada->Lista<CadastroRendLucrosDividendos>(id, ListaLucros).Salvar();
        // The simplified model ends here. Its expected file accordingly has no "22" line, while
        // the complete one has 24.
        if (!id.GetCompleta())
            return;
        // The months already exist in the collection, so they are changed in place through the
        // reference and need no Incluir; Salvar, called with the same id and flag, stores them.
        ColecaoRendimentosPF &titular = *fachada->Lista<CadastroRendimentosPFExterior>(id, false).Recuperar();
        titular.BuscarPorMes(3)->SetRendPF(2000);
        titular.BuscarPorMes(3)->SetCarneLeao(150.1);
        // With March this makes two months with values out of twelve. The other ten stay at zero
        // and still get their lines, since one value in one month brings out the whole year.
        titular.BuscarPorMes(12)->SetRendExterior(500);
        titular.BuscarPorMes(12)->SetLivroCaixa(700);
        fachada->Lista<CadastroRendimentosPFExterior>(id, false).Salvar();
        ColecaoRendimentosPF &dependentes
            = *fachada->Lista<CadastroRendimentosPFExterior>(id, true).Recuperar();
        dependentes.BuscarPorMes(1)->SetRendPF(800);
        dependentes.BuscarPorMes(1)->SetPrevidenciaOficial(88);
        // Assigning through the getter replaces the whole list. The restored declaration must give
        // back these two CPFs in this same order.
        dependentes.GetCPFDependentes() = {CpfDependente, OutroCpfDependente};
        fachada->Lista<CadastroRendimentosPFExterior>(id, true).Salvar();
        RendIsentosNaoTributaveis &isentos
            = *fachada->Registro<CadastroRendIsentosNaoTributaveis>(id).Recuperar();
        isentos.SetIsentoBolsa(10);
        isentos.SetIsentoPoupanca(20.3);
        isentos.SetIsentoOutros(30);
        // Comes back from the restored copy as "PREMIO": upper case and without the accent. Text
        // compared after a restore has to be written in that form.
        isentos.SetIsentoDescricao("Prêmio");
        isentos.SetAvisoPequeno(40);
        isentos.SetRendDependentes(50);
        fachada->Registro<CadastroRendIsentosNaoTributaveis>(id).Salvar();
        RendTribExclusiva &exclusiva = *fachada->Registro<CadastroRendTribExclusiva>(id).Recuperar();
        exclusiva.SetRendAplicacoesFinanceiras(900);
        exclusiva.SetOutros(60);
        exclusiva.SetDescricaoOutros("Juros");
        exclusiva.SetRendDependentes(70);
        fachada->Registro<CadastroRendTribExclusiva>(id).Salvar();
    }

    // Dependants and the donation go into both models; the Alimentando and the payments into the
    // complete one alone. The payments refer to a dependant by key, so the keys chosen here matter
    // further down.
    void PreencherDependentes(const IdDeclaracao &id)
    {
        // Keys run 3, 5 instead of 1, 2, so a reader that renumbered the dependants would be
        // caught. The next running key is then 6, not 3. The key also serves as the day of birth:
        // 3 and 5 May 2000.
        int chave = 3;
        for (const auto &[codigo, cpf] :
             {std::pair {"21", CpfDependente}, std::pair {"31", OutroCpfDependente}}) {
            auto dependente = std::make_unique<Dependente>(id.GetCPF());
            dependente->SetChaveBeneficiario(chave);
            dependente->SetCodigo(codigo);
            dependente->SetNome("Filho " + cpf);
            dependente->SetDataNascimento(DataHora::Codificar(2000, 5, chave));
            dependente->SetCPF(cpf);
            fachada->Lista<CadastroDependentes>(id).Incluir(std::move(dependente));
            chave += 2;
        }
        fachada->Lista<CadastroDependentes>(id).Salvar();
        auto doacao = std::make_unique<Eleicao>();
        doacao->SetNI(Cnpj);
        doacao->SetDescricao("Partido");
        doacao->SetValorDoacao(250);
        fachada->Lista<CadastroEleicoes>(id).Incluir(std::move(doacao));
        fachada->Lista<CadastroEleicoes>(id).Salvar();
        // Past this point a simplified declaration would receive families that its expected
        // records do not show: neither "26" nor "35" appears in its file or its copy.
        if (!id.GetCompleta())
            return;
        auto alimentando = std::make_unique<Alimentando>();
        alimentando->SetNome("Bia");
        alimentando->SetChave(4);
        fachada->Lista<CadastroAlimentandos>(id).Incluir(std::move(alimentando));
        fachada->Lista<CadastroAlimentandos>(id).Salvar();
        // Entered in descending code so that the ascending order expected in the file, "01", "02",
        // "10", has to come from the program and not from the order of entry.
        for (const std::string codigo : {"10", "02", "01"}) {
            auto pagamento = std::make_unique<Pagamento>(id.GetCPF());
            pagamento->SetCodigo(codigo);
            pagamento->SetNIBeneficiario(Cnpj);
            pagamento->SetNome("Clínica " + codigo);
            // Key 3 is the first dependant's; the other two payments carry 0. Code "02" is the
            // middle item both by entry (10, 02, 01) and by code (01, 02, 10), so index 1 finds it
            // before and after the restore.
            pagamento->SetChaveDependente(codigo == "02" ? 3 : 0);
            // Gives 1010, 1002 and 1001, a different amount for each code, so two payments with
            // their values exchanged would not pass for equal.
            pagamento->SetValorPago(1000 + std::stoi(codigo));
            pagamento->SetValorDedutivel(500);
            fachada->Lista<CadastroPagamentos>(id).Incluir(std::move(pagamento));
        }
        fachada->Lista<CadastroPagamentos>(id).Salvar();
    }

    // One asset without location or country and one abroad, then one debt with a code and one
    // without. These pairs cover both sides of the country rule and of the empty code.
    void PreencherBens(const IdDeclaracao &id)
    {
        auto imovel = std::make_unique<Bem>();
        imovel->SetCodigo("11");
        imovel->SetDiscriminacao("Apartamento na Rua A");
        imovel->SetValorAnoAnterior(100000);
        imovel->SetValorAnoAtual(100000);
        fachada->Lista<CadastroBens>(id).Incluir(std::move(imovel));
        auto conta = std::make_unique<Bem>();
        conta->SetCodigo("61");
        // The country must go with location 1: the record reader keeps a country only for an asset
        // abroad, and 249 is expected back for this one.
        conta->SetLocalizacao(1);
        conta->SetCodigoPais(249);
        conta->SetDiscriminacao("Conta no exterior");
        conta->SetValorAnoAtual(1234.56);
        fachada->Lista<CadastroBens>(id).Incluir(std::move(conta));
        fachada->Lista<CadastroBens>(id).Salvar();
        // The second debt has an empty code and nothing owed in the current year, but still 5000
        // from the year before, so it has content and must reach the file as the second "28".
        for (const std::string codigo : {"11", ""}) {
            auto divida = std::make_unique<Divida>();
            divida->SetCodigo(codigo);
            divida->SetDiscriminacao("Empréstimo " + codigo);
            divida->SetValorAnoAnterior(5000);
            divida->SetValorAnoAtual(codigo.empty() ? 0 : 2500);
            fachada->Lista<CadastroDividas>(id).Incluir(std::move(divida));
        }
        fachada->Lista<CadastroDividas>(id).Salvar();
    }

    // The declaration itself is saved last, when the families it sums up have been stored by their
    // own Salvar calls. The id returned is what the file helpers and the later reads use.
    IdDeclaracao Preenchida(const std::string &cpf, bool completa)
    {
        IdDeclaracao id = Criar(cpf, completa);
        PreencherRendimentos(id);
        PreencherDependentes(id);
        PreencherBens(id);
        fachada->Cadastro<CadastroDeclaracoes>().SalvarDeclaracao(id);
        return id;
    }
};

// The restored declaration writes the same copy, line for line: every field of every family came
// back, and the totals computed from them agree.
TEST_F(RegistrosDaDeclaracaoTXTTest, CopiaRestauradaDaAMesmaDeclaracaoEmCadaModelo)
{
    // Each model has its own CPF, so the second round neither finds nor overwrites the declaration
    // of the first. The trace names the model when a check inside the helpers fails.
    for (const bool completa : {true, false}) {
        SCOPED_TRACE(completa ? "completa" : "simplificada");
        const IdDeclaracao id = Preenchida(completa ? CpfCompleta : CpfSimplificada, completa);
        GravarEntrega(id);
        // Has to run before the reads below: it is the restore that puts the declaration into the
        // folder which the second facade opens.
        ConferirCopiaRestaurada(id);

        // Another program over the restored folder sees the same, keys and running keys included.
        auto deNovo = FabricaZirk::MontarFachada(vazio.DirDados(), tabelas.Compartilhado());
        // The checks by index depend on OrdemEntrada: item 0 is the dependant entered first, with
        // key 3, and item 1 the one with key 5.
        auto dependentes = deNovo->Lista<CadastroDependentes>(id).Recuperar(OrdemEntrada);
        ASSERT_EQ(dependentes->Quantidade(), 2);
        EXPECT_EQ(dependentes->GetItem(0)->GetChaveBeneficiario(), 3);
        EXPECT_EQ(dependentes->GetItem(1)->GetChaveBeneficiario(), 5);
        EXPECT_EQ(dependentes->GetItem(1)->GetCodigo(), "31");
        // The running key follows the greatest key stored, 5, and not the count of 2. A restart
        // from the count would give 3, a key already taken by the first dependant.
        EXPECT_EQ(dependentes->IncrementarUltimoNroOrdem(), 6);
        auto lucros = deNovo->Lista<CadastroRendLucrosDividendos>(id, ListaLucros).Recuperar();
        ASSERT_EQ(lucros->Quantidade(), 3);
        // The greatest of the keys 2, 7 and 4, held by the second item. Item 1 being the
        // dependant's also shows that the order of entry survived the file.
        EXPECT_EQ(lucros->GetUltimoNroOrdem(), 7);
        EXPECT_EQ(lucros->GetItem(1)->GetTipo(), RendLucrosDividendos::Dependente);
        auto bens = deNovo->Lista<CadastroBens>(id).Recuperar(OrdemEntrada);
        ASSERT_EQ(bens->Quantidade(), 2);
        EXPECT_EQ(bens->GetItem(1)->GetCodigoPais(), 249);
        EXPECT_DOUBLE_EQ(bens->GetItem(1)->GetValorAnoAtual(), 1234.56);
        // An empty code must come back empty and not as a zero, although numeric fields in the
        // file have no way to stay blank when the code of an asset is missing: that one is written
        // as "0".
        EXPECT_EQ(deNovo->Lista<CadastroDividas>(id).Recuperar(OrdemEntrada)->GetItem(1)->GetCodigo(), "");
        // Checked in both models, since the PJ incomes are filled before the simplified model
        // leaves the filler.
        EXPECT_DOUBLE_EQ(deNovo->Cadastro<CadastroRendPJ>().CalcularTotalRendimentos(id, true), 12000.5);
        // The families below exist in the complete declaration alone; asking the simplified one
        // for these values would find nothing that was filled.
        if (completa) {
            EXPECT_EQ(deNovo->Lista<CadastroRendimentosPFExterior>(id, true).Recuperar()->GetCPFDependentes(),
                      (std::vector<std::string> {CpfDependente, OutroCpfDependente}));
            EXPECT_DOUBLE_EQ(deNovo->Lista<CadastroRendimentosPFExterior>(id, false)
                                 .Recuperar()
                                 ->BuscarPorMes(3)
                                 ->GetCarneLeao(),
                             150.1);
            EXPECT_EQ(
                deNovo->Registro<CadastroRendIsentosNaoTributaveis>(id).Recuperar()->GetIsentoDescricao(),
                "PREMIO");
            // A single item with key 4 gives a running key of 4, so the key was read from the
            // record and not dealt out again from 1.
            EXPECT_EQ(deNovo->Lista<CadastroAlimentandos>(id).Recuperar()->GetUltimoNroOrdem(), 4);
            EXPECT_EQ(deNovo->Lista<CadastroPagamentos>(id)
                          .Recuperar(OrdemEntrada)
                          ->GetItem(1)
                          ->GetChaveDependente(),
                      3);
        }
    }
}

// Compares the whole sequence of record codes, so a line too many, one missing or two exchanged
// all fail. It does so for the delivery file of each model and for the copy of the simplified one.
TEST_F(RegistrosDaDeclaracaoTXTTest, RegistrosNaOrdemDoArquivo)
{
    const IdDeclaracao completa = Preenchida(CpfCompleta, true);
    GravarEntrega(completa);
    // These five lines come before the monthly records, which is why the loop below starts reading
    // at index 5. A new record ahead of "22" has to move that offset too.
    std::vector<std::string> esperados {"ZI", "16", "19", "20", "21"};
    // Twelve months for the holder and twelve for the dependants, though just three of the 24 hold
    // a value.
    esperados.insert(esperados.end(), 24, "22");
    for (const char *codigo : {"23", "24", "25", "25", "26", "26", "26", "27", "27", "28", "28", "32",
                               "33", "33", "33", "34", "35", "36", "36", "T9", "HR", "DR", "R9"})
        esperados.push_back(codigo);
    const Linhas linhas = LinhasDoArquivo(Nome(completa, ".DEC"));
    EXPECT_EQ(Codigos(linhas), esperados);
    // The holder's months first, January to December, then the dependants'.
    for (int i = 0; i < 24; ++i) {
        auto mes = Fabrica::CriarRegistro(DocumentoTXT::TipoDeclaracao, "22");
        mes->LerLinha(linhas[5 + i]);
        EXPECT_EQ(mes->ObterCampo("NR_MES").GetConteudoInteiro(), i % 12 + 1);
        EXPECT_EQ(mes->ObterCampo("E_DEPENDENTE").GetConteudoBooleano(), i >= 12);
    }
    // Payments in ascending code.
    std::vector<std::string> pagamentos;
    // In a "26" the code of the payment takes the two characters from offset 13.
    for (const std::string &linha : linhas)
        if (Codigo(linha) == "26")
            pagamentos.push_back(linha.substr(13, 2));
    EXPECT_EQ(pagamentos, (std::vector<std::string> {"01", "02", "10"}));

    // The simplified model delivers its incomes as "31" and keeps its dependants for the copy alone.
    const IdDeclaracao simplificada = Preenchida(CpfSimplificada, false);
    GravarEntrega(simplificada);
    // Two assets, two debts and three profits give the two "27", two "28" and three "33". No "25"
    // may appear here, although two dependants were filled and saved.
    EXPECT_EQ(Codigos(LinhasDoArquivo(Nome(simplificada, ".DEC"))),
              (std::vector<std::string> {"ZI", "16", "17", "18", "27", "27", "28", "28", "31", "32", "33",
                                         "33", "33", "34", "T9", "HR", "DR", "R9"}));
    GravarCopia(simplificada, Nome(simplificada, ".DBK"), fachada);
    // Against the delivery file the copy gains the two "25" and ends at "T9", without the "HR",
    // "DR" and "R9" that close a delivery.
    EXPECT_EQ(Codigos(LinhasDoArquivo(Nome(simplificada, ".DBK"))),
              (std::vector<std::string> {"ZI", "16", "17", "18", "25", "25", "27", "27", "28", "28", "31",
                                         "32", "33", "33", "33", "34", "T9"}));
}

// What an item without content leaves in the file, family by family.
TEST_F(RegistrosDaDeclaracaoTXTTest, ItensSemConteudo)
{
    // Nothing is saved or written to a file here. The items go into the lists held by the facade,
    // and the generators read them from the declaration recovered from that same facade.
    const IdDeclaracao id = Criar(CpfCompleta, true);
    // The cast to a reference throws std::bad_cast if the declaration were not of the complete
    // model, so the test stops here instead of going on with a wrong type.
    auto &declaracao = dynamic_cast<DeclaracaoCompleta &>(
        *fachada->Cadastro<CadastroDeclaracoes>().RecuperarDeclaracao(id));
    fachada->Lista<CadastroBens>(id).Incluir(std::make_unique<Bem>());
    auto semCodigo = std::make_unique<Bem>();
    semCodigo->SetDiscriminacao("Terreno");
    fachada->Lista<CadastroBens>(id).Incluir(std::move(semCodigo));
    for (const bool dependentes : {false, true})
        fachada->Lista<CadastroRendPJ>(id, dependentes).Incluir(RendPJ::CreateSemCPF());

    // An empty asset and an empty holder's income leave no line; a dependant's income always does.
    auto bens = GerarRegistros<RegistroBensTXT>(declaracao);
    // The generator makes a record even for the empty asset. Leaving it out is up to the pair of
    // flags: a record that is optional and has no content is the one that gives no line.
    ASSERT_EQ(bens->Quantidade(), 2u);
    EXPECT_TRUE((*bens)[0]->GetOpcional() && !(*bens)[0]->TemConteudo());
    // The missing code becomes "0", and the description alone is enough to give this record
    // content.
    EXPECT_EQ((*bens)[1]->ObterCampo("CD_BEM").GetConteudo(), "0");
    EXPECT_TRUE((*bens)[1]->TemConteudo());
    auto titular = GerarRegistros<RegistroRendPJTXT>(declaracao);
    EXPECT_TRUE((*titular)[0]->GetOpcional() && !(*titular)[0]->TemConteudo());
    // Not being optional, the dependants' record is written whether or not it has content, unlike
    // the holder's, made from the same empty income.
    EXPECT_FALSE((*GerarRegistros<RegistroRendPJDependentesTXT>(declaracao))[0]->GetOpcional());

    // Twelve months of nothing give no "22"; one value in one month gives all twelve.
    EXPECT_TRUE(Fabrica::GerarRegistrosRendPFExterior(declaracao, false)->Vazia());
    declaracao.Cadastro<CadastroRendimentosPFExterior>()
        .Recuperar(declaracao.GetIdDeclaracao(), false)
        ->BuscarPorMes(7)
        ->SetPensaoAlimenticia(1);
    // July alone has a value, yet twelve records come out. The dependants' year is judged apart
    // and stays empty.
    EXPECT_EQ(Fabrica::GerarRegistrosRendPFExterior(declaracao, false)->Quantidade(), 12u);
    EXPECT_TRUE(Fabrica::GerarRegistrosRendPFExterior(declaracao, true)->Vazia());
}

// ---- readers of records as a file gives them

// A month, place or key that no declaration holds is refused naming the record, before anything
// of it reaches the declaration.
TEST(LeitoresDeRegistrosTest, ValorForaDaFaixaRecusadoComORegistro)
{
    // Built over an empty list, so no month can be found in it. The out-of-range cases must
    // therefore be stopped by the check of the number, and the case at the end by the search.
    ColecaoRendimentosPF meses(std::make_shared<std::vector<RendimentoPFExterior *>>());
    // Each case gives the record, the field, the bad value and the reader to run. Months are tried
    // on both sides of 1 to 12, and keys and codes below zero.
    const std::vector<teste::CasoForaDaFaixa> casos {
        {"22", "NR_MES", "13",
         [&](const ListaRegistros &r) {
             Fabrica::LerRendPFExterior(r, meses, false);
         }},
        {"22", "NR_MES", "0",
         [&](const ListaRegistros &r) {
             Fabrica::LerRendPFExterior(r, meses, false);
         }},
        {"25", "NR_CHAVE", "-1",
         [](const ListaRegistros &r) {
             LerRegistros<RegistroDependentesTXT>(r);
         }},
        {"33", "NR_CHAVE", "-1",
         [](const ListaRegistros &r) {
             LerRegistros<RegistroLucrosDividendosTXT>(r);
         }},
        {"35", "ALIMENT_NR_CHAVE", "-1",
         [](const ListaRegistros &r) {
             LerRegistros<RegistroAlimentandosTXT>(r);
         }},
        {"26", "NR_CHAVEDEP", "-2",
         [](const ListaRegistros &r) {
             LerRegistros<RegistroPagamentosTXT>(r);
         }},
        {"27", "IN_EXTERIOR", "2",
         [](const ListaRegistros &r) {
             LerRegistros<RegistroBensTXT>(r);
         }},
        {"27", "CD_BEM", "-1",
         [](const ListaRegistros &r) {
             LerRegistros<RegistroBensTXT>(r);
         }},
        {"28", "CD_DIV", "-1",
         [](const ListaRegistros &r) {
             LerRegistros<RegistroDividasTXT>(r);
         }},
        {"26", "CD_PAGTO", "-5",
         [](const ListaRegistros &r) {
             LerRegistros<RegistroPagamentosTXT>(r);
         }},
    };
    // A "22" is also given E_DEPENDENTE "N", which agrees with the false passed to its reader, so
    // that the month is the one thing left to refuse.
    teste::ConferirForaDaFaixa(CpfCompleta, casos, {{"22", {"E_DEPENDENTE", "N"}}});
    // A month in range that the collection does not hold is refused too, never followed.
    auto marco = teste::RegistroLido(CpfCompleta, "22", {{"NR_MES", "3"}, {"E_DEPENDENTE", "N"}});
    // March passes the range check but the collection has no such month. The reader has to report
    // it instead of using the null or missing item, and the message gives both month and record.
    EXPECT_EQ(MensagemDaFalha<EInvalido>([&] { Fabrica::LerRendPFExterior(*marco, meses, false); }),
              "Mês 3 ausente da declaração no registro 22.");
}

// An asset in Brazil takes no country from its record; any kind but "T" is a dependant's.
TEST(LeitoresDeRegistrosTest, PaisSoNoExteriorETipoDoLucro)
{
    // The record does carry country 105, but with IN_EXTERIOR at 0 the reader leaves it out and
    // the asset keeps 0. The same country with IN_EXTERIOR at 1 is kept.
    const auto bens = LerRegistros<RegistroBensTXT>(
        *teste::RegistroLido(CpfCompleta, "27", {{"IN_EXTERIOR", "0"}, {"CD_PAIS", "105"}}));
    ASSERT_EQ(bens.size(), 1u);
    EXPECT_EQ(bens[0]->GetCodigoPais(), 0);
    EXPECT_EQ(LerRegistros<RegistroBensTXT>(
                  *teste::RegistroLido(CpfCompleta, "27", {{"IN_EXTERIOR", "1"}, {"CD_PAIS", "105"}}))[0]
                  ->GetCodigoPais(),
              105);
    // "T" gives the holder, "D" and the empty text the dependant. The key 1 is filled in so that
    // the record is otherwise acceptable and the type alone is under test.
    for (const auto &[inicial, tipo] :
         {std::pair {"T", RendLucrosDividendos::Titular}, std::pair {"D", RendLucrosDividendos::Dependente},
          std::pair {"", RendLucrosDividendos::Dependente}}) {
        const auto lucros = LerRegistros<RegistroLucrosDividendosTXT>(
            *teste::RegistroLido(CpfCompleta, "33", {{"IN_TIPO", inicial}, {"NR_CHAVE", "1"}}));
        EXPECT_EQ(lucros[0]->GetTipo(), tipo) << inicial;
    }
}

} // namespace
} // namespace zirk
