/*
 * Builds a temporary data folder, writes empty declarations into it, assembles a facade over it
 * and fills one declaration with a large, fixed load. The constructor runs this in order: files,
 * facade, then four filling helpers that reach the lists through Lista and Cadastro under the same
 * key. Each helper saves what it has changed before it returns. The destructor lets go of the
 * facade and deletes the folder.
 */
#include "bench/comum/DeclaracaoPesada.h"

#include "facade/FabricaZirk.h"
#include "model/capitalgains/BemImovelGanhoCapital.h"
#include "model/capitalgains/CadastroGanhosCapital.h"
#include "model/declaration/Bem.h"
#include "model/declaration/CadastroBens.h"
#include "model/declaration/CadastroDependentes.h"
#include "model/declaration/CadastroPagamentos.h"
#include "model/declaration/CadastroRendLucrosDividendos.h"
#include "model/declaration/CadastroRendPJ.h"
#include "model/declaration/CadastroRendimentosPFExterior.h"
#include "model/declaration/ColecaoRendimentosPF.h"
#include "model/declaration/Dependente.h"
#include "model/declaration/Pagamento.h"
#include "model/declaration/RendLucrosDividendos.h"
#include "model/declaration/RendPJ.h"
#include "model/declaration/RendimentoPFExterior.h"
#include "model/foreigncurrency/CadastroVariacaoCambial.h"
#include "model/foreigncurrency/Especie.h"
#include "model/rural/AtividadeRural.h"
#include "model/rural/BemAR.h"
#include "model/rural/CadastroBensAR.h"
#include "model/rural/CadastroDividasAR.h"
#include "model/rural/CadastroIdentificacaoAR.h"
#include "model/rural/CadastroRebanhoAR.h"
#include "model/rural/CadastroReceitasDespesasAR.h"
#include "model/rural/CadastroReceitasDespesasExteriorAR.h"
#include "model/rural/CadastroResultadoAR.h"
#include "model/rural/DividaAR.h"
#include "model/rural/IIteratorRebanhoAR.h"
#include "model/rural/IdentificacaoAR.h"
#include "model/rural/ReceitaDespesaAR.h"
#include "model/rural/ReceitaDespesaExteriorAR.h"
#include "model/rural/ResultadoAR.h"
#include "model/variableincome/CadastroRendaVariavel.h"
#include "model/variableincome/CadastroRendaVariavelPlanilha.h"
#include "model/variableincome/RendaVariavel.h"
#include "model/variableincome/RendaVariavelPlanilha.h"

#include <cstdlib>
#include <fstream>

namespace zirk::bench {

namespace fs = std::filesystem;

const IdDeclaracao DeclaracaoPesada::Id("bench");

namespace {

const char *Cabecalho = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>";

// An original declaration (not rectifying), as the program writes a new one: the store keeps the
// answers its file holds when the declaration is opened.
void EscreverDeclaracaoVazia(const fs::path &dados, const std::string &chave)
{
    // Also creates the data folder itself when it is missing, which is how the constructor's Dados
    // comes to exist. For the key "bench" the files are bench/DECbench.xml, bench/GCbench.xml and
    // bench/VCbench.xml.
    fs::create_directories(dados / chave);
    // Completa is written as true whatever model the constructor was asked for; that choice is set
    // on m_id instead.
    std::ofstream(dados / chave / ("DEC" + chave + ".xml"))
        << Cabecalho << "<Declaracao xmlns=\"urn:zirk2007:declaracao\"><IdDeclaracao IDDeclaracao=\"" << chave
        << "\" Gerada=\"false\" Retificadora=\"N\" Completa=\"true\" Recibo=\"\"/></Declaracao>";
    std::ofstream(dados / chave / ("GC" + chave + ".xml"))
        << Cabecalho << "<GanhosCapital xmlns=\"urn:zirk2007:declaracao\"/>";
    std::ofstream(dados / chave / ("VC" + chave + ".xml"))
        << Cabecalho << "<VariacaoCambial xmlns=\"urn:zirk2007:declaracao\"/>";
}

void PreencherListas(IFachadaZirk &f, const IdDeclaracao &id)
{
    // Codes run from 11 to 90 and repeat every 80 assets: i = 85 gives 11 + 5 = 16. The index in
    // the text and in both amounts keeps assets with the same code apart.
    for (int i = 0; i < 1000; ++i) {
        auto bem = std::make_unique<Bem>();
        bem->SetCodigo(std::to_string(11 + i % 80));
        bem->SetDiscriminacao("Imóvel residencial na Rua das Flores, " + std::to_string(i)
                              + ", São Paulo - SP");
        bem->SetValorAnoAnterior(1000.5 + i);
        bem->SetValorAnoAtual(2000.25 + i);
        f.Lista<CadastroBens>(id).Incluir(std::move(bem));
    }
    for (int i = 0; i < 500; ++i) {
        auto pagamento = std::make_unique<Pagamento>("");
        pagamento->SetCodigo(i % 2 ? "09" : "10");
        pagamento->SetNIBeneficiario("11222333000181");
        pagamento->SetNome("Hospital Exemplo " + std::to_string(i));
        pagamento->SetValorPago(150.75 + i);
        f.Lista<CadastroPagamentos>(id).Incluir(std::move(pagamento));
    }
    for (int i = 0; i < 100; ++i) {
        auto dependente = std::make_unique<Dependente>("");
        dependente->SetCodigo("21");
        dependente->SetNome("Filho Número " + std::to_string(i));
        // Keys run from 1 to 100, so no two dependants share one and none has 0.
        dependente->SetChaveBeneficiario(i + 1);
        f.Lista<CadastroDependentes>(id).Incluir(std::move(dependente));
    }
    f.Lista<CadastroBens>(id).Salvar();
    f.Lista<CadastroPagamentos>(id).Salvar();
    f.Lista<CadastroDependentes>(id).Salvar();
}

void PreencherRendimentos(IFachadaZirk &f, const IdDeclaracao &id)
{
    // One loop feeds two lists: i from 0 to 299 goes to the holder's and 300 to 399 to the
    // dependants'. The flag chooses both the list and whether a beneficiary CPF is set, so the two
    // stay in step.
    for (int i = 0; i < 400; ++i) {
        const bool dependentes = i >= 300;
        auto rendimento = std::make_unique<RendPJ>();
        rendimento->SetNomeFontePagadora("Empresa Contratante Número " + std::to_string(i) + " Ltda");
        rendimento->SetCGCCPF("11222333000181");
        if (dependentes)
            rendimento->SetCpfBeneficiario("98765432100");
        rendimento->SetRendimentos(35000.5 + i);
        rendimento->SetPrevidenciaOficial(3850.05);
        rendimento->SetImpostoRetidoFonte(4200.1 + i);
        rendimento->SetDecimoTerceiro(2916.71);
        f.Lista<CadastroRendPJ>(id, dependentes).Incluir(std::move(rendimento));
    }
    for (int i = 0; i < 200; ++i) {
        auto lucro = std::make_unique<RendLucrosDividendos>();
        // i % 3 is zero for 0, 3 and so on up to 198, which makes 67 entries "Dependente" and the
        // other 133 "Titular".
        lucro->SetTipo(i % 3 ? "Titular" : "Dependente");
        lucro->SetChave(i + 1); // keys run from 1, as the sheet hands them out
        lucro->SetCNPJ("33000167000101");
        lucro->SetNome("Companhia Aberta " + std::to_string(i) + " S.A.");
        lucro->SetValor(120.3 + i);
        f.Lista<CadastroRendLucrosDividendos>(id, "RendLucrosDividendos").Incluir(std::move(lucro));
    }
    // The flag and the name given here must match those used with Incluir above, as they choose
    // which list is saved.
    f.Lista<CadastroRendPJ>(id, false).Salvar();
    f.Lista<CadastroRendPJ>(id, true).Salvar();
    f.Lista<CadastroRendLucrosDividendos>(id, "RendLucrosDividendos").Salvar();
}

void PreencherMeses(IFachadaZirk &f, const IdDeclaracao &id)
{
    for (int mes = 1; mes <= 12; ++mes) {
        // Monthly sheets are changed in place through the pointers that Recuperar and BuscarPorMes
        // return, so they need no Incluir. This figure goes from 100 in month 1 to 1200 in month
        // 12.
        f.Lista<CadastroRendaVariavel>(id).Recuperar()->BuscarPorMes(mes)->GetGCComuns().SetMercVistaAcoes(
            100 * mes);
        f.Lista<CadastroRendaVariavelPlanilha>(id).Recuperar()->BuscarPorMes(mes)->SetResutadoLiqMes(10
                                                                                                     * mes);
        for (bool dependentes : {false, true}) {
            RendimentoPFExterior *rendimento
                = f.Lista<CadastroRendimentosPFExterior>(id, dependentes).Recuperar()->BuscarPorMes(mes);
            rendimento->SetRendPF(500 + mes);
            rendimento->SetCarneLeao(25.5 * mes);
        }
        f.Lista<CadastroReceitasDespesasAR>(id).Recuperar()->BuscarPorMes(mes)->SetReceitaBrutaMensal(300
                                                                                                      + mes);
        // Unlike the sheets, these entries are added: one currency entry and one property a month,
        // twelve of each in the end, with the properties numbered 1 to 12.
        auto especie = Especie();
        especie.SetCPFContribuinte("11144477735");
        f.Cadastro<CadastroVariacaoCambial>().IncluirVariacaoCambialEspecie(id, especie);
        auto imovel = std::make_unique<BemImovelGanhoCapital>();
        imovel->SetCPFContribuinte("11144477735");
        imovel->SetNumeroItem(mes);
        f.Cadastro<CadastroGanhosCapital>().IncluirBemImovel(id, std::move(imovel));
    }
    // Assigns the whole list of CPFs on the dependants' sheet, so it has to come before that sheet
    // is saved below.
    f.Lista<CadastroRendimentosPFExterior>(id, true).Recuperar()->GetCPFDependentes()
        = {"98765432100", "11144477735"};
    f.Lista<CadastroRendaVariavel>(id).Salvar();
    f.Lista<CadastroRendaVariavelPlanilha>(id).Salvar();
    f.Lista<CadastroRendimentosPFExterior>(id, false).Salvar();
    f.Lista<CadastroRendimentosPFExterior>(id, true).Salvar();
    f.Lista<CadastroReceitasDespesasAR>(id).Salvar();
    f.Cadastro<CadastroVariacaoCambial>().SalvarVariacaoCambial(id);
    f.Cadastro<CadastroGanhosCapital>().SalvarBensImoveis(id);
}

// Each set of the rural activity with properties, a herd, assets, debts and its result; countries
// abroad.
void PreencherAtividadeRural(IFachadaZirk &f, const IdDeclaracao &id)
{
    // The side at home comes first, then the one abroad, each with its own lists and saves. `lado`
    // comes from the same flag that selects the lists, so an item's country agrees with the list
    // it goes into.
    for (const bool exterior : {false, true}) {
        const char *lado = AtividadeRural::Pais(exterior);
        f.Lista<CadastroIdentificacaoAR>(id, exterior).Recuperar(0);
        f.Lista<CadastroBensAR>(id, exterior).Recuperar(0);
        f.Lista<CadastroDividasAR>(id, exterior).Recuperar(0);
        // Counting from 1 keeps the figures above zero: areas run from 10.5 to 105, assets from
        // 1000 to 10000 and debts from 500 to 5000.
        for (int i = 1; i <= 10; ++i) {
            auto imovel = std::make_unique<IdentificacaoAR>();
            imovel->SetPais(lado);
            imovel->SetCodigo("01");
            imovel->SetNomeImovel("Fazenda " + std::to_string(i));
            imovel->SetArea(10.5 * i);
            f.Lista<CadastroIdentificacaoAR>(id, exterior).Incluir(std::move(imovel));
            auto bem = std::make_unique<BemAR>();
            bem->SetPais(lado);
            bem->SetCodigo("05");
            bem->SetDiscriminacao("Trator " + std::to_string(i));
            bem->SetValorAnoAtual(1000 * i);
            f.Lista<CadastroBensAR>(id, exterior).Incluir(std::move(bem));
            auto divida = std::make_unique<DividaAR>();
            divida->SetPais(lado);
            divida->SetDiscriminacao("Financiamento " + std::to_string(i));
            divida->SetContraidaAnoAtual(500 * i);
            f.Lista<CadastroDividasAR>(id, exterior).Incluir(std::move(divida));
        }
        // The herd and the result are changed in place, as the monthly sheets are, so they need a
        // Salvar but no Incluir.
        f.Lista<CadastroRebanhoAR>(id, exterior)
            .Recuperar()
            ->BuscarPorCodigo(1)
            ->SetEstoqueInicial(exterior ? 40 : 400);
        f.Cadastro<CadastroResultadoAR>()
            .Recuperar(id, exterior)
            ->SetPrejuizoExercicioAnterior(exterior ? 0 : 1200);
        f.Lista<CadastroIdentificacaoAR>(id, exterior).Salvar();
        f.Lista<CadastroBensAR>(id, exterior).Salvar();
        f.Lista<CadastroDividasAR>(id, exterior).Salvar();
        f.Lista<CadastroRebanhoAR>(id, exterior).Salvar();
        f.Cadastro<CadastroResultadoAR>().Salvar(id, exterior);
    }
    // This list takes no side, so it is filled once, outside the loop. It holds one entry per
    // country code, where the receipts set in PreencherMeses go by month.
    f.Lista<CadastroReceitasDespesasExteriorAR>(id).Recuperar();
    for (const int pais : {249, 160}) {
        auto receita = std::make_unique<ReceitaDespesaExteriorAR>();
        receita->SetCodigoPais(pais);
        receita->SetReceitaBrutaTotal(5000);
        f.Lista<CadastroReceitasDespesasExteriorAR>(id).Incluir(std::move(receita));
    }
    f.Lista<CadastroReceitasDespesasExteriorAR>(id).Salvar();
}

} // namespace

DeclaracaoPesada::DeclaracaoPesada(const std::vector<std::string> &outrasChaves, bool completa,
                                   std::shared_ptr<CadastroTabelas> tabelas)
    : m_id(Id)
{
    // Set on the object's own copy, leaving the shared Id as it is, and before the first facade
    // call, since the key used there decides the model.
    m_id.SetCompleta(completa);
    // mkdtemp replaces the X's in place and returns a pointer to the same buffer, so it needs a
    // writable string; m_pasta copies the name before `modelo` goes away.
    std::string modelo = (fs::temp_directory_path() / "zirk-bench-XXXXXX").string();
    m_pasta = ::mkdtemp(modelo.data());
    m_dados = (m_pasta / "Dados").string() + "/";
    EscreverDeclaracaoVazia(m_dados, Id.GetIDDeclaracao());
    // The other keys get their files and nothing more; the helpers below fill m_id's declaration.
    for (const std::string &chave : outrasChaves)
        EscreverDeclaracaoVazia(m_dados, chave);
    m_fachada = tabelas ? FabricaZirk::MontarFachada(m_dados, std::move(tabelas))
                        : FabricaZirk::MontarFachada(m_dados, Tabelas());
    PreencherListas(*m_fachada, m_id);
    PreencherRendimentos(*m_fachada, m_id);
    PreencherMeses(*m_fachada, m_id);
    PreencherAtividadeRural(*m_fachada, m_id);
}

DeclaracaoPesada::~DeclaracaoPesada()
{
    // Drops this object's share before the folder goes, so that the facade is not left over
    // deleted files. A copy taken from FachadaCompartilhada keeps the facade alive, so callers
    // should release theirs first.
    m_fachada.reset();
    fs::remove_all(m_pasta);
}

std::string DeclaracaoPesada::Tabelas()
{
    // ZIRK_SOURCE_DIR has to expand to a string literal, because it is joined to the path at
    // compile time. The tables are therefore found by the directory set at build time, not by the
    // working directory.
    return ZIRK_SOURCE_DIR "/data/tables/";
}

} // namespace zirk::bench
