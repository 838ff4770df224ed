// The rural activity's sheets in Brazil and abroad.
#include "FichasDoTipista.h"
#include "PecasDasFichas.h"
#include "Sorteio.h"
#include "model/rural/IdentificacaoAR.h"

#include <algorithm>

namespace zirk::caixapreta::FichasDoTipista {

// The twelve months' receipts and expenses. The import of the rural cash book is offered as the sheet
// opens while it holds no value, and turned down.
FichaDoTipista ReceitasRurais(const Declarante &)
{
    FichaDoTipista ficha;
    ficha.nome = "ReceitasRurais";
    ficha.forma = Forma::Grade;
    ficha.abrir = FichaRural(false, ReceitasAR);
    ficha.sair = Ficha(0);
    ficha.caminho = "ATIVIDADERURAL_BRASIL/RDsAR";
    ficha.item = "RDAR";
    ficha.linhas = 12;
    ficha.campos = {{"Receita bruta", "ReceitaBrutaMensal"}, {"Despesas", "DespesaCusteioInvestimento"}};
    ficha.inicioDaGrade = {"Ctrl+Home"};
    ficha.aoAbrir = [](const std::vector<Valores> &grade) -> std::vector<CaixaPrevista> {
        if (ComValores(grade))
            return {};
        return {{"Importação de dados de Atividade Rural", {"Escape"}}};
    };
    ficha.valorDaCelula = [](Sorteio &sorteio, size_t, size_t, const std::vector<Valores> &) {
        return sorteio.Chance(1, 6) ? std::string("0") : sorteio.Valor(1, 5000000);
    };
    // The longest value where it leaves the balance as it was: an expense, which makes the year's result
    // a loss, never a tax.
    ficha.maiorDaCelula = [](Sorteio &sorteio, size_t, size_t coluna,
                             const std::vector<Valores> &) -> std::optional<std::string> {
        if (coluna != 1)
            return std::nullopt;
        return sorteio.Valor(1000000000000, 9999999999999);
    };
    ficha.recusaDaCelula = [](size_t, size_t, const std::string &texto,
                              const std::vector<Valores> &) -> std::optional<CaixaPrevista> {
        if (SemNumero(texto))
            return CaixaPrevista {ValorInvalido};
        return std::nullopt;
    };
    return ficha;
}

namespace {

enum { Inicial, Aquisicoes, Nascidos, Perdas, Vendas };

// The herd's stock at the end of the year, in hundredths of a head, with one count changed.
long long EstoqueFinal(const Valores &especie, size_t coluna, long long valor)
{
    long long contagens[5];
    for (size_t i = 0; i < 5; ++i)
        contagens[i] = i == coluna ? valor : Centavos(especie[i]);
    return contagens[Inicial] + contagens[Aquisicoes] + contagens[Nascidos] - contagens[Perdas]
        - contagens[Vendas];
}

// A count as a person types it: up to eight whole digits, with thousands points or without, and at times
// a fraction.
std::string Contagem(Sorteio &sorteio, long long centesimos)
{
    const std::string inteiro = std::to_string(centesimos / 100);
    std::string texto;
    if (sorteio.Chance(1, 2))
        for (size_t i = 0; i < inteiro.size(); ++i) {
            if (i > 0 && (inteiro.size() - i) % 3 == 0)
                texto += '.';
            texto += inteiro[i];
        }
    else
        texto = inteiro;
    if (centesimos % 100 != 0)
        texto += "," + std::to_string(centesimos % 100 / 10) + std::to_string(centesimos % 10);
    return texto;
}

// A count of up to as many whole digits as drawn, from one to eight, so that large herds come as often as
// small ones; whole heads mostly.
long long CentesimosAte(Sorteio &sorteio, long long maximo)
{
    long long teto = 1;
    for (long long digitos = sorteio.Entre(1, 8); digitos > 0; --digitos)
        teto *= 10;
    long long centesimos = sorteio.Entre(0, teto - 1) * 100;
    if (sorteio.Chance(1, 6))
        centesimos += sorteio.Entre(1, 99);
    return std::min(centesimos, maximo);
}

} // namespace

// Five species, each with its opening stock, purchases, births, losses and sales; the losses and the sales
// never pass what the stock, the purchases and the births give, whichever count is typed last.
FichaDoTipista Rebanho(const Declarante &)
{
    FichaDoTipista ficha;
    ficha.nome = "Rebanho";
    ficha.forma = Forma::Grade;
    ficha.abrir = FichaRural(false, RebanhoAR);
    ficha.sair = Ficha(0);
    ficha.caminho = "ATIVIDADERURAL_BRASIL/RebanhosAR";
    ficha.item = "RebanhoAR";
    ficha.linhas = 5;
    ficha.campos = {{"Estoque inicial", "EstoqueInicial"},
                    {"Aquisições no ano", "Aquisicoes"},
                    {"Nascidos no ano", "Nascidos"},
                    {"Consumo e perdas", "ConsumosPerdas"},
                    {"Vendas no ano", "Vendas"}};
    ficha.inicioDaGrade = {"Ctrl+Home"};
    constexpr long long Maior = 9999999999;
    ficha.valorDaCelula
        = [](Sorteio &sorteio, size_t linha, size_t coluna, const std::vector<Valores> &grade) {
              const Valores &especie = grade[linha];
              // What the other counts leave for this one: the least a stock count can be, the most an
              // outgoing one can.
              const long long sobra = EstoqueFinal(especie, coluna, 0);
              if (coluna >= Perdas)
                  return Contagem(sorteio, CentesimosAte(sorteio, sobra));
              return Contagem(sorteio, std::max(CentesimosAte(sorteio, Maior), -sobra));
          };
    ficha.erroDaCelula = [](Sorteio &sorteio, size_t linha, size_t coluna,
                            const std::vector<Valores> &grade) -> std::optional<std::string> {
        const long long sobra = EstoqueFinal(grade[linha], coluna, 0);
        // A comma alone is no mistake: the cell stores it as zero.
        if (sorteio.Chance(1, 3))
            return std::nullopt;
        if (coluna >= Perdas && sobra / 100 < Maior / 100)
            return Contagem(sorteio,
                            sorteio.Entre(sobra / 100 + 1, std::min(Maior / 100, sobra / 100 + 1000)) * 100);
        if (coluna < Perdas && sobra < 0)
            return Contagem(sorteio, sorteio.Entre(0, -sobra - 1));
        return std::nullopt;
    };
    ficha.recusaDaCelula = [](size_t linha, size_t coluna, const std::string &texto,
                              const std::vector<Valores> &grade) -> std::optional<CaixaPrevista> {
        if (SemNumero(texto))
            return CaixaPrevista {ValorInvalido};
        if (EstoqueFinal(grade[linha], coluna, Centavos(texto)) < 0)
            return CaixaPrevista {"O total de consumo/perdas mais vendas"};
        return std::nullopt;
    };
    // A count of eight whole digits where the stock grows; the outgoing counts stay within the stock.
    ficha.inteirosDaCelula = 8;
    ficha.maiorDaCelula = [](Sorteio &sorteio, size_t linha, size_t coluna,
                             const std::vector<Valores> &grade) -> std::optional<std::string> {
        if (coluna >= Perdas)
            return std::nullopt;
        const long long oito = sorteio.Entre(10000000, 99999999) * 100 + sorteio.Entre(0, 99);
        return Contagem(sorteio, std::max(oito, -EstoqueFinal(grade[linha], coluna, 0)));
    };
    return ficha;
}

namespace {

std::string RaizRural(bool exterior)
{
    return exterior ? "ATIVIDADERURAL_EXTERIOR" : "ATIVIDADERURAL_BRASIL";
}

const std::vector<std::string> &Paises()
{
    static const std::vector<std::string> paises
        = {"013", "023", "063", "069", "072", "087", "097", "160", "190", "232",
           "249", "275", "386", "399", "493", "586", "607", "628", "845", "850"};
    return paises;
}

const std::vector<std::string> PaisesInexistentes = {"014", "106", "999", "500", "002"};

// A property's number at the tax authority: seven digits and the check digit the program's own rule takes.
std::string NumeroDVN(Sorteio &sorteio)
{
    for (;;) {
        std::string numero;
        for (int i = 0; i < 7; ++i)
            numero += static_cast<char>('0' + sorteio.Entre(0, 9));
        for (char dv = '0'; dv <= '9'; ++dv)
            try {
                IdentificacaoAR().ValidarNumeroDVN(numero + dv);
                return numero + dv;
            } catch (const std::exception &) {
            }
    }
}

// An area in hectares, with one decimal at times.
std::string Hectares(Sorteio &sorteio)
{
    std::string area = std::to_string(sorteio.Entre(1, 99999));
    if (sorteio.Chance(1, 3))
        area += "," + std::to_string(sorteio.Entre(1, 9));
    return area;
}

} // namespace

// Code, name, location, number at the tax authority (in Brazil), area, share and condition, in the order
// typed; the navigator before the code. Activities 10 to 12 refuse a name, a location or an area left
// blank; a code the table has not is refused as the box is left, a condition as it is typed; a share
// above 100 is refused; a number at the tax authority whose check digit is wrong is told and kept. The
// sole owner's share is 100, a condominium's or a partnership's below it.
FichaDoTipista ImoveisRurais(const Declarante &, bool exterior)
{
    FichaDoTipista ficha;
    ficha.nome = exterior ? "ImoveisRuraisExterior" : "ImoveisRuraisBrasil";
    ficha.forma = Forma::Lista;
    ficha.abrir = FichaRural(exterior, ImovelAR);
    ficha.sair = Ficha(DividasAR);
    ficha.caminho = RaizRural(exterior) + "/IdsAR";
    ficha.item = "IdAR";
    ficha.campos = {{"Código", "Codigo", T::Codigo},
                    {"Nome do imóvel", "NomeImovel", T::Linha},
                    {"Localização do imóvel", "LocalizacaoImovel", T::Linha},
                    {"N° do imóvel na DVN", exterior ? "" : "NumeroDVN", T::Numero, "99999999"},
                    {"Área (ha)", "Area", T::Moeda, "", 1},
                    {"Participação (%)", "Participacao", T::Moeda},
                    {"Condição exploração", "CondicaoExploracao", T::Codigo}};
    enum { Codigo, Nome, Local, Dvn, Area, Participacao, Condicao };
    ficha.campos[Participacao].maximo = 10000;
    if (exterior)
        ficha.visitados = [](const Valores &) -> std::vector<size_t> {
            return {Codigo, Nome, Local, Area, Participacao, Condicao};
        };
    NavegadorAntes(ficha, 1, 1, "Deseja excluir este Imovel?");
    static const std::vector<std::string> atividades = {"10", "11", "12", "13", "14", "15", "99"};
    static const std::vector<std::string> condicoes = {"1", "2", "3"};
    const auto exigido = [](const Valores &item) {
        return UmDe(item[Codigo], {"10", "11", "12"});
    };
    const auto integral = [](const Valores &item) {
        return !item[Participacao].empty() && Centavos(item[Participacao]) == 10000;
    };
    ficha.valor
        = [integral](Sorteio &sorteio, size_t campo, const Valores &item, const std::vector<Valores> &) {
              switch (campo) {
              case Codigo:
                  return sorteio.Um(atividades);
              case Nome:
                  return sorteio.Palavras(1, 3);
              case Local:
                  return sorteio.Palavras(2, 4);
              case Dvn:
                  return NumeroDVN(sorteio);
              case Area:
                  return Hectares(sorteio);
              case Participacao:
                  return sorteio.Chance(1, 2) ? std::string("100") : sorteio.Valor(1, 9999);
              default:
                  return integral(item) ? std::string("1") : std::string(sorteio.Chance(1, 2) ? "2" : "3");
              }
          };
    ficha.erro
        = [exigido](Sorteio &sorteio, size_t campo, const Valores &item) -> std::optional<std::string> {
        switch (campo) {
        case Codigo:
            return CodigoErrado(sorteio, {"16", "20", "98", "09"});
        case Nome:
        case Local:
            return exigido(item) ? std::optional(std::string()) : std::nullopt;
        case Dvn: {
            std::string numero = NumeroDVN(sorteio);
            numero.back() = static_cast<char>('0' + (numero.back() - '0' + sorteio.Entre(1, 9)) % 10);
            return numero;
        }
        case Participacao:
            return sorteio.Valor(10001, 99999);
        case Condicao:
            return std::to_string(sorteio.Entre(4, 9));
        default:
            return std::nullopt;
        }
    };
    ficha.aoDigitar = [](size_t campo, const std::string &texto) -> std::optional<CaixaPrevista> {
        if (campo == Condicao && texto.size() == 1 && !UmDe(texto, condicoes))
            return CaixaPrevista {"Condição da Exploração inválida."};
        return std::nullopt;
    };
    ficha.aoSair = [exigido, integral](size_t campo, const Valores &item, const std::vector<Valores> &) {
        switch (campo) {
        case Codigo:
            return SaidaDoCodigo(item[Codigo], atividades, "Código da Atividade Rural inválido.")
                .value_or(Saida {});
        case Nome:
            if (exigido(item) && item[Nome].empty())
                return Saida {{{"é obrigatória a informação do nome do imóvel"}}, true, false};
            return Saida {};
        case Local:
            if (exigido(item) && item[Local].empty())
                return Saida {{{"é obrigatória a informação de localização do imóvel"}}, true, false};
            return Saida {};
        case Dvn: {
            bool valido = true;
            try {
                IdentificacaoAR().ValidarNumeroDVN(item[Dvn]);
            } catch (const std::exception &) {
                valido = false;
            }
            return item[Dvn].empty() || valido ? Saida {} : Saida {{{"Número do imóvel na DVN inválido."}}};
        }
        case Area:
            if (exigido(item) && (item[Area].empty() || Centavos(item[Area]) == 0))
                return Saida {{{"é obrigatória a informação da área do imóvel"}}, true, false};
            return Saida {};
        case Participacao:
            if (!item[Participacao].empty() && Centavos(item[Participacao]) > 10000)
                return Saida {{{"Percentual de participação não pode ser maior que 100,00."}}, true, false};
            return Saida {};
        default:
            if (!item[Condicao].empty() && !UmDe(item[Condicao], condicoes))
                return Saida {{{"Condição da Exploração inválida."}}, true, false};
            return Saida {};
        }
    };
    // The share and the condition agree; every property keeps its name, location and area.
    ficha.aceito = [integral](size_t campo, const Valores &item) {
        if (campo == Participacao || campo == Condicao)
            return item[Condicao].empty() || (item[Condicao] == "1") == integral(item);
        if (campo == Area)
            return !item[Area].empty() && Centavos(item[Area]) > 0;
        return true;
    };
    return ficha;
}

FichaDoTipista ImoveisRuraisBrasil(const Declarante &declarante)
{
    return ImoveisRurais(declarante, false);
}

FichaDoTipista ImoveisRuraisExterior(const Declarante &declarante)
{
    return ImoveisRurais(declarante, true);
}

// The country (abroad), code, description and value, in the order typed; no navigator. A code the table
// has not is told as it is typed (a single digit as the box is left), a country the table has not as it is
// left, and a blank description is refused.
FichaDoTipista BensRurais(const Declarante &, bool exterior)
{
    FichaDoTipista ficha;
    ficha.nome = exterior ? "BensRuraisExterior" : "BensRuraisBrasil";
    ficha.forma = Forma::Lista;
    ficha.abrir = FichaRural(exterior, BensAR);
    ficha.sair = Ficha(ImovelAR);
    ficha.caminho = RaizRural(exterior) + "/BensAR";
    ficha.item = "BemAR";
    ficha.campos = {{"País", exterior ? "PaisBem" : "", T::CodigoNumerico},
                    {"Código", "Codigo", T::Codigo},
                    {"Discriminação", "Discriminacao", T::Memo},
                    {"Valor (R$)", "ValorAnoAtual", T::Moeda}};
    enum { Pais, Codigo, Discriminacao, Valor };
    if (!exterior)
        ficha.visitados = [](const Valores &) -> std::vector<size_t> {
            return {Codigo, Discriminacao, Valor};
        };
    static const std::vector<std::string> tipos
        = {"10", "11", "12", "13", "14", "15", "16", "17", "18", "99"};
    ficha.valor = [](Sorteio &sorteio, size_t campo, const Valores &, const std::vector<Valores> &) {
        switch (campo) {
        case Pais:
            return sorteio.Um(Paises());
        case Codigo:
            return sorteio.Um(tipos);
        case Discriminacao:
            return sorteio.Palavras(2, 5);
        default:
            return Montante(sorteio, 100000000);
        }
    };
    ficha.erro = [](Sorteio &sorteio, size_t campo, const Valores &) -> std::optional<std::string> {
        switch (campo) {
        case Pais:
            return sorteio.Um(PaisesInexistentes);
        case Codigo:
            return CodigoErrado(sorteio, {"19", "20", "98", "00"});
        case Discriminacao:
            return std::string();
        default:
            return std::nullopt;
        }
    };
    ficha.aoDigitar = [](size_t campo, const std::string &texto) -> std::optional<CaixaPrevista> {
        return campo == Codigo ? CodigoDigitado(texto, tipos, "Código de bem inválido") : std::nullopt;
    };
    ficha.aoSair = [](size_t campo, const Valores &item, const std::vector<Valores> &) {
        switch (campo) {
        case Pais:
            if (!item[Pais].empty() && !UmDe(item[Pais], Paises()))
                return Saida {{{"Código de país inválido"}}, true, false};
            return Saida {};
        case Codigo:
            return SaidaDoCodigo(item[Codigo], tipos, "Código de bem inválido").value_or(Saida {});
        case Discriminacao:
            if (item[Discriminacao].empty())
                return Saida {{{"Preencha o campo de discriminação com descrição"}}, true, false};
            return Saida {};
        default:
            return Saida {};
        }
    };
    return ficha;
}

FichaDoTipista BensRuraisBrasil(const Declarante &declarante)
{
    return BensRurais(declarante, false);
}

FichaDoTipista BensRuraisExterior(const Declarante &declarante)
{
    return BensRurais(declarante, true);
}

// The description and the three values, in the order typed; Tab out of the amount paid walks on to the
// next debt, and no key reaches the navigator.
FichaDoTipista DividasRurais(const Declarante &, bool exterior)
{
    FichaDoTipista ficha;
    ficha.nome = exterior ? "DividasRuraisExterior" : "DividasRuraisBrasil";
    ficha.forma = Forma::Lista;
    ficha.abrir = FichaRural(exterior, DividasAR);
    ficha.sair = Ficha(ImovelAR);
    ficha.caminho = RaizRural(exterior) + "/DividasAR";
    ficha.item = "DividaAR";
    ficha.campos = {{"Discriminação", "Discriminacao", T::Memo},
                    {"Contraídas até 31/12/2005", "ContraidaAnoAnterior", T::Moeda},
                    {"Contraídas em 2006", "ContraidaAnoAtual", T::Moeda},
                    {"Pagas em 2006", "PagaAnoAtual", T::Moeda}};
    ficha.valor = [](Sorteio &sorteio, size_t campo, const Valores &, const std::vector<Valores> &) {
        return campo == 0 ? sorteio.Palavras(2, 5) : Montante(sorteio, 100000000);
    };
    return ficha;
}

FichaDoTipista DividasRuraisBrasil(const Declarante &declarante)
{
    return DividasRurais(declarante, false);
}

FichaDoTipista DividasRuraisExterior(const Declarante &declarante)
{
    return DividasRurais(declarante, true);
}

// The country, the revenue and expenses in its currency and the result in dollars (which may be a loss),
// in the order typed; the navigator by Shift+Tab from the country. The import of the rural cash book is
// offered as the sheet opens while no revenue or expense is stored, and turned down. A country the table
// has not, or one given already, is refused as it is left.
FichaDoTipista ReceitasRuraisExterior(const Declarante &)
{
    FichaDoTipista ficha;
    ficha.nome = "ReceitasRuraisExterior";
    ficha.forma = Forma::Lista;
    ficha.abrir = FichaRural(true, ReceitasAR);
    ficha.sair = Ficha(ImovelAR);
    ficha.caminho = RaizRural(true) + "/RDsAR";
    ficha.item = "RDAR";
    ficha.campos = {{"País", "CodigoPais", T::CodigoNumerico},
                    {"Receita bruta", "ReceitaBrutaTotal", T::Moeda},
                    {"Despesas de custeio", "DespesaCusteioInvestimento", T::Moeda},
                    {"Resultado I - US$", "ResultadoDolar", T::Moeda}};
    enum { Pais, Receita, Despesas, Resultado };
    ficha.campos[Resultado].maximo = 1000000;
    ficha.campos[Resultado].negativos = true;
    NavegadorAntes(ficha, 1, 1, "Deseja excluir os dados deste país?");
    ficha.aoAbrir = [](const std::vector<Valores> &itens) -> std::vector<CaixaPrevista> {
        if (ComValores(itens, {Receita, Despesas}))
            return {};
        return {{"Importação de dados de Atividade Rural", {"Escape"}}};
    };
    const auto usados = [](const std::vector<Valores> &outros) {
        std::vector<std::string> paises;
        for (const Valores &outro : outros)
            paises.push_back(outro[Pais]);
        return paises;
    };
    ficha.valor
        = [usados](Sorteio &sorteio, size_t campo, const Valores &, const std::vector<Valores> &outros) {
              switch (campo) {
              case Pais: {
                  std::string pais = sorteio.Um(Paises());
                  while (UmDe(pais, usados(outros)))
                      pais = sorteio.Um(Paises());
                  return pais;
              }
              case Resultado:
                  return sorteio.Chance(1, 4) ? "-" + sorteio.Valor(1, 1000000) : Montante(sorteio, 1000000);
              default:
                  return Montante(sorteio, 100000000);
              }
          };
    ficha.erro = [](Sorteio &sorteio, size_t campo, const Valores &) -> std::optional<std::string> {
        return campo == Pais ? std::optional(sorteio.Um(PaisesInexistentes)) : std::nullopt;
    };
    ficha.aoSair = [usados](size_t campo, const Valores &item, const std::vector<Valores> &outros) {
        if (campo != Pais || item[Pais].empty())
            return Saida {};
        if (!UmDe(item[Pais], Paises()))
            return Saida {{{"Código de pais inválido"}}, true, false};
        if (UmDe(item[Pais], usados(outros)))
            return Saida {{{"Já houve informação para o país selecionado."}}, true, false};
        return Saida {};
    };
    // A country corrected is one no other item has.
    ficha.aceito = [](size_t campo, const Valores &item) {
        return campo != Pais || !item[Pais].empty();
    };
    return ficha;
}

// The lines typed of the result: the loss of earlier years (the complete model's only), abroad the
// arbitration, the sale for future delivery and the advance; the other lines are worked out.
FichaDoTipista ApuracaoRural(const Declarante &declarante, bool exterior)
{
    FichaDoTipista ficha;
    ficha.nome = exterior ? "ApuracaoRuralExterior" : "ApuracaoRuralBrasil";
    ficha.forma = Forma::Registro;
    ficha.abrir = FichaRural(exterior, ResultadoAR);
    ficha.sair = Ficha(ImovelAR);
    ficha.caminho = RaizRural(exterior);
    ficha.item = "ResultadoAR";
    ficha.campos = {{"Prejuízo do exercício anterior", "PrejuizoExercicioAnterior", T::Moeda},
                    {"Opção pelo arbitramento", exterior ? "OpcaoArbitramento" : "", T::Moeda},
                    {"Receita recebida em 2006 de venda para entrega futura",
                     "ReceitaRecebidaAnoAtualVendaEntregaFutura", T::Moeda},
                    {"Adiantamento recebido até 2005", "ValorAdiantamentoAteAnoAnterior", T::Moeda}};
    const bool completa = declarante.modelo == Modelo::Completa;
    ficha.visitados = [completa, exterior](const Valores &) {
        std::vector<size_t> visitados;
        for (size_t campo = 0; campo < 4; ++campo)
            if ((campo != 0 || completa) && (campo != 1 || exterior))
                visitados.push_back(campo);
        return visitados;
    };
    ficha.valor = [](Sorteio &sorteio, size_t, const Valores &, const std::vector<Valores> &) {
        return Montante(sorteio, 100000000);
    };
    return ficha;
}

FichaDoTipista ApuracaoRuralBrasil(const Declarante &declarante)
{
    return ApuracaoRural(declarante, false);
}

FichaDoTipista ApuracaoRuralExterior(const Declarante &declarante)
{
    return ApuracaoRural(declarante, true);
}

} // namespace zirk::caixapreta::FichasDoTipista
