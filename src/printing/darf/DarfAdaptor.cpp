#include "printing/darf/DarfAdaptor.h"

#include <QDir>
#include <QFileInfo>
#include <QLibrary>

#include <cstdint>

namespace zirk {

namespace {

using FuncaoDarfPreto
    = int32_t (*)(const char *, const char *, const char *, const char *, const char *, const char *,
                  const char *, const char *, const char *, const char *, const char *, const char *,
                  const char *, const char *, const char *, const char *, const char *);

} // namespace

DarfAdaptor::DarfAdaptor(std::string pastaBiblioteca)
    : m_pasta(std::move(pastaBiblioteca))
{
}

std::string DarfAdaptor::CaminhoBiblioteca() const
{
    return QDir(QString::fromStdString(m_pasta)).absoluteFilePath(NomeBiblioteca).toStdString();
}

int DarfAdaptor::ChamarDarfPreto()
{
    m_erro.clear();
    const QString caminho = QString::fromStdString(CaminhoBiblioteca());
    // A name without a folder would send the loader to the search path: only an existing file in
    // the program's folder is loaded.
    if (!QFileInfo(caminho).isAbsolute() || !QFileInfo::exists(caminho)) {
        m_erro = "A biblioteca do Darf com código de barras não foi encontrada: " + caminho.toStdString();
        return 0;
    }
    // Not unloaded: the library stays with the program, as it does after the first DARF.
    QLibrary biblioteca(caminho);
    auto darfPreto = reinterpret_cast<FuncaoDarfPreto>(biblioteca.resolve(NomeFuncao));
    if (darfPreto == nullptr) {
        m_erro = "A biblioteca " + caminho.toStdString() + " não pôde ser carregada ou não tem a função "
            + NomeFuncao + ".";
        return 0;
    }
    const auto &t = textos;
    return darfPreto(t[0].c_str(), t[1].c_str(), t[2].c_str(), t[3].c_str(), t[4].c_str(), t[5].c_str(),
                     t[6].c_str(), t[7].c_str(), t[8].c_str(), t[9].c_str(), t[10].c_str(), t[11].c_str(),
                     t[12].c_str(), t[13].c_str(), t[14].c_str(), t[15].c_str(), t[16].c_str());
}

} // namespace zirk
