#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace zirk::caixapreta {

// The draws of a typing session, all from one seed: the same seed draws the same session on any machine,
// since the generator's raw numbers are fixed by the standard and every draw below is made of them alone.
class Sorteio
{
public:
    explicit Sorteio(uint64_t semente)
        : m_gerador(semente)
        , m_semente(semente)
    {
    }

    // The draws of the steps the typist learnt after its seeds were kept (a refusal left by a command, a
    // stored cell edited in place, the declaration opened again before a grid's visit; in a later round,
    // an amount refused and what is typed once a refusal holds the sheet): a stream of their own for each
    // round, from the same seed, so that the draws of the steps before them stay what they were, and a
    // seed kept for a step still draws it.
    Sorteio &Acrescimos(uint64_t rodada = 1)
    {
        std::unique_ptr<Sorteio> &fluxo = m_acrescimos[rodada];
        if (!fluxo)
            fluxo = std::make_unique<Sorteio>(m_semente ^ (0x9E3779B97F4A7C15ULL * rodada));
        return *fluxo;
    }

    // A whole number from `minimo` to `maximo`, both included.
    long long Entre(long long minimo, long long maximo);
    // True `vezes` times in `em`.
    bool Chance(int vezes, int em) { return Entre(1, em) <= vezes; }
    template<class T> const T &Um(const std::vector<T> &opcoes)
    {
        return opcoes[static_cast<size_t>(Entre(0, static_cast<long long>(opcoes.size()) - 1))];
    }
    template<class T> void Embaralhar(std::vector<T> &itens)
    {
        for (size_t i = itens.size(); i > 1; --i)
            std::swap(itens[i - 1], itens[static_cast<size_t>(Entre(0, static_cast<long long>(i) - 1))]);
    }

    // An amount of money as a person types it, from `minimo` to `maximo` cents: with thousands points or
    // without, with its cents or without them when it has none.
    std::string Valor(long long minimo, long long maximo);
    // A name or a description of a few words, in capitals.
    std::string Palavras(int minimo, int maximo);
    // A CNPJ whose check digits are right, and one whose last digit is wrong; the same of a CPF.
    std::string Cnpj();
    std::string CnpjErrado();
    std::string Cpf();
    std::string CpfErrado();

private:
    // `base` digits drawn and the two check digits `validar` takes.
    std::string ComDigitos(int base, void (*validar)(const std::string &));
    std::string Errado(std::string numero);

    std::mt19937_64 m_gerador;
    uint64_t m_semente;
    std::map<uint64_t, std::unique_ptr<Sorteio>> m_acrescimos;
};

// The amount a typed text holds, as the declaration's file writes it: no thousands points, the cents
// without their trailing zeros ("1.234,50" is "1234,5"), "0" for an empty text.
std::string ValorGravado(const std::string &digitado);
// The amount in cents of a typed text (points left out, at most two decimals, a minus before it).
long long Centavos(const std::string &digitado);
// Cents as a person types them, with a comma and both decimals when there are any.
std::string TextoDeCentavos(long long centavos);

} // namespace zirk::caixapreta
