#pragma once

#include "base/files/PassosDoDisco.h"

#include <string>

// The kernel's locks of files and folders, waited for no longer than GravacaoSegura::PrazoTrava.
// Nothing outside base/files includes it.
namespace zirk::disco {

// Takes the kernel's lock of the open file or folder, waiting as `espera` says while another holds it.
GravacaoSegura::Travamento TravarAberto(const Simulador &simulador, int fd, const std::string &caminho,
                                        GravacaoSegura::Espera espera = GravacaoSegura::Espera::Prazo);

} // namespace zirk::disco
