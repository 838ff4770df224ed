/*
 * Leads the user from a start screen to a file selection screen and imports the chosen rural
 * activity file into one declaration. Control runs from a step built by PeloBotao or OfertaDaFicha
 * to ExecutarImportacao, then to SelecionarArquivo, whose configuration from Selecao carries the
 * callback that does the import. The class holds no state: facade, declaration, folder chooser and
 * messages travel as arguments through the whole chain.
 */
#include "gui/imports/FMImportacaoAtividadeRural.h"

#include "facade/IFachadaZirk.h"
#include "gui/imports/PassoDeImportacao.h"
#include "operations/imports/FormatoAtividadeRural.h"
#include "operations/imports/ImportacaoArquivo.h"

namespace zirk {

TFMImportacaoTelaInicialGenerica::Textos FMImportacaoAtividadeRural::TextosInicio()
{
    // The texts are matched to their fields by position, so two swapped ones would still compile
    // and show in the wrong place.
    return {"Importação de dados de Atividade Rural",
            "Importação de dados do Programa Truvessa 2006",
            "Os dados desta ficha podem ser importados do programa Truvessa de 2006 ou preenchidos pelo "
            "declarante. ",
            "O declarante deve informar qual a unidade de origem dos dados a serem importados.",
            "Retorna para o preenchimento da declaração, sem importar dados do programa Truvessa 2006.",
            "Esclarecimentos sobre a importação.",
            ContextoAjuda};
}

TFMImportacaoTelaSelecaoGenerica::Configuracao FMImportacaoAtividadeRural::Selecao(IFachadaZirk &fachada,
                                                                                   const IdDeclaracao &id)
{
    // The file masks are computed here, for this declaration, before the screen opens. The
    // callback copies `id` but refers to `fachada`, so the facade must outlive the configuration.
    return {"Importação de Atividade Rural",
            "Selecione unidade e pasta onde está o arquivo gerado pela opção \"Exportar para o ZIRK2007\" do "
            "programa Truvessa 2006.",
            "Esta unidade/pasta não contém arquivos exportados. A importação de Truvessa deve ser feita para "
            "esta "
            "declaração por meio de arquivo gerado pela opção \"Exportar para o ZIRK2007\" do menu "
            "Ferramentas no "
            "programa Truvessa 2006.",
            Sucesso,
            FormatoAtividadeRural().Mascaras(fachada, id),
            ContextoAjuda,
            true,
            [&fachada, id](const std::string &caminho) {
                // An exception from the import skips the `return true`; this callback has no path
                // that returns false.
                ImportacaoArquivo::Importar(fachada, id, FormatoAtividadeRural(), caminho);
                return true;
            }};
}

int FMImportacaoAtividadeRural::SelecionarArquivo(IFachadaZirk &fachada, const IdDeclaracao &id,
                                                  const EscolhaPasta &escolhaPasta, const TMsgErro &mensagens,
                                                  QWidget *pai)
{
    return TFMImportacaoTelaSelecaoGenerica::SelecionarArquivo(Selecao(fachada, id), escolhaPasta, mensagens,
                                                               pai);
}

void FMImportacaoAtividadeRural::ExecutarImportacao(IFachadaZirk &fachada, const IdDeclaracao &id,
                                                    bool preenchida, const EscolhaPasta &escolhaPasta,
                                                    const TMsgErro &mensagens, QWidget *pai)
{
    // With `preenchida` true the start screen receives the confirmation question, otherwise
    // nullptr. The lambda holds references to this call's parameters, so it must not be kept after
    // the call ends, and it drops the int that SelecionarArquivo returns.
    TFMImportacaoTelaInicialGenerica::Executar(
        TextosInicio(), preenchida ? Preenchida : nullptr, mensagens,
        [&] { SelecionarArquivo(fachada, id, escolhaPasta, mensagens, pai); }, pai);
}

PassoImportacao FMImportacaoAtividadeRural::PeloBotao(EscolhaPasta escolhaPasta, TMsgErro mensagens)
{
    // Passed as a function because the facade and the declaration are not known yet when the step
    // is built.
    const auto preenchida = [](IFachadaZirk &fachada, const IdDeclaracao &id) {
        return fachada.TemValoresReceitasDespesasAR(id);
    };
    return PassoDeImportacao::Montar(&ExecutarImportacao, std::move(escolhaPasta), std::move(mensagens),
                                     preenchida);
}

PassoImportacao FMImportacaoAtividadeRural::OfertaDaFicha(EscolhaPasta escolhaPasta, TMsgErro mensagens)
{
    // No test for existing values is handed over, unlike in PeloBotao, since the offer is meant
    // for a declaration without any.
    return PassoDeImportacao::Montar(&ExecutarImportacao, std::move(escolhaPasta), std::move(mensagens));
}

} // namespace zirk
