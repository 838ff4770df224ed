#pragma once

#include "base/messages/TMsgErro.h"
#include "facade/IFachadaZirk.h"

#include <memory>
#include <string>
#include <vector>

namespace zirk {

class TIni;

class ImportadorTXT;

// Brings declarations back into the store from this year's backup copies and delivery files. A file
// with its receipt must match it; the delivered pair is then filed again among the written and the
// transmitted declarations, and the declaration is marked as written. An existing declaration of the
// same CPF is replaced only after the user agreed, and only by a file read whole: a file that fails
// leaves it as it was.
class RecuperarCopia
{
public:
    static constexpr const char *Titulo = "Restauração de cópia  de segurança de declaração ";
    static constexpr const char *Filtro = "Arquivos ZIRK-2007-2006";
    static constexpr const char *TextoOK = "&Restaurar";
    static constexpr const char *ReciboCorrompido
        = "As informações do recibo de entrega foram corrompidas após sua gravação\rA declaração não será "
          "restaurada.";
    static constexpr const char *PerguntaSubstituir
        = "Já existe declaração para o CPF %s em sua base de dados. Estas informações serão apagadas caso se "
          "opte por restaurar a cópia de segurança. Deseja continuar?";
    static constexpr const char *Sucesso = "Restauração realizada com sucesso.";

    // The four name patterns the file dialog offers.
    static std::vector<std::string> Mascaras();

    // How a run of restores ended.
    struct Restauracao
    {
        int restauradas = 0;
        // A failure stopped the run; what was restored before it stays.
        bool interrompida = false;

        // Something was restored and nothing failed: the caller tells the success (Sucesso).
        bool Concluida() const { return restauradas > 0 && !interrompida; }
    };

    // Restores every chosen file in order; the first failure is shown and stops the rest.
    // `configuracao` names the folders GRAVADAS and TRANSMITIDAS and that of the receipts' signing key.
    static Restauracao RestaurarCopiaSeguranca(const std::shared_ptr<IFachadaZirk> &fachada,
                                               const TIni &configuracao, const TMsgErro &mensagens,
                                               const std::vector<std::string> &arquivos);

private:
    static bool Restaurar(IFachadaZirk &fachada, const TIni &configuracao, const TMsgErro &mensagens,
                          ImportadorTXT &importador, const std::string &arquivo);
    // The receipt and the file, into GRAVADAS and TRANSMITIDAS, never over a file already there; a copy
    // that cannot be made is passed over.
    static void Arquivar(const TIni &configuracao, const std::string &arquivo, const std::string &recibo);
};

} // namespace zirk
