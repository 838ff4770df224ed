/*
 * Replaces foreign-currency data in a declaration: old items are removed, transports added, and
 * the four kinds of item numbered and added one kind after the other. Each kind has its own
 * numbering, taken from the list fetched after the removal. A single save at the end covers
 * everything, so an exception before it leaves this method without having asked for the save.
 */
#include "operations/imports/LoteVariacaoCambial.h"

#include "facade/IFachadaZirk.h"
#include "model/foreigncurrency/CadastroVariacaoCambial.h"
#include "model/foreigncurrency/IIteratorVariacaoCambial.h"

#include <algorithm>

namespace zirk {

namespace {

// An empty list gives 0, which makes the first new item number 1.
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

// A mixed item may carry a calculation in reais, one in foreign currency, or both; those present
// take the item's number so that they stay tied to it.
void Numerar(VariacaoCambialMista &item, int numero)
{
    item.SetNumeroItem(numero);
    if (item.GetApuracaoReal())
        item.GetApuracaoReal()->SetNumeroItem(numero);
    if (item.GetApuracaoEstrangeira())
        item.GetApuracaoEstrangeira()->SetNumeroItem(numero);
}

// Each sale in the collection repeats the number of its parent, so both must change together. An
// item without a collection only gets its own number.
void Numerar(Especie &item, int numero)
{
    item.SetNumeroItem(numero);
    if (item.GetColecaoCAE())
        for (CustoAlienacaoEspecie *venda : item.GetColecaoCAE()->GetLista())
            venda->SetNumeroItem(numero);
}

// The Numerar overloads have to be declared above this template, because argument-dependent lookup
// does not search the unnamed namespace. Numbers continue from the highest existing one: after 4,
// two items become 5 and 6.
template<class T, class Incluir>
void IncluirNumerados(const LoteVariacaoCambial::Itens<T> &itens, const IIteratorVariacaoCambial &existentes,
                      Incluir incluir)
{
    int numero = MaiorNumero(existentes);
    for (const auto &item : itens) {
        Numerar(*item, ++numero);
        // Numbering comes first so that the facade receives the item with its nested numbers
        // already set. It gets a reference, and the batch keeps ownership.
        incluir(*item);
    }
}

} // namespace

void LoteVariacaoCambial::Aplicar(IFachadaZirk &fachada, const IdDeclaracao &id,
                                  const std::string &prefixoCpf)
{
    // The removals work on the declaration the store holds open.
    fachada.Cadastro<CadastroVariacaoCambial>().RecuperarVariacoesCambiaisReais(id);
    // An empty prefix names no person, so everything is cleared; otherwise other people's items
    // stay and their numbers still count in the numbering below.
    if (prefixoCpf.empty())
        fachada.Cadastro<CadastroVariacaoCambial>().LimparVariacaoCambial(id);
    else
        fachada.Cadastro<CadastroVariacaoCambial>().ExcluirVariacoesCambiaisDoContribuinte(id, prefixoCpf);
    for (const TransportesVariacaoCambial &transporte : transportes)
        fachada.Cadastro<CadastroVariacaoCambial>().IncluirTransporteVariacaoCambial(id, transporte);
    IncluirNumerados(reais, *fachada.Cadastro<CadastroVariacaoCambial>().RecuperarVariacoesCambiaisReais(id),
                     [&](const VariacaoCambialReais &item) {
                         fachada.Cadastro<CadastroVariacaoCambial>().IncluirVariacaoCambialReais(id, item);
                     });
    IncluirNumerados(
        estrangeiras,
        *fachada.Cadastro<CadastroVariacaoCambial>().RecuperarVariacoesCambiaisMoedaEstrangeira(id),
        [&](const VariacaoCambialMEstrangeira &item) {
            fachada.Cadastro<CadastroVariacaoCambial>().IncluirVariacaoCambialMoedaEstrangeira(id, item);
        });
    IncluirNumerados(mistas,
                     *fachada.Cadastro<CadastroVariacaoCambial>().RecuperarVariacoesCambiaisMistas(id),
                     [&](const VariacaoCambialMista &item) {
                         fachada.Cadastro<CadastroVariacaoCambial>().IncluirVariacaoCambialMista(id, item);
                     });
    IncluirNumerados(especies,
                     *fachada.Cadastro<CadastroVariacaoCambial>().RecuperarVariacoesCambiaisEspecie(id),
                     [&](const Especie &item) {
                         fachada.Cadastro<CadastroVariacaoCambial>().IncluirVariacaoCambialEspecie(id, item);
                     });
    fachada.Cadastro<CadastroVariacaoCambial>().SalvarVariacaoCambial(id);
}

} // namespace zirk
