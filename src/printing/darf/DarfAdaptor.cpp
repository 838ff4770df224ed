#include "printing/darf/DarfAdaptor.h"

#include "base/runtime/BibliotecaDinamica.h"

#include <QDir>
#include <QFileInfo>

#include <cstdint>
#include <optional>

namespace zirk {

namespace {

using FuncaoDarfPreto
    = int32_t (*)(const char *, const char *, const char *, const char *, const char *, const char *,
                  const char *, const char *, const char *, const char *, const char *, const char *,
                  const char *, const char *, const char *, const char *, const char *);
// The stand-in's own choices of where the next DARFs go; a null or empty text goes back to the default.
using FuncaoDefinir = void (*)(const char *);
constexpr const char *NomeDefinirSaida = "TarvelDefinirSaida";
constexpr const char *NomeDefinirImpressora = "TarvelDefinirImpressora";

// Sets the library's destination for the one call and puts its default back afterwards, so that the
// next DARF goes where it is told, not where this one went.
class Destino
{
public:
    Destino(const BibliotecaDinamica &biblioteca, const char *funcao, const std::string &valor)
        : m_definir(biblioteca.Procurar<FuncaoDefinir>(funcao))
    {
        if (m_definir && !valor.empty())
            m_definir(valor.c_str());
    }
    ~Destino()
    {
        if (m_definir)
            m_definir(nullptr);
    }
    Destino(const Destino &) = delete;
    Destino &operator=(const Destino &) = delete;
    bool Existe() const { return m_definir != nullptr; }

private:
    FuncaoDefinir m_definir;
};

// Not closed: the library stays with the program, as it does after the first DARF. None when it cannot
// be loaded: the caller says why in its own words.
std::optional<BibliotecaDinamica> Abrir(const std::string &caminho)
{
    try {
        return BibliotecaDinamica::Abrir(caminho, BibliotecaDinamica::Permanencia::ComOPrograma);
    } catch (const EBibliotecaDinamica &) {
        return std::nullopt;
    }
}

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
    const std::optional<BibliotecaDinamica> biblioteca = Abrir(caminho.toStdString());
    const auto darfPreto = biblioteca ? biblioteca->Procurar<FuncaoDarfPreto>(NomeFuncao) : nullptr;
    if (darfPreto == nullptr) {
        m_erro = "A biblioteca " + caminho.toStdString() + " não pôde ser carregada ou não tem a função "
            + NomeFuncao + ".";
        return 0;
    }
    const Destino saida(*biblioteca, NomeDefinirSaida, arquivoPdf);
    const Destino naImpressora(*biblioteca, NomeDefinirImpressora, impressora);
    if (!arquivoPdf.empty() && !saida.Existe()) {
        m_erro
            = "A biblioteca " + caminho.toStdString() + " não grava o Darf com código de barras em arquivo.";
        return 0;
    }
    const auto &t = textos;
    return darfPreto(t[0].c_str(), t[1].c_str(), t[2].c_str(), t[3].c_str(), t[4].c_str(), t[5].c_str(),
                     t[6].c_str(), t[7].c_str(), t[8].c_str(), t[9].c_str(), t[10].c_str(), t[11].c_str(),
                     t[12].c_str(), t[13].c_str(), t[14].c_str(), t[15].c_str(), t[16].c_str());
}

} // namespace zirk
