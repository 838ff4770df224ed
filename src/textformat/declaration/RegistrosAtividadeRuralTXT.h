#pragma once

#include "model/declaration/Declaracao.h"
#include "model/rural/AtividadeRuralFwd.h"
#include "model/rural/BemAR.h"
#include "model/rural/CadastroBensAR.h"
#include "model/rural/CadastroDividasAR.h"
#include "model/rural/CadastroIdentificacaoAR.h"
#include "model/rural/CadastroRebanhoAR.h"
#include "model/rural/CadastroReceitasDespesasAR.h"
#include "model/rural/CadastroReceitasDespesasExteriorAR.h"
#include "model/rural/DividaAR.h"
#include "model/rural/IIteratorReceitasDespesasAR.h"
#include "model/rural/IdentificacaoAR.h"
#include "model/rural/RebanhoAR.h"
#include "model/rural/ReceitaDespesaAR.h"
#include "model/rural/ReceitaDespesaExteriorAR.h"
#include "textformat/declaration/FamiliaRegistroTXT.h"

namespace zirk {

// The lists of the rural-activity demonstrative, Brasil before Exterior in each family: explored
// properties ("50"), herds ("53"), rural assets ("54") and debts ("55"); and revenue and expenses
// abroad by country ("56"). A side or species outside its range is refused naming the record.
struct RegistroIdentificacaoARTXT : RegistroPorLadoTXT<IdentificacaoAR>
{
    using Cadastro = CadastroIdentificacaoAR;
    static inline const std::string Codigo = "50";
    static const CamposTXT<IdentificacaoAR> &Campos();
    static auto Itens(Declaracao &declaracao, bool exterior)
    {
        return declaracao.Cadastro<CadastroIdentificacaoAR>().Recuperar(declaracao.GetIdDeclaracao(),
                                                                        exterior);
    }
};

// The herds read go each to the declaration's herd of its species rather than into the list.
struct RegistroRebanhoARTXT : RegistroPorLadoTXT<RebanhoAR>
{
    using Cadastro = CadastroRebanhoAR;
    static inline const std::string Codigo = "53";
    static const CamposTXT<RebanhoAR> &Campos();
    static auto Itens(Declaracao &declaracao, bool exterior)
    {
        return declaracao.Cadastro<CadastroRebanhoAR>().Recuperar(declaracao.GetIdDeclaracao(), exterior);
    }
};

struct RegistroBensARTXT : RegistroPorLadoTXT<BemAR>
{
    using Cadastro = CadastroBensAR;
    static inline const std::string Codigo = "54";
    static const CamposTXT<BemAR> &Campos();
    static auto Itens(Declaracao &declaracao, bool exterior)
    {
        return declaracao.Cadastro<CadastroBensAR>().Recuperar(declaracao.GetIdDeclaracao(), exterior);
    }
};

struct RegistroDividasARTXT : RegistroPorLadoTXT<DividaAR>
{
    using Cadastro = CadastroDividasAR;
    static inline const std::string Codigo = "55";
    static const CamposTXT<DividaAR> &Campos();
    static auto Itens(Declaracao &declaracao, bool exterior)
    {
        return declaracao.Cadastro<CadastroDividasAR>().Recuperar(declaracao.GetIdDeclaracao(), exterior);
    }
};

struct RegistroReceitasDespesasExteriorARTXT : RegistroListaTXT<ReceitaDespesaExteriorAR>
{
    using Cadastro = CadastroReceitasDespesasExteriorAR;
    static inline const std::string Codigo = "56";
    static const CamposTXT<ReceitaDespesaExteriorAR> &Campos();
    static auto Itens(Declaracao &declaracao)
    {
        return declaracao.Cadastro<CadastroReceitasDespesasExteriorAR>().Recuperar(
            declaracao.GetIdDeclaracao());
    }
};

// The twelve months of Brasil ("51"); read back, each record goes to the month it names
// (FabricaDeclaracaoCentralTXT::LerReceitasDespesasAR).
struct RegistroReceitasDespesasARTXT : RegistroListaTXT<ReceitaDespesaAR>
{
    static inline const std::string Codigo = "51";
    static const CamposTXT<ReceitaDespesaAR> &Campos();
    static auto Itens(Declaracao &declaracao)
    {
        return declaracao.Cadastro<CadastroReceitasDespesasAR>().Recuperar(declaracao.GetIdDeclaracao());
    }
};

// What a new declaration takes over from last year's file: the properties (each one updated once
// included), the herds that ended with heads (last year's closing stock as the opening one), the
// assets without value and the debts still open, with their description alone.
struct RegistroIdentificacaoARAnteriorTXT : RegistroIdentificacaoARTXT
{
    static constexpr bool AtualizarAoIncluir = true;
    static ItensLidos<IdentificacaoAR> Ler(const ListaRegistros &registros, bool exterior);
};

struct RegistroRebanhoARAnteriorTXT : RegistroRebanhoARTXT
{
    static ItensLidos<RebanhoAR> Ler(const ListaRegistros &registros, bool exterior);
};

struct RegistroBensARAnteriorTXT : RegistroBensARTXT
{
    static ItensLidos<BemAR> Ler(const ListaRegistros &registros, bool exterior);
};

struct RegistroDividasARAnteriorTXT : RegistroDividasARTXT
{
    static ItensLidos<DividaAR> Ler(const ListaRegistros &registros, bool exterior);
};

} // namespace zirk
