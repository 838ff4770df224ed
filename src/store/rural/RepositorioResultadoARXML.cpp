#include "store/rural/RepositorioResultadoARXML.h"

namespace zirk {

RepositorioResultadoARXML::RepositorioResultadoARXML(std::shared_ptr<IRepositorioZirkXML> store,
                                                     CadastroReceitasDespesasAR &receitasBrasil,
                                                     CadastroReceitasDespesasExteriorAR &receitasExterior)
    : m_brasil(store)
    , m_exterior(std::move(store))
    , m_receitasBrasil(receitasBrasil)
    , m_receitasExterior(receitasExterior)
{
}

ResultadoAR *RepositorioResultadoARXML::Recuperar(const IdDeclaracao &id, bool exterior)
{
    ResultadoAR *resultado = exterior ? m_exterior.Recuperar(id) : m_brasil.Recuperar(id);
    resultado->SetCadastroReceitasDespesasAR(&m_receitasBrasil);
    resultado->SetCadastroReceitasDespesasExteriorAR(&m_receitasExterior);
    return resultado;
}

void RepositorioResultadoARXML::Salvar(const IdDeclaracao &id, bool exterior)
{
    if (exterior)
        m_exterior.Salvar(id);
    else
        m_brasil.Salvar(id);
}

} // namespace zirk
