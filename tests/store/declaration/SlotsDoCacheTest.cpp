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

} // namespace
} // namespace zirk
