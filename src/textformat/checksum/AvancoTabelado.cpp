#include "textformat/checksum/AvancoTabelado.h"

#include "textformat/checksum/HashAdaptor.h"

#include <bit>

namespace zirk {

AvancoTabelado::AvancoTabelado(uint32_t avanco)
{
    // What the operator makes of each single bit, through the library; every other byte value is
    // the exclusive or of its bits' images, each made from a value with one bit fewer.
    for (size_t byte = 0; byte < m_porByte.size(); ++byte) {
        std::array<uint32_t, 8> bits {};
        for (size_t bit = 0; bit < bits.size(); ++bit)
            bits[bit] = HashAdaptor::Continuar(uint32_t {1} << (8 * byte + bit), 0, avanco);
        std::array<uint32_t, 256> &tabela = m_porByte[byte];
        tabela[0] = 0;
        for (unsigned valor = 1; valor < tabela.size(); ++valor)
            tabela[valor] = tabela[valor & (valor - 1)] ^ bits[static_cast<size_t>(std::countr_zero(valor))];
    }
}

} // namespace zirk
