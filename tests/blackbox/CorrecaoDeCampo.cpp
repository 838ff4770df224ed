/*
 * Draws a random way to edit the text a field holds and works out, alongside the keys pressed, the
 * text they leave behind. Sortear sends a masked field to DeMascara, which reckons in bare digits,
 * and any other field to DeLinha, which starts from the text Exibido gives. Both list the forms
 * that the values at hand allow, draw one, and build keys and resulting text side by side in that
 * form's case, so a change to one needs the matching change to the other. Sortear does not put its
 * result through Plausivel, which judges a text on its own.
 */
#include "CorrecaoDeCampo.h"

#include <algorithm>

namespace zirk::caixapreta {

namespace {

// Each '9' is a position for one digit, so a date has eight; the other characters are shown as
// they stand.
constexpr const char *MascaraDeData = "99/99/9999";
// A long description wraps in its box, where Home and Shift+Home reach only the start of the line the
// cursor is on: they are pressed only in a description that fits one line.
constexpr size_t UmaLinhaDeDescricao = 25;

// The plain comparison takes a char of any value: a byte of an accented letter may be negative,
// which std::isdigit must not be given.
bool Digito(char c)
{
    return c >= '0' && c <= '9';
}

// Blanks and separators fall away alike: "01/02/____" gives "0102".
std::string SoDigitos(const std::string &texto)
{
    std::string digitos;
    std::copy_if(texto.begin(), texto.end(), std::back_inserter(digitos), Digito);
    return digitos;
}

} // namespace

// Both arguments are kept by reference, so the field and the random source must outlive this
// object.
CorrecaoDeCampo::CorrecaoDeCampo(const CampoDaFicha &campo, Sorteio &sorteio)
    : m_campo(campo)
    , m_sorteio(sorteio)
{
}

std::string CorrecaoDeCampo::Mascara() const
{
    return m_campo.tipo == TipoDeCampo::Data ? std::string(MascaraDeData) : m_campo.mascara;
}

size_t CorrecaoDeCampo::PosicoesDaMascara() const
{
    const std::string mascara = Mascara();
    return static_cast<size_t>(std::count(mascara.begin(), mascara.end(), '9'));
}

// An amount of zero gives an empty text, so DeLinha then treats the field as empty. For a mask,
// the digits fill the '9's from the left and '_' takes the rest: "0102" in a date becomes
// "01/02/____".
std::string CorrecaoDeCampo::Exibido(const std::string &guardado) const
{
    if (m_campo.tipo == TipoDeCampo::Moeda)
        return guardado.empty() || Centavos(guardado) == 0 ? std::string() : ValorGravado(guardado);
    if (!Mascarado() || guardado.empty())
        return guardado;
    std::string exibido = Mascara();
    size_t digito = 0;
    for (char &c : exibido)
        if (c == '9')
            c = digito < guardado.size() ? guardado[digito++] : '_';
    return exibido;
}

std::optional<std::string> CorrecaoDeCampo::Guardado(const std::string &exibido) const
{
    if (!Mascarado())
        return exibido;
    const std::string digitos = SoDigitos(exibido);
    const size_t posicoes = PosicoesDaMascara();
    // A mask with no digit at all is an empty value; only one filled in part has none. With eight
    // positions, "01/02/____" has four digits and is refused.
    if (!digitos.empty() && digitos.size() != posicoes)
        return std::nullopt;
    return digitos;
}

bool CorrecaoDeCampo::Plausivel(const std::string &texto) const
{
    switch (m_campo.tipo) {
    case TipoDeCampo::Moeda: {
        if (texto.empty())
            return true;
        // The minus is set aside for the checks of form, while Centavos below gets the text with
        // its sign. A minus alone leaves nothing here and is refused.
        const std::string numero = texto.front() == '-' ? texto.substr(1) : texto;
        const auto virgula = numero.find(',');
        if (numero.empty()
            || !std::all_of(numero.begin(), numero.end(),
                            [](char c) { return Digito(c) || c == ',' || c == '.'; })
            || numero.front() == ',' || std::count(numero.begin(), numero.end(), ',') > 1)
            return false;
        // With no comma, virgula is npos and the whole number is taken. Dots are dropped, so
        // "1.234,5" has four integer digits.
        const std::string inteiro = SoDigitos(numero.substr(0, virgula));
        return inteiro.size() <= (m_campo.maiorValor ? 11U : 9U)
            && std::abs(Centavos(texto)) <= m_campo.maximo
            && (virgula == std::string::npos
                || numero.size() - virgula - 1 <= static_cast<size_t>(m_campo.casas));
    }
    case TipoDeCampo::Linha:
    case TipoDeCampo::Memo: {
        // A name's first word has two letters at least, and no letter comes three times in a row.
        const size_t primeira = texto.find(' ');
        // The comparison is of characters of any kind, so three equal digits in a row are refused
        // too.
        for (size_t i = 2; i < texto.size(); ++i)
            if (texto[i] == texto[i - 1] && texto[i] == texto[i - 2])
                return false;
        // Lengths are counted in bytes. The limit of 40 or 60 holds along with the field's own
        // tamanho, where 0 means that the field sets none.
        return !texto.empty() && texto.front() != ' ' && texto.back() != ' '
            && texto.find("  ") == std::string::npos
            && (primeira == std::string::npos ? texto.size() : primeira) >= 2
            && texto.size() <= (m_campo.tipo == TipoDeCampo::Linha ? 40U : 60U)
            && (m_campo.tamanho == 0 || texto.size() <= m_campo.tamanho);
    }
    case TipoDeCampo::Codigo:
    case TipoDeCampo::CodigoNumerico:
        return !texto.empty() && SoDigitos(texto) == texto;
    case TipoDeCampo::Numero:
    case TipoDeCampo::Data:
        // The round trip tells a short value: Exibido leaves '_' in the positions without a digit,
        // and Guardado then counts too few digits and gives none.
        if (Mascarado())
            return Guardado(Exibido(texto)).has_value() && !texto.empty();
        return !texto.empty() && SoDigitos(texto) == texto
            && (m_campo.tamanho == 0 || texto.size() <= m_campo.tamanho);
    case TipoDeCampo::Escolha:
    case TipoDeCampo::Janela:
        return false;
    }
    return false;
}

Correcao CorrecaoDeCampo::Sortear(const std::string &guardado, const std::string &novo,
                                  const std::optional<std::string> &copiado)
{
    if (Mascarado())
        return DeMascara(guardado, novo, copiado);
    // DeLinha gets the shown text, but the text it returns is set against guardado below, so
    // Escape is drawn only where keys were pressed and the outcome differs from the value kept.
    Correcao correcao = DeLinha(Exibido(guardado), novo, copiado);
    // A money field gives its correction up by Escape: it shows, and keeps, the amount it held.
    if (m_campo.tipo == TipoDeCampo::Moeda && !correcao.teclas.Passos().empty() && correcao.texto != guardado
        && m_sorteio.Chance(1, 10)) {
        correcao.teclas.Tecla("Escape");
        correcao.texto = guardado;
    }
    return correcao;
}

std::string CorrecaoDeCampo::Final(const std::string &mantido)
{
    if (m_campo.tipo == TipoDeCampo::Linha || m_campo.tipo == TipoDeCampo::Memo)
        return m_sorteio.Chance(1, 3) ? std::string() : " " + m_sorteio.Palavras(1, 1);
    std::string final;
    // Counts the decimals already kept, so that the digits added stay within casas: "12,3" has
    // one, and with two casas at most one more is typed. Without a comma the count is -1, which
    // sets that case apart from "12,", where it is 0.
    const auto virgula = mantido.find(',');
    const long long decimais
        = virgula == std::string::npos ? -1 : static_cast<long long>(mantido.size() - virgula - 1);
    const auto digitos = [this](long long quantos) {
        std::string texto;
        for (long long i = 0; i < quantos; ++i)
            texto += static_cast<char>('0' + m_sorteio.Entre(0, 9));
        return texto;
    };
    if (decimais >= 0)
        return digitos(m_sorteio.Entre(0, m_campo.casas - decimais));
    // Up to three more integer digits, then one time in three a comma with at least one decimal,
    // so no comma is left hanging at the end.
    final = digitos(m_sorteio.Entre(0, 3));
    if (m_campo.casas > 0 && m_sorteio.Chance(1, 3))
        final += "," + digitos(m_sorteio.Entre(1, m_campo.casas));
    return final;
}

std::string CorrecaoDeCampo::Inicial()
{
    if (m_campo.tipo == TipoDeCampo::Linha || m_campo.tipo == TipoDeCampo::Memo)
        return m_sorteio.Palavras(1, 1) + " ";
    // Starting from 1 keeps a zero from being put at the front of the text.
    return std::to_string(m_sorteio.Entre(1, 9));
}

Correcao CorrecaoDeCampo::DeLinha(const std::string &exibido, const std::string &novo,
                                  const std::optional<std::string> &copiado)
{
    enum Forma {
        PorCima,
        FimEApagar,
        InicioEDelete,
        AntesDoInicio,
        ShiftEnd,
        ShiftHome,
        ApagarTudo,
        Colar,
        ColarDepois
    };
    const bool texto = m_campo.tipo == TipoDeCampo::Linha || m_campo.tipo == TipoDeCampo::Memo;
    const bool numero = m_campo.tipo == TipoDeCampo::Numero || m_campo.tipo == TipoDeCampo::Codigo
        || m_campo.tipo == TipoDeCampo::CodigoNumerico;
    // Nothing is typed before a minus, and a minus is not deleted.
    const bool negativo = !exibido.empty() && exibido.front() == '-';
    const bool umaLinha = m_campo.tipo != TipoDeCampo::Memo || exibido.size() <= UmaLinhaDeDescricao;
    std::vector<Forma> formas = {PorCima};
    // Entre(1, tamanho) needs at least one character to delete, so the forms that delete by count
    // are left out for an empty field.
    if (!exibido.empty())
        formas.push_back(FimEApagar);
    if (umaLinha) {
        // The three selection forms share one case that draws among them again. Listing all three
        // gives the group three shares, so each stays as likely as any other form.
        formas.insert(formas.end(), {ShiftEnd, ShiftHome, ApagarTudo});
        if (!exibido.empty() && !negativo)
            formas.push_back(InicioEDelete);
        // This form makes the text longer, so numbers and codes do not get it.
        if (!numero && !negativo)
            formas.push_back(AntesDoInicio);
    }
    if (copiado) {
        formas.push_back(Colar);
        if (texto && !exibido.empty())
            formas.push_back(ColarDepois);
    }
    Correcao correcao;
    Roteiro &teclas = correcao.teclas;
    const long long tamanho = static_cast<long long>(exibido.size());
    switch (m_sorteio.Um(formas)) {
    case PorCima:
        teclas.Digitar(novo);
        // An empty novo presses no key, and the selected text stays.
        correcao.texto = novo.empty() ? exibido : novo;
        break;
    case FimEApagar: {
        // A number is typed again whole after its digits are gone; a code only its last ones; a minus
        // stays.
        const long long apagados = m_campo.tipo == TipoDeCampo::Numero
            ? tamanho
            : m_sorteio.Entre(1, tamanho - (negativo && tamanho > 1 ? 1 : 0));
        const std::string mantido = exibido.substr(0, static_cast<size_t>(tamanho - apagados));
        // A code takes from novo only what lies past the kept part: "1234" less two digits keeps
        // "12", and novo "5678" adds "78", giving "1278". The min keeps substr within novo when
        // novo is the shorter, and then nothing is typed.
        const std::string final
            = numero ? novo.substr(std::min(novo.size(), mantido.size())) : Final(mantido);
        teclas.Tecla("End");
        teclas.Tecla("BackSpace", static_cast<int>(apagados));
        teclas.Digitar(final);
        correcao.texto = mantido + final;
        break;
    }
    case InicioEDelete: {
        long long apagados = m_campo.tipo == TipoDeCampo::Numero ? tamanho : m_sorteio.Entre(1, tamanho);
        // A money text never starts with its comma, not even between two keys: the field would refuse it.
        while (m_campo.tipo == TipoDeCampo::Moeda && apagados < tamanho
               && !Digito(exibido[static_cast<size_t>(apagados)]))
            --apagados;
        const std::string mantido = exibido.substr(static_cast<size_t>(apagados));
        // The mirror of FimEApagar: with "34" kept of "1234", novo "5678" gives its first two
        // digits, and the text becomes "5634".
        const std::string inicial
            = numero ? novo.substr(0, novo.size() - std::min(novo.size(), mantido.size())) : Inicial();
        teclas.Tecla("Home");
        teclas.Tecla("Delete", static_cast<int>(apagados));
        teclas.Digitar(inicial);
        correcao.texto = inicial + mantido;
        break;
    }
    case AntesDoInicio: {
        const std::string inicial = Inicial();
        teclas.Tecla("Home");
        teclas.Digitar(inicial);
        correcao.texto = inicial + exibido;
        break;
    }
    case ShiftEnd:
    case ShiftHome:
    case ApagarTudo: {
        const Forma forma = m_sorteio.Um(std::vector<Forma> {ShiftEnd, ShiftHome, ApagarTudo});
        teclas.Tecla(forma == ShiftHome ? "End" : "Home");
        teclas.Tecla(forma == ShiftHome ? "Shift+Home" : "Shift+End");
        if (forma == ApagarTudo)
            teclas.Tecla(m_sorteio.Chance(1, 2) ? "Delete" : "BackSpace");
        teclas.Digitar(novo);
        // The selection typed over with nothing is left as it was.
        correcao.texto = novo.empty() && forma != ApagarTudo ? exibido : novo;
        break;
    }
    case Colar:
        teclas.Tecla("Ctrl+V");
        correcao.texto = *copiado;
        break;
    case ColarDepois:
        teclas.Tecla("End");
        teclas.Digitar(" ");
        teclas.Tecla("Ctrl+V");
        correcao.texto = exibido + " " + *copiado;
        break;
    }
    return correcao;
}

Correcao CorrecaoDeCampo::DeMascara(const std::string &guardado, const std::string &novo,
                                    const std::optional<std::string> &copiado)
{
    enum Forma { PorCima, HomePorCima, HomeInicio, FimEApagar, Selecionar, ApagarTudo, Colar };
    std::vector<Forma> formas = {PorCima, HomePorCima, Selecionar, ApagarTudo};
    const size_t posicoes = PosicoesDaMascara();
    // The two forms that join old and new digits cut both texts at the same position, so both must
    // fill the mask.
    const bool inteiro = guardado.size() == posicoes && novo.size() == posicoes;
    if (inteiro)
        formas.insert(formas.end(), {HomeInicio, FimEApagar});
    if (copiado)
        formas.push_back(Colar);
    Correcao correcao;
    Roteiro &teclas = correcao.teclas;
    // Holds for the forms that type novo whole; the others set their own text below.
    correcao.texto = novo;
    switch (m_sorteio.Um(formas)) {
    case PorCima:
        teclas.Digitar(novo);
        break;
    case HomePorCima:
        teclas.Tecla("Home");
        teclas.Digitar(novo);
        break;
    case HomeInicio: {
        // Stops one short of the whole mask, so at least one old digit stays. With four typed,
        // "01022024" and novo "15031999" give "15032024".
        const auto digitados = static_cast<size_t>(m_sorteio.Entre(1, static_cast<long long>(posicoes) - 1));
        teclas.Tecla("Home");
        teclas.Digitar(novo.substr(0, digitados));
        correcao.texto = novo.substr(0, digitados) + guardado.substr(digitados);
        break;
    }
    case FimEApagar: {
        // Counted in digits, without the mask's separators. Three deleted from "01022024" keep
        // "01022", and novo "15031999" adds "999".
        const auto apagados = static_cast<size_t>(m_sorteio.Entre(1, static_cast<long long>(posicoes)));
        teclas.Tecla("End");
        teclas.Tecla("BackSpace", static_cast<int>(apagados));
        teclas.Digitar(novo.substr(posicoes - apagados));
        correcao.texto = guardado.substr(0, posicoes - apagados) + novo.substr(posicoes - apagados);
        break;
    }
    case Selecionar: {
        const bool doFim = m_sorteio.Chance(1, 2);
        teclas.Tecla(doFim ? "End" : "Home");
        teclas.Tecla(doFim ? "Shift+Home" : "Shift+End");
        teclas.Digitar(novo);
        break;
    }
    case ApagarTudo:
        teclas.Tecla("Home");
        teclas.Tecla("Shift+End");
        teclas.Tecla(m_sorteio.Chance(1, 2) ? "Delete" : "BackSpace");
        teclas.Digitar(novo);
        break;
    case Colar:
        teclas.Tecla("Ctrl+V");
        correcao.texto = *copiado;
        break;
    }
    return correcao;
}

} // namespace zirk::caixapreta
