#pragma once

#include "model/common/Excecoes.h"
#include "printing/text/ISistemaImpressao.h"
#include "printing/text/SaidaArquivo.h"

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

namespace zirk::teste {

// A system with the printer, devices entry and failures a test sets. Whatever output a job opens,
// a port's device or the default printer, it writes to the file saida.prn of the given folder and
// is noted in `aberturas`.
class SistemaImpressaoDeTeste : public ISistemaImpressao
{
public:
    static constexpr const char *ImpressoraDoSistema = "<impressora padrão>";

    explicit SistemaImpressaoDeTeste(std::filesystem::path pasta)
        : m_arquivoSaida(std::move(pasta) / "saida.prn")
    {
    }

    DadosImpressora ImpressoraPadrao() override { return impressora; }
    std::string EntradaDispositivos(const std::string &dispositivo) override
    {
        dispositivosConsultados.push_back(dispositivo);
        return entradaDispositivos;
    }
    std::unique_ptr<ISaidaImpressao> AbrirDispositivo(const std::string &caminho) override
    {
        return Abrir(caminho);
    }
    std::unique_ptr<ISaidaImpressao> AbrirImpressoraPadrao(TabelaAcentos::Modo,
                                                           const std::string &documento) override
    {
        documentos.push_back(documento);
        return Abrir(ImpressoraDoSistema);
    }

    const std::filesystem::path &ArquivoSaida() const { return m_arquivoSaida; }

    DadosImpressora impressora {"Impressora", "driver", ""};
    std::string entradaDispositivos;
    std::string falhaAoAbrir; // when set, opening the output raises EInOutError with it
    std::vector<std::string> dispositivosConsultados;
    std::vector<std::string> aberturas;
    // The names of the jobs sent to the default printer, in order.
    std::vector<std::string> documentos;

private:
    std::unique_ptr<ISaidaImpressao> Abrir(const std::string &nome)
    {
        aberturas.push_back(nome);
        if (!falhaAoAbrir.empty())
            throw EInOutError(falhaAoAbrir);
        return std::make_unique<SaidaArquivo>(m_arquivoSaida.string(), SaidaArquivo::Abertura::ArquivoNovo);
    }

    std::filesystem::path m_arquivoSaida;
};

// The lines of a printed job, without their line ends.
inline std::vector<std::string> LinhasDoTrabalho(const std::string &texto)
{
    std::vector<std::string> linhas;
    std::istringstream entrada(texto);
    for (std::string linha; std::getline(entrada, linha);) {
        if (!linha.empty() && linha.back() == '\r')
            linha.pop_back();
        linhas.push_back(linha);
    }
    return linhas;
}

} // namespace zirk::teste
