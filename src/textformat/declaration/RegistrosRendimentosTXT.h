#pragma once

#include "model/declaration/CadastroRendIsentosNaoTributaveis.h"
#include "model/declaration/CadastroRendLucrosDividendos.h"
#include "model/declaration/CadastroRendPJ.h"
#include "model/declaration/CadastroRendTribExclusiva.h"
#include "model/declaration/Declaracao.h"
#include "model/declaration/DeclaracaoCompleta.h"
#include "model/declaration/FamiliaRendLucrosDividendos.h"
#include "model/declaration/RendIsentosNaoTributaveis.h"
#include "model/declaration/RendLucrosDividendos.h"
#include "model/declaration/RendPJ.h"
#include "model/declaration/RendTribExclusiva.h"
#include "model/kit/DeclaracaoFwd.h"
#include "textformat/declaration/FamiliaRegistroTXT.h"

namespace zirk {

// The holder's incomes from legal entities: "21" in the complete model, "31" in the simplified one,
// whose table "21" and the dependants' "32" extend.
struct RegistroRendPJSimplificadaTXT : RegistroListaTXT<RendPJ>
{
    using Cadastro = CadastroRendPJ;
    static constexpr bool ChaveLista = false;
    static constexpr bool NaOrdemDeEntrada = false;
    static inline const std::string Codigo = "31";
    static const CamposTXT<RendPJ> &Campos();
    static auto Itens(Declaracao &declaracao)
    {
        return declaracao.Cadastro<CadastroRendPJ>().Recuperar(declaracao.GetIdDeclaracao(), ChaveLista);
    }
    static std::unique_ptr<RendPJ> Novo(const TRegistroTXT &) { return RendPJ::CreateSemCPF(); }
};

struct RegistroRendPJTXT : RegistroRendPJSimplificadaTXT
{
    static inline const std::string Codigo = "21";
    static const CamposTXT<RendPJ> &Campos();
};

// The dependants' incomes, written also when their fields are empty.
struct RegistroRendPJDependentesTXT : RegistroRendPJTXT
{
    static constexpr bool ChaveLista = true;
    static constexpr bool Opcional = false;
    static inline const std::string Codigo = "32";
    static const CamposTXT<RendPJ> &Campos();
    static auto Itens(Declaracao &declaracao)
    {
        return declaracao.Cadastro<CadastroRendPJ>().Recuperar(declaracao.GetIdDeclaracao(), ChaveLista);
    }
    static std::unique_ptr<RendPJ> Novo(const TRegistroTXT &);
};

// The profits and dividends ("33"), with the running key that the itemised lines point at.
struct RegistroLucrosDividendosTXT : RegistroListaTXT<RendLucrosDividendos>
{
    using Cadastro = CadastroRendLucrosDividendos;
    static constexpr const char *ChaveLista = FamiliaRendLucrosDividendos::Lista;
    static constexpr bool NaOrdemDeEntrada = false;
    static inline const std::string Codigo = "33";
    static const CamposTXT<RendLucrosDividendos> &Campos();
    static auto Itens(Declaracao &declaracao)
    {
        return declaracao.Cadastro<CadastroRendLucrosDividendos>().Recuperar(
            declaracao.GetIdDeclaracao(), FamiliaRendLucrosDividendos::Lista);
    }
    static int NroOrdem(const RendLucrosDividendos &linha)
    {
        return FamiliaRendLucrosDividendos::NroOrdem(linha);
    }
};

// The exempt ("23") and the exclusively taxed ("24") incomes of the complete model. The capital-gain
// and rural values are carried over from their demonstratives and the totals computed: written for
// the authority, never read back.
struct RegistroIsentosTXT : RegistroUnicoTXT<RendIsentosNaoTributaveis>
{
    using Cadastro = CadastroRendIsentosNaoTributaveis;
    static inline const std::string Codigo = "23";
    static const CamposTXT<RendIsentosNaoTributaveis> &Campos();
    static const CamposTXT<CalculoDoCadastro<CadastroRendIsentosNaoTributaveis>> &Calculados();
    static auto *Objeto(DeclaracaoCompleta &declaracao)
    {
        return declaracao.Cadastro<CadastroRendIsentosNaoTributaveis>().Recuperar(
            declaracao.GetIdDeclaracao());
    }
};

struct RegistroExclusivosTXT : RegistroUnicoTXT<RendTribExclusiva>
{
    using Cadastro = CadastroRendTribExclusiva;
    static inline const std::string Codigo = "24";
    static const CamposTXT<RendTribExclusiva> &Campos();
    static const CamposTXT<CalculoDoCadastro<CadastroRendTribExclusiva>> &Calculados();
    static auto *Objeto(DeclaracaoCompleta &declaracao)
    {
        return declaracao.Cadastro<CadastroRendTribExclusiva>().Recuperar(declaracao.GetIdDeclaracao());
    }
};

} // namespace zirk
