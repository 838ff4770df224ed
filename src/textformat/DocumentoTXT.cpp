#include "textformat/DocumentoTXT.h"

#include "model/common/Cp1252.h"
#include "model/common/Excecoes.h"
#include "model/common/Formatador.h"
#include "model/common/GravacaoSegura.h"
#include "model/common/LeituraArquivo.h"
#include "model/common/Texto.h"
#include "textformat/ArquivosEntrega.h"

#include <cerrno>
#include <filesystem>
#include <utility>

namespace zirk {

namespace {

namespace fs = std::filesystem;

std::string NomeSemPasta(const std::string &caminho)
{
    const size_t barra = caminho.find_last_of("/\\");
    return barra == std::string::npos ? caminho : caminho.substr(barra + 1);
}

} // namespace

DocumentoTXT::DocumentoTXT(int tipo, std::string nomeArquivo, Progresso progresso, GravacaoSegura disco)
    : m_tipo(tipo)
    , m_nomeArquivo(std::move(nomeArquivo))
    , m_progresso(std::move(progresso))
    , m_disco(std::move(disco))
{
}

void DocumentoTXT::Avancar() const
{
    if (m_progresso)
        m_progresso();
}

void DocumentoTXT::Ler()
{
    std::string bytes;
    if (!LeituraArquivo::LerTudo(m_nomeArquivo, bytes))
        throw EInvalido("Arquivo de leitura inválido - " + m_nomeArquivo);
    // A line ends at CRLF or at a lone LF; the last one may lack its terminator. Not
    // LeituraArquivo::SepararLinhas: a CR that closes the file with no LF after it stays in the last
    // line here, where the shared splitter drops it.
    size_t inicio = 0;
    while (inicio < bytes.size()) {
        size_t fim = bytes.find('\n', inicio);
        size_t proximo = fim == std::string::npos ? bytes.size() : fim + 1;
        if (fim == std::string::npos)
            fim = bytes.size();
        else if (fim > inicio && bytes[fim - 1] == '\r')
            --fim;
        m_linhas.push_back(Cp1252::ParaUtf8(std::string_view(bytes).substr(inicio, fim - inicio)));
        ++m_revisao;
        Avancar();
        inicio = proximo;
    }
}

void DocumentoTXT::Gravar(const std::function<void()> &antesDeSubstituir)
{
    GravarEm(m_nomeArquivo, m_backup, antesDeSubstituir);
}

void DocumentoTXT::GravarEm(const std::string &caminho, bool backup,
                            const std::function<void()> &antesDeSubstituir)
{
    if (!m_alterado)
        return;
    // The file's bytes in one block, each line followed by its line end: the system takes a block
    // whole far faster than thousands of pieces, and copying the lines costs less than it saves. An
    // ASCII line is already its own bytes in the code page; only the others are converted.
    static constexpr std::string_view FimDeLinha = "\r\n";
    size_t tamanho = 0;
    for (const std::string &linha : m_linhas)
        tamanho += linha.size() + FimDeLinha.size();
    std::string conteudo;
    conteudo.reserve(tamanho);
    for (const std::string &linha : m_linhas) {
        if (Texto::SoAscii(linha))
            conteudo += linha;
        else
            conteudo += Cp1252::DeUtf8(linha);
        conteudo += FimDeLinha;
        Avancar();
    }
    // The new file is whole on disk before the old one becomes the backup, so that a full disk
    // leaves the old file and its earlier backup as they were.
    // The folder is the user's choice: a link there is followed only to a file of that same folder.
    GravacaoSegura::Preparado novo = m_disco.Preparar(caminho, conteudo, GravacaoSegura::Ligacao::NaPasta);
    if (!novo)
        throw EInvalido("Erro ao gravar arquivo - " + caminho + GravacaoSegura::Causa("", novo.Erro()));
    std::error_code erro;
    if (backup && fs::exists(novo.Destino(), erro)
        && !m_disco.GuardarCopia(novo.Destino(), NomeCopia(caminho)))
        throw Exception("Erro na cópia do arquivo de gravacao."
                        + GravacaoSegura::Causa(NomeCopia(caminho), errno));
    if (antesDeSubstituir)
        antesDeSubstituir();
    if (!novo.Confirmar())
        throw EInvalido("Erro ao gravar arquivo - " + caminho + GravacaoSegura::Causa("", errno));
}

std::string DocumentoTXT::NomeCopia(const std::string &caminho)
{
    // The delivery file keeps its old version as ".BAK"; every other file adds ".BAK" to its whole
    // name, so that the backup copy (".DBK") never takes the delivery file's backup away.
    fs::path arquivo(caminho);
    if (arquivo.extension() == ArquivosEntrega::ExtensaoEntrega)
        return arquivo.replace_extension(ArquivosEntrega::ExtensaoAnterior).string();
    return caminho + ArquivosEntrega::ExtensaoAnterior;
}

void DocumentoTXT::GravarCopiaTransmitida(const std::string &pastaTransmitidas)
{
    // The copy never keeps an earlier one as a backup.
    GravarEm(pastaTransmitidas + NomeSemPasta(m_nomeArquivo), false);
}

void DocumentoTXT::Limpar()
{
    m_linhas.clear();
    ++m_revisao;
}

void DocumentoTXT::AdicionarLinhas(std::vector<std::string> linhas)
{
    ++m_revisao;
    // Room grows as push_back grows it: a file is added in many small batches, and room reserved
    // for each batch exactly would move every line before it each time.
    if (m_linhas.empty())
        m_linhas.reserve(linhas.size());
    for (std::string &linha : linhas) {
        m_linhas.push_back(std::move(linha));
        Avancar();
    }
    m_alterado = true;
}

void DocumentoTXT::SubstituirLinha(size_t indice, std::string linha)
{
    m_linhas.at(indice) = std::move(linha);
    ++m_revisao;
    m_alterado = true;
}

std::vector<std::string> DocumentoTXT::Filtrar(const std::string &prefixo) const
{
    std::vector<std::string> filtradas;
    for (const std::string &linha : m_linhas) {
        // UTF-8 keeps whole characters apart, so comparing bytes compares the first characters.
        if (linha.compare(0, prefixo.size(), prefixo) == 0)
            filtradas.push_back(linha);
        Avancar();
    }
    return filtradas;
}

std::unique_ptr<ListaRegistros> DocumentoTXT::ObterRegistros(const std::string &codigo)
{
    return ConverterLinhasEmRegistros(Filtrar(codigo), m_tipo, codigo);
}

std::unique_ptr<ListaRegistros> DocumentoTXT::ObterRegistros(const std::string &prefixo,
                                                             const std::string &codigo)
{
    return ConverterLinhasEmRegistros(Filtrar(prefixo), m_tipo, codigo);
}

void DocumentoTXT::TrocarLinhas(std::string (*troca)(const std::string &))
{
    for (std::string &linha : m_linhas)
        linha = troca(linha);
    ++m_revisao;
    m_alterado = true;
}

void DocumentoTXT::Normalizar()
{
    TrocarLinhas(&Formatador::NormalizarTexto);
}

void DocumentoTXT::NormalizarMantendoAcentos()
{
    TrocarLinhas(&Formatador::TrocarInvalidos);
}

} // namespace zirk
