#pragma once

#include <memory>
#include <string>

namespace zirk {

class CadastroTabelas;

class IFachadaZirk;

// The one place where the model's object graph is built: the XML store over a data folder, one
// repository per part of the declaration, one registry over each with the links some of them need,
// and the installation of the registries in a facade. Only
// class operations; no instance is ever made.
class FabricaZirk
{
public:
    FabricaZirk() = delete;

    // The process's facade (FachadaZirk::ObterInstancia).
    static std::shared_ptr<IFachadaZirk> ObterFachada();

    // Builds the graph over the data folder `dirDados` (ending in '/') and installs every registry
    // in `fachada`, with the reference tables `tabelas`: the facade holds them and the store hands
    // them to every declaration it returns, whose checks read them. Catches nothing: a failure
    // leaves the registries installed before it.
    static void MontarFachada(IFachadaZirk &fachada, const std::string &dirDados,
                              std::shared_ptr<CadastroTabelas> tabelas);
    // The same with the program's table files.
    static void MontarFachada(IFachadaZirk &fachada, const std::string &dirDados);
    // The same over the data folder of the settings.
    static void MontarFachada(IFachadaZirk &fachada);
};

} // namespace zirk
