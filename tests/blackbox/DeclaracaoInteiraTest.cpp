// A whole declaration of each model typed by keys alone in the built program, at a quick person's pace
// and without a look at the screen: every sheet of the tree that takes typing, the rural sheets in Brasil
// and abroad, variable income across the twelve months with the fund sheet, and the summary with its bank
// data. Each model is typed in several journeys by the kind of sheet (the record sheets, the lists with
// the summary, the grids), so that each journey takes well under half of its time limit on a loaded
// machine. Each sheet is a table of its fields, which the journey both types and then finds in the
// declaration's file, so that what is typed and what is checked are one list.
#include "CaixaPreta.h"
#include "FolhasDoMenu.h"

#include <sstream>

namespace zirk::caixapreta {
namespace {

// One field of a sheet: what is typed into it as it stands, the keys that leave it (separated by
// spaces), and where the declaration's file keeps it. A field with no element is typed and not
// looked for (an answer that only moves the focus); `guardado` is how the file keeps the value when
// that differs from what was typed (dates, masks, a choice made by keys).
struct CampoDigitado
{
    std::string digitado;
    std::string elemento;
    std::string atributo;
    std::string guardado;
    std::string depois = "Tab";
};

// Keys only: nothing typed, nothing looked for.
CampoDigitado SoTeclas(const std::string &teclas)
{
    return {"", "", "", "", teclas};
}

// The twelve months of a grid, each month's values in turn from a function of the month.
template<class Linha> std::vector<CampoDigitado> Meses(Linha linha)
{
    std::vector<CampoDigitado> campos;
    for (int mes = 1; mes <= 12; ++mes)
        for (CampoDigitado &campo : linha(mes))
            campos.push_back(std::move(campo));
    return campos;
}

std::string Elemento(const std::string &lista, int posicao)
{
    return lista + "[" + std::to_string(posicao) + "]";
}

// The sheets of each model's group, as the "Fichas" menu lists them.
namespace completa {
using enum FichaCompleta;
}
// The sheets of a rural group, of the variable-income group and of the complete summary.
enum { IdentificacaoAR, ReceitasAR, ResultadoAR, RebanhoAR, BensAR, DividasAR };
enum { RendaVariavelComum, Fundos };
enum { ResumoRendimentos, CalculoDoImposto, OutrasInformacoes };

class DeclaracaoInteira : public CaixaPreta
{
protected:
    // The fields typed in turn; each one kept is looked for in the file at the end.
    void Preencher(const std::string &ficha, const std::vector<CampoDigitado> &campos)
    {
        Etapa(ficha);
        for (const CampoDigitado &campo : campos) {
            Digitar(campo.digitado);
            std::istringstream teclas(campo.depois);
            for (std::string tecla; teclas >> tecla;)
                Teclas(tecla);
            if (!campo.elemento.empty())
                m_esperados.push_back({campo.elemento, campo.atributo,
                                       campo.guardado.empty() ? campo.digitado : campo.guardado});
        }
    }

    void ConferirTudo() { ConferirNoDisco(m_esperados); }

    // A sheet shown from the "Fichas" menu or by a menu's keys, typed into at once.
    void AbrirFicha(int posicao, const std::string &nome) { Ficha(posicao, nome); }
    void AbrirPeloMenu(const std::vector<std::string> &teclas, const std::string &nome)
    {
        Menu(teclas, nome);
    }

    std::vector<CampoDigitado> Identificacao() const
    {
        const std::string c = "Contribuinte";
        const std::string e = "Contribuinte/Endereco";
        return {{"", "IdDeclaracao", "Nome", m_nome},
                {"01021970", c, "DataNascimento", "01/02/1970"},
                {"123456782194", c, "TituloEleitoral", "0123456782194"},
                {"", e, "TipoEndereco", "0"},
                // The kinds of street and the cities of a state are found by their initial and the arrows.
                {"R", e, "TipoLogradouro", "RUA", "Down Down Down Tab"},
                {"DAS FLORES", e, "Logradouro"},
                {"100", e, "Numero"},
                {"APTO 12", e, "Complemento"},
                {"CENTRO", e, "Bairro"},
                {"SP", e + "/UF", "Codigo"},
                {"J", e + "/Municipio", "Descricao", "Jaborandi"},
                {"13010100", e, "CEP"},
                {"19", e, "DDDFone"},
                {"32251234", e, "NumeroFone"},
                {"11", c + "/NaturezaOcupacao", "Codigo"},
                {"101", c + "/OcupacaoPrincipal", "Codigo"},
                // "Não", the right-hand answer, reached by the arrow and marked by Space.
                {"", "DadosDeclaracao", "MudancaEndereco", "N", "Right Right Space Tab"},
                {"", "IdDeclaracao", "Retificadora", "N", "Right Right Space"}};
    }

    static std::vector<CampoDigitado> Dependentes()
    {
        const std::string um = "Dependentes/Dependente[1]";
        const std::string dois = "Dependentes/Dependente[2]";
        return {{"21", um, "Codigo"},         {"PEDRO DA SILVA", um, "Nome"},
                {"52998224725", um, "CPF"},   {"10052000", um, "DataNascimento", "10/05/2000"},
                {"21", dois, "Codigo"},       {"ANA DA SILVA", dois, "Nome"},
                {"39053344705", dois, "CPF"}, {"03032003", dois, "DataNascimento", "03/03/2003", ""}};
    }

    // Two sources: Tab from the last value (the 13th salary; the tax in the simplified model, which
    // asks neither the social security nor the 13th salary) reaches the navigator, and Tab from it the
    // next source.
    static std::vector<CampoDigitado> RendPJTitular(bool completa, const std::string &rendimento,
                                                    const std::string &retido)
    {
        const std::string um = "RendsPJ/Titular/RendPJ[1]";
        const std::string dois = "RendsPJ/Titular/RendPJ[2]";
        std::vector<CampoDigitado> campos = {{"EMPRESA UM", um, "NomeFontePagadora"},
                                             {"11222333000181", um, "CGCCPF"},
                                             {rendimento, um, "RedimentoPJ"}};
        if (completa)
            campos.push_back({"1500", um, "PrevidenciaOficial"});
        campos.push_back({retido, um, "ImpostoRetidoFonte"});
        if (completa)
            campos.push_back({"5000", um, "DecimoTerceiro"});
        campos.back().depois = "Tab";
        campos.insert(campos.end(),
                      {{"EMPRESA DOIS", dois, "NomeFontePagadora"},
                       {"12345678000195", dois, "CGCCPF"},
                       {"2500,5", dois, "RedimentoPJ"}});
        if (completa)
            campos.push_back({"250", dois, "PrevidenciaOficial"});
        campos.push_back({"100", dois, "ImpostoRetidoFonte"});
        if (completa)
            campos.push_back({"300", dois, "DecimoTerceiro"});
        campos.back().depois = "";
        return campos;
    }

    // The source of a dependant, whose CPF is typed first.
    static std::vector<CampoDigitado> RendPJDependentes(bool completa, const std::string &cpf)
    {
        const std::string um = "RendsPJ/Dependente/RendPJ[1]";
        std::vector<CampoDigitado> campos = {{cpf, um, "CpfBeneficiario"},
                                             {"EMPRESA TRES", um, "NomeFontePagadora"},
                                             {"11222333000181", um, "CGCCPF"},
                                             {"800", um, "RedimentoPJ"}};
        if (completa)
            campos.push_back({"80", um, "PrevidenciaOficial"});
        campos.push_back({"40", um, "ImpostoRetidoFonte"});
        if (completa)
            campos.push_back({"70", um, "DecimoTerceiro"});
        campos.back().depois = "";
        return campos;
    }

    static std::vector<CampoDigitado> Bens()
    {
        const std::string um = "Bens/Bem[1]";
        const std::string dois = "Bens/Bem[2]";
        // The kind search is passed by Tab, the location answered "Brasil" by Space.
        return {{"11", um, "Codigo", "", "Tab Tab"},
                SoTeclas("Space Tab"),
                {"APARTAMENTO NA RUA DAS FLORES, 100", um, "Discriminacao"},
                {"150000", um, "ValorAnoAnterior"},
                {"180000", um, "ValorAnoAtual", "", "Tab Tab"},
                {"61", dois, "Codigo", "", "Tab Tab"},
                {"CONTA CORRENTE BANCO X AG 0001", dois, "Discriminacao"},
                {"2500,75", dois, "ValorAnoAnterior"},
                {"3100,2", dois, "ValorAnoAtual", "", ""}};
    }

    static std::vector<CampoDigitado> Dividas()
    {
        const std::string um = "Dividas/Divida[1]";
        const std::string dois = "Dividas/Divida[2]";
        return {{"11", um, "Codigo"},
                {"FINANCIAMENTO IMOBILIARIO", um, "Discriminacao"},
                {"50000", um, "ValorAnoAnterior"},
                {"45000", um, "ValorAnoAtual"},
                {"16", dois, "Codigo"},
                {"EMPRESTIMO DE JOAO PEREIRA", dois, "Discriminacao"},
                {"8000", dois, "ValorAnoAnterior"},
                {"0", dois, "ValorAnoAtual", "", ""}};
    }

    // The spouse's CPF opens the question of the spouse's model, answered "Sim" by Space.
    static std::vector<CampoDigitado> Conjuge(const std::string &cpf)
    {
        const std::string c = "Contribuinte/Conjuge";
        return {{cpf, c, "CPF"},
                {"", c, "EhSimplificada", "S", "Space Tab"},
                {"30000", c, "BaseCalculo"},
                {"2500,5", c, "ImpostoRetidoFonte"},
                {"300", c, "CarneLeao"},
                {"1200", c, "RendIsentos"},
                {"5000", c, "RendTribExclusiva", "", ""}};
    }

    static std::vector<CampoDigitado> Espolio()
    {
        return {{"39053344705", "Inventariante", "CPFInventariante"},
                {"JOSE DOS SANTOS", "Inventariante", "NomeInventariante"},
                {"RUA DO INVENTARIO 10", "Inventariante", "EndInventariante", "", ""}};
    }

    // The first donation typed from the sheet's first field; the second reached through the record
    // navigator (Shift+Tab to it, Right to its insert button, Space).
    static std::vector<CampoDigitado> Doacoes()
    {
        const std::string um = "Eleicoes/Eleicao[1]";
        const std::string dois = "Eleicoes/Eleicao[2]";
        return {{"11222333000181", um, "NI"},
                {"PARTIDO DO TESTE", um, "Descricao"},
                {"500,5", um, "ValorDoacao", "",
                 "Shift+Tab Shift+Tab Shift+Tab Right Right Right Right Space Tab"},
                {"12345678000195", dois, "NI"},
                {"COMITE FINANCEIRO", dois, "Descricao"},
                {"250", dois, "ValorDoacao", "", ""}};
    }

    // The rural sheets of one place ("BRASIL" or "EXTERIOR"), from the group's first sheet.
    void AtividadeRural(const std::string &local, bool completa)
    {
        const std::string raiz = "ATIVIDADERURAL_" + local + "/";
        const bool brasil = local == "BRASIL";
        const std::string imovel = raiz + "IdsAR/IdAR[1]";
        std::vector<CampoDigitado> identificacao
            = {{brasil ? "10" : "11", imovel, "Codigo"},
               {brasil ? "FAZENDA BOA VISTA" : "RANCHO GRANDE", imovel, "NomeImovel"},
               {brasil ? "ESTRADA VELHA KM 12" : "CONDADO DE TRAVIS", imovel, "LocalizacaoImovel"}};
        if (brasil)
            identificacao.push_back({"12345679", imovel, "NumeroDVN"});
        identificacao.push_back({brasil ? "1250,5" : "300", imovel, "Area"});
        identificacao.push_back({"100", imovel, "Participacao"});
        identificacao.push_back({"1", imovel, "CondicaoExploracao", "", ""});
        Preencher("identificacao do imovel " + local, identificacao);

        AbrirFicha(ReceitasAR, "receitas e despesas " + local);
        if (brasil) {
            // The import offered as the sheet opens is turned down; the grid then has the keyboard.
            Caixa("Importação de dados de Atividade Rural", "Escape");
            Preencher("receitas e despesas " + local, Meses([&](int mes) {
                          const std::string linha = Elemento(raiz + "RDsAR/RDAR", mes);
                          return std::vector<CampoDigitado> {
                              {std::to_string(1000 + mes) + ",5", linha, "ReceitaBrutaMensal", "", "Return"},
                              {std::to_string(100 + mes), linha, "DespesaCusteioInvestimento", "", "Return"}};
                      }));
        } else {
            const std::string um = raiz + "RDsAR/RDAR[1]";
            const std::string dois = raiz + "RDsAR/RDAR[2]";
            Preencher("receitas e despesas " + local,
                      {{"249", um, "CodigoPais"},
                       {"1000", um, "ReceitaBrutaTotal"},
                       {"400", um, "DespesaCusteioInvestimento"},
                       {"120,5", um, "ResultadoDolar"},
                       {"063", dois, "CodigoPais", "63"},
                       {"2000", dois, "ReceitaBrutaTotal"},
                       {"500", dois, "DespesaCusteioInvestimento"},
                       {"-30", dois, "ResultadoDolar", "", ""}});
        }

        AbrirFicha(ResultadoAR, "apuracao do resultado " + local);
        const std::string resultado = raiz + "ResultadoAR";
        // The loss of earlier years is no field of the simplified model, whose sheet opens on the next.
        std::vector<CampoDigitado> apuracao
            = {completa ? CampoDigitado {"5000", resultado, "PrejuizoExercicioAnterior"}
                        : CampoDigitado {"", resultado, "PrejuizoExercicioAnterior", "0", ""}};
        if (!brasil)
            apuracao.push_back({"700", resultado, "OpcaoArbitramento"});
        apuracao.push_back({"1000", resultado, "ReceitaRecebidaAnoAtualVendaEntregaFutura"});
        apuracao.push_back({"300", resultado, "ValorAdiantamentoAteAnoAnterior", "", ""});
        Preencher("apuracao do resultado " + local, apuracao);

        AbrirFicha(RebanhoAR, "rebanho " + local);
        // The herd's sheet is one for both places and keeps the cell where the other place's walk
        // ended: Ctrl+Home goes to the first.
        Teclas("Ctrl+Home");
        const std::string bovinos = raiz + "RebanhosAR/RebanhoAR[1]";
        Preencher("rebanho " + local,
                  {{"10", bovinos, "EstoqueInicial", "", "Return"},
                   {"5", bovinos, "Aquisicoes", "", "Return"},
                   {"2", bovinos, "Nascidos", "", "Return"},
                   {"3", bovinos, "ConsumosPerdas", "", "Return"},
                   {"4", bovinos, "Vendas", "", "Return"}});

        AbrirFicha(BensAR, "bens da atividade rural " + local);
        const std::string bem1 = raiz + "BensAR/BemAR[1]";
        const std::string bem2 = raiz + "BensAR/BemAR[2]";
        std::vector<CampoDigitado> bens;
        if (!brasil)
            bens.push_back({"249", bem1, "PaisBem"});
        bens.insert(bens.end(),
                    {{brasil ? "10" : "12", bem1, "Codigo"},
                     {"CURRAL E GALPAO NA FAZENDA", bem1, "Discriminacao"},
                     {"150000", bem1, "ValorAnoAtual"}});
        if (!brasil)
            bens.push_back({"063", bem2, "PaisBem", "63"});
        bens.insert(bens.end(),
                    {{brasil ? "14" : "16", bem2, "Codigo"},
                     {"ANIMAIS DE TRABALHO", bem2, "Discriminacao"},
                     {"80000,5", bem2, "ValorAnoAtual", "", ""}});
        Preencher("bens da atividade rural " + local, bens);

        AbrirFicha(DividasAR, "dividas da atividade rural " + local);
        const std::string divida = raiz + "DividasAR/DividaAR[1]";
        Preencher("dividas da atividade rural " + local,
                  {{"BANCO RURAL SA, CUSTEIO", divida, "Discriminacao"},
                   {"10000", divida, "ContraidaAnoAnterior"},
                   {"5000", divida, "ContraidaAnoAtual"},
                   {"3000", divida, "PagaAnoAtual", "", ""}});
    }

    // The variable-income sheet month by month: two markets of each month, common and day-trade,
    // then Shift+Tab back out of the grid to the month tabs, Right to the next month and Tab into its
    // grid. January adds the negative results carried and its taxes, December its taxes; then the
    // fund sheet, whose Enter walks the months across, line by line.
    void RendaVariavel()
    {
        Etapa("renda variavel");
        const auto mes = [](int numero) {
            return Elemento("RendaVariaveis/RendaVariavel", numero);
        };
        for (int numero = 1; numero <= 12; ++numero) {
            const std::string comuns = mes(numero) + "/GCComuns";
            const std::string dayTrade = mes(numero) + "/GCDayTrade";
            std::vector<CampoDigitado> campos
                = {{std::to_string(2000 + numero), comuns, "MercVistaAcoes"},
                   {"-" + std::to_string(100 + numero), dayTrade, "MercVistaAcoes"},
                   {std::to_string(10 * numero), comuns, "MercVistaOuro"},
                   {std::to_string(numero), dayTrade, "MercVistaOuro"}};
            if (numero == 1 || numero == 12) {
                // The other 22 cells of the grid, then the month's fields.
                campos.back().depois = "Tab";
                for (int celula = 0; celula < 22; ++celula)
                    campos.push_back(SoTeclas("Tab"));
                if (numero == 1) {
                    campos.push_back({"150", mes(1), "ResultNegAteMesAnteriorOpComuns"});
                    campos.push_back({"60", mes(1), "ResultNegAteMesAnteriorOpDayTrade"});
                }
                campos.push_back({"12", mes(numero), "IRFonteDayTradeMes"});
                campos.push_back({"5", mes(numero), "ImpostoRendaFonteLei"});
                campos.push_back({"290", mes(numero), "ImpostoPago", "", ""});
                if (numero == 1) {
                    // From the tax paid back through the fields and the grid's 26 cells to the tabs.
                    std::string volta;
                    for (int vez = 0; vez < 5 + 26; ++vez)
                        volta += "Shift+Tab ";
                    campos.back().depois = volta + "Right Tab";
                }
            } else {
                campos.back().depois = "Tab Shift+Tab Shift+Tab Shift+Tab Shift+Tab Shift+Tab Right Tab";
            }
            Preencher("renda variavel mes " + std::to_string(numero), campos);
        }

        AbrirFicha(Fundos, "fundos imobiliarios");
        const auto fundo = [](int numero) {
            return Elemento("RendaVariaveisPlanilha/RendaVariavelPlanilha", numero);
        };
        std::vector<CampoDigitado> fundos = Meses([&](int numero) {
            return std::vector<CampoDigitado> {
                {numero % 3 == 0 ? "-" + std::to_string(200 + numero) : std::to_string(1000 + numero),
                 fundo(numero), "ResutadoLiqMes", "", "Return"}};
        });
        fundos.push_back({"400", fundo(1), "ResutadoNegMesAnt", "", "Return"});
        for (CampoDigitado &pago : Meses([&](int numero) {
                 return std::vector<CampoDigitado> {
                     {std::to_string(20 + numero), fundo(numero), "ImpostoPago", "", "Return"}};
             }))
            fundos.push_back(std::move(pago));
        Preencher("fundos imobiliarios", fundos);
    }

    void NovaDeclaracao(const std::string &nome, const std::string &cpf, Modelo modelo)
    {
        m_nome = nome;
        CriarDeclaracao(cpf, nome, modelo);
    }

    // The exempt incomes: line 04 opens the capital gains' values (OK by Alt+O), line 05 the profits'
    // list (closed by Escape); then the exclusive ones.
    void IsentosEExclusivos()
    {
        AbrirFicha(completa::Isentos, "isentos");
        const std::string isento = "RendimentosIsento";
        Preencher("isentos ate a linha 03",
                  {{"100", isento, "IsentoBolsa"},
                   {"200", isento, "IsentoPeculio"},
                   {"300", isento, "IsentoIndenizacao"}});
        Caixa("Rendimentos Isentos/Não-tributáveis de Ganhos de Capital", [&] {
            Preencher("ganhos de capital",
                      {{"1000", isento, "AvisoPequeno"}, {"2000", isento, "AvisoUnico", "", "Alt+O"}});
        });
        Teclas("Tab");
        Caixa("lucros e dividendos", "Escape");
        Preencher("isentos da linha 06",
                  {SoTeclas("Tab"),
                   {"6000", isento, "IsentoAposentadoria"},
                   {"600", isento, "IsentoPensao"},
                   {"700", isento, "IsentoPoupanca"},
                   {"800", isento, "IsentoSocio"},
                   {"900", isento, "IsentoPatrimonio"},
                   {"RESGATE DE PIS", isento, "IsentoDescricao"},
                   {"1100", isento, "IsentoOutros", "", ""}});

        AbrirFicha(completa::Exclusivos, "exclusivos");
        const std::string exclusivo = "RendTribExclusiva";
        Preencher("exclusivos",
                  {{"1500,5", exclusivo, "RendAplicacoesFinanceiras"},
                   {"PREMIO DE LOTERIA", exclusivo, "DescricaoOutros"},
                   {"2000", exclusivo, "Outros"},
                   {"300", exclusivo, "RendDependentes", "", ""}});
    }

    // The tax paid, typed once the income from abroad that the tax paid abroad may not exceed is in;
    // line 03 explains itself in a box as it is entered.
    void ImpostoPago()
    {
        AbrirFicha(completa::ImpostoPago, "imposto pago");
        const std::string pago = "DadosDeclaracao/Completa";
        Preencher("imposto pago linhas 01 e 02",
                  {{"150,25", pago, "ImpostoComplementar"}, {"100", pago, "ImpostoPagoExterior"}});
        Caixa("operações em renda variável");
        // Line 03 left by Shift+Tab before the menu is opened: with the focus kept in line 03 the window
        // manager's reactivation after the menu would show its box once more, over the next sheet.
        Preencher("imposto pago linha 03", {{"80", pago, "ImpostoRendaFontaLei", "", "Shift+Tab"}});
    }

    // Code 03 opens the chooser of the dependant, whose first row Enter takes.
    void Pagamentos()
    {
        AbrirFicha(completa::Pagamentos, "pagamentos");
        const std::string p1 = "Pagamentos/Pagamento[1]";
        const std::string p2 = "Pagamentos/Pagamento[2]";
        Preencher("pagamento de instrucao", {{"03", p1, "Codigo"}});
        Caixa("Despesas com instrução do dependente");
        Preencher("pagamentos",
                  {{"COLEGIO SAO BENTO", p1, "Nome"},
                   {"60701190000104", p1, "NIBeneficiario"},
                   {"3000", p1, "ValorPago", "", "Tab Tab"},
                   {"09", p2, "Codigo"},
                   {"HOSPITAL SANTA CRUZ", p2, "Nome"},
                   {"60701190000104", p2, "NIBeneficiario"},
                   {"800", p2, "ValorPago"},
                   {"100", p2, "ValorDedutivel", "", ""}});
    }

    // The month grids of incomes from individuals: the holder's seven values of each month left to
    // right, then the next month; the dependants' income of each month, then the CPF of the dependant.
    void RendimentosDePessoasFisicas()
    {
        AbrirFicha(completa::RendPF, "rendimentos de PF do titular");
        Preencher("rendimentos de PF do titular", Meses([](int mes) {
                      const std::string linha = Elemento("RendsPF/RendimentoPFExterior", mes);
                      return std::vector<CampoDigitado> {
                          {std::to_string(1500 + mes), linha, "RendPF"},
                          {std::to_string(10 * mes), linha, "RendExterior"},
                          {"90", linha, "PrevidenciaOficial"},
                          // Two dependants: twice the month's deduction for each, which January has lower.
                          {mes == 1 ? "234" : "252,72", linha, "DeducaoDependentes"},
                          {"50", linha, "PensaoAlimenticia"},
                          {"20", linha, "LivroCaixa"},
                          {std::to_string(3 * mes), linha, "CarneLeao", "", mes == 12 ? "" : "Tab"}};
                  }));
        AbrirFicha(1, "rendimentos de PF dos dependentes");
        Preencher("rendimentos de PF dos dependentes", Meses([](int mes) {
                      const std::string linha = Elemento("RendsPFDependente/RendimentoPFExterior", mes);
                      return std::vector<CampoDigitado> {
                          {std::to_string(300 + mes), linha, "RendPF"},
                          {"", linha, "RendExterior", "0"},
                          {"", linha, "PrevidenciaOficial", "0"},
                          {"", linha, "DeducaoDependentes", "0"},
                          {"", linha, "PensaoAlimenticia", "0"},
                          {"", linha, "LivroCaixa", "0"},
                          {"", linha, "CarneLeao", "0", mes == 12 ? "Tab Space" : "Tab"}};
                  }));
        // Tab out of December's last value reaches "Informe CPF dos dependentes", which Space presses; its
        // dialog takes the CPF, and Enter ("&Ok") lists it.
        Caixa("CPF dos dependentes", [this] {
            Preencher("cpf dos dependentes",
                      {{"39053344705", "RendsPFDependente/CPFDependente[1]", "CPF", "", "Return"}});
        });
        AbrirPeloMenu({"Alt+P", "C"}, "volta ao grupo da declaracao");
    }

    // Lines 01, 02, 03.2, 04 and 05 of each; entering line 06 explains it in a box, and line 06 is left
    // by Shift+Tab before the menu is opened (as on "Imposto Pago"). Line 03.1 is filled by its button
    // only.
    void DemaisRendimentos()
    {
        const std::string d = "RendImpostoPago";
        struct Ficha
        {
            int posicao;
            const char *nome;
            std::vector<CampoDigitado> linhas;
            CampoDigitado linha06;
        };
        const Ficha fichas[] = {
            {Posicao(Modelo::Simplificada, Folha::DemaisRendimentos),
             "do titular",
             {{"5000", d, "RendTribPFImpPago"},
              {"400", d, "ImpComplementarPFImpPago"},
              {"3000", d, "RendTribIsenNTribPFImpPago"},
              {"2000", d, "RendTribExcl13Titular"},
              {"1000", d, "RendTribExclPFImpPago"}},
             {"150", d, "ImpRendFonteTit", "", "Shift+Tab"}},
            {1,
             "dos dependentes",
             {{"800", d, "RendTribPFImpPagoDependentes"},
              {"90", d, "ImpComplementarPFImpPagoDependentes"},
              {"70", d, "RendTribIsenNTribDependentes"},
              {"600", d, "RendTribExcl13Dependentes"},
              {"500", d, "RendTribExclDependentes"}},
             {"20", d, "ImpRendFonteDep", "", "Shift+Tab"}},
        };
        for (const Ficha &ficha : fichas) {
            AbrirFicha(ficha.posicao, std::string("demais rendimentos ") + ficha.nome);
            Preencher(std::string("demais rendimentos ") + ficha.nome, ficha.linhas);
            Caixa("operações em renda variável");
            Preencher(std::string("linha 06 ") + ficha.nome, {ficha.linha06});
        }
        AbrirPeloMenu({"Alt+P", "S"}, "volta ao grupo da declaracao");
    }

    // A refund: the bank account of the refund, from the bank's code.
    static std::vector<CampoDigitado> ContaDaRestituicao()
    {
        const std::string b = "DadosDeclaracao/InformacoesBancarias";
        return {{"237", b, "CodigoBanco"},
                {"1234", b, "CodigoAgencia"},
                {"5", b, "DVAgencia"},
                {"56789", b, "ContaCorrente"},
                {"01", b, "DVContaCorrente", "", ""}};
    }

    std::string m_nome;
    std::vector<Esperado> m_esperados;
};

// The complete model by the kind of sheet, each journey on a declaration of its own: the list sheets (one
// item at a time) with the tax computation, and the month grids of incomes from individuals with the tax
// paid on them; the record sheets, the rural groups and variable income are typed for both models below.
TEST_F(DeclaracaoInteira, CompletaFichasDeListaECalculo)
{
    NovaDeclaracao("MARIA DA SILVA", "11144477735", Modelo::Completa);
    AbrirFicha(completa::Dependentes, "dependentes");
    Preencher("dependentes", Dependentes());
    AbrirFicha(completa::RendPJ, "rendimentos de PJ do titular");
    Preencher("rendimentos de PJ do titular", RendPJTitular(true, "60000", "40000"));
    AbrirFicha(1, "rendimentos de PJ dos dependentes");
    Preencher("rendimentos de PJ dos dependentes", RendPJDependentes(true, "52998224725"));
    AbrirPeloMenu({"Alt+P", "C"}, "volta ao grupo da declaracao");
    Pagamentos();
    AbrirFicha(completa::Bens, "bens");
    Preencher("bens", Bens());
    AbrirFicha(completa::Dividas, "dividas");
    Preencher("dividas", Dividas());
    AbrirFicha(completa::Doacoes, "doacoes");
    Preencher("doacoes", Doacoes());
    // The tax withheld beyond the tax due: the refund's bank account on the tax computation.
    AbrirPeloMenu({"Alt+P", "D"}, "resumo");
    AbrirFicha(CalculoDoImposto, "calculo do imposto");
    Preencher("calculo do imposto", ContaDaRestituicao());
    AbrirFicha(OutrasInformacoes, "outras informacoes");
    ConferirTudo();
}

TEST_F(DeclaracaoInteira, CompletaGradesDePessoasFisicas)
{
    NovaDeclaracao("MARIA DA SILVA", "11144477735", Modelo::Completa);
    // The dependants whose CPFs the grid of the dependants' incomes takes.
    AbrirFicha(completa::Dependentes, "dependentes");
    Preencher("dependentes", Dependentes());
    RendimentosDePessoasFisicas();
    ImpostoPago();
    AbrirFicha(completa::Identificacao, "saida do imposto pago");
    ConferirTudo();
}

// The simplified model's list sheets, with the summary's balance to pay in three quotas by automatic
// debit.
TEST_F(DeclaracaoInteira, SimplificadaFichasDeListaEResumo)
{
    NovaDeclaracao("JOSE DOS SANTOS", "52998224725", Modelo::Simplificada);
    AbrirFicha(Posicao(Modelo::Simplificada, Folha::RendPJ), "rendimentos de PJ do titular");
    Preencher("rendimentos de PJ do titular", RendPJTitular(false, "100000", "1000"));
    AbrirFicha(1, "rendimentos de PJ dos dependentes");
    Preencher("rendimentos de PJ dos dependentes", RendPJDependentes(false, "39053344705"));
    AbrirPeloMenu({"Alt+P", "S"}, "volta ao grupo da declaracao");
    AbrirFicha(Posicao(Modelo::Simplificada, Folha::Bens), "bens");
    Preencher("bens", Bens());
    AbrirFicha(Posicao(Modelo::Simplificada, Folha::Dividas), "dividas");
    Preencher("dividas", Dividas());
    AbrirFicha(Posicao(Modelo::Simplificada, Folha::Doacoes), "doacoes");
    Preencher("doacoes", Doacoes());
    // Three quotas by Up (the first beyond one tells how the others are charged), the automatic debit
    // chosen by Space (a box tells what it means), then its account.
    AbrirPeloMenu({"Alt+P", "D"}, "resumo");
    Teclas("Up");
    Caixa("juros SELIC");
    Teclas("Up");
    Teclas("Tab");
    Teclas("Space");
    Caixa("débito em conta corrente");
    Teclas("Tab");
    m_esperados.push_back({"DadosDeclaracao", "NumeroQuotas", "3"});
    m_esperados.push_back({"DadosDeclaracao/InformacoesBancarias", "DebitoAutomatico", "1"});
    Preencher("conta do debito", ContaDaRestituicao());
    AbrirPeloMenu({"Alt+P", "S"}, "saida do resumo");
    ConferirTudo();
}

// The record sheets, the rural groups and variable income of each model, whose sheets differ little
// between the two.
class DeclaracaoInteiraPorModelo : public DeclaracaoInteira, public ::testing::WithParamInterface<Modelo>
{
protected:
    void Nova()
    {
        if (GetParam() == Modelo::Completa)
            NovaDeclaracao("MARIA DA SILVA", "11144477735", Modelo::Completa);
        else
            NovaDeclaracao("JOSE DOS SANTOS", "52998224725", Modelo::Simplificada);
    }
    // The group of the declaration's sheets, which the menu Fichas names by the model.
    void VoltarAoGrupo(const std::string &nome)
    {
        AbrirPeloMenu({"Alt+P", GetParam() == Modelo::Completa ? "C" : "S"}, nome);
    }
};

// The record sheets, one form each: the taxpayer's, the model's own sheets of incomes and tax paid
// (the exempt and exclusive incomes of the complete model, the other incomes and the transport of the
// simplified one), the spouse's (the other taxpayer's CPF) and the executor's.
TEST_P(DeclaracaoInteiraPorModelo, FichasDeRegistro)
{
    Nova();
    Preencher("identificacao", Identificacao());
    const bool completo = GetParam() == Modelo::Completa;
    if (completo) {
        IsentosEExclusivos();
    } else {
        DemaisRendimentos();
        AbrirFicha(Posicao(Modelo::Simplificada, Folha::Transportes), "transportes");
    }
    AbrirFicha(Posicao(GetParam(), Folha::Conjuge), "conjuge");
    Preencher("conjuge", Conjuge(completo ? "52998224725" : "11144477735"));
    AbrirFicha(Posicao(GetParam(), Folha::Espolio), "espolio");
    Preencher("espolio", Espolio());
    AbrirFicha(completa::Identificacao, "saida do espolio");
    ConferirTudo();
}

TEST_P(DeclaracaoInteiraPorModelo, AtividadeRuralNoBrasilENoExterior)
{
    Nova();
    AbrirPeloMenu({"Alt+P", "R", "B"}, "atividade rural no Brasil");
    AtividadeRural("BRASIL", GetParam() == Modelo::Completa);
    AbrirPeloMenu({"Alt+P", "R", "E"}, "atividade rural no exterior");
    AtividadeRural("EXTERIOR", GetParam() == Modelo::Completa);
    VoltarAoGrupo("saida da atividade rural");
    ConferirTudo();
}

TEST_P(DeclaracaoInteiraPorModelo, RendaVariavelEFundos)
{
    Nova();
    AbrirPeloMenu({"Alt+P", "V"}, "renda variavel");
    RendaVariavel();
    VoltarAoGrupo("saida da renda variavel");
    ConferirTudo();
}

INSTANTIATE_TEST_SUITE_P(Modelos, DeclaracaoInteiraPorModelo,
                         ::testing::Values(Modelo::Completa, Modelo::Simplificada),
                         [](const ::testing::TestParamInfo<Modelo> &dado) {
                             return dado.param == Modelo::Completa ? "Completa" : "Simplificada";
                         });

// The rectifying answer given on the taxpayer's sheet stays in the file once the refund's account is
// typed on the tax computation, whose sheet was loaded with the key as it was before the answer.
TEST_F(DeclaracaoInteira, RetificadoraFicaDepoisDaContaDaRestituicao)
{
    NovaDeclaracao("MARIA DA SILVA", "11144477735", Modelo::Completa);
    Preencher("identificacao", Identificacao());
    AbrirFicha(completa::RendPJ, "rendimentos de PJ do titular");
    Preencher("rendimentos de PJ do titular", RendPJTitular(true, "60000", "40000"));
    AbrirPeloMenu({"Alt+P", "D"}, "resumo");
    AbrirFicha(CalculoDoImposto, "calculo do imposto");
    Preencher("calculo do imposto", ContaDaRestituicao());
    AbrirFicha(OutrasInformacoes, "outras informacoes");
    ConferirTudo();
}

} // namespace
} // namespace zirk::caixapreta
