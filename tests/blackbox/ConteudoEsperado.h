#pragma once

#include <map>
#include <string>
#include <vector>

namespace zirk::caixapreta {

// The attributes of one element, by name, as the declaration's file writes them.
using Atributos = std::map<std::string, std::string>;

// What a declaration's file must hold of one sheet once a typing session has been typed: the elements
// named `item` under the element at `caminho` (a path below the root, "" for the root itself), each
// with the attributes given. A list's items are a set, its order no point of the session; a grid's rows
// and a record are in their places. No element is missing and none is stray; an attribute not given is
// not looked at, and one given empty may be left out of the file.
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
