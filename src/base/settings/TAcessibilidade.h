#pragma once

#include "base/settings/TIni.h"

#include <string>

namespace zirk {

// The accessibility texts: in the file ZIRK2007.ACB beside the settings file, in the settings-file
// format, one text per sheet title (and one for the pending-issue window) in a section of their
// own. The program only reads the file, again at every request, so that a text edited while the
// program runs is shown at once; the object is only the file's path.
class TAcessibilidade
{
public:
    static constexpr const char *NomeArquivo = "ZIRK2007.ACB";
    static constexpr const char *SecaoMensagens = "Mensagens";
    // The key of the pending-issue window's text.
    static constexpr const char *ChavePendencias = "Pendências";
    static constexpr const char *SemInformacao = "Não existe informação de acessibilidade para esta ficha.";

    // The texts beside the program's settings file.
    explicit TAcessibilidade(const TIni &configuracao);
    // The texts of the file in that folder.
    explicit TAcessibilidade(const std::string &pasta);

    // The text of the key `ficha` in the section `secao`; a file that cannot be read, a missing key or
    // an empty value give the notice that the sheet has no text.
    std::string ObterTexto(const std::string &ficha, const std::string &secao) const;

    const std::string &GetCaminho() const { return m_caminho; }

private:
    std::string m_caminho;
};

} // namespace zirk
