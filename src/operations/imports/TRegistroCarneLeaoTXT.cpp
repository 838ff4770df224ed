/*
 * Starts each record from its code and adds the monthly fields only when the file kind fits too.
 */
#include "operations/imports/TRegistroCarneLeaoTXT.h"

#include "textformat/kit/LayoutRegistro.h"

namespace zirk {

namespace {

// clang-format off
constexpr CampoLayout RegistroMes[] = {
    {"CL_ID", "C2"},
    {"CL_MES", "C15"},
    {"CL_NAO_ASSAL", "C13"},
    {"CL_ALUGUEIS", "C13"},
    {"CL_OUTROS", "C13"},
    {"CL_EXTERIOR", "C13"},
    {"CL_PREVIDENCIA", "C13"},
    {"CL_DEPENDENTES", "C13"},
    {"CL_PENSAO", "C13"},
    {"CL_LIVRO_CAIXA", "C13"},
    {"CL_FILLER_1", "C26"},
    {"CL_IMPOSTO_PAGO", "C13"},
    {"CL_FILLER_2", "C247"},
};
// clang-format on

} // namespace

TRegistroCarneLeaoTXT::TRegistroCarneLeaoTXT(int tipo, const std::string &codigo)
{
    // During construction the virtual call runs this class's version, so a derived class's
    // override is not reached from here.
    DefinirLayout(tipo, codigo);
}

void TRegistroCarneLeaoTXT::DefinirLayout(int tipo, const std::string &codigo)
{
    IniciarLayout(codigo);
    // Built once, at the first call whatever its code, and shared by later records.
    static const LayoutRegistro mes({RegistroMes}, Moldura::Nenhuma);
    if (tipo == Tipo && codigo == CodigoMes)
        mes.Montar(*this, false, false);
}

} // namespace zirk
