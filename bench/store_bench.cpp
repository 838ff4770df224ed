// Load and save of a declaration document with 1,000 assets, 500 debts and 100 donations through the
// store and its repositories, beside pugixml alone parsing and writing the same file.
#include "bench/comum/TabelaRazoes.h"
#include "store/declaration/BensXML.h"
#include "store/declaration/DividasXML.h"
#include "store/declaration/EleicoesXML.h"
#include "store/declaration/RepositorioZirkXML.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace zirk {
namespace {

namespace fs = std::filesystem;

// The same text names the folder, ends the three file names and fills the IDDeclaracao attribute
// written by Ambiente (Dados/bench/DECbench.xml), so all of them have to change together.
const IdDeclaracao Chave("bench");

// A data folder of its own with one declaration holding the lists, made once per run.
class Ambiente
{
public:
    // Lays down three minimal documents by hand, then has the store's own repositories fill the
    // lists, so the measured file has the form the store itself writes.
    Ambiente()
    {
        // mkdtemp overwrites the six X's in place, which is why the template is a mutable string
        // and not a constant.
        std::string modelo = (fs::temp_directory_path() / "zirk-bench-XXXXXX").string();
        pasta = ::mkdtemp(modelo.data());
        fs::create_directories(pasta / "Dados" / "bench");
        std::string vazio = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>";
        // The stream is a temporary, closed at the end of this statement, so the document is
        // complete on disk before Preencher opens it.
        std::ofstream(pasta / "Dados/bench/DECbench.xml")
            << vazio << "<Declaracao xmlns=\"urn:zirk2007:declaracao\"><IdDeclaracao IDDeclaracao=\"bench\"/>"
            << "<Pagamentos/></Declaracao>";
        std::ofstream(pasta / "Dados/bench/GCbench.xml")
            << vazio << "<GanhosCapital xmlns=\"urn:zirk2007:declaracao\"/>";
        std::ofstream(pasta / "Dados/bench/VCbench.xml")
            << vazio << "<VariacaoCambial xmlns=\"urn:zirk2007:declaracao\"/>";
        Preencher(DirDados());
    }
    // The object is a function-local static, so the folder goes at normal program exit, along with
    // the copy that BM_Pugixml_Salvar leaves in it.
    ~Ambiente() { fs::remove_all(pasta); }

    // Ends in a slash, unlike ArquivoDEC, which gives a complete file path.
    std::string DirDados() const { return (pasta / "Dados").string() + "/"; }
    std::string ArquivoDEC() const { return (pasta / "Dados/bench/DECbench.xml").string(); }

    fs::path pasta;

private:
    // Takes the folder as a parameter because it runs inside the constructor: calling
    // ObterAmbiente from here would re-enter the initialisation of its static.
    static void Preencher(const std::string &dirDados)
    {
        // One store is shared by the three repositories, so their lists go into the same
        // declaration document.
        auto store = std::make_shared<RepositorioZirkXML>(dirDados);
        RepositorioBemXML bens(store);
        RepositorioDividaXML dividas(store);
        RepositorioEleicaoXML doacoes(store);
        bens.Recuperar(Chave, OrdemEntrada);
        dividas.Recuperar(Chave, OrdemEntrada);
        doacoes.Recuperar(Chave, OrdemEntrada);
        for (int i = 0; i < 1000; ++i) {
            auto b = std::make_unique<Bem>();
            // Codes cycle through 11 to 90: i = 79 gives 90 and i = 80 gives 11 again.
            b->SetCodigo(std::to_string(11 + i % 80));
            b->SetDiscriminacao("Imóvel residencial na Rua das Flores, " + std::to_string(i)
                                + ", São Paulo - SP");
            b->SetValorAnoAnterior(1000.5 + i);
            b->SetValorAnoAtual(2000.25 + i);
            bens.Incluir(Chave, std::move(b));
        }
        for (int i = 0; i < 500; ++i) {
            auto d = std::make_unique<Divida>();
            d->SetCodigo("11");
            d->SetDiscriminacao("Banco Exemplo S.A., financiamento imobiliário número " + std::to_string(i));
            d->SetValorAnoAnterior(50000.75 + i);
            // From 45000.1 up, these amounts have no exact binary form, unlike the .5, .25 and .75
            // values used elsewhere, so the lists hold both kinds of number.
            d->SetValorAnoAtual(45000.1 + i);
            dividas.Incluir(Chave, std::move(d));
        }
        for (int i = 0; i < 100; ++i) {
            auto e = std::make_unique<Eleicao>();
            e->SetNI("11222333000181");
            e->SetDescricao("COMITE FINANCEIRO UNICO");
            e->SetValorDoacao(100 + i);
            doacoes.Incluir(Chave, std::move(e));
        }
        // The benchmarks build stores of their own and pugixml reads the file directly, so the
        // lists must reach the disk here.
        bens.Salvar(Chave);
        dividas.Salvar(Chave);
        doacoes.Salvar(Chave);
    }
};

Ambiente &ObterAmbiente()
{
    // Built on the first call, which the benchmarks make before their timed loops, so filling the
    // lists is never measured.
    static Ambiente ambiente;
    return ambiente;
}

// Opening the declaration and reading the three lists into their repositories.
void BM_Store_Carregar(benchmark::State &state)
{
    auto store = std::make_shared<RepositorioZirkXML>(ObterAmbiente().DirDados());
    RepositorioBemXML bens(store);
    RepositorioDividaXML dividas(store);
    RepositorioEleicaoXML doacoes(store);
    for (auto _ : state) {
        // Closing first makes each pass open the declaration anew instead of reusing what the
        // previous pass left loaded; the closing itself is timed.
        store->FecharDeclaracao();
        benchmark::DoNotOptimize(bens.Recuperar(Chave, OrdemEntrada)->Quantidade());
        benchmark::DoNotOptimize(dividas.Recuperar(Chave, OrdemEntrada)->Quantidade());
        benchmark::DoNotOptimize(doacoes.Recuperar(Chave, OrdemEntrada)->Quantidade());
    }
}
BENCHMARK(BM_Store_Carregar)->Unit(benchmark::kMillisecond);

void BM_Pugixml_Carregar(benchmark::State &state)
{
    std::string arquivo = ObterAmbiente().ArquivoDEC();
    for (auto _ : state) {
        // Declared inside the loop, so building and freeing the tree both count in each pass.
        pugi::xml_document documento;
        benchmark::DoNotOptimize(documento.load_file(arquivo.c_str()));
    }
}
BENCHMARK(BM_Pugixml_Carregar)->Unit(benchmark::kMillisecond);

// Saving the assets: their list element rebuilt and the whole file written safely (flushed to the
// disk and renamed over the old one).
void BM_Store_SalvarBens(benchmark::State &state)
{
    auto store = std::make_shared<RepositorioZirkXML>(ObterAmbiente().DirDados());
    RepositorioBemXML bens(store);
    // Read once outside the loop: each pass then saves the same unchanged list, and no reading is
    // timed.
    bens.Recuperar(Chave, OrdemEntrada);
    for (auto _ : state)
        bens.Salvar(Chave);
}
BENCHMARK(BM_Store_SalvarBens)->Unit(benchmark::kMillisecond);

// Each list saved by its repository: three list elements rebuilt, the file written three times.
void BM_Store_SalvarTresListas(benchmark::State &state)
{
    auto store = std::make_shared<RepositorioZirkXML>(ObterAmbiente().DirDados());
    RepositorioBemXML bens(store);
    RepositorioDividaXML dividas(store);
    RepositorioEleicaoXML doacoes(store);
    bens.Recuperar(Chave, OrdemEntrada);
    dividas.Recuperar(Chave, OrdemEntrada);
    doacoes.Recuperar(Chave, OrdemEntrada);
    // The saves stay separate calls, so this shows the cost of saving list by list; no row of the
    // table in main uses it.
    for (auto _ : state) {
        bens.Salvar(Chave);
        dividas.Salvar(Chave);
        doacoes.Salvar(Chave);
    }
}
BENCHMARK(BM_Store_SalvarTresListas)->Unit(benchmark::kMillisecond);

void BM_Pugixml_Salvar(benchmark::State &state)
{
    std::string arquivo = ObterAmbiente().ArquivoDEC();
    pugi::xml_document documento;
    documento.load_file(arquivo.c_str());
    // A separate file in the same folder keeps the declaration that the other benchmarks read
    // untouched while writing to the same file system.
    std::string destino = arquivo + ".pugixml";
    for (auto _ : state)
        benchmark::DoNotOptimize(documento.save_file(destino.c_str(), "", pugi::format_raw));
}
BENCHMARK(BM_Pugixml_Salvar)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace zirk

int main(int argc, char **argv)
{
    // The quoted names repeat those BENCHMARK registers, so renaming a benchmark function means
    // changing its row as well.
    const zirk::bench::TabelaRazoes tabela({
        {"carga das três listas / pugixml lendo", {"BM_Store_Carregar"}, {"BM_Pugixml_Carregar"}, 2.0, ""},
        {"gravar os bens / pugixml gravando", {"BM_Store_SalvarBens"}, {"BM_Pugixml_Salvar"}, 2.0, ""},
    });
    return tabela.Executar(argc, argv);
}
