#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace zirk {

// One of the tool bar's pictures as the pixels the bar draws (premultiplied ARGB, one 32-bit value a
// pixel, row after row), decoded from its file when the program is built (tools/GerarFigurasBrutas.cpp).
struct FiguraBruta
{
    const char *nome;
    int largura;
    int altura;
    const uint32_t *pixels;
    // The ICC colour profile the picture's file carried (nullptr and 0 when it carried none).
    const unsigned char *perfilCor;
    int tamanhoPerfilCor;

    // The pictures, named after the buttons that show them.
    static std::span<const FiguraBruta> Todas();
    // The picture of that name, or nullptr.
    static const FiguraBruta *Procurar(std::string_view nome);
};

} // namespace zirk
