#include "model/common/Formatador.h"

#include "model/common/NumeroTexto.h"
#include "model/common/TClasseStr.h"
#include "model/common/Texto.h"

#include <string_view>

namespace zirk {

namespace {

// Characters the delivery file takes as they are.
bool AceitoComoEsta(char32_t c)
{
    return c == U' ' || c == U'!' || c == U'#' || c == U'$' || c == U'%' || c == U'&'
        || (c >= U'(' && c <= U'<') || (c >= U'>' && c <= U'Z') || c == U'_';
}

std::string Filtrar(const std::string &texto, std::u32string_view aceitos)
{
    std::string r;
    for (char c : texto)
        if ((c >= '0' && c <= '9') || aceitos.find(static_cast<char32_t>(c)) != std::u32string_view::npos)
            r += c;
    return r;
}

std::string LimparValorCom(const std::string &texto, std::u32string_view aceitos)
{
    std::string r = Filtrar(texto, aceitos);
    return NumeroTexto::TextoParaReal(r) ? r : std::string("0,00");
}

} // namespace

char Formatador::LetraBase(char32_t c)
{
    static constexpr std::u32string_view A = U"ÀÁÂÃÄÅÆàáâãäåæª", C = U"Çç¢", E = U"ÈÉÊËèéêë", I = U"ÌÍÎÏìíîï",
                                         N = U"Ññ", O = U"ÒÓÔÕÖòóôõöº", U = U"ÙÚÛÜùúûü", Y = U"ÝýÿŸ";
    for (auto [letras, letra] :
         {std::pair {A, 'A'}, std::pair {C, 'C'}, std::pair {E, 'E'}, std::pair {I, 'I'}, std::pair {N, 'N'},
          std::pair {O, 'O'}, std::pair {U, 'U'}, std::pair {Y, 'Y'}})
        if (letras.find(c) != std::u32string_view::npos)
            return letra;
    return 0;
}

std::string Formatador::FormatarNI(const std::string &numero)
{
    std::string limpo = TClasseStr::RetirarMascara(numero);
    size_t n = Texto::Comprimento(limpo);
    if (n == 11)
        return FormatarCPF(limpo);
    if (n == 14)
        return FormatarCNPJ(limpo);
    return limpo;
}

std::string Formatador::FormatarCPF(const std::string &cpf)
{
    return TClasseStr::AplicarMascara(Texto::AjustarDireita(TClasseStr::RetirarMascara(cpf), 11),
                                      "999.999.999-99");
}

std::string Formatador::FormatarCNPJ(const std::string &cnpj)
{
    std::u32string c = Texto::Decodificar(TClasseStr::RetirarMascara(cnpj));
    std::u32string r;
    for (size_t i = 0; i < c.size(); ++i) {
        if (i == 2 || i == 5)
            r += U'.';
        else if (i == 8)
            r += U'/';
        else if (i == 12)
            r += U'-';
        r += c[i];
    }
    return Texto::Codificar(r);
}

std::string Formatador::FormatarValor(double valor)
{
    return NumeroTexto::FormatarNumero(valor, 2);
}

std::string Formatador::FormatarValor4Casas(double valor)
{
    return NumeroTexto::FormatarNumero(valor, 4);
}

std::string Formatador::LimparValor(const std::string &texto)
{
    return LimparValorCom(texto, U",");
}

std::string Formatador::LimparValorComSinal(const std::string &texto)
{
    return LimparValorCom(texto, U",-");
}

std::string Formatador::NormalizarTexto(const std::string &texto)
{
    std::string r;
    r.reserve(texto.size());
    for (size_t i = 0; i < texto.size();) {
        const char32_t c = Texto::Proximo(texto, i);
        if (AceitoComoEsta(c))
            r += static_cast<char>(c);
        else if (c >= U'a' && c <= U'z')
            r += static_cast<char>(c - U'a' + U'A');
        else if (char letra = LetraBase(c))
            r += letra;
        else
            r += ' ';
    }
    return r;
}

std::string Formatador::TrocarInvalidos(const std::string &texto)
{
    std::string r;
    r.reserve(texto.size());
    for (size_t i = 0; i < texto.size();) {
        const char32_t c = Texto::Proximo(texto, i);
        if (AceitoComoEsta(c) || (c >= U'a' && c <= U'z'))
            r += static_cast<char>(c);
        else if (LetraBase(c))
            r += Texto::Codificar(c);
        else
            r += ' ';
    }
    return r;
}

} // namespace zirk
