#pragma once

#include "model/tables/IIteratorTabela.h"

namespace zirk {

// Where the reference tables come from. Every Recuperar gives a new iterator, at the first row, over
// rows that the repository keeps for the whole run.
class IRepositorioTabelas
{
public:
    virtual ~IRepositorioTabelas() = default;

    virtual void SetIgnorarErroChecksum(bool ignorar) = 0;
    virtual bool GetIgnorarErroChecksum() const = 0;

    virtual IteratorTabela RecuperarNaturezaOcupacao() = 0;
    // First-level rows (ElementoTabelaComposite); every call rewinds all their children iterators.
    virtual IteratorTabela RecuperarOcupacaoPrincipal() = 0;
    virtual IteratorRepresentacao RecuperarRepresentacoes() = 0;
    virtual IteratorCEP RecuperarCeps() = 0;
    virtual IteratorTabela RecuperarUFs() = 0;
    virtual IteratorTabela RecuperarMunicipios() = 0;
    virtual IteratorTabela RecuperarPaises() = 0;
    virtual IteratorTabela RecuperarTipoLogradouros() = 0;
    virtual IteratorTabela RecuperarDependencias() = 0;
    virtual IteratorTabela RecuperarTipoBens() = 0;
    virtual IteratorTabela RecuperarTipoBensAR() = 0;
    virtual IteratorTabela RecuperarTipoDivida() = 0;
    virtual IteratorTabela RecuperarTipoPagamentos() = 0;
    virtual IteratorTabela RecuperarTipoAtividadesRurais() = 0;
    virtual IteratorTabela RecuperarCondicoesExploracao() = 0;
    virtual IteratorTabela RecuperarBancos() = 0;
    virtual IteratorTabela RecuperarBancosDebito() = 0;

    virtual void SalvarUFs() = 0;
    virtual void SalvarNaturezaOcupacao() = 0;
    virtual void SalvarRepresentacoes() = 0;
    virtual void SalvarOcupacaoPrincipal() = 0;
    virtual void SalvarDependencias() = 0;
    virtual void SalvarTipoBens() = 0;
    virtual void SalvarTipoDivida() = 0;
};

} // namespace zirk
