/*
 * Starts each record from its code, then adds the fields of the one layout here if both kind and
 * code match; any other record keeps only what IniciarLayout gave it.
 */
#include "operations/imports/TRegistroAtividadeRuralTXT.h"

#include "textformat/kit/LayoutRegistro.h"

namespace zirk {

namespace {

// clang-format off
constexpr CampoLayout RegistroReceitasDespesas[] = {
    {"AR_REG", "C2"},
    {"AR_MES", "C1"},
    {"AR_RECEITAS", "C13"},
    {"AR_DESPESAS", "C13"},
    {"AR_ENTREGUE", "C13"},
    {"AR_FUTURA", "C13"},
    {"AR_COD_PAIS", "C3"},
};
// clang-format on

} // namespace

TRegistroAtividadeRuralTXT::TRegistroAtividadeRuralTXT(int tipo, const std::string &codigo)
{
    DefinirLayout(tipo, codigo);
}

void TRegistroAtividadeRuralTXT::DefinirLayout(int tipo, const std::string &codigo)
{
    IniciarLayout(codigo);
    static const LayoutRegistro receitasDespesas({RegistroReceitasDespesas}, Moldura::Nenhuma);
    // The code is compared as text: kind 8 with "04" gets the fields, kind 8 with "4" none.
    if (tipo == Tipo && codigo == CodigoReceitasDespesas)
        receitasDespesas.Montar(*this, false, false);
}

} // namespace zirk
