#include "textformat/kit/DocumentoTXT.h"

#include "base/files/GravacaoSegura.h"
#include "base/files/LeituraArquivo.h"
#include "base/text/Cp1252.h"
#include "base/text/Texto.h"
#include "model/common/Excecoes.h"
#include "model/common/Formatador.h"
#include "textformat/kit/ArquivosEntrega.h"

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <utility>

namespace zirk {

namespace {

namespace fs = std::filesystem;

// The folder is the user's choice: a link there is followed only to a file of that same folder.
constexpr GravacaoSegura::Ligacao LigacaoNaPastaEscolhida = GravacaoSegura::Ligacao::NaPasta;

[[noreturn]] void RecusarGravacao(const std::string &caminho, int erro)
{
    throw EInvalido("Erro ao gravar arquivo - " + caminho + GravacaoSegura::Causa("", erro));
}

constexpr std::string_view FimDeLinha = "\r\n";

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
        const std::string_view linha = std::string_view(bytes).substr(inicio, fim - inicio);
        // An ASCII line is already its own UTF-8.
        if (Texto::SoAscii(linha))
            AcrescentarLinha(linha);
        else
            AcrescentarLinha(Cp1252::ParaUtf8(linha));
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
    // The file's bytes in a few blocks, each line followed by its line end: the system takes a block
    // whole far faster than thousands of pieces. An ASCII line is already its own bytes in the code
    // page, and a document of ASCII lines is handed over as it stands; otherwise the lines are put in
    // one block, only those that are not ASCII converted.
    const bool soAscii = std::all_of(m_blocos.begin(), m_blocos.end(),
                                     [](const std::string &bloco) { return Texto::SoAscii(bloco); });
    GravacaoSegura::Partes conteudo(m_blocos.begin(), m_blocos.end());
    std::string convertido;
    if (!soAscii) {
        for (size_t i = 0; i < QuantidadeLinhas(); ++i) {
            const std::string_view linha = Linha(i);
            if (Texto::SoAscii(linha))
                convertido += linha;
            else
                convertido += Cp1252::DeUtf8(linha);
            convertido += FimDeLinha;
        }
        conteudo = {convertido};
    }
    for (size_t i = 0; i < QuantidadeLinhas(); ++i)
        Avancar();
    // The new file is whole on disk before the old one becomes the backup, so that a full disk
    // leaves the old file and its earlier backup as they were.
    GravacaoSegura::Preparado novo = m_disco.Preparar(caminho, conteudo, LigacaoNaPastaEscolhida);
    if (!novo)
        RecusarGravacao(caminho, novo.Erro());
    std::error_code erro;
    if (backup && fs::exists(novo.Destino(), erro)
        && !m_disco.GuardarCopia(novo.Destino(), NomeCopia(caminho)))
        throw Exception("Erro na cópia do arquivo de gravacao."
                        + GravacaoSegura::Causa(NomeCopia(caminho), errno));
    if (antesDeSubstituir)
        antesDeSubstituir();
    if (!novo.Confirmar())
        RecusarGravacao(caminho, errno);
}

void DocumentoTXT::ExigirDestino(const std::string &caminho)
{
    if (!GravacaoSegura::LigacaoPermitida(caminho, LigacaoNaPastaEscolhida))
        RecusarGravacao(caminho, errno);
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
    m_blocos.clear();
    m_linhas.clear();
    ++m_revisao;
}

std::vector<std::string> DocumentoTXT::GetLinhas() const
{
    std::vector<std::string> linhas;
    linhas.reserve(QuantidadeLinhas());
    for (size_t i = 0; i < QuantidadeLinhas(); ++i)
        linhas.emplace_back(Linha(i));
    return linhas;
}

std::string_view DocumentoTXT::Linha(size_t indice) const
{
    const LugarLinha &lugar = m_linhas.at(indice);
    return std::string_view(m_blocos[lugar.bloco]).substr(lugar.inicio, lugar.fim - lugar.inicio);
}

std::string &DocumentoTXT::BlocoDaProximaLinha()
{
    // A block's room is reserved whole when it is made: a line longer than the room left (rare,
    // since the room left is kept well above a record's length) only makes its block grow.
    static constexpr size_t TamanhoBloco = 64 * 1024;
    static constexpr size_t FolgaMinima = 4 * 1024;
    if (m_blocos.empty() || m_blocos.back().capacity() - m_blocos.back().size() < FolgaMinima)
        m_blocos.emplace_back().reserve(TamanhoBloco);
    return m_blocos.back();
}

void DocumentoTXT::FecharLinha(size_t inicio)
{
    std::string &bloco = m_blocos.back();
    m_linhas.push_back({m_blocos.size() - 1, inicio, bloco.size()});
    bloco += FimDeLinha;
}

void DocumentoTXT::AcrescentarLinha(std::string_view linha)
{
    std::string &bloco = BlocoDaProximaLinha();
    const size_t inicio = bloco.size();
    bloco += linha;
    FecharLinha(inicio);
}

void DocumentoTXT::AdicionarLinhas(std::vector<std::string> linhas)
{
    ++m_revisao;
    for (const std::string &linha : linhas) {
        AcrescentarLinha(linha);
        Avancar();
    }
    m_alterado = true;
}

void DocumentoTXT::SubstituirLinha(size_t indice, std::string_view linha)
{
    LugarLinha &lugar = m_linhas.at(indice);
    const size_t tamanho = lugar.fim - lugar.inicio;
    m_blocos[lugar.bloco].replace(lugar.inicio, tamanho, linha);
    lugar.fim = lugar.inicio + linha.size();
    // The lines after it in its block move by the difference.
    for (size_t i = indice + 1; i < m_linhas.size() && m_linhas[i].bloco == lugar.bloco; ++i) {
        m_linhas[i].inicio = m_linhas[i].inicio - tamanho + linha.size();
        m_linhas[i].fim = m_linhas[i].fim - tamanho + linha.size();
    }
    ++m_revisao;
    m_alterado = true;
}

std::vector<std::string> DocumentoTXT::Filtrar(const std::string &prefixo) const
{
    std::vector<std::string> filtradas;
    for (size_t i = 0; i < QuantidadeLinhas(); ++i) {
        // UTF-8 keeps whole characters apart, so comparing bytes compares the first characters.
        const std::string_view linha = Linha(i);
        if (linha.substr(0, prefixo.size()) == prefixo)
            filtradas.emplace_back(linha);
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
    std::vector<std::string> linhas = GetLinhas();
    m_blocos.clear();
    m_linhas.clear();
    for (const std::string &linha : linhas)
        AcrescentarLinha(troca(linha));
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
