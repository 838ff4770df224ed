/*
 * Looks up the text stored for a sheet in an ini file, through one instance kept for the process.
 * Iniciar sets that instance to a given folder, while Create builds it from the current folder
 * only when there is none yet. Each lookup loads the file again.
 */
#include "model/common/TAcessibilidade.h"

#include "model/common/ArquivoIni.h"
#include "model/common/TIni.h"

#include <exception>
#include <filesystem>
#include <utility>

namespace zirk {

std::unique_ptr<TAcessibilidade> &TAcessibilidade::Instancia()
{
    static std::unique_ptr<TAcessibilidade> instancia;
    return instancia;
}

TAcessibilidade &TAcessibilidade::Create()
{
    if (!Instancia()) {
        Instancia().reset(new TAcessibilidade(TIni::NormalizarPasta(TIni::PastaAtual()) + NomeArquivo));
    }
    return *Instancia();
}

TAcessibilidade &TAcessibilidade::Iniciar(const std::string &pasta)
{
    // This destroys the former instance, so references handed out earlier must not be used
    // afterwards.
    Instancia().reset(new TAcessibilidade(TIni::NormalizarPasta(pasta) + NomeArquivo));
    return *Instancia();
}

TAcessibilidade::TAcessibilidade(std::string caminho)
    : m_caminho(std::move(caminho))
{
}

std::string TAcessibilidade::ObterTexto(const std::string &ficha, const std::string &secao) const
{
    std::string texto;
    // A text that cannot be read is only a missing text: the user is told the sheet has none.
    try {
        ArquivoIni arquivo(m_caminho);
        // The section goes first here, the reverse of this method's own parameters.
        if (arquivo.Carregar())
            texto = arquivo.Ler(secao, ficha).value_or("");
    } catch (const std::exception &) {
        texto.clear();
    }
    return texto.empty() ? SemInformacao : texto;
}

} // namespace zirk
