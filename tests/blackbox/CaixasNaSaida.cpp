#include "CaixasNaSaida.h"

#include <algorithm>
#include <functional>
#include <map>
#include <sstream>

namespace zirk::caixapreta {

namespace {

constexpr const char *Prefixo = "zirk.caixas: ";
constexpr const char *PrefixoFalhas = "zirk.excecoes: ";
// The X modifier state of a key held with Alt.
constexpr unsigned EstadoAlt = 1u << 3;

// A quoted text of the log, its escapes undone; the stream stands after it.
std::string Citado(std::istream &linha)
{
    std::string texto;
    linha >> std::ws;
    if (linha.get() != '"')
        return texto;
    for (int c; (c = linha.get()) != EOF && c != '"';) {
        if (c == '\\' && (c = linha.get()) == 'n')
            c = '\n';
        texto += static_cast<char>(c);
    }
    return texto;
}

// The key of a line "tecla <n> <code> <state> <time>", the stream standing after <n>.
TeclaTomada LerTecla(std::istream &linha)
{
    unsigned codigo = 0;
    unsigned estado = 0;
    TeclaTomada tomada;
    linha >> codigo >> estado >> tomada.tempo;
    tomada.tecla = {codigo, (estado & EstadoAlt) != 0};
    return tomada;
}

// Hands each line of the boxes' log in the output to `ler`: its event, its number and the stream
// standing after them.
void ParaCadaLinha(const std::string &saida,
                   const std::function<void(const std::string &, int, std::istream &)> &ler)
{
    std::istringstream linhas(saida);
    for (std::string texto; std::getline(linhas, texto);) {
        if (texto.rfind(Prefixo, 0) != 0)
            continue;
        std::istringstream linha(texto.substr(std::string(Prefixo).size()));
        std::string evento;
        int numero = 0;
        linha >> evento >> numero;
        ler(evento, numero, linha);
    }
}

} // namespace

std::vector<TeclaTomada> TeclasNaSaida(const std::string &saida)
{
    std::vector<TeclaTomada> teclas;
    ParaCadaLinha(saida, [&](const std::string &evento, int numero, std::istream &linha) {
        if (evento != "tecla")
            return;
        TeclaTomada tomada = LerTecla(linha);
        tomada.caixa = numero;
        teclas.push_back(tomada);
    });
    return teclas;
}

std::vector<size_t> EnviadasNaoTomadas(const std::vector<Datilografo::Enviada> &enviadas, size_t desde,
                                       const std::vector<TeclaTomada> &tomadas)
{
    std::vector<size_t> naoTomadas;
    for (size_t i = desde; i < enviadas.size(); ++i) {
        const Datilografo::Enviada &enviada = enviadas[i];
        // Typed once the key before it had gone (in the same millisecond as the server's time read then,
        // at times), and before the server's time read after it.
        const unsigned long antes = i > 0 ? enviadas[i - 1].depois : 0;
        const bool tomada = std::any_of(tomadas.begin(), tomadas.end(), [&](const TeclaTomada &candidata) {
            return candidata.tecla.codigo == enviada.tecla.codigo && candidata.tempo >= antes
                && candidata.tempo <= enviada.depois;
        });
        if (!tomada && !enviada.semCaixa)
            naoTomadas.push_back(i);
    }
    return naoTomadas;
}

std::vector<CaixaMostrada> CaixasNaSaida(const std::string &saida)
{
    std::vector<CaixaMostrada> caixas;
    std::map<int, size_t> posicoes;
    ParaCadaLinha(saida, [&](const std::string &evento, int numero, std::istream &linha) {
        if (evento == "mostrada") {
            posicoes[numero] = caixas.size();
            CaixaMostrada caixa {numero};
            caixa.titulo = Citado(linha);
            caixa.texto = Citado(linha);
            caixas.push_back(caixa);
            return;
        }
        const auto posicao = posicoes.find(numero);
        if (posicao == posicoes.end())
            return;
        CaixaMostrada &caixa = caixas[posicao->second];
        if (evento == "tecla") {
            caixa.teclas.push_back(LerTecla(linha).tecla);
        } else if (evento == "fechada") {
            caixa.fechada = true;
            caixa.resposta = Citado(linha);
        } else if (evento == "letra") {
            caixa.letrasRepetidas.push_back(Citado(linha));
        }
    });
    return caixas;
}

std::vector<std::string> FalhasNaSaida(const std::string &saida)
{
    std::vector<std::string> falhas;
    std::istringstream linhas(saida);
    for (std::string linha; std::getline(linhas, linha);)
        if (linha.rfind(PrefixoFalhas, 0) == 0)
            falhas.push_back(linha.substr(std::string(PrefixoFalhas).size()));
    return falhas;
}

} // namespace zirk::caixapreta
