#pragma once

#include <string>

namespace zirk {

class TIni;

// The one place that knows the tax authority's transmission program: its settings file "Velixa.ini"
// (section Velixa: Path, its folder; versao, year and month of the version) in the folder that stands
// for the Windows folder, its library loaded from Path at run time, and the call of its export
// EnviarDeclaracaoEx. Nothing here opens a network connection: the library delivers.
//
// The folder that stands for the Windows folder: the key DirWindows of section Dir of the program's
// settings file; without it, $XDG_CONFIG_HOME, else $HOME/.config. A relative DirWindows lies beside
// the settings file, and a relative Path beside "Velixa.ini".
class VelixaAdaptor
{
public:
    static constexpr const char *ArquivoConfiguracao = "Velixa.ini";
    static constexpr const char *Secao = "Velixa";
    static constexpr const char *NomeBiblioteca = "libkorval21.so";
    static constexpr const char *NomeFuncao = "EnviarDeclaracaoEx";
    static constexpr int VersaoMinima = 200702;
    static constexpr int TamanhoArquivo = 260;
    static constexpr int TamanhoMensagem = 1024;
    static constexpr int TamanhoSegundo = 128;
    static constexpr int Entregue = 0;
    static constexpr int EntregueComMulta = 2;

    static constexpr const char *NaoInstalado
        = "O Velixamar não está instalado no seu computador. Acesse o site da Dravona e faça um download "
          "do programa e instale-o";
    static constexpr const char *VersaoAntiga
        = "A versão do Velixamar instalada em seu computador não transmite declarações de ZIRK 2007.%l "
          "Acesse o site da Dravona e faça um download da nova versão do programa Velixamar e instale-o.";
    static constexpr const char *CaminhoLongo
        = "O caminho do arquivo da declaração é longo demais para o Velixamar (até 259 caracteres): %s";

    // The transmission program's settings file exists (its folder named by the program's settings).
    static bool Instalado(const TIni &programa);
    // Hands the delivery file to the library; the message the library wrote comes back in `mensagem`
    // also on success. Returns the library's result: 0 delivered, 2 delivered late, else refused.
    // Raises Ezirk with NaoInstalado or VersaoAntiga, with CaminhoLongo for a path that does not fit
    // the library's buffer, and EInOutError when Path cannot be made the current folder, which it is
    // while the library runs; the program's current folder is given back afterwards.
    static int TransmitirDeclaracao(const TIni &programa, const std::string &arquivo, std::string &mensagem,
                                    int certificado, void *janela);

    // The folder standing for the Windows folder, ending in '/': the one the settings name, or the
    // default.
    static std::string PastaWindows(const TIni &programa);

private:
    static std::string CaminhoConfiguracao(const TIni &programa);
};

} // namespace zirk
