#include "printing/kit/SaidaPdf.h"

#include "printing/kit/PintorRelatorio.h"
#include "printing/kit/Relatorio.h"

#include <QPdfWriter>
#include <QSaveFile>

#include <filesystem>
#include <stdexcept>

namespace zirk::relatorio {

int SaidaPdf::Gravar(const Relatorio &relatorio, const std::string &caminho)
{
    RecusarLigacao(caminho);
    QSaveFile arquivo(QString::fromStdString(caminho));
    if (!arquivo.open(QIODevice::WriteOnly)) {
        throw std::runtime_error("Não foi possível criar o arquivo " + caminho + ".");
    }
    int paginas = 0;
    {
        QPdfWriter pdf(&arquivo);
        pdf.setTitle(QString::fromStdString(relatorio.GetNomeDocumento()));
        pdf.setPageLayout(relatorio.LayoutDaPagina(relatorio.GetPapel().Tamanho()));
        paginas = PintorRelatorio::Pintar(relatorio, pdf);
    }
    if (!arquivo.commit()) {
        throw std::runtime_error("Não foi possível gravar o arquivo " + caminho + ".");
    }
    return paginas;
}

void SaidaPdf::RecusarLigacao(const std::string &caminho)
{
    std::error_code erro;
    if (std::filesystem::is_symlink(caminho, erro))
        throw std::runtime_error("Não foi possível criar o arquivo " + caminho
                                 + " (é uma ligação simbólica, que não foi seguida nem alterada).");
}

} // namespace zirk::relatorio
