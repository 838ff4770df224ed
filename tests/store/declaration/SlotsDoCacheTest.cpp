#include "common/store/PartesGuardadas.h"
#include "store/declaration/RendPJXML.h"
#include "store/declaration/RendimentosPFXML.h"
#include "store/rural/BensARXML.h"
#include "store/rural/DividasARXML.h"
#include "store/rural/IdentificacaoARXML.h"
#include "store/rural/RebanhoARXML.h"
#include "store/rural/ReceitasDespesasARXML.h"
#include "store/rural/ReceitasDespesasExteriorARXML.h"
#include "store/rural/ResultadoARXML.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <tuple>
#include <type_traits>
#include <vector>

namespace zirk {
namespace {

// Two repositories share a cache kind of the store only where their lists are loaded and dropped together:
// a slot shared by mistake makes one list drop the other's load, and a slot split by mistake lets a
// list keep items its sister's reload made stale. A description derived from another (the dependants'
// incomes from the holder's) is here too: it has a slot of its own like any other.
TEST(SlotsDoCache, PartilhadosSoPelasListasQueCarregamJuntas)
{
    struct Caso
    {
        const char *nome;
        int um, outro;
        bool partilham;
    };
    const Caso casos[] = {
        {"rendimentos PJ, titular e dependentes", TipoCacheDaLista<ListaRendPJXML>(false),
         TipoCacheDaLista<ListaRendPJXML>(true), true},
        {"rendimentos PF, titular e dependentes", tipocache::De<ListaRendimentosPFXML>,
         tipocache::De<ListaRendimentosPFDependenteXML>, false},
        {"bens rurais por conjunto", TipoCacheDaLista<ListaBensARXML>(false),
         TipoCacheDaLista<ListaBensARXML>(true), false},
        {"dívidas rurais por conjunto", TipoCacheDaLista<ListaDividasARXML>(false),
         TipoCacheDaLista<ListaDividasARXML>(true), false},
        {"imóveis rurais por conjunto", TipoCacheDaLista<ListaIdentificacaoARXML>(false),
         TipoCacheDaLista<ListaIdentificacaoARXML>(true), false},
        {"rebanhos por conjunto", TipoCacheDaLista<ListaRebanhoARXML>(false),
         TipoCacheDaLista<ListaRebanhoARXML>(true), false},
        {"receitas e despesas por conjunto", tipocache::De<ListaReceitasDespesasARXML>,
         tipocache::De<ListaReceitasDespesasExteriorARXML>, false},
        {"resultado rural por conjunto", tipocache::De<RegistroResultadoARXML<false>>,
         tipocache::De<RegistroResultadoARXML<true>>, false},
        {"bens rurais e dívidas rurais", TipoCacheDaLista<ListaBensARXML>(false),
         TipoCacheDaLista<ListaDividasARXML>(false), false},
    };
    for (const Caso &caso : casos)
        EXPECT_EQ(caso.um == caso.outro, caso.partilham) << caso.nome;
}

// The kinds of a description: one for a single list or record, one per list of a family of several.
template<class D> std::vector<int> TiposDe()
{
    if constexpr (DescricaoListasXML<D>) {
        std::vector<int> tipos;
        for (const auto &chave : D::Chaves())
            tipos.push_back(TipoCacheDaLista<D>(chave));
        return tipos;
    } else {
        return {tipocache::De<D>};
    }
}

// The holder's and the dependants' incomes from legal entities load and drop together (above).
template<class D> constexpr bool ListasPartilhamOTipo = std::is_same_v<D, ListaRendPJXML>;

// Every description of the program's families (PartesGuardadas.h) keeps its lists in kinds of its own,
// apart from the store's own declaration object: a family whose kind another one held would drop that
// one's load at every load of its own. The kinds are drawn from the descriptions' names, so this also
// holds them to no two names meeting.
TEST(SlotsDoCache, CadaDescricaoEmTiposSoSeus)
{
    std::map<int, std::string> donos;
    const auto conferir = [&donos]<class D>() {
        const std::string nome = ::testing::internal::GetTypeName<D>();
        std::set<int> proprios;
        for (const int tipo : TiposDe<D>()) {
            EXPECT_NE(tipo, tipocache::Declaracao) << nome;
            if (!proprios.insert(tipo).second) {
                EXPECT_TRUE(ListasPartilhamOTipo<D>) << nome << " repete o tipo " << tipo;
            }
            const auto [dono, novo] = donos.emplace(tipo, nome);
            EXPECT_TRUE(novo || dono->second == nome) << nome << " e " << dono->second << " no tipo " << tipo;
        }
    };
    [&]<class... D>(std::type_identity<std::tuple<D...>>) {
        (conferir.template operator()<D>(), ...);
    }(std::type_identity<teste::TodasAsDescricoes>());
}

} // namespace
} // namespace zirk
