/*
 * Turns each table's layout text into column widths, offsets and a record length, and uses them to
 * cut columns out of a line or write them into one. The callers work out the offsets and record
 * length once per table and pass them back for every column, while the width is looked up in the
 * layout text on each call. Reading and writing take their range from the same helper, so both
 * agree on where a column lies.
 */
#include "model/tables/TDefRepositorios.h"

#include "base/text/NumeroTexto.h"
#include "base/text/Texto.h"
#include "model/common/TClasseStr.h"

#include <algorithm>
#include <array>
#include <utility>

namespace zirk {

namespace {

// The layouts of the tables that the program reads. The other layouts of the family describe
// records of the declaration that no part of the program reads from a file, so they are not kept.
constexpr std::array<std::pair<int, const char *>, 18> Layouts {{
    {TDefRepositorios::UFs, "UFs,2,20"},
    {TDefRepositorios::NaturezaOcupacao, "NaturezaOcupacao,2,117"},
    {TDefRepositorios::Representacoes, "Representacoes,3,25,25,40"},
    {TDefRepositorios::OcupPrincipal1, "OcupPrincipal1,2,100"},
    {TDefRepositorios::OcupPrincipal2, "OcupPrincipal2,2,3,140"},
    {TDefRepositorios::Dependencias, "Dependencias,2,250"},
    {TDefRepositorios::TipoBens, "TipoBens,2,120"},
    {TDefRepositorios::TipoDivida, "TipoDivida,2,60"},
    {TDefRepositorios::TipoPagamentos, "TipoPagamentos,2,90"},
    {TDefRepositorios::TipoAtividadesRurais, "TipoAtividadesRurais,2,140"},
    {TDefRepositorios::CondicoesExploracao, "CondicoesExploracao,1,60"},
    {TDefRepositorios::Bancos, "Bancos,3,60"},
    {TDefRepositorios::TipoBensAR, "TipoBensAR,2,120"},
    {TDefRepositorios::Paises, "Paises,3,42"},
    {TDefRepositorios::Municipios, "Municipios,4,56"},
    {TDefRepositorios::TipoLogradouros, "TipoLogradouros,15,1"},
    {TDefRepositorios::Ceps, "Ceps,4,8,8"},
    {TDefRepositorios::BancosDebito, "BancosDebito,3,60"},
}};

// The column's start and width, clipped so that a bad offset table never reads outside a line.
std::pair<size_t, size_t> Faixa(const std::vector<int> &deslocamentos, int coluna, int numero)
{
    // An empty range makes LerCampo return an empty text and GravarCampo leave the line's content
    // alone.
    if (coluna < 0 || static_cast<size_t>(coluna) >= deslocamentos.size())
        return {0, 0};
    // Negative numbers are raised to 0 before the cast, since as size_t they would become huge.
    return {static_cast<size_t>(std::max(deslocamentos[coluna], 0)),
            static_cast<size_t>(std::max(TDefRepositorios::ObterTamanhoCampo(numero, coluna), 0))};
}

} // namespace

std::string TDefRepositorios::ObterLayout(int numero)
{
    for (const auto &[n, layout] : Layouts)
        if (n == numero)
            return layout;
    return "";
}

std::string TDefRepositorios::ObterNomeTabela(int numero)
{
    return TClasseStr::RetirarEspacos(TClasseStr::ObterCampo(ObterLayout(numero), ',', 1));
}

int TDefRepositorios::ObterTamanhoCampo(int numero, int coluna)
{
    // Text that does not parse counts as width 0, so it moves no later column.
    auto tamanho = NumeroTexto::TextoParaInteiro(TClasseStr::ObterCampo(ObterLayout(numero), ',', coluna));
    return tamanho ? static_cast<int>(*tamanho) : 0;
}

int TDefRepositorios::ContarCampos(int numero)
{
    return TClasseStr::ContarCampos(ObterLayout(numero), ',');
}

std::vector<int> TDefRepositorios::CalcularDeslocamentos(int numero)
{
    int campos = ContarCampos(numero);
    std::vector<int> deslocamentos(static_cast<size_t>(std::max(campos, 1)) + 1, 0);
    // For OcupPrincipal2 (widths 2, 3, 140), column 3 starts at 0 + 2 = 2 and column 4 at 2 + 3 =
    // 5.
    for (int coluna = 3; coluna <= campos; ++coluna)
        deslocamentos[coluna] = deslocamentos[coluna - 1] + ObterTamanhoCampo(numero, coluna - 1);
    return deslocamentos;
}

int TDefRepositorios::CalcularTamanhoRegistro(int numero)
{
    int soma = 0;
    for (int coluna = 2; coluna <= ContarCampos(numero); ++coluna)
        soma += ObterTamanhoCampo(numero, coluna);
    // For UFs this gives 2 + 20 + 1 = 23; no column reaches the last byte, so it stays blank.
    return soma + 1;
}

std::string TDefRepositorios::LerCampo(std::string_view linha, const std::vector<int> &deslocamentos,
                                       int coluna, int tamanhoRegistro, int numero)
{
    std::string preenchida(linha);
    if (preenchida.size() < static_cast<size_t>(std::max(tamanhoRegistro, 0)))
        preenchida.resize(static_cast<size_t>(tamanhoRegistro), ' ');
    auto [inicio, tamanho] = Faixa(deslocamentos, coluna, numero);
    // This check must precede substr, which throws when the start lies past the end; a width that
    // runs over the end is merely clipped.
    if (inicio >= preenchida.size())
        return "";
    return Texto::ApararDireita(std::string_view(preenchida).substr(inicio, tamanho));
}

std::string TDefRepositorios::GravarCampo(std::string linha, const std::vector<int> &deslocamentos,
                                          std::string_view valor, int coluna, int numero)
{
    auto [inicio, tamanho] = Faixa(deslocamentos, coluna, numero);
    // The line must reach the column's end first, because replace throws when its start is past
    // the end.
    if (linha.size() < inicio + tamanho)
        linha.resize(inicio + tamanho, ' ');
    // The value becomes exactly as wide as the column, so the replacement never shifts the columns
    // after it.
    std::string ajustado(valor.substr(0, std::min(valor.size(), tamanho)));
    ajustado.resize(tamanho, ' ');
    return linha.replace(inicio, tamanho, ajustado);
}

std::string TDefRepositorios::ObterNomeArquivo(const std::string &pastaTabelas, int numero)
{
    // Plain concatenation: "tabelas/" and UFs give "tabelas/UFs.txt", and a folder without its
    // final slash would run into the name.
    return pastaTabelas + ObterNomeTabela(numero) + ".txt";
}

} // namespace zirk
