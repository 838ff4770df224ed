#include "model/declaration/Eleicao.h"

#include "model/common/ColetorPendencias.h"

namespace zirk {

void Eleicao::ValidarNI(const std::string &ni) const
{
    try {
        Validador::ValidarCNPJ(ni);
    } catch (const ENIInvalido &) {
        throw EErroZirk("CNPJ em branco ou inválido");
    }
}

void Eleicao::ValidarDescricao(const std::string &descricao) const
{
    try {
        Validador::ValidarNome(descricao);
    } catch (const ENomeInvalido &e) {
        throw EErroZirk(e.Mensagem());
    }
}

void Eleicao::Validar(ListaPendencias &pendencias, int item) const
{
    ColetorPendencias coletor(pendencias, Ficha, item);
    coletor.Verificar("CNPJ do Candidato", [&] { ValidarNI(m_ni); });
    coletor.Verificar("Nome do Candidato", [&] { ValidarDescricao(m_descricao); });
    if (m_valorDoacao == 0)
        coletor.Adicionar(true, "Valor das doações", "Valor da doação  não informado");
    coletor.VerificarValorNaoNegativo("Valor das doações", m_valorDoacao);
}

} // namespace zirk
