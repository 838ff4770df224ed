// The payments and donations, the assets and debts, and the refund's bank account on the summary.
#include "FichasDoTipista.h"
#include "PecasDasFichas.h"
#include "Sorteio.h"

#include <algorithm>
#include <fstream>
#include <stdexcept>

namespace zirk::caixapreta::FichasDoTipista {

// Code, description and the two balances; ordered by code. A code the table of debts does not have is
// refused, and so is a blank description.
FichaDoTipista Dividas(const Declarante &declarante)
{
    FichaDoTipista ficha;
    ficha.nome = "Dividas";
    ficha.forma = Forma::Lista;
    ficha.abrir = Ficha(declarante, Folha::Dividas);
    ficha.sair = Ficha(declarante, Folha::Espolio);
    ficha.caminho = "Dividas";
    ficha.item = "Divida";
    ficha.campos = {{"Código", "Codigo", T::Codigo},
                    {"Discriminação", "Discriminacao", T::Memo},
                    {"Situação em 31/12/2005", "ValorAnoAnterior", T::Moeda},
                    {"Situação em 31/12/2006", "ValorAnoAtual", T::Moeda}};
    for (const size_t valor : {2, 3})
        TomaOMaiorValor(ficha.campos[valor]);
    ficha.porCodigo = true;
    NavegadorAntes(ficha, 1, 1, "Deseja excluir esta dívida?");
    static const std::vector<std::string> tabela = Codigos(11, 16);
    static const std::string invalido = "Código de dívida/obrigação em branco ou inválido";
    ficha.valor = [](Sorteio &sorteio, size_t campo, const Valores &, const std::vector<Valores> &) {
        switch (campo) {
        case 0:
            return sorteio.Um(tabela);
        case 1:
            return sorteio.Palavras(2, 5);
        default:
            return Montante(sorteio, 100000000);
        }
    };
    ficha.erro = [](Sorteio &sorteio, size_t campo, const Valores &) -> std::optional<std::string> {
        if (campo == 0)
            return CodigoErrado(sorteio, {"10", "17", "19", "20", "99"});
        if (campo == 1)
            return std::string();
        return std::nullopt;
    };
    ficha.aoDigitar = [](size_t campo, const std::string &texto) -> std::optional<CaixaPrevista> {
        return campo == 0 ? CodigoDigitado(texto, tabela, invalido) : std::nullopt;
    };
    ficha.aoSair = [](size_t campo, const Valores &item, const std::vector<Valores> &) {
        if (campo == 0)
            return SaidaDoCodigo(item[0], tabela, invalido).value_or(Saida {});
        if (campo == 1 && item[1].find_first_not_of(' ') == std::string::npos)
            return Saida {{{"Preencha o campo de descrição com nome do credor"}}, true, false};
        return Saida {};
    };
    return ficha;
}

// Code, the search by code and the location passed over, description and the two balances, and
// "Repetir" passed over; ordered by code. A deposit in Brazil (61) fixes the location, which Tab then
// passes by; the location is never chosen here (the deposit abroad, whose country is asked at once, is
// typed by a journey of its own). A code the table of assets does not have is refused, and so is a blank
// description.
FichaDoTipista Bens(const Declarante &declarante)
{
    FichaDoTipista ficha;
    ficha.nome = "Bens";
    ficha.forma = Forma::Lista;
    ficha.abrir = Ficha(declarante, Folha::Bens);
    ficha.sair = Ficha(declarante, Folha::Espolio);
    ficha.caminho = "Bens";
    ficha.item = "Bem";
    ficha.campos = {{"Código", "Codigo", T::Codigo},
                    {"Pesquisar por código", "", T::Janela},
                    {"Localização", "", T::Janela},
                    {"Discriminação", "Discriminacao", T::Memo},
                    {"Situação em 31/12/2005", "ValorAnoAnterior", T::Moeda},
                    {"Situação em 31/12/2006", "ValorAnoAtual", T::Moeda},
                    {"Repetir", "", T::Janela}};
    enum { Codigo, Localizacao = 2, Discriminacao };
    for (const size_t valor : {4, 5})
        TomaOMaiorValor(ficha.campos[valor]);
    ficha.porCodigo = true;
    NavegadorAntes(ficha, 2, 2, "Deseja excluir este bem?");
    static const std::vector<std::string> tabela
        = {"11", "12", "13", "14", "15", "16", "17", "18", "19", "21", "22", "29", "31", "32", "33", "34",
           "35", "39", "41", "42", "49", "51", "52", "53", "54", "55", "56", "57", "58", "59", "61", "62",
           "63", "64", "69", "71", "72", "73", "74", "79", "91", "92", "93", "94", "95", "96", "97", "99"};
    static const std::string invalido = "Código de bem/direito em branco ou inválido";
    ficha.valor = [](Sorteio &sorteio, size_t campo, const Valores &, const std::vector<Valores> &) {
        switch (campo) {
        case Codigo: {
            std::string codigo;
            while (codigo.empty() || codigo == "62")
                codigo = sorteio.Um(tabela);
            return codigo;
        }
        case Discriminacao:
            return sorteio.Palavras(2, 5);
        case 4:
        case 5:
            return Montante(sorteio, 100000000);
        default:
            return std::string();
        }
    };
    ficha.erro = [](Sorteio &sorteio, size_t campo, const Valores &) -> std::optional<std::string> {
        if (campo == Codigo)
            return CodigoErrado(sorteio, {"10", "20", "30", "60", "65", "98"});
        if (campo == Discriminacao)
            return std::string();
        return std::nullopt;
    };
    ficha.aoDigitar = [](size_t campo, const std::string &texto) -> std::optional<CaixaPrevista> {
        return campo == Codigo ? CodigoDigitado(texto, tabela, invalido) : std::nullopt;
    };
    ficha.aoSair = [](size_t campo, const Valores &item, const std::vector<Valores> &) {
        if (campo == Codigo)
            return SaidaDoCodigo(item[Codigo], tabela, invalido).value_or(Saida {});
        if (campo == Discriminacao && item[Discriminacao].find_first_not_of(' ') == std::string::npos)
            return Saida {{{"Discriminação do bem não pode ser omitida"}}, true, false};
        return Saida {};
    };
    // The deposit in Brazil closes the location.
    ficha.visitados = [](const Valores &item) -> std::vector<size_t> {
        if (item[Codigo] == "61")
            return {0, 1, 3, 4, 5, 6};
        return {0, 1, 2, 3, 4, 5, 6};
    };
    // A code corrected is never the deposit abroad, whose country is asked at once.
    ficha.aceito = [](size_t campo, const Valores &item) {
        return campo != Codigo || item[Codigo] != "62";
    };
    return ficha;
}

// Code, beneficiary, CPF/CNPJ, amount paid and the part not deducted (which the pension has not);
// ordered by code. The medical and health codes and the alimony, which ask nothing else, and the private
// pension, which tells the law as its code is left and its limit (none without taxable income) as its
// amount is left. A CNPJ the code checks is taken out with a warning; a part above the amount paid is
// refused.
FichaDoTipista Pagamentos(const Declarante &declarante)
{
    FichaDoTipista ficha;
    ficha.nome = "Pagamentos";
    ficha.forma = Forma::Lista;
    ficha.abrir = Ficha(declarante, Folha::Pagamentos);
    ficha.sair = Ficha(declarante, Folha::Espolio);
    ficha.caminho = "Pagamentos";
    ficha.item = "Pagamento";
    ficha.campos = {{"Código", "Codigo", T::Codigo},
                    {"Nome do beneficiário", "Nome", T::Linha},
                    {"CNPJ/CPF do beneficiário", "NIBeneficiario", T::Numero},
                    {"Valor pago", "ValorPago", T::Moeda},
                    {"Parcela não dedutível / valor reembolsado", "ValorDedutivel", T::Moeda}};
    ficha.porCodigo = true;
    NavegadorAntes(ficha, 2, 2, "Deseja excluir este pagamento?");
    enum { Codigo, Nome, Numero, Pago, Dedutivel };
    static const std::vector<std::string> tabela = Codigos(1, 18);
    static const std::vector<std::string> digitados = Codigos(7, 13);
    static const std::string invalido = "Código de pagamentos e doações em branco ou inválido";
    const auto previdencia = [](const Valores &item) {
        return item[Codigo] == "13";
    };
    ficha.visitados = [previdencia](const Valores &item) {
        return previdencia(item) ? std::vector<size_t> {Codigo, Nome, Numero, Pago}
                                 : std::vector<size_t> {Codigo, Nome, Numero, Pago, Dedutivel};
    };
    ficha.valor = [](Sorteio &sorteio, size_t campo, const Valores &item, const std::vector<Valores> &) {
        switch (campo) {
        case Codigo:
            return sorteio.Um(digitados);
        case Nome:
            return sorteio.Palavras(1, 4);
        case Numero:
            return sorteio.Cnpj();
        case Pago:
            return Montante(sorteio, 50000000, 100);
        default: {
            const long long pago = Centavos(item[Pago]);
            if (sorteio.Chance(1, 2))
                return std::string();
            return pago == 0 ? std::string("0") : sorteio.Valor(1, pago);
        }
        }
    };
    // The beneficiary of the health expenses in Brazil, of the alimony and of the pension is checked: a
    // wrong number is refused, the payment keeping the number it held; a blank one is told.
    const auto conferido = [](const Valores &item) {
        const int codigo = item[Codigo].empty() ? 0 : std::stoi(item[Codigo]);
        return codigo == 7 || codigo == 9 || codigo == 11 || codigo > 11;
    };
    ficha.erro
        = [conferido](Sorteio &sorteio, size_t campo, const Valores &item) -> std::optional<std::string> {
        switch (campo) {
        case Codigo:
            return CodigoErrado(sorteio, {"19", "20", "00", "33", "99"});
        case Numero:
            return conferido(item) ? std::optional(sorteio.CnpjErrado()) : std::nullopt;
        case Dedutivel: {
            const long long pago = Centavos(item[Pago]);
            return sorteio.Valor(pago + 1, pago + 1000000);
        }
        default:
            return std::nullopt;
        }
    };
    ficha.aoDigitar = [](size_t campo, const std::string &texto) -> std::optional<CaixaPrevista> {
        return campo == Codigo ? CodigoDigitado(texto, tabela, invalido) : std::nullopt;
    };
    ficha.aoSair = [previdencia, conferido](size_t campo, const Valores &item,
                                            const std::vector<Valores> &outros) {
        switch (campo) {
        case Codigo: {
            if (std::optional<Saida> recusa = SaidaDoCodigo(item[Codigo], tabela, invalido))
                return *recusa;
            if (previdencia(item))
                return Saida {{{"entidades de previdência complementar"}}};
            return Saida {};
        }
        case Numero:
            if (!conferido(item) || NumeroValido(item[Numero]))
                return Saida {};
            return Saida {{{"CNPJ/CPF do beneficiário em branco ou inválido"}}, !item[Numero].empty(), false};
        case Pago: {
            // Without taxable income the pension's limit is nothing: any pension paid is beyond it.
            long long pensao = previdencia(item) ? Centavos(item[Pago]) : 0;
            for (const Valores &outro : outros)
                if (previdencia(outro))
                    pensao += Centavos(outro[Pago]);
            if (previdencia(item) && pensao > 0)
                return Saida {{{"Limite de Contribuição à Previdência Privada e FAPI"}}};
            return Saida {};
        }
        case Dedutivel:
            if (Centavos(item[Dedutivel]) > Centavos(item[Pago]))
                return Saida {{{"maior que valor pago"}}, true, false};
            return Saida {};
        default:
            return Saida {};
        }
    };
    // A code corrected is one of those typed (the education's opens a chooser of the dependant, the
    // others ask what the session does not type); an amount paid corrected stays above the part of it
    // not deducted.
    ficha.aceito = [](size_t campo, const Valores &item) {
        if (campo == Codigo)
            return UmDe(item[Codigo], digitados);
        return campo != Pago || Centavos(item[Pago]) >= Centavos(item[Dedutivel]);
    };
    return ficha;
}

// CNPJ, name and amount, in the order typed; a new donation comes only from the navigator, which stands
// before the CNPJ. A CNPJ whose check digits are wrong is refused as it is left, a new donation's blank one
// too (as the sheet is left from it), and so is a name that is blank or holds a digit.
FichaDoTipista Doacoes(const Declarante &declarante)
{
    FichaDoTipista ficha;
    ficha.nome = "Doacoes";
    ficha.forma = Forma::Lista;
    ficha.abrir = Ficha(declarante, Folha::Doacoes);
    ficha.sair = Ficha(declarante, Folha::Espolio);
    ficha.caminho = "Eleicoes";
    ficha.item = "Eleicao";
    ficha.campos = {{"CNPJ", "NI", T::Numero},
                    {"Nome do candidato, partido político ou comitê financeiro", "Descricao", T::Linha},
                    {"Valor", "ValorDoacao", T::Moeda}};
    enum { Cnpj, Nome, Valor };
    ficha.campos[Cnpj].colaPontuado = true;
    NavegadorAntes(ficha, 1, 1, "Deseja excluir esta doação?");
    ficha.novoSoPeloNavegador = true;
    ficha.valor = [](Sorteio &sorteio, size_t campo, const Valores &, const std::vector<Valores> &) {
        switch (campo) {
        case Cnpj:
            return sorteio.Cnpj();
        case Nome:
            return sorteio.Palavras(1, 4);
        default:
            return sorteio.Valor(1, 10000000);
        }
    };
    ficha.erro = [](Sorteio &sorteio, size_t campo, const Valores &) -> std::optional<std::string> {
        switch (campo) {
        case Cnpj:
            return sorteio.CnpjErrado();
        case Nome:
            return sorteio.Chance(1, 2) ? std::string()
                                        : sorteio.Palavras(1, 2) + " " + std::to_string(sorteio.Entre(1, 99));
        default:
            return std::nullopt;
        }
    };
    ficha.aoSair = [](size_t campo, const Valores &item, const std::vector<Valores> &) {
        if (campo == Cnpj && !NumeroValido(item[Cnpj]))
            return Saida {{{"CNPJ em branco ou inválido"}}, true, false};
        if (campo == Nome && item[Nome].find_first_not_of(' ') == std::string::npos)
            return Saida {{{"Nome em branco"}}, true, false};
        if (campo == Nome && item[Nome].find_first_of("0123456789") != std::string::npos)
            return Saida {{{"Nome não pode ter números"}}, true, false};
        return Saida {};
    };
    // Every donation keeps an amount.
    ficha.aceito = [](size_t campo, const Valores &item) {
        return campo != Valor || Centavos(item[Valor]) > 0;
    };
    return ficha;
}

namespace {

// The codes of the banks the program ships, read from its table: the first three characters of each line
// but the trailer.
const std::vector<std::string> &Bancos()
{
    static const std::vector<std::string> bancos = [] {
        std::vector<std::string> codigos;
        std::ifstream tabela(std::string(ZIRK_SOURCE_DIR) + "/data/tables/Bancos.txt", std::ios::binary);
        for (std::string linha; std::getline(tabela, linha);)
            if (linha.size() > 12)
                codigos.push_back(linha.substr(0, 3));
        if (codigos.empty())
            throw std::runtime_error("no bank in the program's table of banks");
        return codigos;
    }();
    return bancos;
}

std::string Digitos(Sorteio &sorteio, long long minimo, long long maximo)
{
    std::string digitos;
    for (long long n = sorteio.Entre(minimo, maximo); n > 0; --n)
        digitos += static_cast<char>('0' + sorteio.Entre(0, 9));
    return digitos;
}

} // namespace

// The refund's bank account, on the sheet that closes each model ("Cálculo do Imposto" of the summary,
// "Resumo da Declaração"), once a source whose tax withheld is more than the tax due is typed: the bank's
// code, the agency and its check digit, the account and its check digits. A code no bank has is refused as
// the box is left.
FichaDoTipista ContaDaRestituicao(const Declarante &declarante)
{
    FichaDoTipista ficha;
    const bool completa = declarante.modelo == Modelo::Completa;
    ficha.nome = "ContaDaRestituicao";
    ficha.forma = Forma::Registro;
    ficha.abrir = {"Alt+P", "D"};
    if (completa)
        for (const std::string &tecla : Ficha(1))
            ficha.abrir.push_back(tecla);
    ficha.sair = VoltaAoGrupo(declarante);
    ficha.preparar = [declarante, completa](Sorteio &, Roteiro &roteiro) {
        roteiro.Teclas(Ficha(declarante, Folha::RendPJ));
        std::vector<std::string> fonte = {"EMPRESA DOIS", "11222333000181", "24000", "4000"};
        if (completa)
            fonte = {"EMPRESA DOIS", "11222333000181", "24000", "1200", "4000", "0"};
        for (const std::string &valor : fonte) {
            roteiro.Digitar(valor);
            roteiro.Tecla("Tab");
        }
        roteiro.Teclas(VoltaAoGrupo(declarante));
    };
    ficha.caminho = "DadosDeclaracao";
    ficha.item = "InformacoesBancarias";
    ficha.campos = {{"Banco", "CodigoBanco", T::Codigo},
                    {"Agência", "CodigoAgencia", T::Numero},
                    {"DV da agência", "DVAgencia", T::Numero},
                    {"Conta para crédito", "ContaCorrente", T::Numero},
                    {"DV da conta", "DVContaCorrente", T::Numero}};
    enum { Banco, Agencia, DVAgencia, Conta, DVConta };
    ficha.valor = [](Sorteio &sorteio, size_t campo, const Valores &, const std::vector<Valores> &) {
        switch (campo) {
        case Banco:
            return sorteio.Um(Bancos());
        case Agencia:
            return Digitos(sorteio, 4, 4);
        case DVAgencia:
            return Digitos(sorteio, 1, 1);
        case Conta:
            return Digitos(sorteio, 4, 9);
        default:
            return Digitos(sorteio, 1, 2);
        }
    };
    ficha.erro = [](Sorteio &sorteio, size_t campo, const Valores &) -> std::optional<std::string> {
        if (campo != Banco)
            return std::nullopt;
        std::string codigo = Digitos(sorteio, 3, 3);
        while (UmDe(codigo, Bancos()))
            codigo = Digitos(sorteio, 3, 3);
        return codigo;
    };
    ficha.aoSair = [](size_t campo, const Valores &item, const std::vector<Valores> &) {
        if (campo == Banco && !item[Banco].empty() && !UmDe(item[Banco], Bancos()))
            return Saida {{{"Código do banco inválido"}}, true, false};
        return Saida {};
    };
    // A number keeps the digits its field takes.
    ficha.aceito = [](size_t campo, const Valores &item) {
        static const size_t maximos[] = {3, 5, 1, 13, 2};
        return item[campo].size() <= maximos[campo];
    };
    return ficha;
}

} // namespace zirk::caixapreta::FichasDoTipista
