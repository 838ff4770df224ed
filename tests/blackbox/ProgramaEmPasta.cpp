#include "ProgramaEmPasta.h"

#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <iostream>
#include <iterator>
#include <set>
#include <stdexcept>
#include <sys/wait.h>
#include <unistd.h>

#include "TelaX.h"
#include "common/SaidaDeTeste.h"

namespace zirk::caixapreta {

namespace {

constexpr auto LimiteParaTerminar = std::chrono::seconds(5);

std::string Aspas(const std::filesystem::path &caminho)
{
    return "'" + caminho.string() + "'";
}

// A folder moved as `mv` moves it: renamed on the same file system, else copied and the old one removed.
void MoverPasta(const std::filesystem::path &de, const std::filesystem::path &para)
{
    std::error_code erro;
    std::filesystem::rename(de, para, erro);
    if (!erro)
        return;
    std::filesystem::copy(de, para, std::filesystem::copy_options::recursive);
    std::filesystem::remove_all(de);
}

} // namespace

namespace {

std::filesystem::path JuntoDoExecutavel(const char *relativo)
{
    const std::filesystem::path caminho = (teste::PastaDoExecutavel() / relativo).lexically_normal();
    // A path that climbs ("../..") keeps a separator at its end once normalised, naming no folder.
    return caminho.has_filename() ? caminho : caminho.parent_path();
}

} // namespace

std::filesystem::path Construcao()
{
    return JuntoDoExecutavel(ZIRK_CONSTRUCAO_RELATIVA);
}

std::filesystem::path Compilado()
{
    return JuntoDoExecutavel(ZIRK_COMPILADO_RELATIVO);
}

ProgramaEmPasta::ProgramaEmPasta(std::filesystem::path pasta)
    : m_original(pasta)
    , m_pasta(std::move(pasta))
{
    std::filesystem::remove_all(m_pasta);
    std::filesystem::create_directories(m_pasta);
    const std::string comando = Aspas(ZIRK_SCRIPT) + " pasta " + Aspas(m_pasta) + " " + Aspas(Compilado())
        + " > " + Aspas(m_pasta / "montagem.log") + " 2>&1";
    if (std::system(comando.c_str()) != 0)
        throw std::runtime_error("zirk.sh could not lay out the program folder " + m_pasta.string() + ": "
                                 + Saida());
}

void ProgramaEmPasta::InstalarTransmissao(const std::string &relogio)
{
    const std::string comando = Aspas(ZIRK_SCRIPT) + " velixamar " + Aspas(m_pasta) + " " + Aspas(Compilado())
        + " >> " + Aspas(m_pasta / "montagem.log") + " 2>&1";
    if (std::system(comando.c_str()) != 0)
        throw std::runtime_error("zirk.sh could not install the transmission program in " + m_pasta.string());
    std::ofstream(m_pasta / "Velixamar" / "KORVAL21.INI", std::ios::binary)
        << "[Korval]\r\nData=" << relogio << "\r\n";
}

ProgramaEmPasta::~ProgramaEmPasta()
{
    Encerrar();
    if (!m_outraPasta)
        return;
    // Whatever the program may have left at the old place is replaced by the folder it ran in.
    try {
        std::filesystem::remove_all(m_original);
        MoverPasta(m_pasta, m_original);
    } catch (const std::exception &erro) {
        std::cerr << "The program folder " << m_pasta << " could not go back to " << m_original << ": "
                  << erro.what() << "\n";
    }
}

void ProgramaEmPasta::Mudar()
{
    m_outraPasta = std::make_unique<teste::PastaTemporaria>();
    const std::filesystem::path destino = m_outraPasta->Caminho() / "programa";
    MoverPasta(m_original, destino);
    m_pasta = destino;
}

void ProgramaEmPasta::Iniciar()
{
    // A runtime folder of its own: the single-instance lock of this copy is nobody else's.
    const std::filesystem::path runtime = m_pasta / "runtime";
    std::filesystem::create_directories(runtime);
    std::filesystem::permissions(runtime, std::filesystem::perms::owner_all);
    std::filesystem::create_directories(ConfiguracaoDoUsuario());
    const std::string programa = (m_pasta / "zirk2007").string();
    const std::string saida = (m_pasta / "saida.log").string();
    m_processo = fork();
    if (m_processo < 0)
        throw std::runtime_error("fork failed");
    if (m_processo == 0) {
        if (chdir(m_pasta.c_str()) != 0)
            _exit(127);
        const int arquivo = open(saida.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        dup2(arquivo, STDOUT_FILENO);
        dup2(arquivo, STDERR_FILENO);
        // Started as a person starts it: with none of the test run's files open (its log, the display's
        // lock).
        close_range(STDERR_FILENO + 1, ~0U, 0);
        setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
        setenv("QT_QPA_PLATFORM", "xcb", 1);
        setenv("XDG_CONFIG_HOME", ConfiguracaoDoUsuario().c_str(), 1);
        // The boxes the program shows, and the keys that reach them, told in its output.
        setenv("QT_LOGGING_RULES", "zirk.caixas.info=true", 1);
        execl(programa.c_str(), programa.c_str(), static_cast<char *>(nullptr));
        _exit(127);
    }
}

bool ProgramaEmPasta::EmExecucao()
{
    if (m_processo <= 0)
        return false;
    int estado = 0;
    if (waitpid(m_processo, &estado, WNOHANG) == 0)
        return true;
    m_terminouBem = WIFEXITED(estado) && WEXITSTATUS(estado) == 0;
    m_fim = WIFSIGNALED(estado)
        ? "killed by signal " + std::to_string(WTERMSIG(estado)) + " (" + strsignal(WTERMSIG(estado)) + ")"
        : "exit code " + std::to_string(WEXITSTATUS(estado));
    m_processo = 0;
    return false;
}

void ProgramaEmPasta::Encerrar()
{
    if (!EmExecucao())
        return;
    kill(m_processo, SIGTERM);
    if (!EsperarAte([this] { return !EmExecucao(); },
                    std::chrono::duration_cast<std::chrono::milliseconds>(LimiteParaTerminar)))
        Matar();
}

void ProgramaEmPasta::Matar()
{
    if (!EmExecucao())
        return;
    kill(m_processo, SIGKILL);
    waitpid(m_processo, nullptr, 0);
    m_processo = 0;
}

std::vector<std::filesystem::path> ProgramaEmPasta::ArquivosNaConfiguracaoDoUsuario() const
{
    std::vector<std::filesystem::path> arquivos;
    std::error_code erro;
    for (const auto &entrada : std::filesystem::recursive_directory_iterator(ConfiguracaoDoUsuario(), erro))
        arquivos.push_back(entrada.path());
    return arquivos;
}

std::vector<std::string> ProgramaEmPasta::ArquivosEmUso() const
{
    std::set<std::string> arquivos;
    if (m_processo <= 0)
        return {};
    const std::filesystem::path processo = "/proc/" + std::to_string(m_processo);
    // The path is the last column of a line of maps, after the address, permissions, offset, device
    // and inode; anonymous mappings have none, the kernel's own are in brackets.
    std::ifstream mapas(processo / "maps");
    for (std::string linha; std::getline(mapas, linha);) {
        const auto inicio = linha.find('/');
        if (inicio != std::string::npos)
            arquivos.insert(linha.substr(inicio));
    }
    std::error_code erro;
    for (const auto &descritor : std::filesystem::directory_iterator(processo / "fd", erro)) {
        const std::filesystem::path alvo = std::filesystem::read_symlink(descritor.path(), erro);
        if (!erro && alvo.is_absolute())
            arquivos.insert(alvo.string());
    }
    return {arquivos.begin(), arquivos.end()};
}

std::string ProgramaEmPasta::Saida() const
{
    std::string texto;
    // Read whole, an empty one too: streaming an empty file's buffer would fail the stream, and lose
    // what comes after it.
    for (const char *nome : {"montagem.log", "saida.log"}) {
        std::ifstream arquivo(m_pasta / nome, std::ios::binary);
        texto.append(std::istreambuf_iterator<char>(arquivo), std::istreambuf_iterator<char>());
    }
    return texto;
}

} // namespace zirk::caixapreta
