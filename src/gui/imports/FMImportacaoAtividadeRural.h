#pragma once

#include "gui/imports/PassoImportacao.h"
#include "gui/imports/TFMImportacaoTelaInicialGenerica.h"
#include "gui/imports/TFMImportacaoTelaSelecaoGenerica.h"
#include "model/common/IdDeclaracao.h"

class QWidget;

namespace zirk {

class IFachadaZirk;

// The import of the rural cash-book program's file into the rural receipts and expenses of Brasil
// and Exterior: its start screen, always shown, and its selection screen.
class FMImportacaoAtividadeRural
{
public:
    static constexpr int ContextoAjuda = 17508;
    static constexpr const char *Sucesso = "Os dados da Atividade Rural foram importados com sucesso";
    static constexpr const char *Preenchida
        = "A ficha já está preenchida. A importação apagará os dados dessa ficha. Confirma a importação?";

    FMImportacaoAtividadeRural() = delete;

    // The selection screen asks `escolhaPasta` for a folder.
    static void ExecutarImportacao(IFachadaZirk &fachada, const IdDeclaracao &id, bool preenchida,
                                   const EscolhaPasta &escolhaPasta, const TMsgErro &mensagens, QWidget *pai);
    // "&Importar" on the rural receipts and expenses sheets: a declaration that already holds receipts
    // or expenses asks before they are replaced.
    static PassoImportacao PeloBotao(EscolhaPasta escolhaPasta, TMsgErro mensagens);
    // The offer of the rural receipts and expenses sheets when the declaration holds none at all, in
    // Brasil or abroad.
    static PassoImportacao OfertaDaFicha(EscolhaPasta escolhaPasta, TMsgErro mensagens);
    static int SelecionarArquivo(IFachadaZirk &fachada, const IdDeclaracao &id,
                                 const EscolhaPasta &escolhaPasta, const TMsgErro &mensagens, QWidget *pai);

    static TFMImportacaoTelaInicialGenerica::Textos TextosInicio();
    static TFMImportacaoTelaSelecaoGenerica::Configuracao Selecao(IFachadaZirk &fachada,
                                                                  const IdDeclaracao &id);
};

} // namespace zirk
