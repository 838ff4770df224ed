#pragma once

#include "model/common/IdDeclaracao.h"
#include "model/kit/IteradorItens.h"
#include "model/rural/AtividadeRural.h"
#include "textformat/declaration/TRegistroZirkTXT.h"
#include "textformat/kit/CamposNoLayout.h"

#include <memory>
#include <string>

namespace zirk {

class CalculosDaDeclaracao;
class Declaracao;

// A record of the declaration file whose frame names the declarant. An optional one leaves no line
// while only its control fields hold something.
std::unique_ptr<TRegistroZirkTXT> RegistroDaDeclaracao(const Declaracao &declaracao,
                                                       const std::string &codigo, bool opcional = false);

// The side a rural record names in "IN_EXTERIOR": "0" Brasil, "1" Exterior; anything else is no side
// and is refused naming the record.
bool LadoDoRegistro(const TRegistroTXT &registro);

// What a list family of the declaration file declares, once, beside its field table: the code of its
// records (which names their layout), the table of its fields (each one's getter and setter on the
// entity), where the declaration keeps the items written and the facade's registry the items read go
// to. The write, the read-back, the restore and last year's import all go through it:
//
//   struct RegistroBensTXT : RegistroListaTXT<Bem>
//   {
//       using Cadastro = CadastroBens;
//       static inline const std::string Codigo = "27";
//       static const CamposTXT<Bem> &Campos();
//       static auto Itens(Declaracao &declaracao)
//       {
//           return declaracao.Cadastro<CadastroBens>().Recuperar(declaracao.GetIdDeclaracao(), OrdemEntrada);
//       }
//   };
//
// A description may replace the defaults below; it may also give
// - `ChaveLista`, the key of the facade's list where the registry keeps several (the holder's or the
//   dependants' incomes);
// - `static int NroOrdem(const Item &)`, the running key of a list whose rows other records point at:
//   the list read continues after the largest key read;
// - `static ItensLidos<Item> Ler(const ListaRegistros &, lado...)` for a reading that is not one
//   item per record through the table (last year's dependants, numbered anew).
// A description of last year's file derives from this year's and changes only what it reads.
template<class T> struct RegistroListaTXT
{
    using Item = T;
    // An item whose fields are all empty writes no line.
    static constexpr bool Opcional = true;
    // The facade's list is taken in the order of entry before the items read are included in it.
    static constexpr bool NaOrdemDeEntrada = true;
    // Whether a record read becomes an item.
    static bool Lido(const TRegistroTXT &) { return true; }
    static std::unique_ptr<T> Novo(const TRegistroTXT &) { return std::make_unique<T>(); }
};

// A rural family kept as two lists, Brasil and Exterior: the writer marks each record's
// "IN_EXTERIOR" with the side of the list it walks, and the reader keeps only the records of the side
// asked for, naming the entity's set itself.
template<class T> struct RegistroPorLadoTXT : RegistroListaTXT<T>
{
    static constexpr bool PorLado = true;
    static bool Lido(const TRegistroTXT &registro, bool exterior)
    {
        return LadoDoRegistro(registro) == exterior;
    }
    static std::unique_ptr<T> Novo(const TRegistroTXT &, bool exterior)
    {
        auto item = std::make_unique<T>();
        item->SetPais(AtividadeRural::Pais(exterior));
        return item;
    }
};

// One record per item, in the order the declaration hands the items out, each filled through the
// family's table (for a family by side, marked with the side) and handed to `receber` in `registro`.
// A new record is made while `registro` is empty; one that `receber` leaves there is filled again for
// the next item (TRegistroTXT::Reiniciar) rather than made anew, the fields the table sets for every
// item left to the table.
template<class F, class Receber>
void GravarItens(std::unique_ptr<TRegistroZirkTXT> &registro, const Declaracao &declaracao,
                 const IIteradorItens<typename F::Item> &itens, Receber &receber,
                 const bool *exterior = nullptr)
{
    CamposNoLayout<typename F::Item> campos(F::Campos());
    for (int i = 0; i < itens.Quantidade(); ++i) {
        // The fields the table sets for every item are left as the item before set them.
        if (!registro || !registro->Reiniciar(campos.NaoReescritos(*registro)))
            registro = RegistroDaDeclaracao(declaracao, F::Codigo, F::Opcional);
        campos.Gravar(*registro, *itens.GetItem(i));
        if (exterior)
            registro->ObterCampo("IN_EXTERIOR").SetConteudoInteiro(*exterior ? 1 : 0);
        receber(registro);
    }
}

// What a part of which the declaration has one record declares (the exempt incomes, the estate's
// executor): its code, its field table and `Objeto(declaracao)`, the record's object, or nullptr
// for a part that writes no line. The reader fills the part's own object, which the caller takes
// from the facade's door and saves. A part whose registry carries lines over from other parts adds
// `Calculados()`, a table over CalculoDoCadastro<Cadastro>: written after the typed fields, never
// read.
template<class T> struct RegistroUnicoTXT
{
    using Item = T;
    static constexpr bool Opcional = true;
};

// What a table of computed lines reads: the part's registry and the declaration.
template<class C> struct CalculoDoCadastro
{
    C &cadastro;
    const IdDeclaracao &id;
};

// A line that the registry computes by `calculo` (a member of the registry taking the declaration).
template<class C, class Calculo>
CampoTXT<CalculoDoCadastro<C>> CalculadoPeloCadastro(const char *nome, Calculo calculo)
{
    return CampoTXT<CalculoDoCadastro<C>>::Calculado(
        nome, [calculo](const CalculoDoCadastro<C> &c) { return (c.cadastro.*calculo)(c.id); });
}

// What a table of the declaration's own lines reads: the declaration of its model, whose computations
// are not const, and, for the lines of its figures, the figures computed once for the whole file.
template<class D> struct DaDeclaracao
{
    D &d;
};
template<class D> struct FigurasDaDeclaracao : DaDeclaracao<D>
{
    const CalculosDaDeclaracao &c;
};

template<class F, class D> std::unique_ptr<ListaRegistros> GerarRegistro(D &declaracao)
{
    auto registros = std::make_unique<ListaRegistros>();
    if (const typename F::Item *objeto = F::Objeto(declaracao)) {
        auto registro = RegistroDaDeclaracao(declaracao, F::Codigo, F::Opcional);
        GravarCampos(*registro, F::Campos(), *objeto);
        if constexpr (requires { F::Calculados(); }) {
            using Cadastro = typename F::Cadastro;
            GravarCampos(*registro, F::Calculados(),
                         CalculoDoCadastro<Cadastro> {declaracao.template Cadastro<Cadastro>(),
                                                      declaracao.GetIdDeclaracao()});
        }
        registros->Adicionar(std::move(registro));
    }
    return registros;
}

// The object's fields from the first of the records; a file without the record leaves it as it is.
template<class F> void LerRegistro(const ListaRegistros &registros, typename F::Item &objeto)
{
    if (!registros.Vazia())
        LerCampos(*registros[0], F::Campos(), objeto);
}

// The family's records for the declaration, Brasil before Exterior for a family by side, each handed
// to `receber` (a function of std::unique_ptr<TRegistroZirkTXT>&) as GravarItens hands them: one
// that keeps only what it needs of a record leaves it to be filled again for the next item.
template<class F, class D, class Receber> void GravarRegistros(D &declaracao, Receber receber)
{
    std::unique_ptr<TRegistroZirkTXT> registro;
    if constexpr (requires { F::PorLado; }) {
        for (const bool exterior : {false, true})
            GravarItens<F>(registro, declaracao, *F::Itens(declaracao, exterior), receber, &exterior);
    } else {
        GravarItens<F>(registro, declaracao, *F::Itens(declaracao), receber);
    }
}

// The same records as a list, which takes each one over.
template<class F, class D> std::unique_ptr<ListaRegistros> GerarRegistros(D &declaracao)
{
    auto registros = std::make_unique<ListaRegistros>();
    GravarRegistros<F>(declaracao, [&](std::unique_ptr<TRegistroZirkTXT> &registro) {
        registros->Adicionar(std::move(registro));
    });
    return registros;
}

// The items of the family's records (of one side, for a family by side), in the records' order.
template<class F, class... Lado>
ItensLidos<typename F::Item> LerRegistros(const ListaRegistros &registros, Lado... lado)
{
    if constexpr (requires { F::Ler(registros, lado...); })
        return F::Ler(registros, lado...);
    else
        return LerItens(
            registros, F::Campos(), [&](const TRegistroTXT &registro) { return F::Novo(registro, lado...); },
            [&](const TRegistroTXT &registro) { return F::Lido(registro, lado...); });
}

} // namespace zirk
