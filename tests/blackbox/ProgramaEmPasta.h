#pragma once

#include "common/PastaTemporaria.h"

#include <sys/types.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace zirk::caixapreta {

// The build tree the running test binary belongs to, and the folder of the program built in it: found
// from where the binary lies, so that a build tree copied elsewhere types into its own program.
std::filesystem::path Construcao();
std::filesystem::path Compilado();

// The built program in a program folder of its own, laid out as `./zirk.sh run` lays out
// build/programa (through the same script), and started there on the test's display. The folder is
// made anew for each test and kept afterwards, to be looked at when a test fails.
class ProgramaEmPasta
{
public:
    explicit ProgramaEmPasta(std::filesystem::path pasta);
    ~ProgramaEmPasta();
    ProgramaEmPasta(const ProgramaEmPasta &) = delete;
    ProgramaEmPasta &operator=(const ProgramaEmPasta &) = delete;

    const std::filesystem::path &Pasta() const { return m_pasta; }
    // The folder the program was laid out in.
    const std::filesystem::path &PastaOriginal() const { return m_original; }
    // Before the start: the stand-in of the transmission program installed in the folder, as
    // `./zirk.sh run` installs it (through the same script), its clock at `relogio` ("dd/mm/aaaa
    // hh:mm:ss"), the moment of every reception.
    void InstalarTransmissao(const std::string &relogio);
    // Before the start: the laid-out folder moved whole, as a person moves it, into a fresh temporary
    // folder away from the build; it is moved back where it was laid out when the test ends, to be
    // looked at with the others.
    void Mudar();
    void Iniciar();
    bool EmExecucao();
    // The program ended of itself with the exit code 0 (not killed, not crashed), once it has ended.
    bool TerminouBem() const { return m_terminouBem; }
    // How the program ended ("exit code 0", "killed by signal 11 (Segmentation fault)"), once it has.
    const std::string &Fim() const { return m_fim; }
    // The program's process, once started.
    pid_t Processo() const { return m_processo; }
    // Ends the program if it still runs.
    void Encerrar();
    // Ends it at once, as a crash or a kill does: nothing of its own runs.
    void Matar();
    // The user's configuration folder (XDG_CONFIG_HOME) the program is started with, empty at the start:
    // the user's own files, which the program must leave alone, and what it left there.
    std::filesystem::path ConfiguracaoDoUsuario() const { return m_pasta / "configuracao_do_usuario"; }
    std::vector<std::filesystem::path> ArquivosNaConfiguracaoDoUsuario() const;
    // What the program wrote to its standard output and error.
    std::string Saida() const;
    // Every file the running program has mapped (its libraries) or holds open, by its path.
    std::vector<std::string> ArquivosEmUso() const;

private:
    std::filesystem::path m_original;
    std::filesystem::path m_pasta;
    std::unique_ptr<teste::PastaTemporaria> m_outraPasta;
    pid_t m_processo = 0;
    bool m_terminouBem = false;
    std::string m_fim;
};

} // namespace zirk::caixapreta
