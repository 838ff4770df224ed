/*
 * Turns captions and value readings, given one by one or as a table of LinhaDeValor, into finished
 * report lines. The chained methods add to m_linhas in call order, which is the order Linhas()
 * returns; the table form of Acrescentar filters the rows through NoRelatorio and sends each to
 * the method for its type. Money passes through Ler, which turns it into text at once, so the
 * stored lines hold no reading to run later. EmPares and the static Titulo build separate bands
 * and leave m_linhas alone.
 */
#include "printing/declaration/QuadroDeValores.h"

#include "model/common/Formatador.h"

#include <algorithm>
#include <exception>
#include <utility>

namespace zirk {

using namespace relatorio;

namespace {

// The caption takes what the value leaves, in a smaller type so that the long legal captions fit one
// line; one that still does not fit wraps instead of running under the value.
constexpr double LarguraDoRotulo = 85;
constexpr double TamanhoDoRotulo = 7;

Celula TextoDoValor(const QuadroDeValores::Leitura &valor)
{
    // The value starts at 85, just where the caption's width ends, and is set right in the space
    // up to the margin, so amounts line up whatever the caption's length.
    return Celula::Rotulo(QuadroDeValores::Ler(valor)).Em(LarguraDoRotulo).AteOFim().Direita();
}

} // namespace

QuadroDeValores &QuadroDeValores::Item(std::string rotulo, Leitura valor)
{
    // The reading runs inside this call and only its text is kept. What it captures need not
    // outlive the call, and a later change of the value does not reach the box.
    m_linhas.push_back(Linha {
        Celula::Rotulo(std::move(rotulo)).Tamanho(TamanhoDoRotulo).Quebrando().Largura(LarguraDoRotulo),
        TextoDoValor(valor)});
    return *this;
}

QuadroDeValores &QuadroDeValores::Item(std::string rotulo, std::string continuacao, Leitura valor)
{
    // The amount stands beside the first caption line. The continuation is a row with a caption
    // cell alone, so the value is neither read nor printed twice.
    Item(std::move(rotulo), std::move(valor));
    m_linhas.push_back(Linha {Celula::Rotulo(std::move(continuacao))
                                  .Tamanho(TamanhoDoRotulo)
                                  .Quebrando()
                                  .Largura(LarguraDoRotulo)});
    return *this;
}

QuadroDeValores &QuadroDeValores::Total(Leitura valor, std::string rotulo)
{
    // Bold is set on both cells but the rule belongs to the row. The caption keeps the default
    // size and is not told to wrap, unlike Item's, so it should be short.
    m_linhas.push_back(Linha {Celula::Rotulo(std::move(rotulo)).Negrito().Largura(LarguraDoRotulo),
                              TextoDoValor(valor).Negrito()}
                           .ReguaAcima());
    return *this;
}

QuadroDeValores &QuadroDeValores::Titulo(std::string titulo)
{
    m_linhas.push_back(Linha {Celula::Rotulo(std::move(titulo)).Negrito().AteOFim()});
    return *this;
}

// Uses the same positions as Item, so counts and amounts share the right edge; the text is already
// formed and does not go through Ler.
QuadroDeValores &QuadroDeValores::Texto(std::string rotulo, std::string texto)
{
    m_linhas.push_back(Linha {
        Celula::Rotulo(std::move(rotulo)).Tamanho(TamanhoDoRotulo).Quebrando().Largura(LarguraDoRotulo),
        Celula::Rotulo(std::move(texto)).Em(LarguraDoRotulo).AteOFim().Direita()});
    return *this;
}

QuadroDeValores &QuadroDeValores::Acrescentar(const Banda &linhas)
{
    m_linhas.insert(m_linhas.end(), linhas.begin(), linhas.end());
    return *this;
}

// For a value row the order of the tests matters. EmLinhaNoRelatorio wins and sets caption and
// text side by side; next a row with a texto function prints that text; only then is money read,
// with a split caption if it has several lines.
QuadroDeValores &QuadroDeValores::Acrescentar(const TabelaDeValores &tabela,
                                              const std::function<Banda(const LinhaDeValor &)> &banco)
{
    using L = LinhaDeValor;
    for (const L *linha : NoRelatorio(tabela)) {
        // A caption of several lines is split once: with "ab\ncd" the first entry is "ab" and
        // substr(2 + 1) gives "cd". This needs the first entry to be the start of rotulo, followed
        // by one separator character. Further lines stay together in the continuation cell.
        const std::vector<std::string> rotulo = linha->LinhasNoRelatorio();
        // A bank row prints nothing when no banco function was given. Title rows do not get this
        // far, as NoRelatorio drops them; lists and rules do, and add no line.
        switch (linha->tipo) {
        case L::Tipo::Cabeca:
            Titulo(linha->rotulo);
            break;
        case L::Tipo::Valor:
            if (linha->Tem(L::EmLinhaNoRelatorio))
                Acrescentar(
                    Banda {Linha {linha->Tem(L::SimplesNoRelatorio) ? Celula::Rotulo(linha->rotulo)
                                                                    : Celula::Rotulo(linha->rotulo).Negrito(),
                                  Celula::Rotulo(linha->texto ? linha->texto() : "").AteOFim()}});
            else if (linha->texto)
                Texto(linha->rotulo, linha->texto());
            else if (rotulo.size() > 1)
                Item(rotulo[0], linha->rotulo.substr(rotulo[0].size() + 1), ValorNoRelatorio(*linha));
            else
                Item(linha->rotulo, ValorNoRelatorio(*linha));
            break;
        case L::Tipo::Total:
            Total(ValorNoRelatorio(*linha), linha->rotulo);
            break;
        case L::Tipo::Branco:
            Acrescentar(Banda {Linha {Celula::Rotulo("")}});
            break;
        case L::Tipo::Banco:
            if (banco)
                Acrescentar(banco(*linha));
            break;
        case L::Tipo::Lista:
        case L::Tipo::Regua:
        case L::Tipo::Tracejado:
        case L::Tipo::Titulo:
            break;
        }
    }
    return *this;
}

// The result points into tabela, so the table must outlive it and keep its rows unchanged
// meanwhile.
std::vector<const LinhaDeValor *> QuadroDeValores::NoRelatorio(const TabelaDeValores &tabela)
{
    std::vector<const LinhaDeValor *> linhas;
    for (const LinhaDeValor &linha : tabela) {
        if (!linha.NoRelatorio() || linha.tipo == LinhaDeValor::Tipo::Titulo)
            continue;
        linhas.push_back(&linha);
        // A flagged row changes places with the printed row before it: A, B, C with B and C
        // flagged becomes B, A after B and B, C, A after C. Dropped rows do not count, and a
        // flagged row that comes first stays where it is.
        if (linha.Tem(LinhaDeValor::AntesNoRelatorio) && linhas.size() > 1)
            std::swap(linhas[linhas.size() - 1], linhas[linhas.size() - 2]);
    }
    return linhas;
}

// Takes the first title row marked for the report. The empty band returned otherwise can be joined
// to other lines without a check.
Banda QuadroDeValores::Titulo(const TabelaDeValores &tabela)
{
    for (const LinhaDeValor &linha : tabela)
        if (linha.tipo == LinhaDeValor::Tipo::Titulo && linha.NoRelatorio())
            return {Linha::Titulo(linha.rotulo, ValoresEmReais)};
    return {};
}

// Row types are not looked at here: each row from NoRelatorio gets a caption and a money value, so
// the table should hold value rows.
Banda QuadroDeValores::EmPares(const TabelaDeValores &tabela)
{
    // The values of a pair's two columns line up with the money at the right margin of the other boxes.
    const auto rotulo = [](const LinhaDeValor &linha) {
        return Celula::Rotulo(linha.rotulo + ": ");
    };
    const auto valor = [](const LinhaDeValor &linha) {
        return Celula::Rotulo(Ler(ValorNoRelatorio(linha))).Direita();
    };
    const std::vector<const LinhaDeValor *> doRelatorio = NoRelatorio(tabela);
    Banda linhas;
    for (auto linha = doRelatorio.begin(); linha != doRelatorio.end(); ++linha) {
        // The flag is read on the following row, after NoRelatorio has reordered them. With A, B,
        // C and both B and C flagged, A and B share a line and C starts the next one, because B is
        // already used up.
        const auto lado = linha + 1;
        if (lado != doRelatorio.end() && (*lado)->Tem(LinhaDeValor::AoLadoNoRelatorio)) {
            // The right half starts at 55 and its caption takes 30, so its value begins at 85, the
            // same place as on an unpaired line. A change of LarguraDoRotulo must be matched here.
            linhas.push_back(Linha {rotulo(**linha).Largura(30), valor(**linha).Largura(15),
                                    rotulo(**lado).Em(55).Largura(30), valor(**lado).AteOFim()});
            linha = lado;
        } else {
            linhas.push_back(Linha {rotulo(**linha).Largura(LarguraDoRotulo), valor(**linha).AteOFim()});
        }
    }
    return linhas;
}

QuadroDeValores::Leitura QuadroDeValores::ValorNoRelatorio(const LinhaDeValor &linha)
{
    if (!linha.Tem(LinhaDeValor::ZeroNoRelatorio))
        return linha.valor;
    // The limit is applied when the reading runs, not here, so a failure still happens inside
    // Ler's try block. A value of -12.5 becomes 0 and 30 stays 30. The reading is captured by copy
    // and does not depend on linha's lifetime.
    return [valor = linha.valor] {
        return std::max(0.0, valor());
    };
}

// An empty std::function also gives an empty text, as calling it throws std::bad_function_call. A
// failed reading thus shows a blank, not a zero that could pass for a real amount.
std::string QuadroDeValores::Ler(const Leitura &valor)
{
    try {
        return Formatador::FormatarValor(valor());
    } catch (const std::exception &) {
        return {};
    }
}

} // namespace zirk
