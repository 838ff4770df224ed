#pragma once

#include "facade/FabricaZirk.h"
#include "facade/FachadaZirk.h"
#include "model/common/Excecoes.h"
#include "operations/imports/FormatoImportacao.h"
#include "operations/imports/MolduraExportacao.h"

#include <memory>
#include <string>
#include <string_view>

// What the targets of the sibling programs' files share: sealing an input, reading a file into its
// batch, and a program over the targets' data folder.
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

// The input sealed as the exporting program frames its file (its header before, the closing record
// after), so that the fuzzer reaches the records behind the frame's checks.
inline std::string Selado(std::string_view entrada, const MolduraExportacao &moldura)
{
    return moldura.Cabecalho() + "\r\n" + std::string(entrada) + "\r\n" + MolduraExportacao::Fechamento
        + "\r\n";
}

// Where the input cuts its sealed file: a fraction of its length taken from the input's first byte.
inline size_t Corte(std::string_view entrada, const std::string &selado)
{
    return entrada.empty() ? 0 : selado.size() * static_cast<unsigned char>(entrada.front()) / 256;
}

inline std::shared_ptr<FachadaZirk> NovoPrograma(const std::string &dirDados)
{
    auto fachada = std::make_shared<FachadaZirk>();
    FabricaZirk::MontarFachada(*fachada, dirDados);
    return fachada;
}

} // namespace zirk::fuzz
