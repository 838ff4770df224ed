#pragma once

#include "base/settings/TIni.h"
#include "facade/IFachadaZirk.h"
#include "model/common/IdDeclaracao.h"

#include <memory>
#include <string>
#include <vector>

namespace zirk {

// The delivery files of a folder handed to the transmission program, and what follows a delivery:
// the receipt number stored with the declaration, written into the file's header, and the delivered
// pair filed in the folder of transmitted declarations. Both the write dialog's offer and the
// transmission dialog go through here.
class TransmissorTXT
{
public:
    static constexpr const char *SemDeclaracao = "Unidade não contém declaração.";
    static constexpr const char *ErroDrive = "Erro de acesso ao drive.";
    static constexpr const char *Inexistente = "Declaração selecionada inexistente.";
    static constexpr const char *JaTransmitida = "Esta declaração já foi transmitida.";
    static constexpr const char *TextoEntregue
        = "Esta declaração foi transmitida com sucesso. É fundamental a impressão do recibo como prova da "
          "entrega da declaração. Imprima-o, acionando o botão abaixo \"Imprimir Recibo\" ou por meio do "
          "menu "
          "Declaração opção Imprimir Recibo.%lNº do Recibo: %s";
    static constexpr const char *TextoEntregueComMulta
        = "Esta declaração (CPF %s) foi transmitida com sucesso; no entanto, foi entregue fora do prazo e "
          "ensejou aplicação de multa. É fundamental a impressão do recibo/notificação como prova da entrega "
          "da declaração. Imprima-o, acionando o botão abaixo \"Imprimir Recibo\" ou por meio do menu "
          "Declaração opção Imprimir Recibo.%lNº do Recibo: %s";
    // Delivered, but the receipt the transmission program left beside the file cannot be read: the
    // authority has the declaration, and what the person needs is its receipt, not a second delivery.
    static constexpr const char *ReciboIlegivel
        = "A declaração foi recebida pela Dravona, mas o recibo de entrega %s não pôde ser lido (%s). Não "
          "transmita a declaração novamente: recupere o recibo pelo programa Velixamar, que o grava na pasta "
          "da declaração, e imprima-o pelo menu Declaração opção Imprimir Recibo.";
    // Delivered, but the receipt beside the file is not the file's (signed by another key, over
    // another file, of another CPF): no receipt is registered on it, and the person is told why.
    static constexpr const char *ReciboNaoConfere
        = "A declaração foi recebida pela Dravona, segundo o programa de transmissão, mas o recibo de "
          "entrega %s não confere com o arquivo transmitido (%s), e a entrega não foi registrada. Não "
          "transmita a declaração novamente: recupere o recibo pelo programa Velixamar, que o grava na "
          "pasta da declaração, e imprima-o pelo menu Declaração opção Imprimir Recibo.";
    static constexpr const char *TextoTransmitida
        = "%s É fundamental a impressão do recibo como prova da entrega da declaração. O recibo também pode "
          "ser impresso por meio do Menu Declaração/Imprimir.%lNº do Recibo: %s";

    // One delivery: the library's answer and, after a delivery (0 or 2), the receipt number as shown
    // and the failures of the steps that followed (each told, none stopping the others). Without a
    // readable receipt the number stays empty, nothing of the delivery is registered, and the one
    // failure (ReciboIlegivel) tells that the declaration was received and what to do. The store's
    // key of the file's CPF once it holds the receipt (`guardada`), or whether the store has no
    // declaration of that CPF to hold it (`semDeclaracao`).
    struct Entrega
    {
        int resultado = -1;
        std::string mensagem;
        std::string recibo;
        std::vector<std::string> falhas;
        IdDeclaracaoPtr guardada;
        bool semDeclaracao = false;
        bool Entregue() const;
    };

    // `configuracao` names the folder of transmitted declarations and the transmission program's.
    TransmissorTXT(std::shared_ptr<IFachadaZirk> fachada, TIni configuracao);

    // The delivery files of the folder, in name order, each with the key its header gives.
    // SemDeclaracao when there is none; ErroDrive when the folder cannot be read.
    std::vector<IdDeclaracaoPtr> ListarDeclaracoesPasta(const std::string &pasta);
    const std::string &Arquivo(size_t indice) const;
    // The listed file checked line by line and its key read again.
    IdDeclaracaoPtr ObterIdDeclaracao(size_t indice) const;
    // EAvisoZirk JaTransmitida when the file's own receipt lies beside it; EInvalido when the file or
    // the receipt is damaged (ConferenciaRecibo's message) or the receipt is not the file's ("Recibo
    // não pertence ao CPF", whether its lines name another CPF or its signature another file).
    void VerificarTransmitida(size_t indice) const;
    Entrega TransmitirDeclaracao(size_t indice, int certificado, void *janela);

    // Hands the file to the transmission program and, when it delivered, registers the delivery.
    static Entrega Transmitir(IFachadaZirk &fachada, const TIni &configuracao, const std::string &arquivo,
                              int certificado, void *janela);
    // The write dialog's text for a delivery of the key.
    static std::string MensagemEntrega(const Entrega &entrega, const IdDeclaracao &id);

private:
    static void RegistrarEntrega(IFachadaZirk &fachada, const TIni &configuracao, const std::string &arquivo,
                                 Entrega &entrega);
    // Reads the receipt the transmission program left beside the file; EInvalido (or the field's
    // error) when it is missing or damaged.
    static void LerRecibo(const std::string &arquivo);
    // The receipt checked as every receipt taken for the proof of a delivery is (ConferenciaRecibo):
    // raises what does not hold.
    static void ConferirRecibo(const TIni &configuracao, const std::string &arquivo);
    // The store's key of the CPF, with the receipt stored; nullptr when the store has none.
    static IdDeclaracaoPtr GuardarRecibo(IFachadaZirk &fachada, const IdDeclaracao &lida,
                                         const std::string &base);

    std::shared_ptr<IFachadaZirk> m_fachada;
    TIni m_configuracao;
    std::vector<std::string> m_arquivos;
};

} // namespace zirk
