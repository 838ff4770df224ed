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

#include <map>
#include <set>
#include <string>
#include <utility>

namespace zirk::teste {
namespace {

using CamposQueRecusamTest = AmbienteOperacoes;

using CampoDaFicha = std::pair<ClasseFicha, std::string>;

// Every class of the registry of sheets, with a title that names it in a failure.
std::map<ClasseFicha, std::string> ClassesDasFichas()
{
    std::map<ClasseFicha, std::string> classes;
    for (const bool completa : {true, false})
        for (const NoArvore &no : ArvoreFichas::Nos(completa))
            if (no.classe)
                classes.emplace(*no.classe, no.titulo.empty() ? no.texto : no.titulo);
    return classes;
}

// Every field of every sheet of the catalogue whose leaving checks its value, by its sheet's class and
// its object name.
std::set<CampoDaFicha> CamposConferidos()
{
    CatalogoFichas catalogo;
    std::set<CampoDaFicha> campos;
    for (const auto &[classe, titulo] : ClassesDasFichas()) {
        const auto ficha = catalogo.Criar(classe, titulo, {});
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
        linhas.emplace(linha.ficha, linha.campo);
    const std::map<ClasseFicha, std::string> classes = ClassesDasFichas();
    for (const auto &[classe, campo] : conferidos)
        EXPECT_TRUE(linhas.contains({classe, campo}))
            << "the field '" << campo << "' of the sheet '" << classes.at(classe) << "' has no row";
    for (const auto &[classe, campo] : linhas)
        EXPECT_TRUE(conferidos.contains({classe, campo}))
            << "the row of '" << campo << "' (sheet '" << classes.at(classe)
            << "') names no field whose leaving is checked";
}

} // namespace
} // namespace zirk::teste
