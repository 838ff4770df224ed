#pragma once

#include "base/settings/ArquivoIni.h"
#include "base/settings/TIni.h"
#include "common/PastaTemporaria.h"
#include "operations/delivery/VelixaAdaptor.h"

#include <filesystem>
#include <string>

namespace zirk::teste {

// The transmission program installed in temporary folders: a folder standing for the Windows folder
// with "Velixa.ini", which the settings given name (key DirWindows), and the program's folder with the
// stand-in library, its signing key (the same as the program's, `chave`) and its control file. The
// settings' folder and the current folder are given back at the end, since a transmission leaves the
// program's folder current.
class InstalacaoVelixa
{
public:
    explicit InstalacaoVelixa(const TIni &configuracao, const std::string &chave = "chave de teste")
        : m_configuracao(configuracao.GetNomeArquivo())
        , m_atual(std::filesystem::current_path())
    {
        m_configuracao.Carregar();
        m_pastaAnterior = m_configuracao.Ler(Dir, DirWindows).value_or("");
        NomearPastaWindows(windows.Texto());
        std::filesystem::copy_file(ZIRK_KORVAL21, programa / VelixaAdaptor::NomeBiblioteca);
        programa.Escrever("PLIXOR32.INI", "[Assinatura]\r\nChave=" + chave + "\r\n");
        EscreverConfiguracao("200702");
        Relogio("30/04/2007 10:00:00");
    }
    ~InstalacaoVelixa()
    {
        NomearPastaWindows(m_pastaAnterior);
        std::error_code erro;
        std::filesystem::current_path(m_atual, erro);
    }
    InstalacaoVelixa(const InstalacaoVelixa &) = delete;
    InstalacaoVelixa &operator=(const InstalacaoVelixa &) = delete;

    void EscreverConfiguracao(const std::string &versao) const
    {
        windows.Escrever(VelixaAdaptor::ArquivoConfiguracao,
                         "[Velixa]\r\nPath=" + programa.Caminho().string() + "\r\nversao=" + versao + "\r\n");
    }
    // The stand-in's clock and, when given, its refusal.
    void Relogio(const std::string &data, const std::string &recusa = "") const
    {
        std::string controle = "[Korval]\r\nData=" + data + "\r\n";
        if (!recusa.empty())
            controle += "Recusar=" + recusa + "\r\n";
        programa.Escrever("KORVAL21.INI", controle);
    }
    // The stand-in reports the delivery but leaves its receipt "ausente" (none) or "danificado" (cut
    // inside its reception record).
    void Recibo(const std::string &estado) const
    {
        programa.Escrever("KORVAL21.INI",
                          "[Korval]\r\nData=30/04/2007 10:00:00\r\nRecibo=" + estado + "\r\n");
    }
    std::filesystem::path Biblioteca() const { return programa / VelixaAdaptor::NomeBiblioteca; }

    PastaTemporaria windows;
    PastaTemporaria programa;

private:
    static constexpr const char *Dir = "Dir";
    static constexpr const char *DirWindows = "DirWindows";

    // Empty: the key left empty, which the program reads as none.
    void NomearPastaWindows(const std::string &pasta)
    {
        m_configuracao.Gravar(Dir, DirWindows, pasta);
        m_configuracao.Salvar();
    }

    ArquivoIni m_configuracao;
    std::string m_pastaAnterior;
    std::filesystem::path m_atual;
};

} // namespace zirk::teste
