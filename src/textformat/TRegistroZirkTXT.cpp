/*
 * Gives fixed-width records a common frame of code, CPF and control number, and calculates or
 * checks that number from the record's own text. The calculation drops the last ten characters of
 * the line, so it leaves the control number out only where that field closes the record, as it
 * does in the bare frame. The other fields must be filled before DefinirNumeroControle runs.
 * Checking recalculates and compares, either for one record alone or in a chain whose running
 * value the caller carries from record to record.
 */
#include "textformat/TRegistroZirkTXT.h"

#include "model/common/Cp1252.h"
#include "model/common/Excecoes.h"
#include "model/common/Formatador.h"
#include "model/common/Texto.h"
#include "textformat/HashAdaptor.h"

#include <algorithm>

namespace zirk {

namespace {

constexpr const char *CampoControle = "NR_CONTROLE";
constexpr size_t TamanhoControle = 10;

// The terminated bytes handed to the library, cut to the room the library gives each value.
std::string Argumento(const std::string &texto, size_t maximo)
{
    return Cp1252::DeUtf8(Texto::Copiar(texto, 0, maximo));
}

} // namespace

TRegistroZirkTXT::TRegistroZirkTXT(int tipo, const std::string &codigo, bool opcional)
{
    DefinirLayout(tipo, codigo);
    SetOpcional(opcional);
}

void TRegistroZirkTXT::DefinirLayout(int, const std::string &codigo)
{
    IniciarLayout(codigo);
    AdicionarCampoControle("NR_REG", "C2", true);
    AdicionarCampoControle("NR_CPF", "C11", true);
    AdicionarCampoControle(CampoControle, "N10", true);
    // The code becomes content of the record at once, so a generated line carries it without
    // further help; LerLinha replaces it with what the line holds.
    ObterCampo("NR_REG").SetConteudo(codigo);
}

std::string TRegistroZirkTXT::LinhaNormalizada() const
{
    return Formatador::NormalizarTexto(GerarLinha());
}

size_t TRegistroZirkTXT::TamanhoSemControle() const
{
    // The comparison below keeps the unsigned subtraction from wrapping: the bare frame of 23
    // keeps 13 characters, and a record of ten or fewer keeps none.
    const size_t tamanho = static_cast<size_t>(std::max(TamanhoRegistro(), 0));
    return tamanho > TamanhoControle ? tamanho - TamanhoControle : 0;
}

std::string TRegistroZirkTXT::SemControle(const std::string &linha) const
{
    return Texto::Copiar(linha, 0, TamanhoSemControle());
}

void TRegistroZirkTXT::DefinirNumeroControle()
{
    // The cut is made at a fixed length after normalising, so normalising has to leave each
    // character in its place.
    ObterCampo(CampoControle).SetConteudo(HashAdaptor::NumeroControle(SemControle(LinhaNormalizada())));
}

std::string TRegistroZirkTXT::CalcularNumeroControle(const std::string &prefixo) const
{
    // The cut is widened by the prefix, which therefore counts in full: a prefix of 3 before the
    // bare frame keeps 3 + 13 = 16 characters.
    return HashAdaptor::NumeroControle(
        Texto::Copiar(prefixo + LinhaNormalizada(), 0, Texto::Comprimento(prefixo) + TamanhoSemControle()));
}

void TRegistroZirkTXT::VerificarNumeroControle()
{
    // Saved first because the next call overwrites the field. After a mismatch the record holds
    // the calculated number, not the one that was read.
    const std::string lido = ObterCampo(CampoControle).GetConteudo();
    DefinirNumeroControle();
    if (ObterCampo(CampoControle).GetConteudo() != lido)
        throw EInvalido("Número de controle inválido no registro " + GetCodigo());
}

void TRegistroZirkTXT::VerificarNumeroControleEncadeado(std::string &anterior)
{
    ConferirEncadeado(LinhaNormalizada(), anterior);
}

void TRegistroZirkTXT::VerificarNumeroControleEncadeadoLiteral(std::string &anterior)
{
    ConferirEncadeado(GerarLinha(), anterior);
}

void TRegistroZirkTXT::ConferirEncadeado(const std::string &linha, std::string &anterior) const
{
    // The running value is replaced before the comparison, so it feeds the next record and, after
    // a throw, already holds the calculated number. Records have to be passed in the order in
    // which they were chained.
    anterior = HashAdaptor::NumeroControleEncadeado(SemControle(linha), anterior);
    if (anterior != ObterCampo(CampoControle).GetConteudo())
        throw EInvalido("Número de controle inválido no registro " + GetCodigo());
}

void TRegistroZirkTXT::VerificarRecibo(const std::string &valor)
{
    if (ObterCampo("NR_REG").GetConteudo() != "RC")
        throw EInvalido("Registro com as informações do recibo de entrega não encontrado.\r"
                        "O recibo não será impresso.");
    const std::string assinatura = Argumento(ObterCampo("ASSINATURA").GetConteudo(), 10);
    // Three zeros widen an eleven-digit CPF to the fourteen characters allowed here.
    const std::string ni = Argumento("000" + ObterCampo("NR_CPF").GetConteudo(), 14);
    const std::string hash = Argumento(valor, 10);
    // The values are passed by position below, so the order of campos has to stay day, month,
    // year, hour, minute, second.
    int momento[6];
    const char *campos[6] = {"DIAREC", "MESREC", "ANOREC", "HORAREC", "MINREC", "SEGREC"};
    for (int i = 0; i < 6; ++i)
        momento[i] = ObterCampo(campos[i]).GetConteudoInteiro();
    if (HashAdaptor::VA5(assinatura.c_str(), ni.c_str(), hash.c_str(), momento[0], momento[1], momento[2],
                         momento[3], momento[4], momento[5])
        == 0)
        throw EInvalido("As informações do recibo de entrega/darf de multa não correspondem à declaração "
                        "selecionada.\rO recibo/darf não será impresso.");
}

std::string TRegistroZirkTXT::PrefixoNomeArquivo(const std::string &nomeArquivo)
{
    // The folder goes first, so a dot in a folder name is not taken for the extension:
    // dir.x/ABCDEFGHIJ.TXT gives ABCDEFGH.TXT.
    const size_t barra = nomeArquivo.find_last_of("/\\");
    const std::string nome = barra == std::string::npos ? nomeArquivo : nomeArquivo.substr(barra + 1);
    const size_t ponto = nome.rfind('.');
    return Texto::Copiar(nome, 0, 8) + (ponto == std::string::npos ? std::string() : nome.substr(ponto));
}

} // namespace zirk
