#pragma once

#include "base/messages/ArgumentoMensagem.h"
#include "model/common/ERepositorio.h"

#include <string>
#include <string_view>
#include <type_traits>

namespace zirk {

// Every failure of the XML store. Its text begins "Repositório XML - "; a repository that meets one
// passes it on with the same text, so the user sees the innermost cause (file, line and column).
class ERepositorioXMLError : public ERepositorio
{
public:
    using ERepositorio::ERepositorio;

    // The rule of every repository: a store error goes on as it is (its text, and what it leaves of the
    // open declaration), any other failure is replaced by the operation's message.
    [[noreturn]] static void Relancar(const std::exception &falha, const std::string &mensagem)
    {
        if (const auto *doArmazem = dynamic_cast<const ERepositorioXMLError *>(&falha))
            throw ERepositorioXMLError(*doArmazem);
        throw ERepositorioXMLError(mensagem);
    }

    // A save refused because the declaration's files are no longer this program's to write (`motivo`
    // says why): the declaration stays open, whole in memory, with what was typed.
    [[noreturn]] static void RecusarGravacao(const std::string &motivo);
    // The same for a file of the declaration that another program changed after it was read here.
    [[noreturn]] static void RecusarAlterado(const std::string &arquivo);
    // A failure met by a save of several files after some were written (`gravados`, their paths joined):
    // a refusal (RecusarGravacao) says which, in place of saying that nothing was written; a write the
    // disk failed, its file left as it was, says so and which, and leaves the declaration open with what
    // was typed (Efeito::Mantem), to be saved again. Any other failure, which already leaves it open,
    // goes on as it is.
    [[noreturn]] static void RecusarEmParte(const ERepositorioXMLError &recusa, const std::string &gravados);

    // Runs the steps of an operation under that rule, giving back what they give. The message is a text
    // or what makes it, called only when a step fails.
    template<class Mensagem, class Passos> static auto Repassar(const Mensagem &mensagem, Passos &&passos)
    {
        try {
            return passos();
        } catch (const std::exception &e) {
            if constexpr (std::is_invocable_v<const Mensagem &>)
                Relancar(e, mensagem());
            else
                Relancar(e, mensagem);
        }
    }
};

// An import of an integrated file that failed for a cause its message names (a file of the set that
// could not be written): told as it is, where any other failure of the import is told by the import's
// own message.
ZIRK_DECLARAR_EXCECAO(EImportacaoComCausa, ERepositorioXMLError);

namespace mensagens::xml {
inline constexpr const char *ArquivoNaoEncontrado
    = "Repositório XML - Erro Fatal, pelo menos um arquivo do repositório não foi encontrado!";
inline constexpr const char *DeclaracaoCorrompida
    = "Repositório XML - Erro Fatal, arquivo da declaração está corrompido. Linha : %d Coluna : %d";
inline constexpr const char *DeclaracaoNaoAbre
    = "Repositório XML - Erro Fatal, arquivo da declaração não pode ser aberto!";
inline constexpr const char *GanhosCapitalCorrompido
    = "Repositório XML - Erro Fatal, arquivo de Ganhos de Capital está corrompido. Linha : %d Coluna : %d";
inline constexpr const char *GanhosCapitalNaoAbre
    = "Repositório XML - Erro Fatal, arquivo de Ganhos de Capital não pode ser aberto!";
inline constexpr const char *VariacaoCambialCorrompido
    = "Repositório XML - Erro Fatal, arquivo de Variação Cambial está corrompido. Linha : %d Coluna : %d";
inline constexpr const char *VariacaoCambialNaoAbre
    = "Repositório XML - Erro Fatal, arquivo de Variação Cambial não pode ser aberto!";
inline constexpr const char *ErroSalvandoDeclaracao
    = "Repositório XML - Erro salvando o arquivo de Declaração!";
inline constexpr const char *ErroSalvandoGanhosCapital
    = "Repositório XML - Erro salvando o arquivo de Ganhos de Capital!";
inline constexpr const char *ErroSalvandoVariacaoCambial
    = "Repositório XML - Erro salvando o arquivo de Variação Cambial!";
inline constexpr const char *ErroSalvandoIndice
    = "Repositório XML - Erro salvando o arquivo de Identificação de Declarações!";
// The key names a folder and files: it must be one plain component of a path.
inline constexpr const char *IdentificadorInvalido = "Repositório XML - Identificador de declaração inválido";
inline constexpr const char *ElementoSemLugar
    = "Repositório XML - Erro interno, o elemento %s não tem onde ser gravado";
inline constexpr const char *ErroCopiandoArquivo = "Repositório XML - Erro copiando o arquivo %s!";
inline constexpr const char *ErroExcluindoArquivo = "Repositório XML - Erro excluindo o arquivo %s!";
// The reserve of a declaration's files while an operation replaces them.
inline constexpr const char *ErroGuardandoReserva
    = "Repositório XML - Erro guardando a reserva do arquivo %s!";
inline constexpr const char *ErroDevolvendoReserva
    = "Repositório XML - Erro devolvendo a reserva do arquivo %s!";
// A declaration's lock that cannot be taken (its place holds no lock file, or cannot be read or
// written): the declaration is not used without it.
inline constexpr const char *BloqueioImpossivel
    = "Repositório XML - Não foi possível bloquear a declaração contra outros programas com o arquivo %s!";
// A file of the open declaration that another program (or a hand) changed after this one read it,
// whether this one held the lock or not: nothing of this one's is written over it.
inline constexpr const char *DeclaracaoAlteradaPorOutro
    = "Repositório XML - O arquivo %s da declaração foi alterado por outro programa depois de ter sido "
      "lido aqui; para não apagar o que foi gravado lá, nada foi gravado por cima dele.";
// The file another program wrote in the moment this one wrote it, which the disk would not give its
// name back: the person learns what the file holds now and where the other's is, whole.
inline constexpr const char *OutroGuardadoAParte
    = "Repositório XML - O arquivo %s da declaração foi gravado por outro programa no mesmo momento em que "
      "este o gravava, e o disco não deixou devolvê-lo ao seu lugar: o arquivo tem agora o que foi "
      "gravado aqui, e o que o outro programa gravou foi guardado, inteiro, em %s. Compare os dois antes de "
      "continuar; para ficar com o do outro programa, feche a declaração aqui e ponha esse arquivo no "
      "lugar do primeiro.";
// The same moment where the disk gave the other program's file neither its name back nor the name made for
// it beforehand (a medium without hard links, failing twice over): nothing of it could be kept.
inline constexpr const char *OutroPerdido
    = "Repositório XML - O arquivo %s da declaração foi gravado por outro programa no mesmo momento em que "
      "este o gravava, e o disco não deixou devolvê-lo ao seu lugar nem guardá-lo ao lado: o arquivo tem "
      "agora o que foi gravado aqui, e o que o outro programa gravou nesse momento não pôde ser guardado.";
// A save refused before anything was written because no name could be made beside the file where what
// another program wrote in the same moment would be kept: nothing is written without that name.
inline constexpr const char *SemNomeParaOutro
    = "Repositório XML - O arquivo %s da declaração não foi gravado: não foi possível criar ao lado dele um "
      "nome (%s) onde guardar, inteiro, o que outro programa gravasse nele no mesmo momento.";
// A file of the declaration whose lock another program took to write it and has kept past the wait.
inline constexpr const char *ArquivoEmGravacao
    = "Repositório XML - O arquivo %s da declaração está sendo gravado por outro programa, que não terminou "
      "em %d segundos (ele pode estar parado, suspenso ou em depuração, ou numa pasta de rede que não "
      "responde); nada foi gravado por cima dele.";
// The index's lock, held past the wait by a program stopped halfway through a change of the index; what
// to do follows it (TenteDeNovoComOIndice), but after a save that was made and waits for the index alone.
inline constexpr const char *IndiceBloqueado
    = "Repositório XML - O índice das declarações (%s) está bloqueado há mais de %d segundos por outro "
      "programa que usa a mesma pasta de dados e parou no meio de uma alteração (suspenso, em depuração, "
      "ou numa pasta de rede que não responde).";
inline constexpr const char *TenteDeNovoComOIndice
    = "Retome ou feche esse programa, ou espere a pasta de rede voltar, e tente de novo.";
// A save whose declaration file was written, and whose index entry then could not be (%s: the index's
// own message): the declaration stays open, and the index follows its file at the next chance.
inline constexpr const char *IndiceAtrasado
    = "%s A declaração foi gravada, mas o índice das declarações não foi atualizado com ela: a lista das "
      "declarações será posta em dia com o arquivo da declaração na próxima gravação dela ou quando o "
      "programa for aberto novamente.";
// A set of files (a copy, an import) one of whose old files the disk would not give back after a failure:
// what that file holds now, and where its old content is.
inline constexpr const char *ConjuntoMisturado
    = "Repositório XML - O arquivo %s ficou com o conteúdo novo e o disco não deixou devolver o que ele "
      "tinha antes, que foi guardado, inteiro, em %s.";
inline constexpr const char *ConjuntoMisturadoSemGuarda
    = "Repositório XML - O arquivo %s ficou com o conteúdo novo e o disco não deixou devolver nem guardar "
      "o que ele tinha antes.";
// What follows every save refused for the declaration's files alone: what was typed is still in the
// open declaration, and the person learns how not to lose it: the closing offers to keep it in a backup
// copy.
inline constexpr const char *AlteracoesMantidas
    = "As alterações feitas aqui desde a última gravação não foram gravadas e continuam na tela enquanto "
      "a declaração estiver aberta neste programa. Para não perdê-las, guarde-as na cópia de segurança que "
      "o programa oferece ao fechar a declaração e restaure-a depois: aberta de novo sem ela, a declaração "
      "virá como está gravada.";
// The same for a save of several files refused after some were written (%s: those files).
inline constexpr const char *AlteracoesEmParte
    = "Desta gravação, já foram gravados os arquivos %s; o resto das alterações feitas aqui desde a última "
      "gravação continua na tela enquanto a declaração estiver aberta neste programa. Para não perdê-lo, "
      "guarde-o na cópia de segurança que o programa oferece ao fechar a declaração e restaure-a depois: "
      "aberta de novo sem ela, a declaração virá como está gravada.";
// A reserve whose record or files are not what its operation left: nothing is moved, it stays.
inline constexpr const char *ReservaDanificada
    = "Repositório XML - A reserva da declaração está danificada (%s); nada foi devolvido e ela foi mantida.";
// A reserve that could not be put back: its declaration waits, untouched, for the next start.
inline constexpr const char *DeclaracaoRetida
    = "Repositório XML - Uma operação interrompida desta declaração ainda não foi desfeita; a declaração "
      "não pode ser usada até que o programa seja aberto novamente e a desfaça.";
// The integrated export file.
inline constexpr const char *ErroIntegrando = "Repositório XML - Erro ao tentar integrar os repositórios de "
                                              "Declaracao, Ganhos de Capital e Variação Cambial!";
inline constexpr const char *IntegradoCorrompido
    = "Repositório XML - Erro Fatal, arquivo está corrompido. Linha : %d Coluna : %d";
inline constexpr const char *IntegradoNaoAbre = "Repositório XML - Erro Fatal, arquivo não pode ser aberto!";
inline constexpr const char *DeclaracaoNaoExiste = "Repositório XML - A Declaracao não existe!";
inline constexpr const char *IdentificadorNaoEncontrado
    = "Repositório XML - O objeto Identificador de declaração não foi encontrado!";
inline constexpr const char *IdentificadorCorrompido
    = "Repositório XML - O Objeto Identificador de declaração está corrompido!";
inline constexpr const char *ErroImportando
    = "Repositório XML - Erro ao importar arquivo XML para os "
      "repositórios de Declaração, Ganhos de Capital e Variação Cambial!";
// Whole declarations.
inline constexpr const char *SalvarDeclaracaoAntes
    = "Repositório XML - Salvar Declaracao antes de recuperar Declaracao";
inline constexpr const char *ErroSalvandoDadosDeclaracao = "Repositório XML - Erro salvando Declaracao";
inline constexpr const char *ErroRecuperandoDeclaracao
    = "Repositório XML - Erro recuperando cache local de Declaração";
// The index is read only at start-up and rebuilt when it cannot be parsed: these texts reach the user
// only for what stands in its place and is no file (IndiceNaoAbre, with the path and the reason).
inline constexpr const char *IndiceCorrompido = "Repositório XML - Erro Fatal, arquivo de Identificação de "
                                                "Declarações está corrompido. Linha : %d Coluna : %d";
inline constexpr const char *IndiceNaoAbre
    = "Repositório XML - Erro Fatal, arquivo de Identificação de Declarações não pode ser aberto!";
} // namespace mensagens::xml

inline void ERepositorioXMLError::RecusarGravacao(const std::string &motivo)
{
    throw ERepositorioXMLError(motivo + " " + mensagens::xml::AlteracoesMantidas,
                               ERepositorio::Efeito::Mantem);
}

inline void ERepositorioXMLError::RecusarAlterado(const std::string &arquivo)
{
    RecusarGravacao(FormatadorMensagem::Formatar(mensagens::xml::DeclaracaoAlteradaPorOutro, {arquivo}));
}

inline void ERepositorioXMLError::RecusarEmParte(const ERepositorioXMLError &recusa,
                                                 const std::string &gravados)
{
    const std::string_view texto = recusa.what();
    const std::string_view nada = mensagens::xml::AlteracoesMantidas;
    std::string causa;
    if (recusa.GravacaoRecusada() && texto.size() > nada.size() && texto.ends_with(nada))
        causa = texto.substr(0, texto.size() - nada.size());
    else if (!recusa.MantemDeclaracao())
        causa = std::string(texto) + " ";
    else
        throw recusa;
    throw ERepositorioXMLError(
        causa + FormatadorMensagem::Formatar(mensagens::xml::AlteracoesEmParte, {gravados}),
        ERepositorio::Efeito::Mantem);
}

} // namespace zirk
