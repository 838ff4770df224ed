#pragma once

#include "gui/fichas/kit/VisorVariacaoCambial.h"
#include "model/foreigncurrency/Especie.h"

namespace zirk {

// The sales of foreign cash: one item per currency and owner, with its alienation records and totals.
class TfmVarCambialAlienacaoEspecie : public VisorVariacaoCambial<Especie>
{
public:
    static constexpr const char *Titulo = "Moeda Estrangeira - Espécie";

    TfmVarCambialAlienacaoEspecie();

protected:
    QString Descricao(const Especie &item) const override;
    std::vector<AbaVista> AbasDe(const Especie &item) override;
    QString NumeroNaLista(int numero) const override { return QStringLiteral("0%1").arg(numero); }
};

} // namespace zirk
