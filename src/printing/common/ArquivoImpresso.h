#pragma once

#include "base/files/GravacaoSegura.h"

#include <string>
#include <string_view>

namespace zirk {

// A file the person chose to print into (a report's PDF, a text job), written through the disk's safe
// write: the file takes its content whole in one step, so that a failure at any moment leaves an older
// file as it was and nothing else beside it. It is not flushed to the disk before it takes its name:
// it can be printed again.
class ArquivoImpresso
{
public:
    // Raises std::runtime_error saying, in the user's words, which file was not written and why.
    static void Gravar(const std::string &caminho, std::string_view conteudo, const GravacaoSegura &disco);
};

} // namespace zirk
