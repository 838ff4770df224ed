#pragma once

namespace zirk {

class IJanelaComandos;

// The restore of backup copies: the files chosen in the program's open dialog are restored over the
// stored declarations (RecuperarCopia), which the window then lists again.
class RestauracaoDaCopia
{
public:
    static void Comando(IJanelaComandos &janela);
};

} // namespace zirk
