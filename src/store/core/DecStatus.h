#pragma once

#include <cstdint>
#include <exception>
#include <string>

namespace zirk {

// What happened to one declaration file while the index was rebuilt.
struct DecStatus
{
    static constexpr std::int32_t Lido = 0;
    static constexpr std::int32_t Falhou = 1;

    std::string chave; // the key read from the file; empty when none could be read
    std::int32_t status = Lido;
    std::exception_ptr erro; // the failure; empty when read
};

} // namespace zirk
