/*
 * Turns raw address fields into printed text by editing a copy of the string, and looks a
 * country's name up through the facade again at each call, keeping nothing between calls.
 */
#include "printing/common/EnderecoImpresso.h"

#include "base/text/NumeroTexto.h"
#include "facade/IFachadaZirk.h"
#include "model/tables/CadastroTabelas.h"
#include "model/tables/IIteratorTabela.h"

#include <cctype>

namespace zirk {

std::string EnderecoImpresso::TipoLogradouro(const std::string &tipo)
{
    std::string resultado = tipo;
    for (char &c : resultado)
        c = char(std::tolower(static_cast<unsigned char>(c)));
    if (!resultado.empty())
        resultado[0] = char(std::toupper(static_cast<unsigned char>(resultado[0])));
    return resultado;
}

std::string EnderecoImpresso::FormatarCep(const std::string &cep)
{
    if (cep.empty())
        return cep;
    std::string r = cep;
    // The hyphen goes in first so that position 2 still counts the raw code: 01234567 becomes
    // 01234-567 and then 01.234-567.
    if (r.size() >= 5)
        r.insert(5, "-");
    if (r.size() >= 2)
        r.insert(2, ".");
    return r;
}

std::string EnderecoImpresso::FormatarCepNoRelatorio(const std::string &cep)
{
    std::string texto = cep;
    if (texto.size() > 2)
        texto.insert(2, ".");
    // The dot is already in, so the raw code's sixth character now sits at position 6: 12345 stays
    // 12.345, while 123456 becomes 12.345-6.
    if (texto.size() > 6)
        texto.insert(6, "-");
    return texto;
}

std::string EnderecoImpresso::DescricaoPais(IFachadaZirk &fachada, int codigoPais)
{
    IteratorTabela paises = fachada.Cadastro<CadastroTabelas>().ObterPaises();
    if (!paises)
        return {};
    for (const ElementoTabela *pais : paises->GetLista()) {
        // A row whose code does not read as a number is passed over.
        const auto codigo = NumeroTexto::TextoParaInteiro(pais->GetCodigo());
        if (codigo && *codigo == codigoPais)
            return pais->GetDescricao();
    }
    return {};
}

} // namespace zirk
