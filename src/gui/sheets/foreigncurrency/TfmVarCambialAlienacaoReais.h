#pragma once

#include "gui/sheets/foreigncurrency/VisorVariacaoCambial.h"
#include "model/foreigncurrency/VariacaoCambialReais.h"

namespace zirk {

// The foreign-currency assets, rights and applications bought with income in reais; the only one of
// these sheets that shows the notice of the separate program.
class TfmVarCambialAlienacaoReais : public VisorVariacaoCambial<VariacaoCambialReais>
{
public:
    static constexpr const char *Titulo = "Moeda Estrangeira - Bens, Direitos e Aplicações Financeiras";

    explicit TfmVarCambialAlienacaoReais(const ContextoFicha &contexto);

protected:
    QString Descricao(const VariacaoCambialReais &item) const override;
    std::vector<AbaVista> AbasDe(const VariacaoCambialReais &item) override;
    void AntesDeCarregar() override { MostrarAviso(TituloAviso, TextoAviso); }

public:
    static constexpr const char *TituloAviso = "Importação do Demonstrativo de Moeda Estrangeira";
    static constexpr const char *TextoAviso = "Os dados do Demonstrativo de Ganhos de Capital Moeda "
                                              "Estrangeira devem ser preenchidos por meio do "
                                              "programa Quenvix 2006 e, em seguida, feita a importação para "
                                              "esta declaração. Este programa pode ser "
                                              "obtido gratuitamente nas unidades da Dravona e na Internet.";
};

} // namespace zirk
