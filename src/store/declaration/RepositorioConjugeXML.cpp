#include "store/declaration/RepositorioConjugeXML.h"

#include "store/core/ERepositorioXMLError.h"

namespace zirk {

namespace {

// The spouse's own message, followed by what the store said (the damaged file's line and column,
// the failed write), so the cause is not lost.
std::string ComCausa(const std::string &mensagem, const std::exception &causa)
{
    if (!dynamic_cast<const ERepositorioXMLError *>(&causa))
        return mensagem;
    return mensagem + " " + causa.what();
}

} // namespace

Conjuge *RepositorioConjugeXML::Recuperar(const IdDeclaracao &id)
{
    try {
        return &m_contribuintes->Recuperar(id)->GetConjuge();
    } catch (const std::exception &e) {
        throw ERepositorioXMLError(ComCausa("Repositório XML - Erro recuperando repositório Conjuge!", e));
    }
}

void RepositorioConjugeXML::Salvar(const IdDeclaracao &id)
{
    try {
        m_contribuintes->Salvar(id);
    } catch (const std::exception &e) {
        throw ERepositorioXMLError(ComCausa("Repositório XML - Erro salvando repositório Conjuge!", e));
    }
}

} // namespace zirk
