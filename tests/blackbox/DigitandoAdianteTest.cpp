// A person typing on as people do, not as the program's author would: a correction typed at once after
// the box that refused or warned about a value, items typed in any order of their codes, Enter between
// the fields, counts written with their thousands points, a CNPJ with a digit too many. Each journey
// types straight on at 30 ms a key and is judged by the declaration's file, every item of a list it
// typed and none more.
#include "CaixaPreta.h"

namespace zirk::caixapreta {
namespace {

class DigitandoAdiante : public CaixaPreta
{
protected:
    // From the exempt incomes' first line to line 06: line 04 opens the capital gains' values, left
    // empty, and line 05 the profits' list, which `lucros` answers.
    void IsentosAteALinhaSeis(const std::function<void()> &lucros)
    {
        Ficha(Isentos, "isentos");
        Tab(3);
        Caixa("Ganhos de Capital", "Alt+O");
        Tab();
        Etapa("lucros e dividendos");
        Caixa("lucros e dividendos", lucros);
        Tab();
    }
};

// Line 06 above its limit is told and the focus is back in the line with its value selected: the
// amount typed at once replaces it, and is stored alone.
TEST_F(DigitandoAdiante, CorrecaoDaLinhaSeisSubstituiOValor)
{
    NovaCompleta();
    IsentosAteALinhaSeis([this] { Teclas("Escape"); });
    Etapa("linha 06 acima do limite");
    Campo("17000");
    Caixa("O valor da linha 6 não pode ser superior a R$16.249,44.");
    Etapa("linha 06 corrigida");
    Campo("16000");
    Digitar("600");
    SairDaFicha();
    ConferirNoDisco({{"RendimentosIsento", "IsentoAposentadoria", "16000"},
                     {"RendimentosIsento", "IsentoPensao", "600"}});
}

// The same line on the fourth page of the income-statement wizard: the amount typed after its box
// replaces the one told, and reaches the exempt incomes alone.
TEST_F(DigitandoAdiante, CorrecaoNoAssistenteSubstituiOValor)
{
    NovaCompleta();
    Assistente([this] {
        FonteNoAssistente("EMPRESA X LTDA", "11222333000181");
        Digitar("40000");
        Teclas("Alt+N");
        Etapa("parcela isenta acima do limite");
        Campo("17000");
        Caixa("O valor desse campo não ser pode superior a R$16.249,44");
        Etapa("parcela isenta corrigida");
        Campo("16000");
        Teclas("Alt+N");
        Teclas("Alt+F");
        Caixa("transportados com sucesso");
    });
    ConferirNoDisco({{"RendsPJ/Titular/RendPJ[1]", "NomeFontePagadora", "EMPRESA X LTDA"},
                     {"RendsPJ/Titular/RendPJ[1]", "RedimentoPJ", "40000"},
                     {"RendsPJ/Titular/RendPJ[2]", "", ""},
                     {"RendimentosIsento", "IsentoAposentadoria", "16000"}});
}

// A negative amount copied from another program and pasted into a money field of the income-statement
// wizard, which takes no minus, is told as "Valor negativo" in a box, the field keeping what it held
// selected: the amount typed at once is the one carried to the source.
TEST_F(DigitandoAdiante, NegativoColadoNoAssistenteEhContado)
{
    NovaCompleta();
    Assistente([this] {
        FonteNoAssistente("EMPRESA X LTDA", "11222333000181");
        Campo("40000");
        Etapa("negativo colado na previdencia oficial");
        CopiadoDeOutroPrograma("-1.500,00");
        Teclas("Ctrl+V");
        Caixa("Valor negativo");
        Etapa("previdencia oficial digitada depois da caixa");
        Digitar("1500");
        Teclas("Alt+N");
        Teclas("Alt+N");
        Teclas("Alt+F");
        Caixa("transportados com sucesso");
    });
    ConferirNoDisco({{"RendsPJ/Titular/RendPJ[1]", "RedimentoPJ", "40000"},
                     {"RendsPJ/Titular/RendPJ[1]", "PrevidenciaOficial", "1500"}});
}

// The Lei 11.033 withholding above the tax due is refused, the focus back on it with the amount typed
// selected: the amount typed at once takes its place.
TEST_F(DigitandoAdiante, CorrecaoDoImpostoDaLeiSubstituiOValor)
{
    NovaCompleta();
    Menu({"Alt+P", "V"}, "renda variavel");
    // The gain of the first market; Tab walks the other 25 market cells, the two carried losses and the
    // day-trade withholding to the law's withholding, open once tax is due (150,00).
    Digitar("1000");
    Tab(29);
    Etapa("imposto da lei acima do devido");
    Campo("290");
    Caixa("não pode ser maior que o imposto devido");
    Etapa("imposto da lei corrigido");
    Campo("5");
    Digitar("50");
    Ficha(1, "saida da renda variavel");
    ConferirNoDisco({{"RendaVariaveis/RendaVariavel[1]", "ImpostoRendaFonteLei", "5"},
                     {"RendaVariaveis/RendaVariavel[1]", "ImpostoPago", "50"}});
}

// A bank code that no bank has is refused on "Cálculo do Imposto", the code selected again: the code
// typed at once replaces it, and the account follows.
TEST_F(DigitandoAdiante, CorrecaoDoBancoSubstituiOCodigo)
{
    NovaCompleta();
    DigitarRendimentoPJ();
    Menu({"Alt+P", "D"}, "resumo");
    Ficha(1, "calculo do imposto");
    Etapa("banco inexistente");
    Campo("999");
    Caixa("Código do banco inválido");
    Etapa("banco corrigido");
    DigitarConta({"001", "1234", "5", "56789", "01"});
    Ficha(0, "saida do calculo");
    ConferirNoDisco(ContaNoDisco({"001", "1234", "5", "56789", "01"}));
}

// "Dados da Restituição" tells a whole bank code that no bank has as its third digit is typed, the code
// selected again: the code typed at once after the box replaces it, "&OK" takes it with the account
// (Enter), and the write goes on to its pending issues.
TEST_F(DigitandoAdiante, CorrecaoDoBancoDaRestituicaoSubstituiOCodigo)
{
    NovaCompleta();
    DigitarRendimentoARestituir();
    GravarPeloDialogo([this] {
        Etapa("banco inexistente");
        Caixa("Dados da Restituição", [this] {
            Digitar("999");
            Caixa("Código de Banco Inválido");
            Etapa("banco corrigido");
            DigitarConta({"237", "4321", "0", "13579", "2"});
            Teclas("Return");
        });
        Caixa("erros impeditivos", "Alt+N");
        Teclas("Escape");
    });
    ConferirNoDisco(ContaNoDisco({"237", "4321", "0", "13579", "2"}));
}

// The profits' line editor: a CNPJ refused by "&Ok" is selected again, and the CNPJ typed at once
// replaces it; the CNPJ takes digits only, 14 at most, whatever else is typed (a digit struck twice at
// the end, the punctuation of a printed CNPJ).
TEST_F(DigitandoAdiante, CnpjDosLucrosCorrigidoESoComDigitos)
{
    NovaCompleta();
    IsentosAteALinhaSeis([this] {
        Etapa("cnpj invalido corrigido");
        Teclas("Alt+D");
        Caixa("Lucros e Dividendos", [this] {
            Digitar("T");
            Tab();
            Campo("11222333000180");
            Campo("EMPRESA UM");
            Digitar("500");
            Teclas("Alt+O");
            Caixa("CNPJ da fonte pagadora em branco ou inválido.");
            Digitar("11222333000181");
            Teclas("Alt+O");
        });
        Etapa("digito a mais");
        Teclas("Alt+D");
        Caixa("Lucros e Dividendos", [this] {
            Digitar("T");
            Tab();
            Campo("123456780001955");
            Campo("EMPRESA DOIS");
            Digitar("300");
            Teclas("Return");
        });
        Etapa("cnpj com pontuacao");
        Teclas("Alt+D");
        Caixa("Lucros e Dividendos", [this] {
            Digitar("D");
            Tab();
            Campo("60.701.190/0001-04");
            Campo("EMPRESA TRES");
            Digitar("200");
            Teclas("Return");
        });
        Teclas("Alt+T");
    });
    SairDaFicha();
    constexpr const char *Lucros = "RendLucrosDividendos/RendLucrosDividendos";
    ConferirNoDisco({{std::string(Lucros) + "[1]", "Tipo", "Titular"},
                     {std::string(Lucros) + "[1]", "CNPJ", "11222333000181"},
                     {std::string(Lucros) + "[1]", "Nome", "EMPRESA UM"},
                     {std::string(Lucros) + "[1]", "Valor", "500"},
                     {std::string(Lucros) + "[2]", "Tipo", "Titular"},
                     {std::string(Lucros) + "[2]", "CNPJ", "12345678000195"},
                     {std::string(Lucros) + "[2]", "Nome", "EMPRESA DOIS"},
                     {std::string(Lucros) + "[2]", "Valor", "300"},
                     {std::string(Lucros) + "[3]", "Tipo", "Dependente"},
                     {std::string(Lucros) + "[3]", "CNPJ", "60701190000104"},
                     {std::string(Lucros) + "[3]", "Nome", "EMPRESA TRES"},
                     {std::string(Lucros) + "[3]", "Valor", "200"},
                     {std::string(Lucros) + "[4]", "", ""},
                     {"RendimentosIsento", "IsentoLucros", "1000"}});
}

// Payments typed straight through in the order the person has them, not by code: the private pension
// (its notice and its limit answered by Enter), then a doctor, then a hospital. Tab out of each payment
// just typed starts a new one: none is typed over, though the list shows them ordered by code.
TEST_F(DigitandoAdiante, PagamentosForaDaOrdemDosCodigos)
{
    NovaCompleta();
    Ficha(Pagamentos, "pagamentos");
    Etapa("previdencia");
    Campo("13");
    Caixa("complementar e sociedades seguradoras");
    for (const char *texto : {"PREVIDENCIA XYZ", "11222333000181", "90000"})
        Campo(texto);
    Caixa("Limite de Contribuição à Previdência Privada e FAPI");
    Etapa("medico");
    for (const char *texto : {"07", "DR JOSE DA SILVA", "52998224725", "100", ""})
        Campo(texto);
    Etapa("hospital");
    for (const char *texto : {"09", "HOSPITAL", "55666777000181"})
        Campo(texto);
    Digitar("800");
    SairDaFicha();
    // The file keeps the payments in the order they were typed.
    ConferirNoDisco({{"Pagamentos/Pagamento[1]", "Codigo", "13"},
                     {"Pagamentos/Pagamento[1]", "Nome", "PREVIDENCIA XYZ"},
                     {"Pagamentos/Pagamento[1]", "NIBeneficiario", "11222333000181"},
                     {"Pagamentos/Pagamento[1]", "ValorPago", "90000"},
                     {"Pagamentos/Pagamento[2]", "Codigo", "07"},
                     {"Pagamentos/Pagamento[2]", "Nome", "DR JOSE DA SILVA"},
                     {"Pagamentos/Pagamento[2]", "NIBeneficiario", "52998224725"},
                     {"Pagamentos/Pagamento[2]", "ValorPago", "100"},
                     {"Pagamentos/Pagamento[3]", "Codigo", "09"},
                     {"Pagamentos/Pagamento[3]", "Nome", "HOSPITAL"},
                     {"Pagamentos/Pagamento[3]", "NIBeneficiario", "55666777000181"},
                     {"Pagamentos/Pagamento[3]", "ValorPago", "800"},
                     {"Pagamentos/Pagamento[4]", "", ""}});
}

// Assets typed with codes going down: each new asset is typed whole and the ones stored before are
// left as they were, though each new one is shown before them in the order of the codes.
TEST_F(DigitandoAdiante, BensForaDaOrdemDosCodigos)
{
    NovaCompleta();
    Ficha(Bens, "bens");
    struct Bem
    {
        const char *codigo;
        const char *discriminacao;
        const char *anterior;
        const char *atual;
    };
    const Bem bens[] = {{"41", "POUPANCA NO BANCO X", "1000", "1200"},
                        {"31", "ACOES DA EMPRESA Y", "500", "700"},
                        {"14", "TERRENO NA RUA Z", "30000", "30000"}};
    for (const Bem &bem : bens) {
        Etapa(std::string("bem ") + bem.codigo);
        Campo(bem.codigo);
        Tab(); // the search by code
        Teclas("Space"); // in Brazil
        Tab();
        for (const char *texto : {bem.discriminacao, bem.anterior, bem.atual, ""})
            Campo(texto);
    }
    SairDaFicha();
    // The file keeps the assets in the order they were typed.
    std::vector<Esperado> esperados;
    for (int i = 0; i < 3; ++i) {
        const std::string item = "Bens/Bem[" + std::to_string(i + 1) + "]";
        esperados.push_back({item, "Codigo", bens[i].codigo});
        esperados.push_back({item, "Discriminacao", bens[i].discriminacao});
        esperados.push_back({item, "ValorAnoAnterior", bens[i].anterior});
        esperados.push_back({item, "ValorAnoAtual", bens[i].atual});
    }
    esperados.push_back({"Bens/Bem[4]", "", ""});
    ConferirNoDisco(esperados);
}

// Enter between the fields walks as Tab does, out of an item's last field too: two debts and two
// legal-entity sources typed with Enter alone, the second of each typed whole into a new item.
TEST_F(DigitandoAdiante, EnterEntreOsCamposComoTab)
{
    NovaCompleta();
    const auto campos = [this](std::initializer_list<const char *> textos) {
        for (const char *texto : textos) {
            Digitar(texto);
            Teclas("Return");
        }
    };
    Ficha(Dividas, "dividas");
    campos({"11", "FINANCIAMENTO", "50000", "45000"});
    Etapa("segunda divida");
    campos({"16", "EMPRESTIMO"});
    Digitar("8000");
    Ficha(RendPJ, "rendimentos de PJ");
    campos({"EMPRESA UM", "11222333000181", "1000", "100", "50", "5000"});
    Etapa("segunda fonte");
    campos({"EMPRESA DOIS", "12345678000195", "2500", "0", "0"});
    Digitar("300");
    Menu({"Alt+P", "C"}, "saida dos rendimentos");
    ConferirNoDisco({{"RendsPJ/Titular/RendPJ[1]", "NomeFontePagadora", "EMPRESA UM"},
                     {"RendsPJ/Titular/RendPJ[1]", "CGCCPF", "11222333000181"},
                     {"RendsPJ/Titular/RendPJ[1]", "RedimentoPJ", "1000"},
                     {"RendsPJ/Titular/RendPJ[1]", "DecimoTerceiro", "5000"},
                     {"RendsPJ/Titular/RendPJ[2]", "NomeFontePagadora", "EMPRESA DOIS"},
                     {"RendsPJ/Titular/RendPJ[2]", "CGCCPF", "12345678000195"},
                     {"RendsPJ/Titular/RendPJ[2]", "RedimentoPJ", "2500"},
                     {"RendsPJ/Titular/RendPJ[2]", "DecimoTerceiro", "300"},
                     {"RendsPJ/Titular/RendPJ[3]", "", ""},
                     {"Dividas/Divida[1]", "Codigo", "11"},
                     {"Dividas/Divida[1]", "Discriminacao", "FINANCIAMENTO"},
                     {"Dividas/Divida[1]", "ValorAnoAnterior", "50000"},
                     {"Dividas/Divida[1]", "ValorAnoAtual", "45000"},
                     {"Dividas/Divida[2]", "Codigo", "16"},
                     {"Dividas/Divida[2]", "Discriminacao", "EMPRESTIMO"},
                     {"Dividas/Divida[2]", "ValorAnoAnterior", "8000"},
                     {"Dividas/Divida[3]", "", ""}});
}

// The herd's counts written with their thousands points, as a person reads them from a paper: every
// digit is kept; a count takes 8 integer digits, the ninth is refused.
TEST_F(DigitandoAdiante, RebanhoComPontosDeMilhar)
{
    NovaCompleta();
    Menu({"Alt+P", "R", "B"}, "atividade rural no Brasil");
    Ficha(3, "rebanho");
    // The cattle's five counts, then the pigs' opening stock and acquisitions.
    for (const char *texto :
         {"1.000.000", "12.345,67", "10.000.000", "0", "1.234.567,8", "123456789", "12.345.678,90"})
        Campo(texto);
    Ficha(0, "saida do rebanho");
    const std::string bovinos = "ATIVIDADERURAL_BRASIL/RebanhosAR/RebanhoAR[1]";
    const std::string suinos = "ATIVIDADERURAL_BRASIL/RebanhosAR/RebanhoAR[2]";
    ConferirNoDisco({{bovinos, "EstoqueInicial", "1000000"},
                     {bovinos, "Aquisicoes", "12345,67"},
                     {bovinos, "Nascidos", "10000000"},
                     {bovinos, "ConsumosPerdas", "0"},
                     {bovinos, "Vendas", "1234567,8"},
                     {suinos, "EstoqueInicial", "12345678"},
                     {suinos, "Aquisicoes", "12345678,9"}});
}

} // namespace
} // namespace zirk::caixapreta
