#pragma once

// The names of the declaration's families, for the headers that only pass them by pointer or
// reference (the declaration, the facade, the sheets): a file that includes this one is not rebuilt
// when an entity changes. Their iterator and registry aliases live here, once; their family headers
// include this file. A family added later names its own in its family header (FamiliaPadrao.h).

namespace zirk {

class IdDeclaracao;

template<class T> class IIteradorItens;
template<class T> class IIteradorBusca;
template<class T> class IIteradorNroOrdem;
template<class T> class IIteradorPorChave;
template<class T> class IIteradorIndiceFixo;
template<class T> class IIteradorMeses;
template<class T> class CadastroRegistro;

// ---- entities
class Alimentando;
class Bem;
class Conjuge;
class Contribuinte;
class Dependente;
class Divida;
class Eleicao;
class InformacoesBancarias;
class Inventariante;
class Pagamento;
class Procurador;
class RendEspecificacao;
class RendImpostoPago;
class RendIsentosNaoTributaveis;
class RendLucrosDividendos;
class RendPJ;
class RendTribExclusiva;
class RendimentoPFExterior;
class ColecaoRendimentosPF;

// ---- the declaration and its computations
class CadastrosDeclaracao;
class Declaracao;
class DeclaracaoCompleta;
class DeclaracaoSimplificada;
class ControladorResumos;
class CalculosResumoCompleta;
class CalculosResumoSimples;
class CalculosTransporte;

// ---- registries
class CadastroAlimentandos;
class CadastroBens;
class CadastroContribuintes;
class CadastroDeclaracoes;
class CadastroDependentes;
class CadastroDividas;
class CadastroEleicoes;
class CadastroInventariantes;
class CadastroPagamentos;
class CadastroRendEspecificacoes;
class CadastroRendImpostoPago;
class CadastroRendIsentosNaoTributaveis;
class CadastroRendLucrosDividendos;
class CadastroRendPJ;
class CadastroRendTribExclusiva;
class CadastroRendimentosPFExterior;
// The spouse's and the attorney's registries: Recuperar and Salvar forwarded to the repository.
using CadastroConjuges = CadastroRegistro<Conjuge>;
using CadastroProcuradores = CadastroRegistro<Procurador>;

// ---- iterators
using IIteratorAlimentandos = IIteradorNroOrdem<Alimentando>;
using IIteratorBem = IIteradorBusca<Bem>;
using IIteratorDependentes = IIteradorNroOrdem<Dependente>;
using IIteratorDivida = IIteradorBusca<Divida>;
using IIteratorEleicoes = IIteradorBusca<Eleicao>;
using IIteratorPagamento = IIteradorBusca<Pagamento>;
using IIteratorRendEspecificacoes = IIteradorPorChave<RendEspecificacao>;
using IIteratorRendLucrosDividendos = IIteradorPorChave<RendLucrosDividendos>;
using IIteratorRendPJ = IIteradorItens<RendPJ>;
using IIteratorRendimentoPF = IIteradorMeses<RendimentoPFExterior>;
// The walk over the keys of the index of declarations.
using IIteratorIdDeclaracao = IIteradorItens<IdDeclaracao>;

} // namespace zirk
