/*
 * Indexes a layout's fields by name, then points each field at the index's copy of its name.
 */
#include "textformat/kit/LayoutCompilado.h"

#include "textformat/kit/LayoutRegistro.h"

#include <utility>

namespace zirk {

// The index reads this->campos because the parameter has already been moved from.
LayoutCompilado::LayoutCompilado(std::vector<TCampoReg> campos, int tamanho)
    : campos(std::move(campos))
    , tamanho(tamanho)
    , indice(this->campos)
    , lugarCodigo(indice.Buscar(CampoCodigo.nome))
    , lugarCpf(indice.Buscar(CampoCpf.nome))
    , lugarControle(indice.Buscar(CampoControle.nome))
{
    for (size_t lugar = 0; lugar < this->campos.size(); ++lugar)
        this->campos[lugar].GetCampo().CompartilharNome(indice.Nome(lugar));
}

} // namespace zirk
