#pragma once

#include <set>
#include <string>

namespace zirk {

// Which sections of the declaration a print of chosen parts carries: one flag per section, named after
// it where the printers name their sections (the report's parts in ParteDaDeclaracao, the text mode's
// sections in ImpressaoDeclaracaoTXT, the demonstratives below): a flag is a name those tables use, and
// no list of flags is kept apart from them. The dialog switches off the flags of the boxes the person did
// not tick and hands the object to the declaration report and to the text layout, which only read it.
// Every flag starts on except ConjugeSimp: the spouse section prints in whichever layout the spouse's
// data call for, and the dialog switches both spouse flags off together. A print of the whole
// declaration passes no selection at all.
class SrVisible
{
public:
    static constexpr const char *ConjugeComp = "ConjugeComp";
    static constexpr const char *ConjugeSimp = "ConjugeSimp";
    // The demonstratives print apart from the declaration's report, each chosen by a box of its own;
    // only the text mode prints them as sections of the declaration.
    static constexpr const char *AtividadeRuralBrasil = "AtividadeRuralBrasil";
    static constexpr const char *AtividadeRuralExterior = "AtividadeRuralExterior";
    static constexpr const char *RendaVariavel = "RendaVariavel";
    static constexpr const char *RendaVariavelPlanilha = "RendaVariavelPlanilha";

    bool Ligada(const std::string &bandeira) const { return !m_desligadas.contains(bandeira); }
    void Desligar(const std::string &bandeira) { m_desligadas.insert(bandeira); }

private:
    std::set<std::string> m_desligadas {ConjugeSimp};
};

} // namespace zirk
