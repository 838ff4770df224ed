/*
 * Routes each call by the set flag to one of two record repositories that share the same store.
 */
#include "store/rural/RepositorioResultadoARXML.h"

namespace zirk {

// Copying before moving is right only while m_brasil is declared before m_exterior, as members are
// initialised in declaration order.
RepositorioResultadoARXML::RepositorioResultadoARXML(std::shared_ptr<IRepositorioZirkXML> store)
    : m_brasil(store)
    , m_exterior(std::move(store))
{
}

ResultadoAR *RepositorioResultadoARXML::Recuperar(const IdDeclaracao &id, bool exterior)
{
    return exterior ? m_exterior.Recuperar(id) : m_brasil.Recuperar(id);
}

void RepositorioResultadoARXML::Salvar(const IdDeclaracao &id, bool exterior)
{
    if (exterior)
        m_exterior.Salvar(id);
    else
        m_brasil.Salvar(id);
}

} // namespace zirk
