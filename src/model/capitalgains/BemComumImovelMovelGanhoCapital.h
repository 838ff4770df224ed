#pragma once

#include "model/capitalgains/BemGanhoCapital.h"

namespace zirk {

// What real estate and movable assets sold have beside the common fields: when the asset was
// acquired and what kind of operation the sale was.
class BemComumImovelMovelGanhoCapital : public BemGanhoCapital
{
public:
    TDateTime GetDataAquisicao() const { return m_dataAquisicao; }
    void SetDataAquisicao(TDateTime valor) { m_dataAquisicao = valor; }
    const std::string &GetDescricaoOperacao() const { return m_descricaoOperacao; }
    void SetDescricaoOperacao(const std::string &valor) { m_descricaoOperacao = valor; }

private:
    TDateTime m_dataAquisicao = DataVazia;
    std::string m_descricaoOperacao;
};

} // namespace zirk
