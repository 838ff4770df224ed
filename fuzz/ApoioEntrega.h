#pragma once

#include <map>
#include <string>
#include <string_view>

// What the targets of the delivery format share: an input sealed as the program and the transmission
// seal their files, so that the fuzzer reaches the records behind the control numbers, and the files
// of a folder in one comparable value.
namespace zirk::fuzz {

// An input is the lines of a declaration file and, from the first line after the header that begins
// with "HC", the lines of its receipt. The declaration is written at `caminho` as a file of kind
// `tipo` (this year's or last year's) sealed as the program writes it: every line after the header
// upper case with its control number, the header with the hash of the others and its own number
// over the file's name. Receipt lines, when there are any, go beside it under the receipt's name as
// the transmission writes them: the "RC" line signed for the declaration's hash, every line chained
// from "0". Returns the receipt's path, or nothing when the input has no receipt.
std::string EscreverSelado(std::string_view entrada, int tipo, const std::string &caminho);

// Every file under the folder (relative path and bytes), to tell whether anything changed.
std::map<std::string, std::string> ArquivosDaPasta(const std::string &pasta);
// Puts the folder back to the files given, removing any other.
void RestaurarPasta(const std::string &pasta, const std::map<std::string, std::string> &arquivos);
// The first file that differs between two states of a folder, for the message of a broken check.
// Aborts, naming the first file that differs, when the two states of a folder differ.
void ExigirIguais(const std::map<std::string, std::string> &antes,
                  const std::map<std::string, std::string> &depois, const char *oQue);

// The data folder holding one declaration of the CPF, made through the program once per process.
const std::map<std::string, std::string> &DadosComDeclaracao(const std::string &cpf);

} // namespace zirk::fuzz
