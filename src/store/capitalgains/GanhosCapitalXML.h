/*
 * Declares, for each kind of asset, a description made of static methods, constants and types,
 * which the shared factories take as a template parameter. A description inherits the Item type
 * the factory asks for and the settings common to the three lists, then adds its section,
 * messages, field table and, for real estate and shares, its sub-record lists. The aliases at the
 * end bind the shared templates to the three descriptions, so that other code can name a factory
 * without template arguments.
 */
#pragma once

#include "model/capitalgains/FamiliaGanhosCapital.h"
#include "store/capitalgains/DocumentoGanhosCapital.h"
#include "store/capitalgains/FabricaBemGanhoCapital.h"
#include "store/kit/DescricaoListaXML.h"

namespace zirk {

// What the three lists of assets of the capital-gains document share: no ordering, every asset
// written, and the texts of the demonstrative's loads.
struct ListaGanhosCapitalXML : ListaXMLPadrao
{
    static constexpr bool Ordenavel = false;
    static constexpr bool SemBranco = true;

    static MensagensLista Mensagens(const std::string &plural, const std::string &singular);
};

// Real estate: the section BensImoveis, made as the root's first child.
struct ListaBensImoveisGanhoCapitalXML : FamiliaBensImoveisGanhoCapital, ListaGanhosCapitalXML
{
    // Movable assets use the same element name, so the section, not the element, tells the two
    // kinds apart.
    static constexpr const char *Elemento = "Bem";
    using Fabrica = FabricaBemGanhoCapital<ListaBensImoveisGanhoCapitalXML>;

    static LocalXML Local();
    static MensagensLista Mensagens();
    static const CamposXML<BemImovelGanhoCapital> &Campos();
    // FabricaBemGanhoCapital detects this method with a requires test on the call. If its name or
    // parameters stop fitting that call, the factory still compiles and leaves the lists out of
    // the document without an error.
    static void GerarListas(pugi::xml_node no, const BemImovelGanhoCapital &bem,
                            pugi::xml_document *documento, const std::string &uri);
    static void LerListas(pugi::xml_node no, BemImovelGanhoCapital &bem, const IdDeclaracao &id);
};

// Movable assets: the section BensMoveis, right after BensImoveis.
struct ListaBensMoveisGanhoCapitalXML : FamiliaBensMoveisGanhoCapital, ListaGanhosCapitalXML
{
    static constexpr const char *Elemento = "Bem";
    using Fabrica = FabricaBemGanhoCapital<ListaBensMoveisGanhoCapitalXML>;

    static LocalXML Local();
    static MensagensLista Mensagens();
    static const CamposXML<BemMovelGanhoCapital> &Campos();
};

// Company shares: the section BensParticipacao, right after BensMoveis.
struct ListaParticipacoesGanhoCapitalXML : FamiliaParticipacoesGanhoCapital, ListaGanhosCapitalXML
{
    static constexpr const char *Elemento = "PS";
    using Fabrica = FabricaBemGanhoCapital<ListaParticipacoesGanhoCapitalXML>;

    static LocalXML Local();
    static MensagensLista Mensagens();
    static const CamposXML<BemParticipacaoSocietariaGanhoCapital> &Campos();
    static void GerarListas(pugi::xml_node no, const BemParticipacaoSocietariaGanhoCapital &bem,
                            pugi::xml_document *documento, const std::string &uri);
    // Detected separately from GerarListas, so the two have to be kept as a pair: with only one of
    // them, lists would be written and not read back, or the reverse.
    static void LerListas(pugi::xml_node no, BemParticipacaoSocietariaGanhoCapital &bem,
                          const IdDeclaracao &id);
};

using FabricaBemImovelGanhoCapital = FabricaDe<ListaBensImoveisGanhoCapitalXML>;
using FabricaBemMovelGanhoCapital = FabricaDe<ListaBensMoveisGanhoCapitalXML>;
using FabricaBemParticipacaoSocietariaGanhoCapital = FabricaDe<ListaParticipacoesGanhoCapitalXML>;

using FabricaColecaoBemImovelGanhoCapital = FabricaColecao<ListaBensImoveisGanhoCapitalXML>;
using FabricaColecaoBemMovelGanhoCapital = FabricaColecao<ListaBensMoveisGanhoCapitalXML>;
using FabricaColecaoParticipacaoSocietariaGanhoCapital = FabricaColecao<ListaParticipacoesGanhoCapitalXML>;

} // namespace zirk
