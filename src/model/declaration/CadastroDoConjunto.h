#pragma once

namespace zirk {

class CadastrosDeclaracao;

// The registry of type C of the set (CadastrosDeclaracao::Obter). Its body is compiled once, where the
// set is whole (CadastrosDeclaracao.cpp, one line a registry), so that the declaration, the facade and
// every file that asks them for a registry name the set ahead and are not rebuilt when it gains a
// registry. A type the set does not hold has no such body: the program does not link, naming it
// ("CadastroDoConjunto<CadastroX>").
template<class C> C &CadastroDoConjunto(const CadastrosDeclaracao &conjunto);

} // namespace zirk
