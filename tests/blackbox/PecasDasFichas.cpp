/*
 * Builds the key sequences that reach a sheet, and the random values and expected boxes that sheet
 * descriptions draw on. Apart from the draws taken from the caller's Sorteio and the two functions
 * that write into a sheet or field passed by reference, results depend on the arguments alone.
 * Codes are judged twice, as they are typed and as the box is left, against the same table.
 */
#include "PecasDasFichas.h"

#include "model/common/Validador.h"

#include <algorithm>
#include <stdexcept>

namespace zirk::caixapreta::FichasDoTipista {

std::vector<std::string> Ficha(int posicao)
{
    std::vector<std::string> teclas = {"Alt+F"};
    // The position counts from zero, so 0 sends no Down; a negative one would become a huge count
    // in the cast.
    teclas.insert(teclas.end(), static_cast<size_t>(posicao), "Down");
    teclas.push_back("Return");
    return teclas;
}

std::vector<std::string> Ficha(const Declarante &declarante, Folha folha)
{
    return Ficha(Posicao(declarante.modelo, folha));
}

std::vector<std::string> VoltaAoGrupo(const Declarante &declarante)
{
    return {"Alt+P", declarante.modelo == Modelo::Completa ? "C" : "S"};
}

std::vector<std::string> FichaRural(bool exterior, int posicao)
{
    // For example, (true, 2) gives Alt+P, R, E, Alt+F, Down, Down, Return.
    std::vector<std::string> teclas = {"Alt+P", "R", exterior ? "E" : "B"};
    for (const std::string &tecla : Ficha(posicao))
        teclas.push_back(tecla);
    return teclas;
}

void NavegadorAntes(FichaDoTipista &ficha, int antes, int depois, std::string pergunta)
{
    // Assigning drops any keys the sheet already had here; the Lefts must follow the Shift+Tabs,
    // since they act on the navigator once it is reached.
    ficha.aoNavegador.assign(static_cast<size_t>(antes), "Shift+Tab");
    ficha.aoNavegador.insert(ficha.aoNavegador.end(), 5, "Left");
    ficha.doNavegador.assign(static_cast<size_t>(depois), "Tab");
    ficha.perguntaExcluir = std::move(pergunta);
}

std::string Montante(Sorteio &sorteio, long long maximo, long long minimo)
{
    return sorteio.Chance(1, 5) ? std::string() : sorteio.Valor(minimo, maximo);
}

void TomaOMaiorValor(CampoDaFicha &campo)
{
    campo.maiorValor = true;
    campo.maximo = 9999999999999;
}

bool NumeroValido(const std::string &numero)
{
    try {
        Validador::ValidarNI(numero);
        return true;
    } catch (const std::exception &) {
        return false;
    }
}

bool UmDe(const std::string &texto, const std::vector<std::string> &opcoes)
{
    return std::find(opcoes.begin(), opcoes.end(), texto) != opcoes.end();
}

std::string CodigoErrado(Sorteio &sorteio, const std::vector<std::string> &inexistentes)
{
    // A lone digit is too short for CodigoDigitado to answer, which leaves it to SaidaDoCodigo.
    return sorteio.Chance(2, 3) ? sorteio.Um(inexistentes) : std::to_string(sorteio.Entre(1, 9));
}

std::optional<Saida> SaidaDoCodigo(const std::string &codigo, const std::vector<std::string> &tabela,
                                   const std::string &invalido)
{
    if (codigo.empty() || UmDe(codigo, tabela))
        return std::nullopt;
    return Saida {{{invalido}}, true, false};
}

std::optional<CaixaPrevista> CodigoDigitado(const std::string &codigo, const std::vector<std::string> &tabela,
                                            const std::string &invalido)
{
    // With a table of 11 and 16, "9" expects nothing yet, while "99" expects the box.
    if (codigo.size() != 2 || UmDe(codigo, tabela))
        return std::nullopt;
    return CaixaPrevista {invalido};
}

bool ComValores(const std::vector<Valores> &itens, const std::vector<size_t> &campos)
{
    return std::any_of(itens.begin(), itens.end(), [&](const Valores &item) {
        // An empty list of fields means every field counts.
        for (size_t campo = 0; campo < item.size(); ++campo)
            if ((campos.empty() || std::find(campos.begin(), campos.end(), campo) != campos.end())
                && !item[campo].empty() && Centavos(item[campo]) != 0)
                return true;
        return false;
    });
}

bool SemNumero(const std::string &texto)
{
    // An empty text or a lone "-" also counts as having no number.
    return texto != "," && texto != "-,"
        && std::none_of(texto.begin(), texto.end(), [](char c) { return c >= '0' && c <= '9'; });
}

std::vector<std::string> Codigos(int primeiro, int ultimo)
{
    std::vector<std::string> codigos;
    // From 9 to 11 this gives 09, 10, 11; a first code above the last gives an empty list.
    for (int codigo = primeiro; codigo <= ultimo; ++codigo)
        codigos.push_back((codigo < 10 ? "0" : "") + std::to_string(codigo));
    return codigos;
}

} // namespace zirk::caixapreta::FichasDoTipista
