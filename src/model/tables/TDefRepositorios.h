#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zirk {

// The record layouts of the reference-table files. A layout is a comma-separated text: the table's
// name (also its file name without ".txt"), then the width of each column of a line, in order.
// Columns are numbered as in the layout: column 1 is the name, column 2 the first column of a line.
// Widths and offsets count bytes of the single-byte code page in which the files are written.
// Only the layouts of the tables that the program reads are kept; any other number has no layout
// (empty name, no fields).
class TDefRepositorios
{
public:
    // The number of each table's layout.
    enum Tabela : int {
        UFs = 3,
        NaturezaOcupacao = 4,
        Representacoes = 5,
        OcupPrincipal1 = 6,
        OcupPrincipal2 = 7,
        Dependencias = 9,
        TipoBens = 16,
        TipoDivida = 17,
        TipoPagamentos = 32,
        TipoAtividadesRurais = 35,
        CondicoesExploracao = 36,
        Bancos = 37,
        TipoBensAR = 43,
        Paises = 44,
        Municipios = 45,
        TipoLogradouros = 46,
        Ceps = 47,
        BancosDebito = 48,
    };

    // The layout text; empty for a number without one.
    static std::string ObterLayout(int numero);
    // The table's name without blanks.
    static std::string ObterNomeTabela(int numero);
    // The width of a column; 0 when the field is not a number or does not exist.
    static int ObterTamanhoCampo(int numero, int coluna);
    // The number of fields of the layout, the name included.
    static int ContarCampos(int numero);

    // Where each column starts in a line, indexed by column number (entries 0 and 1 are 0): column 2
    // starts at 0, each next one where the previous one ends.
    static std::vector<int> CalcularDeslocamentos(int numero);
    // The length of a line as the program writes it: the sum of the widths plus one trailing blank.
    static int CalcularTamanhoRegistro(int numero);

    // The bytes of one column of a line, trimmed on the right. A line shorter than the record length
    // is read as if filled with blanks up to it.
    static std::string LerCampo(std::string_view linha, const std::vector<int> &deslocamentos, int coluna,
                                int tamanhoRegistro, int numero);
    // The line with the value (bytes) written over the column, filled with blanks or cut to the
    // column's width. The line is first filled with blanks when it ends before the column does.
    static std::string GravarCampo(std::string linha, const std::vector<int> &deslocamentos,
                                   std::string_view valor, int coluna, int numero);

    // The full path of the table's file: the tables folder (ending in '/'), the name and ".txt".
    static std::string ObterNomeArquivo(const std::string &pastaTabelas, int numero);
};

} // namespace zirk
