#include "store/declaration/RepositorioConjugeXML.h"

#include "store/core/ERepositorioXMLError.h"

namespace zirk {

Conjuge *RepositorioConjugeXML::Recuperar(const IdDeclaracao &id)
{
    try {
        return &m_contribuintes->Recuperar(id)->GetConjuge();
    } catch (const std::exception &) {
        throw ERepositorioXMLError("Repositório XML - Erro recuperando repositório Conjuge!");
    }
}

void RepositorioConjugeXML::Salvar(const IdDeclaracao &id)
{
    try {
        m_contribuintes->Salvar(id);
    } catch (const std::exception &) {
        throw ERepositorioXMLError("Repositório XML - Erro salvando repositório Conjuge!");
    }
}

} // namespace zirk
