// The record families of the declaration file as their descriptions declare them: every field a
// family's table names is a field of its code's layout, in the file kind the family is read from, so
// that no write or read meets a name the line does not hold.

#include "textformat/declaration/RegistrosAtividadeRuralTXT.h"
#include "textformat/declaration/RegistrosBensTXT.h"
#include "textformat/declaration/RegistrosDependentesTXT.h"
#include "textformat/declaration/RegistrosIdentificacaoTXT.h"
#include "textformat/declaration/RegistrosRendimentosTXT.h"
#include "textformat/declaration/TRegistroZirkTXT.h"
#include "textformat/kit/DocumentoTXT.h"

#include <gtest/gtest.h>

namespace zirk {
namespace {

// The file kind a description is read from: last year's descriptions read last year's file.
template<class F> constexpr int TipoLido = DocumentoTXT::TipoDeclaracao;
template<> constexpr int TipoLido<RegistroBensAnteriorTXT> = DocumentoTXT::TipoDeclaracaoAnterior;
template<> constexpr int TipoLido<RegistroDividasAnteriorTXT> = DocumentoTXT::TipoDeclaracaoAnterior;
template<> constexpr int TipoLido<RegistroDependentesAnteriorTXT> = DocumentoTXT::TipoDeclaracaoAnterior;
template<>
constexpr int TipoLido<RegistroDependentesAnteriorCompletaTXT> = DocumentoTXT::TipoDeclaracaoAnterior;
template<> constexpr int TipoLido<RegistroIdentificacaoARAnteriorTXT> = DocumentoTXT::TipoDeclaracaoAnterior;
template<> constexpr int TipoLido<RegistroRebanhoARAnteriorTXT> = DocumentoTXT::TipoDeclaracaoAnterior;
template<> constexpr int TipoLido<RegistroBensARAnteriorTXT> = DocumentoTXT::TipoDeclaracaoAnterior;
template<> constexpr int TipoLido<RegistroDividasARAnteriorTXT> = DocumentoTXT::TipoDeclaracaoAnterior;

template<class F> class FamiliasRegistroTXTTest : public testing::Test
{
};

using Familias = testing::Types<
    RegistroBensTXT, RegistroDividasTXT, RegistroBensAnteriorTXT, RegistroDividasAnteriorTXT,
    RegistroDependentesTXT, RegistroDependentesAnteriorTXT, RegistroDependentesAnteriorCompletaTXT,
    RegistroAlimentandosTXT, RegistroPagamentosTXT, RegistroDoacoesTXT, RegistroRendPJSimplificadaTXT,
    RegistroRendPJTXT, RegistroRendPJDependentesTXT, RegistroLucrosDividendosTXT, RegistroIsentosTXT,
    RegistroExclusivosTXT, RegistroInventarianteTXT, RegistroIdentificacaoARTXT,
    RegistroReceitasDespesasARTXT, RegistroRebanhoARTXT, RegistroBensARTXT, RegistroDividasARTXT,
    RegistroReceitasDespesasExteriorARTXT, RegistroIdentificacaoARAnteriorTXT, RegistroRebanhoARAnteriorTXT,
    RegistroBensARAnteriorTXT, RegistroDividasARAnteriorTXT>;
TYPED_TEST_SUITE(FamiliasRegistroTXTTest, Familias);

TYPED_TEST(FamiliasRegistroTXTTest, CadaCampoDaTabelaEstaNoLayout)
{
    using F = TypeParam;
    for (const int tipo : {DocumentoTXT::TipoDeclaracao, TipoLido<F>}) {
        const TRegistroZirkTXT registro(tipo, F::Codigo);
        EXPECT_NE(registro.BuscarCampo("NR_CPF"), nullptr) << F::Codigo;
        for (const auto &campo : F::Campos())
            EXPECT_NE(registro.BuscarCampo(campo.campo), nullptr)
                << F::Codigo << " " << campo.campo << " " << tipo;
        if constexpr (requires { F::Calculados(); }) {
            for (const auto &campo : F::Calculados())
                EXPECT_NE(registro.BuscarCampo(campo.campo), nullptr)
                    << F::Codigo << " " << campo.campo << " " << tipo;
        }
        if constexpr (requires { F::PorLado; }) {
            EXPECT_NE(registro.BuscarCampo("IN_EXTERIOR"), nullptr) << F::Codigo;
        }
    }
}

} // namespace
} // namespace zirk
