#include "printing/kit/SaidaPdf.h"

#include "model/common/GravacaoSegura.h"
#include "printing/kit/PintorRelatorio.h"
#include "printing/kit/Relatorio.h"

#include <QPdfWriter>
#include <QSaveFile>

#include <cerrno>
#include <stdexcept>

namespace zirk::relatorio {

int SaidaPdf::Gravar(const Relatorio &relatorio, const std::string &caminho)
{
    // As a delivery file or a copy: a link in the file's place is followed only to a file of the same
    // folder the user chose, never out of it.
    if (!GravacaoSegura::LigacaoPermitida(caminho, GravacaoSegura::Ligacao::NaPasta))
        throw std::runtime_error("Não foi possível criar o arquivo " + caminho + GravacaoSegura::Causa("", ELOOP)
                                 + ".");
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

} // namespace zirk::relatorio
