#pragma once

#include "base/messages/TMsgErro.h"
#include "facade/IFachadaZirk.h"

#include <functional>

namespace zirk {

// What the same complete declaration gives under each model, and the proposal to convert it when
// the simplified model is better for the taxpayer. A result is the tax paid minus the tax due, cut to
// cents: positive is a refund, negative a tax to pay.
class ComparacaoModelos
{
public:
    static constexpr const char *NaoCompleta = "Não é uma declaração no modelo completo: ";

    // A result split into the two figures the comparison shows.
    struct Figuras
    {
        double restituir = 0;
        double pagar = 0;
        static Figuras DoResultado(double resultado);
    };
    // Shows both results and answers whether the user wants the conversion.
    using Confirmacao = std::function<bool(const Figuras &simplificada, const Figuras &completa)>;

    // Both raise ENaoCompletaZirk for no key or a simplified declaration.
    static double CalcularResultadoCompleta(IFachadaZirk &fachada, const IdDeclaracao *id);
    static double CalcularResultadoSimplificada(IFachadaZirk &fachada, const IdDeclaracao *id);
    // The simplified model's taxable base over the complete declaration's taxable income, the same as
    // the simplified model computes it.
    static double BaseSimplificada(double rendimentosTributaveis);

    // The whole proposal for a first complete declaration; true when the declaration was converted.
    // The caller's key follows the model.
    static bool ProporConversao(IFachadaZirk &fachada, const TMsgErro &mensagens, IdDeclaracao *id,
                                const Confirmacao &confirmar);

private:
    static void ExigirCompleta(const IdDeclaracao *id);
};

} // namespace zirk
