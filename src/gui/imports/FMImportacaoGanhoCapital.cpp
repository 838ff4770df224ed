/*
 * Imports two kinds of capital-gains file through a pair of modal screens, with `tipo` choosing
 * the texts, help context, file format and records checked. Comando gets the declaration from the
 * main window, the start screen opens the selection screen, and that screen calls the lambda built
 * by Selecao with a file's path. The lambda takes a prefix from the path, asks before overwriting
 * what that person already has, and then imports. The class holds no state, so `tipo` and the
 * facade travel as arguments.
 */
#include "gui/imports/FMImportacaoGanhoCapital.h"

#include "base/messages/TMsgErro.h"
#include "facade/IFachadaZirk.h"
#include "gui/common/IJanelaComandos.h"
#include "model/capitalgains/CadastroGanhosCapital.h"
#include "model/foreigncurrency/CadastroVariacaoCambial.h"
#include "operations/imports/FormatoGanhoCapital.h"
#include "operations/imports/FormatoVariacaoCambial.h"
#include "operations/imports/ImportacaoArquivo.h"

#include <memory>

namespace zirk {

namespace {

struct NomesTipo
{
    const char *demonstrativo, *dados, *programa;
    int contextoAjuda;
};

// A `tipo` other than TipoMoedaEstrangeira falls back to the capital-gains texts. Formato,
// JaPreenchido and TextosInicio branch the same way, so a third kind must be added in all four.
// The entries are static, so the reference returned stays valid after the call.
const NomesTipo &Nomes(int tipo)
{
    static const NomesTipo ganhos {"Ganhos de Capital", "Ganho de Capital", "ZENK", 10511};
    static const NomesTipo moeda {"Ganhos de Capital Moeda Estrangeira", "Ganho de Capital Moeda Estrangeira",
                                  "Quenvix", 10513};
    return tipo == FMImportacaoGanhoCapital::TipoMoedaEstrangeira ? moeda : ganhos;
}

std::unique_ptr<FormatoImportacao> Formato(int tipo)
{
    if (tipo == FMImportacaoGanhoCapital::TipoMoedaEstrangeira)
        return std::make_unique<FormatoVariacaoCambial>();
    return std::make_unique<FormatoGanhoCapital>();
}

bool JaPreenchido(IFachadaZirk &fachada, const IdDeclaracao &id, int tipo, const std::string &prefixo)
{
    if (tipo == FMImportacaoGanhoCapital::TipoMoedaEstrangeira)
        return fachada.Cadastro<CadastroVariacaoCambial>().PossuiVariacoesCambiaisDoContribuinte(id, prefixo);
    return fachada.Cadastro<CadastroGanhosCapital>().PossuiBensDoContribuinte(id, prefixo);
}

} // namespace

std::string FMImportacaoGanhoCapital::Pergunta(int tipo)
{
    return std::string("Já há Demonstrativo de ") + Nomes(tipo).demonstrativo
        + " preenchido para este Contribuinte. A importação apagará os dados desse "
          "Demonstrativo.\r\nConfirma a "
          "importação?";
}

TFMImportacaoTelaInicialGenerica::Textos FMImportacaoGanhoCapital::TextosInicio(int tipo)
{
    // The values are positional and follow the order of the fields in Textos: caption, cabecalho,
    // explicativo, the three button explanations, then contextoAjuda. Two strings swapped here
    // would still compile.
    TFMImportacaoTelaInicialGenerica::Textos textos {
        "Importação de dados de Ganhos de Capital",
        "IMPORTAÇÃO DO PROGRAMA ZENK 2006",
        "Os dados do Demonstrativo de ganhos de capital devem ser preenchidos por meio do programa ZENK 2006 "
        "e, em "
        "seguida, feita a importação para esta declaração.\nNo caso de ganho de capital decorrente da "
        "alienação de "
        "bens ou direitos e da liquidação ou resgate de aplicações financeiras, adquiridos em moeda "
        "estrangeira, e "
        "alienação de moeda estrangeira em espécie, use a opção Ganhos de Capital - Moeda Estrangeira.",
        "O declarante deve informar qual a unidade de origem dos dados a serem importados.",
        "Retorna ao preenchimento da declaração sem importar dados",
        "Esclarecimentos sobre a importação.",
        Nomes(tipo).contextoAjuda};
    // The button explanations stay shared by both kinds. The caption is extended, not replaced,
    // and becomes "Importação de dados de Ganhos de Capital - Moeda Estrangeira".
    if (tipo == TipoMoedaEstrangeira) {
        textos.caption += " - Moeda Estrangeira";
        textos.cabecalho = "IMPORTAÇÃO DO PROGRAMA QUENVIX 2006";
        textos.explicativo
            = "Os dados do Demonstrativo de ganhos de capital moeda estrangeira devem ser preenchidos "
              "por meio do programa Quenvix 2006 e, em seguida, feita a importação para esta "
              "declaração.";
    }
    return textos;
}

// Prepares the selection screen without showing it. The lambda holds `fachada` by reference, so
// the facade must outlive the configuration, while `id`, `tipo` and `mensagens` are copied into
// it.
TFMImportacaoTelaSelecaoGenerica::Configuracao FMImportacaoGanhoCapital::Selecao(IFachadaZirk &fachada,
                                                                                 const IdDeclaracao &id,
                                                                                 int tipo,
                                                                                 const TMsgErro &mensagens)
{
    const NomesTipo &nomes = Nomes(tipo);
    const std::string programa = nomes.programa;
    return {
        std::string("Importação do Demonstrativo de ") + nomes.demonstrativo,
        "Selecione a unidade e a pasta em que está o arquivo gerado pela opção \"Exportar para o ZIRK2007\" "
        "do "
        "Menu Ferramentas no programa \""
            + programa + " 2006.\"",
        std::string("Esta unidade/pasta não contém arquivos exportados. A importação do ") + nomes.dados
            + " deve ser feita para esta declaração por meio de arquivo gerado pela opção \"Exportar para o "
              "ZIRK2007\" do menu Ferramentas no programa "
            + programa + " 2006.",
        Sucesso,
        Formato(tipo)->Mascaras(fachada, id),
        nomes.contextoAjuda,
        false,
        [&fachada, id, tipo, mensagens](const std::string &caminho) {
            const std::string prefixo = ImportacaoArquivo::PrefixoCpf(caminho);
            // The check comes first, so the question appears just for a person who has data.
            // Declining returns false, which leaves the file out of the count and lets the screen
            // go on to the next one selected.
            if (JaPreenchido(fachada, id, tipo, prefixo)
                && mensagens.Confirmar(Pergunta(tipo)) != ResultadoModal::Sim)
                return false;
            ImportacaoArquivo::Importar(fachada, id, *Formato(tipo), caminho);
            return true;
        }};
}

int FMImportacaoGanhoCapital::SelecionarArquivo(IFachadaZirk &fachada, const IdDeclaracao &id, int tipo,
                                                const EscolhaPasta &escolhaPasta, const TMsgErro &mensagens,
                                                QWidget *pai)
{
    return TFMImportacaoTelaSelecaoGenerica::SelecionarArquivo(Selecao(fachada, id, tipo, mensagens),
                                                               escolhaPasta, mensagens, pai);
}

void FMImportacaoGanhoCapital::Comando(IJanelaComandos &janela, int tipo)
{
    // `janela` is captured by reference and asked for its facade, folder choice and messages when
    // the callback runs, not when the command is given, so it must still exist then.
    janela.Importar([&janela, tipo](const IdDeclaracao &id) {
        ExecutarImportacao(*janela.FachadaDaJanela(), id, tipo, janela.Escolhas().pasta, janela.Mensagens(),
                           janela.Janela());
    });
}

void FMImportacaoGanhoCapital::ExecutarImportacao(IFachadaZirk &fachada, const IdDeclaracao &id, int tipo,
                                                  const EscolhaPasta &escolhaPasta, const TMsgErro &mensagens,
                                                  QWidget *pai)
{
    // The start screen gets no question (nullptr), because whether data would be replaced depends
    // on the file chosen later. Capturing by reference works here since Executar returns after its
    // modal loop has ended.
    TFMImportacaoTelaInicialGenerica::Executar(
        TextosInicio(tipo), nullptr, mensagens,
        [&] { SelecionarArquivo(fachada, id, tipo, escolhaPasta, mensagens, pai); }, pai);
}

} // namespace zirk
