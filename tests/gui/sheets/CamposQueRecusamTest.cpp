// The table of the fields that refuse a value (common/CamposQueRecusam.h), which the black-box journeys
// type every way a sheet is left, held against the sheets themselves: every field whose leaving a sheet
// checks (its RecusasDaFicha) has its row, and every row names such a field. A field a sheet adds with a
// check and no row fails here, before any journey could miss it.
#include "common/CamposQueRecusam.h"
#include "AmbienteOperacoes.h"
#include "common/model/TabelasRuraisDeTeste.h"
#include "gui/mainwindow/CatalogoFichas.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>

namespace zirk::teste {
namespace {

using CamposQueRecusamTest = AmbienteOperacoes;

using CampoDaFicha = std::pair<int, std::string>;

// Every field of every sheet of the catalogue whose leaving checks its value, by its sheet's class and
// its object name.
std::set<CampoDaFicha> CamposConferidos()
{
    CatalogoFichas catalogo;
    std::set<CampoDaFicha> campos;
    for (int classe = static_cast<int>(ClasseFicha::TFMContribuinte);
         classe <= static_cast<int>(ClasseFicha::TfmPagtos); ++classe) {
        const auto ficha = catalogo.Criar(static_cast<ClasseFicha>(classe), "", {});
        for (const auto &campo : ficha->Recusas().Conferidos())
            if (campo)
                campos.emplace(classe, campo->objectName().toStdString());
    }
    return campos;
}

TEST_F(CamposQueRecusamTest, CadaCampoConferidoTemSuaLinha)
{
    AcrescentarTabelasRurais(*tabelas);
    const std::set<CampoDaFicha> conferidos = CamposConferidos();
    std::set<CampoDaFicha> linhas;
    for (const CampoQueRecusa &linha : CamposQueRecusam())
        linhas.emplace(static_cast<int>(linha.ficha), linha.campo);
    for (const auto &[classe, campo] : conferidos)
        EXPECT_TRUE(linhas.contains({classe, campo}))
            << "the field '" << campo << "' of the sheet class " << classe << " has no row";
    for (const auto &[classe, campo] : linhas)
        EXPECT_TRUE(conferidos.contains({classe, campo}))
            << "the row of '" << campo << "' (sheet class " << classe
            << ") names no field whose leaving is checked";
}

} // namespace
} // namespace zirk::teste
