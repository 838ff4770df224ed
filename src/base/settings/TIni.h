#pragma once

#include "base/files/GravacaoSegura.h"

#include <memory>
#include <string>

namespace zirk {

// The program's settings: the three folders and the exception flag, read once when the object is
// made, and ten yes/no preferences read from and written to the file at every call. A missing or
// unreadable file gives the defaults; a preference that cannot be written raises Exception naming
// the file and the cause, so that a choice is never lost in silence. The composition root makes the
// program's settings from the start folder and hands them down; a copy reads and writes the same
// file, so a window may keep one. Settings made with no folder have no file: every preference is
// off, and writing one raises. The settings also carry the disk the program writes on (Disco): the
// real one in the program's, which every writer below is handed from them; a test's settings may
// carry a disk that fails.
class TIni
{
public:
    static constexpr const char *NomeArquivo = "ZIRK2007.INI";

    // The settings of the file in the given start folder, written, as every file of the program, on
    // the disk `disco`.
    explicit TIni(const std::string &pastaInicial, GravacaoSegura disco = {});
    // No file: the defaults.
    TIni() = default;

    // The folder the program was started in, where its settings file is.
    static std::string PastaAtual();
    // A settings file refused for what it is (too large, or no regular file): the program goes on with
    // the defaults, and the person is told so once.
    static constexpr const char *AvisoRecusado
        = "O arquivo de configuração %s não foi lido%s. O programa usa as pastas e as preferências "
          "de sempre, e o arquivo foi deixado como está.";
    // AvisoRecusado with the file and the cause when the file was refused as the settings were made;
    // empty otherwise.
    const std::string &AvisoDeLeitura() const { return m_aviso; }

    bool GetExcecao() const { return m_excecao; }
    // Folders end in '/'.
    const std::string &GetDirAplicacao() const { return m_dirAplicacao; }
    // The program's base folder, which holds GRAVADAS and TRANSMITIDAS: the application folder up
    // to its last separator.
    std::string GetPastaBase() const
    {
        return m_dirAplicacao.substr(0, m_dirAplicacao.find_last_of("/\\") + 1);
    }
    const std::string &GetDirDados() const { return m_dirDados; }
    const std::string &GetDirTabBases() const { return m_dirTabBases; }
    const std::string &GetNomeArquivo() const { return m_nomeArquivo; }
    // The disk the program's files are written on.
    const GravacaoSegura &Disco() const { return m_disco; }

    bool GetMostraTelasMensagens() const;
    bool GetMostraAnimacaoAbertura() const;
    bool GetMostraAcessibilidade() const;
    bool GetOrdPagamentoItem() const;
    bool GetOrdBemItem() const;
    bool GetOrdDividaItem() const;
    bool GetOrdPorCPF() const;
    bool GetOrdDescendente() const;
    bool GetPendenciaAberta() const;
    bool GetEfetuarLog() const;

    void SetMostraTelasMensagens(bool valor);
    void SetMostraAnimacaoAbertura(bool valor);
    void SetMostraAcessibilidade(bool valor);
    void SetOrdPagamentoItem(bool valor);
    void SetOrdBemItem(bool valor);
    void SetOrdDividaItem(bool valor);
    void SetOrdPorCPF(bool valor);
    void SetOrdDescendente(bool valor);

    // A folder as typed in the file: '\' read as '/', the separator appended when missing.
    static std::string NormalizarPasta(const std::string &pasta);

private:
    void Carregar(const std::string &pastaInicial);

    std::string LerTexto(const std::string &chave, const std::string &secao) const;
    bool LerLogico(const std::string &chave, const std::string &secao) const;
    // A yes/no value as the file holds it: any integer but 0 is yes; anything else, no.
    static bool Logico(const std::string &texto);
    void GravarLogico(const std::string &chave, const std::string &secao, bool valor);
    bool LerPreferencia(const std::string &chave) const;
    void GravarPreferencia(const std::string &chave, bool valor);

    bool m_excecao = false;
    std::string m_dirAplicacao;
    std::string m_dirDados;
    std::string m_dirTabBases;
    std::string m_nomeArquivo;
    std::string m_aviso;
    GravacaoSegura m_disco;
};

} // namespace zirk
