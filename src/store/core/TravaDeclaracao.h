#pragma once

#include <string>

namespace zirk {

// The lock of an open declaration, so that two programs sharing a data folder (other users, other
// logins, other computers) never save the same declaration over each other: a file in the
// declaration's folder holding the owner's process number and computer name. A lock whose owner
// runs on this computer and is gone is taken over; one of a live process, or of another computer
// (whose processes cannot be seen from here), refuses with ERepositorioXMLError naming both. The
// process that holds a lock may take it again.
class TravaDeclaracao
{
public:
    static constexpr const char *NomeArquivo = ".bloqueio";

    // Takes the lock of the declaration folder `pasta` (ending without '/'). False when the folder
    // takes no file (read-only, full): the declaration is then used without a lock.
    static bool Adquirir(const std::string &pasta);
    // Gives the lock back when this process holds it; nothing otherwise.
    static void Liberar(const std::string &pasta);
    // Raises as Adquirir would, without taking the lock: for writes over a declaration not opened.
    static void VerificarLivre(const std::string &pasta);

private:
    struct Dono
    {
        long pid = 0;
        std::string computador;
    };
    static Dono Eu();
    // The owner written in the folder's lock file; false when there is none (or it cannot be read).
    static bool LerDono(const std::string &pasta, Dono &dono);
    // Whether the owner may still be using the declaration.
    static bool Vivo(const Dono &dono);
    // Replaces the lock of an owner that is gone by this process's (`conteudo`).
    static bool AssumirAbandonada(const std::string &pasta, const std::string &conteudo);
    [[noreturn]] static void Recusar(const Dono &dono);
};

} // namespace zirk
