#pragma once

#include "gui/sheets/foreigncurrency/VisorVariacaoCambial.h"
#include "model/foreigncurrency/VariacaoCambialMista.h"

namespace zirk {

// The foreign-currency assets, rights and applications bought with income in reais and in foreign
// currency: one assessment in each, and the consolidated tax.
class TfmVarCambialAmbasMoedas : public VisorVariacaoCambial<VariacaoCambialMista>
{
public:
    static constexpr const char *Titulo = "Moeda Estrangeira - Bens, Direitos e Aplicações Financeiras";

    explicit TfmVarCambialAmbasMoedas(const ContextoFicha &contexto);

protected:
    QString Descricao(const VariacaoCambialMista &item) const override;
    std::vector<AbaVista> AbasDe(const VariacaoCambialMista &item) override;
};

} // namespace zirk
