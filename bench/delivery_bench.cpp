// The delivery file of the heavy declaration (1,000 assets, 500 payments, 100 dependants, every month
// of every monthly sheet and of the demonstratives) written through the text-format repository: the
// records assembled, normalised, hashed, the header sealed, the receipt summary added, the file
// written and the declaration stored as delivered. Beside it, the floor of the same work: the CRC-32
// chain over the same lines and a raw write of them.
#include "DeclaracaoPesada.h"
#include "facade/FabricaZirk.h"
#include "facade/FachadaZirk.h"
#include "model/declaration/Declaracao.h"
#include "textformat/HashAdaptor.h"
#include "textformat/RepositorioDeclaracaoCentralTXT.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace zirk {
namespace {

namespace fs = std::filesystem;

IdDeclaracao ChavePesada()
{
    IdDeclaracao id("12345678909");
    id.SetCPF("12345678909");
    id.SetNome("Contribuinte de Teste");
    id.SetCompleta(true);
    return id;
}

const IdDeclaracao Pesada = ChavePesada();

// A data folder of its own with the heavy declaration, made once per run; the delivery files are
// written beside it.
class Ambiente
{
public:
    Ambiente()
    {
        std::string modelo = (fs::temp_directory_path() / "zirk-bench-XXXXXX").string();
        pasta = ::mkdtemp(modelo.data());
        dados = (pasta / "Dados").string() + "/";
        bench::EscreverDeclaracaoVazia(dados, Pesada);
        fachada = std::make_shared<FachadaZirk>();
        FabricaZirk::MontarFachada(*fachada, dados);
        bench::PreencherDeclaracaoPesada(*fachada, Pesada);
        entrega = (pasta / "12345678909-ZIRK-2007-2006-ORIGI.DEC").string();
    }
    ~Ambiente()
    {
        fachada.reset();
        fs::remove_all(pasta);
    }

    fs::path pasta;
    std::string dados;
    std::string entrega;
    std::shared_ptr<FachadaZirk> fachada;
};

Ambiente &ObterAmbiente()
{
    static Ambiente ambiente;
    return ambiente;
}

void BM_Entrega_GravarParaEntrega(benchmark::State &state)
{
    const Ambiente &ambiente = ObterAmbiente();
    for (auto _ : state) {
        RepositorioDeclaracaoCentralTXT repositorio(DocumentoTXT::TipoDeclaracao, ambiente.entrega, {},
                                                    ambiente.fachada);
        repositorio.GravarParaEntrega(Pesada);
    }
}
BENCHMARK(BM_Entrega_GravarParaEntrega)->Unit(benchmark::kMillisecond);

// The backup copy: the same records without the hash chain, the receipt summary and the store.
void BM_Entrega_GravarComoCopia(benchmark::State &state)
{
    const Ambiente &ambiente = ObterAmbiente();
    Declaracao &declaracao = *ambiente.fachada->RecuperarDeclaracao(Pesada);
    const std::string copia = (ambiente.pasta / "12345678909-ZIRK-2007-2006-ORIGI.DBK").string();
    for (auto _ : state) {
        RepositorioDeclaracaoCentralTXT repositorio(DocumentoTXT::TipoDeclaracao, copia, {},
                                                    ambiente.fachada);
        repositorio.GravarComoCopia(declaracao);
    }
}
BENCHMARK(BM_Entrega_GravarComoCopia)->Unit(benchmark::kMillisecond);

// The lines of the delivery file as written, with their line ends.
std::string LinhasDaEntrega()
{
    const Ambiente &ambiente = ObterAmbiente();
    if (!fs::exists(ambiente.entrega))
        RepositorioDeclaracaoCentralTXT(DocumentoTXT::TipoDeclaracao, ambiente.entrega, {}, ambiente.fachada)
            .GravarParaEntrega(Pesada);
    std::ifstream arquivo(ambiente.entrega, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(arquivo), std::istreambuf_iterator<char>());
}

void BM_CRC32_EGravacaoCrua(benchmark::State &state)
{
    const std::string conteudo = LinhasDaEntrega();
    const std::string destino = ObterAmbiente().entrega + ".cru";
    for (auto _ : state) {
        uint32_t semente = 0;
        for (size_t inicio = 0, fim; (fim = conteudo.find("\r\n", inicio)) != std::string::npos;
             inicio = fim + 2)
            HashAdaptor::CRC32(conteudo.data() + inicio, static_cast<int>(fim - inicio), semente);
        benchmark::DoNotOptimize(semente);
        std::FILE *arquivo = std::fopen(destino.c_str(), "wb");
        std::fwrite(conteudo.data(), 1, conteudo.size(), arquivo);
        std::fclose(arquivo);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * conteudo.size()));
    state.counters["linhas"] = static_cast<double>(std::count(conteudo.begin(), conteudo.end(), '\n'));
}
BENCHMARK(BM_CRC32_EGravacaoCrua)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace zirk
