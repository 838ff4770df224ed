#pragma once

#include "facade/Controlador.h"
#include "facade/ControladorConjuge.h"
#include "facade/ControladorDependente.h"
#include "facade/ControladorIdentificacao.h"
#include "facade/ControladorRendPJ.h"
#include "model/capitalgains/CadastroGanhosCapital.h"
#include "model/declaration/CadastroAlimentandos.h"
#include "model/declaration/CadastroBens.h"
#include "model/declaration/CadastroDeclaracoes.h"
#include "model/declaration/CadastroDividas.h"
#include "model/declaration/CadastroEleicoes.h"
#include "model/declaration/CadastroInventariantes.h"
#include "model/declaration/CadastroPagamentos.h"
#include "model/declaration/CadastroRendEspecificacoes.h"
#include "model/declaration/CadastroRendImpostoPago.h"
#include "model/declaration/CadastroRendIsentosNaoTributaveis.h"
#include "model/declaration/CadastroRendLucrosDividendos.h"
#include "model/declaration/CadastroRendTribExclusiva.h"
#include "model/declaration/CadastroRendimentosPFExterior.h"
#include "model/declaration/ControladorResumos.h"
#include "model/declaration/FamiliaProcurador.h"
#include "model/foreigncurrency/CadastroVariacaoCambial.h"
#include "model/rural/CadastroBensAR.h"
#include "model/rural/CadastroDividasAR.h"
#include "model/rural/CadastroIdentificacaoAR.h"
#include "model/rural/CadastroRebanhoAR.h"
#include "model/rural/CadastroReceitasDespesasAR.h"
#include "model/rural/CadastroReceitasDespesasExteriorAR.h"
#include "model/rural/CadastroResultadoAR.h"
#include "model/variableincome/CadastroRendaVariavel.h"
#include "model/variableincome/CadastroRendaVariavelPlanilha.h"

namespace zirk {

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
