// The incomes' sheets: the sources of the holder and of the dependants, the exempt and exclusive incomes, the
// tax paid, the incomes from individuals, the simplified model's other incomes and the income-statement
// wizard.
#include "FichasDoTipista.h"
#include "PecasDasFichas.h"
#include "Sorteio.h"

#include <algorithm>

namespace zirk::caixapreta::FichasDoTipista {

// The paying source's name and CNPJ, and its four amounts; in the order typed. A CNPJ whose check digits
// are wrong is refused as the field is left. Every source has an income, so that no tax is withheld
// without one (a question of its own).
FichaDoTipista RendimentosPJ(const Declarante &declarante)
{
    FichaDoTipista ficha;
    ficha.nome = "RendimentosPJ";
    ficha.forma = Forma::Lista;
    ficha.abrir = Ficha(declarante, Folha::RendPJ);
    ficha.sair = VoltaAoGrupo(declarante);
    ficha.caminho = "RendsPJ/Titular";
    ficha.item = "RendPJ";
    ficha.campos = {{"Nome da fonte pagadora", "NomeFontePagadora", T::Linha},
                    {"CNPJ/CPF da fonte pagadora", "CGCCPF", T::Numero},
                    {"Rendimentos recebidos de pessoa jurídica", "RedimentoPJ", T::Moeda},
                    {"Contribuição previdenciária oficial", "PrevidenciaOficial", T::Moeda},
                    {"Imposto retido na fonte", "ImpostoRetidoFonte", T::Moeda},
                    {"13º salário", "DecimoTerceiro", T::Moeda}};
    enum { Nome, Cnpj, Rendimentos, Previdencia, Imposto, DecimoTerceiro };
    ficha.campos[Cnpj].colaPontuado = true;
    NavegadorAntes(ficha, 1, 1, "Deseja excluir este rendimento?");
    // The simplified model asks neither the social security nor the 13th salary.
    if (declarante.modelo == Modelo::Simplificada)
        ficha.visitados = [](const Valores &) -> std::vector<size_t> {
            return {Nome, Cnpj, Rendimentos, Imposto};
        };
    ficha.valor = [](Sorteio &sorteio, size_t campo, const Valores &, const std::vector<Valores> &) {
        switch (campo) {
        case Nome:
            return sorteio.Palavras(1, 4);
        case Cnpj:
            return sorteio.Cnpj();
        case Rendimentos:
            return sorteio.Valor(100, MaiorRenda);
        case Imposto:
            return Montante(sorteio, MaiorRetido);
        default:
            return Montante(sorteio, 1000000);
        }
    };
    ficha.campos[Rendimentos].maximo = MaiorRenda;
    ficha.campos[Imposto].maximo = MaiorRetido;
    // Every source keeps an income.
    ficha.aceito = [](size_t campo, const Valores &item) {
        return campo != Rendimentos || Centavos(item[Rendimentos]) > 0;
    };
    ficha.erro = [](Sorteio &sorteio, size_t campo, const Valores &) -> std::optional<std::string> {
        return campo == 1 ? std::optional(sorteio.CnpjErrado()) : std::nullopt;
    };
    ficha.aoSair = [](size_t campo, const Valores &item, const std::vector<Valores> &) {
        if (campo == 1 && !NumeroValido(item[1]))
            return Saida {{{"CNPJ/CPF da fonte pagadora em branco ou inválido"}}, true, false};
        return Saida {};
    };
    return ficha;
}

// The dependants' sources: the dependant's CPF first, then the source's fields as the holder's. A CPF
// whose check digits are wrong is refused, the source keeping the CPF it held.
FichaDoTipista RendimentosPJDependentes(const Declarante &declarante)
{
    FichaDoTipista ficha = RendimentosPJ(declarante);
    ficha.nome = "RendimentosPJDependentes";
    ficha.abrir = Ficha(declarante, Folha::RendPJ);
    for (const std::string &tecla : Ficha(1))
        ficha.abrir.push_back(tecla);
    ficha.caminho = "RendsPJ/Dependente";
    ficha.campos.insert(ficha.campos.begin(),
                        {"CPF do dependente", "CpfBeneficiario", T::Numero, MascaraCpf});
    const auto titular = ficha;
    if (titular.visitados)
        ficha.visitados = [titular](const Valores &item) {
            std::vector<size_t> visitados = {0};
            for (size_t campo : titular.visitados(Valores(item.begin() + 1, item.end())))
                visitados.push_back(campo + 1);
            return visitados;
        };
    ficha.valor = [titular](Sorteio &sorteio, size_t campo, const Valores &item,
                            const std::vector<Valores> &outros) {
        return campo == 0 ? sorteio.Cpf()
                          : titular.valor(sorteio, campo - 1, Valores(item.begin() + 1, item.end()), outros);
    };
    ficha.erro
        = [titular](Sorteio &sorteio, size_t campo, const Valores &item) -> std::optional<std::string> {
        return campo == 0 ? std::optional(sorteio.CpfErrado())
                          : titular.erro(sorteio, campo - 1, Valores(item.begin() + 1, item.end()));
    };
    ficha.aoSair = [titular](size_t campo, const Valores &item, const std::vector<Valores> &outros) {
        if (campo == 0)
            return item[0].empty() || NumeroValido(item[0])
                ? Saida {}
                : Saida {{{"Número de inscrição no CPF inválido ou em branco"}}, true, false};
        return titular.aoSair(campo - 1, Valores(item.begin() + 1, item.end()), outros);
    };
    ficha.aceito = [titular](size_t campo, const Valores &item) {
        return campo == 0 || titular.aceito(campo - 1, Valores(item.begin() + 1, item.end()));
    };
    return ficha;
}

// Lines 01 to 13; line 04 opens the capital gains' values as it is entered (closed by "&OK": its money
// fields take Escape for themselves) and line 05 the profits' list (closed by Escape); line 06 above its
// limit is told, the focus back on it.
FichaDoTipista Isentos(const Declarante &declarante)
{
    FichaDoTipista ficha;
    ficha.nome = "Isentos";
    ficha.forma = Forma::Registro;
    ficha.abrir = Ficha(declarante, Folha::Isentos);
    ficha.sair = Ficha(declarante, Folha::Espolio);
    ficha.caminho = "";
    ficha.item = "RendimentosIsento";
    ficha.campos = {{"01", "IsentoBolsa", T::Moeda},
                    {"02", "IsentoPeculio", T::Moeda},
                    {"03", "IsentoIndenizacao", T::Moeda},
                    {"04", "", T::Janela},
                    {"05", "", T::Janela},
                    {"06", "IsentoAposentadoria", T::Moeda},
                    {"07", "IsentoPensao", T::Moeda},
                    {"08", "IsentoPoupanca", T::Moeda},
                    {"09", "IsentoSocio", T::Moeda},
                    {"10", "IsentoPatrimonio", T::Moeda},
                    {"12, descrição", "IsentoDescricao", T::Linha},
                    {"12", "IsentoOutros", T::Moeda},
                    {"13", "RendDependentes", T::Moeda}};
    enum { Linha06 = 5, Descricao = 10 };
    constexpr long long LimiteLinha06 = 1624944;
    ficha.valor = [](Sorteio &sorteio, size_t campo, const Valores &, const std::vector<Valores> &) {
        if (campo == Descricao)
            return sorteio.Palavras(1, 4);
        return Montante(sorteio, campo == Linha06 ? LimiteLinha06 : 100000000);
    };
    ficha.erro = [](Sorteio &sorteio, size_t campo, const Valores &) -> std::optional<std::string> {
        return campo == Linha06 ? std::optional(sorteio.Valor(LimiteLinha06 + 1, 10000000)) : std::nullopt;
    };
    ficha.aoSair = [](size_t campo, const Valores &registro, const std::vector<Valores> &) {
        if (campo == Linha06 && Centavos(registro[Linha06]) > LimiteLinha06)
            return Saida {{{"O valor da linha 6 não pode ser superior a R$16.249,44."}}, true, false, true};
        return Saida {};
    };
    ficha.aoEntrar = [](size_t campo) -> std::vector<CaixaPrevista> {
        if (campo == 3)
            return {{"Rendimentos Isentos/Não-tributáveis de Ganhos de Capital", {"Alt+O"}}};
        if (campo == 4)
            return {{"lucros e dividendos", {"Escape"}}};
        return {};
    };
    return ficha;
}

// Lines 06, 07 (its description and its amount) and 09, the lines typed; Tab passes over the lines carried
// from other sheets and over the itemising buttons.
FichaDoTipista Exclusivos(const Declarante &declarante)
{
    FichaDoTipista ficha;
    ficha.nome = "Exclusivos";
    ficha.forma = Forma::Registro;
    ficha.abrir = Ficha(declarante, Folha::Exclusivos);
    ficha.sair = Ficha(declarante, Folha::Espolio);
    ficha.caminho = "";
    ficha.item = "RendTribExclusiva";
    ficha.campos = {{"06", "RendAplicacoesFinanceiras", T::Moeda},
                    {"07, descrição", "DescricaoOutros", T::Linha},
                    {"07", "Outros", T::Moeda},
                    {"09", "RendDependentes", T::Moeda}};
    enum { Descricao = 1 };
    ficha.valor = [](Sorteio &sorteio, size_t campo, const Valores &, const std::vector<Valores> &) {
        return campo == Descricao ? sorteio.Palavras(1, 4) : Montante(sorteio, 100000000);
    };
    return ficha;
}

// Lines 01 to 03: a tax paid abroad (no income from abroad: any tax is beyond its limit) is told as line
// 02 is left, whatever key leaves it; line 03 explains itself as it is entered.
FichaDoTipista ImpostoPago(const Declarante &declarante)
{
    FichaDoTipista ficha;
    ficha.nome = "ImpostoPago";
    ficha.forma = Forma::Registro;
    ficha.abrir = Ficha(declarante, Folha::ImpostoPago);
    ficha.sair = Ficha(declarante, Folha::Espolio);
    ficha.caminho = "DadosDeclaracao";
    ficha.item = "Completa";
    ficha.campos = {{"01", "ImpostoComplementar", T::Moeda},
                    {"02", "ImpostoPagoExterior", T::Moeda},
                    {"03", "ImpostoRendaFontaLei", T::Moeda}};
    ficha.valor = [](Sorteio &sorteio, size_t campo, const Valores &, const std::vector<Valores> &) {
        return Montante(sorteio, campo == 1 ? 10000000 : MaiorRetido);
    };
    ficha.campos[0].maximo = MaiorRetido;
    ficha.campos[2].maximo = MaiorRetido;
    ficha.aoSair = [](size_t campo, const Valores &registro, const std::vector<Valores> &) {
        if (campo == 1 && Centavos(registro[1]) > 0)
            return Saida {{{"Limite de imposto pago no exterior"}}};
        return Saida {};
    };
    ficha.aoEntrar = [](size_t campo) -> std::vector<CaixaPrevista> {
        if (campo == 2)
            return {{"operações em renda variável"}};
        return {};
    };
    return ficha;
}

// The twelve months of seven values; the dependants' deduction is a multiple of the month's amount per
// dependant (lower in January), any other refused.
FichaDoTipista RendimentosPF(const Declarante &declarante)
{
    FichaDoTipista ficha;
    ficha.nome = "RendimentosPF";
    ficha.forma = Forma::Grade;
    ficha.abrir = Ficha(declarante, Folha::RendPF);
    ficha.sair = VoltaAoGrupo(declarante);
    ficha.caminho = "RendsPF";
    ficha.item = "RendimentoPFExterior";
    ficha.linhas = 12;
    ficha.campos = {{"Pessoa física", "RendPF"},
                    {"Exterior", "RendExterior"},
                    {"Previdência oficial", "PrevidenciaOficial"},
                    {"Dependentes", "DeducaoDependentes"},
                    {"Pensão alimentícia", "PensaoAlimenticia"},
                    {"Livro caixa", "LivroCaixa"},
                    {"Carnê-leão", "CarneLeao"}};
    constexpr size_t ColunaDependentes = 3;
    constexpr size_t ColunaCarneLeao = 6;
    const auto porDependente = [](size_t linha) {
        return linha == 0 ? 11700LL : 12636LL;
    };
    ficha.valorDaCelula
        = [porDependente](Sorteio &sorteio, size_t linha, size_t coluna, const std::vector<Valores> &) {
              if (coluna == ColunaDependentes)
                  return TextoDeCentavos(sorteio.Entre(0, 4) * porDependente(linha));
              // The carnê-leão is tax paid; the others, incomes and deductions of a month.
              return sorteio.Chance(1, 6) ? std::string("0")
                                          : sorteio.Valor(1, coluna == ColunaCarneLeao ? 500000 : 2000000);
          };
    // The longest value where it leaves the balance as it was: a deduction (the official pension, the
    // alimony, the cash book), which takes the tax base to nothing, never below.
    ficha.maiorDaCelula = [](Sorteio &sorteio, size_t, size_t coluna,
                             const std::vector<Valores> &) -> std::optional<std::string> {
        if (coluna != 2 && coluna != 4 && coluna != 5)
            return std::nullopt;
        return sorteio.Valor(1000000000000, 9999999999999);
    };
    ficha.erroDaCelula = [porDependente](Sorteio &sorteio, size_t linha, size_t coluna,
                                         const std::vector<Valores> &) -> std::optional<std::string> {
        // Only the dependants' deduction has values a cell refuses; a comma alone is stored as zero.
        if (coluna != ColunaDependentes || sorteio.Chance(1, 3))
            return std::nullopt;
        const long long base = porDependente(linha);
        return TextoDeCentavos(sorteio.Entre(0, 3) * base + sorteio.Entre(1, base - 1));
    };
    ficha.recusaDaCelula = [porDependente](size_t linha, size_t coluna, const std::string &texto,
                                           const std::vector<Valores> &) -> std::optional<CaixaPrevista> {
        if (SemNumero(texto))
            return CaixaPrevista {ValorInvalido};
        if (coluna == ColunaDependentes && Centavos(texto) % porDependente(linha) != 0)
            return CaixaPrevista {"O valor mensal para cada dependente é R$"};
        return std::nullopt;
    };
    return ficha;
}

// The simplified model's other incomes and tax paid, of the holder or of the dependants: lines 01, 02,
// 03.2 (the holder's takes a loss), 04, 05 and 06, which explains itself in a box each time it is
// entered, then line 03.1, which its list fills.
FichaDoTipista DemaisRendimentos(const Declarante &declarante, bool dependentes)
{
    FichaDoTipista ficha;
    ficha.nome = dependentes ? "DemaisRendimentosDependentes" : "DemaisRendimentos";
    ficha.forma = Forma::Registro;
    ficha.abrir = Ficha(declarante, Folha::DemaisRendimentos);
    if (dependentes)
        for (const std::string &tecla : Ficha(1))
            ficha.abrir.push_back(tecla);
    ficha.sair = VoltaAoGrupo(declarante);
    ficha.caminho = "";
    ficha.item = "RendImpostoPago";
    if (dependentes)
        ficha.campos = {{"01", "RendTribPFImpPagoDependentes", T::Moeda},
                        {"02", "ImpComplementarPFImpPagoDependentes", T::Moeda},
                        {"03.2", "RendTribIsenNTribDependentes", T::Moeda},
                        {"04", "RendTribExcl13Dependentes", T::Moeda},
                        {"05", "RendTribExclDependentes", T::Moeda},
                        {"06", "ImpRendFonteDep", T::Moeda},
                        {"03.1", "", T::Janela}};
    else
        ficha.campos = {{"01", "RendTribPFImpPago", T::Moeda},
                        {"02", "ImpComplementarPFImpPago", T::Moeda},
                        {"03.2", "RendTribIsenNTribPFImpPago", T::Moeda},
                        {"04", "RendTribExcl13Titular", T::Moeda},
                        {"05", "RendTribExclPFImpPago", T::Moeda},
                        {"06", "ImpRendFonteTit", T::Moeda},
                        {"03.1", "", T::Janela}};
    enum { Rendimentos, CarneLeao, Isentos, Lei11033 = 5 };
    ficha.campos[Isentos].negativos = !dependentes;
    ficha.valor
        = [dependentes](Sorteio &sorteio, size_t campo, const Valores &, const std::vector<Valores> &) {
              if (campo == Isentos && !dependentes && sorteio.Chance(1, 4))
                  return "-" + sorteio.Valor(1, 10000000);
              if (campo == Rendimentos)
                  return Montante(sorteio, 4 * MaiorRenda);
              if (campo == CarneLeao || campo == Lei11033)
                  return Montante(sorteio, MaiorRetido);
              return Montante(sorteio, 100000000);
          };
    ficha.campos[Rendimentos].maximo = 4 * MaiorRenda;
    ficha.campos[CarneLeao].maximo = MaiorRetido;
    ficha.campos[Lei11033].maximo = MaiorRetido;
    ficha.aoEntrar = [](size_t campo) -> std::vector<CaixaPrevista> {
        if (campo == Lei11033)
            return {{"operações em renda variável"}};
        return {};
    };
    return ficha;
}

FichaDoTipista DemaisRendimentosTitular(const Declarante &declarante)
{
    return DemaisRendimentos(declarante, false);
}

FichaDoTipista DemaisRendimentosDependentes(const Declarante &declarante)
{
    return DemaisRendimentos(declarante, true);
}

// The income-statement wizard of the holder: the paying source's name and number; the income, the
// social security (the complete model's), the tax withheld (the private pension and the alimony, which
// would make payments, left empty); the exempt incomes, the first of them above its limit refused; the
// 13th salary and the other exclusive incomes. Each run adds a source to the holder's list and its
// amounts to the lines of the exempt and exclusive incomes (the simplified model's other incomes).
FichaDoTipista Assistente(const Declarante &declarante)
{
    FichaDoTipista ficha;
    const bool completa = declarante.modelo == Modelo::Completa;
    ficha.nome = "Assistente";
    ficha.forma = Forma::Assistente;
    ficha.abrir = {"Alt+P", "p"};
    ficha.janela = "Assistente para preenchimento via Comprovante de Rendimentos";
    ficha.proximaPaginaDoAssistente = "Alt+N";
    ficha.concluir = "Alt+F";
    ficha.concluido = "transportados com sucesso";
    ficha.caminho = "RendsPJ/Titular";
    ficha.item = "RendPJ";
    ficha.campos
        = {{"01. Nome da fonte pagadora", "NomeFontePagadora", T::Linha, "", 2, {}, 0, 60, 0},
           {"02. CNPJ/CPF da fonte pagadora", "CGCCPF", T::Numero, "", 2, {}, 0, 14, 0},
           {"01. Total dos rendimentos", "RedimentoPJ", T::Moeda, "", 2, {}, 0, 0, 1},
           {"02. Contribuição previdenciária oficial", "PrevidenciaOficial", T::Moeda, "", 2, {}, 0, 0, 1},
           {"03. Contribuição à previdência privada", "", T::Janela, "", 2, {}, 0, 0, 1},
           {"04. Pensão alimentícia", "", T::Janela, "", 2, {}, 0, 0, 1},
           {"05. Imposto de renda retido", "ImpostoRetidoFonte", T::Moeda, "", 2, {}, 0, 0, 1},
           {"01. Parcela isenta de proventos de aposentadoria", "", T::Moeda, "", 2, {}, 0, 0, 2},
           {"02. Diárias e ajuda de custo", "", T::Moeda, "", 2, {}, 0, 0, 2},
           {"03. Pensão por moléstia grave", "", T::Moeda, "", 2, {}, 0, 0, 2},
           {"04. Valores pagos ao titular ou sócio de microempresa", "", T::Moeda, "", 2, {}, 0, 0, 2},
           {"05. Indenizações por rescisão de contrato de trabalho", "", T::Moeda, "", 2, {}, 0, 0, 2},
           {"06. Outros (Especifique)", "", T::Linha, "", 2, {}, 0, 60, 2},
           {"06. Outros", "", T::Moeda, "", 2, {}, 0, 0, 2},
           {"01. Décimo terceiro salário", completa ? "DecimoTerceiro" : "", T::Moeda, "", 2, {}, 0, 0, 3},
           {"02. Outros (Especifique)", "", T::Linha, "", 2, {}, 0, 40, 3},
           {"02. Outros", "", T::Moeda, "", 2, {}, 0, 0, 3}};
    enum {
        Nome,
        Numero,
        Rendimentos,
        Previdencia,
        Privada,
        Pensao,
        Imposto,
        Aposentadoria,
        Diarias,
        Molestia,
        Microempresa,
        Indenizacoes,
        DescricaoIsentos,
        OutrosIsentos,
        DecimoTerceiro,
        DescricaoExclusivos,
        OutrosExclusivos
    };
    constexpr long long LimiteAposentadoria = 1624944;
    ficha.campos[Rendimentos].maximo = 2 * MaiorRenda;
    ficha.campos[Imposto].maximo = MaiorRetido;
    // The simplified model's statement takes no deductions, nor the descriptions of the other incomes.
    if (!completa)
        ficha.visitados = [](const Valores &) {
            std::vector<size_t> visitados;
            for (size_t campo = Nome; campo <= OutrosExclusivos; ++campo)
                if (campo != Previdencia && campo != Privada && campo != Pensao && campo != DescricaoIsentos
                    && campo != DescricaoExclusivos)
                    visitados.push_back(campo);
            return visitados;
        };
    ficha.valor = [](Sorteio &sorteio, size_t campo, const Valores &, const std::vector<Valores> &) {
        switch (campo) {
        case Nome:
            return sorteio.Palavras(1, 4);
        case Numero:
            return sorteio.Cnpj();
        case Rendimentos:
            return sorteio.Valor(100, 2 * MaiorRenda);
        case Imposto:
            return Montante(sorteio, MaiorRetido);
        case Privada:
        case Pensao:
            return std::string();
        case Aposentadoria:
            return Montante(sorteio, LimiteAposentadoria);
        case DescricaoIsentos:
        case DescricaoExclusivos:
            return sorteio.Palavras(1, 3);
        default:
            return Montante(sorteio, 10000000);
        }
    };
    ficha.erro = [](Sorteio &sorteio, size_t campo, const Valores &) -> std::optional<std::string> {
        if (campo == Aposentadoria)
            return sorteio.Valor(LimiteAposentadoria + 1, 10000000);
        return std::nullopt;
    };
    ficha.aoSair = [](size_t campo, const Valores &item, const std::vector<Valores> &) {
        if (campo == Aposentadoria && !item[Aposentadoria].empty()
            && Centavos(item[Aposentadoria]) > LimiteAposentadoria)
            return Saida {{{"O valor desse campo não ser pode superior a R$16.249,44"}}, true, false, true};
        if (campo == Numero && !NumeroValido(item[Numero]))
            return Saida {{{"Número de inscrição no CNPJ/CPF inválido."}}};
        return Saida {};
    };
    // The source's number shows its punctuation once left: it is typed again whole, never corrected.
    ficha.corrigivel = [](size_t campo) {
        return campo != Numero;
    };
    ficha.aceito = [](size_t campo, const Valores &item) {
        return campo != Rendimentos || Centavos(item[Rendimentos]) > 0;
    };
    if (completa)
        ficha.somas = {{"", "RendimentosIsento", "IsentoAposentadoria", {Aposentadoria}},
                       {"", "RendimentosIsento", "IsentoOutros", {Diarias, OutrosIsentos}},
                       {"", "RendimentosIsento", "IsentoPensao", {Molestia}},
                       {"", "RendimentosIsento", "IsentoSocio", {Microempresa}},
                       {"", "RendimentosIsento", "IsentoIndenizacao", {Indenizacoes}},
                       {"", "RendTribExclusiva", "Outros", {OutrosExclusivos}}};
    else
        ficha.somas = {{"",
                        "RendImpostoPago",
                        "RendTribIsenNTribPFImpPago",
                        {Aposentadoria, Diarias, Molestia, Microempresa, Indenizacoes, OutrosIsentos}},
                       {"", "RendImpostoPago", "RendTribExclPFImpPago", {OutrosExclusivos}},
                       {"", "RendImpostoPago", "RendTribExcl13Titular", {DecimoTerceiro}}};
    return ficha;
}

} // namespace zirk::caixapreta::FichasDoTipista
