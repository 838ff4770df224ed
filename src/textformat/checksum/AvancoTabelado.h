#pragma once

#include <array>
#include <cstdint>

namespace zirk {

// The CRC-32 operator that carries a checksum past a run of zero bytes (HashAdaptor::Avanco), kept
// as what it does to each byte of a checksum. The operator is linear: what it makes of a checksum is
// the exclusive or of what it makes of the checksum's four bytes, four look-ups where the library
// multiplies bit by bit. Making the tables costs about as much as fifty applications through the
// library, so they serve a length that many texts share, such as the lines of one record family.
class AvancoTabelado
{
public:
    explicit AvancoTabelado(uint32_t avanco);

    // HashAdaptor::Continuar(semente, crcDoTexto, avanco), through the tables.
    uint32_t Continuar(uint32_t semente, uint32_t crcDoTexto) const
    {
        return m_porByte[0][semente & 0xFFU] ^ m_porByte[1][(semente >> 8) & 0xFFU]
            ^ m_porByte[2][(semente >> 16) & 0xFFU] ^ m_porByte[3][semente >> 24] ^ crcDoTexto;
    }

private:
    std::array<std::array<uint32_t, 256>, 4> m_porByte;
};

} // namespace zirk
