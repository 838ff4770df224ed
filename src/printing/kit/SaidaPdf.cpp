#include "printing/kit/SaidaPdf.h"

#include "printing/kit/PintorRelatorio.h"
#include "printing/kit/Relatorio.h"

#include <QPdfWriter>

#include <filesystem>
#include <stdexcept>

namespace zirk::relatorio {

int SaidaPdf::Escrever(const Relatorio &relatorio, QIODevice &destino)
{
    QPdfWriter pdf(&destino);
    pdf.setTitle(QString::fromStdString(relatorio.GetNomeDocumento()));
    pdf.setPageLayout(relatorio.LayoutDaPagina(relatorio.GetPapel().Tamanho()));
    return PintorRelatorio::Pintar(relatorio, pdf);
}

void SaidaPdf::RecusarLigacao(const std::string &caminho)
{
    std::error_code erro;
    if (std::filesystem::is_symlink(caminho, erro))
        throw std::runtime_error("Não foi possível criar o arquivo " + caminho
                                 + " (é uma ligação simbólica, que não foi seguida nem alterada).");
}

} // namespace zirk::relatorio
