#pragma once

#include "printing/text/ISistemaImpressao.h"

namespace zirk {

// The system as the text print sees it until the program installs Qt's printers (and in tools and
// tests): no printer object and no list of devices, port devices opened as files, and no default
// printer to print on.
class SistemaImpressaoLocal : public ISistemaImpressao
{
public:
    static constexpr const char *SemImpressoraPadrao = "Nenhuma impressora padrão está disponível.";

    DadosImpressora ImpressoraPadrao() override { return {}; }
    std::string EntradaDispositivos(const std::string &) override { return {}; }
    std::unique_ptr<ISaidaImpressao> AbrirDispositivo(const std::string &caminho) override;
    // Raises EInOutError with SemImpressoraPadrao.
    std::unique_ptr<ISaidaImpressao> AbrirImpressoraPadrao(TabelaAcentos::Modo acentuacao,
                                                           const std::string &documento) override;
};

} // namespace zirk
