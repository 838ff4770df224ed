#pragma once

#include "AreaDeTransferencia.h"
#include "ConteudoEsperado.h"
#include "FichaDoTipista.h"
#include "Roteiro.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace zirk::caixapreta {

class DigitacaoDeFicha;
class Sorteio;

// A sheet the typist knows: its name, the models whose declarations have it, and its description in a
// declaration of the taxpayer and model given.
struct FichaConhecida
{
    std::string nome;
    std::vector<Modelo> modelos;
    std::function<FichaDoTipista(const Declarante &)> descricao;
    // Whether the sheet is also typed in a second declaration (not where what is typed changes the
    // order in which the declarations are listed).
    bool emOutraDeclaracao = true;
    // How often a person meets the sheet, against a sheet of one item or record: a grid, typed month
    // after month, or line after line, is met more.
    int vezes = 1;
};

// What the file of a declaration must hold once the session is typed.
struct ArquivoEsperado
{
    std::string cpf;
    ConteudoEsperado conteudo;
};

// A typing session drawn for a sheet: the declaration it starts in, what is typed after it is made, and
// what the declarations' files hold afterwards.
struct SessaoDigitada
{
    Declarante declarante;
    Roteiro roteiro;
    std::vector<ArquivoEsperado> esperados;
};

// A typist who is not the program's author: from a seed it draws a session on a sheet as a person types
// it (the model, the order of the items, the keys between the fields, the mistakes and their
// corrections, the values corrected, the items deleted; at times a second declaration typed between two
// visits of the first), knowing only the sheet's rules as its description (FichaDoTipista) gives them,
// and what the files must hold at the end.
class Tipista
{
public:
    static SessaoDigitada Sortear(const FichaConhecida &ficha, uint64_t semente);

    // What the file holds of the items, rows or record typed, each field as the file writes it.
    static ConteudoEsperado Conteudo(const FichaDoTipista &ficha, const std::vector<Valores> &itens,
                                     bool emOrdem);
    static std::string Gravado(const CampoDaFicha &campo, const std::string &digitado);

private:
    // The typing of the sheet in the session's first declaration, or in its second (`segunda`).
    static std::unique_ptr<DigitacaoDeFicha> Digitacao(const FichaDoTipista &ficha, Sorteio &sorteio,
                                                       Roteiro &roteiro,
                                                       AreaDeTransferencia &areaDeTransferencia,
                                                       bool segunda);
    // What the declaration's file holds of the sheet, and of the others its typing reaches.
    static void Esperar(SessaoDigitada &sessao, const std::string &cpf, const DigitacaoDeFicha &digitacao);
    // The sheet's first visits in a declaration just made: what it needs typed first, a few values stored,
    // and a visit or two after.
    static void Comecar(const FichaDoTipista &ficha, DigitacaoDeFicha &digitacao, Sorteio &sorteio,
                        Roteiro &roteiro);
};

} // namespace zirk::caixapreta
