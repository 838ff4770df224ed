#pragma once

#include "base/messages/TMsgErro.h"
#include "base/settings/TIni.h"
#include "facade/IFachadaZirk.h"
#include "model/common/IdDeclaracao.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace zirk {

// The backup copies the user takes away, of several declarations into one folder: in mode "0" a
// backup file written from the declaration's current data; in mode "1" the delivery file and its
// receipt as they were delivered, copied from the folder of transmitted declarations.
class GravacaoCopia
{
public:
    enum class Modo { DadosAtuais = 0, UltimaTransmitida = 1 };

    static constexpr const char *Cancelada = "Gravação cancelada pelo usuário";
    static constexpr const char *Concluida = "Gravação concluída com sucesso";
    static constexpr const char *NaoCopiado = "Arquivo %s não pode ser copiado";

    // Called before each declaration; false stops the copy after the declarations already copied.
    using Progresso = std::function<bool(const IdDeclaracao &)>;

    // Copies every declaration in order; true when every copy was made, and the caller tells the success
    // (Concluida). A cancellation (by the user or by the answer to the overwrite question of the last
    // backup) is told here, and so is a file that could not be copied, when it happens.
    // A folder that cannot be written or a key with an invalid CPF raises.
    // `configuracao` names the folder of transmitted declarations and that of the receipts' signing key.
    static bool Gravar(const std::shared_ptr<IFachadaZirk> &fachada, const TIni &configuracao,
                       const TMsgErro &mensagens, Modo modo, const std::vector<IdDeclaracao> &chaves,
                       const std::string &destino, const Progresso &progresso = {});

    // The folder of the copies the program keeps by itself, in the base folder of the settings: a
    // declaration whose save was refused, kept whole as the screen held it.
    static constexpr const char *PastaCopias = "COPIAS";
    // PastaCopias refused for what it is (its path), never told as a medium that takes no writing.
    static constexpr const char *CopiasEhLigacao
        = "A cópia de segurança não foi gravada: %s é uma ligação para outro lugar, e não a pasta COPIAS "
          "do programa. O programa só grava essas cópias na sua própria pasta; apague a ligação e tente de "
          "novo.";
    static constexpr const char *CopiasNaoEhPasta
        = "A cópia de segurança não foi gravada: %s é um arquivo, e não a pasta COPIAS do programa. Mude "
          "o nome desse arquivo e tente de novo.";

    // A backup copy of the open declaration as it is in memory, what the store refused to save included,
    // written into a folder of its own made new under PastaCopias (named after the moment), so that it
    // never replaces a file; the restore reads it back. Returns the copy's file. A folder that cannot be
    // made or written raises, and a copy that cannot be written leaves no folder of its own; PastaCopias
    // must be a folder of the base folder, never a link to another. What earlier copies killed while they
    // were written left there goes first (RemoverRestos).
    static std::string GuardarDaMemoria(const std::shared_ptr<IFachadaZirk> &fachada,
                                        const TIni &configuracao, const TMsgErro &mensagens,
                                        const IdDeclaracao &id);

    // The delivered pair of the key in the folder of transmitted declarations, the file whole and the
    // receipt its own: only then is there a transmitted declaration to copy.
    static bool TemParTransmitido(const IdDeclaracao &id, const TIni &configuracao);

private:
    // PastaCopias in the base folder of the settings, made when missing; raises when it is a link or
    // no folder.
    static std::filesystem::path PastaDasCopias(const TIni &configuracao);
    // A folder under `copias` that did not exist before, named after the moment.
    static std::string NovaPastaDeCopia(const std::filesystem::path &copias);
    // Removes from each copy's folder under `copias` the temporary files that copies stopped half-way left
    // (GravacaoSegura::RemoverTemporariosAbandonados), then the folder if nothing else is in it.
    static void RemoverRestos(const std::filesystem::path &copias);
    // Whether `nome` is of the form NovaPastaDeCopia gives a folder.
    static bool PastaDeCopia(const std::string &nome);
    // False (after telling) when a file could not be copied; the receipt is not tried after its file.
    static bool CopiarTransmitida(const IdDeclaracao &id, const TIni &configuracao, const TMsgErro &mensagens,
                                  const std::string &destino);
};

} // namespace zirk
