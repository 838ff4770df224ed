/*
 * Turns an errno value, or one of the program's own codes carried in errno, into the Portuguese
 * phrase shown to the person. Causa wraps the phrase from Motivo in parentheses, ready to be
 * appended to a message.
 */
#include "base/files/GravacaoSegura.h"
#include "base/files/LeituraArquivo.h"

#include <cerrno>
#include <cstring>

// The causes of a failed write, as the person is told them.

namespace zirk {

std::string GravacaoSegura::Motivo(int erro)
{
    switch (erro) {
    case ENOSPC:
    case EDQUOT:
        return "disco cheio";
    case EROFS:
        return "disco somente para leitura";
    case EACCES:
    case EPERM:
        return "sem permissão de gravação";
    case EISDIR:
        return "há uma pasta com esse nome";
    case ELOOP:
        return "é uma ligação simbólica, que não foi seguida nem alterada";
    case ENOENT:
        return "a pasta não existe";
    case ENOTDIR:
        return "há um arquivo no lugar de uma pasta";
    case ENAMETOOLONG:
        return "nome longo demais";
    // These three are plain errno values under other names (ENODEV, EFBIG, E2BIG), so the same
    // errors coming straight from a system call get these texts too. Two labels of equal value
    // would not compile.
    case LeituraArquivo::NaoEArquivoComum:
        return "não é um arquivo comum";
    case LeituraArquivo::GrandeDemais:
        return "é grande demais para um arquivo desse tipo";
    case LeituraArquivo::MuitosItens:
        return "tem itens demais para um arquivo desse tipo";
    case EXDEV:
    case ENOTSUP:
    case EMLINK:
    case ENOLCK:
        return "o disco não permite essa operação";
    case EBUSY:
        return "em uso por outro programa";
    case TravaOcupada:
        return "bloqueado por outro programa, que não o liberou a tempo";
    case SemNomeAParte:
        return "não foi possível criar ao lado dele o nome onde se guardaria o que outro programa gravasse "
               "no mesmo momento";
    case OutroPerdido:
        return "o disco não deixou guardar o que outro programa gravou no mesmo momento";
    case ConjuntoMisturado:
        return "o disco não deixou devolver o que o arquivo tinha antes";
    default:
        // The returned string is a copy, so a later strerror call cannot change it.
        return std::strerror(erro);
    }
}

std::string GravacaoSegura::Causa(const std::string &caminho, int erro)
{
    // With "a.txt" and ENOSPC this gives " (a.txt: disco cheio)"; with an empty path, " (disco
    // cheio)".
    return " (" + (caminho.empty() ? "" : caminho + ": ") + Motivo(erro) + ")";
}

} // namespace zirk
