/*
 * Turns the settings file into folders, a flag and yes/no preferences. Carregar runs once, from
 * the constructor, and fixes the folders and the flag for the object's life. Preferences are not
 * cached: each getter goes through LerPreferencia down to LerTexto, which parses the file again,
 * and each setter goes through GravarPreferencia to GravarLogico, which loads, changes and saves
 * it.
 */
#include "base/settings/TIni.h"

#include "base/files/GravacaoSegura.h"
#include "base/messages/ArgumentoMensagem.h"
#include "base/runtime/Exception.h"
#include "base/settings/ArquivoIni.h"
#include "base/text/NumeroTexto.h"

#include <algorithm>
#include <cerrno>
#include <filesystem>

namespace zirk {

namespace {

constexpr const char *SecaoPreferencias = "Preferencias";

} // namespace

std::string TIni::PastaAtual()
{
    // The error_code overload reports a failure instead of throwing, and "." then stands for the
    // current folder.
    std::error_code erro;
    auto atual = std::filesystem::current_path(erro);
    return erro ? std::string(".") : atual.string();
}

TIni::TIni(const std::string &pastaInicial, GravacaoSegura disco)
    : m_disco(std::move(disco))
{
    Carregar(pastaInicial);
}

std::string TIni::NormalizarPasta(const std::string &pasta)
{
    // "C:\Zirk" becomes "C:/Zirk/". An empty folder stays empty, since a lone '/' would turn it
    // into the root.
    std::string r = pasta;
    std::replace(r.begin(), r.end(), '\\', '/');
    if (!r.empty() && r.back() != '/')
        r += '/';
    return r;
}

void TIni::Carregar(const std::string &pastaInicial)
{
    std::string inicio = NormalizarPasta(pastaInicial);
    m_nomeArquivo = inicio + NomeArquivo;
    // One read for all that is kept from it.
    ArquivoIni arquivo(m_nomeArquivo);
    // Both tests are needed: a missing file also fails to load, but its Recusa is 0, and it gives
    // no notice.
    if (!arquivo.Carregar() && arquivo.Recusa())
        m_aviso = FormatadorMensagem::Formatar(AvisoRecusado,
                                               {m_nomeArquivo, GravacaoSegura::Causa("", arquivo.Recusa())});
    m_excecao = Logico(arquivo.Ler("Excecao", "Status").value_or(""));
    // Defaults come first and the loop replaces only those the file names. Each is independent:
    // with start folder /z, a Dir under DirAplicacao leaves the data folder at /z/Dados/.
    m_dirAplicacao = inicio;
    m_dirDados = inicio + "Dados/";
    m_dirTabBases = inicio + "TabelasBase/";
    for (auto [secao, pasta] :
         {std::pair {"DirAplicacao", &m_dirAplicacao}, std::pair {"DirDados", &m_dirDados},
          std::pair {"DirTabBases", &m_dirTabBases}}) {
        const std::string valor = arquivo.Ler(secao, "Dir").value_or("");
        // A NUL would cut the path short wherever it reached the system: such a value is no folder.
        if (!valor.empty() && valor.find('\0') == std::string::npos)
            *pasta = NormalizarPasta(valor);
    }
}

std::string TIni::LerTexto(const std::string &chave, const std::string &secao) const
{
    ArquivoIni arquivo(m_nomeArquivo);
    // The result can be ignored: a failed load leaves no lines, so Ler finds nothing and the text
    // is empty.
    arquivo.Carregar();
    return arquivo.Ler(secao, chave).value_or("");
}

bool TIni::LerLogico(const std::string &chave, const std::string &secao) const
{
    return Logico(LerTexto(chave, secao));
}

bool TIni::Logico(const std::string &texto)
{
    auto valor = NumeroTexto::TextoParaInteiro(texto);
    return valor.has_value() && *valor != 0;
}

void TIni::GravarLogico(const std::string &chave, const std::string &secao, bool valor)
{
    ArquivoIni arquivo(m_nomeArquivo, m_disco);
    // Loading first keeps the file's other lines, because Salvar writes out only what the object
    // holds. A refused file needs no test here: Salvar fails with the same cause, which becomes
    // the exception below.
    arquivo.Carregar();
    arquivo.Gravar(secao, chave, valor ? "1" : "0");
    if (!arquivo.Salvar())
        throw Exception("Erro gravando o arquivo de configuração " + m_nomeArquivo
                        + GravacaoSegura::Causa("", errno));
}

bool TIni::LerPreferencia(const std::string &chave) const
{
    return LerLogico(chave, SecaoPreferencias);
}

void TIni::GravarPreferencia(const std::string &chave, bool valor)
{
    GravarLogico(chave, SecaoPreferencias, valor);
}

// Each preference's key is spelled out in its getter and again in its setter. The two must match,
// since a key that is not found reads as off, with no error.
bool TIni::GetMostraTelasMensagens() const
{
    return LerPreferencia("MostraTelasMensagens");
}
bool TIni::GetMostraAnimacaoAbertura() const
{
    return LerPreferencia("MostraAnimacaoAbertura");
}
bool TIni::GetMostraAcessibilidade() const
{
    return LerPreferencia("MostraAcessibilidade");
}
bool TIni::GetOrdPagamentoItem() const
{
    return LerPreferencia("OrdPagamentoItem");
}
bool TIni::GetOrdBemItem() const
{
    return LerPreferencia("OrdBemItem");
}
bool TIni::GetOrdDividaItem() const
{
    return LerPreferencia("OrdDividaItem");
}
bool TIni::GetOrdPorCPF() const
{
    return LerPreferencia("OrdPorCPF");
}
bool TIni::GetOrdDescendente() const
{
    return LerPreferencia("OrdDescendente");
}
// This preference and EfetuarLog have getters only; the class offers no call that writes them.
bool TIni::GetPendenciaAberta() const
{
    return LerPreferencia("PendenciaAberta");
}
bool TIni::GetEfetuarLog() const
{
    return LerPreferencia("EfetuarLog");
}

// Every setter rewrites the whole file and can raise, so of several calls in a row the earlier
// ones stay saved when a later one fails.
void TIni::SetMostraTelasMensagens(bool valor)
{
    GravarPreferencia("MostraTelasMensagens", valor);
}
void TIni::SetMostraAnimacaoAbertura(bool valor)
{
    GravarPreferencia("MostraAnimacaoAbertura", valor);
}
void TIni::SetMostraAcessibilidade(bool valor)
{
    GravarPreferencia("MostraAcessibilidade", valor);
}
void TIni::SetOrdPagamentoItem(bool valor)
{
    GravarPreferencia("OrdPagamentoItem", valor);
}
void TIni::SetOrdBemItem(bool valor)
{
    GravarPreferencia("OrdBemItem", valor);
}
void TIni::SetOrdDividaItem(bool valor)
{
    GravarPreferencia("OrdDividaItem", valor);
}
void TIni::SetOrdPorCPF(bool valor)
{
    GravarPreferencia("OrdPorCPF", valor);
}
void TIni::SetOrdDescendente(bool valor)
{
    GravarPreferencia("OrdDescendente", valor);
}

} // namespace zirk
