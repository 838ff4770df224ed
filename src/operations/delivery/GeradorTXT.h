#pragma once

#include "base/messages/TMsgErro.h"
#include "base/settings/TIni.h"
#include "facade/IFachadaZirk.h"
#include "operations/delivery/IGravacao.h"
#include "textformat/kit/ArquivosEntrega.h"

#include <memory>
#include <string>

namespace zirk {

// Writes the files a user takes away, named as ArquivosEntrega names them: the delivery file and the
// backup copy; and checks the receipt the transmission program leaves beside the delivery file
// (ConferenciaRecibo). The records come from the text-format repository, the delivery file through its
// transaction (EntregaDeclaracao); this class decides the folders, their checks and which operation
// runs.
class GeradorTXT : public IGravacao
{
public:
    static constexpr const char *PastaGravadas = "GRAVADAS";
    static constexpr const char *PastaTransmitidas = "TRANSMITIDAS";
    static constexpr const char *PastaNaoEncontrada = "Pasta de gravação não encontrada: ";
    static constexpr const char *MeioProtegido = "Meio magnético com defeito ou protegido contra gravação!";
    static constexpr const char *CPFInvalido = "CPF da Identificacao da Declaracao inválido: ";
    static constexpr const char *PerguntaSubstituirCopia
        = "Já existe uma cópia de segurança para a declaração do contribuinte %s na seguinte pasta: %s O "
          "prosseguimento desta cópia apagará o arquivo anterior. Deseja continuar? ";

    // `configuracao` names the program's folders of written and transmitted declarations; `mensagens`
    // asks before a backup copy replaces another.
    GeradorTXT(std::shared_ptr<IFachadaZirk> fachada, TIni configuracao, TMsgErro mensagens);

    std::string GravarArquivoEntrega(const IdDeclaracao &id, const std::string &pasta) override;
    bool AtualizarSituacaoRecibo(const IdDeclaracao &id, const std::string &pasta) override;
    bool GravarCopiaSeguranca(const IdDeclaracao &id, const std::string &pasta) override;
    void GravarNumeroRecibo(const IdDeclaracao &id, const std::string &pasta,
                            const std::string &recibo) override;
    void GravarCopiaTransmitida(const IdDeclaracao &id, const std::string &pasta) override;

    // The file's full name in the folder, once the folder was found writable and the key's CPF valid.
    static std::string MontarNomeArquivo(const IdDeclaracao &id, const std::string &extensao,
                                         const std::string &pasta);
    // The program's own folders of written and transmitted declarations, in the base folder of the
    // settings, ending in '/'.
    static std::string PastaDasGravadas(const TIni &configuracao);
    static std::string PastaDasTransmitidas(const TIni &configuracao);

private:
    // Creates a file of a name of its own in the folder and removes it: never one of the user's.
    static void VerificarGravacao(const std::string &pasta);

    std::shared_ptr<IFachadaZirk> m_fachada;
    TIni m_configuracao;
    TMsgErro m_mensagens;
};

} // namespace zirk
