/*
 * Puts a C interface over CodigoArrecadacao, which works out the digits, and FolhaDarf, which
 * draws the form. A print request has its arguments checked and its code assembled before a
 * printer is touched; then the printer is prepared, the form is painted on an A4 page and the
 * outcome comes back as 1 or 0. The output file and the printer name are kept for the whole
 * process and read at each print, so they must be set before the DARF they concern.
 */
#include "tarvel32.h"

#include "CodigoArrecadacao.h"
#include "FolhaDarf.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>

#include <cstdlib>
#include <cstring>
#include <string>

namespace {

using tarvel32::CodigoArrecadacao;
using tarvel32::FolhaDarf;

std::string &ArquivoSaida()
{
    static std::string arquivo;
    return arquivo;
}

std::string &ImpressoraEscolhida()
{
    static std::string nome;
    return nome;
}

// The size plus one takes the terminating zero along, so an empty text still writes one byte. The
// caller answers for the room in destino: 45 bytes for a 44-digit code.
void Copiar(char *destino, const std::string &texto)
{
    std::memcpy(destino, texto.c_str(), texto.size() + 1);
}

// The printer the DARF goes to: the PDF file chosen, otherwise the printer chosen, otherwise the
// default printer; false when there is none.
bool PrepararImpressora(QPrinter &impressora, int copias)
{
    // A PDF name wins over a printer name: with both set, the printer is not looked up.
    if (!ArquivoSaida().empty()) {
        impressora.setOutputFormat(QPrinter::PdfFormat);
        impressora.setOutputFileName(QString::fromStdString(ArquivoSaida()));
    } else {
        const QPrinterInfo escolhida = ImpressoraEscolhida().empty()
            ? QPrinterInfo::defaultPrinter()
            : QPrinterInfo::printerInfo(QString::fromStdString(ImpressoraEscolhida()));
        if (escolhida.isNull())
            return false;
        impressora.setPrinterName(escolhida.printerName());
    }
    impressora.setPageSize(QPageSize(QPageSize::A4));
    impressora.setDocName("DARF");
    impressora.setCopyCount(copias);
    return true;
}

bool Imprimir(const FolhaDarf &folha, int copias)
{
    // Painting text needs the program's Qt application.
    if (QGuiApplication::instance() == nullptr)
        return false;
    QPrinter impressora(QPrinter::HighResolution);
    if (!PrepararImpressora(impressora, copias))
        return false;
    QPainter pintor;
    if (!pintor.begin(&impressora))
        return false;
    const QRectF pagina = impressora.pageRect(QPrinter::DevicePixel);
    // The painter's origin is already the corner of the printable area, so the rectangle starts at
    // 0,0. A page 10000 units high gives the form 4000.
    const QRectF area(0, 0, pagina.width(), pagina.height() * 0.4);
    const bool pintada = folha.Pintar(pintor, area);
    // end() stands first so that the print job is closed here even when Pintar returned false.
    return pintor.end() && pintada;
}

} // namespace

extern "C" {

int32_t DarfPreto(const char *nome, const char *telefone, const char *apuracao, const char *cpf,
                  const char *codigoReceita, const char *referencia, const char *vencimento,
                  const char *principal, const char *multa, const char *juros, const char *total,
                  const char *programa, const char *quota, const char *vencimentoCodigo, const char *livre1,
                  const char *livre2, const char *copias)
{
    const char *argumentos[]
        = {nome,  telefone, apuracao, cpf,   codigoReceita,    referencia, vencimento, principal, multa,
           juros, total,    programa, quota, vencimentoCodigo, livre1,     livre2,     copias};
    FolhaDarf::Textos textos;
    // Each pointer is tested before it becomes a std::string, which cannot be built from null;
    // Montar and atoi below rely on this too.
    for (std::size_t i = 0; i < textos.size(); ++i) {
        if (argumentos[i] == nullptr)
            return 0;
        textos[i] = argumentos[i];
    }
    const auto codigo = CodigoArrecadacao::Montar(cpf, codigoReceita, vencimentoCodigo, total);
    // atoi reads the leading digits and gives 0 when there are none: "2 vias" counts as 2, while
    // "abc" gives 0 and is refused.
    const int numeroCopias = std::atoi(copias);
    if (!codigo || numeroCopias < 1)
        return 0;
    return Imprimir(FolhaDarf(textos, *codigo, *CodigoArrecadacao::LinhaDigitavel(*codigo)), numeroCopias)
        ? 1
        : 0;
}

int32_t TarvelCodigoBarras(char *codigo, const char *cpf, const char *codigoReceita, const char *vencimento,
                           const char *total)
{
    if (codigo == nullptr)
        return 0;
    const auto montado = cpf && codigoReceita && vencimento && total
        ? CodigoArrecadacao::Montar(cpf, codigoReceita, vencimento, total)
        : std::nullopt;
    Copiar(codigo, montado.value_or(""));
    return montado ? 1 : 0;
}

int32_t TarvelDigitoModulo10(const char *digitos)
{
    return digitos != nullptr ? CodigoArrecadacao::DigitoModulo10(digitos).value_or(-1) : -1;
}

int32_t TarvelLinhaDigitavel(char *linha, const char *codigo)
{
    if (linha == nullptr)
        return 0;
    const auto montada = codigo != nullptr ? CodigoArrecadacao::LinhaDigitavel(codigo) : std::nullopt;
    Copiar(linha, montada.value_or(""));
    return montada ? 1 : 0;
}

void TarvelDefinirSaida(const char *arquivoPdf)
{
    ArquivoSaida() = arquivoPdf != nullptr ? arquivoPdf : "";
}

void TarvelDefinirImpressora(const char *nome)
{
    ImpressoraEscolhida() = nome != nullptr ? nome : "";
}
}
