/*
 * Imports a carnê-leão file into the open declaration, through a start screen and then a file
 * selection screen. Comando and the step from OfertaDaFicha both end in ExecutarImportacao, which
 * opens the start screen and hands it the selection as its continuation. SelecionarArquivo then
 * shows the screen described by Selecao, whose callback performs the import. Nothing is stored
 * between calls, so both entries share the same texts, format and confirmation question.
 */
#include "gui/imports/FMImportacaoCarneLeao.h"

#include "gui/common/IJanelaComandos.h"
#include "gui/imports/PassoDeImportacao.h"
#include "model/declaration/CadastroRendimentosPFExterior.h"
#include "operations/imports/FormatoCarneLeao.h"
#include "operations/imports/ImportacaoArquivo.h"

namespace zirk {

TFMImportacaoTelaInicialGenerica::Textos FMImportacaoCarneLeao::TextosInicio()
{
    // Kept as a std::string so that `+` can join it to the literals around it; both sentences that
    // name the person take it from here.
    const std::string pessoa = "declarante";
    return {"Importação de dados do Carnê-leão",
            "IMPORTAÇÃO DE DADOS DO PROGRAMA PELMORA 2006",
            "Os dados desta ficha podem ser importados do programa Pelmora de 2006 ou preenchidos pelo "
                + pessoa + ".",
            "O " + pessoa + " deve informar qual a unidade de origem dos dados a serem importados.",
            "Retorna para o preenchimento da declaração, sem importar dados do Carnê-leão.",
            "Esclarecimentos sobre a importação.",
            ContextoAjuda};
}

TFMImportacaoTelaSelecaoGenerica::Configuracao FMImportacaoCarneLeao::Selecao(IFachadaZirk &fachada,
                                                                              const IdDeclaracao &id)
{
    return {
        "Importação do Carnê-leão",
        "Selecione unidade e pasta onde está o arquivo gerado pela opção \"Exportar para o ZIRK2007\" do "
        "programa Pelmora 2006.",
        "Esta unidade/pasta não contém arquivos exportados. A importação do Carnê-Leão deve ser feita para "
        "esta declaração por meio de arquivo gerado pela opção \"Exportar para o ZIRK2007\" do menu "
        "Ferramentas no programa Pelmora 2006.",
        Sucesso,
        FormatoCarneLeao().Mascaras(fachada, id),
        ContextoAjuda,
        true,
        [&fachada, id](const std::string &caminho) {
            // The path comes from the selection screen, while the declaration is the copy captured
            // when the configuration was built. Failure can leave here only as an exception,
            // because the normal path returns true.
            ImportacaoArquivo::Importar(fachada, id, FormatoCarneLeao(), caminho);
            return true;
        }};
}

int FMImportacaoCarneLeao::SelecionarArquivo(IFachadaZirk &fachada, const IdDeclaracao &id,
                                             const EscolhaPasta &escolhaPasta, const TMsgErro &mensagens,
                                             QWidget *pai)
{
    return TFMImportacaoTelaSelecaoGenerica::SelecionarArquivo(Selecao(fachada, id), escolhaPasta, mensagens,
                                                               pai);
}

PassoImportacao FMImportacaoCarneLeao::OfertaDaFicha(EscolhaPasta escolhaPasta, TMsgErro mensagens)
{
    // The chooser and the messages arrive by value and are moved on, so the step does not depend
    // on the caller's objects.
    return PassoDeImportacao::Montar(&ExecutarImportacao, std::move(escolhaPasta), std::move(mensagens));
}

void FMImportacaoCarneLeao::Comando(IJanelaComandos &janela)
{
    // The window supplies the declaration, and the check for existing values runs inside the
    // callback, so it sees the data as it is when the command is carried out. `janela` is captured
    // by reference and must still exist then.
    janela.Importar([&janela](const IdDeclaracao &id) {
        IFachadaZirk &fachada = *janela.FachadaDaJanela();
        const bool preenchida = fachada.Cadastro<CadastroRendimentosPFExterior>().TemValores(id, false);
        ExecutarImportacao(fachada, id, preenchida, janela.Escolhas().pasta, janela.Mensagens(),
                           janela.Janela());
    });
}

void FMImportacaoCarneLeao::ExecutarImportacao(IFachadaZirk &fachada, const IdDeclaracao &id, bool preenchida,
                                               const EscolhaPasta &escolhaPasta, const TMsgErro &mensagens,
                                               QWidget *pai)
{
    // For example, a `preenchida` of false passes nullptr, so there is no question text to show.
    // The selection is wrapped in a lambda to leave its start to the first screen.
    TFMImportacaoTelaInicialGenerica::Executar(
        TextosInicio(), preenchida ? Preenchida : nullptr, mensagens,
        [&] { SelecionarArquivo(fachada, id, escolhaPasta, mensagens, pai); }, pai);
}

} // namespace zirk
