#pragma once

#include "model/rural/IRepositorioResultadoAR.h"
#include "store/kit/RepositorioRegistroXML.h"
#include "store/rural/ResultadoARXML.h"

#include <memory>

namespace zirk {

// The results of the two sets of the open declaration, both held at once, each on its own slot and
// saved apart: a result handed to a sheet stays valid, with its edits, whichever set the computations
// ask for next. Nothing is written when the repository goes away.
class RepositorioResultadoARXML final : public IRepositorioResultadoAR
{
public:
    explicit RepositorioResultadoARXML(std::shared_ptr<IRepositorioZirkXML> store);

    ResultadoAR *Recuperar(const IdDeclaracao &id, bool exterior) override;
    void Salvar(const IdDeclaracao &id, bool exterior) override;

private:
    RepositorioRegistroXML<RegistroResultadoARXML<false>> m_brasil;
    RepositorioRegistroXML<RegistroResultadoARXML<true>> m_exterior;
};

} // namespace zirk
