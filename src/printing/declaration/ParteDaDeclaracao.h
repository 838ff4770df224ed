#pragma once

#include "printing/common/SrVisible.h"
#include "printing/kit/Secao.h"

#include <functional>
#include <vector>

namespace zirk {

class SecoesDaDeclaracao;

// One part of the declaration report that a print of chosen parts may leave out: the box the print
// dialog shows for it and the box's caption, the flags of the selection that the box switches off (the
// names the text mode's sections read too), and how its sections are described. The table of the
// parts (Partes) is the one list of the report's parts of both models: the report prints a model's
// parts in its order, each while any of its flags is on, and the dialog shows their boxes in the same
// order. A new section of the report is one row there, shared by both models where both print it.
struct ParteDaDeclaracao
{
    // Where the dialog puts the box: among the model's boxes, or apart with the summary (one box that
    // both models share).
    enum class Grupo { Quadros, Resumo };

    using Descricao = std::function<std::vector<relatorio::Secao>(const SecoesDaDeclaracao &secoes)>;

    const char *caixa;
    const char *legenda;
    Grupo grupo;
    std::vector<const char *> bandeiras;
    Descricao descrever;

    // Whether the selection keeps the part: any of its flags is on.
    bool Escolhida(const SrVisible &selecao) const;
    // Switches every flag of the part off.
    void Deixar(SrVisible &selecao) const;

    // The parts of the complete model or of the simplified one, in print order.
    static const std::vector<ParteDaDeclaracao> &Partes(bool completa);
};

} // namespace zirk
