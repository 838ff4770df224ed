// The settings file: what is read and written again reads back the same, and a second write gives
// the same bytes; the settings object reads any file without raising. The accessibility texts, in the
// same format, give a text for any file and key, never raising.
#include "ApoioFuzz.h"

#include "base/settings/ArquivoIni.h"
#include "base/settings/TAcessibilidade.h"
#include "base/settings/TIni.h"

using namespace zirk;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *dados, size_t tamanho)
{
    const std::string pasta = fuzz::PastaTrabalho() + "ini/";
    const std::string caminho = pasta + TIni::NomeArquivo;
    fuzz::EscreverArquivo(caminho, fuzz::ComoTexto(dados, tamanho));
    const TIni configuracao(pasta);
    configuracao.GetEfetuarLog();

    ArquivoIni lido(caminho);
    lido.Carregar();
    fuzz::Exigir(lido.Salvar(), "o arquivo de configuração não foi gravado");
    std::string primeiraGravacao = fuzz::LerArquivo(caminho);
    ArquivoIni relido(caminho);
    relido.Carregar();
    fuzz::Exigir(relido.Salvar(), "o arquivo de configuração não foi gravado de novo");
    fuzz::Exigir(fuzz::LerArquivo(caminho) == primeiraGravacao, "a segunda gravação mudou o arquivo");

    const std::pair<const char *, const char *> chaves[] = {{"DirDados", "Dir"},
                                                            {"DirTabBases", "Dir"},
                                                            {"DirAplicacao", "Dir"},
                                                            {"Excecao", "Excecao"},
                                                            {"Preferencias", "EfetuarLog"}};
    for (auto [secao, chave] : chaves)
        fuzz::Exigir(lido.Ler(secao, chave) == relido.Ler(secao, chave), "um valor mudou na ida e volta");
    fuzz::EscreverArquivo(pasta + TAcessibilidade::NomeArquivo, fuzz::ComoTexto(dados, tamanho));
    const TAcessibilidade textos(pasta);
    for (const char *ficha : {"Bens e Direitos", TAcessibilidade::ChavePendencias, ""})
        fuzz::Exigir(!textos.ObterTexto(ficha, TAcessibilidade::SecaoMensagens).empty(),
                     "um texto de acessibilidade veio vazio");
    return 0;
}
