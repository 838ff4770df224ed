#include "bench/comum/DeclaracaoPesada.h"

#include "facade/FabricaZirk.h"
#include "model/declaration/ColecaoRendimentosPF.h"
#include "model/declaration/RendLucrosDividendos.h"
#include "model/declaration/RendPJ.h"
#include "model/declaration/RendimentoPFExterior.h"

#include <cstdlib>
#include <fstream>

namespace zirk::bench {

namespace fs = std::filesystem;

const IdDeclaracao DeclaracaoPesada::Id("bench");

namespace {

const char *Cabecalho = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>";

void EscreverDeclaracaoVazia(const fs::path &dados, const std::string &chave)
{
    fs::create_directories(dados / chave);
    std::ofstream(dados / chave / ("DEC" + chave + ".xml"))
        << Cabecalho << "<Declaracao xmlns=\"urn:zirk2007:declaracao\"><IdDeclaracao IDDeclaracao=\"" << chave
        << "\" Completa=\"true\"/></Declaracao>";
    std::ofstream(dados / chave / ("GC" + chave + ".xml"))
        << Cabecalho << "<GanhosCapital xmlns=\"urn:zirk2007:declaracao\"/>";
    std::ofstream(dados / chave / ("VC" + chave + ".xml"))
        << Cabecalho << "<VariacaoCambial xmlns=\"urn:zirk2007:declaracao\"/>";
}

void PreencherListas(IFachadaZirk &f, const IdDeclaracao &id)
{
    for (int i = 0; i < 1000; ++i) {
        auto bem = std::make_unique<Bem>();
        bem->SetCodigo(std::to_string(11 + i % 80));
        bem->SetDiscriminacao("Imóvel residencial na Rua das Flores, " + std::to_string(i)
                              + ", São Paulo - SP");
        bem->SetValorAnoAnterior(1000.5 + i);
        bem->SetValorAnoAtual(2000.25 + i);
        f.IncluirBem(id, std::move(bem));
    }
    for (int i = 0; i < 500; ++i) {
        auto pagamento = std::make_unique<Pagamento>("");
        pagamento->SetCodigo(i % 2 ? "09" : "10");
        pagamento->SetNIBeneficiario("11222333000181");
        pagamento->SetNome("Hospital Exemplo " + std::to_string(i));
        pagamento->SetValorPago(150.75 + i);
        f.IncluirPagamento(id, std::move(pagamento));
    }
    for (int i = 0; i < 100; ++i) {
        auto dependente = std::make_unique<Dependente>("");
        dependente->SetCodigo("21");
        dependente->SetNome("Filho Número " + std::to_string(i));
        f.IncluirDependente(id, std::move(dependente));
    }
    f.SalvarBens(id);
    f.SalvarPagamentos(id);
    f.SalvarDependentes(id);
}

void PreencherRendimentos(IFachadaZirk &f, const IdDeclaracao &id)
{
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
        f.IncluirRendimentoPJ(id, std::move(rendimento), dependentes);
    }
    for (int i = 0; i < 200; ++i) {
        auto lucro = std::make_unique<RendLucrosDividendos>();
        lucro->SetTipo(i % 3 ? "Titular" : "Dependente");
        lucro->SetCNPJ("33000167000101");
        lucro->SetNome("Companhia Aberta " + std::to_string(i) + " S.A.");
        lucro->SetValor(120.3 + i);
        f.IncluirRendLucrosDividendos(id, std::move(lucro), "RendLucrosDividendos");
    }
    f.SalvarRendimentosPJ(id, false);
    f.SalvarRendimentosPJ(id, true);
    f.SalvarRendLucrosDividendos(id, "RendLucrosDividendos");
}

void PreencherMeses(IFachadaZirk &f, const IdDeclaracao &id)
{
    for (int mes = 1; mes <= 12; ++mes) {
        f.RecuperarRendaVariavel(id)->BuscarPorMes(mes)->GetGCComuns().SetMercVistaAcoes(100 * mes);
        f.RecuperarRendaVariavelPlanilha(id)->BuscarPorMes(mes)->SetResutadoLiqMes(10 * mes);
        for (bool dependentes : {false, true}) {
            RendimentoPFExterior *rendimento
                = f.RecuperarRendimentosPFExterior(id, dependentes)->BuscarPorMes(mes);
            rendimento->SetRendPF(500 + mes);
            rendimento->SetCarneLeao(25.5 * mes);
        }
        f.RecuperarReceitasDespesasAR(id)->BuscarPorMes(mes)->SetReceitaBrutaMensal(300 + mes);
        auto especie = Especie();
        especie.SetCPFContribuinte("11144477735");
        f.IncluirVariacaoCambialEspecie(id, especie);
        auto imovel = std::make_unique<BemImovelGanhoCapital>();
        imovel->SetCPFContribuinte("11144477735");
        imovel->SetNumeroItem(mes);
        f.IncluirBemImovel(id, std::move(imovel));
    }
    f.RecuperarRendimentosPFExterior(id, true)->GetCPFDependentes() = {"98765432100", "11144477735"};
    f.SalvarRendaVariavel(id);
    f.SalvarRendaVariavelPlanilha(id);
    f.SalvarRendimentosPFExterior(id, false);
    f.SalvarRendimentosPFExterior(id, true);
    f.SalvarReceitasDespesasAR(id);
    f.SalvarVariacaoCambial(id);
    f.SalvarBensImoveis(id);
}

} // namespace

DeclaracaoPesada::DeclaracaoPesada(const std::vector<std::string> &outrasChaves, bool completa)
    : m_id(Id)
{
    m_id.SetCompleta(completa);
    std::string modelo = (fs::temp_directory_path() / "zirk-bench-XXXXXX").string();
    m_pasta = ::mkdtemp(modelo.data());
    m_dados = (m_pasta / "Dados").string() + "/";
    EscreverDeclaracaoVazia(m_dados, Id.GetIDDeclaracao());
    for (const std::string &chave : outrasChaves)
        EscreverDeclaracaoVazia(m_dados, chave);
    m_fachada = std::make_shared<FachadaZirk>();
    FabricaZirk::MontarFachada(*m_fachada, m_dados);
    PreencherListas(*m_fachada, m_id);
    PreencherRendimentos(*m_fachada, m_id);
    PreencherMeses(*m_fachada, m_id);
}

DeclaracaoPesada::~DeclaracaoPesada()
{
    m_fachada.reset();
    fs::remove_all(m_pasta);
}

} // namespace zirk::bench
