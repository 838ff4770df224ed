// The sheets of the declaration typed by keys alone in the built program, one group of sheets per
// journey, each on a new declaration; what each sheet stored is read from the declaration's file once
// the sheet has been left.
#include "CaixaPreta.h"
#include "common/PastaTemporaria.h"

#include "common/printing/LeitorPdf.h"

#include <algorithm>
#include <functional>
#include <thread>

namespace zirk::caixapreta {
namespace {

// The sheets of the complete declaration's group, as the "Fichas" menu lists them.
enum FichaCompleta {
    Identificacao,
    RendPJ,
    RendPF,
    Isentos,
    Exclusivos,
    ImpostoPago,
    Dependentes,
    Pagamentos,
    Bens,
    Dividas,
    Conjuge,
    Espolio,
    Doacoes
};

class Jornada : public CaixaPreta
{
protected:
    void NovaCompleta() { CriarDeclaracao("11144477735", "MARIA DA SILVA", Modelo::Completa); }
    // Another sheet shown: the one left stores what was typed.
    void SairDaFicha() { Ficha(Espolio, "saida da ficha"); }

    // The taxpayer's sheet typed whole from its first field, the name kept: a declaration that can be
    // written for delivery.
    void DigitarIdentificacao()
    {
        Etapa("identificacao");
        Tab();
        Campo("01021970");
        Campo("123456782194");
        Tab(); // in Brazil
        // The kinds of street and the cities of a state are found by their initial, then by the arrows.
        Digitar("R");
        Teclas("Down", 3);
        Tab();
        Campo("DAS FLORES");
        Campo("100");
        Campo("APTO 12");
        Campo("CENTRO");
        Campo("SP");
        Campo("J");
        Campo("13010100");
        Campo("19");
        Campo("32251234");
        Campo("11");
        Campo("101");
        // Both questions answered "Não", the right-hand button, reached by the arrow and marked by Space.
        Teclas("Right", 2);
        Teclas("Space");
        Tab();
        Teclas("Right", 2);
        Teclas("Space");
    }

    // A company's income on its sheet: with the taxpayer's sheet typed, a declaration that the program
    // writes for delivery.
    void DigitarRendimentoPJ()
    {
        Ficha(RendPJ, "rendimento");
        for (const char *texto : {"EMPRESA UM", "11222333000181", "30000", "1500", "5000"})
            Campo(texto);
        Digitar("0");
    }

    // Ctrl+G: the open declaration written for delivery into the program's GRAVADAS folder, each box on
    // the way answered, and the dialog closed. The delivery file's bytes.
    std::string GravarParaEntrega()
    {
        Etapa("gravar para entrega");
        Teclas("Ctrl+G");
        ResponderCaixa("fechar a atual", "Alt+S");
        // The declaration comes chosen; the program's GRAVADAS folder is the destination.
        const Window gravacao = EsperarJanela("Gravação de Declaração");
        Tab();
        Teclas("Space");
        Teclas("Alt+G");
        const std::filesystem::path entrega = Pasta() / "GRAVADAS" / "11144477735-ZIRK-2007-2006-ORIGI.DEC";
        // The file is in place a moment before the notice that ends the write comes up: the write is
        // done once that notice, with or without the transmission program, is answered.
        bool avisado = false;
        ResponderAte(
            [&] {
                const Window janela = Tela().JanelaComTeclado();
                return avisado && (janela == gravacao || PrincipalComTeclado())
                    && std::filesystem::exists(entrega);
            },
            {{"Para entregar a declaração no prazo",
              [&] {
                  avisado = true;
                  Teclas("Return");
              }},
             {"Dados da Restituição",
              [this] {
                  for (const char *texto : {"237", "1234", "5", "56789"})
                      Campo(texto);
                  Digitar("01");
                  Teclas("Return");
              }},
             {"transmitir",
              [this] {
                  Teclas("Alt+N");
              }}},
            gravacao);
        Teclas("Escape");
        return Ler(entrega);
    }

    // Ctrl+P: the open declaration printed from the print dialog, its preview and Qt's print dialog,
    // to the PDF file `pdf`. The PDF's text.
    std::string ImprimirEmPdf(const std::filesystem::path &pdf)
    {
        Etapa("impressao");
        Teclas("Ctrl+P");
        const Window impressao = EsperarJanela("Impressão");
        Teclas("Alt+I");
        Etapa("visualizacao");
        const Window visualizacao = EsperarNovaCaixa(impressao);
        Teclas("Ctrl+P");
        const Window dialogo = EsperarNovaCaixa(visualizacao);
        Etapa("dialogo de impressao");
        // The file of the PDF printer, reached by its label's key ("Arquivo de &saída", Qt's dialog in
        // the program's language), typed over the name it proposes.
        Teclas("Alt+S");
        Teclas("End");
        Teclas("Shift+Home");
        Digitar(pdf.string());
        Teclas("Return");
        if (EsperarArquivo(pdf.parent_path(), pdf.filename().string()).empty())
            Falhar("no PDF in " + pdf.parent_path().string());
        // The printer writes the file as it goes: it is read once written whole, up to the PDF's end
        // mark.
        const bool inteiro = EsperarAte(
            [&] {
                const std::string conteudo = Ler(pdf);
                const auto fim = conteudo.rfind("%%EOF");
                return fim != std::string::npos && conteudo.size() - fim <= std::string("%%EOF\r\n").size();
            },
            std::chrono::seconds(15));
        if (!inteiro)
            Falhar("the PDF " + pdf.string() + " was never written whole");
        // The end of the print is told in a box of its own once the preview and the dialogs are gone;
        // the keyboard then goes back to the main window.
        const std::vector<Window> anteriores {impressao, visualizacao, dialogo};
        if (!EsperarAte(
                [&] {
                    const Window janela = Tela().JanelaComTeclado();
                    return janela && !PrincipalComTeclado()
                        && std::find(anteriores.begin(), anteriores.end(), janela) == anteriores.end();
                },
                std::chrono::seconds(15)))
            Falhar("no box told the end of the print");
        ResponderCaixa("Fim da impressão.");
        EsperarJanelaPrincipal();
        return teste::LeitorPdf::Texto(pdf.string());
    }

    // The folder highlighted in a tree of folders, as the tree's Ctrl+C copies its name.
    std::string PastaRealcada() { return TextoDaCaixa(); }

    // The keys that highlight the folder `nome` in a tree of folders, pressed as a person presses
    // them: the tree lists a folder's folders in the background, so the highlight is looked at and
    // the keys pressed again, once the tree's search by name has lapsed, until it is the folder named.
    // A folder never reached fails the journey, before anything is written where it was not meant.
    void RealcarPasta(const std::string &nome, const std::function<void()> &teclas)
    {
        std::string realcada;
        const bool realcou = EsperarAte(
            [&] {
                teclas();
                realcada = PastaRealcada();
                if (realcada == nome)
                    return true;
                std::this_thread::sleep_for(std::chrono::milliseconds(500));
                return false;
            },
            std::chrono::seconds(20));
        if (!realcou)
            Falhar("the tree of folders highlights '" + realcada + "', never the folder '" + nome + "'");
    }

    // Boxes and dialogs answered as they come until `pronto` holds or a window titled `tituloFinal`
    // takes the keyboard: each by the keys of the first answer whose text its title or its text
    // holds, else by Enter.
    void ResponderAte(const std::function<bool()> &pronto,
                      const std::vector<std::pair<std::string, std::function<void()>>> &respostas,
                      Window dialogo = 0, const std::string &tituloFinal = {})
    {
        // A box over the main window and over `dialogo`, which stays open while it is answered.
        auto caixaAberta = [&] {
            const Window janela = Tela().JanelaComTeclado();
            return janela && !PrincipalComTeclado() && janela != dialogo;
        };
        for (int caixas = 0; caixas < 12; ++caixas) {
            if (!EsperarAte([&] { return pronto() || caixaAberta(); }, std::chrono::seconds(15)) || pronto())
                break;
            const Window caixa = EsperarNovaCaixa(dialogo);
            if (!tituloFinal.empty() && Tela().Titulo(caixa).find(tituloFinal) != std::string::npos)
                return;
            const std::string texto = Tela().Titulo(caixa) + "\n" + TextoDaCaixa();
            Foto("caixa " + Tela().Titulo(caixa));
            const auto resposta = std::find_if(respostas.begin(), respostas.end(), [&](const auto &par) {
                return texto.find(par.first) != std::string::npos;
            });
            if (resposta != respostas.end())
                resposta->second();
            else
                Teclas("Return");
            EsperarOutraJanela(caixa);
        }
        if (!pronto())
            Falhar("what was to follow never came");
    }
};

// The taxpayer's sheet from its first field: the name kept, the birth date, the voter's card, the
// address in Brazil (the kind of street and the city by their initials and the arrows) and the
// occupation by its codes.
TEST_F(Jornada, IdentificacaoEEndereco)
{
    NovaCompleta();
    DigitarIdentificacao();
    Foto("identificacao digitada");
    SairDaFicha();
    ConferirNoDisco({{"IdDeclaracao", "Nome", "MARIA DA SILVA"},
                     {"Contribuinte", "DataNascimento", "01/02/1970"},
                     {"Contribuinte", "TituloEleitoral", "0123456782194"},
                     {"Contribuinte/Endereco", "TipoEndereco", "0"},
                     {"Contribuinte/Endereco", "TipoLogradouro", "RUA"},
                     {"Contribuinte/Endereco", "Logradouro", "DAS FLORES"},
                     {"Contribuinte/Endereco", "Numero", "100"},
                     {"Contribuinte/Endereco", "Complemento", "APTO 12"},
                     {"Contribuinte/Endereco", "Bairro", "CENTRO"},
                     {"Contribuinte/Endereco/UF", "Codigo", "SP"},
                     {"Contribuinte/Endereco/Municipio", "Descricao", "Jaborandi"},
                     {"Contribuinte/Endereco", "CEP", "13010100"},
                     {"Contribuinte/Endereco", "DDDFone", "19"},
                     {"Contribuinte/Endereco", "NumeroFone", "32251234"},
                     {"Contribuinte/NaturezaOcupacao", "Codigo", "11"},
                     {"Contribuinte/OcupacaoPrincipal", "Codigo", "101"},
                     {"DadosDeclaracao", "MudancaEndereco", "N"},
                     {"IdDeclaracao", "Retificadora", "N"}});
}

// Two dependants; payments: an education payment whose dependant is chosen in the chooser that opens,
// a private pension (the information its code's leaving shows, then its limit exceeded: each box
// answered by Enter once it has the keyboard, the walk going on) and a hospital.
TEST_F(Jornada, DependentesEPagamentos)
{
    NovaCompleta();
    Ficha(Dependentes, "dependentes");
    for (const char *texto :
         {"21", "PEDRO DA SILVA", "52998224725", "10052000", "21", "ANA DA SILVA", "39053344705"})
        Campo(texto);
    Digitar("03032003");
    Ficha(Pagamentos, "pagamentos");
    Campo("03");
    EsperarJanela("Despesas com instrução do dependente");
    Teclas("Return");
    EsperarJanelaPrincipal();
    Etapa("pagamento de instrucao");
    for (const char *texto : {"COLEGIO SAO BENTO", "60701190000104", "3000", "", "13"})
        Campo(texto);
    // Keys typed before the box has the keyboard would be lost, or answer it.
    Etapa("informacao da previdencia privada");
    EsperarJanela("Informação");
    Teclas("Return");
    EsperarJanelaPrincipal();
    for (const char *texto : {"PREVIDENCIA XYZ SA", "11222333000181"})
        Campo(texto);
    Campo("90000");
    Etapa("limite da previdencia privada");
    EsperarCaixa();
    Teclas("Return");
    EsperarJanelaPrincipal();
    Etapa("pagamento depois da caixa");
    for (const char *texto : {"09", "HOSPITAL SANTA CRUZ", "60701190000104", "800"})
        Campo(texto);
    SairDaFicha();
    ConferirNoDisco({{"Dependentes/Dependente[1]", "Codigo", "21"},
                     {"Dependentes/Dependente[1]", "Nome", "PEDRO DA SILVA"},
                     {"Dependentes/Dependente[1]", "CPF", "52998224725"},
                     {"Dependentes/Dependente[1]", "DataNascimento", "10/05/2000"},
                     {"Dependentes/Dependente[2]", "Nome", "ANA DA SILVA"},
                     {"Dependentes/Dependente[2]", "CPF", "39053344705"},
                     {"Dependentes/Dependente[2]", "DataNascimento", "03/03/2003"},
                     {"Pagamentos/Pagamento[1]", "Codigo", "03"},
                     {"Pagamentos/Pagamento[1]", "Nome", "COLEGIO SAO BENTO"},
                     {"Pagamentos/Pagamento[1]", "ValorPago", "3000"},
                     {"Pagamentos/Pagamento[2]", "Codigo", "13"},
                     {"Pagamentos/Pagamento[2]", "Nome", "PREVIDENCIA XYZ SA"},
                     {"Pagamentos/Pagamento[2]", "NIBeneficiario", "11222333000181"},
                     {"Pagamentos/Pagamento[2]", "ValorPago", "90000"},
                     {"Pagamentos/Pagamento[3]", "Codigo", "09"},
                     {"Pagamentos/Pagamento[3]", "Nome", "HOSPITAL SANTA CRUZ"},
                     {"Pagamentos/Pagamento[3]", "ValorPago", "800"}});
}

// Two assets, two debts and two donations; the second donation is reached through the record
// navigator (Shift+Tab to it, Right to its insert button, Space).
TEST_F(Jornada, BensDividasEDoacoes)
{
    NovaCompleta();
    Ficha(Bens, "bens");
    Campo("11");
    Tab(); // the search by code
    Teclas("Space"); // in Brazil
    Tab();
    for (const char *texto : {"APARTAMENTO NA RUA DAS FLORES, 100", "150000", "180000", "", "61", "",
                              "CONTA CORRENTE BANCO X AG 0001", "2500,75", "3100,2"})
        Campo(texto);
    Ficha(Dividas, "dividas");
    for (const char *texto :
         {"11", "FINANCIAMENTO IMOBILIARIO", "50000", "45000", "16", "EMPRESTIMO DE JOAO PEREIRA", "8000"})
        Campo(texto);
    Digitar("0");
    Ficha(Doacoes, "doacoes");
    Campo("11222333000181");
    Campo("PARTIDO DO TESTE");
    Digitar("500,5");
    Etapa("segunda doacao pelo navegador");
    Teclas("Shift+Tab", 3);
    Teclas("Right", 4);
    Teclas("Space");
    Tab();
    Campo("12345678000195");
    Campo("COMITE FINANCEIRO");
    Digitar("250");
    SairDaFicha();
    ConferirNoDisco({{"Bens/Bem[1]", "Codigo", "11"},
                     {"Bens/Bem[1]", "Discriminacao", "APARTAMENTO NA RUA DAS FLORES, 100"},
                     {"Bens/Bem[1]", "ValorAnoAnterior", "150000"},
                     {"Bens/Bem[1]", "ValorAnoAtual", "180000"},
                     {"Bens/Bem[2]", "Codigo", "61"},
                     {"Bens/Bem[2]", "ValorAnoAtual", "3100,2"},
                     {"Dividas/Divida[1]", "Codigo", "11"},
                     {"Dividas/Divida[1]", "ValorAnoAtual", "45000"},
                     {"Dividas/Divida[2]", "Codigo", "16"},
                     {"Dividas/Divida[2]", "ValorAnoAnterior", "8000"},
                     {"Eleicoes/Eleicao[1]", "NI", "11222333000181"},
                     {"Eleicoes/Eleicao[1]", "ValorDoacao", "500,5"},
                     {"Eleicoes/Eleicao[2]", "NI", "12345678000195"},
                     {"Eleicoes/Eleicao[2]", "Descricao", "COMITE FINANCEIRO"},
                     {"Eleicoes/Eleicao[2]", "ValorDoacao", "250"}});
}

// The holder's incomes from legal entities (two sources), and the month grid of incomes from
// individuals: January's row, then February's dependants refused with a box (not a multiple of the
// monthly amount per dependant), typed again for two dependants.
TEST_F(Jornada, RendimentosEGradeDosMeses)
{
    NovaCompleta();
    Ficha(RendPJ, "rendimentos de PJ do titular");
    for (const char *texto : {"EMPRESA UM", "11222333000181", "1000", "100", "50", "5000", "", "EMPRESA DOIS",
                              "12345678000195", "2500,5", "0", "0"})
        Campo(texto);
    Digitar("0");
    Menu({"Alt+P", "C"}, "volta ao grupo da declaracao");
    Ficha(RendPF, "rendimentos de PF do titular");
    for (const char *texto : {"1500,5", "200", "0", "0", "0", "0", "35,2", "2000", "0", "0"})
        Campo(texto);
    Digitar("250");
    Teclas("Return");
    Etapa("deducao de dependentes recusada");
    EsperarCaixa();
    Teclas("Return");
    EsperarJanelaPrincipal();
    Etapa("deducao de dependentes digitada de novo");
    Digitar("252,72");
    Teclas("Return");
    Digitar("100");
    Teclas("Return");
    Menu({"Alt+P", "C"}, "saida da grade");
    ConferirNoDisco({{"RendsPJ/Titular/RendPJ[1]", "NomeFontePagadora", "EMPRESA UM"},
                     {"RendsPJ/Titular/RendPJ[1]", "CGCCPF", "11222333000181"},
                     {"RendsPJ/Titular/RendPJ[1]", "RedimentoPJ", "1000"},
                     {"RendsPJ/Titular/RendPJ[1]", "DecimoTerceiro", "5000"},
                     {"RendsPJ/Titular/RendPJ[2]", "NomeFontePagadora", "EMPRESA DOIS"},
                     {"RendsPJ/Titular/RendPJ[2]", "RedimentoPJ", "2500,5"},
                     {"RendsPF/RendimentoPFExterior[1]", "RendPF", "1500,5"},
                     {"RendsPF/RendimentoPFExterior[1]", "RendExterior", "200"},
                     {"RendsPF/RendimentoPFExterior[1]", "CarneLeao", "35,2"},
                     {"RendsPF/RendimentoPFExterior[2]", "RendPF", "2000"},
                     {"RendsPF/RendimentoPFExterior[2]", "DeducaoDependentes", "252,72"},
                     {"RendsPF/RendimentoPFExterior[2]", "PensaoAlimenticia", "100"}});
}

// The exempt incomes (the capital-gains notice of line 04 and the profits of line 05 answered by their
// keys, line 06 beyond its limit), the exclusive ones, and the tax paid (abroad, then the Lei 11.033
// withholding with its box).
TEST_F(Jornada, IsentosExclusivosEImpostoPago)
{
    NovaCompleta();
    Ficha(Isentos, "isentos");
    for (const char *texto : {"100", "200", "300"})
        Campo(texto);
    Etapa("aviso dos ganhos de capital");
    EsperarCaixa();
    Campo("1000");
    Digitar("2000");
    Teclas("Alt+O");
    EsperarJanelaPrincipal();
    Tab();
    Etapa("lucros e dividendos");
    EsperarCaixa();
    Teclas("Escape");
    EsperarJanelaPrincipal();
    Tab();
    Etapa("linha 06 acima do limite");
    Campo("16249,45");
    EsperarCaixa();
    Teclas("Return");
    EsperarJanelaPrincipal();
    // The box gives the focus back to line 06, which keeps the value; Tab goes on to line 07.
    Tab();
    for (const char *texto : {"600", "700", "800", "900", "RESGATE DE PIS"})
        Campo(texto);
    Digitar("1100");
    Ficha(Exclusivos, "exclusivos");
    for (const char *texto : {"1500,5", "PREMIO DE LOTERIA", "2000"})
        Campo(texto);
    Digitar("300");
    Ficha(ImpostoPago, "imposto pago");
    Campo("150,25");
    Campo("100");
    Etapa("aviso do imposto no exterior");
    const Window aviso = EsperarCaixa();
    Teclas("Return");
    Etapa("caixa da Lei 11.033");
    // Line 03, which the Tab out of line 02 reached, explains itself on every entry: its box follows the
    // notice, before the main window takes the keys again.
    EsperarNovaCaixa(aviso);
    ResponderCaixa("renda variável");
    EsperarJanelaPrincipal();
    Digitar("80");
    SairDaFicha();
    ConferirNoDisco({{"RendimentosIsento", "IsentoBolsa", "100"},
                     {"RendimentosIsento", "IsentoPeculio", "200"},
                     {"RendimentosIsento", "IsentoIndenizacao", "300"},
                     {"RendimentosIsento", "AvisoPequeno", "1000"},
                     {"RendimentosIsento", "AvisoUnico", "2000"},
                     {"RendimentosIsento", "IsentoAposentadoria", "16249,45"},
                     {"RendimentosIsento", "IsentoPensao", "600"},
                     {"RendimentosIsento", "IsentoDescricao", "RESGATE DE PIS"},
                     {"RendimentosIsento", "IsentoOutros", "1100"},
                     {"RendTribExclusiva", "RendAplicacoesFinanceiras", "1500,5"},
                     {"RendTribExclusiva", "DescricaoOutros", "PREMIO DE LOTERIA"},
                     {"RendTribExclusiva", "Outros", "2000"},
                     {"RendTribExclusiva", "RendDependentes", "300"},
                     {"DadosDeclaracao/Completa", "ImpostoComplementar", "150,25"},
                     {"DadosDeclaracao/Completa", "ImpostoPagoExterior", "100"},
                     {"DadosDeclaracao/Completa", "ImpostoRendaFontaLei", "80"}});
}

// The executor's CPF and the spouse's, each typed as soon as its sheet opens.
TEST_F(Jornada, ConjugeEEspolio)
{
    NovaCompleta();
    Ficha(Espolio, "espolio");
    Campo("39053344705");
    Campo("JOSE DOS SANTOS");
    Digitar("RUA DO INVENTARIO 10");
    Ficha(Conjuge, "conjuge");
    Campo("52998224725");
    Teclas("Space");
    Tab();
    for (const char *texto : {"30000", "2500,5", "300", "1200"})
        Campo(texto);
    Digitar("5000");
    Ficha(Identificacao, "saida do conjuge");
    ConferirNoDisco({{"Contribuinte/Conjuge", "CPF", "52998224725"},
                     {"Contribuinte/Conjuge", "BaseCalculo", "30000"},
                     {"Contribuinte/Conjuge", "RendTribExclusiva", "5000"},
                     {"Inventariante", "CPFInventariante", "39053344705"},
                     {"Inventariante", "NomeInventariante", "JOSE DOS SANTOS"},
                     {"Inventariante", "EndInventariante", "RUA DO INVENTARIO 10"}});
}

// The rural activity in Brazil: the property, the month grid of revenue and expenses (the import
// offered on the way turned down), the herd, the assets and the debts.
TEST_F(Jornada, AtividadeRural)
{
    NovaCompleta();
    Menu({"Alt+P", "R", "B"}, "atividade rural no Brasil");
    for (const char *texto : {"10", "FAZENDA BOA VISTA", "ESTRADA VELHA KM 12", "12345679", "1250,5", "100"})
        Campo(texto);
    Digitar("1");
    Ficha(1, "receitas e despesas");
    // The import offered when the sheet opens is turned down; the grid then has the keyboard.
    EsperarCaixa();
    Teclas("Escape");
    EsperarJanelaPrincipal();
    Digitar("1234,56");
    Teclas("Return");
    Digitar("100");
    Teclas("Return");
    Digitar("1000,44");
    Teclas("Return");
    Digitar("50");
    Teclas("Return");
    Ficha(3, "rebanho");
    for (const char *texto : {"10", "5", "2", "3", "4"}) {
        Digitar(texto);
        Teclas("Return");
    }
    Ficha(4, "bens da atividade rural");
    for (const char *texto : {"10", "CURRAL E GALPAO NA FAZENDA", "150000", "14", "ANIMAIS DE TRABALHO"})
        Campo(texto);
    Digitar("80000,5");
    Ficha(5, "dividas da atividade rural");
    for (const char *texto : {"BANCO RURAL SA, CUSTEIO", "10000", "5000"})
        Campo(texto);
    Digitar("3000");
    Ficha(0, "saida das dividas");
    ConferirNoDisco({{"ATIVIDADERURAL_BRASIL/IdsAR/IdAR[1]", "Codigo", "10"},
                     {"ATIVIDADERURAL_BRASIL/IdsAR/IdAR[1]", "NomeImovel", "FAZENDA BOA VISTA"},
                     {"ATIVIDADERURAL_BRASIL/IdsAR/IdAR[1]", "Area", "1250,5"},
                     {"ATIVIDADERURAL_BRASIL/IdsAR/IdAR[1]", "CondicaoExploracao", "1"},
                     {"ATIVIDADERURAL_BRASIL/RDsAR/RDAR[1]", "ReceitaBrutaMensal", "1234,56"},
                     {"ATIVIDADERURAL_BRASIL/RDsAR/RDAR[1]", "DespesaCusteioInvestimento", "100"},
                     {"ATIVIDADERURAL_BRASIL/RDsAR/RDAR[2]", "ReceitaBrutaMensal", "1000,44"},
                     {"ATIVIDADERURAL_BRASIL/RDsAR/RDAR[2]", "DespesaCusteioInvestimento", "50"},
                     {"ATIVIDADERURAL_BRASIL/RebanhosAR/RebanhoAR[1]", "EstoqueInicial", "10"},
                     {"ATIVIDADERURAL_BRASIL/RebanhosAR/RebanhoAR[1]", "Vendas", "4"},
                     {"ATIVIDADERURAL_BRASIL/BensAR/BemAR[1]", "Codigo", "10"},
                     {"ATIVIDADERURAL_BRASIL/BensAR/BemAR[1]", "ValorAnoAtual", "150000"},
                     {"ATIVIDADERURAL_BRASIL/BensAR/BemAR[2]", "Codigo", "14"},
                     {"ATIVIDADERURAL_BRASIL/BensAR/BemAR[2]", "ValorAnoAtual", "80000,5"},
                     {"ATIVIDADERURAL_BRASIL/DividasAR/DividaAR[1]", "ContraidaAnoAnterior", "10000"},
                     {"ATIVIDADERURAL_BRASIL/DividasAR/DividaAR[1]", "PagaAnoAtual", "3000"}});
}

// The variable-income sheet across three months (the grid left by Tab, the month chosen by
// Ctrl+PgDown), and the fund worksheet, whose Enter walks across the months.
TEST_F(Jornada, RendaVariavelEmVariosMeses)
{
    NovaCompleta();
    Menu({"Alt+P", "V"}, "renda variavel");
    Digitar("2500");
    Teclas("Return");
    Digitar("-400");
    Teclas("Return");
    Etapa("fevereiro");
    Teclas("Ctrl+PgDown");
    Digitar("1000");
    Teclas("Return");
    Etapa("marco");
    Teclas("Ctrl+PgDown");
    Digitar("500");
    Teclas("Return");
    Ficha(1, "fundos imobiliarios");
    Digitar("1000");
    Teclas("Return");
    Digitar("-500");
    Teclas("Return");
    Ficha(0, "saida dos fundos");
    ConferirNoDisco({{"RendaVariaveis/RendaVariavel[1]/GCComuns", "MercVistaAcoes", "2500"},
                     {"RendaVariaveis/RendaVariavel[1]/GCDayTrade", "MercVistaAcoes", "-400"},
                     {"RendaVariaveis/RendaVariavel[2]/GCComuns", "MercVistaAcoes", "1000"},
                     {"RendaVariaveis/RendaVariavel[3]/GCComuns", "MercVistaAcoes", "500"},
                     {"RendaVariaveisPlanilha/RendaVariavelPlanilha[1]", "ResutadoLiqMes", "1000"},
                     {"RendaVariaveisPlanilha/RendaVariavelPlanilha[2]", "ResutadoLiqMes", "-500"}});
}

constexpr const char *Bancarias = "DadosDeclaracao/InformacoesBancarias";

// A refund of the complete model: the income typed, then the bank account of the refund on the tax
// computation.
TEST_F(Jornada, ResumoCompletoComRestituicao)
{
    NovaCompleta();
    Ficha(RendPJ, "rendimento");
    for (const char *texto : {"EMPRESA UM", "11222333000181", "30000", "1500", "5000"})
        Campo(texto);
    Digitar("0");
    Menu({"Alt+P", "D"}, "resumo");
    Ficha(1, "calculo do imposto");
    for (const char *texto : {"237", "1234", "5", "56789"})
        Campo(texto);
    Digitar("01");
    Ficha(0, "saida do calculo");
    ConferirNoDisco({{Bancarias, "CodigoBanco", "237"},
                     {Bancarias, "CodigoAgencia", "1234"},
                     {Bancarias, "DVAgencia", "5"},
                     {Bancarias, "ContaCorrente", "56789"},
                     {Bancarias, "DVContaCorrente", "01"}});
}

// A balance to pay in the simplified model: three quotas by the arrows, the automatic debit and its
// account.
TEST_F(Jornada, ResumoSimplificadoComQuotas)
{
    CriarDeclaracao("52998224725", "JOSE DOS SANTOS", Modelo::Simplificada);
    Ficha(RendPJ, "rendimento");
    for (const char *texto : {"EMPRESA UM", "11222333000181", "100000"})
        Campo(texto);
    Digitar("0");
    Menu({"Alt+P", "D"}, "resumo");
    // The first quota beyond one tells how the others are charged.
    Teclas("Up");
    ResponderCaixa("SELIC");
    Teclas("Up");
    Tab();
    Teclas("Space");
    ResponderCaixa("débito em conta", "Return");
    Tab();
    for (const char *texto : {"237", "1234", "5", "56789"})
        Campo(texto);
    Digitar("01");
    Menu({"Alt+P", "S"}, "saida do resumo");
    ConferirNoDisco({{"DadosDeclaracao", "NumeroQuotas", "3"},
                     {Bancarias, "DebitoAutomatico", "1"},
                     {Bancarias, "CodigoBanco", "237"},
                     {Bancarias, "CodigoAgencia", "1234"},
                     {Bancarias, "ContaCorrente", "56789"},
                     {Bancarias, "DVContaCorrente", "01"}});
}

// F1 on a field gives the help of the field's sheet; on a menu item highlighted by the arrows, the
// help of that item, and the menu closes.
TEST_F(Jornada, AjudaDoCampoEDoMenu)
{
    NovaCompleta();
    Ficha(Bens, "ajuda de um campo");
    Teclas("F1");
    ResponderCaixa("(tópico 7501)");
    struct ItemDeMenu
    {
        std::vector<std::string> teclas;
        const char *topico;
    };
    const ItemDeMenu itens[]
        = {{{"Alt+D"}, "(tópico 16020)"},
           {{"Alt+D", "Down", "Down", "Down", "Down", "Down", "Down", "Down", "Down"}, "(tópico 17010)"},
           {{"Alt+T", "Down"}, "(tópico 16090)"},
           {{"Alt+A", "Down", "Down"}, "(tópico 10010)"}};
    for (const ItemDeMenu &item : itens) {
        Menu(item.teclas, std::string("ajuda do menu ") + item.topico);
        Teclas("F1");
        ResponderCaixa(item.topico);
    }
}

// F5 lists the pending issues; the first one (the birth date left blank) chosen in the plain list of
// Alt+S shows its field, which takes the date typed at once.
TEST_F(Jornada, PendenciaLevaAoCampo)
{
    NovaCompleta();
    Ficha(Bens, "outra ficha");
    // The accessibility texts on (Ferramentas, its fourth item): Alt+S then lists the pending issues
    // in a plain list.
    Menu({"Alt+T", "Down", "Down", "Down", "Return"}, "acessibilidade");
    Teclas("F5");
    Etapa("pendencias");
    EsperarJanela("Verificação de Pendências");
    Teclas("Alt+S");
    EsperarJanela("Selecione");
    Teclas("Return");
    Etapa("campo da pendencia");
    EsperarJanelaPrincipal();
    Digitar("15031970");
    Tab();
    // Leaving the sheet tells of the voter number left empty and of the two questions unanswered; the
    // sheet is saved once both boxes are answered.
    SairDaFicha();
    ResponderCaixa("título eleitoral em branco");
    ResponderCaixa("devem ser respondidas");
    ConferirNoDisco({{"Contribuinte", "DataNascimento", "15/03/1970"}});
}

// Written for delivery from the write dialog: the file of the declaration lands in GRAVADAS.
TEST_F(Jornada, GravacaoParaEntrega)
{
    NovaCompleta();
    DigitarIdentificacao();
    DigitarRendimentoPJ();
    const std::string entregue = GravarParaEntrega();
    EXPECT_NE(entregue.find("MARIA DA SILVA"), std::string::npos)
        << "the delivery file: " << entregue.substr(0, 400);
}

// A backup copy written by keys into a folder of the test (reached in the tree of folders by "+" and
// the folders' names, each folder read back before the next, and confirmed only once the test's own
// folder is highlighted), the birth date changed, and the copy restored: the change is gone.
TEST_F(Jornada, CopiaDeSegurancaERestauracao)
{
    NovaCompleta();
    DigitarIdentificacao();
    Ficha(Espolio, "saida da identificacao");
    teste::PastaTemporaria destino;
    Etapa("copia de seguranca");
    Teclas("Ctrl+B");
    ResponderCaixa("fechar a atual", "Alt+S");
    // The present data kept (Enter), and what the program tells before the copy answered.
    ResponderAte([] { return false; }, {}, 0, "Gravação de Cópia de Segurança");
    const Window dialogoCopia = EsperarJanela("Gravação de Cópia de Segurança");
    Teclas("Down");
    Teclas("Space");
    Teclas("Alt+V");
    Etapa("arvore de pastas");
    // From "< Voltar" back to the tree, the control before it, and its first folder, the root.
    Teclas("Shift+Tab");
    RealcarPasta("/", [this] { Teclas("Home"); });
    for (const auto &parte : destino.Caminho().relative_path())
        RealcarPasta(parte.string(), [this, nome = parte.string()] {
            // "+" opens the highlighted folder (an open one stays as it is) and starts a search of
            // its own, which lapses before the name is typed.
            Digitar("+");
            std::this_thread::sleep_for(std::chrono::milliseconds(700));
            Digitar(nome);
        });
    // The copy is confirmed only in the test's own folder, whose name nothing else on the machine has.
    const std::string realcada = PastaRealcada();
    if (realcada != destino.Caminho().filename().string())
        Falhar("the tree of folders highlights '" + realcada + "', not the test's folder " + destino.Texto()
               + ": the copy is not confirmed");
    Foto("pasta escolhida");
    Teclas("Return");
    EsperarNovaCaixa(dialogoCopia);
    ResponderCaixa("Gravação concluída com sucesso");
    const std::filesystem::path copia = EsperarArquivo(destino.Caminho(), ".DBK");
    if (copia.empty()) {
        // A copy that went to a folder the walk passed through is taken away again.
        for (const std::filesystem::path pasta : {"/", "/tmp"}) {
            const std::filesystem::path perdida = pasta / "11144477735-ZIRK-2007-2006-ORIGI.DBK";
            if (std::filesystem::exists(perdida)
                && std::filesystem::last_write_time(perdida) > std::filesystem::last_write_time(Pasta()))
                std::filesystem::remove(perdida);
        }
        FAIL() << "no backup copy in " << destino.Caminho();
    }
    Ficha(Identificacao, "mudanca depois da copia");
    Tab();
    Digitar("02031971");
    Ficha(Espolio, "saida da mudanca");
    Etapa("restauracao");
    Teclas("Ctrl+T");
    const Window restauracao = EsperarJanela("Restauração");
    Digitar(copia.string());
    Teclas("Return");
    // The question is read once it has the keyboard, never from the file dialog still closing; the
    // box telling of the restore comes after the question has gone.
    const Window pergunta = EsperarNovaCaixa(restauracao);
    ResponderCaixa("Deseja continuar", "Alt+S");
    EsperarNovaCaixa(pergunta);
    ResponderCaixa("Restauração realizada com sucesso", "Return");
    AbrirDeclaracao();
    ConferirNoDisco({{"Contribuinte", "TituloEleitoral", "0123456782194"},
                     {"Contribuinte", "DataNascimento", "01/02/1970"}});
}

// The declaration printed from the print dialog, its preview and Qt's print dialog, to a PDF file.
TEST_F(Jornada, ImpressaoEmPdf)
{
    NovaCompleta();
    DigitarIdentificacao();
    Ficha(Espolio, "saida da identificacao");
    EXPECT_NE(ImprimirEmPdf(Pasta() / "declaracao.pdf").find("MARIA DA SILVA"), std::string::npos);
}

// The program folder that `./zirk.sh run` lays out, moved whole to a folder of another path before the
// start, as a person moves a program.
class JornadaEmOutraPasta : public Jornada
{
protected:
    void AntesDeIniciar(ProgramaEmPasta &programa) override { programa.Mudar(); }

    // The files the program has mapped or holds open that lie in the source tree, the build or the
    // folder it was laid out in: none may.
    std::vector<std::string> ArquivosDeFora() const
    {
        const std::string original = Programa().PastaOriginal().string() + "/";
        std::vector<std::string> deFora;
        for (const std::string &arquivo : Programa().ArquivosEmUso())
            for (const std::string &pasta :
                 {std::string(ZIRK_SOURCE_DIR) + "/", std::string(ZIRK_BINARY_DIR) + "/", original})
                if (arquivo.rfind(pasta, 0) == 0) {
                    deFora.push_back(arquivo);
                    break;
                }
        return deFora;
    }
};

// Started from the folder it was moved to, the program prints a PDF and writes the delivery file
// there, and opens nothing of the build or of the place it was laid out in: not its checksum library,
// not its printing module, not the folders of its first settings.
TEST_F(JornadaEmOutraPasta, ImprimeEGravaParaEntrega)
{
    const std::string pasta = Pasta().string();
    ASSERT_EQ(pasta.find(ZIRK_BINARY_DIR), std::string::npos);
    ASSERT_EQ(pasta.find(ZIRK_SOURCE_DIR), std::string::npos);
    NovaCompleta();
    DigitarIdentificacao();
    DigitarRendimentoPJ();
    Ficha(Espolio, "saida do rendimento");
    EXPECT_NE(ImprimirEmPdf(Pasta() / "declaracao.pdf").find("MARIA DA SILVA"), std::string::npos);
    const std::string entregue = GravarParaEntrega();
    EXPECT_NE(entregue.find("MARIA DA SILVA"), std::string::npos)
        << "the delivery file: " << entregue.substr(0, 400);
    const std::vector<std::string> arquivos = Programa().ArquivosEmUso();
    const auto em = [&](const std::string &nome) {
        return std::find(arquivos.begin(), arquivos.end(), pasta + "/" + nome) != arquivos.end();
    };
    EXPECT_TRUE(em("libplixor32.so") && em("libzirk_suporte_impressao.so"))
        << "the libraries in use are not the moved folder's own";
    EXPECT_EQ(ArquivosDeFora(), std::vector<std::string> {});
    EXPECT_FALSE(std::filesystem::exists(Programa().PastaOriginal()))
        << "the program wrote to the place it was laid out in";
}

} // namespace
} // namespace zirk::caixapreta
