#pragma once

#include <map>
#include <string>
#include <vector>

namespace zirk::caixapreta {

// The attributes of one element, by name, as the declaration's file writes them.
using Atributos = std::map<std::string, std::string>;

// What a declaration's file must hold of one sheet once a typing session has been typed: the elements
// named `item` under the element at `caminho` (a path below the root, "" for the root itself; no `item`
// for the element at `caminho` itself), each with the attributes given, an attribute of an element below
// it named with its path ("Endereco/Logradouro"). In order, the items are in their places (a list's in
// the order they were first typed, a grid's rows, a record); otherwise they are a set. No element is
// missing and none is stray; an attribute not given is not looked at, and one given empty may be left
// out of the file.
struct ConteudoEsperado
{
    std::string caminho;
    std::string item;
    bool emOrdem = false;
    std::vector<Atributos> itens;

    // What the XML text holds otherwise, one line each; empty when it holds just that.
    std::vector<std::string> Divergencias(const std::string &xml) const;
    // The items as the divergences name them.
    static std::string Texto(const Atributos &item);
};

} // namespace zirk::caixapreta
