#pragma once

#include "model/common/IdDeclaracao.h"

#include <string>
#include <vector>

// What the store targets share: the files of a declaration written by hand, and the key fields in
// one comparable value.
namespace zirk::fuzz {

std::string DocumentoVazio(const std::string &raiz);
// The DEC, GC and VC files of a declaration in the data folder; `dec` is the whole DEC file.
void EscreverDeclaracao(const std::string &chave, const std::string &dec);
std::string DecComChave(const std::string &chave);

std::vector<std::string> Campos(const IdDeclaracao &id);

} // namespace zirk::fuzz
