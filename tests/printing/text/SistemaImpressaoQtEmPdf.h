#pragma once

#include "printing/text/SistemaImpressaoQt.h"

#include <QPdfWriter>

#include <memory>
#include <string>
#include <vector>

namespace zirk::teste {

// Qt's printers, with the default printer a test names; the job goes to a PDF file, painted as on
// that printer.
class SistemaImpressaoQtEmPdf : public SistemaImpressaoQt
{
public:
    explicit SistemaImpressaoQtEmPdf(std::string arquivo)
        : m_arquivo(std::move(arquivo))
    {
    }

    DadosImpressora ImpressoraPadrao() override { return impressora; }

    DadosImpressora impressora {"Laser do escritório", "Marca Modelo", ""};
    std::vector<std::string> impressorasAbertas;

protected:
    std::unique_ptr<QPagedPaintDevice> NovaImpressora(const std::string &nome) override
    {
        impressorasAbertas.push_back(nome);
        return std::make_unique<QPdfWriter>(QString::fromStdString(m_arquivo));
    }

private:
    std::string m_arquivo;
};

} // namespace zirk::teste
