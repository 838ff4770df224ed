#pragma once

#include "model/common/IdDeclaracao.h"
#include "model/declaration/Declaracao.h"
#include "model/declaration/DeclaracaoCompleta.h"
#include "model/declaration/DeclaracaoSaida.h"

#include <pugixml.hpp>

#include <memory>
#include <string>

namespace zirk {

// The first child of every declaration document: the answers of the whole declaration, the quotas,
// the receipts and the bank data. Attributes in this order: DeclaracaoConjunta, MudancaEndereco
// (tri-states), NumeroQuotas, NumeroReciboDeclaracaoAnterior, NumeroReciboUltimaDeclaracao; then the
// child InformacoesBancarias; a complete declaration adds Completa (ImpostoPagoExterior,
// ImpostoRendaFontaLei, ImpostoComplementar) and a departure one Saida (DataNaoResidente,
// DataResidente). The factory shape is told on FabricaIdDeclaracao.
class FabricaDadosDeclaracao
{
public:
    static constexpr const char *NomeElemento = "DadosDeclaracao";
    // The values of the complete model; a simplified declaration keeps the child it finds (see
    // RepositorioZirkXML::SalvarDeclaracao), so they survive a change of model.
    static constexpr const char *ElementoCompleta = "Completa";
    // Written for a departure declaration; no reader builds one.
    static constexpr const char *ElementoSaida = "Saida";

    // Which model LerElemento builds.
    enum Tipo { Simplificada = 0, Completa = 1 };

    static pugi::xml_node GerarElemento(const Declaracao *declaracao, const std::string &nome,
                                        pugi::xml_document *documento, const std::string &uri);
    // A new DeclaracaoSimplificada or DeclaracaoCompleta for the key, filled from the node (the defaults for
    // an empty node). The key is not owned and must outlive the declaration. A bad value never raises: it
    // leaves the field's default.
    static std::unique_ptr<Declaracao> LerElemento(pugi::xml_node no, Tipo tipo, IdDeclaracao *id);
    static Tipo TipoDe(const IdDeclaracao &id) { return id.GetCompleta() ? Completa : Simplificada; }

private:
    static pugi::xml_node GerarCompleta(const DeclaracaoCompleta &declaracao, pugi::xml_document *documento,
                                        const std::string &uri);
    static pugi::xml_node GerarSaida(const DeclaracaoSaida &declaracao, pugi::xml_document *documento,
                                     const std::string &uri);
    static void LerCompleta(pugi::xml_node no, DeclaracaoCompleta &declaracao);
    static std::unique_ptr<Declaracao> NovaDeclaracao(Tipo tipo, IdDeclaracao *id);
};

} // namespace zirk
