#include "printing/text/ImpTexto.h"

#include "base/messages/TMsgErro.h"
#include "base/text/Texto.h"
#include "model/common/Excecoes.h"
#include "printing/text/PortasImpressora.h"
#include "printing/text/QuebraTexto.h"
#include "printing/text/TabelaAcentos.h"

#include <algorithm>
#include <exception>
#include <optional>
#include <utility>
#include <vector>

namespace zirk {

namespace {

// A wrapped text continues on a new line that carries the margin too.
const std::string SeparadorQuebra = std::string("\r\n") + ImpTexto::Margem;
const std::string Traco = ImpTexto::Margem + std::string(ImpTexto::LarguraTexto, '_');
const std::string Tracejado = ImpTexto::Margem + std::string(ImpTexto::LarguraTexto, '-');

void ApagarTodos(std::string &texto, const std::string &trecho)
{
    for (std::size_t pos; (pos = texto.find(trecho)) != std::string::npos;)
        texto.erase(pos, trecho.size());
}

// "winspool,LPT1:" gives "LPT1".
std::string PortaDaEntrada(std::string entrada)
{
    for (const char *trecho : {"winspool", ",", ":"})
        ApagarTodos(entrada, trecho);
    return Texto::Aparar(entrada);
}

void MostrarFalha(const TMsgErro &mensagens, const std::string &texto)
{
    mensagens.MostrarMensagem(texto, "", TipoMensagem::Personalizada, BotaoOk);
}

} // namespace

ImpTexto::ImpTexto(ExecucaoImpTexto &execucao, TMsgErro mensagens)
    : m_execucao(execucao)
    , m_mensagens(std::move(mensagens))
{
    ObterPortaImpressora();
}

ImpTexto::~ImpTexto() = default;

std::string ImpTexto::ObterPastaTemporaria()
{
    return ArquivoTemporario::Pasta();
}

// The port is looked up for every job: a port found for an earlier job says nothing about the
// printer that is the default now. When the printer object names a port itself, the job goes to
// the default printer, which prints on that port anyway.
void ImpTexto::ObterPortaImpressora()
{
    ISistemaImpressao &sistema = *m_execucao.sistema;
    DadosImpressora impressora = sistema.ImpressoraPadrao();
    if (!impressora.porta.empty()) {
        m_porta.clear();
        return;
    }
    m_porta = PortaDaEntrada(sistema.EntradaDispositivos(impressora.dispositivo));
}

void ImpTexto::DefinirAcentuacao(const std::string &modo)
{
    m_execucao.acentuacao = modo;
}

void ImpTexto::DefinirDocumento(const std::string &nome)
{
    m_documento = nome;
}

void ImpTexto::LimparCabecalho()
{
    m_execucao.cabecalho.clear();
}

void ImpTexto::AdicionarCabecalho(const std::string &linha)
{
    m_execucao.cabecalho.push_back(linha);
}

std::string ImpTexto::ConverterAcentos(const std::string &texto) const
{
    return TabelaAcentos::Converter(texto, TabelaAcentos::ModoDe(m_execucao.acentuacao));
}

// Wrapping comes before the accent conversion, so that a letter printed as several bytes still
// takes one column.
void ImpTexto::ImprimirTexto(const std::string &texto)
{
    try {
        if (m_linhasContadas > LimiteLinhasTexto) {
            SaltarPagina();
        } else if (m_primeiraPagina) {
            ImprimirCabecalho();
            m_primeiraPagina = false;
        }
        std::string linhas = Margem + QuebraTexto::Quebrar(texto, LarguraTexto, SeparadorQuebra);
        m_linhasContadas += static_cast<int>(std::count(linhas.begin(), linhas.end(), '\r')) + 1;
        m_arquivo.EscreverLinha(ConverterAcentos(linhas));
    } catch (const EInOutError &) {
        MostrarFalha(m_mensagens, FalhaGravacaoTexto);
    }
}

void ImpTexto::ImprimirTraco()
{
    ImprimirLinhaFixa(Traco);
}

void ImpTexto::ImprimirTracejado()
{
    ImprimirLinhaFixa(Tracejado);
}

void ImpTexto::ImprimirLinhaFixa(const std::string &linha)
{
    try {
        if (m_linhasContadas == LimiteLinhasTraco)
            SaltarPagina();
        EscreverLinhaFixa(linha);
    } catch (const EInOutError &) {
        MostrarFalha(m_mensagens, FalhaGravacaoLinha);
    }
}

void ImpTexto::EscreverLinhaFixa(const std::string &linha)
{
    m_arquivo.EscreverLinha(linha);
    ++m_linhasContadas;
}

// The last of the lines is counted `linhas - 1` lines below the current count, and a text line
// starts a new page above the limit.
void ImpTexto::ManterJuntas(int linhas)
{
    if (m_linhasContadas + linhas - 1 > LimiteLinhasTexto)
        ForcarSaltoPagina();
}

void ImpTexto::ForcarSaltoPagina()
{
    if (!m_primeiraPagina)
        m_linhasContadas = LimiteLinhasTraco;
}

// Between two rules; a header of n lines writes n + 2 lines and counts n + 4, which keeps the room
// the page gives to the texts. The header's own rules never start a page: that would print the
// header inside itself.
void ImpTexto::ImprimirCabecalho()
{
    EscreverLinhaFixa(Traco);
    ++m_linhasContadas;
    for (const std::string &linha : m_execucao.cabecalho) {
        m_arquivo.EscreverLinha(ConverterAcentos(Margem + linha));
        ++m_linhasContadas;
    }
    EscreverLinhaFixa(Traco);
    ++m_linhasContadas;
}

void ImpTexto::SaltarPagina()
{
    m_arquivo.EscreverLinha(SaltoPagina);
    m_linhasContadas = 0;
    ImprimirCabecalho();
}

void ImpTexto::FinalizarPagina()
{
    try {
        m_arquivo.EscreverLinha(SaltoPagina);
    } catch (const EInOutError &) {
        MostrarFalha(m_mensagens, FalhaGravacaoLinha);
    }
}

bool ImpTexto::EnviarImpressora()
{
    FinalizarPagina();
    try {
        return CopiarParaSaida();
    } catch (const std::exception &e) {
        MostrarFalha(m_mensagens, FalhaPorta + m_porta + "\r" + e.what());
    }
    return false;
}

bool ImpTexto::CopiarParaSaida()
{
    std::vector<std::string> linhas = m_arquivo.LerLinhas();
    std::unique_ptr<ISaidaImpressao> saida = AbrirSaida();
    // The person chose no place for the job.
    if (!saida)
        return false;
    for (const std::string &linha : linhas)
        saida->EscreverLinha(linha);
    return saida->Fechar();
}

std::unique_ptr<ISaidaImpressao> ImpTexto::AbrirSaida() const
{
    ISistemaImpressao &sistema = *m_execucao.sistema;
    if (std::optional<std::string> dispositivo = PortasImpressora::Dispositivo(m_porta))
        return sistema.AbrirDispositivo(*dispositivo);
    return sistema.AbrirImpressoraPadrao(TabelaAcentos::ModoDe(m_execucao.acentuacao), m_documento);
}

} // namespace zirk
