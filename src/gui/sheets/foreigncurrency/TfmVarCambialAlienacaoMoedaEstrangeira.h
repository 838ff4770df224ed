#pragma once

#include "gui/sheets/foreigncurrency/VisorVariacaoCambial.h"
#include "model/foreigncurrency/VariacaoCambialMEstrangeira.h"

namespace zirk {

// The foreign-currency assets, rights and applications bought with income in foreign currency.
class TfmVarCambialAlienacaoMoedaEstrangeira : public VisorVariacaoCambial<VariacaoCambialMEstrangeira>
{
public:
    static constexpr const char *Titulo = "Moeda Estrangeira - Bens, Direitos e Aplicações Financeiras";

    explicit TfmVarCambialAlienacaoMoedaEstrangeira(const ContextoFicha &contexto);

protected:
    QString Descricao(const VariacaoCambialMEstrangeira &item) const override;
    std::vector<AbaVista> AbasDe(const VariacaoCambialMEstrangeira &item) override;
};

} // namespace zirk
