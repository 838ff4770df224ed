#pragma once

#include "model/declaration/IRepositorioRegistro.h"
#include "model/declaration/RendIsentosNaoTributaveis.h"

namespace zirk {

// The repository of the exempt incomes: it hands the registries whose results the sheet shows to
// every record it loads. The composition root sets them once, before the first load.
class IRepositorioRendIsentosNaoTributaveis : public IRepositorioRegistro<RendIsentosNaoTributaveis>
{
public:
    // Without effect in the XML store.
    virtual void SetIgnorarErroChecksum(bool ignorar) = 0;
    virtual bool GetIgnorarErroChecksum() const = 0;

    // Not owned.
    virtual void SetCadastroResultadoAR(CadastroResultadoAR *cadastro) = 0;
    virtual void SetCadastroGanhosCapital(CadastroGanhosCapital *cadastro) = 0;
    virtual void SetCadastroVariacaoCambial(CadastroVariacaoCambial *cadastro) = 0;
    virtual void SetCadastroRendLucrosDividendos(CadastroRendLucrosDividendos *cadastro) = 0;
};

} // namespace zirk
