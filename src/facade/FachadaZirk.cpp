#include "facade/FachadaZirk.h"

#include "facade/Controladores.h"
#include "model/common/Texto.h"
#include "model/declaration/Dependente.h"
#include "model/declaration/RepositorioProcuradorAusente.h"
#include "store/core/IRepositorioZirkXML.h"

#include <algorithm>
#include <utility>

namespace zirk {

FachadaZirk::FachadaZirk() = default;

FachadaZirk::~FachadaZirk()
{
    for (auto tipo = m_ordem.rbegin(); tipo != m_ordem.rend(); ++tipo)
        m_partes.erase(*tipo);
}

void *FachadaZirk::Parte(std::type_index tipo)
{
    const auto parte = m_partes.find(tipo);
    if (parte != m_partes.end())
        return parte->second.get();
    // The attorney has no registry in this program: the message says why.
    if (tipo == typeid(CadastroProcuradores))
        throw Exception(RepositorioProcuradorAusente::Mensagem);
    throw EControladorAusente(MensagemSemControlador);
}

void FachadaZirk::InstalarParte(std::type_index tipo, std::shared_ptr<void> parte)
{
    m_partes.erase(tipo);
    std::erase(m_ordem, tipo);
    if (!parte)
        return;
    m_partes.emplace(tipo, std::move(parte));
    m_ordem.push_back(tipo);
}

void FachadaZirk::ExcluirDependente(const IdDeclaracao &id, Dependente *dependente)
{
    // A person's items in the demonstratives go by the first eight characters of the CPF.
    const std::string prefixo = Texto::Copiar(dependente->GetCPF(), 0, 8);
    auto &variacaoCambial = Cadastro<CadastroVariacaoCambial>();
    variacaoCambial.ExcluirVariacoesCambiaisDoContribuinte(id, prefixo);
    variacaoCambial.SalvarVariacaoCambial(id);
    Lista<CadastroDependentes>(id).Excluir(dependente);
}

bool FachadaZirk::TemValoresReceitasDespesasAR(const IdDeclaracao &id)
{
    auto &brasil = Cadastro<CadastroReceitasDespesasAR>();
    auto &exterior = Cadastro<CadastroReceitasDespesasExteriorAR>();
    return brasil.CalcularTotalReceitas(id) > 0 || brasil.CalcularTotalDespesas(id) > 0
        || exterior.CalcularTotalReceitas(id) > 0 || exterior.CalcularTotalDespesas(id) > 0;
}

} // namespace zirk
