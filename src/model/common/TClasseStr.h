#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace zirk {

class TIni;

// A cell of a grid, as the navigation helpers return it.
struct CelulaGrade
{
    int coluna = 0;
    int linha = 0;
    bool operator==(const CelulaGrade &) const = default;
};

// Small text, number and date rules that the whole program shares.
class TClasseStr
{
public:
    // Written with four decimals (rounded there), then cut after the second: 1.23996 gives 1.24.
    static double TruncarDuasCasas(double valor);
    // The cents that cut keeps of a value's magnitude, counted without writing it; none outside the
    // range where the count is exact (zero included), where the cut goes through the text.
    static std::optional<long long> CentavosCortados(double absoluto);

    static std::string RetirarEspacos(const std::string &texto);
    static std::string CompactarEspacos(const std::string &texto);
    // Every character a digit, '-', c1 or c2 (pass '\0' for none); an empty text is numeric.
    static bool VerificarNumerico(const std::string &texto, char c1, char c2);
    static std::string FiltrarNumerico(const std::string &texto, char c1, char c2);
    static std::string PreencherComZeros(const std::string &texto, char c1, char c2, int tamanho);
    // 0 for an empty text or one that does not convert; thousands separators vanish.
    static double ConverterTextoParaValor(const std::string &texto, char separadorDecimal);
    static int ContarCampos(const std::string &texto, char separador);
    static std::string ObterCampo(const std::string &texto, char separador, int n);
    // `inicio` plus the byte values of a text in the single-byte code page.
    static long long SomarBytes(std::string_view bytes, long long inicio);
    static void CopiarBytes(void *destino, const void *origem, size_t n);
    static std::string RetirarMascara(const std::string &texto);
    static std::string RemoverCaractere(const std::string &texto, char caractere);
    static std::string FormatarNI(const std::string &numero);
    static std::string FormatarCNPJ(const std::string &numero);
    static std::string FormatarNIT(const std::string &numero);
    // A date typed in the mask "__/__/____" as "dd/mm/yyyy"; raises EDataInvalida "Data inválida".
    static std::string NormalizarData(const std::string &texto);
    static std::string FormatarNumero13(const std::string &texto);

    // Tri-states: 1 yes, 0 no, 255 not informed.
    static std::string ConverterLogicoParaSN(int logico);
    static int ConverterSNParaLogico(const std::string &texto);
    static int ConverterIndiceParaLogico(int indice);
    static int ConverterLogicoParaIndice(int logico);

    // Raises EConvertError for a text that is not a number.
    static bool VerificarTamanhoValor(const std::string &texto);

    // One entry in the log file of the settings' application folder, when their log is on; never
    // raises.
    static void GravarLog(const TIni &configuracao, const std::string &texto);

    static CelulaGrade AvancarCelulaHorizontal(int coluna, int linha, int primeiraColuna, int ultimaColuna,
                                               int primeiraLinha, int ultimaLinha);
    static CelulaGrade RecuarCelulaHorizontal(int coluna, int linha, int primeiraColuna, int ultimaColuna,
                                              int primeiraLinha, int ultimaLinha);
    static CelulaGrade AvancarCelulaVertical(int coluna, int linha, int primeiraColuna, int ultimaColuna,
                                             int primeiraLinha, int ultimaLinha);
    static CelulaGrade RecuarCelulaVertical(int coluna, int linha, int primeiraColuna, int ultimaColuna,
                                            int primeiraLinha, int ultimaLinha);

    // Puts the characters of a text in the places of the '9's of a pattern ("999.999.999-99").
    static std::string AplicarMascara(const std::string &texto, const std::string &padrao);
};

} // namespace zirk
