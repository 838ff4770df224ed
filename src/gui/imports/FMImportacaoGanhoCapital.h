#pragma once

#include "gui/imports/TFMImportacaoTelaInicialGenerica.h"
#include "gui/imports/TFMImportacaoTelaSelecaoGenerica.h"
#include "model/common/IdDeclaracao.h"

class QWidget;

namespace zirk {

class IJanelaComandos;

class IFachadaZirk;

// The imports of the capital-gains family, one pair of screens for both: tipo 0 the capital-gains
// program's files (".ge"), tipo 1 the foreign-currency program's (".me"); one file per person of
// the declaration, each replacing only that person's demonstrative once confirmed.
class FMImportacaoGanhoCapital
{
public:
    static constexpr int TipoGanhoCapital = 0;
    static constexpr int TipoMoedaEstrangeira = 1;
    static constexpr const char *Sucesso = "Importação realizada com sucesso";

    FMImportacaoGanhoCapital() = delete;

    // The main window's command of that kind, over the open declaration.
    static void Comando(IJanelaComandos &janela, int tipo);

    // The selection screen asks `escolhaPasta` for a folder.
    static void ExecutarImportacao(IFachadaZirk &fachada, const IdDeclaracao &id, int tipo,
                                   const EscolhaPasta &escolhaPasta, const TMsgErro &mensagens, QWidget *pai);
    static int SelecionarArquivo(IFachadaZirk &fachada, const IdDeclaracao &id, int tipo,
                                 const EscolhaPasta &escolhaPasta, const TMsgErro &mensagens, QWidget *pai);

    static TFMImportacaoTelaInicialGenerica::Textos TextosInicio(int tipo);
    static TFMImportacaoTelaSelecaoGenerica::Configuracao
    Selecao(IFachadaZirk &fachada, const IdDeclaracao &id, int tipo, const TMsgErro &mensagens);
    // The question before a person's demonstrative is replaced.
    static std::string Pergunta(int tipo);
};

} // namespace zirk
