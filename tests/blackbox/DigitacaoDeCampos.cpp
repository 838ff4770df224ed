#include "DigitacaoDeCampos.h"

#include "Tipista.h"

#include <algorithm>
#include <stdexcept>

namespace zirk::caixapreta {

DigitacaoDeCampos::DigitacaoDeCampos(const FichaDoTipista &ficha, Sorteio &sorteio, Roteiro &roteiro,
                                     AreaDeTransferencia &areaDeTransferencia)
    : m_ficha(ficha)
    , m_sorteio(sorteio)
    , m_roteiro(roteiro)
    , m_copia(areaDeTransferencia)
{
}

std::string DigitacaoDeCampos::Adiante()
{
    return m_sorteio.Chance(1, 3) ? "Return" : "Tab";
}

// Tab into any field that takes typing selects its whole text.
bool DigitacaoDeCampos::Substitui(size_t campo) const
{
    const TipoDeCampo tipo = m_ficha.campos[campo].tipo;
    return tipo != TipoDeCampo::Codigo && tipo != TipoDeCampo::Janela && tipo != TipoDeCampo::Escolha;
}

void DigitacaoDeCampos::Mudar(size_t campo, Valores &item, const std::string &valor)
{
    m_editou = true;
    const bool mudou = item[campo] != valor;
    item[campo] = valor;
    if (mudou && m_ficha.aoMudar)
        m_ficha.aoMudar(campo, item);
}

// Another answer than the one chosen, one the session means: from none, the focus moved to it from the
// button Tab came into and Space; from one, the arrows choose each answer they pass.
void DigitacaoDeCampos::Escolher(size_t campo, Valores &item)
{
    const CampoDaFicha &pergunta = m_ficha.campos[campo];
    const std::vector<std::string> &opcoes = pergunta.opcoes;
    const auto atual = std::find(opcoes.begin(), opcoes.end(), item[campo]);
    std::vector<size_t> outras;
    for (size_t opcao = 0; opcao < opcoes.size(); ++opcao) {
        Valores depois = item;
        depois[campo] = opcoes[opcao];
        if (opcoes.begin() + static_cast<std::ptrdiff_t>(opcao) != atual
            && (!m_ficha.aceito || m_ficha.aceito(campo, depois)))
            outras.push_back(opcao);
    }
    if (outras.empty())
        return;
    const size_t escolhida = m_sorteio.Um(outras);
    const size_t de
        = atual == opcoes.end() ? pergunta.semEscolha : static_cast<size_t>(atual - opcoes.begin());
    if (escolhida != de)
        m_roteiro.Tecla(escolhida > de ? "Right" : "Left",
                        static_cast<int>(escolhida > de ? escolhida - de : de - escolhida));
    if (atual == opcoes.end())
        m_roteiro.Tecla("Space");
    Mudar(campo, item, opcoes[escolhida]);
}

void DigitacaoDeCampos::DigitarValor(size_t campo, Valores &item, const std::string &valor)
{
    if (m_ficha.campos[campo].tipo == TipoDeCampo::Escolha) {
        Escolher(campo, item);
        return;
    }
    m_roteiro.Digitar(valor);
    if (!valor.empty())
        Mudar(campo, item, valor);
}

void DigitacaoDeCampos::Entrar(size_t campo)
{
    if (m_ficha.aoEntrar)
        m_roteiro.Caixas(m_ficha.aoEntrar(campo));
}

bool DigitacaoDeCampos::SaidaSilenciosa(size_t campo, const Valores &item,
                                        const std::vector<Valores> &outros) const
{
    if (!m_ficha.aoSair)
        return true;
    const Saida saida = m_ficha.aoSair(campo, item, outros);
    return saida.caixas.empty() && !saida.recusada && !saida.apagada;
}

void DigitacaoDeCampos::Sair(size_t campo, const std::string &tecla, Valores &item,
                             const std::vector<Valores> &outros)
{
    m_roteiro.Tecla(tecla);
    if (!m_ficha.aoSair)
        return;
    const Saida saida = m_ficha.aoSair(campo, item, outros);
    // The session types only what the sheet takes, but for its mistakes, which Preencher types.
    if (saida.recusada)
        throw std::logic_error("the session left the field '" + m_ficha.campos[campo].nome
                               + "' with a text its sheet refuses: '" + item[campo] + "'");
    m_roteiro.Caixas(saida.caixas);
    if (saida.apagada)
        item[campo].clear();
}

void DigitacaoDeCampos::Preencher(size_t campo, std::optional<size_t> seguinte, Valores &item,
                                  const std::vector<Valores> &outros, bool comErros)
{
    if (m_ficha.campos[campo].tipo == TipoDeCampo::Escolha) {
        Escolher(campo, item);
        return;
    }
    // After a mistake, and after digits thrown away, something is typed: what the field holds then is
    // no value the session means.
    bool corrigir = false;
    if (comErros && m_sorteio.Chance(1, 4))
        corrigir = Errar(campo, seguinte, item, outros);
    // A text copied from another program that the field refuses pasted: the value held stays, and the
    // person leaves it so (the file must keep it), or selects it to type the value meant over it.
    else if (const std::optional<ColagemRecusada> recusada
             = comErros && m_sorteio.Chance(1, 10) ? Recusada(campo) : std::nullopt) {
        // The step names the value the field keeps, when the person leaves it so.
        const bool fica = Aceito(campo, item, outros) && m_sorteio.Chance(1, 2);
        m_roteiro.Etapa("colagem recusada em " + m_ficha.campos[campo].nome
                        + (fica ? ", fica " + Tipista::Gravado(m_ficha.campos[campo], item[campo]) : ""));
        m_roteiro.Copiar(recusada->texto);
        m_roteiro.Tecla("Ctrl+V");
        m_roteiro.Caixas(recusada->caixas);
        m_copia.reset();
        if (fica)
            return;
        m_roteiro.Teclas({"Home", "Shift+End"});
        corrigir = true;
    }
    // A few digits typed and thrown away: Escape gives the money field back the value it had, selected.
    // The digits were stored in the item as they were typed; only a text typed afresh stores it again.
    else if (comErros && m_ficha.campos[campo].tipo == TipoDeCampo::Moeda && m_sorteio.Chance(1, 8)) {
        m_roteiro.Digitar(m_sorteio.Valor(1, 99999999));
        m_roteiro.Tecla("Escape");
        m_editou = true;
        corrigir = true;
    }
    // A value held is corrected where it stands at times; the text a mistake left is typed over whole.
    if (!corrigir && !item[campo].empty() && m_ficha.campos[campo].tipo != TipoDeCampo::Janela
        && m_sorteio.Chance(1, 2)) {
        Corrigir(campo, item, outros);
        return;
    }
    if (const std::optional<std::string> copiado = Copiado(campo); copiado && m_sorteio.Chance(1, 5)) {
        Valores colado = item;
        colado[campo] = *copiado;
        if (Aceito(campo, colado, outros)) {
            m_roteiro.Tecla("Ctrl+V");
            Mudar(campo, item, *copiado);
            return;
        }
    }
    // A value copied from another program, pasted over what the field holds.
    if (!corrigir && m_sorteio.Chance(1, 10) && ColarDeFora(campo, item, outros))
        return;
    // A value the session means to leave there: one the sheet takes, and something after a mistake.
    const auto admissivel = [&](const std::string &valor) {
        Valores depois = item;
        depois[campo] = valor;
        return (!corrigir || !valor.empty()) && (valor.empty() || Aceito(campo, depois, outros));
    };
    std::string valor = m_ficha.valor(m_sorteio, campo, item, outros);
    for (int tentativa = 0; !admissivel(valor); ++tentativa) {
        if (tentativa == 20)
            throw std::logic_error("the sheet's description draws no value to type in '"
                                   + m_ficha.campos[campo].nome + "'");
        valor = m_ficha.valor(m_sorteio, campo, item, outros);
    }
    // Now and then the largest amount the field holds, and a third decimal struck after it, which the
    // field refuses.
    std::string excedente;
    if (m_ficha.campos[campo].maiorValor && m_sorteio.Chance(1, 6)) {
        valor = m_sorteio.Chance(1, 2) ? "99.999.999.999,99" : "99999999999,99";
        excedente = std::to_string(m_sorteio.Entre(0, 9));
    }
    // Nothing typed leaves the field as it was.
    m_roteiro.Digitar(valor + excedente);
    if (!valor.empty())
        Mudar(campo, item, valor);
    // The Page keys move nothing in a field.
    if (comErros && m_sorteio.Chance(1, 12))
        m_roteiro.Tecla(m_sorteio.Chance(1, 2) ? "PgUp" : "PgDown");
}

// An amount that a sheet stores though its check refuses it (line 06 of the exempt incomes) is left out:
// nothing holds the sheet there. The amounts, and what is typed once the sheet holds, draw from a later
// round of additions than the other refusals, so that a seed kept for a refusal still draws it.
bool DigitacaoDeCampos::TalvezRecusarESair(size_t campo, Valores &item, const std::vector<Valores> &outros,
                                           const std::function<bool(const Valores &)> &admissivel)
{
    const TipoDeCampo tipo = m_ficha.campos[campo].tipo;
    const bool digitavel = Substitui(campo) || tipo == TipoDeCampo::Codigo;
    Sorteio &segura = m_sorteio.Acrescimos(2);
    Sorteio &acrescimos = tipo == TipoDeCampo::Moeda ? segura : m_sorteio.Acrescimos();
    if (item[campo].empty() || !digitavel || !m_ficha.erro || !acrescimos.Chance(1, 8))
        return false;
    const std::optional<std::string> erro = m_ficha.erro(acrescimos, campo, item);
    if (!erro || erro->empty() || (m_ficha.aoDigitar && m_ficha.aoDigitar(campo, *erro)))
        return false;
    Valores comErro = item;
    comErro[campo] = *erro;
    const Saida saida = m_ficha.aoSair ? m_ficha.aoSair(campo, comErro, outros) : Saida {};
    // A refusal that takes the text out lets the focus go on: nothing holds the sheet.
    if (!saida.recusada || saida.apagada || saida.guardada || saida.caixas.empty())
        return false;
    const std::optional<std::string> depois = DepoisDaRecusa(campo, item, outros, admissivel);
    if (!depois)
        return false;
    const bool pelaArvore = segura.Chance(1, 3);
    m_roteiro.Etapa(std::string("recusado e saida ") + (pelaArvore ? "pela arvore" : "pelo comando") + " em "
                    + m_ficha.campos[campo].nome + ", fica "
                    + Tipista::Gravado(m_ficha.campos[campo], *depois));
    m_roteiro.Digitar(*erro);
    if (pelaArvore)
        m_roteiro.ClicarNaArvore();
    else
        m_roteiro.Teclas(m_ficha.sair);
    m_roteiro.Caixas(saida.caixas);
    m_roteiro.Digitar(*depois);
    Mudar(campo, item, *depois);
    m_roteiro.Teclas(m_ficha.sair);
    return true;
}

std::optional<std::string>
DigitacaoDeCampos::DepoisDaRecusa(size_t campo, const Valores &item, const std::vector<Valores> &outros,
                                  const std::function<bool(const Valores &)> &admissivel)
{
    Sorteio &acrescimos = m_sorteio.Acrescimos(2);
    const auto serve = [&](const std::string &valor) {
        Valores depois = item;
        depois[campo] = valor;
        return !valor.empty() && Aceito(campo, depois, outros) && SaidaSilenciosa(campo, depois, outros)
            && (!admissivel || admissivel(depois));
    };
    const bool outro = (!m_ficha.corrigivel || m_ficha.corrigivel(campo)) && acrescimos.Chance(1, 2);
    for (int tentativa = 0; outro && tentativa < 12; ++tentativa)
        if (const std::string valor = m_ficha.valor(acrescimos, campo, item, outros); serve(valor))
            return valor;
    if (serve(item[campo]))
        return item[campo];
    return std::nullopt;
}

bool DigitacaoDeCampos::Aceito(size_t campo, const Valores &item, const std::vector<Valores> &outros) const
{
    if (m_ficha.aceito && !m_ficha.aceito(campo, item))
        return false;
    if (m_ficha.aoDigitar && m_ficha.aoDigitar(campo, item[campo]))
        return false;
    if (!m_ficha.aoSair)
        return true;
    const Saida saida = m_ficha.aoSair(campo, item, outros);
    return !saida.recusada && !saida.apagada;
}

// An amount with its thousands points and its cents, a CNPJ or a CPF with its punctuation where the field
// takes it pasted so, a text as it is.
std::optional<std::string> DigitacaoDeCampos::ComoCopiado(size_t campo, const std::string &valor) const
{
    const CampoDaFicha &destino = m_ficha.campos[campo];
    if (valor.empty())
        return std::nullopt;
    switch (destino.tipo) {
    case TipoDeCampo::Moeda: {
        const long long centavos = Centavos(valor);
        std::string inteiro = std::to_string(std::abs(centavos) / 100);
        for (size_t posicao = inteiro.size(); posicao > 3; posicao -= 3)
            inteiro.insert(posicao - 3, ".");
        const std::string decimais
            = std::to_string(std::abs(centavos) % 100 + 100).substr(1, static_cast<size_t>(destino.casas));
        return (centavos < 0 ? "-" : "") + inteiro + (destino.casas > 0 ? "," + decimais : "");
    }
    case TipoDeCampo::Numero:
        if (!destino.colaPontuado)
            return std::nullopt;
        if (valor.size() == 14)
            return valor.substr(0, 2) + "." + valor.substr(2, 3) + "." + valor.substr(5, 3) + "/"
                + valor.substr(8, 4) + "-" + valor.substr(12);
        if (valor.size() == 11)
            return valor.substr(0, 3) + "." + valor.substr(3, 3) + "." + valor.substr(6, 3) + "-"
                + valor.substr(9);
        return std::nullopt;
    case TipoDeCampo::Linha:
    case TipoDeCampo::Memo:
        return valor;
    default:
        return std::nullopt;
    }
}

std::optional<ColagemRecusada> DigitacaoDeCampos::Recusada(size_t campo)
{
    const CampoDaFicha &destino = m_ficha.campos[campo];
    const auto digitos = [this](size_t quantos) {
        std::string texto;
        for (size_t i = 0; i < quantos; ++i)
            texto += static_cast<char>('0' + m_sorteio.Entre(i == 0 ? 1 : 0, 9));
        return texto;
    };
    switch (destino.tipo) {
    case TipoDeCampo::Moeda: {
        const std::string valor = ComoCopiado(campo, m_sorteio.Valor(1, 99999999)).value_or("1,00");
        std::vector<ColagemRecusada> recusadas
            = {{"R$ " + valor, {}},
               {"+" + valor, {}},
               {digitos(1) + "E" + std::to_string(m_sorteio.Entre(2, 99)), {}},
               {"1" + digitos(11), {}}};
        if (!destino.negativos)
            recusadas.push_back({"-" + valor, {{"Valor negativo"}}});
        return m_sorteio.Um(recusadas);
    }
    case TipoDeCampo::Numero: {
        const size_t posicoes = destino.mascara.empty()
            ? (destino.colaPontuado ? 14 : 0)
            : static_cast<size_t>(std::count(destino.mascara.begin(), destino.mascara.end(), '9'));
        if (posicoes == 0)
            return std::nullopt;
        if (m_sorteio.Chance(1, 2))
            return ColagemRecusada {digitos(posicoes + static_cast<size_t>(m_sorteio.Entre(1, 4))), {}};
        return ColagemRecusada {digitos(posicoes - 1) + "X", {}};
    }
    case TipoDeCampo::Data:
        return ColagemRecusada {digitos(2) + "/" + digitos(2) + "/20X" + digitos(1), {}};
    default:
        return std::nullopt;
    }
}

bool DigitacaoDeCampos::ColarDeFora(size_t campo, Valores &item, const std::vector<Valores> &outros)
{
    const std::string valor = m_ficha.valor(m_sorteio, campo, item, outros);
    std::optional<std::string> copiado = ComoCopiado(campo, valor);
    Valores colado = item;
    colado[campo] = valor;
    if (!copiado || !Aceito(campo, colado, outros))
        return false;
    // Words copied from two lines, or two cells of a spreadsheet, come into one line with a blank
    // between them.
    const TipoDeCampo tipo = m_ficha.campos[campo].tipo;
    if ((tipo == TipoDeCampo::Linha || tipo == TipoDeCampo::Memo) && copiado->find(' ') != std::string::npos
        && m_sorteio.Chance(1, 2))
        copiado->replace(copiado->find(' '), 1, m_sorteio.Um(std::vector<std::string> {"\n", "\r\n", "\t"}));
    m_roteiro.Etapa("colado de outro programa em " + m_ficha.campos[campo].nome + " = "
                    + Tipista::Gravado(m_ficha.campos[campo], valor));
    m_roteiro.Copiar(*copiado);
    m_roteiro.Tecla("Ctrl+V");
    m_copia = TextoCopiado {m_ficha.campos[campo], valor};
    Mudar(campo, item, valor);
    return true;
}

std::optional<std::string> DigitacaoDeCampos::Copiado(size_t campo) const
{
    if (!m_copia)
        return std::nullopt;
    const CampoDaFicha &destino = m_ficha.campos[campo];
    const auto texto = [](TipoDeCampo tipo) {
        return tipo == TipoDeCampo::Linha || tipo == TipoDeCampo::Memo;
    };
    // An amount's text keeps the decimals of the field it came from, which a field of other decimals
    // refuses pasted as it refuses them typed.
    const bool mesmoTipo = m_copia->campo.tipo == destino.tipo && m_copia->campo.mascara == destino.mascara
        && m_copia->campo.colaPontuado == destino.colaPontuado && m_copia->campo.casas == destino.casas;
    if ((!mesmoTipo && !(texto(m_copia->campo.tipo) && texto(destino.tipo))) || !Substitui(campo))
        return std::nullopt;
    // A loss copied is pasted only where a loss is taken: elsewhere it is the mistake told as
    // "Valor negativo", which the session makes on purpose alone.
    if (destino.tipo == TipoDeCampo::Moeda && !destino.negativos && m_copia->texto.starts_with('-'))
        return std::nullopt;
    if (!CorrecaoDeCampo(destino, m_sorteio).Plausivel(m_copia->texto))
        return std::nullopt;
    return m_copia->texto;
}

void DigitacaoDeCampos::TalvezCopiar(size_t campo, const Valores &item)
{
    const CampoDaFicha &origem = m_ficha.campos[campo];
    if (!Substitui(campo) || !m_sorteio.Chance(1, 8))
        return;
    const CorrecaoDeCampo correcao(origem, m_sorteio);
    const std::string exibido = correcao.Exibido(item[campo]);
    if (exibido.empty())
        return;
    m_roteiro.Tecla("Ctrl+C");
    m_copia = TextoCopiado {origem, correcao.Guardado(exibido).value_or(item[campo])};
}

void DigitacaoDeCampos::Corrigir(size_t campo, Valores &item, const std::vector<Valores> &outros,
                                 const std::function<bool(const Valores &)> &admissivel)
{
    if (m_ficha.corrigivel && !m_ficha.corrigivel(campo))
        return;
    if (m_ficha.campos[campo].tipo == TipoDeCampo::Escolha) {
        Escolher(campo, item);
        return;
    }
    CorrecaoDeCampo correcao(m_ficha.campos[campo], m_sorteio);
    for (int tentativa = 0; tentativa < 12; ++tentativa) {
        const std::string novo = m_ficha.valor(m_sorteio, campo, item, outros);
        const Correcao feita = correcao.Sortear(item[campo], novo, Copiado(campo));
        Valores depois = item;
        depois[campo] = feita.texto;
        if (!correcao.Plausivel(feita.texto) && !(feita.texto.empty() && item[campo].empty()))
            continue;
        if (!Aceito(campo, depois, outros) || (admissivel && !admissivel(depois)))
            continue;
        m_roteiro.Etapa("correcao de " + m_ficha.campos[campo].nome + " = "
                        + Tipista::Gravado(m_ficha.campos[campo], feita.texto));
        m_roteiro.Acrescentar(feita.teclas);
        Mudar(campo, item, feita.texto);
        return;
    }
}

std::optional<std::string> DigitacaoDeCampos::ErroNovo(size_t campo, const Valores &item)
{
    if (!m_ficha.erro)
        return std::nullopt;
    for (int tentativa = 0; tentativa < 5; ++tentativa) {
        const std::optional<std::string> erro = m_ficha.erro(m_sorteio, campo, item);
        if (!erro)
            return std::nullopt;
        if (!m_errosDaVisita[campo].contains(*erro))
            return erro;
    }
    return std::nullopt;
}

// A text the sheet tells in a box, as it is typed or as the field is left. A refusal gives the focus back
// to the field; a warning lets it go on, and the person comes back to the field by Shift+Tab (only where
// Tab stays in the item, and the field it reached can be left again without a box). The correction is
// typed by Preencher.
bool DigitacaoDeCampos::Errar(size_t campo, std::optional<size_t> seguinte, Valores &item,
                              const std::vector<Valores> &outros)
{
    const std::optional<std::string> erro = ErroNovo(campo, item);
    if (!erro)
        return false;
    Valores comErro = item;
    comErro[campo] = *erro;
    const std::optional<CaixaPrevista> aoDigitar
        = m_ficha.aoDigitar ? m_ficha.aoDigitar(campo, *erro) : std::nullopt;
    const Saida saida = m_ficha.aoSair ? m_ficha.aoSair(campo, comErro, outros) : Saida {};
    if (!aoDigitar && saida.caixas.empty())
        throw std::logic_error("the mistake '" + *erro + "' in '" + m_ficha.campos[campo].nome
                               + "' shows no box");
    Valores depois = comErro;
    if (saida.apagada)
        depois[campo].clear();
    if (!aoDigitar && !saida.recusada && (!seguinte || !SaidaSilenciosa(*seguinte, depois, outros)))
        return false;
    m_errosDaVisita[campo].insert(*erro);
    // A field left blank that holds a value is emptied first.
    if (erro->empty() && !item[campo].empty())
        m_roteiro.Teclas({"Home", "Shift+End", "Delete"});
    m_roteiro.Digitar(*erro);
    m_editou = m_editou || !erro->empty() || !item[campo].empty();
    if (aoDigitar) {
        m_roteiro.Caixa(*aoDigitar);
        return true;
    }
    m_roteiro.Tecla(Adiante());
    m_roteiro.Caixas(saida.caixas);
    if (saida.recusada)
        return true;
    item = depois;
    Entrar(*seguinte);
    m_roteiro.Tecla("Shift+Tab");
    Entrar(campo);
    return true;
}

} // namespace zirk::caixapreta
