/*
 * Checks the rules for a declaration's dependants, from the fields of one row up to removal from
 * the whole list. The first tests build single records and compare the pendencies reported, or the
 * exceptions thrown, with exact texts and types. The later ones drive the registry over in-memory
 * repositories and a fake capital-gains service, because removing a dependant also touches
 * payments and capital gains. Those tests fill the repositories directly, then call the registry
 * and look at what it left behind.
 */
#include "common/FalhaEsperada.h"
#include "common/model/PendenciasDeTeste.h"
#include "common/model/RepositorioListaMemoria.h"
#include "common/model/TabelasDeTeste.h"
#include "model/declaration/CadastroDependentes.h"
#include "model/declaration/Conjuge.h"
#include "model/declaration/Pagamento.h"
#include "model/declaration/RendPJ.h"

#include <gtest/gtest.h>

#include <functional>
#include <typeinfo>

namespace zirk {
namespace {

using teste::ResumoPendencia;

// Serves both as the owner given to the records and as the one well-formed CPF that a dependant
// must not carry. CpfValido has to stay different from it, or every default record would be
// refused.
const std::string Declarante = "12345678909";
const std::string CpfValido = "11144477735";

constexpr const char *CampoCodigo = "Código do Dependente";
constexpr const char *CampoNome = "Nome do Dependente";
constexpr const char *CampoData = "Data de Nascimento";
constexpr const char *CampoCPF = "CPF do Dependente";
// Compared in full, accents and final full stop included, so a change of wording in the model has
// to be repeated here. The direct checks throw other, shorter texts for the same rules.
const std::string Incompativel = "Data de nascimento deve ser compatível com a relação de dependência";
const std::string CPFObrigatorio = "CPF do dependente deve ser informado.";

// Takes day, month, year, as dates are written in the cases, and reverses them for Codificar,
// which wants the year first.
TDateTime Data(int dia, int mes, int ano)
{
    return DataHora::Codificar(ano, mes, dia);
}

// The defaults give a valid CPF and a name without digits, so a case only reports what it spoils
// on purpose. The setters take bad values without complaint; they come to light when the row is
// validated.
Dependente NovoDependente(const std::string &codigo, TDateTime nascimento, const std::string &cpf = CpfValido,
                          const std::string &nome = "Ana Souza")
{
    Dependente d(Declarante);
    d.SetCodigo(codigo);
    d.SetNome(nome);
    d.SetCPF(cpf);
    d.SetDataNascimento(nascimento);
    return d;
}

class DependenteTest : public ::testing::Test
{
protected:
    teste::TabelasDeTeste tabelas;
    const TDateTime contribuinte = Data(1, 3, 1960); // the reference date: the taxpayer's birth date
};

TEST_F(DependenteTest, RegrasDeIdadeECPFPorRelacao)
{
    // The first member tells an error (true) from a mere warning (false). Relation 31 is the one
    // whose age mismatch is expected as a warning.
    const std::vector<ResumoPendencia> idade = {{true, CampoData, Incompativel}};
    const std::vector<ResumoPendencia> semCPF = {{true, CampoCPF, CPFObrigatorio}};
    struct Caso
    {
        const char *nome;
        Dependente dependente;
        // Vectors are compared element by element, so the order of the pendencies counts as well
        // as their content.
        std::vector<ResumoPendencia> esperado;
    };
    // The cases sit on both sides of each limit. Code 22 has two: births in 1980 and 1986 are
    // refused, 1981 is accepted. The CPF duty depends on age for code 21 (asked of a birth in
    // 1985, not of one in 1990), while code 25 born in 1990 is still asked for it, and that
    // pendency comes before the one about age. For code 31 the reference is 1 March 1960: a birth
    // on 1 March 1950 makes exactly ten years and passes, 1 June 1950 falls three months short.
    const Caso casos[] = {
        {"21 nascido em 1983", NovoDependente("21", Data(1, 1, 1983)), idade},
        {"21 nascido no fim de 1984", NovoDependente("21", Data(31, 12, 1984)), {}},
        {"24 nascido em 1983", NovoDependente("24", Data(31, 12, 1983)), idade},
        {"41 nascido em 1984", NovoDependente("41", Data(1, 1, 1984)), {}},
        {"22 nascido em 1980", NovoDependente("22", Data(31, 12, 1980)), idade},
        {"22 nascido em 1986", NovoDependente("22", Data(1, 1, 1986)), idade},
        {"22 nascido em 1981", NovoDependente("22", Data(1, 1, 1981)), {}},
        {"25 nascido em 1985", NovoDependente("25", Data(31, 12, 1985)), {}},
        {"22 sem CPF", NovoDependente("22", Data(1, 1, 1983), ""), semCPF},
        {"25 sem CPF fora da idade",
         NovoDependente("25", Data(1, 1, 1990), ""),
         {{true, CampoCPF, CPFObrigatorio}, {true, CampoData, Incompativel}}},
        {"21 sem CPF nascido em 1990", NovoDependente("21", Data(1, 1, 1990), ""), {}},
        {"21 sem CPF nascido em 1985", NovoDependente("21", Data(31, 12, 1985), ""), semCPF},
        {"11 sem CPF nascido em 1985", NovoDependente("11", Data(1, 1, 1985), ""), semCPF},
        {"51 sem CPF em qualquer idade", NovoDependente("51", Data(1, 1, 1950), ""), {}},
        {"31 menos de dez anos mais velho",
         NovoDependente("31", Data(1, 6, 1950)),
         {{false, CampoData, Incompativel}}},
        {"31 dez anos mais velho", NovoDependente("31", Data(1, 3, 1950)), {}},
        {"31 nove anos mais velho",
         NovoDependente("31", Data(1, 1, 1951)),
         {{false, CampoData, Incompativel}}},
    };
    for (const Caso &caso : casos)
        EXPECT_EQ(teste::PendenciasDe(caso.dependente, 2, contribuinte, tabelas.Cadastro()), caso.esperado)
            << caso.nome;
}

TEST_F(DependenteTest, PaisComparamComADataDoContribuinte)
{
    // Turns ten on 1 June 1960, so that day is the boundary: a taxpayer born in March is too
    // early, one born on the day itself or in July is accepted.
    Dependente pai = NovoDependente("31", Data(1, 6, 1950));
    EXPECT_THROW(pai.VerificarIdade(Data(1, 3, 1960)), EAvisoZirk);
    EXPECT_NO_THROW(pai.VerificarIdade(Data(1, 7, 1960)));
    EXPECT_NO_THROW(pai.VerificarIdade(Data(1, 6, 1960))) << "ten on the very day";
    EXPECT_THROW(pai.VerificarIdade(DataVazia), EAvisoZirk) << "taxpayer's birth date still empty";

    // Born on 29 February: in a year without that day the tenth birthday is taken as 1 March.
    Dependente bissexto = NovoDependente("31", Data(29, 2, 1952));
    EXPECT_THROW(bissexto.VerificarIdade(Data(28, 2, 1962)), EAvisoZirk);
    EXPECT_NO_THROW(bissexto.VerificarIdade(Data(1, 3, 1962)));
    // Caught by hand because EXPECT_THROW cannot look at the message. FAIL only runs if nothing
    // was thrown.
    try {
        pai.VerificarIdade(Data(1, 1, 1960));
        FAIL();
    } catch (const Ezirk &e) {
        EXPECT_EQ(e.Mensagem(), "Data de nascimento incompatível.");
    }
}

TEST_F(DependenteTest, CamposDaLinha)
{
    struct Caso
    {
        const char *nome;
        Dependente dependente;
        std::vector<ResumoPendencia> esperado;
    };
    // A row with neither code nor name is not asked for its date; filling either one brings that
    // request. With code 21 and no date, the missing date does not stop the later checks: the CPF
    // is still demanded and the age still reported as incompatible, giving two pendencies on the
    // same field. Without a code there is no relation to judge, so neither of those two appears.
    // The invalid CPF is the valid one with its last digit changed from 5 to 6.
    const Caso casos[] = {
        {"linha vazia: sem pedir a data",
         NovoDependente("", DataVazia, "", ""),
         {{true, CampoCodigo, "Código de dependente em branco ou inválido"},
          {true, CampoNome, "Falta nome do dependente"}}},
        {"só o código e o nome",
         NovoDependente("21", DataVazia, ""),
         {{true, CampoData, "Data deve ser informada"},
          {true, CampoCPF, CPFObrigatorio},
          {true, CampoData, Incompativel}}},
        {"só o nome: o código e a data faltam",
         NovoDependente("", DataVazia, "", "Ana Souza"),
         {{true, CampoCodigo, "Código de dependente em branco ou inválido"},
          {true, CampoData, "Data deve ser informada"}}},
        {"só o código: o nome e a data faltam",
         NovoDependente("21", DataVazia, "", ""),
         {{true, CampoNome, "Falta nome do dependente"},
          {true, CampoData, "Data deve ser informada"},
          {true, CampoCPF, CPFObrigatorio},
          {true, CampoData, Incompativel}}},
        {"código fora da tabela",
         NovoDependente("23", Data(1, 1, 2000)),
         {{true, CampoCodigo, "Código de dependente em branco ou inválido"}}},
        {"nome com números",
         NovoDependente("21", Data(1, 1, 2000), CpfValido, "Ana 2"),
         {{true, CampoNome, "Nome não pode ter números"}}},
        {"nascido depois do ano-base",
         NovoDependente("21", Data(1, 1, 2007)),
         {{true, CampoData, "Data inválida"}}},
        {"CPF inválido",
         NovoDependente("21", Data(1, 1, 2000), "11144477736"),
         {{true, CampoCPF, "Número de inscrição no CPF inválido"}}},
        {"CPF do declarante",
         NovoDependente("21", Data(1, 1, 2000), Declarante),
         {{true, CampoCPF, "Numero de inscrição no CPF do dependente não pode ser o mesmo do declarante"}}},
    };
    // The taxpayer's date is left empty, which does not matter here as no case uses a parent's
    // code.
    for (const Caso &caso : casos)
        EXPECT_EQ(teste::PendenciasDe(caso.dependente, 1, DataVazia, tabelas.Cadastro()), caso.esperado)
            << caso.nome;
}

// The declarant's own CPF given to someone else of the declaration is an error of its own type, which
// the sheets of the dependants and of the spouse tell apart from any other refusal of the CPF.
TEST(CpfDoDeclarante, RecusadoComOSeuTipoEmCadaPessoaDaDeclaracao)
{
    struct Caso
    {
        const char *pessoa;
        // Gives four differently named checks one signature, so the same two assertions run on
        // each.
        std::function<void(const std::string &)> validar;
    };
    const Dependente dependente(Declarante);
    const Conjuge conjuge(Declarante);
    const auto fonte = RendPJ::Create(Declarante);
    const Pagamento pagamento(Declarante);
    // The lambdas hold references to the four objects above, so the table must not outlive them.
    const Caso casos[] = {
        {"dependente",
         [&](const std::string &cpf) {
             dependente.ValidarCPF(cpf);
         }},
        {"cônjuge",
         [&](const std::string &cpf) {
             conjuge.ValidarCPF(cpf);
         }},
        {"fonte pagadora",
         [&](const std::string &cpf) {
             fonte->ValidarCGCCPFDiferenteDeclarante(cpf);
         }},
        {"beneficiário",
         [&](const std::string &cpf) {
             pagamento.ValidarNIBeneficiario(cpf);
         }},
    };
    for (const Caso &caso : casos) {
        EXPECT_THROW(caso.validar(Declarante), ECpfDoDeclarante) << caso.pessoa;
        EXPECT_NO_THROW(caso.validar(CpfValido)) << caso.pessoa;
    }
    // The declarant's CPF with its final digit altered: it must fail as an ordinary invalid
    // number. Handlers are tried in order, so the narrower type comes first; after EErroZirk it
    // would never see an exception derived from that class.
    try {
        dependente.ValidarCPF("12345678900");
        ADD_FAILURE() << "an invalid CPF passed";
    } catch (const ECpfDoDeclarante &) {
        ADD_FAILURE() << "an invalid CPF taken for the declarant's";
    } catch (const EErroZirk &) {
    }
}

TEST_F(DependenteTest, ChecagensLevantamErro)
{
    Dependente d(Declarante);
    EXPECT_THROW(d.ValidarCodigo("99", tabelas.Cadastro()), EErroZirk);
    EXPECT_NO_THROW(d.ValidarCodigo("31", tabelas.Cadastro()));
    EXPECT_THROW(d.ValidarCPF(""), EErroZirk);
    EXPECT_THROW(d.ValidarDataNascimento("31/02/2000"), EErroZirk);
    EXPECT_THROW(d.ValidarNome("A1"), EErroZirk);
    // The relation has to be set first, since both checks below depend on it; CPF and birth date
    // are still empty.
    d.SetCodigo("22");
    EXPECT_EQ(teste::MensagemDaFalha<EErroZirk>([&] { d.VerificarCPFObrigatorio(); }),
              "CPF do dependente em branco ou inválido.");
    try {
        d.VerificarIdade(DataVazia);
        FAIL();
    } catch (const Ezirk &e) {
        // Compares the exact dynamic type, which catching by reference preserves. A catch or
        // EXPECT_THROW would also accept a derived class, whereas this relation must raise the
        // plain error and not the warning given for parents.
        EXPECT_EQ(typeid(e), typeid(EErroZirk));
    }
}

TEST(ColecaoDependentes, ContadorNuncaAbaixoDasChavesEmUso)
{
    // Keys 2 and 5 are in use, so the counter starts at 5, the highest of them, although nothing
    // has set it.
    auto lista = std::make_shared<ListaPossuidora<Dependente>>();
    for (int chave : {2, 5})
        lista->Adicionar(std::make_unique<Dependente>(""))->SetChaveBeneficiario(chave);
    ColecaoDependentes dependentes(Visao(lista));
    EXPECT_EQ(dependentes.GetUltimoNroOrdem(), 5);
    dependentes.SetUltimoNroOrdem(3); // a stored counter behind the keys
    EXPECT_EQ(dependentes.GetUltimoNroOrdem(), 5);
    EXPECT_EQ(dependentes.IncrementarUltimoNroOrdem(), 6);
    dependentes.SetUltimoNroOrdem(9); // keys of deleted rows are not handed out again
    EXPECT_EQ(dependentes.IncrementarUltimoNroOrdem(), 10);
    EXPECT_EQ(dependentes.GetUltimoNroOrdem(), 10);
}

// Records what the removal asks of the capital-gains demonstrative, and how many dependants were
// still there at that moment.
class GanhosCapitalFalso : public IGanhosCapitalDoContribuinte
{
public:
    explicit GanhosCapitalFalso(std::function<int()> quantosDependentes)
        : m_quantos(std::move(quantosDependentes))
    {
    }

    void ExcluirBensDoContribuinte(const IdDeclaracao &, const std::string &chavePessoa) override
    {
        // Throws before anything is recorded, so a failed call leaves no trace in chamadas.
        if (falhar)
            throw ERepositorioFalso("Falha nos ganhos de capital");
        // The count is taken at the moment of the call, which lets a test prove that the dependant
        // was still in the list.
        chamadas.push_back("Excluir " + chavePessoa + " com " + std::to_string(m_quantos()));
    }
    void SalvarBens(const IdDeclaracao &) override { chamadas.push_back("Salvar"); }

    ZIRK_DECLARAR_EXCECAO(ERepositorioFalso, Exception);
    std::vector<std::string> chamadas;
    bool falhar = false;

private:
    std::function<int()> m_quantos;
};

class CadastroDependentesTest : public ::testing::Test
{
protected:
    using RepositorioDependentes = teste::RepositorioListaMemoria<FamiliaDependentes>;
    using RepositorioPagamentos = teste::RepositorioListaMemoria<FamiliaPagamentos>;

    // Goes straight to the repository, past the registry. The repository takes ownership and the
    // returned pointer merely refers to its record. Name and birth date stay empty, so a test that
    // validates must fill them in.
    Dependente *Incluir(int chave, const std::string &cpf = CpfValido, const std::string &codigo = "21")
    {
        auto d = std::make_unique<Dependente>(Declarante);
        d->SetChaveBeneficiario(chave);
        d->SetCPF(cpf);
        d->SetCodigo(codigo);
        return repositorio->Adicionar(id, std::move(d));
    }
    // Links a payment to a dependant by key alone; whether the key means a dependant depends on
    // the payment's code.
    Pagamento *IncluirPagamento(const std::string &codigo, int chave)
    {
        auto p = std::make_unique<Pagamento>(Declarante);
        p->SetCodigo(codigo);
        p->SetChaveDependente(chave);
        return repositorioPagamentos->Adicionar(id, std::move(p));
    }

    teste::TabelasDeTeste tabelas;
    IdDeclaracao id {"12345678909"};
    // Members are initialised in the order of declaration: the repositories must come before the
    // registries built on them, and dependentes last.
    std::shared_ptr<RepositorioDependentes> repositorio = std::make_shared<RepositorioDependentes>();
    std::shared_ptr<RepositorioPagamentos> repositorioPagamentos = std::make_shared<RepositorioPagamentos>();
    std::shared_ptr<CadastroPagamentos> pagamentos
        = std::make_shared<CadastroPagamentos>(repositorioPagamentos);
    // The lambda captures the fixture and reads the repository only when called, so it sees the
    // rows each test adds later.
    std::shared_ptr<GanhosCapitalFalso> ganhosCapital = std::make_shared<GanhosCapitalFalso>(
        [this] { return repositorio->Recuperar(id, OrdemAtual)->Quantidade(); });
    CadastroDependentes dependentes {repositorio, pagamentos, ganhosCapital};
};

TEST_F(CadastroDependentesTest, DeducaoPorDependente)
{
    EXPECT_EQ(dependentes.CalcularDeducaoDependentes(id), 0);
    for (int chave : {1, 2, 3})
        Incluir(chave);
    // Three times 1516.32. The rows share one CPF and have no birth date, yet each one counts.
    EXPECT_DOUBLE_EQ(dependentes.CalcularDeducaoDependentes(id), 4548.96);
}

TEST_F(CadastroDependentesTest, BuscaPorChave)
{
    Dependente *sete = Incluir(7, CpfValido, "22");
    Dependente *quatro = Incluir(4, CpfValido, "11");
    Dependente *outroQuatro = Incluir(4);
    // Sorting by code turns the entry order 7, 4, 4 (codes 22, 11, 21) into 11, 21, 22, the order
    // expected again after the searches.
    dependentes.Recuperar(id, OrdemCodigo);
    EXPECT_EQ(dependentes.BuscarPorChave(id, 4), quatro) << "the first in the order of entry";
    EXPECT_EQ(dependentes.BuscarPorChave(id, 7), sete);
    EXPECT_EQ(dependentes.BuscarPorChave(id, 5), nullptr);
    // The list a sheet shows sorted by code stays sorted: a search does not reorder it.
    const auto exibidos = dependentes.Recuperar(id, OrdemAtual);
    // Fatal on purpose: with a wrong count the indexed reads below would make no sense.
    ASSERT_EQ(exibidos->Quantidade(), 3);
    EXPECT_EQ(exibidos->GetItem(0), quatro);
    EXPECT_EQ(exibidos->GetItem(1), outroQuatro);
    EXPECT_EQ(exibidos->GetItem(2), sete);
}

TEST_F(CadastroDependentesTest, ExcluirDesvinculaPagamentosEApagaGanhosDeCapital)
{
    Dependente *tres = Incluir(3);
    Incluir(4);
    // Codes 03 and 04 refer to a dependant by key, while under 05 the same number belongs to an
    // alimentando. Only the first two payments should lose their link when dependant 3 goes.
    Pagamento *instrucao = IncluirPagamento("03", 3);
    Pagamento *exterior = IncluirPagamento("04", 3);
    Pagamento *alimentando = IncluirPagamento("05", 3);
    Pagamento *outro = IncluirPagamento("03", 4);
    dependentes.Excluir(id, tres);

    EXPECT_EQ(instrucao->GetChaveDependente(), 0);
    EXPECT_EQ(exterior->GetChaveDependente(), 0);
    EXPECT_EQ(alimentando->GetChaveDependente(), 3) << "an alimentando's payment with the same key";
    EXPECT_EQ(outro->GetChaveDependente(), 4);
    EXPECT_EQ(repositorioPagamentos->Recuperar(id, OrdemAtual)->Quantidade(), 4) << "the payments stay";
    // Two payments were changed and two saves are expected; the untouched ones cause none.
    EXPECT_EQ(repositorioPagamentos->salvamentos, 2);
    // The extra parentheses keep the comma inside the braces from being read by the macro as an
    // argument separator. The count of 2 covers dependants 3 and 4, both still present.
    EXPECT_EQ(ganhosCapital->chamadas, (std::vector<std::string> {"Excluir 11144477 com 2", "Salvar"}))
        << "the first eight characters of the CPF, before the dependant goes";
    EXPECT_EQ(repositorio->Recuperar(id, OrdemAtual)->Quantidade(), 1);
}

TEST_F(CadastroDependentesTest, FalhaNosGanhosDeCapitalMantemODependente)
{
    Dependente *tres = Incluir(3);
    // Capital gains are dealt with before the row is removed, so the exception reaches the caller
    // unchanged and the dependant stays in the list.
    ganhosCapital->falhar = true;
    EXPECT_THROW(dependentes.Excluir(id, tres), GanhosCapitalFalso::ERepositorioFalso);
    EXPECT_EQ(repositorio->Recuperar(id, OrdemAtual)->Quantidade(), 1);
}

TEST_F(CadastroDependentesTest, ChecagemComADataDoContribuinte)
{
    // Both rows are complete except for the age rule: born on 1 June 1950, they are nine years
    // older than a taxpayer born on 1 March 1960, so each yields one warning and nothing else.
    for (int chave : {1, 2}) {
        Dependente *pai = Incluir(chave, CpfValido, "31");
        pai->SetNome("Jose Souza");
        pai->SetDataNascimento(Data(1, 6, 1950));
    }
    ListaPendencias lista;
    dependentes.Validar(id, lista, Data(1, 3, 1960), tabelas.Cadastro());
    ASSERT_EQ(lista.size(), 2u);
    // Item numbers the rows from 1, not from 0.
    EXPECT_EQ(lista[0].Item, 1);
    EXPECT_EQ(lista[1].Item, 2);
    EXPECT_FALSE(lista[1].Erro);
    // Emptied so that the second run is judged alone: by 1 July 1960 both parents have turned ten.
    lista.clear();
    dependentes.Validar(id, lista, Data(1, 7, 1960), tabelas.Cadastro());
    EXPECT_TRUE(lista.empty());
}

} // namespace
} // namespace zirk
