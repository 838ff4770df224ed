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
#include <vector>

namespace zirk {
class TFMContribuinte;
class TFMRendaVariavel;
class TfmImpPago;
class TfmIdentificacaoAR;
class TfmPagtos;
class TfmReceitasDespesasAR;
class TfmRendimentoIsento;
class TfmTribExcl;
} // namespace zirk

namespace zirk::teste {
namespace {

using CamposQueRecusamTest = AmbienteOperacoes;

using CampoDaFicha = std::pair<ClasseFicha, std::string>;

// The fields whose leaving runs a step of the sheet and that refuse nothing a person can type there: no
// refusal row can be typed for them. Each says why; a field whose leaving a sheet checks is either a row of
// the table or here.
struct CampoSemRecusa
{
    CampoDaFicha campo;
    const char *porque;
};

const std::vector<CampoSemRecusa> &CamposSemRecusa()
{
    constexpr const char *SoAvisa
        = "told as a warning; the value stays stored and the pending list repeats it";
    constexpr const char *SoGuarda
        = "stores what was typed and computes again; nothing typed there is refused";
    constexpr const char *Oculto = "hidden in this edition: no person reaches it";
    static const std::vector<CampoSemRecusa> campos = {
        {{ClasseFicha::De<TFMContribuinte>(), "LBLEDTTituloEleitoral"}, SoAvisa},
        {{ClasseFicha::De<TFMContribuinte>(), "LBLEDTDDDTelefone"}, SoAvisa},
        {{ClasseFicha::De<TFMContribuinte>(), "MENumeroReciboDeclaracaoAnter"}, SoAvisa},
        {{ClasseFicha::De<TFMContribuinte>(), "MENumeroReciboUltimaDeclaracao"}, SoAvisa},
        {{ClasseFicha::De<TFMContribuinte>(), "LBLEDTCorreioEletronico"}, Oculto},
        {{ClasseFicha::De<TFMContribuinte>(), "LBLEDTDDDFax"}, Oculto},
        {{ClasseFicha::De<TfmIdentificacaoAR>(), "eNumeroDVN"}, SoAvisa},
        {{ClasseFicha::De<TfmPagtos>(), "leNomebenef"}, SoAvisa},
        {{ClasseFicha::De<TfmTribExcl>(), "eAplicacoesFinanc"},
         "refuses only a minus or a value past its digits, which the field refuses at the key"},
        {{ClasseFicha::De<TfmTribExcl>(), "eValorOutros"},
         "refuses only a minus or a value past its digits, which the field refuses at the key"},
        {{ClasseFicha::De<TFMRendaVariavel>(), "meNegativoOpComuns"},
         "checks another field's tax, never its own"},
        {{ClasseFicha::De<TFMRendaVariavel>(), "meNegativoOpDayTrade"},
         "checks another field's tax, never its own"},
        {{ClasseFicha::De<TFMRendaVariavel>(), "meIRFonteDayTradeMes"},
         "checks another field's tax, never its own"},
        {{ClasseFicha::De<TFMRendaVariavel>(), "MEImpostoPagoRendaVariavel"},
         "checks another field's tax, never its own"},
        {{ClasseFicha::De<TFMRendaVariavel>(), "sgMercados"},
         "a cell's rule refuses only a value past its digits, which the cell refuses at the key"},
        {{ClasseFicha::De<TfmReceitasDespesasAR>(), "sgARRecDesp"},
         "a cell's rule refuses only a minus, which the cell refuses at the key"},
        {{ClasseFicha::De<TFMRendaVariavel>(), "meImpRendaFonteLei"},
         "above the tax due it is told and the month takes 0 in its place, as the sheet's rule says"},
        {{ClasseFicha::De<TfmRendimentoIsento>(), "ceIsentoAposentadoria"},
         "line 06 above its limit: told and kept as a pending error, the one exception (docs/keyboard.md)"},
        {{ClasseFicha::De<TfmImpPago>(), "ceImpPagoExt"},
         "above its limit: told, and kept as typed for reference, as the notice says"},
    };
    return campos;
}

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
    std::set<CampoDaFicha> semRecusa;
    for (const CampoSemRecusa &campo : CamposSemRecusa()) {
        EXPECT_TRUE(semRecusa.insert(campo.campo).second) << campo.campo.second << " listed twice";
        EXPECT_TRUE(conferidos.contains(campo.campo))
            << "'" << campo.campo.second << "' (sheet '" << classes.at(campo.campo.first)
            << "') is listed as refusing nothing, yet no sheet checks it as it is left";
        EXPECT_FALSE(linhas.contains(campo.campo))
            << campo.campo.second << " has a row and is listed as refusing nothing";
    }
    for (const auto &[classe, campo] : conferidos)
        EXPECT_TRUE(linhas.contains({classe, campo}) || semRecusa.contains({classe, campo}))
            << "the field '" << campo << "' of the sheet '" << classes.at(classe) << "' has no row";
    for (const auto &[classe, campo] : linhas)
        EXPECT_TRUE(conferidos.contains({classe, campo}))
            << "the row of '" << campo << "' (sheet '" << classes.at(classe)
            << "') names no field whose leaving is checked";
}

} // namespace
} // namespace zirk::teste
