#include "textformat/declaration/TRegistroZirkTXT.h"

#include "base/text/Cp1252.h"
#include "base/text/Texto.h"
#include "model/common/Excecoes.h"
#include "model/common/Formatador.h"
#include "textformat/checksum/HashAdaptor.h"
#include "textformat/declaration/EReciboDeOutroArquivo.h"
#include "textformat/declaration/LayoutsZirk.h"
#include "textformat/kit/DocumentoTXT.h"

#include <algorithm>

namespace zirk {

namespace {

const std::string NomeControle(CampoControle.nome);
const std::string NomeCodigo(CampoCodigo.nome);
const std::string NomeCpf(CampoCpf.nome);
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

void TRegistroZirkTXT::DefinirLayout(int tipo, const std::string &codigo)
{
    IniciarLayout(codigo);
    // A receipt record takes its code from the line it reads.
    LayoutsZirk::Tabela(tipo).Buscar(codigo).Montar(*this, true, tipo != DocumentoTXT::TipoRecibo);
}

std::string TRegistroZirkTXT::LinhaNormalizada() const
{
    return Formatador::NormalizarTexto(GerarLinha());
}

size_t TRegistroZirkTXT::TamanhoSemControle() const
{
    const size_t tamanho = static_cast<size_t>(std::max(TamanhoRegistro(), 0));
    return tamanho > TamanhoControle ? tamanho - TamanhoControle : 0;
}

std::string TRegistroZirkTXT::SemControle(const std::string &linha) const
{
    return Texto::Copiar(linha, 0, TamanhoSemControle());
}

void TRegistroZirkTXT::Normalizar()
{
    LerLinha(LinhaNormalizada());
}

void TRegistroZirkTXT::DefinirNumeroControle()
{
    DefinirNumeroControle(*this);
}

void TRegistroZirkTXT::DefinirNumeroControle(TRegistroTXT &registro)
{
    std::string linha;
    AcrescentarLinhaComNumeroControle(registro, linha);
}

void TRegistroZirkTXT::AcrescentarLinhaComNumeroControle(TRegistroTXT &registro, std::string &destino,
                                                         std::optional<uint32_t> *crcDoCorpo)
{
    // Looked up before the line is made and required after it, so that a record without the field
    // fails as it always did, once its line is made.
    TCampoTXT *controle = registro.CampoDaMoldura(&LayoutCompilado::lugarControle, NomeControle);
    // The line as AcrescentarLinha makes it, with the bytes of the control field's columns noted.
    const size_t inicioLinha = destino.size();
    const std::pair<size_t, size_t> colunasControle = registro.AcrescentarLinha(destino, controle);
    const size_t inicioControle = inicioLinha + colunasControle.first;
    const size_t fimControle = inicioLinha + colunasControle.second;
    const size_t tamanho = static_cast<size_t>(std::max(registro.TamanhoRegistro(), 0));
    const size_t corpo = tamanho > TamanhoControle ? tamanho - TamanhoControle : 0;
    // Every field holds its value normalised (TCampoTXT::SetConteudo), and pads it with blanks,
    // zeros and signs: the line is already as the file holds it, one byte a character, and its body
    // is hashed where it stands.
    TCampoTXT &numero = controle ? *controle : registro.ObterCampo(NomeControle);
    const std::string_view corpoDaLinha = std::string_view(destino).substr(inicioLinha, corpo);
    // Every setter keeps its field's content in ASCII (TCampoTXT), so the body's bytes are its
    // characters in the code page: hashed where they stand, their checksum may stand for them in the
    // hash's chain.
    uint32_t crc = 0;
    crc = HashAdaptor::CRC32(corpoDaLinha.data(), static_cast<int>(corpoDaLinha.size()), crc);
    // The number's ten digits fill a field of ten columns as they stand: written into the line, the
    // field takes them from there. Any other field writes its own columns.
    constexpr size_t digitos = HashAdaptor::DigitosControle;
    if (fimControle - inicioControle == digitos && numero.GetTamanho() == static_cast<int>(digitos)) {
        HashAdaptor::EscreverNumeroControle(crc, destino.data() + inicioControle);
        numero.SetConteudo(destino.substr(inicioControle, digitos));
    } else {
        numero.SetConteudo(HashAdaptor::FormatarNumeroControle(crc));
        destino.replace(inicioControle, fimControle - inicioControle, numero.GetConteudoFormatado());
    }
    if (crcDoCorpo) {
        // The body hashed is the line's start only when the number's columns all follow it.
        const bool corpoIntacto
            = corpo > 0 && inicioControle >= inicioLinha + corpo && destino.size() - inicioLinha == tamanho;
        *crcDoCorpo = corpoIntacto ? std::optional<uint32_t>(crc) : std::nullopt;
    }
}

void TRegistroZirkTXT::VerificarNumeroControle(TRegistroTXT &registro)
{
    const std::string lido = registro.ObterCampo(NomeControle).GetConteudo();
    DefinirNumeroControle(registro);
    if (registro.ObterCampo(NomeControle).GetConteudo() != lido)
        throw EInvalido("Número de controle inválido no registro " + registro.GetCodigo());
}

std::string TRegistroZirkTXT::CalcularNumeroControle(const std::string &prefixo) const
{
    return CalcularNumeroControle(prefixo, GerarLinha());
}

std::string TRegistroZirkTXT::CalcularNumeroControle(const std::string &prefixo, const std::string &linha)
{
    const std::string normalizada = Formatador::NormalizarTexto(linha);
    const size_t comprimento = Texto::Comprimento(normalizada);
    const size_t corpo = comprimento > TamanhoControle ? comprimento - TamanhoControle : 0;
    return HashAdaptor::NumeroControle(
        Texto::Copiar(prefixo + normalizada, 0, Texto::Comprimento(prefixo) + corpo));
}

void TRegistroZirkTXT::VerificarNumeroControle()
{
    VerificarNumeroControle(*this);
}

void TRegistroZirkTXT::VerificarNumeroControleEncadeado(std::string &anterior)
{
    ConferirEncadeado(LinhaNormalizada(), anterior);
}

void TRegistroZirkTXT::VerificarNumeroControleEncadeadoLiteral(std::string &anterior)
{
    ConferirEncadeado(GerarLinha(), anterior);
}

void TRegistroZirkTXT::VerificarNumeroControleEncadeado(const std::string &linha, std::string &anterior) const
{
    ConferirEncadeado(Formatador::NormalizarTexto(linha), anterior);
}

void TRegistroZirkTXT::VerificarNumeroControleEncadeadoLiteral(const std::string &linha,
                                                               std::string &anterior) const
{
    ConferirEncadeado(linha, anterior);
}

void TRegistroZirkTXT::ConferirEncadeado(const std::string &linha, std::string &anterior) const
{
    anterior = HashAdaptor::NumeroControleEncadeado(SemControle(linha), anterior);
    if (anterior != ObterCampo(NomeControle).GetConteudo())
        throw EInvalido("Número de controle inválido no registro " + GetCodigo());
}

void TRegistroZirkTXT::VerificarRecibo(const std::string &valor, const std::string &pastaChave)
{
    if (ObterCampo(NomeCodigo).GetConteudo() != "RC")
        throw EInvalido("Registro com as informações do recibo de entrega não encontrado.\r"
                        "O recibo não será impresso.");
    const std::string assinatura = Argumento(ObterCampo("ASSINATURA").GetConteudo(), 10);
    const std::string ni = Argumento("000" + ObterCampo(NomeCpf).GetConteudo(), 14);
    const std::string hash = Argumento(valor, 10);
    int momento[6];
    const char *campos[6] = {"DIAREC", "MESREC", "ANOREC", "HORAREC", "MINREC", "SEGREC"};
    for (int i = 0; i < 6; ++i)
        momento[i] = ObterCampo(campos[i]).GetConteudoInteiro();
    if (HashAdaptor::VA5(pastaChave, assinatura.c_str(), ni.c_str(), hash.c_str(), momento[0], momento[1],
                         momento[2], momento[3], momento[4], momento[5])
        == 0)
        throw EReciboDeOutroArquivo("As informações do recibo de entrega/darf de multa não correspondem à "
                                    "declaração selecionada.\rO recibo/darf não será impresso.");
}

std::string TRegistroZirkTXT::PrefixoNomeArquivo(const std::string &nomeArquivo)
{
    const size_t barra = nomeArquivo.find_last_of("/\\");
    const std::string nome = barra == std::string::npos ? nomeArquivo : nomeArquivo.substr(barra + 1);
    const size_t ponto = nome.rfind('.');
    return Texto::Copiar(nome, 0, 8) + (ponto == std::string::npos ? std::string() : nome.substr(ponto));
}

} // namespace zirk
