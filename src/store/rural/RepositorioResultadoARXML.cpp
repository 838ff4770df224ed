#include "store/rural/RepositorioResultadoARXML.h"

namespace zirk {

RepositorioResultadoARXML::RepositorioResultadoARXML(std::shared_ptr<IRepositorioZirkXML> store)
    : m_brasil(store)
    , m_exterior(std::move(store))
{
}

ResultadoAR *RepositorioResultadoARXML::Recuperar(const IdDeclaracao &id, bool exterior)
{
    ResultadoAR *resultado = exterior ? m_exterior.Recuperar(id) : m_brasil.Recuperar(id);
    // Given at every call, so that a result read before the registries were set computes as well.
    resultado->SetCadastroReceitasDespesasAR(m_receitasBrasil);
    resultado->SetCadastroReceitasDespesasExteriorAR(m_receitasExterior);
    return resultado;
}

void RepositorioResultadoARXML::Salvar(const IdDeclaracao &id, bool exterior)
{
    if (exterior)
        m_exterior.Salvar(id);
    else
        m_brasil.Salvar(id);
}

void RepositorioResultadoARXML::SetCadastroReceitasDespesasAR(CadastroReceitasDespesasAR *cadastro)
{
    m_receitasBrasil = cadastro;
}

void RepositorioResultadoARXML::SetCadastroReceitasDespesasExteriorAR(
    CadastroReceitasDespesasExteriorAR *cadastro)
{
    m_receitasExterior = cadastro;
}

} // namespace zirk
