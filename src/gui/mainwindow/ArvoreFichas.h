#pragma once

#include "gui/mainwindow/ClasseFicha.h"

#include <optional>
#include <string>
#include <vector>

namespace zirk {

// One node of the tree of sheets, in tree order: its depth (0 at the top level), its text, and for a
// sheet node the class and the title of its sheet (none for a group node).
struct NoArvore
{
    int nivel = 0;
    std::string texto;
    std::optional<ClasseFicha> classe;
    std::string titulo;
    bool expandido = false;

    bool Grupo() const { return !classe; }
};

// The sheets of a declaration of either model, in the order the main window shows them. The rural
// group texts "Brasil" and "Exterior" are read back by the rural sheets and must not change.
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
