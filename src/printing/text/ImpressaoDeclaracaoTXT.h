#pragma once

#include "facade/IFachadaZirk.h"
#include "model/common/IdDeclaracao.h"
#include "printing/SrVisible.h"
#include "printing/text/ImpTexto.h"

#include <memory>
#include <string>

namespace zirk {

// Prints a stored declaration in text mode on the line-printer engine, the whole declaration or the
// sections chosen in a selection, in a fixed order, and sends the job to the printer.
class ImpressaoDeclaracaoTXT
{
public:
    static constexpr std::size_t LarguraRotulo = 55;

    // The entry of the print dialog, over the facade it is given (held for this print only); the
    // engine finds the port.
    static void ImprimirDeclaracaoTexto(std::shared_ptr<IFachadaZirk> fachada, const IdDeclaracao &declaracao,
                                        const SrVisible *selecao, const std::string &acentuacao);

    static std::string FormatarCep(const std::string &cep);

    static void DefinirCabecalhoDeclaracao(ImpTexto &imp, const IdDeclaracao &declaracao);
    static void ImprimirIdentificacao(ImpTexto &imp, IFachadaZirk &fachada, const IdDeclaracao &declaracao);

    // The shared line patterns.
    static void ImprimirRotulo(ImpTexto &imp, const std::string &rotulo, const std::string &valor);
    static void ImprimirBranco(ImpTexto &imp);
    static void ImprimirTitulo(ImpTexto &imp, const std::string &titulo);
};

} // namespace zirk
