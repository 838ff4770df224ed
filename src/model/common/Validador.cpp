#include "model/common/Validador.h"

#include "base/text/Cp1252.h"
#include "base/text/NumeroTexto.h"
#include "base/text/Texto.h"
#include "model/common/Excecoes.h"
#include "model/common/Formatador.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace zirk {

namespace {

// Numbers refused even when their check digits are right, kept as one text. A CPF or CNPJ reaches
// the search only once it is known to be all digits of the right length, so a hit is always a
// whole entry of the list.
constexpr std::string_view CpfsProibidos = "00000000000 11111111111 22222222222 33333333333 44444444444 "
                                           "55555555555 66666666666 77777777777 88888888888 00000000191 "
                                           "99999999999";
constexpr std::string_view CnpjsProibidos = "00000000000000 11111111000191 22222222000191 33333333000191 "
                                            "44444444000191 55555555000191 66666666000191 77777777000191 "
                                            "88888888000191 99999999000191";

constexpr const char *PesosCNPJ1 = "543298765432";
constexpr const char *PesosCNPJ2 = "6543298765432";
constexpr const char *PesosNIT = "3298765432";

// The years a date of the declaration may fall in: from 130 years before the exercise to the base
// year.
constexpr int AnoExercicio = 2007;
constexpr int AnoMinimo = AnoExercicio - 130;

constexpr size_t TamanhoMaximoNome = 60;
constexpr size_t PartesMaximasNome = 15;
constexpr size_t TamanhoMaximoParteNome = 20;
constexpr size_t TamanhoMaximoEmail = 50;

constexpr const char *CpfEmBranco = "Número de inscrição no CPF em branco";
constexpr const char *CpfInvalido = "Número de inscrição no CPF inválido";
constexpr const char *CnpjInvalido = "Número de inscrição no CNPJ inválido";
constexpr const char *TamanhoNIInvalido = "Tamanho de CNPJ/CPF inválido";
constexpr const char *TamanhoNITInvalido = "Tamanho de NIT inválido";
constexpr const char *NITInvalido = "NIT inválido";
constexpr const char *DataInvalida = "Data inválida";
constexpr const char *DataAnterior = "Data inválida.";
constexpr const char *AnoTresDigitos = "O ano informado tem 3 dígitos. Corrija-o";
constexpr const char *EmailInvalido = "Correio eletrônico inválido";
constexpr const char *TituloEmBranco = "Número do título eleitoral em branco. Informe-o, se houver";
constexpr const char *TituloInvalido = "Número do título eleitoral inválido";
constexpr const char *DDDInvalido = "DDD inválido";
constexpr const char *DDDTamanho = "O campo DDD deve ter 2 dígitos";
constexpr const char *DDIInvalido = "DDI inválido.";
constexpr const char *DDITamanho = "O campo DDI deve ter 2 dígitos";
constexpr const char *ValorExcedeCampo = "Valor informado excede o tamanho do campo";
constexpr const char *ValorFracionario = "Parte fracionária com mais de dois dígitos";

constexpr const char *NomeComNumeros = "Nome não pode ter números";
constexpr const char *NomeCaracteresInvalidos = "Nome tem caracteres inválidos";
constexpr const char *NomeLongo = "Nome tem mais que 60 caracteres";
constexpr const char *NomeEmBranco = "Nome em branco";
constexpr const char *NomePartes = "Nome tem mais de 15 partes";
constexpr const char *NomePrimeiraParteCurta = "Primeira parte do nome tem somente um caracter";
constexpr const char *NomeParteLonga = "Parte do nome tem mais de 20 caracteres";
constexpr const char *NomeRepeticao = "Nome com 3 caracteres iguais consecutivos";
constexpr const char *NomeEspolio
    = "Na declaração de espólio, deve ser informado o nome do contribuinte, sem a palavra ESPÓLIO";

// Identification numbers are checked as typed, with the mask already removed by the caller. Only
// digits go on to the check-digit arithmetic: a '-' left in the number would otherwise fail there
// with a conversion error instead of the field's own message, and that error would stop the whole
// run that gathers the declaration's Pendencia list.
bool SoDigitos(const std::string &texto, size_t tamanho)
{
    return texto.size() == tamanho && Texto::SoDigitos(texto);
}

// Blank-separated words, empty ones left out.
std::vector<std::u32string> Palavras(const std::u32string &texto)
{
    std::vector<std::u32string> palavras;
    std::u32string atual;
    for (char32_t c : texto) {
        if (c == U' ') {
            if (!atual.empty())
                palavras.push_back(std::move(atual));
            atual.clear();
        } else {
            atual += c;
        }
    }
    if (!atual.empty())
        palavras.push_back(std::move(atual));
    return palavras;
}

// The characters a person's name may hold, given by their code-page-1252 byte: blank, '-', the
// ASCII letters, Ÿ and the accented letters of the Latin-1 half except Ð × Ø Þ ß ð ÷ ø þ.
bool PermitidoEmNome(char32_t caractere)
{
    int b = Cp1252::Byte(caractere);
    return b == ' ' || b == '-' || (b >= 'A' && b <= 'Z') || (b >= 'a' && b <= 'z') || b == 0x9F
        || (b >= 0xC0 && b <= 0xCF) || (b >= 0xD1 && b <= 0xD6) || (b >= 0xD9 && b <= 0xDD)
        || (b >= 0xE0 && b <= 0xEF) || (b >= 0xF1 && b <= 0xF6) || (b >= 0xF9 && b <= 0xFD) || b == 0xFF;
}

bool TemTresIguaisSeguidos(const std::u32string &parte)
{
    for (size_t i = 2; i < parte.size(); ++i)
        if (parte[i] == parte[i - 1] && parte[i] == parte[i - 2])
            return true;
    return false;
}

} // namespace

int Validador::CalcularDV(const std::string &digitos, const std::string &pesos, int regra)
{
    const size_t n = digitos.size();
    if (!pesos.empty() && pesos.size() < n)
        throw EConvertError("Pesos insuficientes para o cálculo do dígito verificador");
    long long soma = 0;
    for (size_t i = 0; i < n; ++i) {
        long long digito = NumeroTexto::TextoParaInteiroOuErro(digitos.substr(i, 1));
        long long peso = pesos.empty() ? static_cast<long long>(n + 1 - i)
                                       : NumeroTexto::TextoParaInteiroOuErro(pesos.substr(i, 1));
        soma += digito * peso;
    }
    int dv = 11 - static_cast<int>(soma % 11);
    switch (regra) {
    case 1:
        return dv == 10 ? 0 : dv == 11 ? 1 : dv;
    case 2:
        return dv >= 10 ? 0 : dv;
    case 3:
        return dv == 10 ? 0 : dv == 11 ? 5 : dv;
    default:
        return dv;
    }
}

bool Validador::ConferirDV(const std::string &numero, const std::string &pesos, int regra)
{
    size_t n = Texto::Comprimento(numero);
    if (n == 0)
        return false;
    std::string ultimo = Texto::Copiar(numero, n - 1);
    // A last character that is not a digit stands for a digit that no calculation gives.
    int informado = ultimo.size() == 1 && Texto::SoDigitos(ultimo) ? ultimo[0] - '0' : 99;
    return CalcularDV(Texto::Copiar(numero, 0, n - 1), pesos, regra) == informado;
}

void Validador::ValidarCPF(const std::string &cpf)
{
    if (Texto::Aparar(cpf).empty())
        throw ECpfInvalido(CpfEmBranco);
    if (!SoDigitos(cpf, 11) || CpfsProibidos.find(cpf) != std::string_view::npos
        || !ConferirDV(cpf.substr(0, 10), "", 2) || !ConferirDV(cpf, "", 2))
        throw ECpfInvalido(CpfInvalido);
}

void Validador::ValidarCNPJ(const std::string &cnpj)
{
    if (!SoDigitos(cnpj, 14) || CnpjsProibidos.find(cnpj) != std::string_view::npos
        || !ConferirDV(cnpj.substr(0, 13), PesosCNPJ1, 2) || !ConferirDV(cnpj, PesosCNPJ2, 2))
        throw ECNPJInvalido(CnpjInvalido);
}

void Validador::ValidarNI(const std::string &ni)
{
    size_t n = Texto::Comprimento(ni);
    if (n == 11)
        ValidarCPF(ni);
    else if (n == 14)
        ValidarCNPJ(ni);
    else
        throw ENIInvalido(TamanhoNIInvalido);
}

void Validador::ValidarNIT(const std::string &nit)
{
    if (Texto::Comprimento(nit) != 11)
        throw ENIInvalido(TamanhoNITInvalido);
    // A non-digit can never be the right check digit; refused here rather than as a conversion error.
    if (!Texto::SoDigitos(nit) || !ConferirDV(nit, PesosNIT, 2))
        throw ENIInvalido(NITInvalido);
}

TDateTime Validador::ValidarFormaData(const std::string &data)
{
    auto convertida = DataHora::TextoParaData(data);
    if (!convertida)
        throw EDataInvalida(DataInvalida);
    int ano = DataHora::Decompor(*convertida).ano;
    // A year typed with a digit missing, told apart so that the user sees what to correct.
    if (ano >= 100 && ano <= 999)
        throw EDataInvalida(AnoTresDigitos);
    if (ano < AnoMinimo)
        throw EDataInvalida(DataAnterior);
    return *convertida;
}

void Validador::ValidarData(const std::string &data)
{
    if (DataHora::Decompor(ValidarFormaData(data)).ano > AnoBase)
        throw EDataInvalida(DataInvalida);
}

void Validador::ValidarEmail(const std::string &email)
{
    if (Palavras(Texto::Decodificar(email)).size() > 1 || Texto::Comprimento(email) > TamanhoMaximoEmail
        || email.find("..") != std::string::npos || std::count(email.begin(), email.end(), '@') != 1
        || email.find('.') == std::string::npos)
        throw EEmail(EmailInvalido);
}

void Validador::ValidarNome(const std::string &nome)
{
    const std::u32string texto = Texto::Decodificar(Texto::Aparar(nome));

    for (char32_t c : texto) {
        if (c >= U'0' && c <= U'9')
            throw ENomeInvalido(NomeComNumeros);
        if (!PermitidoEmNome(c))
            throw ENomeInvalido(NomeCaracteresInvalidos);
    }
    if (texto.size() > TamanhoMaximoNome)
        throw ENomeInvalido(NomeLongo);

    const std::vector<std::u32string> partes = Palavras(texto);
    if (partes.empty())
        throw ENomeInvalido(NomeEmBranco);
    if (partes.size() > PartesMaximasNome)
        throw ENomeInvalido(NomePartes);

    for (size_t i = 0; i < partes.size(); ++i) {
        const std::u32string &parte = partes[i];
        if (i == 0 && parte.size() == 1)
            throw ENomeInvalido(NomePrimeiraParteCurta);
        if (parte.size() > TamanhoMaximoParteNome)
            throw ENomeInvalido(NomeParteLonga);
        // A final roman numeral III (JOAO DA SILVA III) is a name, not a typing slip.
        bool numeralFinal = i + 1 == partes.size() && parte == U"III";
        if (!numeralFinal && TemTresIguaisSeguidos(parte))
            throw ENomeInvalido(NomeRepeticao);
        // The estate's declaration carries the deceased's own name; the word is caught in any case
        // and with or without its accent.
        if (i == 0 && Formatador::NormalizarTexto(Texto::Codificar(parte)) == "ESPOLIO")
            throw ENomeEspolioInvalido(NomeEspolio);
    }
}

void Validador::ValidarTituloEleitor(const std::string &titulo)
{
    if (Texto::Aparar(titulo).empty())
        throw ETituloEleitorInvalido(TituloEmBranco);
    if (!SoDigitos(titulo, 13))
        throw ETituloEleitorInvalido(TituloInvalido);
    // Positions 10 and 11 hold the state; the two oldest states keep the older rule for a
    // remainder of 0.
    std::string uf = titulo.substr(9, 2);
    int regra = uf == "01" || uf == "02" ? 1 : 2;
    if (!ConferirDV(titulo.substr(0, 9) + titulo[11], "", regra)
        || !ConferirDV(titulo.substr(9, 4), "", regra))
        throw ETituloEleitorInvalido(TituloInvalido);
}

void Validador::ValidarDDD(const std::string &ddd)
{
    if (!NumeroTexto::TextoParaInteiro(ddd))
        throw EDDDInvalido(DDDInvalido);
    if (Texto::Comprimento(ddd) != 2)
        throw EDDDInvalido(DDDTamanho);
}

void Validador::ValidarDDI(const std::string &ddi)
{
    if (!NumeroTexto::TextoParaInteiro(ddi))
        throw EDDDInvalido(DDIInvalido);
    // Country codes run from one to four digits, whatever the message says.
    if (Texto::Comprimento(ddi) > 4)
        throw EDDDInvalido(DDITamanho);
}

void Validador::ValidarCEP(const std::string &cep)
{
    // Digits are tested too: a CEP with a letter would otherwise reach the comparison with the
    // table as a conversion error.
    if (!SoDigitos(cep, 8))
        throw ECepInvalido(CepInvalido);
}

void Validador::ValidarValor(double valor)
{
    // Written as a negated test so that a value that is not a number is refused as well.
    if (!(std::fabs(valor) < 1e11))
        throw EValorMonetarioInvalido(ValorExcedeCampo);
    if (std::fabs(valor - NumeroTexto::Arredondar(valor, 2)) >= 0.0001)
        throw EValorMonetarioInvalido(ValorFracionario);
}

void Validador::ValidarValorNaoNegativo(double valor)
{
    if (valor < 0)
        throw EValorMonetarioNegativo(Validador::ValorNegativo);
    ValidarValor(valor);
}

bool Validador::DataInformada(TDateTime data)
{
    return data > DataVazia;
}

} // namespace zirk
