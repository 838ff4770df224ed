/*
 * Draws a typing session from a seed: the steps to type and, beside them, what the declarations'
 * files must hold at the end. Sortear leads; one Sorteio, one Roteiro and one clipboard are shared
 * by the typing of both declarations, so the steps land in one script in the order of the calls.
 * Digitacao picks the typing by the sheet's form, Comecar makes it type and Esperar collects its
 * result. Because the draws come from one sequence, adding or moving one changes what a given seed
 * types.
 */
#include "Tipista.h"

#include "DigitacaoDeGrade.h"
#include "DigitacaoDeLista.h"
#include "DigitacaoDeRegistro.h"
#include "DigitacaoDoAssistente.h"
#include "Sorteio.h"

#include <algorithm>

namespace zirk::caixapreta {

namespace {

// The declarations a session types into: listed by name or by CPF, the first comes first either way.
const Declarante Primeiro = {"11144477735", "MARIA DA SILVA", Modelo::Completa};
// The Up and Down that pick a declaration in the list count on this order: 1 before 5 in the CPF,
// M before N in the name.
const Declarante Segundo = {"52998224725", "NINA SOUZA", Modelo::Completa};

} // namespace

std::unique_ptr<DigitacaoDeFicha> Tipista::Digitacao(const FichaDoTipista &ficha, Sorteio &sorteio,
                                                     Roteiro &roteiro,
                                                     AreaDeTransferencia &areaDeTransferencia, bool segunda)
{
    switch (ficha.forma) {
    case FichaDoTipista::Forma::Lista:
        return std::make_unique<DigitacaoDeLista>(ficha, sorteio, roteiro, areaDeTransferencia);
    case FichaDoTipista::Forma::Registro:
        return std::make_unique<DigitacaoDeRegistro>(ficha, sorteio, roteiro, areaDeTransferencia);
    case FichaDoTipista::Forma::Assistente:
        return std::make_unique<DigitacaoDoAssistente>(ficha, sorteio, roteiro, areaDeTransferencia);
    // A grid's typing is built after the switch, since it takes the keys that choose its
    // declaration instead of the clipboard.
    case FichaDoTipista::Forma::Grade:
        break;
    }
    // In the list of declarations the first comes first, the second after it, whichever is highlighted.
    return std::make_unique<DigitacaoDeGrade>(ficha, sorteio, roteiro,
                                              std::vector<std::string> {segunda ? "Down" : "Up", "Return"});
}

void Tipista::Comecar(const FichaDoTipista &ficha, DigitacaoDeFicha &digitacao, Sorteio &sorteio,
                      Roteiro &roteiro)
{
    // Optional: an empty function means the sheet needs nothing typed first.
    if (ficha.preparar) {
        roteiro.Etapa("preparo");
        ficha.preparar(sorteio, roteiro);
    }
    if (sorteio.Chance(3, 4))
        digitacao.GuardarAntes();
    digitacao.Visitar();
    if (sorteio.Chance(1, 3))
        digitacao.Visitar();
}

// Now and then the sheet is typed in a second declaration (of either model) made after the first is
// closed, and the first opened again and its sheet visited once more: each file holds its own.
SessaoDigitada Tipista::Sortear(const FichaConhecida &conhecida, uint64_t semente)
{
    Sorteio sorteio(semente);
    SessaoDigitada sessao;
    AreaDeTransferencia areaDeTransferencia;
    sessao.declarante = Primeiro;
    // The model is drawn before the description is asked for, as the description depends on it.
    sessao.declarante.modelo = sorteio.Um(conhecida.modelos);
    const FichaDoTipista ficha = conhecida.descricao(sessao.declarante);
    const std::unique_ptr<DigitacaoDeFicha> primeira
        = Digitacao(ficha, sorteio, sessao.roteiro, areaDeTransferencia, false);
    Comecar(ficha, *primeira, sorteio, sessao.roteiro);
    // A sheet kept to one declaration stops at the first test and uses up no draw here.
    if (!conhecida.emOutraDeclaracao || !sorteio.Chance(1, 4)) {
        Esperar(sessao, Primeiro.cpf, *primeira);
        return sessao;
    }
    Declarante segundo = Segundo;
    segundo.modelo = sorteio.Um(conhecida.modelos);
    const FichaDoTipista outra = conhecida.descricao(segundo);
    const std::unique_ptr<DigitacaoDeFicha> segunda
        = Digitacao(outra, sorteio, sessao.roteiro, areaDeTransferencia, true);
    sessao.roteiro.Etapa("fechar a primeira declaracao");
    sessao.roteiro.Teclas({"Alt+D", "F"});
    sessao.roteiro.NovaDeclaracao(segundo);
    Comecar(outra, *segunda, sorteio, sessao.roteiro);
    if (sorteio.Chance(1, 2)) {
        sessao.roteiro.Etapa("abrir a primeira declaracao de novo");
        sessao.roteiro.Teclas({"Alt+D", "F", "Ctrl+A"});
        sessao.roteiro.Caixa({"Abrir declaração", {"Up", "Return"}});
        primeira->Visitar();
    }
    // Asked only after the last visit, since visiting the first declaration again can change what
    // it must hold.
    Esperar(sessao, Primeiro.cpf, *primeira);
    Esperar(sessao, Segundo.cpf, *segunda);
    return sessao;
}

void Tipista::Esperar(SessaoDigitada &sessao, const std::string &cpf, const DigitacaoDeFicha &digitacao)
{
    sessao.esperados.push_back({cpf, digitacao.Conteudo()});
    for (ConteudoEsperado &outro : digitacao.OutrosConteudos())
        sessao.esperados.push_back({cpf, std::move(outro)});
}

std::string Tipista::Gravado(const CampoDaFicha &campo, const std::string &digitado)
{
    switch (campo.tipo) {
    case TipoDeCampo::Moeda:
        return ValorGravado(digitado);
    case TipoDeCampo::Numero: {
        std::string digitos = digitado;
        // Points and other signs typed are left out: "1.234" is kept as "1234".
        std::erase_if(digitos, [](char c) { return c < '0' || c > '9'; });
        return digitos;
    }
    case TipoDeCampo::Escolha:
        // A question not answered is written blank.
        return digitado.empty() ? " " : digitado;
    case TipoDeCampo::CodigoNumerico:
        // Leading zeros go, as the code is a number: "007" gives "7". Text that does not begin
        // with a number makes std::stoi throw.
        return digitado.empty() ? "0" : std::to_string(std::stoi(digitado));
    case TipoDeCampo::Data:
        // The file writes no date as the empty date, or leaves it out (an attribute expected empty may
        // be missing).
        if (digitado.empty())
            return campo.dataVaziaOmitida ? "" : "31/12/1870";
        // Eight characters are read as day, month and year: "05031970" gives "05/03/1970". Any
        // other length is kept as typed.
        return digitado.size() == 8
            ? digitado.substr(0, 2) + "/" + digitado.substr(2, 2) + "/" + digitado.substr(4)
            : digitado;
    default:
        return digitado;
    }
}

// Values are matched to fields by position, so each item needs a value for every field that has an
// attribute. Fields without one are not expected in the file.
ConteudoEsperado Tipista::Conteudo(const FichaDoTipista &ficha, const std::vector<Valores> &itens,
                                   bool emOrdem)
{
    ConteudoEsperado conteudo {ficha.caminho, ficha.item, emOrdem, {}};
    for (const Valores &item : itens) {
        Atributos atributos;
        for (size_t campo = 0; campo < ficha.campos.size(); ++campo)
            if (!ficha.campos[campo].atributo.empty())
                atributos[ficha.campos[campo].atributo] = Gravado(ficha.campos[campo], item[campo]);
        conteudo.itens.push_back(atributos);
    }
    return conteudo;
}

} // namespace zirk::caixapreta
