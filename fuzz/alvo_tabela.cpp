// The reference-table files: a table that loads is written back and must load again with the same
// rows; a damaged one fails with EInOutBasesError and nothing else. The first byte of the input picks
// the table, the rest is its file.
#include "ApoioFuzz.h"

#include "model/common/Excecoes.h"
#include "model/tables/RepositorioTabelasArquivo.h"

#include <functional>
#include <vector>

using namespace zirk;

namespace {

using Linhas = std::vector<std::vector<std::string>>;

// Copies the rows into plain strings, in list order, so they can be compared after the repository
// is gone.
Linhas Elementos(const IteratorTabela &tabela)
{
    Linhas linhas;
    for (const ElementoTabela *e : tabela->GetLista())
        linhas.push_back({e->GetCodigo(), e->GetDescricao()});
    return linhas;
}

Linhas Representacoes(const IteratorRepresentacao &tabela)
{
    Linhas linhas;
    for (const Representacao *r : tabela->GetLista())
        linhas.push_back({r->GetCodigo(), r->GetCidade(), r->GetPais(), r->GetRepresentacao()});
    return linhas;
}

struct Tabela
{
    const char *arquivo;
    std::function<Linhas(RepositorioTabelasArquivo &)> ler;
    std::function<void(RepositorioTabelasArquivo &)> salvar;
};

// The position in this array is what the input's first byte selects, so reordering or adding
// entries changes the table an existing input reaches.
const Tabela Tabelas[] = {
    {"UFs.txt", [](RepositorioTabelasArquivo &r) { return Elementos(r.RecuperarUFs()); },
     [](RepositorioTabelasArquivo &r) {
         r.SalvarUFs();
     }},
    {"TipoBens.txt", [](RepositorioTabelasArquivo &r) { return Elementos(r.RecuperarTipoBens()); },
     [](RepositorioTabelasArquivo &r) {
         r.SalvarTipoBens();
     }},
    {"Representacoes.txt",
     [](RepositorioTabelasArquivo &r) { return Representacoes(r.RecuperarRepresentacoes()); },
     [](RepositorioTabelasArquivo &r) {
         r.SalvarRepresentacoes();
     }},
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *dados, size_t tamanho)
{
    // With no first byte there is no table to pick, and tamanho - 1 would wrap around to a huge
    // size.
    if (tamanho == 0)
        return 0;
    // With three tables, a first byte of 4 gives 4 % 3 = 1, TipoBens.txt.
    const Tabela &tabela = Tabelas[dados[0] % std::size(Tabelas)];
    fuzz::PastaTrabalho();
    fuzz::EscreverArquivo(fuzz::DirTabelas() + tabela.arquivo, fuzz::ComoTexto(dados + 1, tamanho - 1));
    Linhas lidas;
    {
        RepositorioTabelasArquivo repositorio(fuzz::DirTabelas());
        try {
            // Only this first read may throw EInOutBasesError; the same exception from salvar or
            // from the second read escapes and fails the run.
            lidas = tabela.ler(repositorio);
        } catch (const EInOutBasesError &) {
            return 0;
        }
        tabela.salvar(repositorio);
    }
    // A new repository makes the second read depend on the written file, not on anything the first
    // one may still hold.
    RepositorioTabelasArquivo novo(fuzz::DirTabelas());
    // The comparison covers row count, row order and each column copied.
    fuzz::Exigir(tabela.ler(novo) == lidas, "a tabela gravada não relê as mesmas linhas");
    return 0;
}
