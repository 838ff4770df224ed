/*
 * Parses an INI file into a list of lines, answers lookups from that list and writes it back
 * whole. Carregar fills m_linhas with views into m_texto, and both Ler and Gravar find their line
 * through AcharChave. Gravar changes memory only, and nothing reaches the disk until Salvar.
 * Carregar drops earlier changes, so the order for an edit is Carregar, Gravar, Salvar.
 */
#include "base/settings/ArquivoIni.h"

#include "base/files/LeituraArquivo.h"
#include "base/text/Cp1252.h"
#include "base/text/Texto.h"

#include <cerrno>

namespace zirk {

ArquivoIni::ArquivoIni(std::string caminho, GravacaoSegura disco)
    : m_caminho(std::move(caminho))
    , m_disco(std::move(disco))
{
}

bool ArquivoIni::Carregar()
{
    m_linhas.clear();
    m_novos.clear();
    m_texto.clear();
    m_recusa = 0;
    std::string bytes;
    if (!LeituraArquivo::LerTudo(m_caminho, bytes, LeituraArquivo::Ligacao::Seguir, TamanhoMaximo)) {
        // A missing file is no refusal: m_recusa stays 0 and Salvar can still create the file.
        if (LeituraArquivo::Recusado(errno))
            m_recusa = errno;
        return false;
    }
    // A file that is valid UTF-8 (as the set-up script writes it) is read and written back as UTF-8;
    // any other is in code page 1252, whose line ends are the same bytes.
    m_utf8 = Texto::EhUtf8(bytes);
    m_texto = m_utf8 ? std::move(bytes) : Cp1252::ParaUtf8(bytes);
    const std::vector<std::string_view> brutas = LeituraArquivo::SepararLinhas(m_texto);
    m_linhas.reserve(brutas.size());
    std::string_view secaoAtual;
    for (std::string_view bruta : brutas) {
        Linha &linha = m_linhas.emplace_back();
        linha.texto = bruta;
        const std::string_view aparada = Texto::Aparado(bruta);
        // The length test comes first because front() and back() need a non-empty view. "[ Geral
        // ]" gives the section "Geral".
        if (aparada.size() >= 2 && aparada.front() == '[' && aparada.back() == ']') {
            secaoAtual = Texto::Aparado(aparada.substr(1, aparada.size() - 2));
            linha.secao = secaoAtual;
        } else if (auto igual = aparada.find('=');
                   igual != std::string::npos && aparada[0] != ';' && !secaoAtual.empty()) {
            // The first '=' splits the line, so "a=b=c" gives key "a" and value "b=c".
            linha.chave = Texto::Aparado(aparada.substr(0, igual));
            linha.valor = Texto::Aparado(aparada.substr(igual + 1));
            linha.secao = secaoAtual;
        }
    }
    return true;
}

bool ArquivoIni::Salvar() const
{
    if (m_recusa) {
        errno = m_recusa;
        return false;
    }
    std::string saida;
    saida.reserve(m_texto.size() + 64);
    // Key lines are rebuilt from their parts, so "a = 1" goes back as "a=1".
    for (const Linha &linha : m_linhas) {
        std::string texto = linha.chave.empty() ? std::string(linha.texto)
                                                : std::string(linha.chave) + "=" + std::string(linha.valor);
        saida += m_utf8 ? texto : Cp1252::DeUtf8(texto);
        saida += "\r\n";
    }
    return m_disco.GravarArquivo(m_caminho, saida);
}

std::string_view ArquivoIni::Guardar(const std::string &texto)
{
    // A deque never moves its elements when it grows at the end, so views handed out earlier stay
    // valid.
    return m_novos.emplace_back(texto);
}

int ArquivoIni::AcharChave(const std::string &secao, const std::string &chave) const
{
    // With duplicate keys the first one wins, for reading and for writing.
    for (size_t i = 0; i < m_linhas.size(); ++i)
        if (!m_linhas[i].chave.empty() && Texto::IguaisSemCaixa(m_linhas[i].secao, secao)
            && Texto::IguaisSemCaixa(m_linhas[i].chave, chave))
            return static_cast<int>(i);
    return -1;
}

int ArquivoIni::AcharFimSecao(const std::string &secao) const
{
    // One past the section's last header or key line: with [A], x=1, a blank line and [B], section
    // A gives 2, so a new key lands above the blank line. An absent section gives -1.
    int fim = -1;
    bool dentro = false;
    for (size_t i = 0; i < m_linhas.size(); ++i) {
        const Linha &l = m_linhas[i];
        bool cabecalho = !l.secao.empty() && l.chave.empty();
        if (cabecalho)
            dentro = Texto::IguaisSemCaixa(l.secao, secao);
        if (dentro && (cabecalho || !l.chave.empty()))
            fim = static_cast<int>(i) + 1;
    }
    return fim;
}

std::optional<std::string> ArquivoIni::Ler(const std::string &secao, const std::string &chave) const
{
    int i = AcharChave(secao, chave);
    if (i < 0)
        return std::nullopt;
    return std::string(m_linhas[i].valor);
}

void ArquivoIni::Gravar(const std::string &secao, const std::string &chave, const std::string &valor)
{
    if (int i = AcharChave(secao, chave); i >= 0) {
        m_linhas[i].valor = Guardar(valor);
        return;
    }
    Linha nova;
    nova.secao = Guardar(secao);
    nova.chave = Guardar(chave);
    nova.valor = Guardar(valor);
    int fim = AcharFimSecao(secao);
    if (fim < 0) {
        Linha cabecalho;
        cabecalho.secao = nova.secao;
        cabecalho.texto = Guardar("[" + secao + "]");
        m_linhas.push_back(cabecalho);
        m_linhas.push_back(nova);
    } else {
        m_linhas.insert(m_linhas.begin() + fim, nova);
    }
}

} // namespace zirk
