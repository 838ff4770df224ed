#include "printing/text/QuebraTexto.h"

#include "base/text/Texto.h"

#include <algorithm>
#include <vector>

namespace zirk {

namespace {

bool EhCaractereDeQuebra(char32_t c)
{
    return c == U' ' || c == U'\t' || c == U'-' || c == U'.';
}

bool EhAspas(char32_t c)
{
    return c == U'\'' || c == U'"';
}

// For each character, whether a line may end right after it: break characters outside quotes.
std::vector<bool> PontosDeQuebra(const std::u32string &texto)
{
    std::vector<bool> pontos(texto.size(), false);
    char32_t aspasAbertas = 0;
    for (std::size_t i = 0; i < texto.size(); ++i) {
        char32_t c = texto[i];
        if (aspasAbertas != 0) {
            if (c == aspasAbertas)
                aspasAbertas = 0;
        } else if (EhAspas(c)) {
            aspasAbertas = c;
        } else {
            pontos[i] = EhCaractereDeQuebra(c);
        }
    }
    return pontos;
}

// One past the last character of the line that starts at `inicio`. A break character in the line's
// first place does not count: a line is never left with that one character alone.
std::size_t FimDaLinha(const std::vector<bool> &pontos, std::size_t inicio, std::size_t largura)
{
    std::size_t limite = std::min(inicio + largura, pontos.size());
    for (std::size_t i = limite; i-- > inicio + 1;)
        if (pontos[i])
            return i + 1;
    for (std::size_t i = limite; i < pontos.size(); ++i)
        if (pontos[i])
            return i + 1;
    return pontos.size();
}

} // namespace

std::string QuebraTexto::Quebrar(const std::string &texto, std::size_t largura, const std::string &separador)
{
    const std::u32string caracteres = Texto::Decodificar(texto);
    if (caracteres.size() <= largura)
        return texto;
    const std::vector<bool> pontos = PontosDeQuebra(caracteres);
    const std::u32string_view todos(caracteres);
    std::string resultado;
    std::size_t inicio = 0;
    while (caracteres.size() - inicio > largura) {
        std::size_t fim = FimDaLinha(pontos, inicio, largura);
        resultado += Texto::Codificar(todos.substr(inicio, fim - inicio));
        inicio = fim;
        while (inicio < caracteres.size() && pontos[inicio])
            ++inicio;
        if (inicio == caracteres.size())
            return resultado;
        resultado += separador;
    }
    return resultado + Texto::Codificar(todos.substr(inicio));
}

} // namespace zirk
