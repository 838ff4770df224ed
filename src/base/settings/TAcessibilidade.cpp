#include "base/settings/TAcessibilidade.h"

#include "base/settings/ArquivoIni.h"

#include <exception>
#include <filesystem>

namespace zirk {

TAcessibilidade::TAcessibilidade(const TIni &configuracao)
    : TAcessibilidade(std::filesystem::path(configuracao.GetNomeArquivo()).parent_path().string())
{
}

TAcessibilidade::TAcessibilidade(const std::string &pasta)
    : m_caminho(TIni::NormalizarPasta(pasta) + NomeArquivo)
{
}

std::string TAcessibilidade::ObterTexto(const std::string &ficha, const std::string &secao) const
{
    std::string texto;
    // A text that cannot be read is only a missing text: the user is told the sheet has none.
    try {
        ArquivoIni arquivo(m_caminho);
        if (arquivo.Carregar())
            texto = arquivo.Ler(secao, ficha).value_or("");
    } catch (const std::exception &) {
        texto.clear();
    }
    return texto.empty() ? SemInformacao : texto;
}

} // namespace zirk
