#pragma once

// The names of the facade's controllers, for the headers that only pass them (the facade's
// interface): a file that includes this one is not rebuilt when a registry or an entity changes.
// facade/Controladores.h gives the whole classes.

#include "model/capitalgains/GanhosCapitalFwd.h"
#include "model/declaration/DeclaracaoFwd.h"
#include "model/foreigncurrency/VariacaoCambialFwd.h"
#include "model/rural/AtividadeRuralFwd.h"
#include "model/variableincome/RendaVariavelFwd.h"

namespace zirk {

template<class Cadastro> class Controlador;

class ControladorConjuge;
class ControladorDependente;
class ControladorIdentificacao;
class ControladorRendPJ;

// The controllers that only hold their registry; the few that do more have classes of their own.
using ControladorDeclaracao = Controlador<CadastroDeclaracoes>;
using ControladorAlimentando = Controlador<CadastroAlimentandos>;
using ControladorSaida = Controlador<CadastroProcuradores>;
using ControladorInventariante = Controlador<CadastroInventariantes>;
using ControladorBens = Controlador<CadastroBens>;
using ControladorEleicoes = Controlador<CadastroEleicoes>;
using ControladorDividas = Controlador<CadastroDividas>;
using ControladorPagamentos = Controlador<CadastroPagamentos>;
using ControladorRendaVariavel = Controlador<CadastroRendaVariavel>;
using ControladorRendaVariavelPlanilha = Controlador<CadastroRendaVariavelPlanilha>;
using ControladorGanhosCapital = Controlador<CadastroGanhosCapital>;
using ControladorRendImpostoPago = Controlador<CadastroRendImpostoPago>;
using ControladorRendIsentosNaoTributaveis = Controlador<CadastroRendIsentosNaoTributaveis>;
using ControladorRendTribExclusiva = Controlador<CadastroRendTribExclusiva>;
using ControladorRendimentoPFExterior = Controlador<CadastroRendimentosPFExterior>;
using ControladorRendEspecificacao = Controlador<CadastroRendEspecificacoes>;
using ControladorRendLucrosDividendos = Controlador<CadastroRendLucrosDividendos>;
using ControladorIdentificacaoAR = Controlador<CadastroIdentificacaoAR>;
using ControladorBensAR = Controlador<CadastroBensAR>;
using ControladorDividasAR = Controlador<CadastroDividasAR>;
using ControladorRebanhoAR = Controlador<CadastroRebanhoAR>;
using ControladorReceitasDespesasAR = Controlador<CadastroReceitasDespesasAR>;
using ControladorReceitasDespesasExteriorAR = Controlador<CadastroReceitasDespesasExteriorAR>;
using ControladorResultadoAR = Controlador<CadastroResultadoAR>;
using ControladorVariacaoCambial = Controlador<CadastroVariacaoCambial>;

} // namespace zirk
