// The delivery file of the heavy declaration written through the text-format repository: the
// records assembled, normalised, hashed, the header sealed, the receipt summary added, the file
// written and the declaration stored as delivered. Beside it, the floor of the same work: the CRC-32
// chain over the same lines and a raw write of them; and a second floor that writes them as durably
// as the program must (a temporary file flushed to the disk and renamed over the old one, the folder
// flushed after), since on most disks that wait is most of the delivery's wall time.
#include "bench/comum/DeclaracaoPesada.h"
#include "bench/comum/TabelaRazoes.h"
#include "model/declaration/CadastroDeclaracoes.h"
#include "model/declaration/Declaracao.h"
#include "operations/delivery/EntregaDeclaracao.h"
#include "textformat/checksum/HashAdaptor.h"
#include "textformat/declaration/RepositorioDeclaracaoCentralTXT.h"

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iterator>

namespace zirk {
namespace {

using bench::DeclaracaoPesada;

const std::string Cpf = "12345678909";

// The heavy declaration, its key given the taxpayer's CPF that names the delivery file's lines.
DeclaracaoPesada &ObterAmbiente()
{
    static DeclaracaoPesada ambiente;
    static const bool comCpf = [] {
        ambiente.Fachada()
            .Cadastro<CadastroDeclaracoes>()
            .RecuperarDeclaracao(DeclaracaoPesada::Id)
            ->GetIdDeclaracao()
            .SetCPF(Cpf);
        return true;
    }();
    benchmark::DoNotOptimize(comCpf);
    return ambiente;
}

std::string Entrega()
{
    return ObterAmbiente().Caminho(Cpf + "-ZIRK-2007-2006-ORIGI.DEC");
}

void GravarEntrega()
{
    EntregaDeclaracao::Gravar(ObterAmbiente().FachadaCompartilhada(), DeclaracaoPesada::Id, Entrega());
}

void BM_Entrega_GravarParaEntrega(benchmark::State &state)
{
    ObterAmbiente();
    for (auto _ : state)
        GravarEntrega();
}
BENCHMARK(BM_Entrega_GravarParaEntrega)->Unit(benchmark::kMillisecond);

// The backup copy: the same records without the hash chain, the receipt summary and the store.
void BM_Entrega_GravarComoCopia(benchmark::State &state)
{
    DeclaracaoPesada &ambiente = ObterAmbiente();
    Declaracao &declaracao
        = *ambiente.Fachada().Cadastro<CadastroDeclaracoes>().RecuperarDeclaracao(DeclaracaoPesada::Id);
    const std::string copia = ambiente.Caminho(Cpf + "-ZIRK-2007-2006-ORIGI.DBK");
    for (auto _ : state) {
        RepositorioDeclaracaoCentralTXT repositorio(DocumentoTXT::TipoDeclaracao, copia, {},
                                                    ambiente.FachadaCompartilhada());
        repositorio.GravarComoCopia(declaracao);
    }
}
BENCHMARK(BM_Entrega_GravarComoCopia)->Unit(benchmark::kMillisecond);

// The lines of the delivery file as written, with their line ends.
std::string LinhasDaEntrega()
{
    GravarEntrega();
    std::ifstream arquivo(Entrega(), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(arquivo), std::istreambuf_iterator<char>());
}

// The CRC-32 chain over the lines of the file, each without its line end.
void EncadearLinhas(const std::string &conteudo)
{
    uint32_t semente = 0;
    for (size_t inicio = 0, fim; (fim = conteudo.find("\r\n", inicio)) != std::string::npos; inicio = fim + 2)
        HashAdaptor::CRC32(conteudo.data() + inicio, static_cast<int>(fim - inicio), semente);
    benchmark::DoNotOptimize(semente);
}

void Contar(benchmark::State &state, const std::string &conteudo)
{
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * conteudo.size()));
    state.counters["linhas"] = static_cast<double>(std::count(conteudo.begin(), conteudo.end(), '\n'));
}

void BM_CRC32_EGravacaoCrua(benchmark::State &state)
{
    const std::string conteudo = LinhasDaEntrega();
    const std::string destino = Entrega() + ".cru";
    for (auto _ : state) {
        EncadearLinhas(conteudo);
        std::FILE *arquivo = std::fopen(destino.c_str(), "wb");
        std::fwrite(conteudo.data(), 1, conteudo.size(), arquivo);
        std::fclose(arquivo);
    }
    Contar(state, conteudo);
}
BENCHMARK(BM_CRC32_EGravacaoCrua)->Unit(benchmark::kMillisecond);

// The same chain, then the lines written as the program's safe write does it, with nothing else:
// a new file beside the old one, flushed to the disk, renamed over it, and the folder flushed.
void BM_CRC32_EGravacaoDuravel(benchmark::State &state)
{
    const std::string conteudo = LinhasDaEntrega();
    const int pasta = ::open(ObterAmbiente().Caminho("").c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    const std::string nome = Cpf + "-ZIRK-2007-2006-ORIGI.DEC.duravel";
    const std::string temporario = "." + nome + ".tmp";
    for (auto _ : state) {
        EncadearLinhas(conteudo);
        const int arquivo
            = ::openat(pasta, temporario.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        const bool escrito = arquivo >= 0
            && ::write(arquivo, conteudo.data(), conteudo.size()) == static_cast<ssize_t>(conteudo.size())
            && ::fsync(arquivo) == 0;
        if (arquivo >= 0)
            ::close(arquivo);
        if (!escrito || ::renameat(pasta, temporario.c_str(), pasta, nome.c_str()) != 0) {
            state.SkipWithError("gravação durável falhou");
            break;
        }
        ::fsync(pasta);
    }
    ::close(pasta);
    Contar(state, conteudo);
}
BENCHMARK(BM_CRC32_EGravacaoDuravel)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace zirk

int main(int argc, char **argv)
{
    const zirk::bench::TabelaRazoes tabela({
        {"arquivo de entrega / CRC-32 e gravação crua",
         {"BM_Entrega_GravarParaEntrega"},
         {"BM_CRC32_EGravacaoCrua"},
         3.0,
         ""},
        {"cópia de segurança / CRC-32 e gravação crua",
         {"BM_Entrega_GravarComoCopia"},
         {"BM_CRC32_EGravacaoCrua"},
         3.0,
         ""},
        // The same two against a floor that waits for the disk as they must.
        {"entrega / CRC-32 e gravação durável",
         {"BM_Entrega_GravarParaEntrega"},
         {"BM_CRC32_EGravacaoDuravel"},
         3.0,
         ""},
        {"cópia / CRC-32 e gravação durável",
         {"BM_Entrega_GravarComoCopia"},
         {"BM_CRC32_EGravacaoDuravel"},
         3.0,
         ""},
    });
    return tabela.Executar(argc, argv);
}
