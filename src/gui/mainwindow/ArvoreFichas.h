#pragma once

#include "gui/mainwindow/ClasseFicha.h"
#include "gui/sheets/kit/ContextoFicha.h"
#include "gui/sheets/kit/TFrameGenerico.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace zirk {

// What sheets of several classes share: the catalogue keeps one and hands it to every sheet it makes.
struct PartilhaFichas
{
    // The holder's and the dependants' incomes from legal entities share the answer about tax withheld
    // without income (TFMRendPJ).
    std::shared_ptr<bool> impostoSemRendimentoConfirmado = std::make_shared<bool>(false);
};

// How the catalogue makes a node's sheet and how long it keeps it.
struct FabricaFicha
{
    using Fazer
        = std::shared_ptr<TFrameGenerico> (*)(const ContextoFicha &contexto, const PartilhaFichas &partilha);
    Fazer fazer = nullptr;
    // Made anew with every tree (the income sheets), rather than kept while any holder keeps it.
    bool porArvore = false;

    bool operator==(const FabricaFicha &) const = default;
};

// One node of the tree of sheets, in tree order: its depth (0 at the top level), its text, and for a
// sheet node the class and the title of its sheet and how it is made (none for a group node).
struct NoArvore
{
    int nivel = 0;
    std::string texto;
    std::optional<ClasseFicha> classe;
    std::string titulo;
    bool expandido = false;
    FabricaFicha fabrica;

    bool Grupo() const { return !classe; }
};

// The one registry of the program's sheets: each sheet node names its class, its title and its place,
// in the order the main window shows them, and the catalogue makes each class as its nodes say. The
// rural group texts "Brasil" and "Exterior" are read back by the rural sheets and must not change.
class ArvoreFichas
{
public:
    // The texts and titles the main window goes to by its menus and its close command.
    static constexpr const char *Identificacao = "Identificação do Contribuinte";
    static constexpr const char *Pagamentos = "Pagamentos e Doações Efetuados";
    static constexpr const char *Brasil = "Brasil";
    static constexpr const char *Exterior = "Exterior";
    static constexpr const char *GanhosCapital = "Ganhos de Capital";
    static constexpr const char *MoedaEstrangeira = "Moeda Estrangeira";
    static constexpr const char *RendaVariavelComum = "Operações Comuns/Day-trade";
    static constexpr const char *Resumo = "Resumo da Declaração";
    static constexpr const char *CalculoImposto = "Cálculo do Imposto";

    static std::vector<NoArvore> Nos(bool completa);

private:
    static void AcrescentarDeclaracao(std::vector<NoArvore> &nos, bool completa);
    static void AcrescentarDemonstrativos(std::vector<NoArvore> &nos);
    static void AcrescentarResumo(std::vector<NoArvore> &nos, bool completa);
};

} // namespace zirk
