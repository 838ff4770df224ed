#pragma once

#include <string>

namespace zirk {

// The kinds of item of the foreign-currency gains demonstrative; each is kept in its own section of
// the foreign-currency document, and the caller types the items from the kind it asked for.
enum class TipoVariacaoCambial {
    Reais = 0, // assets bought in reais: VariacaoCambialReais
    MoedaEstrangeira = 1, // assets bought in foreign currency: VariacaoCambialMEstrangeira
    Mista = 2, // assets bought partly in each: VariacaoCambialMista
    Especie = 3, // sales of foreign currency in cash: Especie
};

// The kinds in the order of the table, which is the order in which they are searched.
inline constexpr TipoVariacaoCambial TiposVariacaoCambial[]
    = {TipoVariacaoCambial::Reais, TipoVariacaoCambial::MoedaEstrangeira, TipoVariacaoCambial::Mista,
       TipoVariacaoCambial::Especie};

// One item of the demonstrative, as the separate foreign-currency program exported it. The
// declaration only shows these items: every value is kept as received and none is checked.
class VariacaoCambial
{
public:
    virtual ~VariacaoCambial() = default;

    int GetNumeroItem() const { return m_numeroItem; }
    void SetNumeroItem(int valor) { m_numeroItem = valor; }
    // The declarant's or a dependant's CPF, as received.
    const std::string &GetCPFContribuinte() const { return m_cpfContribuinte; }
    void SetCPFContribuinte(const std::string &valor) { m_cpfContribuinte = valor; }

    // Items and transport totals belong to a person by the first eight characters of the CPF, and
    // callers name the person by exactly those eight characters: any other text names nobody, so
    // that a blank or cut CPF never takes in the items of every contributor.
    static bool EhDoContribuinte(const std::string &cpfContribuinte, const std::string &oitoPrimeiros);

private:
    int m_numeroItem = 0;
    std::string m_cpfContribuinte;
};

} // namespace zirk
