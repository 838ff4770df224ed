// The sheets of the declaration typed by keys alone in the built program at a quick person's pace, one
// group of sheets per journey, each on a new declaration; what each sheet stored is read from the
// declaration's file once the sheet has been left.
#include "ArquivoDeEntrega.h"
#include "CaixaPreta.h"
#include "common/PastaTemporaria.h"
#include "common/store/DiferencasXml.h"

#include "base/settings/TIni.h"
#include "base/text/Cp1252.h"
#include "base/text/Texto.h"
#include "common/entrega/ArquivoDoAnoAnterior.h"
#include "common/printing/LeitorPdf.h"
#include "facade/FabricaZirk.h"
#include "facade/FachadaZirk.h"
#include "model/common/ClasseNumeroRecibo.h"
#include "model/common/Formatador.h"
#include "model/declaration/CadastroDeclaracoes.h"
#include "operations/delivery/TransmissorTXT.h"

#include <pugixml.hpp>

#include <tarvel32.h>

#include <algorithm>
#include <array>
#include <functional>
#include <map>
#include <sstream>
#include <thread>

namespace zirk::caixapreta {
namespace {

class Jornada : public CaixaPreta
{
protected:
    // The taxpayer's sheet typed whole from its first field, the name kept: a declaration that can be
    // written for delivery.
    void DigitarIdentificacao()
    {
        DigitarIdentificacaoSemRespostas();
        ResponderPerguntas();
    }

    // The taxpayer's sheet from its first field to "Ocupação principal", the Tab out of it landing on the
    // first of the two questions, left unanswered.
    void DigitarIdentificacaoSemRespostas()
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
    }

    // From the first of the taxpayer's two questions: both answered "Não", the right-hand button, reached
    // by the arrow and marked by Space.
    void ResponderPerguntas()
    {
        Etapa("perguntas da identificacao");
        Teclas("Right", 2);
        Teclas("Space");
        Tab();
        Teclas("Right", 2);
        Teclas("Space");
    }

    // A simplified declaration whose balance is to pay (an income of 100000 from EMPRESA UM), on its
    // summary.
    void ResumoSimplificadoAPagar()
    {
        CriarDeclaracao("52998224725", "JOSE DOS SANTOS", Modelo::Simplificada);
        Ficha(RendPJ, "rendimento");
        Campos({"EMPRESA UM", "11222333000181", "100000", "0"});
        Menu({"Alt+P", "D"}, "resumo");
    }

    // "Cálculo do Imposto" of a complete declaration whose balance is to pay, its number of quotas under
    // the keys.
    void CalculoAPagar()
    {
        NovaCompleta();
        Ficha(RendPJ, "rendimento com imposto a pagar");
        Campos({"EMPRESA UM", "11222333000181", "100000", "0"});
        Menu({"Alt+P", "D"}, "resumo");
        Ficha(1, "calculo do imposto");
    }

    // Ctrl+G: the declaration of the taxpayer typed (and its income) written for delivery from the write
    // dialog into the program's GRAVADAS folder, the complete model kept when the program tells that the
    // simplified one is better; returns once the write is over.
    void GravarParaEntrega()
    {
        GravarPeloDialogo([this] {
            Etapa("modelo mantido");
            Caixa("a tributação simplificada lhe é mais favorável", "Alt+N");
            Etapa("conta da restituicao");
            Caixa("Dados da Restituição", [this] {
                DigitarConta({"237", "1234", "5", "56789", "01"});
                Teclas("Return");
            });
            Caixa("A declaração será gravada na pasta");
            Caixa("Gravação concluída com sucesso");
            Teclas("Escape");
        });
        // The write is over once the box that ends it has been answered.
        ConferirCaixas();
    }

    // In the tree of folders that has the keyboard, the folder `pasta` highlighted by keys: from the
    // tree's top folder, the root, each folder opened by "+" and the next one's name typed straight after
    // it. The journey goes on only where the tree highlights that folder, whose name nothing else on the
    // machine has.
    void RealcarNaArvore(const std::filesystem::path &pasta)
    {
        Teclas("Home");
        for (const auto &parte : pasta.relative_path())
            Digitar("+" + parte.string());
        const std::string realcada = PastaRealcada();
        if (realcada != pasta.filename().string())
            Falhar("the tree of folders highlights '" + realcada + "', not " + pasta.string());
    }

    // Ctrl+B from a sheet: the backup copy of the present data of the declaration into `pasta`, chosen by
    // Enter in the tree of folders, which has the keyboard once "A&vançar >" opens it; `gravar` types the
    // rest in the dialog, from its "&Gravar" on.
    void CopiaDeSeguranca(const std::filesystem::path &pasta, const std::function<void()> &gravar)
    {
        Etapa("copia de seguranca");
        Teclas("Ctrl+B");
        Caixa("fechar a atual", "Alt+S");
        Caixa("A cópia de segurança pode ser gravada de duas formas");
        Caixa("Gravação de Cópia de Segurança", [&] {
            Teclas("Down");
            Teclas("Space");
            Teclas("Alt+V");
            Etapa("arvore de pastas");
            // The tree has the keyboard as its step opens. The folder the focus lands on is not chosen:
            // "&Gravar" stays off, and its key writes nothing.
            Teclas("Alt+G");
            RealcarNaArvore(pasta);
            Teclas("Return");
            gravar();
        });
    }

    // A new complete declaration, its taxpayer typed, copied into `pasta` (Enter chose the folder, and
    // "&Gravar" writes the copy there), its files as copied kept in `copiados`; then, typed on at once as
    // the copy's box is answered, the declaration opened again (the copy closed it) and the birth date
    // changed. The copy's file.
    std::filesystem::path CopiarEMudarANascimento(const std::filesystem::path &pasta,
                                                  std::map<std::string, std::string> &copiados)
    {
        NovaCompleta();
        DigitarIdentificacao();
        Ficha(Espolio, "saida da identificacao");
        // What the copy takes: the taxpayer's sheet as it was left.
        ConferirNoDisco(IdentificacaoNoDisco("N"));
        copiados = ArquivosDaDeclaracao();
        CopiaDeSeguranca(pasta, [&] {
            Teclas("Alt+G");
            Caixa("Gravação concluída com sucesso");
        });
        AbrirDeclaracao();
        Ficha(Identificacao, "mudanca depois da copia");
        Tab();
        Digitar("02031971");
        Ficha(Espolio, "saida da mudanca");
        const std::filesystem::path copia = pasta / "11144477735-ZIRK-2007-2006-ORIGI.DBK";
        if (!std::filesystem::exists(copia))
            Falhar("no backup copy " + copia.string());
        return copia;
    }

    // Ctrl+T from a sheet: the declaration closed, and `restaurar` types in the restore's dialog of files.
    void Restauracao(const std::function<void()> &restaurar)
    {
        Etapa("restauracao");
        Teclas("Ctrl+T");
        Caixa("fechar a atual", "Alt+S");
        Caixa("Restauração de cópia", restaurar);
    }

    // The taxpayer's sheet as DigitarIdentificacao types it, as the file holds it; `respostas` is what
    // both questions hold ("N", or "" while unanswered).
    static std::vector<Esperado> IdentificacaoNoDisco(const std::string &respostas)
    {
        return {{"IdDeclaracao", "Nome", "MARIA DA SILVA"},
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
                {"DadosDeclaracao", "MudancaEndereco", respostas},
                {"IdDeclaracao", "Retificadora", respostas}};
    }

    // Ferramentas > "Con&verter Declaração" on a complete declaration, each box of the conversion
    // answered by the Enter typed at once, as a person who knows them types: the question, which shows
    // once the declaration has closed, and the notice that ends the conversion, which shows once the data
    // have moved.
    void ConverterParaSimplificada()
    {
        Menu({"Alt+T", "V"}, "conversao");
        Caixa("Na conversão da declaração");
        Etapa("conversao feita");
        Caixa("transferidos para a Declaração Simplificada");
    }

    // The declaration's files, read before a conversion to the simplified model, against the files now:
    // the conversion changes the model and fills the simplified model's record of the values it moves
    // (RendImpostoPago), and nothing else of what was stored.
    void ConferirSoOModeloMudou(const std::map<std::string, std::string> &antes) const
    {
        // What else the records the conversion stores write, with why.
        static const std::map<std::string, std::string> gravadosAoConverter {
            {"Declaracao/ATIVIDADERURAL_BRASIL/ResultadoAR@Pais",
             "the rural results, their loss of earlier years cleared, are written named by their set"},
            {"Declaracao/ATIVIDADERURAL_EXTERIOR/ResultadoAR@Pais",
             "the rural results, their loss of earlier years cleared, are written named by their set"},
            {"Declaracao/RendsPFDependente (a mais)",
             "the dependants' months, read for their total, are written as twelve blank months"},
        };
        const std::map<std::string, std::string> depois = ArquivosDaDeclaracao();
        for (const auto &[nome, texto] : antes) {
            if (!depois.count(nome)) {
                ADD_FAILURE() << "the conversion took away " << nome;
                continue;
            }
            for (const auto &[campo, exemplo] : teste::DiferencasEntreTextos(texto, depois.at(nome)))
                if (campo != "Declaracao/IdDeclaracao@Completa"
                    && campo.rfind("Declaracao/RendImpostoPago@", 0) != 0
                    && !gravadosAoConverter.count(campo))
                    ADD_FAILURE() << nome << ": the conversion changed " << campo << " " << exemplo;
        }
    }

    // The taxpayer's sheet as DigitarIdentificacao types it, as the printed declaration shows it.
    static std::vector<std::string> IdentificacaoImpressa()
    {
        return {"NOME: MARIA DA SILVA CPF: 111.444.777-35",
                "CPF: 111.444.777-35 Nome: MARIA DA SILVA",
                "Data de nascimento: 01/02/1970 Título eleitoral: 0123456782194",
                "Endereço: Rua DAS FLORES",
                "Número: 100 Complemento: APTO 12",
                "Bairro/Distrito: CENTRO Município: Jaborandi",
                "UF: SP CEP: 13.010-100 DDD/Telefone: 19 32251234",
                "Natureza da ocupação: 11 Empregado de empresa do setor privado, exceto de instituição "
                "financeira",
                "Ocupação principal: 101 Engenheiro",
                "Retificadora? NÃO"};
    }

    // The declaration's files by name, each as the disk holds it now; the lock the program holds while the
    // declaration is open is none of them.
    std::map<std::string, std::string> ArquivosDaDeclaracao() const
    {
        std::map<std::string, std::string> arquivos;
        for (const auto &entrada : std::filesystem::directory_iterator(ArquivoDaDeclaracao().parent_path()))
            if (entrada.is_regular_file() && entrada.path().filename() != ".bloqueio")
                arquivos[entrada.path().filename().string()] = Ler(entrada.path());
        return arquivos;
    }

    // What a declaration restored from its backup copy holds otherwise than the one copied, with why.
    static const std::map<std::string, std::string> &DiferencasDaCopia()
    {
        static const std::map<std::string, std::string> diferencas {
            {"Declaracao/Contribuinte/Endereco/Municipio@Descricao",
             "the municipality's name travels in capitals, and the copy's is kept"},
            {"Declaracao/ATIVIDADERURAL_BRASIL/RebanhosAR/RebanhoAR@Pais",
             "the herd's rows come back named by their set, which a new declaration leaves blank"},
            {"Declaracao/ATIVIDADERURAL_EXTERIOR/RebanhosAR/RebanhoAR@Pais",
             "the herd's rows come back named by their set, which a new declaration leaves blank"},
            {"Declaracao/RendsPFDependente (a mais)",
             "the dependants' months come back as twelve blank months, which a new declaration makes only "
             "once their sheet is shown"},
        };
        return diferencas;
    }
};

// The taxpayer's sheet from its first field: the name kept, the birth date, the voter's card, the
// address in Brazil (the kind of street and the city by their initials and the arrows) and the
// occupation by its codes.
TEST_F(Jornada, IdentificacaoEEndereco)
{
    NovaCompleta();
    DigitarIdentificacao();
    SairDaFicha();
    ConferirNoDisco(IdentificacaoNoDisco("N"));
}

// The address typed as a person who changes his mind: the state and its city typed, then Shift+Tab back
// to the state and another one typed over it, which lets the city go; the new state's city found by its
// initial and the arrows, and a CEP of the old state, told as it is left, typed over at once by Shift+Tab
// and the right one; Enter between the fields. The file holds the new state, its city and the right CEP.
TEST_F(Jornada, EnderecoComOutroEstado)
{
    NovaCompleta();
    Etapa("identificacao");
    Tab();
    Campo("01021970");
    Campo("123456782194");
    Tab(); // in Brazil
    Digitar("R");
    Teclas("Down", 3);
    Tab();
    for (const char *texto : {"DAS FLORES", "100", "APTO 12", "CENTRO", "SP", "J"})
        Campo(texto);
    Etapa("outro estado");
    Teclas("Shift+Tab", 2);
    Digitar("RJ");
    Teclas("Return");
    Digitar("R");
    Teclas("Down", 5); // Resende, Rio Bonito, Rio Claro, Rio das Flores, Rio das Ostras, Rio de Janeiro
    Teclas("Return");
    Digitar("13010100");
    Teclas("Return");
    Caixa("O CEP não pertence ao município.");
    Etapa("cep corrigido");
    Teclas("Shift+Tab");
    Digitar("20040002");
    Teclas("Return");
    for (const char *texto : {"21", "25551234", "11", "101"}) {
        Digitar(texto);
        Teclas("Return");
    }
    ResponderPerguntas();
    SairDaFicha();
    // The taxpayer's sheet whole: as the usual typing stores it, but for the new state's.
    const std::map<std::string, std::string> doNovoEstado
        = {{"Contribuinte/Endereco/UF@Codigo", "RJ"},
           {"Contribuinte/Endereco/Municipio@Descricao", "Rio de Janeiro"},
           {"Contribuinte/Endereco@CEP", "20040002"},
           {"Contribuinte/Endereco@DDDFone", "21"},
           {"Contribuinte/Endereco@NumeroFone", "25551234"}};
    std::vector<Esperado> esperados = IdentificacaoNoDisco("N");
    for (Esperado &esperado : esperados)
        if (const auto novo = doNovoEstado.find(esperado.caminho + "@" + esperado.atributo);
            novo != doNovoEstado.end())
            esperado.valor = novo->second;
    ConferirNoDisco(esperados);
}

// Two dependants; payments: an education payment whose dependant is chosen in the chooser that opens,
// a private pension (the information its code's leaving shows, then its limit exceeded: each box
// answered by Enter, the walk going on) and a hospital.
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
    Caixa("Despesas com instrução do dependente");
    Etapa("pagamento de instrucao");
    for (const char *texto : {"COLEGIO SAO BENTO", "60701190000104", "3000", "", "13"})
        Campo(texto);
    Caixa("entidades de previdência complementar");
    for (const char *texto : {"PREVIDENCIA XYZ SA", "11222333000181"})
        Campo(texto);
    Campo("90000");
    Caixa("Limite de Contribuição à Previdência Privada");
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

// Assets abroad typed as a person types them. A deposit abroad, whose kind fixes the location and opens
// the list of countries at once: the Tab typed right after the kind leaves the country box, the list
// closed with no country taken, and its box is answered by the country typed at once. Then an asset whose
// location is chosen by the arrow to "Exterior", which opens the list of countries: a country that does
// not exist typed into the box over the open list, Enter closing the list with no row taken over it and
// Enter again leaving the box, its box answered by the right country, and Enter between the fields. The
// file holds the two assets whole.
TEST_F(Jornada, BensNoExterior)
{
    NovaCompleta();
    Ficha(Bens, "bens");
    Etapa("deposito no exterior");
    Campo("62");
    Caixa("Código de pais inválido");
    Campo("249");
    for (const char *texto : {"CONTA NO BANCO Y, NOVA YORK", "0", "12000"})
        Campo(texto);
    Etapa("segundo bem");
    Tab(); // "Repetir", and on to a new asset
    Campo("13");
    Tab(); // the search by code
    Teclas("Right"); // to "Exterior"
    Teclas("Space");
    Digitar("999");
    Teclas("Return");
    Teclas("Return");
    Caixa("Código de pais inválido");
    Digitar("063");
    Teclas("Return");
    Digitar("CASA EM BUENOS AIRES");
    Teclas("Return");
    Digitar("300000");
    Teclas("Return");
    Digitar("310000,5");
    SairDaFicha();
    ConferirNoDisco({{"Bens/Bem[1]", "Codigo", "62"},
                     {"Bens/Bem[1]", "Localizacao", "1"},
                     {"Bens/Bem[1]", "CodigoPais", "249"},
                     {"Bens/Bem[1]", "Discriminacao", "CONTA NO BANCO Y, NOVA YORK"},
                     {"Bens/Bem[1]", "ValorAnoAnterior", "0"},
                     {"Bens/Bem[1]", "ValorAnoAtual", "12000"},
                     {"Bens/Bem[2]", "Codigo", "13"},
                     {"Bens/Bem[2]", "Localizacao", "1"},
                     {"Bens/Bem[2]", "CodigoPais", "63"},
                     {"Bens/Bem[2]", "Discriminacao", "CASA EM BUENOS AIRES"},
                     {"Bens/Bem[2]", "ValorAnoAnterior", "300000"},
                     {"Bens/Bem[2]", "ValorAnoAtual", "310000,5"}});
}

// The spouse's sheet typed with a slip: the taxpayer's own CPF, told and taken out as it is left by
// Enter; the person comes back by Shift+Tab and types the spouse's CPF at once, then the values with Enter
// between them. The file holds the spouse's CPF and every value.
TEST_F(Jornada, ConjugeComOProprioCpf)
{
    NovaCompleta();
    Ficha(Conjuge, "conjuge");
    Digitar("11144477735");
    Teclas("Return");
    Caixa("não pode ser o mesmo do declarante");
    Etapa("cpf do conjuge");
    Teclas("Shift+Tab");
    Digitar("52998224725");
    Teclas("Return");
    Teclas("Space"); // the model question's first answer
    Teclas("Return");
    for (const char *texto : {"30000", "2500,5", "300", "1200", "5000"}) {
        Digitar(texto);
        Teclas("Return");
    }
    Ficha(Identificacao, "saida do conjuge");
    ConferirNoDisco({{"Contribuinte/Conjuge", "CPF", "52998224725"},
                     {"Contribuinte/Conjuge", "BaseCalculo", "30000"},
                     {"Contribuinte/Conjuge", "ImpostoRetidoFonte", "2500,5"},
                     {"Contribuinte/Conjuge", "CarneLeao", "300"},
                     {"Contribuinte/Conjuge", "RendIsentos", "1200"},
                     {"Contribuinte/Conjuge", "RendTribExclusiva", "5000"}});
}

// The holder's incomes from legal entities (two sources), and the month grid of incomes from
// individuals: January's row, then February's dependants refused with a box (not a multiple of the
// monthly amount per dependant), typed again for two dependants.
TEST_F(Jornada, RendimentosEGradeDosMeses)
{
    NovaCompleta();
    Ficha(RendPJ, "rendimentos de PJ do titular");
    for (const char *texto : {"EMPRESA UM", "11222333000181", "1000", "100", "50", "5000", "EMPRESA DOIS",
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
    Caixa("O valor mensal para cada dependente é R$126,36");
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
    Caixa("Rendimentos Isentos/Não-tributáveis de Ganhos de Capital", [this] {
        Campo("1000");
        Digitar("2000");
        Teclas("Alt+O");
    });
    Tab();
    Etapa("lucros e dividendos");
    Caixa("lucros e dividendos", "Escape");
    Tab();
    Etapa("linha 06 acima do limite");
    Campo("16249,45");
    Caixa("O valor da linha 6 não pode ser superior a R$16.249,44.");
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
    Caixa("Limite de imposto pago no exterior");
    // Line 03, which the Tab out of line 02 reached, explains itself on every entry: its box follows the
    // notice.
    Etapa("caixa da Lei 11.033");
    Caixa("operações em renda variável");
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
    DigitarConjuge();
    Ficha(Identificacao, "saida do conjuge");
    std::vector<Esperado> esperados = ConjugeNoDisco();
    esperados.insert(esperados.end(),
                     {{"Inventariante", "CPFInventariante", "39053344705"},
                      {"Inventariante", "NomeInventariante", "JOSE DOS SANTOS"},
                      {"Inventariante", "EndInventariante", "RUA DO INVENTARIO 10"}});
    ConferirNoDisco(esperados);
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
    Caixa("Importação de dados de Atividade Rural", "Escape");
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

// A refund of the complete model: the income typed, then the bank account of the refund on the tax
// computation.
TEST_F(Jornada, ResumoCompletoComRestituicao)
{
    NovaCompleta();
    DigitarRendimentoPJ();
    Menu({"Alt+P", "D"}, "resumo");
    Ficha(1, "calculo do imposto");
    DigitarConta({"237", "1234", "5", "56789", "01"});
    Ficha(0, "saida do calculo");
    ConferirNoDisco(ContaNoDisco({"237", "1234", "5", "56789", "01"}));
}

// A balance to pay in the simplified model: three quotas by the arrows, the automatic debit and its
// account.
TEST_F(Jornada, ResumoSimplificadoComQuotas)
{
    ResumoSimplificadoAPagar();
    // The first quota beyond one tells how the others are charged.
    Teclas("Up");
    Caixa("juros SELIC");
    Teclas("Up");
    Tab();
    Teclas("Space");
    Caixa("débito em conta corrente");
    Tab();
    DigitarConta({"237", "1234", "5", "56789", "01"});
    Menu({"Alt+P", "S"}, "saida do resumo");
    std::vector<Esperado> esperados = ContaNoDisco({"237", "1234", "5", "56789", "01"});
    esperados.push_back({"DadosDeclaracao", "NumeroQuotas", "3"});
    esperados.push_back({"DadosDeclaracao/InformacoesBancarias", "DebitoAutomatico", "1"});
    ConferirNoDisco(esperados);
}

// The quotas raised by a person who does not know the notice that the first change brings: the Ups typed
// on before it could be read are no answer of its and wait for it; answered once read, the notice lets
// them through to the number, raised three times in all.
TEST_F(Jornada, TeclasAntesDeLerOAvisoDaSelicEsperamPorEle)
{
    ResumoSimplificadoAPagar();
    Etapa("quotas");
    Teclas("Up");
    CaixaLidaAntes("juros SELIC", [this] { Teclas("Up", 2); });
    Menu({"Alt+P", "S"}, "saida do resumo");
    ConferirNoDisco({{"DadosDeclaracao", "NumeroQuotas", "4"}});
}

// A command typed at once after a number of quotas: the notice of the first change comes between them. The
// command waits for it, and once the notice is read and answered it runs: the write closes the declaration,
// storing the quotas typed, and its dialog takes the keys typed after the command.
TEST_F(Jornada, ComandoDepoisDaQuotaEsperaOAviso)
{
    CalculoAPagar();
    Etapa("quotas e gravacao");
    Digitar("3");
    CaixaLidaAntes("juros SELIC", [this] {
        Teclas("Ctrl+G");
        Caixa("fechar a atual", "Alt+S");
        Caixa("Gravação de Declaração", "Escape");
    });
    ConferirNoDisco({{"DadosDeclaracao", "NumeroQuotas", "3"}});
}

// A Tab typed at once after a number of quotas waits for the notice too, and never reaches its help
// button: once the notice is answered it leaves the quotas for the automatic debit, chosen by Space.
TEST_F(Jornada, TabDepoisDaQuotaEsperaOAviso)
{
    CalculoAPagar();
    Etapa("quotas e tab");
    Digitar("3");
    CaixaLidaAntes("juros SELIC", [this] {
        Tab();
        Teclas("Space");
        Caixa("débito em conta corrente");
    });
    Ficha(0, "saida do calculo");
    ConferirNoDisco({{"DadosDeclaracao", "NumeroQuotas", "3"},
                     {"DadosDeclaracao/InformacoesBancarias", "DebitoAutomatico", "1"}});
}

// The notice read, and its help button given the focus by Tab: Enter still answers "Ok", once, with no
// help asked.
TEST_F(Jornada, EnterNoAvisoDaSelicEhOk)
{
    CalculoAPagar();
    Etapa("quotas");
    Digitar("3");
    Caixa("juros SELIC", [this] {
        ConferirCaixas();
        std::this_thread::sleep_for(teste::TeclasX::LeituraDePessoa);
        Tab();
        Teclas("Return");
    });
    Ficha(0, "saida do calculo");
    ConferirNoDisco({{"DadosDeclaracao", "NumeroQuotas", "3"}});
}

// F1 on a field gives the help of the field's sheet; on a menu item highlighted by the arrows, the
// help of that item, and the menu closes.
TEST_F(Jornada, AjudaDoCampoEDoMenu)
{
    NovaCompleta();
    Ficha(Bens, "ajuda de um campo");
    Teclas("F1");
    Caixa("(tópico 7501)");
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
        Caixa(item.topico);
    }
}

// F5 lists the pending issues; the first one (the birth date left blank) chosen in the plain list of
// Alt+S shows its field, which takes the date typed at once.
TEST_F(Jornada, PendenciaLevaAoCampo)
{
    NovaCompleta();
    Ficha(Bens, "outra ficha");
    LigarAcessibilidade();
    Teclas("F5");
    Etapa("pendencias");
    Caixa("Verificação de Pendências", [this] {
        // With the accessibility texts on, Alt+S lists the pending issues in a plain list.
        Teclas("Alt+S");
        // Enter takes the issue and goes to its field.
        Caixa("Selecione");
    });
    NascimentoPelaPendencia();
}

// Written for delivery from the write dialog, the complete model kept when the program tells that the
// simplified one is better: the file in GRAVADAS is the complete declaration typed, every line sealed by
// its control number.
TEST_F(Jornada, GravacaoParaEntrega)
{
    NovaCompleta();
    DigitarIdentificacao();
    DigitarRendimentoPJ();
    GravarParaEntrega();
    const ArquivoDeEntrega entrega(Pasta() / "GRAVADAS" / "11144477735-ZIRK-2007-2006-ORIGI.DEC");
    ASSERT_FALSE(entrega.Linhas().empty()) << "no delivery file in " << Pasta() / "GRAVADAS";
    for (const std::string &errado : entrega.ControlesErrados())
        ADD_FAILURE() << errado;
    struct CampoDaEntrega
    {
        const char *registro;
        int primeira;
        int ultima;
        const char *valor;
    };
    // The amounts in cents, thirteen digits.
    const CampoDaEntrega campos[] = {
        {"ZI", 1, 16, "ZIRK    20072006"},
        {"ZI", 22, 32, "11144477735"},
        {"ZI", 40, 53, "MARIA DA SILVA"},
        {"ZI", 121, 121, "S"},
        {"16", 14, 27, "MARIA DA SILVA"},
        {"16", 89, 98, "DAS FLORES"},
        {"16", 360, 367, "01021970"},
        {"16", 387, 387, "S"},
        {"16", 403, 426, "2371234 556789        01"},
        {"20", 14, 26, "0000003000000"},
        {"20", 92, 104, "0000000150000"},
    };
    for (const CampoDaEntrega &campo : campos)
        EXPECT_EQ(entrega.Campo(campo.registro, campo.primeira, campo.ultima), campo.valor)
            << "record " << campo.registro << ", columns " << campo.primeira << "-" << campo.ultima;
}

// A backup copy written by keys into a folder of the test (reached in the tree of folders by "+" and
// the folders' names, typed at once, and confirmed only once the test's own folder is highlighted, by
// Enter: the focus coming into the tree chooses no folder), the birth date changed, and the copy
// restored (F1 giving the backup copy's help): the change is gone. The question that erases the stored
// declaration is read before it is answered.
TEST_F(Jornada, CopiaDeSegurancaERestauracao)
{
    teste::PastaTemporaria destino;
    std::map<std::string, std::string> copiados;
    const std::filesystem::path copia = CopiarEMudarANascimento(destino.Caminho(), copiados);
    Restauracao([&] {
        // The help of the backup copy.
        Teclas("F1");
        Caixa("(tópico 11515)");
        Digitar(copia.string());
        Teclas("Return");
    });
    CaixaLida("Deseja continuar", "Alt+S");
    Caixa("Restauração realizada com sucesso");
    AbrirDeclaracao();
    ConferirNoDisco({{"Contribuinte", "TituloEleitoral", "0123456782194"},
                     {"Contribuinte", "DataNascimento", "01/02/1970"}});
    // Every file of the declaration is back as it was copied, every element and attribute.
    const std::map<std::string, std::string> restaurados = ArquivosDaDeclaracao();
    for (const auto &[nome, texto] : copiados)
        if (!restaurados.count(nome))
            ADD_FAILURE() << "the restore did not bring back " << nome;
    for (const auto &[nome, texto] : restaurados) {
        if (!copiados.count(nome)) {
            ADD_FAILURE() << "the restore brought " << nome << ", which the copied declaration had not";
            continue;
        }
        for (const auto &[campo, exemplo] : teste::DiferencasEntreTextos(copiados.at(nome), texto))
            if (!DiferencasDaCopia().count(campo))
                ADD_FAILURE() << nome << ": " << campo << " " << exemplo;
    }
}

// The declaration changed since its backup copy, and the copy then restored by a person who types on:
// the Enter typed at once after "&Restaurar", meant for "Restauração realizada com sucesso", never
// answers the question that would erase the stored declaration (its default answer is "Sim"). The person
// reads the question and answers "Não"; the stored declaration stays whole, the change kept, and the Enter
// typed ahead reaches no window.
TEST_F(Jornada, RestauracaoNaoApagaPorTeclaAdiantada)
{
    teste::PastaTemporaria destino;
    std::map<std::string, std::string> copiados;
    const std::filesystem::path copia = CopiarEMudarANascimento(destino.Caminho(), copiados);
    // The declaration as changed, stored as its sheet was left: what the restore must leave whole.
    ConferirNoDisco({{"Contribuinte", "DataNascimento", "02/03/1971"}});
    const std::map<std::string, std::string> guardados = ArquivosDaDeclaracao();
    Restauracao([&] {
        Digitar(copia.string());
        Teclas("Return");
        SemCaixa([&] { Teclas("Return"); });
    });
    Etapa("declaracao ja existe");
    CaixaLida("Deseja continuar", "Alt+N");
    ConferirCaixas();
    ConferirNoDisco({{"Contribuinte", "DataNascimento", "02/03/1971"}});
    const std::map<std::string, std::string> depois = ArquivosDaDeclaracao();
    for (const auto &[nome, texto] : guardados)
        if (!depois.count(nome) || depois.at(nome) != texto)
            ADD_FAILURE() << "the answer \"Não\" changed " << nome;
    EXPECT_EQ(depois.size(), guardados.size());
}

// The user's older backup copy lies in the destination folder. The Enter typed at once after "&Gravar",
// meant for "Gravação concluída com sucesso", never answers the question that would replace the older
// copy (its default answer is "Sim"): the person reads the question and answers "Não", and reads the box
// that tells the copy was not made. The older copy stays byte for byte.
TEST_F(Jornada, CopiaAntigaNaoSubstituidaPorTeclaAdiantada)
{
    NovaCompleta();
    DigitarIdentificacao();
    Ficha(Espolio, "saida da identificacao");
    teste::PastaTemporaria destino;
    const std::string antiga = "11144477735-ZIRK-2007-2006-ORIGI.DBK";
    const std::string bytes = "Copia antiga do usuario\r\n\x01\x02\xff";
    destino.Escrever(antiga, bytes);
    CopiaDeSeguranca(destino.Caminho(), [&] {
        Teclas("Alt+G");
        SemCaixa([&] { Teclas("Return"); });
        Etapa("copia ja existe");
        CaixaLida("Já existe uma cópia de segurança", "Alt+N");
        CaixaLida("Gravação cancelada pelo usuário");
        Teclas("Escape");
    });
    ConferirCaixas();
    EXPECT_EQ(Ler(destino / antiga), bytes);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(destino.Caminho()),
                            std::filesystem::directory_iterator()),
              1);
}

// A copy cancelled at the question that would replace the user's older copy ("Não"): the Enter typed in
// the tree of folders right after, as the person goes on, only chooses the folder again, and writes
// nothing; the older copy stays byte for byte.
TEST_F(Jornada, CopiaCanceladaNaoGravadaPeloEnterDaArvore)
{
    NovaCompleta();
    DigitarIdentificacao();
    Ficha(Espolio, "saida da identificacao");
    teste::PastaTemporaria destino;
    const std::string antiga = "11144477735-ZIRK-2007-2006-ORIGI.DBK";
    const std::string bytes = "Copia antiga do usuario\r\n";
    destino.Escrever(antiga, bytes);
    CopiaDeSeguranca(destino.Caminho(), [&] {
        Teclas("Alt+G");
        Etapa("copia ja existe");
        CaixaLida("Já existe uma cópia de segurança", "Alt+N");
        CaixaLida("Gravação cancelada pelo usuário");
        Etapa("enter na arvore");
        Teclas("Return");
        Teclas("Escape");
    });
    ConferirCaixas();
    EXPECT_EQ(Ler(destino / antiga), bytes);
}

// A destination the copy cannot be written to (the system's folder "/sys"): the Enter typed at once after
// "&Gravar" never closes the error box; the person reads the box and answers it, and the dialog stays
// for another try.
TEST_F(Jornada, ErroDaCopiaNaoFechadoPorTeclaAdiantada)
{
    NovaCompleta();
    DigitarIdentificacao();
    Ficha(Espolio, "saida da identificacao");
    CopiaDeSeguranca("/sys", [&] {
        Teclas("Alt+G");
        SemCaixa([&] { Teclas("Return"); });
        Etapa("erro da copia");
        CaixaLida("Meio magnético com defeito ou protegido contra gravação");
        Teclas("Escape");
    });
    ConferirCaixas();
}

// A complete declaration typed whole (the taxpayer, and a company's income with its 13th salary) converted
// to the simplified model by a person who types on without waiting: the Enter typed at once after the
// command reaches the conversion's question, and the Enter typed at once after that one the notice that
// ends the conversion, however long closing the declaration and moving its data take. The files then hold
// the simplified declaration with everything typed, the 13th salary moved to the simplified model's
// record.
TEST_F(Jornada, ConversaoRespondidaDeUmaVez)
{
    NovaCompleta();
    DigitarIdentificacao();
    // The company's income typed with Enter between the fields, a mistyped CNPJ told as it is left and
    // the right one typed at once over it.
    Ficha(RendPJ, "rendimento");
    Digitar("EMPRESA UM");
    Teclas("Return");
    Digitar("11222333000180");
    Teclas("Return");
    Caixa("CNPJ/CPF da fonte pagadora em branco ou inválido");
    Digitar("11222333000181");
    for (const char *texto : {"30000", "1500", "5000"}) {
        Teclas("Return");
        Digitar(texto);
    }
    Teclas("Return");
    Digitar("2500");
    SairDaFicha();
    const std::string fonte = "RendsPJ/Titular/RendPJ[1]";
    std::vector<Esperado> digitado = IdentificacaoNoDisco("N");
    digitado.insert(digitado.end(),
                    {{fonte, "NomeFontePagadora", "EMPRESA UM"},
                     {fonte, "CGCCPF", "11222333000181"},
                     {fonte, "RedimentoPJ", "30000"},
                     {fonte, "PrevidenciaOficial", "1500"},
                     {fonte, "ImpostoRetidoFonte", "5000"},
                     {fonte, "DecimoTerceiro", "2500"}});
    std::vector<Esperado> completa = digitado;
    completa.push_back({"IdDeclaracao", "Completa", "true"});
    ConferirNoDisco(completa);
    const std::map<std::string, std::string> antes = ArquivosDaDeclaracao();
    ConverterParaSimplificada();
    digitado.insert(
        digitado.end(),
        {{"IdDeclaracao", "Completa", "false"}, {"RendImpostoPago", "RendTribExcl13Titular", "2500"}});
    ConferirNoDisco(digitado);
    ConferirSoOModeloMudou(antes);
}

// The sheet shown chosen again, its last field typed and not left, stores what was typed as leaving it
// does: a company's income typed whole, its 13th salary not left, and the sheet chosen again from the
// "Fichas" menu; a rural property typed in Brasil, its condition not left, and the same sheet shown for
// the properties abroad; the taxpayer's name typed over, and "Declaração Completa" chosen on the
// taxpayer's sheet itself. Each is in the file as soon as the sheet has loaded again.
TEST_F(Jornada, FichaEscolhidaDeNovoGuardaOQueFoiDigitado)
{
    NovaCompleta();
    DigitarIdentificacao();
    DigitarRendimentoPJ("2500");
    Menu({"Alt+F", "Return"}, "rendimento escolhido de novo");
    const std::string fonte = "RendsPJ/Titular/RendPJ[1]";
    ConferirNoDisco({{fonte, "NomeFontePagadora", "EMPRESA UM"},
                     {fonte, "CGCCPF", "11222333000181"},
                     {fonte, "ImpostoRetidoFonte", "5000"},
                     {fonte, "DecimoTerceiro", "2500"}});
    Menu({"Alt+P", "R", "B"}, "imovel no brasil");
    for (const char *texto : {"10", "FAZENDA UM", "ESTRADA UM", "12345679", "1250", "100"})
        Campo(texto);
    Digitar("1");
    Menu({"Alt+P", "R", "E"}, "mesma ficha para o exterior");
    const std::string imovel = "ATIVIDADERURAL_BRASIL/IdsAR/IdAR[1]";
    ConferirNoDisco({{imovel, "Codigo", "10"},
                     {imovel, "NomeImovel", "FAZENDA UM"},
                     {imovel, "Participacao", "100"},
                     {imovel, "CondicaoExploracao", "1"}});
    Menu({"Alt+P", "C"}, "identificacao");
    Digitar("MARIA SOUZA");
    Menu({"Alt+P", "C"}, "identificacao escolhida de novo");
    std::vector<Esperado> identificacao = IdentificacaoNoDisco("N");
    identificacao.front() = {"IdDeclaracao", "Nome", "MARIA SOUZA"};
    ConferirNoDisco(identificacao);
}

// The taxpayer's name typed over and, at once, the conversion to the simplified model typed as a person
// who knows its boxes types it: the declaration converted holds the name typed, and so do the list of
// declarations and the title bar.
TEST_F(Jornada, NomeDigitadoLogoAntesDaConversao)
{
    NovaCompleta();
    DigitarIdentificacao();
    SairDaFicha();
    Ficha(Identificacao, "nome");
    Digitar("MARIA SOUZA");
    ConverterParaSimplificada();
    std::vector<Esperado> convertida = IdentificacaoNoDisco("N");
    convertida.front() = {"IdDeclaracao", "Nome", "MARIA SOUZA"};
    convertida.push_back({"IdDeclaracao", "Completa", "false"});
    ConferirNoDisco(convertida);
    const std::filesystem::path indice = Pasta() / "Dados" / "declaracoes.xml";
    EXPECT_TRUE(EsperarAte([&] { return Ler(indice).find("Nome=\"MARIA SOUZA\"") != std::string::npos; },
                           std::chrono::seconds(5)))
        << indice << " holds " << Ler(indice);
    ConferirTitulo("ZIRK 2007 - 111.444.777-35 - MARIA SOUZA");
}

// The taxpayer's questions left unanswered: closing the declaration for the conversion comes to the box
// that says they must be answered, which the person reads and answers; the conversion's question, which
// shows once the declaration has closed, takes the Escape typed at once after that answer, and nothing is
// converted. The questions answered on the declaration opened again (its first sheet, the taxpayer's),
// the conversion typed again takes the Enters typed at once.
TEST_F(Jornada, ConversaoDepoisDasPerguntasSemResposta)
{
    NovaCompleta();
    DigitarIdentificacaoSemRespostas();
    Menu({"Alt+T", "V"}, "conversao sem as respostas");
    CaixaLida("devem ser respondidas");
    Etapa("conversao desistida");
    Caixa("Na conversão da declaração", "Escape");
    // From the name, the first field, to the first question.
    Etapa("respostas depois da desistencia");
    Tab(16);
    ResponderPerguntas();
    ConverterParaSimplificada();
    std::vector<Esperado> digitado = IdentificacaoNoDisco("N");
    digitado.push_back({"IdDeclaracao", "Completa", "false"});
    ConferirNoDisco(digitado);
}

// The taxpayer's questions left unanswered, the conversion typed at once as a person who knows its boxes
// types it: Enter for its question, Enter for its notice. Closing the declaration comes first to the box
// that says the questions must be answered, which takes neither Enter, both typed before it could be
// read: the person reads it and answers it (by Space on its button, told apart from the Enters), and the
// Enters typed ahead then answer the question, which the closing still comes to, and the notice.
TEST_F(Jornada, ConversaoDeUmaVezPassaPeloErroDasPerguntas)
{
    NovaCompleta();
    DigitarIdentificacaoSemRespostas();
    Menu({"Alt+T", "V"}, "conversao sem as respostas");
    CaixaLidaAntes(
        "devem ser respondidas",
        [&] {
            Caixa("Na conversão da declaração");
            Etapa("conversao feita");
            Caixa("transferidos para a Declaração Simplificada");
        },
        "Space");
    std::vector<Esperado> digitado = IdentificacaoNoDisco(" ");
    digitado.push_back({"IdDeclaracao", "Completa", "false"});
    ConferirNoDisco(digitado);
}

// A rural loss (January's expenses above its revenue), and the conversion to the simplified model typed at
// once as a person who knows its boxes types it: Enter for its question, Enter for its notice. The loss
// is asked about first ("Deseja compensar o prejuízo?", whose "Sim" would keep the complete model), a box
// the person did not type for: it takes neither Enter, both typed before it could be read. The person
// reads it and answers "Não", and the Enters typed ahead then answer the conversion's question and its
// notice.
TEST_F(Jornada, ConversaoComPrejuizoRuralPerguntaAntesDasTeclasAdiantadas)
{
    NovaCompleta();
    DigitarIdentificacao();
    Menu({"Alt+P", "R", "B"}, "atividade rural no Brasil");
    Ficha(1, "receitas e despesas");
    Caixa("Importação de dados de Atividade Rural", "Escape");
    Digitar("1000");
    Teclas("Return");
    Digitar("5000");
    Teclas("Return");
    Menu({"Alt+T", "V"}, "conversao com prejuizo");
    CaixaLidaAntes(
        "Deseja compensar o prejuízo",
        [&] {
            Caixa("Na conversão da declaração");
            Etapa("conversao feita");
            Caixa("transferidos para a Declaração Simplificada");
        },
        "Alt+N");
    ConferirNoDisco({{"IdDeclaracao", "Completa", "false"},
                     {"ATIVIDADERURAL_BRASIL/RDsAR/RDAR[1]", "ReceitaBrutaMensal", "1000"},
                     {"ATIVIDADERURAL_BRASIL/RDsAR/RDAR[1]", "DespesaCusteioInvestimento", "5000"}});
}

// A command that closes the open declaration first (Ctrl+A, "Abrir declaração"), typed at once with its
// answers: "&Sim" to closing the declaration, Enter in the list of declarations. The taxpayer's questions
// unanswered, the closing comes first to the box that says they must be answered, which takes not the
// Enter typed ahead: the person reads it and answers it, and the Enter then opens the declaration chosen.
TEST_F(Jornada, ComandoQueFechaPassaPeloErroDasPerguntas)
{
    NovaCompleta();
    DigitarIdentificacaoSemRespostas();
    Etapa("abrir com as perguntas sem resposta");
    Teclas("Ctrl+A");
    Caixa("fechar a atual", "Alt+S");
    CaixaLidaAntes(
        "devem ser respondidas", [&] { Caixa("Abrir declaração"); }, "Space");
    ConferirNoDisco(IdentificacaoNoDisco(" "));
}

// The declaration printed from the print dialog, its preview and Qt's print dialog, to a PDF file.
TEST_F(Jornada, ImpressaoEmPdf)
{
    NovaCompleta();
    DigitarIdentificacao();
    Ficha(Espolio, "saida da identificacao");
    const std::filesystem::path pdf = Pasta() / "declaracao.pdf";
    ImprimirEmPdf(pdf);
    ASSERT_TRUE(std::filesystem::exists(pdf)) << "no PDF in " << Pasta();
    ConferirImpresso(pdf, IdentificacaoImpressa());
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
                 {std::string(ZIRK_SOURCE_DIR) + "/", Construcao().string() + "/", original})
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
    ASSERT_EQ(pasta.find(Construcao().string()), std::string::npos);
    ASSERT_EQ(pasta.find(ZIRK_SOURCE_DIR), std::string::npos);
    NovaCompleta();
    DigitarIdentificacao();
    DigitarRendimentoPJ();
    Ficha(Espolio, "saida do rendimento");
    const std::filesystem::path pdf = Pasta() / "declaracao.pdf";
    ImprimirEmPdf(pdf);
    // The income and the tax it comes to: 28.500,00 of base, 15% less 2.248,87 due, 5.000,00 withheld.
    std::vector<std::string> impresso = IdentificacaoImpressa();
    impresso.insert(impresso.end(),
                    {"EMPRESA UM 11.222.333/0001-81 30.000,00 1.500,00 5.000,00 0,00",
                     "Recebidos de pessoas jurídicas pelo titular 30.000,00",
                     "Contribuição à previdência oficial 1.500,00", "Imposto devido I 2.026,13",
                     "IMPOSTO A RESTITUIR 2.973,87"});
    ConferirImpresso(pdf, impresso);
    GravarParaEntrega();
    const ArquivoDeEntrega entrega(Pasta() / "GRAVADAS" / "11144477735-ZIRK-2007-2006-ORIGI.DEC");
    ASSERT_FALSE(entrega.Linhas().empty()) << "no delivery file in " << Pasta() / "GRAVADAS";
    for (const std::string &errado : entrega.ControlesErrados())
        ADD_FAILURE() << errado;
    EXPECT_EQ(entrega.Campo("ZI", 40, 53), "MARIA DA SILVA");
    const std::vector<std::string> arquivos = Programa().ArquivosEmUso();
    const auto emUso = [&](const std::string &nome) {
        return std::find(arquivos.begin(), arquivos.end(), pasta + "/" + nome) != arquivos.end();
    };
    EXPECT_TRUE(emUso("libplixor32.so") && emUso("libzirk_suporte_impressao.so"))
        << "the libraries in use are not the moved folder's own";
    EXPECT_EQ(ArquivosDeFora(), std::vector<std::string> {});
    EXPECT_FALSE(std::filesystem::exists(Programa().PastaOriginal()))
        << "the program wrote to the place it was laid out in";
}

// The program folder with the stand-in of the transmission program installed as `./zirk.sh run`
// installs it, its clock at the moment the journey delivers.
class JornadaDaEntrega : public Jornada
{
protected:
    static constexpr const char *NoPrazo = "30/04/2007 10:00:00";

    explicit JornadaDaEntrega(std::string relogio = NoPrazo)
        : m_relogio(std::move(relogio))
    {
    }
    void AntesDeIniciar(ProgramaEmPasta &programa) override { programa.InstalarTransmissao(m_relogio); }

    static constexpr const char *Cpf = "11144477735";
    static constexpr const char *Entrega = "11144477735-ZIRK-2007-2006-ORIGI.DEC";

    // A new complete declaration, the taxpayer typed and a company's income from which little was
    // withheld: a balance to pay.
    void NovaComImpostoAPagar()
    {
        NovaCompleta();
        DigitarIdentificacao();
        Ficha(RendPJ, "rendimento com imposto a pagar");
        for (const char *texto : {"EMPRESA UM", "11222333000181", "120000", "0", "1000"})
            Campo(texto);
        Digitar("0");
        Ficha(Espolio, "saida do rendimento");
    }

    // Ctrl+G: the declaration written into GRAVADAS, the complete model kept; `quotas` answers the quota
    // window (its step named `etapaDasQuotas`), `transmissao` the question of the transmission and what
    // follows, in the write dialog, which Escape then closes. Returns once the dialog is closed.
    void GravarParaEntrega(const std::string &etapaDasQuotas, const std::function<void()> &quotas,
                           const std::function<void()> &transmissao)
    {
        GravarPeloDialogo([&] {
            Etapa("modelo mantido");
            Caixa("a tributação simplificada lhe é mais favorável", "Alt+N");
            Etapa(etapaDasQuotas);
            quotas();
            Caixa("A declaração será gravada na pasta");
            Etapa("transmissao");
            transmissao();
            Teclas("Escape");
        });
        ConferirCaixas();
    }

    // The same with the balance in three quotas (Up twice; the first beyond one tells how the others are
    // charged).
    void GravarComTresQuotas(const std::function<void()> &transmissao)
    {
        GravarParaEntrega(
            "quotas",
            [&] {
                Caixa("Quotas do Imposto a Pagar", [&] {
                    Teclas("Up");
                    Caixa("juros SELIC");
                    Teclas("Up");
                    Teclas("Return");
                });
            },
            transmissao);
    }

    std::filesystem::path ArquivoEntregue() const { return Pasta() / "GRAVADAS" / Entrega; }

    // A money column of a line as a number of cents.
    static long long Centavos(const std::string &coluna) { return std::stoll(coluna); }

private:
    std::string m_relogio;
};

// Written, transmitted from the write dialog and its receipt printed to a PDF file from the box that
// tells of the delivery: the delivery file holds the three quotas of the balance and their value, the
// receipt beside it is the transmission's, and the printed receipt shows them.
TEST_F(JornadaDaEntrega, QuotasNaEntregaEReciboImpressoDaGravacao)
{
    NovaComImpostoAPagar();
    const std::filesystem::path pdf = Pasta() / "recibo.pdf";
    GravarComTresQuotas([&] {
        Caixa("Deseja transmitir a declaração agora?", "Alt+S");
        Etapa("recibo");
        Caixa("foi transmitida com sucesso", [&] {
            Teclas("Alt+I");
            VisualizarEImprimirEmPdf(pdf);
        });
    });
    const ArquivoDeEntrega entrega(ArquivoEntregue());
    ASSERT_FALSE(entrega.Linhas().empty()) << "no delivery file in " << Pasta() / "GRAVADAS";
    for (const std::string &errado : entrega.ControlesErrados())
        ADD_FAILURE() << errado;
    // The complete model's totals ("20") and the receipt's summary ("DR") hold the same quotas: three,
    // each the balance to pay divided by three, cut to cents.
    const long long saldo = Centavos(entrega.Campo("20", 365, 377));
    ASSERT_GT(saldo, 0);
    EXPECT_EQ(entrega.Campo("20", 378, 378), "3");
    EXPECT_EQ(Centavos(entrega.Campo("20", 379, 391)), saldo / 3);
    EXPECT_EQ(entrega.Campo("DR", 411, 411), "3");
    EXPECT_EQ(Centavos(entrega.Campo("DR", 412, 424)), saldo / 3);
    EXPECT_TRUE(std::filesystem::exists(Pasta() / "GRAVADAS" / "11144477735-ZIRK-2007-2006-ORIGI.REC"));
    ASSERT_TRUE(std::filesystem::exists(pdf)) << "the receipt reached no file";
    const std::string quota = Formatador::FormatarValor(static_cast<double>(saldo / 3) / 100);
    ConferirImpresso(pdf,
                     {"CPF do declarante 111.444.777-35", "NÚMERO DE QUOTAS 3", "VALOR DA QUOTA " + quota});
    // Transmitted without a digital certificate: the receipt names no certificate.
    EXPECT_EQ(teste::LeitorPdf::Texto(pdf.string()).find("CERTIFICADO DIGITAL"), std::string::npos);
}

// Written without transmitting, then transmitted from "Transmitir via Internet": the one file of
// GRAVADAS is listed and chosen, Enter transmits it, and its receipt printed from the box that tells of
// the delivery reaches its PDF file, the print told as ended.
TEST_F(JornadaDaEntrega, ReciboImpressoDaTransmissao)
{
    NovaComImpostoAPagar();
    GravarComTresQuotas([&] {
        Caixa("Deseja transmitir a declaração agora?", "Alt+N");
        Caixa("Para entregar a declaração no prazo");
    });
    const std::filesystem::path pdf = Pasta() / "recibo-transmitido.pdf";
    // The write closed the declaration: nothing is open to close first.
    Etapa("transmitir via internet");
    Teclas("Ctrl+I");
    Caixa("Transmissão via Internet", [&] {
        // The program's GRAVADAS, the first button; its one file comes chosen, and Enter transmits it.
        Teclas("Space");
        Teclas("Return");
        Etapa("recibo");
        Caixa("O recibo também pode ser impresso", [&] {
            Teclas("Alt+I");
            VisualizarEImprimirEmPdf(pdf);
            Caixa("Fim da impressão.");
        });
        Teclas("Escape");
    });
    ConferirCaixas();
    ASSERT_TRUE(std::filesystem::exists(pdf)) << "the receipt reached no file";
    ConferirImpresso(pdf, {"CPF do declarante 111.444.777-35", "NÚMERO DE QUOTAS 3"});
}

// Every report printed through the preview to a PDF file is on the A4 paper the program's print dialogs
// chose, page by page, whatever paper Qt's print dialog lists first: the declaration from its print
// dialog, the DARF of the single quota from "Dar&f" and the receipt from the box that tells of the
// delivery.
TEST_F(JornadaDaEntrega, CadaRelatorioNoPapelA4)
{
    NovaComImpostoAPagar();
    const std::filesystem::path declaracao = Pasta() / "declaracao-a4.pdf";
    ImprimirEmPdf(declaracao);
    const std::filesystem::path darf = Pasta() / "darf-a4.pdf";
    // Declaração > Imprimir > "Dar&f".
    Menu({"Alt+D", "I", "F"}, "darf da quota");
    Caixa("Selecione as quotas a serem impressas", [&] {
        // "Todas as quotas", the first box, ticks the single quota.
        Teclas("Space");
        Teclas("Alt+I");
        VisualizarEImprimirEmPdf(darf);
        Caixa("Fim da impressão.");
    });
    ConferirCaixas();
    const std::filesystem::path recibo = Pasta() / "recibo-a4.pdf";
    GravarParaEntrega(
        "quota unica", [&] { Caixa("Quotas do Imposto a Pagar", "Return"); },
        [&] {
            Caixa("Deseja transmitir a declaração agora?", "Alt+S");
            Etapa("recibo");
            Caixa("foi transmitida com sucesso", [&] {
                Teclas("Alt+I");
                VisualizarEImprimirEmPdf(recibo);
            });
        });
    for (const std::filesystem::path &pdf : {declaracao, darf, recibo}) {
        ASSERT_TRUE(std::filesystem::exists(pdf)) << pdf << " was not printed";
        ConferirPapelA4(pdf);
    }
}

// The entries of an index file's text, each by its key with its attributes.
using Entradas = std::map<std::string, std::map<std::string, std::string>>;
Entradas EntradasDoIndice(const std::string &texto)
{
    pugi::xml_document indice;
    EXPECT_TRUE(indice.load_string(texto.c_str())) << texto;
    Entradas entradas;
    for (pugi::xml_node entrada : indice.document_element().children()) {
        auto &atributos = entradas[entrada.attribute("IDDeclaracao").value()];
        for (pugi::xml_attribute atributo : entrada.attributes())
            atributos[atributo.name()] = atributo.value();
    }
    return entradas;
}

// Two declarations stored: "Gravar declaração para entrega" asked from the one open starts on its row,
// so that the unit and "&Gravar" typed at once write that one; in the window of the quotas, Enter keeps
// the single quota as the window's button does, with no notice of a change nobody made.
TEST_F(JornadaDaEntrega, EntregaDaDeclaracaoAbertaEntreOutras)
{
    const std::string outra = "52998224725";
    CriarDeclaracao(outra, "BRUNO LIMA", Modelo::Simplificada);
    FecharDeclaracao();
    NovaComImpostoAPagar();
    GravarParaEntrega(
        "quota unica pelo enter", [&] { Caixa("Quotas do Imposto a Pagar", "Return"); },
        [&] {
            Caixa("Deseja transmitir a declaração agora?", "Alt+N");
            Caixa("Para entregar a declaração no prazo");
        });
    const ArquivoDeEntrega entrega(ArquivoEntregue());
    ASSERT_FALSE(entrega.Linhas().empty()) << "no delivery file in " << Pasta() / "GRAVADAS";
    for (const std::string &errado : entrega.ControlesErrados())
        ADD_FAILURE() << errado;
    EXPECT_EQ(entrega.Campo("20", 378, 378), "1");
    EXPECT_EQ(entrega.Campo("DR", 411, 411), "1");
    EXPECT_FALSE(std::filesystem::exists(Pasta() / "GRAVADAS" / (outra + "-ZIRK-2007-2006-ORIGI.DEC")));
}

// Two programs over one data folder. This program writes a declaration for delivery and opens another;
// meanwhile another program (this test, with a facade of its own over the same folders and the same
// transmission program) transmits the first, its receipt stored with it, and creates a third. This
// program, started before all of it, then gives its declaration another name: the index keeps the other
// program's receipt and declaration beside the new name, and the list of declarations printed from
// "Abrir declaração" shows the first one transmitted, with its receipt.
TEST_F(JornadaDaEntrega, IndiceGuardaOQueOutroProgramaFez)
{
    NovaComImpostoAPagar();
    GravarComTresQuotas([&] {
        Caixa("Deseja transmitir a declaração agora?", "Alt+N");
        Caixa("Para entregar a declaração no prazo");
    });
    const std::string aberta = "52998224725", terceira = "39053344705";
    CriarDeclaracao(aberta, "BRUNO LIMA", Modelo::Completa);
    DeclaracaoDoCPF(aberta);
    ConferirNoDisco({{"IdDeclaracao", "CPF", aberta}});

    Etapa("outro programa transmite e cria outra");
    std::string recibo;
    {
        const TIni configuracao(Pasta().string());
        const std::shared_ptr<FachadaZirk> outro
            = FabricaZirk::MontarFachada(configuracao.GetDirDados(), configuracao.GetDirTabBases());
        const TransmissorTXT::Entrega entregue
            = TransmissorTXT::Transmitir(*outro, configuracao, ArquivoEntregue().string(), 0, nullptr);
        ASSERT_TRUE(entregue.Entregue() && entregue.guardada) << entregue.mensagem;
        recibo = entregue.guardada->GetRecibo();
        ASSERT_FALSE(recibo.empty());
        IdDeclaracao nova(terceira);
        nova.SetCPF(terceira);
        nova.SetNome("CARLA MENDES");
        nova.SetCompleta(true);
        outro->Cadastro<CadastroDeclaracoes>().RecuperarDeclaracao(nova);
    }

    Ficha(Identificacao, "nome trocado");
    Teclas("Home");
    Teclas("Shift+End");
    Digitar("BRUNO LIMA TROCADO");
    DigitarIdentificacao();
    SairDaFicha();
    ConferirNoDisco({{"IdDeclaracao", "Nome", "BRUNO LIMA TROCADO"}});
    const Entradas indice = EntradasDoIndice(Ler(Pasta() / "Dados" / "declaracoes.xml"));
    EXPECT_EQ(indice.size(), 3u);
    EXPECT_EQ(indice.count(terceira), 1u) << "the other program's declaration left the index";
    EXPECT_EQ(indice.count(aberta) ? indice.at(aberta).at("Nome") : "", "BRUNO LIMA TROCADO");
    EXPECT_EQ(indice.count(Cpf) ? indice.at(Cpf).at("Recibo") : "", recibo)
        << "the other program's receipt left the index";

    const std::filesystem::path pdf = Pasta() / "lista.pdf";
    Etapa("lista das declaracoes");
    Teclas("Ctrl+A");
    Caixa("fechar a atual", "Alt+S");
    Caixa("Abrir declaração", [&] {
        Teclas("Alt+I");
        VisualizarEImprimirEmPdf(pdf);
        Teclas("Escape");
    });
    ConferirCaixas();
    ASSERT_TRUE(std::filesystem::exists(pdf)) << "the list reached no file";
    ConferirPapelA4(pdf);
    const std::string impresso = teste::LeitorPdf::Texto(pdf.string());
    const size_t linha = impresso.find("111.444.777-35");
    ASSERT_NE(linha, std::string::npos) << impresso;
    const std::string depois = impresso.substr(linha, impresso.find('\n', linha) - linha);
    EXPECT_NE(depois.find("Sim"), std::string::npos) << depois;
    EXPECT_NE(depois.find(ClasseNumeroRecibo::Formatar(ClasseNumeroRecibo::GerarNumero(recibo))),
              std::string::npos)
        << depois;
}

// A delivery after the deadline: the receipt carries the notice of the fine, and "Darf de Multa por
// Entrega em Atraso" prints its DARF to a PDF file with the fine's due date, 45 days after the
// delivery, and its value, one per cent of the tax due for each of the four months from May to August.
class JornadaDaEntregaAtrasada : public JornadaDaEntrega
{
protected:
    JornadaDaEntregaAtrasada()
        : JornadaDaEntrega("20/08/2007 15:30:00")
    {
    }
};

TEST_F(JornadaDaEntregaAtrasada, DarfDaMultaImpressoComVencimentoEValor)
{
    NovaComImpostoAPagar();
    GravarComTresQuotas([&] {
        Caixa("Deseja transmitir a declaração agora?", "Alt+S");
        Caixa("foi entregue fora do prazo e ensejou aplicação de multa", "Alt+F");
    });
    const std::filesystem::path pdf = Pasta() / "darf-multa.pdf";
    // Declaração > Imprimir > the fifth item.
    Menu({"Alt+D", "I", "Down", "Down", "Down", "Down", "Return"}, "darf de multa");
    Caixa("Impressão de Darf de Multa por Atraso na Entrega", [&] {
        // GRAVADAS, the first button; the list then has the keyboard, and Space chooses its one row.
        Teclas("Space");
        Teclas("Space");
        Teclas("Return");
        VisualizarEImprimirEmPdf(pdf);
        Caixa("Fim da impressão.");
        Teclas("Escape");
    });
    ConferirCaixas();
    const ArquivoDeEntrega entrega(ArquivoEntregue());
    const long long devido = Centavos(entrega.Campo("DR", 372, 384));
    ASSERT_GT(devido, 0);
    const long long multa = std::max((devido * 4 + 50) / 100, 16574LL);
    ASSERT_TRUE(std::filesystem::exists(pdf)) << "the fine's DARF reached no file";
    ConferirPapelA4(pdf);
    const std::string texto = teste::LeitorPdf::Texto(pdf.string());
    for (const std::string &esperado : {std::string("04/10/2007"), std::string("5320"),
                                        Formatador::FormatarValor(static_cast<double>(multa) / 100)})
        EXPECT_NE(texto.find(esperado), std::string::npos) << esperado << " not in\n" << texto;
}

// Last year's delivery file of another person, written from last year's layouts with its receipt (its
// header's last columns as last year's program filled them), lies in the program's folder. After a
// transmission (which runs the transmission program in its own folder), "Nova" imports it: the file dialog
// opens in the program's folder, where the person types the file's bare name, and the new declaration holds
// what last year's file carried.
class JornadaDoAnoAnterior : public JornadaDaEntrega
{
protected:
    static constexpr const char *CpfAnterior = "52998224725";
    static constexpr const char *NomeAnterior = "52998224725-ZIRK-2006-2005-ORIGI.DEC";

    void AntesDeIniciar(ProgramaEmPasta &programa) override
    {
        JornadaDaEntrega::AntesDeIniciar(programa);
        teste::ArquivoDoAnoAnterior anoPassado(CpfAnterior, "JOSE DO ANO PASSADO");
        // Last year's program wrote fields of its own in the columns this program reads as a filler:
        // blanks, then its flags.
        anoPassado.Cabecalho({{"DT_NASCIM", "20061965"}, {"FILLER2", std::string(45, ' ') + "101"}})
            .Registro("16",
                      {{"NM_NOME", "JOSE DO ANO PASSADO"},
                       {"TIP_LOGRA", "AVENIDA"},
                       {"NM_LOGRA", "BRASIL"},
                       {"NR_NUMERO", "1000"},
                       {"NM_BAIRRO", "CENTRO"},
                       {"NR_CEP", "13010100"},
                       {"SG_UF", "SP"},
                       {"NR_DDD_TELEFONE", "19"},
                       {"NR_TELEFONE", "32251234"},
                       {"DT_NASCIM", "20061965"},
                       {"CD_OCUP", "101"},
                       {"CD_NATUR", "11"}})
            .Registro("25",
                      {{"NR_CHAVE", "3"}, {"NM_DEPEND", "LUCAS DO ANO PASSADO"}, {"DT_NASCIM", "01012000"}})
            .Registro("27",
                      {{"CD_BEM", "11"},
                       {"TX_BEM", "CASA NA PRAIA"},
                       {"VR_ANTER", "1000000"},
                       {"VR_ATUAL", "2500050"}})
            .Registro(
                "28",
                {{"CD_DIV", "11"}, {"TX_DIV", "EMPRESTIMO"}, {"VR_ANTER", "0"}, {"VR_ATUAL", "700000"}});
        const std::filesystem::path arquivo = programa.Pasta() / NomeAnterior;
        anoPassado.Gravar(arquivo);
        anoPassado.GravarRecibo(arquivo, programa.Pasta().string());
        m_hashAnterior = anoPassado.Hash();
    }

    std::string m_hashAnterior;
};

TEST_F(JornadaDoAnoAnterior, ImportadoDepoisDeUmaTransmissao)
{
    NovaComImpostoAPagar();
    GravarComTresQuotas([&] {
        Caixa("Deseja transmitir a declaração agora?", "Alt+S");
        Caixa("foi transmitida com sucesso", "Alt+F");
    });
    Etapa("nova com os dados do ano anterior");
    Teclas("Ctrl+N");
    Caixa("Importação de dados", "Alt+S");
    // The dialog shows the files of the program's folder; its list has the keyboard, where the first
    // digits of the name find the file.
    Caixa("Importação de dados da Declaração do ZIRK 2006", [&] {
        Digitar("5299");
        Teclas("Return");
    });
    DeclaracaoDoCPF(CpfAnterior);
    ConferirNoDisco({{"IdDeclaracao", "CPF", CpfAnterior},
                     {"IdDeclaracao", "Nome", "JOSE DO ANO PASSADO"},
                     {"Contribuinte", "DataNascimento", "20/06/1965"},
                     {"Contribuinte/Endereco", "Logradouro", "BRASIL"},
                     {"Contribuinte/Endereco", "Numero", "1000"},
                     {"Contribuinte/OcupacaoPrincipal", "Codigo", "101"},
                     {"Dependentes/Dependente[1]", "Nome", "LUCAS DO ANO PASSADO"},
                     {"Dependentes/Dependente[1]", "DataNascimento", "01/01/2000"},
                     {"Bens/Bem[1]", "Discriminacao", "CASA NA PRAIA"},
                     {"Bens/Bem[1]", "ValorAnoAnterior", "25000,5"},
                     {"Dividas/Divida[1]", "Discriminacao", "EMPRESTIMO"},
                     {"Dividas/Divida[1]", "ValorAnoAnterior", "7000"}});
    EXPECT_NE(Ler(ArquivoDaDeclaracao()).find(m_hashAnterior), std::string::npos)
        << "last year's receipt number is not in the new declaration";
}

// The declaration printed in text mode to a PDF file: the print dialog's "Texto", its question, the
// place of the print (the preview, which comes chosen), then the print preview, as the other reports.
TEST_F(Jornada, DeclaracaoEmModoTextoNoArquivoPdf)
{
    NovaCompleta();
    DigitarIdentificacao();
    Ficha(Espolio, "saida da identificacao");
    const std::filesystem::path pdf = Pasta() / "declaracao-texto.pdf";
    Etapa("impressao em modo texto");
    Teclas("Ctrl+P");
    Caixa("Selecione o que você deseja imprimir", [&] {
        // From "Toda a declaração": the paper's group, then the mode's, whose arrow chooses "Texto".
        Tab(2);
        Teclas("Down");
        Teclas("Alt+I");
        Caixa("impressão em modo texto", "Return");
        Caixa("Escolha para onde enviar a impressão em modo texto", "Return");
        VisualizarEImprimirEmPdf(pdf);
        Caixa("Fim da impressão.");
    });
    ConferirCaixas();
    ASSERT_TRUE(std::filesystem::exists(pdf)) << "the text print reached no file";
    ConferirPapelA4(pdf);
    const std::string texto = teste::LeitorPdf::Texto(pdf.string());
    for (const char *esperado : {"MARIA DA SILVA", "111.444.777-35", "DAS FLORES"})
        EXPECT_NE(texto.find(esperado), std::string::npos) << esperado << " not in\n" << texto;
}

class JornadaDoTextoEmArquivo;

// How a person reaches the text file in "Impressão em modo texto" and its characters, and how the file's
// bytes read back as text.
struct TextoEmArquivo
{
    const char *nome;
    std::function<void(JornadaDoTextoEmArquivo &, const std::filesystem::path &)> escolher;
    std::function<std::string(const std::string &)> comoTexto;
};

void PrintTo(const TextoEmArquivo &caso, std::ostream *saida)
{
    *saida << caso.nome;
}

class JornadaDoTextoEmArquivo : public Jornada, public ::testing::WithParamInterface<TextoEmArquivo>
{
public:
    using Jornada::Digitar;
    using Jornada::Tab;
    using Jornada::Teclas;
};

const TextoEmArquivo TextosEmArquivo[] = {
    // Each place by its Alt letter: the text file, its name typed over the one proposed, and its
    // characters left as they come, the code page 1252.
    {"Windows1252",
     [](JornadaDoTextoEmArquivo &t, const std::filesystem::path &arquivo) {
         t.Teclas("Alt+A");
         t.Teclas("Alt+N");
         t.Digitar(arquivo.string());
         t.Teclas("Alt+D");
         t.Teclas("Return");
     },
     [](const std::string &bytes) {
         return Cp1252::ParaUtf8(bytes);
     }},
    // By the arrows and Tab: the text file, the second choice; Tab selects its name whole, and the
    // characters follow, UTF-8 the second.
    {"Utf8",
     [](JornadaDoTextoEmArquivo &t, const std::filesystem::path &arquivo) {
         t.Teclas("Down");
         t.Tab();
         t.Digitar(arquivo.string());
         t.Tab();
         t.Teclas("Down");
         t.Teclas("Return");
     },
     [](const std::string &bytes) {
         return bytes;
     }},
};

// The declaration printed in text mode, with accents, to a plain-text file in each of its characters: the
// print dialog's "Texto" and "C/ACENTO", its question, then the place of the print, the text file named and
// its characters chosen. The file, read in the characters chosen, holds every page between the rules of
// the page header, the identification as typed, the page breaks as form feeds on lines of their own.
TEST_P(JornadaDoTextoEmArquivo, DeclaracaoNoArquivoDeTexto)
{
    NovaCompleta();
    DigitarIdentificacao();
    Ficha(Espolio, "saida da identificacao");
    const std::filesystem::path arquivo = Pasta() / "declaracao-texto.txt";
    Etapa("impressao em arquivo de texto");
    Teclas("Ctrl+P");
    Caixa("Selecione o que você deseja imprimir", [&] {
        Tab(2);
        Teclas("Down");
        // The accents' list, after the mode.
        Tab();
        Teclas("Down");
        Teclas("Alt+I");
        Caixa("impressão em modo texto", "Return");
        Caixa("Escolha para onde enviar a impressão em modo texto",
              [&] { GetParam().escolher(*this, arquivo); });
        Caixa("Fim da impressão.");
    });
    ConferirCaixas();
    ASSERT_TRUE(std::filesystem::exists(arquivo)) << "the text print reached no file";
    std::vector<std::string> paginas(1);
    std::istringstream linhas(GetParam().comoTexto(Ler(arquivo)));
    for (std::string linha; std::getline(linhas, linha);) {
        ASSERT_FALSE(linha.empty() || linha.back() != '\r') << "a line not ended by CR LF: " << linha;
        linha.pop_back();
        if (linha == "\f")
            paginas.emplace_back();
        else
            paginas.back() += linha + "\n";
    }
    ASSERT_GE(paginas.size(), 3u) << "the summary begins a page of its own";
    EXPECT_EQ(paginas.back(), "") << "the last page break ends the file";
    const std::string traco = "   " + std::string(74, '_') + "\n";
    const std::string cabecalho = traco + "   IMPOSTO DE RENDA - PESSOA FÍSICA\n   CPF:111.444.777-35\n"
        + "   NOME:MARIA DA SILVA\n   EXERCÍCIO:2007   ANO BASE:2006\n" + traco;
    paginas.pop_back();
    for (const std::string &pagina : paginas)
        EXPECT_EQ(pagina.substr(0, cabecalho.size()), cabecalho);
    const auto rotulo = [](const std::string &texto, const std::string &valor) {
        return "   " + texto + std::string(55 - Texto::Comprimento(texto), ' ') + valor + "\n";
    };
    for (const std::string &esperado :
         {cabecalho + "   IDENTIFICAÇÃO DO CONTRIBUINTE\n" + traco + rotulo("CPF", "111.444.777-35")
              + "   Nome: MARIA DA SILVA\n" + rotulo("Data de nascimento", "01/02/1970")
              + rotulo("Título eleitoral", "0123456782194"),
          rotulo("Número", "100") + "   Complemento : APTO 12\n   Bairro/Distrito: CENTRO\n",
          rotulo("Estado", "SP") + rotulo("CEP", "13.010-100") + "    \n   NATUREZA DA OCUPAÇÃO\n"})
        EXPECT_NE(paginas.front().find(esperado), std::string::npos) << esperado << " not in\n"
                                                                     << paginas.front();
}

INSTANTIATE_TEST_SUITE_P(Codificacoes, JornadaDoTextoEmArquivo, ::testing::ValuesIn(TextosEmArquivo),
                         [](const ::testing::TestParamInfo<TextoEmArquivo> &parametro) {
                             return parametro.param.nome;
                         });

// The declaration printed in text mode to the text file proposed for it, then, written and transmitted, its
// receipt in text mode from "Impressão do Recibo": the place comes back on the text file, proposing the
// receipt's own name beside the declaration's, whose file keeps every byte. The receipt printed once more,
// to its file now there: the question "já existe", answered "Não", keeps the place open on the name; Esc
// leaves it without printing, and the receipt's file keeps every byte too.
TEST_F(JornadaDaEntrega, TextoDoReciboNaoSubstituiODaDeclaracao)
{
    NovaComImpostoAPagar();
    const std::filesystem::path declaracao = Pasta() / "111.444.777-35-Declaração-ZIRK 2007.txt";
    const std::filesystem::path recibo = Pasta() / "111.444.777-35-Recibo-ZIRK 2007.txt";
    Etapa("declaracao no arquivo de texto proposto");
    Teclas("Ctrl+P");
    Caixa("Selecione o que você deseja imprimir", [&] {
        Tab(2);
        Teclas("Down");
        Teclas("Alt+I");
        Caixa("impressão em modo texto", "Return");
        Caixa("Escolha para onde enviar a impressão em modo texto", [&] {
            Teclas("Alt+A");
            Teclas("Return");
        });
        Caixa("Fim da impressão.");
    });
    ConferirCaixas();
    ASSERT_TRUE(std::filesystem::exists(declaracao)) << "the declaration's text reached no file of its name";
    const std::string textoDaDeclaracao = Ler(declaracao);
    ASSERT_NE(textoDaDeclaracao.find("IDENTIFICA"), std::string::npos);

    GravarComTresQuotas([&] {
        Caixa("Deseja transmitir a declaração agora?", "Alt+S");
        Caixa("foi transmitida com sucesso", "Alt+F");
    });
    Etapa("recibo no arquivo de texto proposto");
    std::string textoDoRecibo;
    Teclas("Alt+D");
    Teclas("I");
    Teclas("B");
    Caixa("Impressão do Recibo", [&] {
        // GRAVADAS, its one delivered declaration chosen in the list, then the text mode.
        Teclas("Alt+G");
        Teclas("Space");
        Teclas("Alt+T");
        Teclas("Alt+I");
        Caixa("impressão em modo texto", "Return");
        Caixa("Escolha para onde enviar a impressão em modo texto", "Return");
        Caixa("Fim da impressão.");
        // The file is waited for, as a person would look for it.
        EsperarAte([&] { return Ler(recibo).find("NUMERO DO RECIBO") != std::string::npos; },
                   std::chrono::seconds(5));
        textoDoRecibo = Ler(recibo);
        Etapa("recibo de novo sobre o seu arquivo");
        Teclas("Alt+I");
        Caixa("impressão em modo texto", "Return");
        Caixa("Escolha para onde enviar a impressão em modo texto", [&] {
            Teclas("Return");
            Caixa("já existe", "Alt+N");
            Teclas("Escape");
        });
        Teclas("Escape");
    });
    ConferirCaixas();
    EXPECT_EQ(Ler(declaracao), textoDaDeclaracao) << "the receipt's print changed the declaration's file";
    EXPECT_NE(textoDoRecibo.find("RECIBO DE ENTREGA"), std::string::npos)
        << "the receipt's text reached no file of its name";
    EXPECT_EQ(Ler(recibo), textoDoRecibo) << "\"Não\" let the receipt's file be replaced";
}

// The first quota's DARF with bar code printed to a PDF file chosen in Qt's print dialog. The bars read
// back as the collection code of the quota: product 8, segment 5, a real value (6), the general check
// digit of modulo 10, the value in cents, the body 0064, then revenue 0211, the CPF in 14 digits, the due
// date 30/04/2007 and a 0. The value, by hand: 120.000,00 taxed at 27,5 % less 5.993,73 is 27.006,27 of
// tax, less the 1.000,00 withheld, 26.006,27 in one quota. The form shows the due date, the value and the
// typed line of that code (four blocks of 11 digits, each with its check digit).
TEST_F(JornadaDaEntrega, DarfComCodigoDeBarrasNoArquivoPdf)
{
    NovaComImpostoAPagar();
    const std::filesystem::path pdf = Pasta() / "darf-codigo-barras.pdf";
    // Declaração > Imprimir > the fourth item.
    Menu({"Alt+D", "I", "Down", "Down", "Down", "Return"}, "darf com codigo de barras");
    Caixa("somente poderá ser impresso para pagamento da primeira quota");
    Caixa("Selecione as quotas a serem impressas", [&] {
        // "Todas as quotas", the first box, ticks the one quota the bar code allows.
        Teclas("Space");
        Teclas("Alt+I");
        ImprimirNoArquivoPdf(pdf);
        Caixa("Fim da impressão.");
    });
    ConferirCaixas();
    ASSERT_TRUE(std::filesystem::exists(pdf)) << "the DARF reached no file";
    const std::vector<std::string> codigos = teste::LeitorPdf::CodigosDeBarras(pdf.string());
    ASSERT_EQ(codigos.size(), 1u);
    const std::string &codigo = codigos.front();
    ASSERT_EQ(codigo.size(), 44u) << codigo;
    EXPECT_EQ(codigo.substr(0, 3), "856");
    EXPECT_EQ(codigo[3] - '0', TarvelDigitoModulo10((codigo.substr(0, 3) + codigo.substr(4)).c_str()))
        << codigo;
    EXPECT_EQ(codigo.substr(4, 11), "00002600627") << "the quota's value";
    EXPECT_EQ(codigo.substr(15, 4), "0064");
    EXPECT_EQ(codigo.substr(19, 4), "0211");
    EXPECT_EQ(codigo.substr(23, 14), std::string("000") + Cpf);
    EXPECT_EQ(codigo.substr(37, 7), "3004070") << "the due date";

    std::array<char, 56> linha {};
    ASSERT_EQ(TarvelLinhaDigitavel(linha.data(), codigo.c_str()), 1);
    const std::string texto = teste::LeitorPdf::Texto(pdf.string());
    for (const std::string &esperado :
         {std::string(linha.data()), std::string("30/04/2007"), std::string("26.006,27")})
        EXPECT_NE(texto.find(esperado), std::string::npos) << esperado << " not in\n" << texto;
}

} // namespace
} // namespace zirk::caixapreta
