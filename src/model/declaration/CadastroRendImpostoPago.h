#pragma once

#include "model/declaration/FamiliaRendImpostoPago.h"
#include "model/declaration/IDemonstrativosLei11033.h"
#include "model/declaration/RendImpostoPago.h"
#include "model/kit/NaDeclaracao.h"

#include <memory>

namespace zirk {

class CadastroRendImpostoPago : public CadastroRegistro<RendImpostoPago>
{
public:
    // `demonstrativos` is where the check of the tax under Lei nº 11.033/2004 looks for its origin.
    CadastroRendImpostoPago(std::shared_ptr<IRepositorioRendImpostoPago> repositorio,
                            std::shared_ptr<IDemonstrativosLei11033> demonstrativos)
        : CadastroRegistro(std::move(repositorio))
        , m_demonstrativos(std::move(demonstrativos))
    {
    }

    void Validar(const IdDeclaracao &id, ListaPendencias &pendencias)
    {
        Recuperar(id)->Validar(id, pendencias, m_demonstrativos.get());
    }

private:
    std::shared_ptr<IDemonstrativosLei11033> m_demonstrativos;
};

// The other incomes and the tax paid of the simplified model, the first of its incomes.
template<>
struct NaDeclaracao<CadastroRendImpostoPago>
    : VerificadaNaFicha<Modelos::Simplificada, EtapaVerificacao::Rendimentos, RendImpostoPago::FichaTitular>
{
};

} // namespace zirk
