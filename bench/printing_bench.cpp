// The heavy declaration (1,000 assets, 500 payments, 100 dependants, 300 incomes from legal entities
// of the holder and 100 of the dependants, every month of both monthly tables, 200 profits and
// dividends) described and printed to a PDF file by the declaration report, beside Qt alone writing a
// PDF of as many pages filled with as many lines of text.
#include "facade/FabricaZirk.h"
#include "facade/FachadaZirk.h"
#include "model/declaration/ColecaoRendimentosPF.h"
#include "model/declaration/RendLucrosDividendos.h"
#include "model/declaration/RendPJ.h"
#include "model/declaration/RendimentoPFExterior.h"
#include "printing/declaracao/TfrImpressaoDeclaracao.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPdfWriter>

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace zirk {
namespace {

namespace fs = std::filesystem;

const IdDeclaracao Pesada("bench");

void EscreverDeclaracaoVazia(const fs::path &dados, const std::string &chave)
{
    const char *cabecalho = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>";
    fs::create_directories(dados / chave);
    std::ofstream(dados / chave / ("DEC" + chave + ".xml"))
        << cabecalho << "<Declaracao xmlns=\"urn:zirk2007:declaracao\"><IdDeclaracao IDDeclaracao=\"" << chave
        << "\" Completa=\"true\"/></Declaracao>";
    std::ofstream(dados / chave / ("GC" + chave + ".xml"))
        << cabecalho << "<GanhosCapital xmlns=\"urn:zirk2007:declaracao\"/>";
    std::ofstream(dados / chave / ("VC" + chave + ".xml"))
        << cabecalho << "<VariacaoCambial xmlns=\"urn:zirk2007:declaracao\"/>";
}

void PreencherListas(IFachadaZirk &f)
{
    for (int i = 0; i < 1000; ++i) {
        auto bem = std::make_unique<Bem>();
        bem->SetCodigo(std::to_string(11 + i % 80));
        bem->SetDiscriminacao("Imóvel residencial na Rua das Flores, " + std::to_string(i));
        bem->SetValorAnoAtual(2000.25 + i);
        f.IncluirBem(Pesada, std::move(bem));
    }
    for (int i = 0; i < 500; ++i) {
        auto pagamento = std::make_unique<Pagamento>("");
        pagamento->SetCodigo(i % 2 ? "09" : "10");
        pagamento->SetNome("Hospital Exemplo " + std::to_string(i));
        pagamento->SetValorPago(150.75 + i);
        f.IncluirPagamento(Pesada, std::move(pagamento));
    }
    for (int i = 0; i < 100; ++i) {
        auto dependente = std::make_unique<Dependente>("");
        dependente->SetCodigo("21");
        dependente->SetNome("Filho Número " + std::to_string(i));
        f.IncluirDependente(Pesada, std::move(dependente));
    }
}

void PreencherRendimentos(IFachadaZirk &f)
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
        f.IncluirRendimentoPJ(Pesada, std::move(rendimento), dependentes);
    }
    for (bool dependentes : {false, true}) {
        ColecaoRendimentosPF *meses = f.RecuperarRendimentosPFExterior(Pesada, dependentes);
        for (int mes = 1; mes <= 12; ++mes) {
            meses->BuscarPorMes(mes)->SetRendPF(500 + mes);
            meses->BuscarPorMes(mes)->SetCarneLeao(25.5 * mes);
        }
    }
    f.RecuperarRendimentosPFExterior(Pesada, true)->GetCPFDependentes() = {"98765432100", "11144477735"};
    for (int i = 0; i < 200; ++i) {
        auto lucro = std::make_unique<RendLucrosDividendos>();
        lucro->SetTipo(i % 3 ? "Titular" : "Dependente");
        lucro->SetCNPJ("33000167000101");
        lucro->SetNome("Companhia Aberta " + std::to_string(i) + " S.A.");
        lucro->SetValor(120.3 + i);
        f.IncluirRendLucrosDividendos(Pesada, std::move(lucro), "RendLucrosDividendos");
    }
}

// A data folder of its own with the heavy declaration, made once per run.
class Ambiente
{
public:
    Ambiente()
    {
        std::string modelo = (fs::temp_directory_path() / "zirk-bench-XXXXXX").string();
        pasta = ::mkdtemp(modelo.data());
        const std::string dados = (pasta / "Dados").string() + "/";
        EscreverDeclaracaoVazia(dados, Pesada.GetIDDeclaracao());
        fachada = std::make_shared<FachadaZirk>();
        FabricaZirk::MontarFachada(*fachada, dados);
        PreencherListas(*fachada);
        PreencherRendimentos(*fachada);
    }
    ~Ambiente()
    {
        fachada.reset();
        fs::remove_all(pasta);
    }

    std::string Pdf(const char *nome) const { return (pasta / nome).string(); }

    fs::path pasta;
    std::shared_ptr<FachadaZirk> fachada;
};

Ambiente &ObterAmbiente()
{
    static Ambiente ambiente;
    return ambiente;
}

int paginasDaDeclaracao = 0;

void BM_Declaracao_GravarPdf(benchmark::State &state)
{
    Ambiente &ambiente = ObterAmbiente();
    TfrImpressaoDeclaracao impressao(*ambiente.fachada);
    for (auto _ : state)
        paginasDaDeclaracao = impressao.GravarPdf(Pesada, nullptr, ambiente.Pdf("declaracao.pdf"));
    state.counters["paginas"] = paginasDaDeclaracao;
}
BENCHMARK(BM_Declaracao_GravarPdf)->Unit(benchmark::kMillisecond);

// Qt alone: as many Letter pages as the declaration took, each with 60 lines of text.
void BM_Qt_PdfDeMesmasPaginas(benchmark::State &state)
{
    const Ambiente &ambiente = ObterAmbiente();
    const int paginas = paginasDaDeclaracao > 0 ? paginasDaDeclaracao : 20;
    for (auto _ : state) {
        QPdfWriter pdf(QString::fromStdString(ambiente.Pdf("qt.pdf")));
        pdf.setPageSize(QPageSize(QPageSize::Letter));
        QPainter pintor(&pdf);
        pintor.setFont(QFont("DejaVu Sans", 8));
        const int altura = pdf.height() / 62;
        for (int pagina = 0; pagina < paginas; ++pagina) {
            if (pagina > 0)
                pdf.newPage();
            for (int linha = 0; linha < 60; ++linha)
                pintor.drawText(0, (linha + 1) * altura,
                                QString("Empresa Contratante Número %1 Ltda   11.222.333/0001-81   35.000,50")
                                    .arg(pagina * 60 + linha));
        }
    }
    state.counters["paginas"] = paginas;
}
BENCHMARK(BM_Qt_PdfDeMesmasPaginas)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace zirk

int main(int argc, char **argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QGuiApplication aplicacao(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
