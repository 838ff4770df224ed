#pragma once

#include "FichaDoTipista.h"
#include "FolhasDoMenu.h"
#include "Sorteio.h"

#include <optional>
#include <string>
#include <vector>

// The pieces the typist's sheet descriptions share: the keys that reach the sheets and the record
// navigator, the amounts and the mistakes many sheets take, the boxes of the code boxes.
namespace zirk::caixapreta::FichasDoTipista {

using Forma = FichaDoTipista::Forma;
using T = TipoDeCampo;

std::vector<std::string> Ficha(int posicao);

std::vector<std::string> Ficha(const Declarante &declarante, Folha folha);

// The incomes from legal entities and from individuals are groups of their own (the holder's sheet and
// the dependants'), whose "Fichas" menu lists only them: the declaration's group is shown again from the
// "Preenchimento" menu, its first sheet with it.
std::vector<std::string> VoltaAoGrupo(const Declarante &declarante);

// The rural sheets of each place, by their place in the "Fichas" menu of its group.
enum { ImovelAR, ReceitasAR, ResultadoAR, RebanhoAR, BensAR, DividasAR };

// The rural sheets in Brazil or abroad, from anywhere: the place's group by the menu, then the sheet of
// the group.
std::vector<std::string> FichaRural(bool exterior, int posicao);

// The record navigator before the item's first field, `antes` Shift+Tabs away; its marker to its first
// button whatever button it was left on. Tab from it reaches the first field `depois` Tabs away.
void NavegadorAntes(FichaDoTipista &ficha, int antes, int depois, std::string pergunta);

constexpr const char *MascaraCpf = "999.999.999-99";

// The largest income and tax withheld a source's or a month's line takes: a session's sources together
// never make a balance to pay or to refund far beyond the usual, which closing the declaration would
// ask to be confirmed.
constexpr long long MaiorRenda = 5000000;
constexpr long long MaiorRetido = 700000;

// A money field left empty now and then, else an amount up to `maximo` cents.
std::string Montante(Sorteio &sorteio, long long maximo, long long minimo = 1);

// A money field that holds any amount without a box: the largest, now and then.
void TomaOMaiorValor(CampoDaFicha &campo);

bool NumeroValido(const std::string &numero);

bool UmDe(const std::string &texto, const std::vector<std::string> &opcoes);

// A code mistyped: a whole code that the table does not have, told as it is typed, or a single digit,
// told as the box is left.
std::string CodigoErrado(Sorteio &sorteio, const std::vector<std::string> &inexistentes);

// What leaving a code box brings: a code that the table does not have is refused with its message;
// an empty one is left as it is.
std::optional<Saida> SaidaDoCodigo(const std::string &codigo, const std::vector<std::string> &tabela,
                                   const std::string &invalido);

std::optional<CaixaPrevista> CodigoDigitado(const std::string &codigo, const std::vector<std::string> &tabela,
                                            const std::string &invalido);

constexpr const char *ValorInvalido = "Valor Inválido!";

// Whether any item holds an amount other than zero in any of its fields.
bool ComValores(const std::vector<Valores> &itens, const std::vector<size_t> &campos = {});

// A text without a single digit is no value a grid's cell takes, but a comma alone (or after a minus),
// which the cell stores as zero.
bool SemNumero(const std::string &texto);

std::vector<std::string> Codigos(int primeiro, int ultimo);

} // namespace zirk::caixapreta::FichasDoTipista
