// The index of declarations: whatever the index file holds, the store lists every declaration folder
// on disk exactly once, under its folder's key, and the index it writes reads back as the same list.
#include "ApoioFuzz.h"
#include "ApoioStore.h"

#include "store/core/RepositorioZirkXML.h"

#include <algorithm>

using namespace zirk;

namespace {

using Lista = std::vector<std::vector<std::string>>;

Lista Listar()
{
    RepositorioZirkXML store(fuzz::DirDados());
    Lista lista;
    auto chaves = store.RecuperarIdDeclaracoes();
    for (int i = 0; i < chaves->Quantidade(); ++i)
        lista.push_back(fuzz::Campos(*chaves->GetItem(i)));
    return lista;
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
    return 0;
}
