#pragma once

#include "base/files/GravacaoSegura.h"
#include "facade/FachadaZirk.h"

#include <functional>
#include <memory>
#include <string>

namespace zirk {

class CadastroTabelas;
class TIni;

// The one place where the model's object graph is built: the XML store over a data folder, one
// repository per part of the declaration, one registry over each with the links some of them need,
// the set of the registries, which the store hands the declarations, and the facade over it. Only
// class operations; no instance is ever made.
class FabricaZirk
{
public:
    FabricaZirk() = delete;

    // Writes a failure the store stopped, which no one is told of, to the program's log.
    using RegistroFalha = std::function<void(const std::string &texto)>;

    // The program's facade over the folders of `configuracao`, writing on its disk, which the
    // composition root hands the windows: the first request assembles it and every later one returns the same
    // object. A store that could not start leaves no half-made facade: the next request tries again.
    static FonteFachada FonteDoPrograma(const TIni &configuracao);

    // A facade over the graph built on the data folder `dirDados` (ending in '/'), with the
    // reference tables `tabelas`: the facade holds the registries and the store hands them to every
    // declaration it returns, whose checks read them. The store writes on the disk `disco`. Catches
    // nothing: a failure leaves no facade.
    static std::shared_ptr<FachadaZirk> MontarFachada(const std::string &dirDados,
                                                      std::shared_ptr<CadastroTabelas> tabelas,
                                                      RegistroFalha registrarFalha = {},
                                                      const GravacaoSegura &disco = {});
    // The same with the table files of the tables folder `dirTabelas` (ending in '/').
    static std::shared_ptr<FachadaZirk> MontarFachada(const std::string &dirDados,
                                                      const std::string &dirTabelas = "",
                                                      RegistroFalha registrarFalha = {},
                                                      const GravacaoSegura &disco = {});
    // The same over the folders of the settings, on their disk, the failures the store stops written
    // to their log.
    static std::shared_ptr<FachadaZirk> MontarFachada(const TIni &configuracao);
};

} // namespace zirk
