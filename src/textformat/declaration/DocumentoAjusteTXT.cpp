#include "textformat/declaration/DocumentoAjusteTXT.h"

#include "base/messages/TMsgErro.h"
#include "base/text/Texto.h"
#include "model/common/Excecoes.h"
#include "textformat/checksum/AvancoTabelado.h"
#include "textformat/checksum/HashAdaptor.h"
#include "textformat/declaration/FabricaDeclaracaoCentralTXT.h"
#include "textformat/declaration/LayoutsZirk.h"
#include "textformat/foreigncurrency/LayoutsVC.h"
#include "textformat/foreigncurrency/TRegistroVCTXT.h"
#include "textformat/kit/RegistrosPorCodigo.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <optional>
#include <utility>

namespace zirk {

namespace {

const std::string CodigoCabecalho(LayoutsZirk::CodigoCabecalho);
const std::string CodigoTrailer = "T9";
const std::string CodigoFechoResumo = "R9";
constexpr size_t TamanhoControle = 10;
// The CPF of a record's frame, after its code; a file's name begins with it as well.
constexpr size_t InicioCpf = 2;
constexpr size_t TamanhoCpf = 11;
constexpr size_t InicioDistribuicao = 152; // the fine notice's distribution number, columns 153-166
constexpr size_t TamanhoDistribuicao = 14;

// Every record of this family is built by the factory; another kind in the list is a programming
// error, reported by the cast.
TRegistroZirkTXT &ComoZirk(TRegistroTXT *registro)
{
    return dynamic_cast<TRegistroZirkTXT &>(*registro);
}

// The foreign-currency records travel in the declaration file with layouts of their own.
std::unique_ptr<TRegistroTXT> CriarRegistro(int tipo, const std::string &codigo)
{
    const std::vector<std::string> codigosVC = LayoutsVC::Tabela().Codigos();
    if (tipo == DocumentoTXT::TipoDeclaracao && codigo != LayoutsVC::CodigoCabecalho
        && std::find(codigosVC.begin(), codigosVC.end(), codigo) != codigosVC.end())
        return std::make_unique<TRegistroVCTXT>(tipo, codigo);
    return FabricaDeclaracaoCentralTXT::CriarRegistro(tipo, codigo);
}

std::string CodigoDaLinha(std::string_view linha)
{
    // The line's first two characters: its first two bytes when they are ASCII, as in every line
    // made from a record, without walking the rest of the line.
    const auto ascii = [&](size_t i) {
        return static_cast<unsigned char>(linha[i]) < 0x80;
    };
    if (linha.size() >= 2 && ascii(0) && ascii(1))
        return std::string(linha.substr(0, 2));
    return Texto::Copiar(linha, 0, 2);
}

// Whether the line begins with the code, compared where the line stands when both are ASCII.
bool ComecaCom(std::string_view linha, const std::string &codigo)
{
    const auto ascii = [](char c) {
        return static_cast<unsigned char>(c) < 0x80;
    };
    if (codigo.size() == 2 && linha.size() >= 2 && ascii(linha[0]) && ascii(linha[1]))
        return linha[0] == codigo[0] && linha[1] == codigo[1];
    return CodigoDaLinha(linha) == codigo;
}

// A file of another CPF than the key's: `oQue` names the file.
std::string NaoPertenceAoCpf(const std::string &oQue, const IdDeclaracao &id)
{
    return oQue + " não pertence ao CPF " + id.GetCPF() + ".\rOperação cancelada.";
}

// The operator of one length of the lines' bodies, applied through the library until so many bodies
// of that length have come that its tables pay for their making (a record family of many lines).
struct AvancoDoComprimento
{
    static constexpr int LinhasAteTabelar = 64;

    uint32_t Continuar(uint32_t semente, uint32_t crcDoCorpo)
    {
        if (tabelado)
            return tabelado->Continuar(semente, crcDoCorpo);
        if (++aplicacoes == LinhasAteTabelar)
            tabelado.emplace(avanco);
        return HashAdaptor::Continuar(semente, crcDoCorpo, avanco);
    }

    uint32_t avanco = 0;
    int aplicacoes = 0;
    std::optional<AvancoTabelado> tabelado;
};

// The operators of the lengths met, the last one at hand: a family's lines come one after another,
// most of them of one length.
class AvancosPorComprimento
{
public:
    AvancoDoComprimento &Do(size_t comprimento)
    {
        if (m_ultimo && comprimento == m_comprimentoUltimo)
            return *m_ultimo;
        const auto [lugar, novo] = m_avancos.try_emplace(comprimento);
        if (novo)
            lugar->second.avanco = HashAdaptor::Avanco(comprimento);
        m_comprimentoUltimo = comprimento;
        m_ultimo = &lugar->second;
        return *m_ultimo;
    }

private:
    std::map<size_t, AvancoDoComprimento> m_avancos;
    size_t m_comprimentoUltimo = 0;
    AvancoDoComprimento *m_ultimo = nullptr;
};

// The hash's chain continued over one line. A line made from a record gives the checksum its body
// had for its number: the chain takes it, with the operator of the body's length (`avancos` keeps
// one per length met), then reads the number's digits alone.
void Encadear(std::string_view linha, const std::optional<uint32_t> &crcDoCorpo, uint32_t &semente,
              AvancosPorComprimento &avancos)
{
    if (!crcDoCorpo) {
        HashAdaptor::Continuar(linha, semente);
        return;
    }
    const size_t corpo = linha.size() - TamanhoControle;
    semente = avancos.Do(corpo).Continuar(semente, *crcDoCorpo);
    HashAdaptor::Continuar(linha.substr(corpo), semente);
}

} // namespace

DocumentoAjusteTXT::DocumentoAjusteTXT(int tipo, std::string nomeArquivo, Progresso progresso,
                                       GravacaoSegura disco)
    : DocumentoTXT(tipo, std::move(nomeArquivo), std::move(progresso), std::move(disco))
    , m_trailer(FabricaDeclaracaoCentralTXT::CriarRegistro(tipo, CodigoTrailer))
{
}

std::vector<std::string> DocumentoAjusteTXT::ConverterRegistrosEmLinhas(const ListaRegistros &registros)
{
    std::vector<std::string> linhas;
    for (TRegistroTXT *registro : registros.Itens()) {
        if (!DeixaLinha(*registro))
            continue;
        std::optional<uint32_t> crc;
        EscreverRegistro(*registro, linhas.emplace_back(), crc);
    }
    return linhas;
}

bool DocumentoAjusteTXT::DeixaLinha(const TRegistroTXT &registro)
{
    return !registro.GetOpcional() || registro.TemConteudo();
}

void DocumentoAjusteTXT::EscreverRegistro(TRegistroTXT &registro, std::string &destino,
                                          std::optional<uint32_t> &crc)
{
    // The header's number is sealed later, over the file's name too.
    if (registro.GetCodigo() != CodigoCabecalho) {
        TRegistroZirkTXT::AcrescentarLinhaComNumeroControle(registro, destino, &crc);
        return;
    }
    registro.AcrescentarLinha(destino);
    crc.reset();
}

void DocumentoAjusteTXT::AdicionarLinha(TRegistroTXT &registro)
{
    // An optional record with nothing in it leaves no line, so none is made for it.
    if (!DeixaLinha(registro))
        return;
    const bool emDia = m_controles.revisao == GetRevisao();
    std::optional<uint32_t> crc;
    EscreverLinha([&](std::string &texto) { EscreverRegistro(registro, texto, crc); });
    if (!emDia)
        return;
    m_controles.crcs.push_back(crc);
    m_controles.revisao = GetRevisao();
}

std::unique_ptr<ListaRegistros>
DocumentoAjusteTXT::ConverterLinhasEmRegistros(const std::vector<std::string> &linhas, int tipo,
                                               const std::string &codigo)
{
    // Last year's file and the receipt are checked as a whole by their own verifications.
    const bool conferir = codigo != CodigoCabecalho && tipo != TipoDeclaracaoAnterior && tipo != TipoRecibo;
    auto registros = std::make_unique<ListaRegistros>();
    for (const std::string &linha : linhas) {
        std::unique_ptr<TRegistroTXT> registro = CriarRegistro(tipo, codigo);
        registro->LerLinha(linha);
        if (conferir)
            TRegistroZirkTXT::VerificarNumeroControle(*registro);
        registros->Adicionar(std::move(registro));
    }
    return registros;
}

void DocumentoAjusteTXT::AdicionarRegistros(const ListaRegistros &registros)
{
    const size_t primeira = QuantidadeLinhas();
    for (TRegistroTXT *registro : registros.Itens())
        AdicionarLinha(*registro);
    ContarDesde(primeira);
}

void DocumentoAjusteTXT::ContarDesde(size_t primeira)
{
    size_t inicio = primeira;
    while (inicio < QuantidadeLinhas()) {
        const std::string codigo = CodigoDaLinha(Linha(inicio));
        size_t fim = inicio + 1;
        while (fim < QuantidadeLinhas() && ComecaCom(Linha(fim), codigo))
            ++fim;
        IncrementarContador(codigo, static_cast<int>(fim - inicio));
        inicio = fim;
    }
}

void DocumentoAjusteTXT::IncrementarContador(const std::string &codigo, int quantidade)
{
    // The header has no counter of its own but counts in the total like every other line.
    if (TCampoTXT *contador = m_trailer->BuscarCampo("QT_R" + codigo))
        contador->SetConteudoInteiro(contador->GetConteudoInteiro() + quantidade);
    TCampoTXT &total = m_trailer->ObterCampo("QT_TOTAL");
    total.SetConteudoInteiro(total.GetConteudoInteiro() + quantidade);
}

void DocumentoAjusteTXT::AdicionarTrailer(const std::string &cpf)
{
    m_trailer->ObterCampo("NR_CPF").SetConteudo(cpf);
    AdicionarLinha(*m_trailer);
}

void DocumentoAjusteTXT::CalcularHash(std::string &hash) const
{
    const size_t quantidade = QuantidadeLinhas();
    if (quantidade < 2)
        return;
    // The lines made from records give the checksums their numbers were computed from, and their
    // bodies are not read again.
    const bool comControles = m_controles.revisao == GetRevisao() && m_controles.crcs.size() == quantidade;
    AvancosPorComprimento avancos;
    uint32_t semente = 0;
    for (size_t i = 1; i < quantidade; ++i)
        Encadear(Linha(i), comControles ? m_controles.crcs[i] : std::nullopt, semente, avancos);
    hash = HashAdaptor::FormatarNumeroControle(semente);
}

std::unique_ptr<TRegistroZirkTXT> DocumentoAjusteTXT::LerCabecalho()
{
    // The first line of the header's code, looked for no further than itself: in a document made
    // from records, the first line.
    for (size_t i = 0; i < QuantidadeLinhas(); ++i) {
        const std::string_view linha = Linha(i);
        if (!linha.starts_with(CodigoCabecalho))
            continue;
        std::unique_ptr<TRegistroZirkTXT> cabecalho
            = FabricaDeclaracaoCentralTXT::CriarRegistro(GetTipo(), CodigoCabecalho);
        cabecalho->LerLinha(std::string(linha));
        return cabecalho;
    }
    throw EInvalido("Arquivo não é declaração ZIRK.\rOperação cancelada.");
}

void DocumentoAjusteTXT::GravarHash(const std::string &hash)
{
    std::unique_ptr<TRegistroZirkTXT> cabecalho = LerCabecalho();
    cabecalho->ObterCampo("NR_HASH").SetConteudo(hash);
    cabecalho->Normalizar();
    const std::string prefixo = TRegistroZirkTXT::PrefixoNomeArquivo(GetNomeArquivo());
    cabecalho->ObterCampo("NR_CONTROLE").SetConteudo(cabecalho->CalcularNumeroControle(prefixo));
    SubstituirLinha(0, cabecalho->GerarLinha());
}

void DocumentoAjusteTXT::GravarNumeroRecibo(const std::string &recibo)
{
    std::unique_ptr<TRegistroZirkTXT> cabecalho = LerCabecalho();
    cabecalho->ObterCampo("NR_RECIBO_DECLARACAO_TRANSMITIDA").SetConteudo(recibo);
    SubstituirLinha(0, cabecalho->GerarLinha());
}

void DocumentoAjusteTXT::AdicionarResumoRecibo(const ListaRegistros &registros, const std::string &hash)
{
    uint32_t semente = HashAdaptor::Semente(hash);
    std::vector<std::string> linhas;
    for (TRegistroTXT *item : registros.Itens()) {
        TRegistroZirkTXT &registro = ComoZirk(item);
        registro.Normalizar();
        if (registro.GetCodigo() == CodigoFechoResumo) {
            registro.ObterCampo("NR_HASH").SetConteudo(HashAdaptor::FormatarNumeroControle(semente));
            registro.DefinirNumeroControle();
            linhas.push_back(registro.GerarLinha());
        } else {
            registro.DefinirNumeroControle();
            linhas.push_back(registro.GerarLinha());
            HashAdaptor::Encadear(linhas.back(), semente);
        }
    }
    AdicionarLinhas(std::move(linhas));
}

std::string DocumentoAjusteTXT::LinhaExigida(size_t indice) const
{
    if (indice >= QuantidadeLinhas())
        throw EInvalido("Arquivo de leitura inválido - " + GetNomeArquivo());
    return std::string(Linha(indice));
}

void DocumentoAjusteTXT::VerificarLinhas() const
{
    for (size_t i = 1; i < QuantidadeLinhas(); ++i) {
        const std::string_view linha = Linha(i);
        const size_t comprimento = Texto::Comprimento(linha);
        const size_t corpo = comprimento > TamanhoControle ? comprimento - TamanhoControle : 0;
        if (Texto::Copiar(linha, corpo) != HashAdaptor::NumeroControle(Texto::Copiar(linha, 0, corpo)))
            throw EInvalido("As informações da declaração foram corrompidas após sua gravação, no registro "
                            + CodigoDaLinha(linha) + ".");
    }
}

void DocumentoAjusteTXT::ConferirCabecalho(int tipo, const IdDeclaracao &id, bool verificarControle)
{
    std::unique_ptr<TRegistroZirkTXT> cabecalho
        = FabricaDeclaracaoCentralTXT::CriarRegistro(tipo, CodigoCabecalho);
    const std::string linha = LinhaExigida(0);
    cabecalho->LerLinha(linha);
    if (id.GetCPF() != cabecalho->ObterCampo("NR_CPF").GetConteudo())
        throw EInvalido(NaoPertenceAoCpf("Declaração", id));
    // The name is compared as the delivery folder gives it back, in capitals; a header sealed under
    // a name in small letters does not verify. The number is the one of the line the file holds.
    const std::string prefixo = TRegistroZirkTXT::PrefixoNomeArquivo(Texto::Maiusculas(GetNomeArquivo()));
    if (verificarControle
        && TRegistroZirkTXT::CalcularNumeroControle(prefixo, linha)
            != cabecalho->ObterCampo("NR_CONTROLE").GetConteudoFormatado()) {
        // The name takes part in the number: another person's file renamed after this CPF fails it, and
        // is told for what it is.
        const std::string arquivo = std::filesystem::path(GetNomeArquivo()).filename().string();
        const std::string cpfDoNome = Texto::Copiar(arquivo, 0, TamanhoCpf);
        const std::string cpf = cabecalho->ObterCampo("NR_CPF").GetConteudo();
        if (cpfDoNome.size() == TamanhoCpf && Texto::SoDigitos(cpfDoNome) && cpfDoNome != cpf)
            throw EInvalido(TMsgErro::FmtMsgErr(ArquivoDeOutraPessoa, {arquivo, cpf, cpfDoNome}));
        throw EInvalido("As informações do Header da declaração foram corrompidas após sua gravação.");
    }
    if (cabecalho->ObterCampo("SISTEMA").GetConteudo() != LayoutsZirk::NomeSistema)
        throw EInvalido("Arquivo não é declaração ZIRK.\rOperação cancelada.");
}

void DocumentoAjusteTXT::VerificarHeader(const IdDeclaracao &id)
{
    ConferirCabecalho(GetTipo(), id, true);
}

void DocumentoAjusteTXT::VerificarHeaderExercicioAnterior(const IdDeclaracao &id, bool verificarControle)
{
    ConferirCabecalho(TipoDeclaracaoAnterior, id, verificarControle);
}

void DocumentoAjusteTXT::VerificarPessoaExercicioAnterior(const IdDeclaracao &id) const
{
    // The key is the header's, so the header names the person the name and the records must agree
    // with: a header given another CPF would make that person's declaration of these records.
    const std::string arquivo = std::filesystem::path(GetNomeArquivo()).filename().string();
    const auto outraPessoa = [&](const std::string &codigo, const std::string &cpf) {
        return EInvalido(TMsgErro::FmtMsgErr(RegistrosPorCodigo::OutraPessoa, {codigo, cpf, arquivo}));
    };
    if (Texto::Copiar(arquivo, 0, TamanhoCpf) != id.GetCPF())
        throw outraPessoa(CodigoCabecalho, id.GetCPF());
    for (size_t i = 1; i < QuantidadeLinhas(); ++i) {
        const std::string_view linha = Linha(i);
        if (const std::string cpf = Texto::Copiar(linha, InicioCpf, TamanhoCpf); cpf != id.GetCPF())
            throw outraPessoa(CodigoDaLinha(linha), cpf);
    }
}

void DocumentoAjusteTXT::ConferirRecibo(const IdDeclaracao &id, const std::string &codigoMulta)
{
    std::string anterior = "0";
    // Each line is checked as the receipt holds it, not as its fields would write it again.
    const auto conferir = [&](size_t indice, const std::string &codigo) {
        std::unique_ptr<TRegistroZirkTXT> registro
            = FabricaDeclaracaoCentralTXT::CriarRegistro(TipoRecibo, codigo);
        const std::string linha = LinhaExigida(indice);
        registro->LerLinha(linha);
        registro->VerificarNumeroControleEncadeado(linha, anterior);
        if (registro->ObterCampo("NR_CPF").GetConteudo() != id.GetCPF())
            throw EInvalido(ReciboDeOutroCpf(id));
    };
    conferir(0, "HC");
    conferir(1, "RC");
    const std::string terceira = LinhaExigida(2);
    if (CodigoDaLinha(terceira) != "NC") {
        conferir(2, "TC");
        return;
    }
    // A fine notice without a distribution number has a layout of its own.
    const std::string distribuicao = Texto::Copiar(terceira, InicioDistribuicao, TamanhoDistribuicao);
    const bool semDistribuicao = distribuicao.find_first_not_of(' ') == std::string::npos;
    std::unique_ptr<TRegistroZirkTXT> multa
        = FabricaDeclaracaoCentralTXT::CriarRegistro(TipoRecibo, semDistribuicao ? "NP" : codigoMulta);
    multa->LerLinha(terceira);
    multa->VerificarNumeroControleEncadeadoLiteral(terceira, anterior);
    conferir(3, "TC");
}

std::string DocumentoAjusteTXT::ReciboDeOutroCpf(const IdDeclaracao &id)
{
    return NaoPertenceAoCpf("Recibo", id);
}

void DocumentoAjusteTXT::VerificarRecibo(const IdDeclaracao &id)
{
    ConferirRecibo(id, "NC");
}

void DocumentoAjusteTXT::VerificarReciboExercicioAnterior(const IdDeclaracao &id)
{
    ConferirRecibo(id, "NA");
}

} // namespace zirk
