/*
 * Builds a tax delivery file in memory and writes it with its receipt. Records and header fields
 * are kept as name-to-value maps; when lines are asked for, each map is laid out through a static
 * column table and closed with a CRC-32 in ten digits. The header is made first with zeros in
 * place of its hash and number, and is sealed last, because the hash depends on the lines after it
 * and the number depends on the hash. The receipt signs that same hash, and a file read from disk
 * can be sealed again through the same steps.
 */
#include "common/entrega/ArquivoDoAnoAnterior.h"

#include <plixor32.h>
#include <zlib.h>

#include <fstream>
#include <sstream>
#include <stdexcept>
#include <utility>

namespace zirk::teste {

namespace {

// A field of a layout: its name, 'C' (text) or 'N' (number), and its columns.
struct Campo
{
    // Looked up by exact text in the values given, so a trailing blank in a layout's name, as in
    // "IN_PLATAFORMAQMZ ", must be repeated by whoever sets the field.
    const char *nome;
    char tipo;
    // Counted in bytes, so a character that takes two bytes uses two columns.
    size_t largura;
};

using Layout = std::vector<Campo>;

// Last year's header, the ten record codes' layouts this file uses and the trailer, column by column as
// that file lays them out; every record but the header begins with its code and the CPF and ends with
// its control number.
const Layout &LayoutCabecalho()
{
    // The order and the widths are the format itself: the columns add up to 364, and the ten
    // digits of the header's number follow them. A change before NR_HASH also moves the fixed
    // offsets used for sealing.
    static const Layout layout {
        {"SISTEMA", 'C', 8},
        {"EXERCICIO", 'N', 4},
        {"ANO_BASE", 'N', 4},
        {"CODIGO_VELIXA", 'N', 4},
        {"IN_RETIFICADORA", 'C', 1},
        {"NR_CPF", 'C', 11},
        {"FILLER1", 'C', 3},
        {"TIPO_NI", 'N', 1},
        {"NR_VERSAO", 'N', 3},
        {"NM_NOME", 'C', 60},
        {"SG_UF", 'C', 2},
        {"NR_HASH", 'N', 10},
        {"IN_CERTIFICAVEL", 'N', 1},
        {"DT_NASCIM", 'N', 8},
        {"IN_COMPLETA", 'C', 1},
        {"IN_RESULTADO_IMPOSTO", 'C', 1},
        {"IN_GERADA", 'C', 1},
        {"NR_RECIBO_ULTIMA_DEC_EX_ATUAL", 'C', 10},
        {"IN_PLATAFORMAQMZ ", 'C', 1},
        {"NOME_SO", 'C', 20},
        {"VERSAO_SO", 'C', 10},
        {"NR_RECIBO_TRANSMITIDA", 'C', 10},
        {"CD_MUNICIPIO", 'N', 4},
        {"NR_CONJ", 'C', 11},
        {"OBRIGAT_ENTREGA", 'C', 1},
        {"VR_IMPDEVIDO", 'N', 13},
        {"NR_RECIBO_ULTIMA_DEC_EX_ANTERIOR", 'C', 10},
        {"NR_BASE_FONTE_MAIOR", 'C', 14},
        {"NR_BASE_FONTE_DOIS", 'C', 14},
        {"CPF_DEPE_REND_MAIOR", 'C', 11},
        {"CPF_DEPE_REND_DOIS", 'C', 11},
        {"BASE_BENEF_DESP_MED_MAIOR", 'C', 14},
        {"BASE_BENEF_DESP_MED_DOIS", 'C', 14},
        {"IN_SEGURANCA", 'C', 1},
        {"IN_IMPOSTO_PAGO", 'C', 1},
        {"FILLER2", 'C', 68},
        {"VERSAOTESTEQMZ", 'C', 3},
    };
    return layout;
}

// Keyed by the record code; the code, the CPF and the control number are not listed because they
// are added around these columns when the line is made.
const std::map<std::string, Layout> &LayoutsDosRegistros()
{
    static const std::map<std::string, Layout> layouts {
        {"16",
         {{"NM_NOME", 'C', 60},
          {"TIP_LOGRA", 'C', 15},
          {"NM_LOGRA", 'C', 40},
          {"NR_NUMERO", 'C', 6},
          {"NM_COMPLEM", 'C', 21},
          {"NM_BAIRRO", 'C', 19},
          {"NR_CEP", 'C', 9},
          {"CD_MUNICIP", 'N', 4},
          {"NM_MUNICIP", 'C', 40},
          {"SG_UF", 'C', 2},
          {"CD_EX", 'C', 3},
          {"CD_PAIS", 'C', 3},
          {"FILLER", 'C', 112},
          {"NR_DDD_TELEFONE", 'C', 4},
          {"NR_TELEFONE", 'C', 8},
          {"DT_NASCIM", 'C', 8},
          {"NR_TITELEITOR", 'C', 13},
          {"CD_OCUP", 'C', 3},
          {"CD_NATUR", 'C', 2},
          {"NR_QUOTAS", 'N', 1},
          {"IN_COMPLETA", 'C', 1},
          {"IN_RETIFICADORA", 'C', 1},
          {"IN_GERADO", 'C', 1},
          {"IN_ENDERECO", 'C', 1},
          {"NR_RECIBO_ORIG", 'C', 12},
          {"NR_BANCO", 'C', 3},
          {"NR_AGENCIA", 'C', 5},
          {"NR_DV_AGENCIA", 'C', 1},
          {"NR_CONTA", 'C', 13},
          {"NR_DV_CONTA", 'C', 2},
          {"FILLER_427", 'C', 1},
          {"NR_FONTE_PRINCIPAL", 'C', 14},
          {"NR_RECIBO_ULTIMA_DEC_ANO_ANTERIOR", 'C', 10}}},
        {"25",
         {{"NR_CHAVE", 'N', 5},
          {"CD_DEPEND", 'C', 2},
          {"NM_DEPEND", 'C', 60},
          {"DT_NASCIM", 'N', 8},
          {"NI_DEPEND", 'C', 11}}},
        {"27",
         {{"CD_BEM", 'N', 2},
          {"IN_EXTERIOR", 'N', 1},
          {"CD_PAIS", 'N', 3},
          {"TX_BEM", 'C', 512},
          {"VR_ANTER", 'N', 13},
          {"VR_ATUAL", 'N', 13}}},
        {"28", {{"CD_DIV", 'N', 2}, {"TX_DIV", 'C', 250}, {"VR_ANTER", 'N', 13}, {"VR_ATUAL", 'N', 13}}},
        {"29",
         {{"NR_CONJ", 'C', 11},
          {"VR_BASE", 'N', 13},
          {"VR_RETIDO_S", 'N', 13},
          {"VR_LEAO_S", 'N', 13},
          {"VR_IMPOSTO_C", 'N', 13},
          {"VR_ISENTO_C", 'N', 13},
          {"VR_EXCLUSIVO_C", 'N', 13},
          {"VR_TOTALCONJ", 'N', 13},
          {"BENS_COMUNS", 'C', 1},
          {"IN_TIPO", 'C', 1}}},
        {"30", {{"NR_INVENT", 'N', 11}, {"NM_INVENT", 'C', 60}, {"END_INVENT", 'C', 70}}},
    };
    return layouts;
}

// The trailer's counters, one per record code of the declaration file, in the order of its layout.
std::vector<std::string> CodigosContados()
{
    std::vector<std::string> codigos;
    // Both ends of each range count, which gives 21 + 4 + 7 + 9 + 9 = 50 counters. All the codes
    // have two digits, so they need no padding to match the records' codes.
    for (const auto &[de, ate] :
         std::initializer_list<std::pair<int, int>> {{16, 36}, {40, 43}, {50, 56}, {60, 68}, {70, 78}})
        for (int codigo = de; codigo <= ate; ++codigo)
            codigos.push_back(std::to_string(codigo));
    return codigos;
}

// The receipt's records after their code and CPF.
const std::map<std::string, Layout> &LayoutsDoRecibo()
{
    static const std::map<std::string, Layout> layouts {
        {"HC", {{"FILLER", 'C', 3}}},
        {"RC",
         {{"FILLER1", 'C', 3},
          {"DIAREC", 'N', 2},
          {"MESREC", 'N', 2},
          {"ANOREC", 'N', 4},
          {"HORAREC", 'N', 2},
          {"MINREC", 'N', 2},
          {"SEGREC", 'N', 2},
          {"LOCALREC", 'C', 25},
          {"NR_REMESSA", 'C', 4},
          {"ASSINATURA", 'C', 10},
          {"GATEWAY", 'C', 1},
          {"FILLER2", 'C', 1},
          {"IN_APLIC_TRANSM", 'N', 1},
          {"APLIC_TRANSMISSAO", 'C', 2},
          {"COD_AG_TRANSMISSOR", 'C', 3},
          {"NI_ASSINATURA_DECL", 'C', 14},
          {"CONTROLE_DVN", 'C', 10},
          {"FILLER3", 'C', 20}}},
        {"TC", {{"FILLER", 'C', 3}, {"MD5", 'C', 32}}},
    };
    return layouts;
}

// Shared by the control numbers and the header's hash, since both are a 32-bit value in decimal.
constexpr size_t DigitosControle = 10;

std::string Coluna(const Campo &campo, const std::string &valor)
{
    // A value too wide is refused rather than cut, since either a cut or an overflow would hide a
    // mistake in the test's data; it also keeps the subtraction below from wrapping.
    if (valor.size() > campo.largura)
        throw std::invalid_argument(std::string(campo.nome) + ": " + valor);
    // With width 6, the number "4" becomes "000004"; with width 8, the text "ZIRK" gets four
    // blanks after it. An empty value becomes all zeros or all blanks.
    const std::string enchimento(campo.largura - valor.size(), campo.tipo == 'N' ? '0' : ' ');
    return campo.tipo == 'N' ? enchimento + valor : valor + enchimento;
}

// Walks the layout and not the values, so the order of the map has no effect, and a name the
// layout lacks is ignored without an error.
std::string Campos(const Layout &layout, const ArquivoDoAnoAnterior::Valores &valores)
{
    std::string linha;
    for (const Campo &campo : layout) {
        const auto valor = valores.find(campo.nome);
        linha += Coluna(campo, valor == valores.end() ? std::string() : valor->second);
    }
    return linha;
}

// Starting from the CRC of one text and going on with another gives the CRC of the two joined,
// which is what lets lines be chained. An empty text returns the seed unchanged.
uint32_t Crc(const std::string &texto, uint32_t semente)
{
    return static_cast<uint32_t>(
        crc32(semente, reinterpret_cast<const Bytef *>(texto.data()), static_cast<uInt>(texto.size())));
}

std::string DezDigitos(uint32_t valor)
{
    const std::string digitos = std::to_string(valor);
    // The largest 32-bit value, 4294967295, has exactly ten digits, so the count of zeros cannot
    // go below zero.
    return std::string(DigitosControle - digitos.size(), '0') + digitos;
}

// The header's number covers the first 8 characters of the file's name and its extension.
std::string Prefixo(const std::string &nomeArquivo)
{
    // The last dot starts the extension: "declaracao.DEC" gives "declarac.DEC". A name without a
    // dot gives only its first 8 characters.
    const size_t ponto = nomeArquivo.rfind('.');
    return nomeArquivo.substr(0, 8)
        + (ponto == std::string::npos ? std::string() : nomeArquivo.substr(ponto));
}

// The hash chains every whole line after the header, the trailer last: the lines that follow the
// trailer (this year's receipt summary) were added after it was taken.
std::string HashDe(const std::vector<std::string> &linhas)
{
    uint32_t semente = 0;
    // Starts at 1 because the header holds the result. The lines go in with their own control
    // numbers but without line ends.
    for (size_t i = 1; i < linhas.size(); ++i) {
        semente = Crc(linhas[i], semente);
        if (linhas[i].rfind("T9", 0) == 0)
            break;
    }
    return DezDigitos(semente);
}

constexpr size_t InicioExercicio = 8; // columns 9-16: the exercise and the base year
// The widths before NR_HASH: 8+4+4+4+1+11+3+1+3+60+2 = 101.
constexpr size_t InicioHash = 101; // columns 102-111

} // namespace

// The CPF must have its 11 characters, since the records take it as it is, without padding. The
// header reads m_cpf and not the parameter, which was already moved from; this relies on m_cpf
// being declared before m_cabecalho.
ArquivoDoAnoAnterior::ArquivoDoAnoAnterior(std::string cpf, std::string nome, bool completa)
    : m_cpf(std::move(cpf))
    , m_cabecalho {{"SISTEMA", "ZIRK"},
                   {"EXERCICIO", "2006"},
                   {"ANO_BASE", "2005"},
                   {"CODIGO_VELIXA", "1600"},
                   {"IN_RETIFICADORA", "0"},
                   {"NR_CPF", m_cpf},
                   {"TIPO_NI", "1"},
                   {"NR_VERSAO", "100"},
                   {"NM_NOME", std::move(nome)},
                   {"IN_COMPLETA", completa ? "S" : "N"},
                   {"IN_GERADA", "S"},
                   {"IN_CERTIFICAVEL", "1"},
                   {"IN_PLATAFORMAQMZ ", "1"}}
{
}

// Nothing is checked here: a code without a layout, or a value too wide, throws only when the
// lines are made. Returns the object so that calls can be chained.
ArquivoDoAnoAnterior &ArquivoDoAnoAnterior::Registro(const std::string &codigo, const Valores &valores)
{
    m_registros.push_back({codigo, valores});
    return *this;
}

// Replaces a value already set, the constructor's included. A NR_HASH given here has no effect, as
// the line is made with its own.
ArquivoDoAnoAnterior &ArquivoDoAnoAnterior::Cabecalho(const Valores &valores)
{
    for (const auto &[nome, valor] : valores)
        m_cabecalho[nome] = valor;
    return *this;
}

std::string ArquivoDoAnoAnterior::Controle(const std::string &texto, uint32_t semente)
{
    return DezDigitos(Crc(texto, semente));
}

// Works on a copy of the fields, and closes the line with ten zeros that hold the place of the
// number until Selar writes it.
std::string ArquivoDoAnoAnterior::LinhaCabecalho(const std::string &hash) const
{
    Valores valores = m_cabecalho;
    valores["NR_HASH"] = hash;
    return Campos(LayoutCabecalho(), valores) + std::string(DigitosControle, '0');
}

std::vector<std::string> ArquivoDoAnoAnterior::LinhasDosRegistros() const
{
    std::vector<std::string> linhas;
    std::map<std::string, int> contagem;
    for (const Registrado &registro : m_registros) {
        const std::string corpo
            = registro.codigo + m_cpf + Campos(LayoutsDosRegistros().at(registro.codigo), registro.valores);
        // The number covers the code, the CPF and the fields, but not itself.
        linhas.push_back(corpo + Controle(corpo));
        ++contagem[registro.codigo];
    }
    // The total is one more than the records: three records give "000004".
    std::string trailer = "T9" + m_cpf + Coluna({"QT_TOTAL", 'N', 6}, std::to_string(m_registros.size() + 1));
    for (const std::string &codigo : CodigosContados())
        trailer += Coluna({"QT_R", 'N', 5}, std::to_string(contagem[codigo]));
    linhas.push_back(trailer + Controle(trailer));
    return linhas;
}

// Needs a full header as the first line. Sealing again is harmless, because the old hash and
// number are overwritten and neither is read.
void ArquivoDoAnoAnterior::Selar(std::vector<std::string> &linhas, const std::string &nomeArquivo)
{
    std::string &cabecalho = linhas.front();
    // The hash must be in place before the number is taken, since the number covers it. Ten
    // characters replace ten, so no column moves.
    cabecalho.replace(InicioHash, DigitosControle, HashDe(linhas));
    const std::string corpo = cabecalho.substr(0, cabecalho.size() - DigitosControle);
    cabecalho = corpo + Controle(Prefixo(nomeArquivo) + corpo);
}

std::vector<std::string> ArquivoDoAnoAnterior::Linhas(const std::string &nomeArquivo) const
{
    std::vector<std::string> linhas {LinhaCabecalho(std::string(DigitosControle, '0'))};
    for (std::string &linha : LinhasDosRegistros())
        linhas.push_back(std::move(linha));
    Selar(linhas, nomeArquivo);
    return linhas;
}

// Any name serves here: it only changes the header's closing number, and the hash leaves the
// header out.
std::string ArquivoDoAnoAnterior::Hash() const
{
    return Linhas("qualquer.DEC").front().substr(InicioHash, DigitosControle);
}

// The number is closed under the name without its folder, so a later rename that changes its first
// 8 characters or its extension would no longer match.
void ArquivoDoAnoAnterior::Gravar(const std::filesystem::path &caminho) const
{
    Escrever(caminho, Linhas(caminho.filename().string()));
}

void ArquivoDoAnoAnterior::GravarRecibo(const std::filesystem::path &caminho,
                                        const std::string &pastaChave) const
{
    // Day, month, year, hour, minute and second. The signature and the "RC" record both read this
    // array, so they cannot disagree.
    const int momento[] = {28, 4, 2006, 21, 15, 30};
    // Ten characters, the width of ASSINATURA, and the terminator.
    char assinatura[11] = "";
    PlixorDefinirPasta(pastaChave.c_str());
    if (PlixorAssinar(assinatura, ("000" + m_cpf).c_str(), Hash().c_str(), momento[0], momento[1], momento[2],
                      momento[3], momento[4], momento[5])
        != 1)
        throw std::runtime_error("no signing key in " + pastaChave);
    const Valores recepcao {{"DIAREC", std::to_string(momento[0])},
                            {"MESREC", std::to_string(momento[1])},
                            {"ANOREC", std::to_string(momento[2])},
                            {"HORAREC", std::to_string(momento[3])},
                            {"MINREC", std::to_string(momento[4])},
                            {"SEGREC", std::to_string(momento[5])},
                            {"LOCALREC", "BRASILIA"},
                            {"NR_REMESSA", "0001"},
                            {"ASSINATURA", assinatura},
                            {"IN_APLIC_TRANSM", "1"}};
    std::vector<std::string> linhas;
    // The first line is chained from zero, which is the same as not being chained.
    std::string anterior = "0";
    for (const char *codigo : {"HC", "RC", "TC"}) {
        const std::string corpo = codigo + m_cpf
            + Campos(LayoutsDoRecibo().at(codigo), std::string(codigo) == "RC" ? recepcao : Valores {});
        // The previous number is read back as decimal, leading zeros and all, to be the seed of
        // this line, so the three lines must be made in this order.
        anterior = Controle(corpo, static_cast<uint32_t>(std::stoull(anterior)));
        linhas.push_back(corpo + anterior);
    }
    // A copy, because replace_extension changes the path it is called on.
    std::filesystem::path recibo = caminho;
    Escrever(recibo.replace_extension(".REC"), linhas);
}

// Takes the lines by value, so the caller's stay as they were. Only the header changes, and the
// first line must be one.
std::vector<std::string> ArquivoDoAnoAnterior::DoAnoSeguinte(std::vector<std::string> linhas,
                                                             const std::string &nomeArquivo)
{
    linhas.front().replace(InicioExercicio, 8, "20062005");
    Selar(linhas, nomeArquivo);
    return linhas;
}

// Accepts lines ended by "\n" or "\r\n". A file that cannot be opened gives an empty list, not an
// exception.
std::vector<std::string> ArquivoDoAnoAnterior::Ler(const std::filesystem::path &caminho)
{
    std::ifstream arquivo(caminho, std::ios::binary);
    std::vector<std::string> linhas;
    for (std::string linha; std::getline(arquivo, linha);) {
        if (!linha.empty() && linha.back() == '\r')
            linha.pop_back();
        linhas.push_back(linha);
    }
    return linhas;
}

// Binary mode keeps the "\r\n" as written on any platform; what the file held before is replaced.
void ArquivoDoAnoAnterior::Escrever(const std::filesystem::path &caminho,
                                    const std::vector<std::string> &linhas)
{
    std::ofstream arquivo(caminho, std::ios::binary | std::ios::trunc);
    for (const std::string &linha : linhas)
        arquivo << linha << "\r\n";
}

} // namespace zirk::teste
