/*
 * Draws the data a random session types (amounts, words, right and wrong CPF and CNPJ numbers) and
 * converts amounts between their typed form, cents and stored form. Entre takes its numbers from
 * m_gerador and the other draws build on it, so adding, removing or reordering a draw changes what
 * the same generator gives afterwards. Amounts are counted in whole cents, which keeps rounding
 * out of the comparisons.
 */
#include "Sorteio.h"

#include "model/common/Validador.h"

#include <stdexcept>

namespace zirk::caixapreta {

namespace {

const std::vector<std::string> Vocabulario
    = {"ALFA",     "BANCO",    "BETA",   "CASA",  "CENTRO", "CLINICA", "COMERCIO", "CREDITO", "ESCOLA",
       "FAZENDA",  "FERREIRA", "GAMA",   "JOAO",  "LIMA",   "LOJA",    "MARIA",    "NORTE",   "OLIVEIRA",
       "PEREIRA",  "RURAL",    "SANTOS", "SILVA", "SUL",    "TERRA",   "VALE",     "VIDA",    "EMPRESA",
       "SERVICOS", "SAUDE",    "DENTAL", "LAR",   "AUTO",   "NOVA",    "PRIMA",    "SOUZA",   "COSTA"};

// Thousands points every three digits from the right.
std::string ComPontos(const std::string &inteiro)
{
    std::string texto;
    // A point goes in where the digits left are a multiple of three: "1234567" gets one before the
    // 2 and one before the 5. The first position is skipped, or "123" would start with a point.
    for (size_t i = 0; i < inteiro.size(); ++i) {
        if (i > 0 && (inteiro.size() - i) % 3 == 0)
            texto += '.';
        texto += inteiro[i];
    }
    return texto;
}

} // namespace

long long Sorteio::Entre(long long minimo, long long maximo)
{
    // An empty or single-value range gives its minimum without drawing, so the generator does not
    // advance.
    if (maximo <= minimo)
        return minimo;
    // The one added makes the maximum reachable: from 0 to 9 there are ten values, and the
    // remainder runs from 0 to 9.
    const auto faixa = static_cast<unsigned long long>(maximo - minimo) + 1;
    return minimo + static_cast<long long>(m_gerador() % faixa);
}

// The limits are in cents and must not be negative, as the digits are cut out by division and
// remainder. The same amount comes out in the different ways a person types it: 123450 may give
// "1234,5", "1234,50" or "1.234,5".
std::string Sorteio::Valor(long long minimo, long long maximo)
{
    const long long centavos = Entre(minimo, maximo);
    const std::string inteiro = std::to_string(centavos / 100);
    std::string texto = Chance(1, 3) ? ComPontos(inteiro) : inteiro;
    const long long resto = centavos % 100;
    if (resto != 0) {
        texto += "," + std::to_string(resto / 10);
        // A last digit other than zero must be written, or the value would change; a zero may be
        // dropped, and only then is Chance called.
        if (resto % 10 != 0 || Chance(1, 2))
            texto += std::to_string(resto % 10);
    } else if (Chance(1, 4)) {
        texto += ",00";
    }
    return texto;
}

std::string Sorteio::Palavras(int minimo, int maximo)
{
    std::string texto;
    // The number of words is drawn once, as the loop starts; zero gives an empty text.
    for (long long n = Entre(minimo, maximo); n > 0; --n)
        texto += (texto.empty() ? "" : " ") + Um(Vocabulario);
    return texto;
}

// Twelve digits drawn, and the check digits the program's own rule takes.
std::string Sorteio::Cnpj()
{
    return ComDigitos(12, &Validador::ValidarCNPJ);
}

std::string Sorteio::CnpjErrado()
{
    return Errado(Cnpj());
}

std::string Sorteio::Cpf()
{
    return ComDigitos(9, &Validador::ValidarCPF);
}

std::string Sorteio::CpfErrado()
{
    return Errado(Cpf());
}

std::string Sorteio::ComDigitos(int base, void (*validar)(const std::string &))
{
    for (;;) {
        std::string inicio;
        for (int i = 0; i < base; ++i)
            inicio += static_cast<char>('0' + Entre(0, 9));
        // Tries the hundred endings from 00 to 99 and keeps the first the validator accepts, its
        // refusal being an exception. If it refuses them all, the outer loop draws another
        // beginning.
        for (int dv = 0; dv < 100; ++dv) {
            const std::string numero
                = inicio + static_cast<char>('0' + dv / 10) + static_cast<char>('0' + dv % 10);
            try {
                validar(numero);
                return numero;
            } catch (const std::exception &) {
            }
        }
    }
}

// Only one last digit is right.
std::string Sorteio::Errado(std::string numero)
{
    // The shift goes from 1 to 9, never 0 or 10, so the digit always changes: a 7 with a draw of 8
    // becomes 6.
    numero.back() = static_cast<char>('0' + (numero.back() - '0' + 1 + Entre(0, 8)) % 10);
    return numero;
}

long long Centavos(const std::string &digitado)
{
    // The sign is taken off first and the rest read as a positive amount, so that the cents are
    // negated along with the units.
    if (!digitado.empty() && digitado.front() == '-')
        return -Centavos(digitado.substr(1));
    std::string inteiro;
    std::string decimais;
    bool virgula = false;
    for (char c : digitado) {
        // Characters other than digits and the comma, such as the thousands points, are passed
        // over.
        if (c == ',')
            virgula = true;
        else if (c >= '0' && c <= '9')
            (virgula ? decimais : inteiro) += c;
    }
    if (decimais.size() > 2)
        throw std::invalid_argument("more than two decimals: " + digitado);
    // Fills the decimals up to two digits, so "1.234,5" is 1234 and "50", or 123450 cents; an
    // empty text gives 0.
    decimais.resize(2, '0');
    return (inteiro.empty() ? 0 : std::stoll(inteiro)) * 100 + std::stoll(decimais);
}

std::string TextoDeCentavos(long long centavos)
{
    // The sign is written apart because -50 / 100 is 0, which would lose it: -50 gives "-0,50".
    if (centavos < 0)
        return "-" + TextoDeCentavos(-centavos);
    std::string texto = std::to_string(centavos / 100);
    if (centavos % 100 != 0) {
        const long long resto = centavos % 100;
        texto += "," + std::to_string(resto / 10) + std::to_string(resto % 10);
    }
    return texto;
}

std::string ValorGravado(const std::string &digitado)
{
    std::string texto = TextoDeCentavos(Centavos(digitado));
    // The zero is dropped only after a comma: "1.234,50" becomes "1234,5", while "10" stays whole.
    // One removal is enough, as TextoDeCentavos writes no ",00".
    if (texto.find(',') != std::string::npos && texto.back() == '0')
        texto.pop_back();
    return texto;
}

} // namespace zirk::caixapreta
