// The index of declarations: whatever the index file holds, the store lists every declaration folder
// on disk exactly once, under its folder's key, and the index it writes reads back as the same list.
#include "ApoioFuzz.h"
#include "ApoioStore.h"

#include "store/declaration/RepositorioZirkXML.h"

#include <algorithm>

using namespace zirk;

namespace {

using Lista = std::vector<std::vector<std::string>>;

Lista Listar(RepositorioZirkXML &store)
{
    Lista lista;
    auto chaves = store.RecuperarIdDeclaracoes();
    for (int i = 0; i < chaves->Quantidade(); ++i)
        lista.push_back(fuzz::Campos(*chaves->GetItem(i)));
    return lista;
}

Lista Listar()
{
    RepositorioZirkXML store(fuzz::DirDados());
    return Listar(store);
}

size_t Contar(const Lista &lista, const std::string &chave)
{
    return static_cast<size_t>(
        std::count_if(lista.begin(), lista.end(), [&](const auto &campos) { return campos[0] == chave; }));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *dados, size_t tamanho)
{
    fuzz::EsvaziarPasta(fuzz::DirDados());
    fuzz::EscreverDeclaracao("A", fuzz::DecComChave("A"));
    fuzz::EscreverDeclaracao("B", fuzz::DecComChave("B"));
    // A copied folder whose file still names its source.
    fuzz::EscreverDeclaracao("C", fuzz::DecComChave("A"));
    fuzz::EscreverArquivo(fuzz::DirDados() + "declaracoes.xml", fuzz::ComoTexto(dados, tamanho));

    Lista primeira = Listar();
    std::vector<std::string> chaves;
    for (const auto &campos : primeira)
        chaves.push_back(campos[0]);
    std::sort(chaves.begin(), chaves.end());
    fuzz::Exigir(chaves == std::vector<std::string> {"A", "B", "C"}, "o índice não lista cada pasta uma vez");
    fuzz::Exigir(Listar() == primeira, "o índice gravado relê outra lista");

    // The same bytes written by another program while this one runs: read again at the next list, the
    // same at every list after it, and this program's own change written over them lists its key once.
    RepositorioZirkXML store(fuzz::DirDados());
    fuzz::EscreverArquivo(fuzz::DirDados() + "declaracoes.xml", fuzz::ComoTexto(dados, tamanho));
    const Lista relida = Listar(store);
    fuzz::Exigir(Listar(store) == relida, "o índice relido muda sem mudar o arquivo");
    store.AtualizarNoIndice(IdDeclaracao("B"));
    fuzz::Exigir(Contar(Listar(store), "B") == 1, "a mudança do programa não ficou uma vez no índice");
    return 0;
}
