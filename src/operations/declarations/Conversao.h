#pragma once

#include "base/messages/TMsgErro.h"
#include "facade/IFachadaZirk.h"
#include "model/common/Excecoes.h"

namespace zirk {

// Raised when the comparison of the models is asked for a declaration that is not complete.
ZIRK_DECLARAR_EXCECAO(ENaoCompletaZirk, Ezirk);

// Turns a stored declaration from its model into the other: the values both models share move
// between the complete model's sheets and the simplified model's single record (RendImpostoPago), the
// rural losses of earlier years go (the simplified model cannot offset them), and the key's model
// changes. The caller's key follows the declaration's model. Nothing is deleted: what only one model
// uses stays stored and unused under the other.
class Conversao
{
public:
    static constexpr const char *ParametroInvalido = "Parametro Invalido";
    static constexpr const char *PerguntaRetificadora
        = "Não é permitida retificação de declaração que tenha por objeto a troca de modelo, após o prazo "
          "previsto para sua entrega. Continua a conversão?";
    static constexpr const char *ConversaoCancelada = "Conversão cancelada";
    static constexpr const char *PerguntaPrejuizoRural
        = "Não poderá optar pela Declaração Simplificada o contribuinte que obteve prejuízo em anos "
          "anteriores ou no próprio ano-calendário de %s e deseja compensá-lo nesta declaração ou em anos "
          "posteriores.%l Deseja compensar o prejuízo?";
    static constexpr const char *AvisoPrejuizoRural
        = "Não foi feita a conversão para a Simplificada porque se deseja compensar prejuízo da atividade "
          "rural neste ano e/ou em anos posteriores.";
    static constexpr const char *PerguntaConverter
        = "Na conversão da declaração, serão aproveitados os dados comuns aos dois modelos (Completo e "
          "Simplificado). Os demais serão desconsiderados.";
    static constexpr const char *ParaSimplificada
        = "Os dados da Declaração Completa foram transferidos para a Declaração Simplificada.";
    static constexpr const char *ParaCompleta
        = "Os dados da Declaração Simplificada foram transferidos para a Declaração Completa.";

    // Asks the questions that may stop a conversion; true means go on.
    static bool PodeConverter(IFachadaZirk &fachada, const TMsgErro &mensagens, const IdDeclaracao *id);
    // Asks for confirmation (PerguntaConverter) and converts, then tells which way (ParaSimplificada,
    // ParaCompleta): those two are the only boxes it shows. True when it converted. The store holds
    // nothing of the declaration afterwards.
    static bool ConverterDeclaracao(IFachadaZirk &fachada, const TMsgErro &mensagens, IdDeclaracao *id);

    static bool TemPrejuizoRural(IFachadaZirk &fachada, const IdDeclaracao &id);

private:
    static void TrocarModelo(IFachadaZirk &fachada, const TMsgErro &mensagens, IdDeclaracao &id);
    static void ConverterParaSimplificada(IFachadaZirk &fachada, const TMsgErro &mensagens, IdDeclaracao &id);
    static void ConverterParaCompleta(IFachadaZirk &fachada, const TMsgErro &mensagens, IdDeclaracao &id);
    static void TransferirRendimentosPF(IFachadaZirk &fachada, const IdDeclaracao &id);
    static void ZerarPrejuizoRural(IFachadaZirk &fachada, const IdDeclaracao &id);
    static void TransferirIsentos(IFachadaZirk &fachada, const IdDeclaracao &id);
    static void TransferirTributacaoExclusiva(IFachadaZirk &fachada, const IdDeclaracao &id);
    static void TransferirImpostoFonteLei(IFachadaZirk &fachada, const IdDeclaracao &id);
    static void RecuperarIsentosExclusivos(IFachadaZirk &fachada, const IdDeclaracao &id);
    static void RecuperarImpostoFonteLei(IFachadaZirk &fachada, const IdDeclaracao &id);
    // The model and the delivered mark, on the caller's key and on the store's, then saved.
    static void GravarModelo(IFachadaZirk &fachada, IdDeclaracao &id, bool completa);
    // The sum of the profits and dividends of the holder, of the dependants or of both.
    enum class Beneficiario { Titular, Dependentes, Todos };
    static double SomarLucrosDividendos(IFachadaZirk &fachada, const IdDeclaracao &id, Beneficiario quem);
};

} // namespace zirk
