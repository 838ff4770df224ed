#pragma once

#include "model/declaration/Alimentando.h"
#include "model/declaration/CadastroAlimentandos.h"
#include "model/declaration/CadastroDependentes.h"
#include "model/declaration/CadastroEleicoes.h"
#include "model/declaration/CadastroPagamentos.h"
#include "model/declaration/DeclaracaoCompleta.h"
#include "model/declaration/Dependente.h"
#include "model/declaration/Eleicao.h"
#include "model/declaration/FamiliaAlimentandos.h"
#include "model/declaration/FamiliaDependentes.h"
#include "model/declaration/Pagamento.h"
#include "model/kit/DeclaracaoFwd.h"
#include "model/kit/Ordenacao.h"
#include "textformat/declaration/FamiliaRegistroTXT.h"

namespace zirk {

// The dependants ("25"), the alimony beneficiaries ("35", complete model), the payments ("26",
// complete model, in ascending code) and the electoral donations ("34") of the declaration file. A
// key outside the keys a list hands out is refused when read.
struct RegistroDependentesTXT : RegistroListaTXT<Dependente>
{
    using Cadastro = CadastroDependentes;
    static inline const std::string Codigo = "25";
    static const CamposTXT<Dependente> &Campos();
    static auto Itens(Declaracao &declaracao)
    {
        return declaracao.Cadastro<CadastroDependentes>().Recuperar(declaracao.GetIdDeclaracao(),
                                                                    OrdemEntrada);
    }
    // The declarant's CPF of the record names the declaration the dependant belongs to.
    static std::unique_ptr<Dependente> Novo(const TRegistroTXT &registro);
    static int NroOrdem(const Dependente &dependente) { return FamiliaDependentes::NroOrdem(dependente); }
};

// Last year's dependants, numbered anew from 1 in the file's order: last year's keys belong to last
// year's declaration. Into a new complete declaration they come without their relation code, which
// that model asks for again.
struct RegistroDependentesAnteriorTXT : RegistroDependentesTXT
{
    static ItensLidos<Dependente> Ler(const ListaRegistros &registros);
};

struct RegistroDependentesAnteriorCompletaTXT : RegistroDependentesTXT
{
    static ItensLidos<Dependente> Ler(const ListaRegistros &registros);
};

struct RegistroAlimentandosTXT : RegistroListaTXT<Alimentando>
{
    using Cadastro = CadastroAlimentandos;
    static inline const std::string Codigo = "35";
    static const CamposTXT<Alimentando> &Campos();
    static auto Itens(DeclaracaoCompleta &declaracao)
    {
        return declaracao.Cadastro<CadastroAlimentandos>().Recuperar(declaracao.GetIdDeclaracao());
    }
    static int NroOrdem(const Alimentando &alimentando) { return FamiliaAlimentandos::NroOrdem(alimentando); }
};

struct RegistroPagamentosTXT : RegistroListaTXT<Pagamento>
{
    using Cadastro = CadastroPagamentos;
    static inline const std::string Codigo = "26";
    static const CamposTXT<Pagamento> &Campos();
    static auto Itens(DeclaracaoCompleta &declaracao)
    {
        return declaracao.Cadastro<CadastroPagamentos>().Recuperar(declaracao.GetIdDeclaracao(), OrdemCodigo);
    }
    static std::unique_ptr<Pagamento> Novo(const TRegistroTXT &registro);
};

struct RegistroDoacoesTXT : RegistroListaTXT<Eleicao>
{
    using Cadastro = CadastroEleicoes;
    static inline const std::string Codigo = "34";
    static const CamposTXT<Eleicao> &Campos();
    static auto Itens(Declaracao &declaracao)
    {
        return declaracao.Cadastro<CadastroEleicoes>().Recuperar(declaracao.GetIdDeclaracao(), OrdemEntrada);
    }
};

} // namespace zirk
