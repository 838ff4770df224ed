#pragma once

#include <string>

namespace zirk {

// The texts a list repository raises, one per situation. The regular form is built from the
// family's words; a family whose texts are spelled otherwise changes only those fields.
struct MensagensLista
{
    std::string carregando; // reading the list failed
    std::string recuperando; // opening the declaration or reloading failed
    std::string ordenando; // MudarOrdenacao failed
    std::string incluindo; // Incluir failed
    std::string excluirAntes; // Excluir without the list loaded
    std::string atualizarAntes; // Atualizar without the list loaded
    std::string salvarAntes; // Salvar without the list loaded
    std::string salvando; // building, placing or writing the list failed

    static MensagensLista Padrao(const std::string &plural, const std::string &singular)
    {
        const std::string r = "Repositório XML - ";
        return {r + "Erro carregando cache local de " + plural,
                r + "Erro recuperando cache local de " + plural,
                r + "Erro ao mudar índice de ordenação de " + plural,
                r + "Erro ao Incluir " + singular + " no repositório",
                r + "Excluir " + plural + " antes de Recuperar " + plural,
                r + "Atualizar " + plural + " antes de Recuperar " + plural,
                r + "Salvar " + plural + " antes de Recuperar " + plural,
                r + "Erro salvando " + plural};
    }
};

} // namespace zirk
