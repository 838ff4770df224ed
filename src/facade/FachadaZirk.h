#pragma once

#include "facade/IFachadaZirk.h"
#include "model/common/Excecoes.h"

#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace zirk {

// An operation reached a registry that was never installed.
ZIRK_DECLARAR_EXCECAO(EControladorAusente, Exception);

// The facade: it holds the registries installed in it, one per type, and hands them to the doors.
// The composition root makes the program's (FabricaZirk::FonteDoPrograma); tests and tools may build
// others over a data folder of their own with FabricaZirk::MontarFachada.
class FachadaZirk final : public IFachadaZirk
{
public:
    static constexpr const char *MensagemSemControlador
        = "Operação indisponível: a fachada não tem o controlador que a atende.";

    FachadaZirk();
    ~FachadaZirk() override;
    FachadaZirk(const FachadaZirk &) = delete;
    FachadaZirk &operator=(const FachadaZirk &) = delete;

    void ExcluirDependente(const IdDeclaracao &id, Dependente *dependente) override;
    bool TemValoresReceitasDespesasAR(const IdDeclaracao &id) override;

protected:
    void *Parte(std::type_index tipo) override;
    void InstalarParte(std::type_index tipo, std::shared_ptr<void> parte) override;

private:
    std::unordered_map<std::type_index, std::shared_ptr<void>> m_partes;
    // The types installed, in the order of installation: the parts go in the reverse order, so that
    // one that borrows from another installed before it (the summaries from the declarations) goes
    // first.
    std::vector<std::type_index> m_ordem;
};

} // namespace zirk
