#pragma once

#include "model/declaration/CadastroPagamentos.h"
#include "model/declaration/FamiliaAlimentandos.h"
#include "model/kit/CadastroLista.h"
#include "model/kit/NaDeclaracao.h"

#include <memory>

namespace zirk {

// The alimentandos' registry: the list in the order of entry, the lookup by running key, and a
// removal that also unlinks the alimentando's education payments. No check and no total. The list
// keeps the order of entry: it is neither sorted nor handed out in another order.
class CadastroAlimentandos : protected CadastroLista<FamiliaAlimentandos>
{
public:
    CadastroAlimentandos(std::shared_ptr<IRepositorioAlimentando> repositorio,
                         std::shared_ptr<CadastroPagamentos> pagamentos)
        : CadastroLista(std::move(repositorio))
        , m_pagamentos(std::move(pagamentos))
    {
    }

    using CadastroLista::Atualizar;
    using CadastroLista::BuscarPorChave;
    using CadastroLista::Excluir;
    using CadastroLista::Incluir;
    using CadastroLista::Salvar;

    std::shared_ptr<IIteratorAlimentandos> Recuperar(const IdDeclaracao &id)
    {
        return CadastroLista::Recuperar(id, OrdemEntrada);
    }

protected:
    void AoExcluir(const IdDeclaracao &id, Alimentando &alimentando) override
    {
        m_pagamentos->DesvincularBeneficiario(id, alimentando.GetChave(), "05");
        m_pagamentos->DesvincularBeneficiario(id, alimentando.GetChave(), "06");
    }

private:
    std::shared_ptr<CadastroPagamentos> m_pagamentos;
};

// A payee has no check: the payments made for them are checked with the payments.
template<> struct NaDeclaracao<CadastroAlimentandos> : SemVerificacao
{
};

} // namespace zirk
