#include "printing/kit/SaidaPdf.h"

#include "printing/kit/PintorRelatorio.h"
#include "printing/kit/Relatorio.h"

#include <QFile>
#include <QPdfWriter>
#include <QRandomGenerator>

#include <filesystem>
#include <stdexcept>

namespace zirk::relatorio {

namespace {

// A file of a new name beside the PDF's, created with the permissions a new file gets (or those of
// the PDF it replaces); it is removed when this goes, unless it took the PDF's name.
class ArquivoProvisorio
{
public:
    explicit ArquivoProvisorio(const QString &caminho)
    {
        for (int tentativa = 0; tentativa < 10 && !m_arquivo.isOpen(); ++tentativa) {
            m_arquivo.setFileName(caminho
                                  + QStringLiteral(".%1.tmp").arg(QRandomGenerator::global()->generate(), 8,
                                                                  16, QLatin1Char('0')));
            m_arquivo.open(QIODevice::WriteOnly | QIODevice::NewOnly);
        }
        m_criado = m_arquivo.isOpen();
        if (m_criado && QFile::exists(caminho))
            m_arquivo.setPermissions(QFile::permissions(caminho));
    }
    ArquivoProvisorio(const ArquivoProvisorio &) = delete;
    ArquivoProvisorio &operator=(const ArquivoProvisorio &) = delete;
    ~ArquivoProvisorio()
    {
        if (m_criado && !m_confirmado)
            m_arquivo.remove();
    }

    QFile &Arquivo() { return m_arquivo; }

    // Gives the whole file the PDF's name, replacing the file that bore it in one step.
    bool Confirmar(const std::string &caminho)
    {
        m_arquivo.close();
        if (m_arquivo.error() != QFileDevice::NoError)
            return false;
        std::error_code erro;
        std::filesystem::rename(m_arquivo.fileName().toStdString(), caminho, erro);
        m_confirmado = !erro;
        return m_confirmado;
    }

private:
    QFile m_arquivo;
    bool m_criado = false;
    bool m_confirmado = false;
};

} // namespace

int SaidaPdf::Gravar(const Relatorio &relatorio, const std::string &caminho)
{
    RecusarLigacao(caminho);
    // The PDF goes whole to a file beside it and only then takes its name. It is not flushed to the
    // disk first, as a file of the declaration is: a report can be printed again, and the flush waits
    // for every write pending on the disk, which on a busy disk took longer than the whole report.
    ArquivoProvisorio arquivo(QString::fromStdString(caminho));
    if (!arquivo.Arquivo().isOpen()) {
        throw std::runtime_error("Não foi possível criar o arquivo " + caminho + ".");
    }
    int paginas = 0;
    {
        QPdfWriter pdf(&arquivo.Arquivo());
        pdf.setTitle(QString::fromStdString(relatorio.GetNomeDocumento()));
        pdf.setPageLayout(relatorio.LayoutDaPagina(relatorio.GetPapel().Tamanho()));
        paginas = PintorRelatorio::Pintar(relatorio, pdf);
    }
    if (!arquivo.Confirmar(caminho)) {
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
