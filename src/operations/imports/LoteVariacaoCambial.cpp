#include "operations/imports/LoteVariacaoCambial.h"

#include "facade/IFachadaZirk.h"
#include "model/foreigncurrency/IIteratorVariacaoCambial.h"

#include <algorithm>

namespace zirk {

namespace {

int MaiorNumero(const IIteratorVariacaoCambial &itens)
{
    int maior = 0;
    for (int i = 0; i < itens.Quantidade(); ++i)
        maior = std::max(maior, itens.GetItem(i)->GetNumeroItem());
    return maior;
}

void Numerar(VariacaoCambial &item, int numero)
{
    item.SetNumeroItem(numero);
}

void Numerar(VariacaoCambialMista &item, int numero)
{
    item.SetNumeroItem(numero);
    if (item.GetApuracaoReal())
        item.GetApuracaoReal()->SetNumeroItem(numero);
    if (item.GetApuracaoEstrangeira())
        item.GetApuracaoEstrangeira()->SetNumeroItem(numero);
}

void Numerar(Especie &item, int numero)
{
    item.SetNumeroItem(numero);
    if (item.GetColecaoCAE())
        for (CustoAlienacaoEspecie *venda : item.GetColecaoCAE()->GetLista())
            venda->SetNumeroItem(numero);
}

template<class T, class Incluir>
void IncluirNumerados(const LoteVariacaoCambial::Itens<T> &itens, const IIteratorVariacaoCambial &existentes,
                      Incluir incluir)
{
    int numero = MaiorNumero(existentes);
    for (const auto &item : itens) {
        Numerar(*item, ++numero);
        incluir(*item);
    }
}

} // namespace

void LoteVariacaoCambial::Aplicar(IFachadaZirk &fachada, const IdDeclaracao &id,
                                  const std::string &prefixoCpf)
{
    // The removals work on the declaration the store holds open.
    fachada.RecuperarVariacoesCambiaisReais(id);
    if (prefixoCpf.empty())
        fachada.LimparVariacaoCambial(id);
    else
        fachada.ExcluirVariacoesCambiaisDoContribuinte(id, prefixoCpf);
    for (const TransportesVariacaoCambial &transporte : transportes)
        fachada.IncluirTransporteVariacaoCambial(id, transporte);
    IncluirNumerados(
        reais, *fachada.RecuperarVariacoesCambiaisReais(id),
        [&](const VariacaoCambialReais &item) { fachada.IncluirVariacaoCambialReais(id, item); });
    IncluirNumerados(estrangeiras, *fachada.RecuperarVariacoesCambiaisMoedaEstrangeira(id),
                     [&](const VariacaoCambialMEstrangeira &item) {
                         fachada.IncluirVariacaoCambialMoedaEstrangeira(id, item);
                     });
    IncluirNumerados(
        mistas, *fachada.RecuperarVariacoesCambiaisMistas(id),
        [&](const VariacaoCambialMista &item) { fachada.IncluirVariacaoCambialMista(id, item); });
    IncluirNumerados(especies, *fachada.RecuperarVariacoesCambiaisEspecie(id),
                     [&](const Especie &item) { fachada.IncluirVariacaoCambialEspecie(id, item); });
    fachada.SalvarVariacaoCambial(id);
}

} // namespace zirk
