/*
 * Gives the lock tests the texts they write and expect: the identity lines of a lock, the refusal
 * messages, and a store failure turned into a string that a test can compare.
 */
#include "common/store/DonoDaTrava.h"

#include "common/FalhaEsperada.h"
#include "store/core/ERepositorioXMLError.h"
#include "store/core/TravaDeclaracao.h"

#include <climits>
#include <fstream>
#include <unistd.h>

namespace zirk::teste {

std::string EsteComputador()
{
    // The zeroed buffer, with its last byte kept out of the call, ends the name even if it is cut
    // short.
    char nome[HOST_NAME_MAX + 1] = {};
    ::gethostname(nome, sizeof nome - 1);
    return nome;
}

std::string BootDesteComputador()
{
    std::ifstream arquivo("/proc/sys/kernel/random/boot_id");
    std::string boot;
    // Reads the line without its line break; if the file cannot be opened, the result is empty.
    std::getline(arquivo, boot);
    return boot;
}

std::string TravaDesteProcesso()
{
    // Five lines in fixed order, each closed by a line break. The process number is read at each
    // call, so a forked child gets its own.
    return std::to_string(::getpid()) + "\n" + EsteComputador() + "\n"
        + TravaDeclaracao::InicioDoProcesso(::getpid()) + "\n" + BootDesteComputador() + "\n"
        + TravaDeclaracao::EspacoDeProcessos() + "\n";
}

std::string RecusaDaTrava(long pid, const std::string &computador)
{
    return "Repositório XML - A declaração está aberta em outro programa (processo " + std::to_string(pid)
        + " no computador " + computador + "). Feche-a nesse programa e tente de novo.";
}

std::string RecusaDaTravaEmOutroEspaco(long pid, const std::string &computador, const std::string &trava)
{
    return "Repositório XML - A declaração está aberta em outro programa (processo " + std::to_string(pid)
        + " no computador " + computador
        + "), que roda em outro espaço de processos deste computador (uma caixa de areia ou um contêiner). "
          "Feche-a nesse programa e tente de novo. Se esse programa já foi fechado, apague o arquivo "
        + trava + " para liberar a declaração.";
}

std::string GravacaoRecusada(const std::string &motivo)
{
    return motivo + " " + mensagens::xml::AlteracoesMantidas;
}

std::string RecusaQueMantem(const std::function<void()> &chamada)
{
    try {
        chamada();
    } catch (const ERepositorioXMLError &falha) {
        // Tested first, so that a refused save returns its bare message; the other failures get a
        // marker. Exceptions of other types pass through to the test.
        if (falha.GravacaoRecusada())
            return falha.what();
        return std::string(falha.MantemDeclaracao() ? "<gravada: " : "<encerra: ") + falha.what() + ">";
    }
    return Aceito;
}

} // namespace zirk::teste
