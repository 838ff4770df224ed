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
// list keep items its sister's reload made stale. A description that derives from another shares its
// base's slot unless it names its own, so the derived ones are here too.
TEST(SlotsDoCache, PartilhadosSoPelasListasQueCarregamJuntas)
{
    struct Caso
    {
        const char *nome;
        int um, outro;
        bool partilham;
    };
    const Caso casos[] = {
        {"rendimentos PJ, titular e dependentes", ListaRendPJXML::Descrever(false).tipoCache,
         ListaRendPJXML::Descrever(true).tipoCache, true},
        {"rendimentos PF, titular e dependentes", ListaRendimentosPFXML::TipoCache,
         ListaRendimentosPFDependenteXML::TipoCache, false},
        {"bens rurais por conjunto", ListaBensARXML::Descrever(false).tipoCache,
         ListaBensARXML::Descrever(true).tipoCache, false},
        {"dívidas rurais por conjunto", ListaDividasARXML::Descrever(false).tipoCache,
         ListaDividasARXML::Descrever(true).tipoCache, false},
        {"imóveis rurais por conjunto", ListaIdentificacaoARXML::Descrever(false).tipoCache,
         ListaIdentificacaoARXML::Descrever(true).tipoCache, false},
        {"rebanhos por conjunto", ListaRebanhoARXML::Descrever(false).tipoCache,
         ListaRebanhoARXML::Descrever(true).tipoCache, false},
        {"receitas e despesas por conjunto", ListaReceitasDespesasARXML::TipoCache,
         ListaReceitasDespesasExteriorARXML::TipoCache, false},
        {"resultado rural por conjunto", RegistroResultadoARXML<false>::TipoCache,
         RegistroResultadoARXML<true>::TipoCache, false},
        {"bens rurais e dívidas rurais", ListaBensARXML::Descrever(false).tipoCache,
         ListaDividasARXML::Descrever(false).tipoCache, false},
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
            tipos.push_back(D::Descrever(chave).tipoCache);
        return tipos;
    } else {
        return {D::TipoCache};
    }
}

// The holder's and the dependants' incomes from legal entities load and drop together (above).
template<class D> constexpr bool ListasPartilhamOTipo = std::is_same_v<D, ListaRendPJXML>;

// Every description of the program's families (PartesGuardadas.h) keeps its lists in kinds of its own,
// within the store's 0 to 55 and apart from the store's own declaration object: a family added with a
// kind another one holds would drop that one's load at every load of its own.
TEST(SlotsDoCache, CadaDescricaoEmTiposSoSeus)
{
    std::map<int, std::string> donos;
    const auto conferir = [&donos]<class D>() {
        const std::string nome = ::testing::internal::GetTypeName<D>();
        std::set<int> proprios;
        for (const int tipo : TiposDe<D>()) {
            EXPECT_TRUE(tipo >= 0 && tipo < tipocache::Quantidade) << nome << ": " << tipo;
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
