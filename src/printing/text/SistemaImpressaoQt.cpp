#include "printing/text/SistemaImpressaoQt.h"

#include "printing/text/SaidaImpressoraTexto.h"

#include <QPrinter>
#include <QPrinterInfo>

namespace zirk {

DadosImpressora SistemaImpressaoQt::ImpressoraPadrao()
{
    const QPrinterInfo padrao = QPrinterInfo::defaultPrinter();
    if (padrao.isNull())
        return {};
    return {padrao.printerName().toStdString(), padrao.makeAndModel().toStdString(), ""};
}

std::unique_ptr<ISaidaImpressao> SistemaImpressaoQt::AbrirImpressoraPadrao(TabelaAcentos::Modo acentuacao)
{
    const std::string nome = ImpressoraPadrao().dispositivo;
    if (nome.empty())
        return SistemaImpressaoLocal::AbrirImpressoraPadrao(acentuacao);
    return std::make_unique<SaidaImpressoraTexto>(NovaImpressora(nome), acentuacao);
}

std::unique_ptr<QPagedPaintDevice> SistemaImpressaoQt::NovaImpressora(const std::string &nome)
{
    return std::make_unique<QPrinter>(QPrinterInfo::printerInfo(QString::fromStdString(nome)),
                                      QPrinter::HighResolution);
}

} // namespace zirk
