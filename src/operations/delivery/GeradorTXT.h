#pragma once

#include "facade/IFachadaZirk.h"
#include "operations/delivery/IGravacao.h"
#include "textformat/ArquivosEntrega.h"

#include <memory>
#include <string>

namespace zirk {

// Names and writes the files a user takes away: the delivery file (".DEC") and the backup copy
// (".DBK"), both named "<CPF>-ZIRK-2007-2006-ORIGI" or "-RETIF" from the key, and the receipt file
// (".REC") the transmission program leaves beside the delivery file. The records come from the
// text-format repository; this class decides the names, the folder checks and which operation runs.
class GeradorTXT : public IGravacao
{
public:
    static constexpr const char *PastaGravadas = "GRAVADAS";
    static constexpr const char *PastaTransmitidas = "TRANSMITIDAS";
    static constexpr const char *ExtensaoEntrega = ArquivosEntrega::ExtensaoEntrega;
    static constexpr const char *ExtensaoCopia = ".DBK";
    static constexpr const char *ExtensaoRecibo = ArquivosEntrega::ExtensaoRecibo;
    static constexpr const char *PastaNaoEncontrada = "Pasta de gravação não encontrada: ";
    static constexpr const char *MeioProtegido = "Meio magnético com defeito ou protegido contra gravação!";
    static constexpr const char *CPFInvalido = "CPF da Identificacao da Declaracao inválido: ";
    static constexpr const char *PerguntaSubstituirCopia
        = "Já existe uma cópia de segurança para a declaração do contribuinte %s na seguinte pasta: %s O "
          "prosseguimento desta cópia apagará o arquivo anterior. Deseja continuar? ";

    explicit GeradorTXT(std::shared_ptr<IFachadaZirk> fachada);

    std::string GravarArquivoEntrega(const IdDeclaracao &id, const std::string &pasta) override;
    bool AtualizarSituacaoRecibo(const IdDeclaracao &id, const std::string &pasta) override;
    bool GravarCopiaSeguranca(const IdDeclaracao &id, const std::string &pasta) override;
    void GravarNumeroRecibo(const IdDeclaracao &id, const std::string &pasta,
                            const std::string &recibo) override;
    void GravarCopiaTransmitida(const IdDeclaracao &id, const std::string &pasta) override;

    // The file's full name in the folder, once the folder was found writable and the key's CPF valid.
    static std::string MontarNomeArquivo(const IdDeclaracao &id, const std::string &extensao,
                                         const std::string &pasta);
    // The name without folder: "<CPF>-ZIRK-2007-2006-ORIGI<extensao>" ("RETIF" for a rectifying one).
    static std::string NomeArquivo(const IdDeclaracao &id, const std::string &extensao);
    // The program's own folders of written and transmitted declarations, ending in '/'.
    static std::string PastaDasGravadas();
    static std::string PastaDasTransmitidas();

private:
    // Creates a file of a name of its own in the folder and removes it: never one of the user's.
    static void VerificarGravacao(const std::string &pasta);

    std::shared_ptr<IFachadaZirk> m_fachada;
};

} // namespace zirk
