#pragma once

#include "gui/imports/PassoImportacao.h"
#include "gui/imports/TFMImportacaoTelaInicialGenerica.h"
#include "gui/imports/TFMImportacaoTelaSelecaoGenerica.h"
#include "model/common/IdDeclaracao.h"

class QWidget;

namespace zirk {

class IJanelaComandos;

class IFachadaZirk;

// The import of the carnê-leão program's file into the holder's monthly incomes: its start screen
// and its selection screen.
class FMImportacaoCarneLeao
{
public:
    static constexpr int ContextoAjuda = 4010;
    static constexpr const char *Sucesso = "Os dados do Carnê-leão foram importados com sucesso";
    static constexpr const char *Preenchida
        = "A ficha já está preenchida. A importação apagará os dados dessa ficha. Confirma a importação?";

    FMImportacaoCarneLeao() = delete;

    // The main window's command, over the open declaration.
    static void Comando(IJanelaComandos &janela);

    // `preenchida`: the holder's months hold values, which the import replaces only once confirmed.
    // The selection screen asks `escolhaPasta` for a folder.
    static void ExecutarImportacao(IFachadaZirk &fachada, const IdDeclaracao &id, bool preenchida,
                                   const EscolhaPasta &escolhaPasta, const TMsgErro &mensagens, QWidget *pai);
    // The offer of the holder's sheet when none of its months holds a value, which the sheet makes
    // only while the preference of the opening screens is on.
    static PassoImportacao OfertaDaFicha(EscolhaPasta escolhaPasta, TMsgErro mensagens);
    static int SelecionarArquivo(IFachadaZirk &fachada, const IdDeclaracao &id,
                                 const EscolhaPasta &escolhaPasta, const TMsgErro &mensagens, QWidget *pai);

    static TFMImportacaoTelaInicialGenerica::Textos TextosInicio();
    static TFMImportacaoTelaSelecaoGenerica::Configuracao Selecao(IFachadaZirk &fachada,
                                                                  const IdDeclaracao &id);
};

} // namespace zirk
