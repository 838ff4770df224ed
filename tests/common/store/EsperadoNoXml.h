#pragma once

#include <pugixml.hpp>

#include <string>
#include <vector>

namespace zirk::teste {

// What a declaration's file must hold: the attribute of the element at that path below the root
// element. A step of the path may give the position of its element among the children of that name,
// from 1 ("Dependentes/Dependente[2]"); an empty path is the root element. An empty `valor` also
// accepts an attribute that is not written; an empty `atributo` expects no such element at all (an
// item that must never reach the file).
struct Esperado
{
    std::string caminho;
    std::string atributo;
    std::string valor;
};

// Each expected value the XML text does not hold, as "path@attribute: 'expected' != 'stored'". A list
// whose items are named by position is checked whole: an item no expected value names is a stray item,
// whatever it holds, zeros and "N" too; only a list of fixed rows (the months, the species) has rows no
// value names, which must hold none of the attributes checked on the named ones.
std::vector<std::string> Divergencias(const std::string &xml, const std::vector<Esperado> &esperados);

// The element at the path below `raiz`, in the paths' notation above; an empty node when there is none.
pugi::xml_node ElementoNoCaminho(pugi::xml_node raiz, const std::string &caminho);

// The element at the path, as XML text (empty when there is none): what a failed check shows.
std::string ElementoComoTexto(const std::string &xml, const std::string &caminho);

} // namespace zirk::teste
