#include "base/runtime/BibliotecaDinamica.h"

#include <utility>
#include <vector>

#include <dlfcn.h>

namespace zirk {

namespace {

constexpr int Modo = RTLD_NOW | RTLD_LOCAL;

std::string ErroDoCarregador()
{
    const char *erro = ::dlerror();
    return erro ? erro : "";
}

EBibliotecaDinamica NaoCarregada(const std::string &nome, const std::string &motivo)
{
    return EBibliotecaDinamica("A biblioteca " + nome + " não pôde ser carregada: " + motivo, motivo);
}

// The folders the loader looks in for the program's own libraries: its run path, then the system's.
std::vector<std::string> PastasDoPrograma()
{
    void *programa = ::dlopen(nullptr, RTLD_NOW);
    Dl_serinfo tamanho {};
    if (programa == nullptr || ::dlinfo(programa, RTLD_DI_SERINFOSIZE, &tamanho) != 0)
        return {};
    std::vector<char> memoria(tamanho.dls_size);
    auto *info = reinterpret_cast<Dl_serinfo *>(memoria.data());
    if (::dlinfo(programa, RTLD_DI_SERINFOSIZE, info) != 0 || ::dlinfo(programa, RTLD_DI_SERINFO, info) != 0)
        return {};
    std::vector<std::string> pastas;
    for (unsigned i = 0; i < info->dls_cnt; ++i)
        pastas.emplace_back(info->dls_serpath[i].dls_name);
    return pastas;
}

} // namespace

BibliotecaDinamica::BibliotecaDinamica(void *biblioteca, std::string nome, Permanencia permanencia)
    : m_biblioteca(biblioteca)
    , m_nome(std::move(nome))
    , m_permanencia(permanencia)
{
}

BibliotecaDinamica BibliotecaDinamica::Abrir(const std::string &caminho, Permanencia permanencia)
{
    if (caminho.find('/') == std::string::npos)
        throw NaoCarregada(caminho, "o caminho não diz a pasta.");
    void *biblioteca = ::dlopen(caminho.c_str(), Modo);
    if (biblioteca == nullptr)
        throw NaoCarregada(caminho, ErroDoCarregador());
    return BibliotecaDinamica(biblioteca, caminho, permanencia);
}

// A tool that stands between the program and the loader (the address sanitizer's run-time library)
// makes the loader search that tool's folders instead of the program's: the program's own folders
// are then tried one by one.
BibliotecaDinamica BibliotecaDinamica::AbrirPeloNome(const std::string &nome, Permanencia permanencia)
{
    if (void *biblioteca = ::dlopen(nome.c_str(), Modo))
        return BibliotecaDinamica(biblioteca, nome, permanencia);
    const std::string erro = ErroDoCarregador();
    for (const std::string &pasta : PastasDoPrograma())
        if (void *biblioteca = ::dlopen((pasta + '/' + nome).c_str(), Modo))
            return BibliotecaDinamica(biblioteca, nome, permanencia);
    throw NaoCarregada(nome, erro);
}

BibliotecaDinamica::BibliotecaDinamica(BibliotecaDinamica &&outra) noexcept
    : m_biblioteca(std::exchange(outra.m_biblioteca, nullptr))
    , m_nome(std::move(outra.m_nome))
    , m_permanencia(outra.m_permanencia)
{
}

BibliotecaDinamica &BibliotecaDinamica::operator=(BibliotecaDinamica &&outra) noexcept
{
    if (this != &outra) {
        Fechar();
        m_biblioteca = std::exchange(outra.m_biblioteca, nullptr);
        m_nome = std::move(outra.m_nome);
        m_permanencia = outra.m_permanencia;
    }
    return *this;
}

BibliotecaDinamica::~BibliotecaDinamica()
{
    Fechar();
}

void BibliotecaDinamica::Fechar() noexcept
{
    if (m_biblioteca != nullptr && m_permanencia == Permanencia::ComOObjeto)
        ::dlclose(m_biblioteca);
    m_biblioteca = nullptr;
}

void *BibliotecaDinamica::Endereco(const char *nome, bool exigida) const
{
    ::dlerror(); // a reason left by an earlier call would be taken for this one's
    void *endereco = ::dlsym(m_biblioteca, nome);
    if (endereco == nullptr && exigida) {
        const std::string motivo = ErroDoCarregador();
        throw EBibliotecaDinamica("A biblioteca " + m_nome + " não tem a função " + nome + ".", motivo);
    }
    return endereco;
}

} // namespace zirk
