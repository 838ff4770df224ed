#pragma once

#include <functional>
#include <string>

namespace zirk::teste {

// Who owns a declaration's lock, as the lock tests write and expect it.

// This computer's name, as a lock written here names it.
std::string EsteComputador();
// This computer's boot, as a lock written here carries it.
std::string BootDesteComputador();
// The lock this process writes: its number, its computer, its start, the computer's boot and the
// namespace of its number; in a declaration's folder, the lock of a live program.
std::string TravaDesteProcesso();
// The refusal of a declaration whose lock a live program holds.
std::string RecusaDaTrava(long pid, const std::string &computador);
// The same when the program that holds it runs in another namespace of process numbers of this computer
// (a container, a sandbox), which no program outside sees end: the lock `trava` is named, to be deleted
// once that program is closed.
std::string RecusaDaTravaEmOutroEspaco(long pid, const std::string &computador, const std::string &trava);
// A save refused for the declaration's files alone, as the store words it: the reason, then that what
// was typed stays in the open declaration.
std::string GravacaoRecusada(const std::string &motivo);
// The message of the store's failure that the call raises when that failure leaves the open
// declaration as it is (a save refused for its files alone); "<aceito>" when it raises nothing,
// "<gravada: ...>" for a save made whose failure tells of something beside it, and "<encerra: ...>" for
// a failure that ends the declaration.
std::string RecusaQueMantem(const std::function<void()> &chamada);

} // namespace zirk::teste
