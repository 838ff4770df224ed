#include "operations/delivery/VelixaAdaptor.h"

#include "base/messages/TMsgErro.h"
#include "base/runtime/BibliotecaDinamica.h"
#include "base/settings/ArquivoIni.h"
#include "base/settings/TIni.h"
#include "base/text/NumeroTexto.h"
#include "model/common/Excecoes.h"

#include <array>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>

namespace zirk {

namespace {

using EnviarDeclaracaoEx = int32_t (*)(void *, char *, int32_t, char *, char *);

std::string PastaPadrao()
{
    if (const char *xdg = std::getenv("XDG_CONFIG_HOME"); xdg != nullptr && *xdg != '\0')
        return TIni::NormalizarPasta(xdg);
    const char *home = std::getenv("HOME");
    return TIni::NormalizarPasta(std::string(home != nullptr ? home : ".") + "/.config");
}

bool Existe(const std::string &caminho)
{
    std::error_code erro;
    return std::filesystem::is_regular_file(caminho, erro);
}

// A missing or non-numeric version is accepted: only a number below the least one is refused.
void VerificarVersao(const std::string &versao)
{
    const auto numero = NumeroTexto::TextoParaInteiro(versao);
    if (numero && *numero < VelixaAdaptor::VersaoMinima)
        throw Ezirk(TMsgErro::FmtMsgErr(VelixaAdaptor::VersaoAntiga));
}

// A folder a settings file names by a relative path lies beside that file, wherever the process's
// current folder is: a program folder that holds the transmission program moves with it.
std::string PastaAoLadoDe(const std::string &arquivo, const std::string &pasta)
{
    const std::filesystem::path caminho(pasta);
    if (caminho.is_absolute())
        return TIni::NormalizarPasta(pasta);
    return TIni::NormalizarPasta((std::filesystem::path(arquivo).parent_path() / caminho).string());
}

// Closed once the delivery is done: the library's folder is the current one only while it runs.
BibliotecaDinamica AbrirKorval(const std::string &caminho)
{
    try {
        return BibliotecaDinamica::Abrir(caminho, BibliotecaDinamica::Permanencia::ComOObjeto);
    } catch (const EBibliotecaDinamica &) {
        throw Ezirk(VelixaAdaptor::NaoInstalado);
    }
}

} // namespace

std::string VelixaAdaptor::PastaWindows(const TIni &programa)
{
    ArquivoIni configuracao(programa.GetNomeArquivo());
    configuracao.Carregar();
    if (const auto pasta = configuracao.Ler("Dir", "DirWindows"); pasta && !pasta->empty())
        return PastaAoLadoDe(programa.GetNomeArquivo(), *pasta);
    return PastaPadrao();
}

std::string VelixaAdaptor::CaminhoConfiguracao(const TIni &programa)
{
    return PastaWindows(programa) + ArquivoConfiguracao;
}

bool VelixaAdaptor::Instalado(const TIni &programa)
{
    return Existe(CaminhoConfiguracao(programa));
}

int VelixaAdaptor::TransmitirDeclaracao(const TIni &programa, const std::string &arquivo,
                                        std::string &mensagem, int certificado, void *janela)
{
    if (!Instalado(programa))
        throw Ezirk(NaoInstalado);
    ArquivoIni configuracao(CaminhoConfiguracao(programa));
    configuracao.Carregar();
    VerificarVersao(configuracao.Ler(Secao, "versao").value_or(""));
    const std::string nomePath = configuracao.Ler(Secao, "Path").value_or("");
    if (nomePath.empty())
        throw Ezirk(NaoInstalado);
    const std::string path = PastaAoLadoDe(CaminhoConfiguracao(programa), nomePath);
    const std::string biblioteca = path + NomeBiblioteca;
    if (!Existe(biblioteca))
        throw Ezirk(NaoInstalado);
    // The path must fit the library's buffer whole, its terminating zero included: a cut path would
    // name another file.
    if (arquivo.size() >= TamanhoArquivo)
        throw Ezirk(TMsgErro::FmtMsgErr(CaminhoLongo, {arquivo}));
    // The library runs in its own folder; the program's current folder, where its file dialogs open,
    // is its own again once the library is done.
    std::error_code erro;
    const std::filesystem::path atual = std::filesystem::current_path(erro);
    if (!erro)
        std::filesystem::current_path(path, erro);
    if (erro)
        throw EInOutError("Erro de entrada/saída: não foi possível usar a pasta " + nomePath + ".", 3);
    // A path relative to the folder the program stood in, which is no longer the current one.
    const std::string absoluta = (atual / biblioteca).string();
    const struct VoltarPasta
    {
        std::filesystem::path pasta;
        ~VoltarPasta()
        {
            std::error_code erro;
            std::filesystem::current_path(pasta, erro);
        }
    } voltar {atual};
    const BibliotecaDinamica korval = AbrirKorval(absoluta);
    const auto enviar = korval.Procurar<EnviarDeclaracaoEx>(NomeFuncao);
    if (enviar == nullptr)
        throw Ezirk(NaoInstalado);
    // Zeroed buffers, and each one terminated again after the call whatever the library left.
    std::array<char, TamanhoArquivo> nome {};
    std::array<char, TamanhoMensagem> textoMensagem {};
    std::array<char, TamanhoSegundo> segundo {};
    std::memcpy(nome.data(), arquivo.data(), arquivo.size());
    const int resultado = enviar(janela, nome.data(), certificado, textoMensagem.data(), segundo.data());
    textoMensagem.back() = '\0';
    segundo.back() = '\0';
    mensagem = textoMensagem.data();
    return resultado;
}

} // namespace zirk
