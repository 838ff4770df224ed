#include "TesteComFachada.h"

#include "base/settings/TIni.h"
#include "model/capitalgains/BemImovelGanhoCapital.h"
#include "model/capitalgains/CadastroGanhosCapital.h"
#include "model/capitalgains/FamiliaGanhosCapital.h"
#include "model/declaration/Alimentando.h"
#include "model/declaration/CadastroAlimentandos.h"
#include "model/declaration/CadastroBens.h"
#include "model/declaration/CadastroDependentes.h"
#include "model/declaration/CadastroPagamentos.h"
#include "model/declaration/CadastroRendEspecificacoes.h"
#include "model/declaration/CadastroRendPJ.h"
#include "model/declaration/CadastroRendimentosPFExterior.h"
#include "model/declaration/ColecaoRendimentosPF.h"
#include "model/declaration/Dependente.h"
#include "model/declaration/FamiliaAlimentandos.h"
#include "model/declaration/Pagamento.h"
#include "model/declaration/RendPJ.h"
#include "model/foreigncurrency/CadastroVariacaoCambial.h"
#include "model/foreigncurrency/Especie.h"
#include "model/foreigncurrency/IIteratorVariacaoCambial.h"
#include "model/kit/Ordenacao.h"
#include "model/rural/BemAR.h"
#include "model/rural/CadastroBensAR.h"
#include "model/rural/CadastroRebanhoAR.h"
#include "model/rural/CadastroReceitasDespesasAR.h"
#include "model/rural/CadastroReceitasDespesasExteriorAR.h"
#include "model/rural/IIteratorReceitasDespesasAR.h"
#include "model/rural/IIteratorReceitasDespesasExteriorAR.h"
#include "model/rural/RebanhoAR.h"
#include "model/rural/ReceitaDespesaAR.h"
#include "model/rural/ReceitaDespesaExteriorAR.h"
#include "model/tables/CadastroTabelas.h"
#include "model/variableincome/CadastroRendaVariavel.h"

namespace zirk::teste {

namespace {

constexpr const char *CpfBeto = "11144477735";
constexpr const char *CpfPrimo = "11144477799"; // the same first eight digits
constexpr const char *CpfOutro = "22233344455";

std::unique_ptr<Dependente> NovoDependente(const std::string &cpf)
{
    auto dependente = std::make_unique<Dependente>("");
    dependente->SetNome("Dependente");
    dependente->SetCPF(cpf);
    return dependente;
}

Especie NovaEspecie(const std::string &cpf)
{
    Especie especie;
    especie.SetCPFContribuinte(cpf);
    return especie;
}

std::vector<std::string> Cpfs(const IIteradorItens<VariacaoCambial> &itens)
{
    std::vector<std::string> cpfs;
    for (int i = 0; i < itens.Quantidade(); ++i)
        cpfs.push_back(itens.GetItem(i)->GetCPFContribuinte());
    return cpfs;
}

} // namespace

class FachadaZirkTest : public TesteComFachada
{
protected:
    // Three people's foreign-currency cash and one real-estate capital gain of the first, saved.
    void PrepararDemonstrativos(const std::string &cpfDependente)
    {
        for (const std::string &cpf : {cpfDependente, std::string(CpfPrimo), std::string(CpfOutro)})
            fachada->Cadastro<CadastroVariacaoCambial>().IncluirVariacaoCambialEspecie(a, NovaEspecie(cpf));
        fachada->Cadastro<CadastroVariacaoCambial>().SalvarVariacaoCambial(a);
        auto bem = std::make_unique<BemImovelGanhoCapital>();
        bem->SetCPFContribuinte(cpfDependente);
        fachada->Cadastro<CadastroGanhosCapital>().IncluirBemImovel(a, std::move(bem));
        fachada->Cadastro<CadastroGanhosCapital>().SalvarBensImoveis(a);
    }

    Dependente *IncluirDependente(const std::string &cpf)
    {
        fachada->Lista<CadastroDependentes>(a).Incluir(NovoDependente(cpf));
        auto dependentes = fachada->Lista<CadastroDependentes>(a).Recuperar(OrdemEntrada);
        return dependentes->GetItem(dependentes->Quantidade() - 1);
    }
};

// The dependant's foreign-currency items go by the first eight digits of the CPF, and the document
// is on disk before the dependant himself goes.
TEST_F(FachadaZirkTest, ExcluirDependenteLevaOsItensDeQuemCompartilhaOsOitoDigitos)
{
    PrepararDemonstrativos(CpfBeto);
    Dependente *beto = IncluirDependente(CpfBeto);

    fachada->ExcluirDependente(a, beto);

    EXPECT_EQ(fachada->Lista<CadastroDependentes>(a).Recuperar(OrdemEntrada)->Quantidade(), 0);
    auto relida = Montar();
    EXPECT_EQ(Cpfs(*relida->Cadastro<CadastroVariacaoCambial>().RecuperarVariacoesCambiaisEspecie(a)),
              std::vector<std::string> {CpfOutro});
    EXPECT_EQ(relida->Cadastro<CadastroGanhosCapital>().RecuperarBensImoveis(a)->Quantidade(), 0);
}

// The foreign-currency registry matches only a whole eight-digit prefix, so a dependant without a CPF
// takes nobody's items with him.
TEST_F(FachadaZirkTest, ExcluirDependenteSemCPFNaoLevaItensDeNinguem)
{
    PrepararDemonstrativos("");
    Dependente *semCpf = IncluirDependente("");

    fachada->ExcluirDependente(a, semCpf);

    EXPECT_EQ(fachada->Lista<CadastroDependentes>(a).Recuperar(OrdemEntrada)->Quantidade(), 0);
    EXPECT_EQ(Cpfs(*Montar()->Cadastro<CadastroVariacaoCambial>().RecuperarVariacoesCambiaisEspecie(a)),
              (std::vector<std::string> {"", CpfPrimo, CpfOutro}));
}

// True as soon as one of the four totals is above zero; a negative total counts as none.
TEST_F(FachadaZirkTest, TemValoresReceitasDespesasARPelasQuatroSomas)
{
    struct Caso
    {
        double receitaBrasil, despesaBrasil, receitaExterior, despesaExterior;
        bool esperado;
    };
    const Caso casos[] = {
        {0, 0, 0, 0, false}, {-5, 0, -1, -2, false}, {0, 0, 0, 3, true},
        {7, 0, 0, 0, true},  {0, 0, 4, 0, true},
    };
    for (const Caso &caso : casos) {
        auto meses = fachada->Lista<CadastroReceitasDespesasAR>(a).Recuperar();
        meses->BuscarPorMes(1)->SetReceitaBrutaMensal(caso.receitaBrasil);
        meses->BuscarPorMes(1)->SetDespesaCusteioInvestimento(caso.despesaBrasil);
        auto paises = fachada->Lista<CadastroReceitasDespesasExteriorAR>(a).Recuperar();
        if (paises->Quantidade() == 0)
            fachada->Lista<CadastroReceitasDespesasExteriorAR>(a).Incluir(
                std::make_unique<ReceitaDespesaExteriorAR>());
        ReceitaDespesaExteriorAR *pais
            = fachada->Lista<CadastroReceitasDespesasExteriorAR>(a).Recuperar()->GetItem(0);
        pais->SetReceitaBrutaTotal(caso.receitaExterior);
        pais->SetDespesaCusteioInvestimento(caso.despesaExterior);

        EXPECT_EQ(fachada->TemValoresReceitasDespesasAR(a), caso.esperado)
            << caso.receitaBrasil << " " << caso.despesaBrasil << " " << caso.receitaExterior << " "
            << caso.despesaExterior;
    }
}

// The 13th salary of one list only; the other list never counts.
TEST_F(FachadaZirkTest, DecimoTerceiroDeCadaListaEmSeparado)
{
    for (bool dependentes : {false, true}) {
        auto rendimento = RendPJ::CreateSemCPF();
        rendimento->SetDecimoTerceiro(dependentes ? 30 : 100);
        fachada->Lista<CadastroRendPJ>(a, dependentes).Incluir(std::move(rendimento));
    }
    EXPECT_EQ(fachada->Cadastro<CadastroRendPJ>().CalcularTotalDecimoTerceiro(a, false), 100);
    EXPECT_EQ(fachada->Cadastro<CadastroRendPJ>().CalcularTotalDecimoTerceiro(a, true), 30);
}

// The rural operations take the set after the item or the sort mode: each reaches its own set.
TEST_F(FachadaZirkTest, AsOperacoesRuraisChegamAoConjuntoPedido)
{
    for (const char *codigo : {"30", "10", "20"}) {
        auto bem = std::make_unique<BemAR>();
        bem->SetCodigo(codigo);
        fachada->Lista<CadastroBensAR>(a, true).Incluir(std::move(bem));
    }
    auto noBrasil = std::make_unique<BemAR>();
    noBrasil->SetCodigo("99");
    fachada->Lista<CadastroBensAR>(a, false).Incluir(std::move(noBrasil));

    fachada->Lista<CadastroBensAR>(a, true).MudarOrdenacao(OrdemCodigo);

    auto exterior = fachada->Lista<CadastroBensAR>(a, true).Recuperar(OrdemAtual);
    ASSERT_EQ(exterior->Quantidade(), 3);
    EXPECT_EQ(exterior->GetItem(0)->GetCodigo(), "10");
    EXPECT_EQ(exterior->GetItem(2)->GetCodigo(), "30");
    EXPECT_EQ(fachada->Lista<CadastroBensAR>(a, false).Recuperar(OrdemAtual)->Quantidade(), 1);
}

// Removing an alimentando unlinks his education payments, which are saved at once.
TEST_F(FachadaZirkTest, ExcluirAlimentandoDesvinculaSeusPagamentos)
{
    auto alimentando = std::make_unique<Alimentando>();
    alimentando->SetChave(4);
    fachada->Lista<CadastroAlimentandos>(a).Incluir(std::move(alimentando));
    auto pagamento = std::make_unique<Pagamento>("");
    pagamento->SetCodigo("05");
    pagamento->SetChaveDependente(4);
    fachada->Lista<CadastroPagamentos>(a).Incluir(std::move(pagamento));

    fachada->Lista<CadastroAlimentandos>(a).Excluir(
        fachada->Lista<CadastroAlimentandos>(a).BuscarPorChave(4));

    EXPECT_EQ(fachada->Lista<CadastroAlimentandos>(a).Recuperar()->Quantidade(), 0);
    EXPECT_EQ(
        Montar()->Lista<CadastroPagamentos>(a).Recuperar(OrdemEntrada)->GetItem(0)->GetChaveDependente(), 0);
}

// What the registry answers passes unchanged: nothing for an unknown key, 0 for a month outside the year.
// One lookup serves every list, whatever its items are found by: a running key, a month, a species.
TEST_F(FachadaZirkTest, AsRespostasDoCadastroPassamSemMudanca)
{
    IncluirDependente(CpfBeto);
    EXPECT_EQ(fachada->Lista<CadastroDependentes>(a).BuscarPorChave(999), nullptr);
    EXPECT_EQ(fachada->Lista<CadastroAlimentandos>(a).BuscarPorChave(999), nullptr);
    EXPECT_EQ(fachada->Lista<CadastroRendEspecificacoes>(a, "RendAplicFin").BuscarPorChave(999), nullptr);
    EXPECT_EQ(fachada->Lista<CadastroRendimentosPFExterior>(a, true).BuscarPorChave(3)->GetMes(), 3);
    EXPECT_EQ(fachada->Lista<CadastroRendimentosPFExterior>(a, false).BuscarPorChave(13), nullptr);
    EXPECT_EQ(fachada->Lista<CadastroReceitasDespesasAR>(a).BuscarPorChave(12)->GetMes(), 12);
    EXPECT_EQ(fachada->Lista<CadastroRebanhoAR>(a, true).BuscarPorChave(2)->GetCodigo(), 2);
    EXPECT_EQ(fachada->Lista<CadastroRebanhoAR>(a, false).BuscarPorChave(6), nullptr);
    EXPECT_EQ(fachada->Cadastro<CadastroRendaVariavel>().CalcularBaseCalculoMes(
                  a, 13, CadastroRendaVariavel::Mercado::Comuns),
              0);
    EXPECT_EQ(fachada->Cadastro<CadastroDependentes>().CalcularDeducaoDependentes(a), 1516.32);
}

// Failures of the store reach the caller as they are.
TEST_F(FachadaZirkTest, OsErrosDoStorePassamSemMudanca)
{
    EXPECT_THROW(fachada->Lista<CadastroBens>(IdDeclaracao("Z")).Recuperar(OrdemEntrada), std::exception);
}

// The program's facade is one for the run, assembled over the settings' data folder at the first
// request, with the tables of the settings' table folder (the test's folder has none to read).
TEST_F(FachadaZirkTest, DuasRequisicoesDaoOMesmoObjeto)
{
    const FonteFachada doPrograma = FabricaZirk::FonteDoPrograma(TIni(ambiente.Pasta().Texto()));
    std::shared_ptr<IFachadaZirk> primeira = doPrograma();
    std::shared_ptr<IFachadaZirk> segunda = doPrograma();
    EXPECT_EQ(primeira.get(), segunda.get());
    EXPECT_NO_THROW(primeira->Cadastro<CadastroTabelas>());
    EXPECT_NE(&primeira->Cadastro<CadastroTabelas>(), &tabelas.Cadastro());
}

} // namespace zirk::teste
