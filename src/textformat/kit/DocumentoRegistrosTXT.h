#pragma once

#include "textformat/kit/DocumentoTXT.h"

#include <memory>
#include <string>
#include <vector>

namespace zirk {

// A line document whose lines are records of one record class R, made as R(kind, code) and read
// through R's layout; a line of another length than its layout is refused (TRegistroTXT::LerLinha).
// The export files of the sibling programs are documents of this kind.
template<class R> class DocumentoRegistrosTXT : public DocumentoTXT
{
public:
    using DocumentoTXT::DocumentoTXT;

    std::vector<std::string> ConverterRegistrosEmLinhas(const ListaRegistros &registros) override
    {
        std::vector<std::string> linhas;
        for (const TRegistroTXT *registro : registros.Itens())
            linhas.push_back(registro->GerarLinha());
        return linhas;
    }

    std::unique_ptr<ListaRegistros> ConverterLinhasEmRegistros(const std::vector<std::string> &linhas,
                                                               int tipo, const std::string &codigo) override
    {
        auto registros = std::make_unique<ListaRegistros>();
        for (const std::string &linha : linhas) {
            auto registro = std::make_unique<R>(tipo, codigo);
            registro->LerLinha(linha);
            registros->Adicionar(std::move(registro));
        }
        return registros;
    }
};

} // namespace zirk
