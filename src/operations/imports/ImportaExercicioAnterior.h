#pragma once

#include "base/messages/TMsgErro.h"
#include "facade/IFachadaZirk.h"
#include "model/common/IdDeclaracao.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace zirk {

class TIni;

// A new declaration started from last year's delivery file or backup copy: the files the user picks,
// each read and checked whole, its receipt checked, and its data taken into this year's declaration
// of that CPF. An existing declaration of the CPF is replaced only after the user agreed, and a file
// that fails half-way leaves it as it was.
class ImportaExercicioAnterior
{
public:
    static constexpr const char *Titulo = "Importação de dados da Declaração do ZIRK 2006";
    static constexpr const char *Filtro = "Arquivos ZIRK-2006-2005";
    static constexpr const char *TextoOK = "&Importar";
    static constexpr const char *AvisoPastaPadrao
        = "No quadro que será apresentado após clicar no botão OK, são relacionadas as declarações do ZIRK "
          "2006 encontradas neste computador na pasta padrão do ZIRK e transmitidas. Selecione as "
          "declarações cujos dados deseja recuperar e clique no botão Importar.%l%lATENÇÃO: O programa "
          "também "
          "permite importação de outras pastas inclusive da cópia de segurança. Nesse caso, selecione no "
          "próximo quadro, opção Procurar em, a unidade/pasta em que estão os arquivos que devem ser "
          "importados.";
    static constexpr const char *MesmoCPF
        = "Você selecionou duas declarações para o mesmo CPF, uma original e outra retificadora, e tem duas "
          "alternativas: %l%l1)Cancelar, desmarcar a declaração original e manter a retificadora, por ser a "
          "última entregue (recomendável); %l  OU %l2)Ignorar o aviso. Nesse caso, o programa importará a 1ª "
          "declaração e logo em seguida, na 2ª importação para  o mesmo CPF, verificará que já existe "
          "declaração na base. O aplicativo perguntará se deseja sobrepor os  dados. O risco dessa opção é a "
          "declaração original ser a segunda e não ser recuperado o dado mais atualizado.";
    static constexpr const char *NaoEhDeclaracao = "O arquivo %s não é uma declaração!";
    static constexpr const char *PerguntaSubstituir
        = "Já existe a declaração %s para o CPF %s no seu microcomputador. Se importar os dados %s, as "
          "informações existentes serão substituídas.%lDeseja importar os dados %s e perder os %sjá "
          "digitados ?";
    // The file, then the cause whole, on a line of its own (a cause may end in a sentence of its own:
    // "Operação cancelada.").
    static constexpr const char *ErroArquivo = "Erro na importação da declaração do arquivo %s:%l%s";
    // A receipt beside last year's file that the receipt check refuses: the declaration is imported
    // without its receipt number, and the person is told why.
    static constexpr const char *ReciboNaoConfere
        = "O recibo %s, ao lado da declaração de 2006, não confere com ela (%s). A declaração é importada "
          "sem o número do recibo de 2006.";
    static constexpr const char *SucessoVarias = "Importação de declarações realizada com sucesso.";
    static constexpr const char *SucessoUma
        = "Importação da declaração de %s, CPF: %s, realizada com sucesso.";

    // The files the user picks in a dialog opened on the given folder; none when cancelled.
    using EscolhaArquivos = std::function<std::vector<std::string>(const std::string &pastaInicial)>;

    // The new-declaration dialogue passes comMensagem false and opens the key returned; the main
    // window's command passes true. See the class comment for what is returned.
    // `configuracao` names this program's folder, beside which last year's is looked for, and the
    // folder of the receipts' signing key.
    static std::optional<IdDeclaracao> Importar(const std::shared_ptr<IFachadaZirk> &fachada,
                                                const TIni &configuracao, const TMsgErro &mensagens,
                                                bool comMensagem, const EscolhaArquivos &escolher);

    // Last year's program's folder of transmitted declarations, beside this program's folder.
    static std::string PastaPadrao(const TIni &configuracao);
    static std::vector<std::string> Mascaras();

private:
    static bool MesmoCPFDuasVezes(const std::vector<std::string> &arquivos);
    static bool EhDeclaracao(const std::string &arquivo);
};

} // namespace zirk
