#pragma once

#include <string>

namespace zirk::teste {

// Who owns a declaration's lock, as the lock tests write and expect it.

// This computer's name, as a lock written here names it.
std::string EsteComputador();
// This computer's boot, as a lock written here carries it.
std::string BootDesteComputador();
// The lock this process writes: its number, its computer, its start and the computer's boot; in a
// declaration's folder, the lock of a live program.
std::string TravaDesteProcesso();
// The refusal of a declaration whose lock a live program holds.
std::string RecusaDaTrava(long pid, const std::string &computador);

} // namespace zirk::teste
