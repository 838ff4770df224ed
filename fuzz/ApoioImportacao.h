#pragma once

#include "facade/FabricaZirk.h"
#include "facade/FachadaZirk.h"
#include "model/common/Excecoes.h"
#include "operations/imports/FormatoImportacao.h"

#include <memory>
#include <string>

// What the targets of the sibling programs' files share: reading a file into its batch, and a program
// over the targets' data folder.
namespace zirk::fuzz {

// The batch of the file, or none when the format refuses the file with the program's own error.
template<class Lote, class Formato> std::unique_ptr<Lote> LerLote(const std::string &caminho)
{
    try {
        auto lote = Formato().Ler(caminho);
        return std::unique_ptr<Lote>(dynamic_cast<Lote *>(lote.release()));
    } catch (const Exception &) {
        return nullptr;
    }
}

inline std::shared_ptr<FachadaZirk> NovoPrograma(const std::string &dirDados)
{
    auto fachada = FabricaZirk::MontarFachada(dirDados, DirTabelas());
    return fachada;
}

} // namespace zirk::fuzz
