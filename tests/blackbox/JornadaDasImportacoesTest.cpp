// The imports of the sibling programs' files typed through their screens by keys alone: the start
// screen, the selection screen (the folder typed, Tab to its list of files, the file selected, the
// import), the question before a person's data are replaced, and the declaration's files judged after.
// The files lie in a folder of the program's folder, written from the programs' layouts.
#include "CaixaPreta.h"

#include "common/entrega/ArquivoDoAnoAnterior.h"
#include "operations/imports/ArquivoExportado.h"
#include "operations/imports/GanhoCapitalCRC.h"
#include "operations/imports/LayoutsExportados.h"

#include <filesystem>
#include <string>
#include <vector>

namespace zirk::caixapreta {
namespace {

using teste::EscritorRegistros;
using teste::LinhaExportada;

constexpr const char *Cpf = "11144477735";

// A month of the carnê-leão program's file: the incomes of a person, of rents and of other sources,
// the official social security, the self-employed book and the tax paid, in reais.
std::string MesCarneLeao(int mes, double pessoas, double alugueis, double previdencia, double livroCaixa,
                         double imposto)
{
    return LinhaExportada()
        .Texto("02", 2)
        .Texto("MES " + std::to_string(mes), 15)
        .Valor(pessoas, 13)
        .Valor(alugueis, 13)
        .Valor(0, 13)
        .Valor(0, 13)
        .Valor(previdencia, 13)
        .Valor(0, 13)
        .Valor(0, 13)
        .Valor(livroCaixa, 13)
        .Texto("", 26)
        .Valor(imposto, 13)
        .Texto("", 247)
        .Linha();
}

// A month in Brazil of the rural cash book's file: revenue and expenses in reais.
std::string MesRural(double receitas, double despesas)
{
    return LinhaExportada()
        .Texto("04", 2)
        .Texto("M", 1)
        .Valor(receitas, 13)
        .Valor(despesas, 13)
        .Valor(0, 13)
        .Valor(0, 13)
        .Numero(105, 3)
        .Linha();
}

std::string SeloGanhoCapital(const std::string &corpo)
{
    const std::string semSelo = corpo + "00000";
    return semSelo + GanhoCapitalCRC::CalcularCrcLinha(semSelo);
}

std::string SeloVariacaoCambial(const std::string &corpo)
{
    return corpo + teste::ArquivoDoAnoAnterior::Controle(corpo);
}

class JornadaDasImportacoes : public CaixaPreta
{
protected:
    void AntesDeIniciar(ProgramaEmPasta &programa) override
    {
        m_exportados = programa.Pasta() / "exportados";
        std::filesystem::create_directories(m_exportados);
    }

    void Exportar(const std::string &extensao, const std::vector<std::string> &linhas) const
    {
        teste::EscreverExportado((m_exportados / (std::string(Cpf).substr(0, 8) + extensao + "6")).string(),
                                 linhas);
    }

    // In the selection screen that the keys typed so far open (its title holds `titulo`): the folder of
    // the files typed over the one it shows and listed by Enter, Tab to its list, the person's file
    // selected (Space marks it, where the screen does not offer it marked already), and "&Importar". The
    // folder's box has the keyboard as the screen opens, its text selected: the folder is typed at once
    // (`naEntrada`), or over the text the person selects first.
    void SelecionarEImportar(const std::string &titulo, bool jaMarcado, const std::function<void()> &depois,
                             bool naEntrada = false)
    {
        Caixa(titulo, [&] {
            if (!naEntrada) {
                Teclas("End");
                Teclas("Shift+Home");
            }
            Digitar(m_exportados.string());
            Teclas("Return");
            Tab();
            // An offered file is unmarked and marked again, as a person who checks it does.
            if (jaMarcado)
                Teclas("Space");
            Teclas("Space");
            Teclas("Alt+I");
            depois();
        });
    }

    std::filesystem::path m_exportados;
};

// The holder's carnê-leão from the menu, then again over the months it brought (the sheet is filled:
// the question before the selection screen, answered "Sim"); the rural cash book offered by the sheet
// of revenue and expenses in Brazil as it opens.
TEST_F(JornadaDasImportacoes, CarneLeaoEAtividadeRuralPelasTelas)
{
    Exportar(".le",
             {"01CABECALHO DO PROGRAMA", MesCarneLeao(1, 1000, 200.5, 110, 50, 150.25),
              MesCarneLeao(2, 1500, 0, 110, 0, 210)});
    Exportar(".ae", {MesRural(12000.5, 3000), MesRural(8000, 2500.75)});
    CriarDeclaracao(Cpf, "MARIA DA SILVA", Modelo::Completa);

    Menu({"Alt+P", "L"}, "carne-leao");
    Caixa("Importação de dados do Carnê-leão", [&] {
        Teclas("Alt+S");
        SelecionarEImportar("Importação do Carnê-leão", true,
                            [&] { Caixa("Os dados do Carnê-leão foram importados com sucesso"); });
    });
    const std::string janeiro = "RendsPF/RendimentoPFExterior[1]";
    const std::string fevereiro = "RendsPF/RendimentoPFExterior[2]";
    ConferirNoDisco({{janeiro, "RendPF", "1200,5"},
                     {janeiro, "PrevidenciaOficial", "110"},
                     {janeiro, "LivroCaixa", "50"},
                     {janeiro, "CarneLeao", "150,25"},
                     {fevereiro, "RendPF", "1500"},
                     {fevereiro, "PrevidenciaOficial", "110"},
                     {fevereiro, "CarneLeao", "210"}});

    Etapa("carne-leao outra vez");
    Exportar(
        ".le",
        {"01CABECALHO DO PROGRAMA", MesCarneLeao(1, 3000, 0, 0, 0, 300), MesCarneLeao(2, 500, 0, 0, 0, 20)});
    Menu({"Alt+P", "L"}, "carne-leao outra vez");
    Caixa("Importação de dados do Carnê-leão", [&] {
        Teclas("Alt+S");
        Caixa("A ficha já está preenchida", "Alt+S");
        SelecionarEImportar(
            "Importação do Carnê-leão", true,
            [&] { Caixa("Os dados do Carnê-leão foram importados com sucesso"); }, true);
    });
    ConferirNoDisco({{janeiro, "RendPF", "3000"},
                     {janeiro, "PrevidenciaOficial", "0"},
                     {janeiro, "LivroCaixa", "0"},
                     {janeiro, "CarneLeao", "300"},
                     {fevereiro, "RendPF", "500"},
                     {fevereiro, "PrevidenciaOficial", "0"},
                     {fevereiro, "CarneLeao", "20"}});

    Menu({"Alt+P", "R", "B"}, "atividade rural no Brasil");
    Ficha(1, "receitas e despesas");
    Caixa("Importação de dados de Atividade Rural", [&] {
        Teclas("Alt+S");
        SelecionarEImportar(
            "Importação de Atividade Rural", true,
            [&] { Caixa("Os dados da Atividade Rural foram importados com sucesso"); }, true);
    });
    const std::string meses = "ATIVIDADERURAL_BRASIL/RDsAR/RDAR";
    ConferirNoDisco({{meses + "[1]", "ReceitaBrutaMensal", "12000,5"},
                     {meses + "[1]", "DespesaCusteioInvestimento", "3000"},
                     {meses + "[2]", "ReceitaBrutaMensal", "8000"},
                     {meses + "[2]", "DespesaCusteioInvestimento", "2500,75"}});
}

// The capital gains and the foreign-currency gains from the menu, each twice: the second time the
// question before the person's demonstrative is replaced, answered "Sim". The foreign-currency file
// holds an item in reais and not the person's totals, which the program of that file may leave out.
TEST_F(JornadaDasImportacoes, GanhosDeCapitalEMoedaEstrangeiraPelasTelas)
{
    EscritorRegistros ganhos(teste::LayoutsGanhoCapital(), Cpf, SeloGanhoCapital);
    const auto movel = ganhos.Registro("61", {{"NR_ITEM", "1"}, {"TX_BEM", "AUTOMOVEL"}});
    Exportar(".ge",
             {LinhaExportada().Texto("ZENK2006", 219).Linha(), ganhos.Registro("16").linha, movel.linha});
    EscritorRegistros moeda(teste::LayoutsVariacaoCambial(), Cpf, SeloVariacaoCambial);
    const auto identificacao = moeda.Registro(
        "70", {{"CD_ORIGEM", "1"}, {"NR_ITEM", "5"}, {"NM_DESCRICAO", "APARTAMENTO EM LISBOA"}});
    const auto reais = moeda.Registro("71", {{"CD_ORIGEM", "1"}, {"NR_ITEM", "5"}});
    Exportar(
        ".me",
        {LinhaExportada().Texto("TALV2006", 8).Texto("2006", 213).Linha(), identificacao.linha, reais.linha});
    CriarDeclaracao(Cpf, "MARIA DA SILVA", Modelo::Completa);

    for (int vez = 1; vez <= 2; ++vez) {
        Etapa("ganhos de capital " + std::to_string(vez));
        Menu({"Alt+P", "I"}, "ganhos de capital");
        Caixa("IMPORTAÇÃO DO PROGRAMA ZENK 2006", [&] {
            Teclas("Alt+S");
            SelecionarEImportar("Importação do Demonstrativo de Ganhos de Capital", false, [&] {
                if (vez == 2)
                    Caixa("Já há Demonstrativo de Ganhos de Capital preenchido", "Alt+S");
                Caixa("Importação realizada com sucesso");
            });
        });
        ConferirNoDisco({{"BensMoveis/Bem[1]", "CPFContribuinte", Cpf},
                         {"BensMoveis/Bem[1]", "NumeroItem", "1"},
                         {"BensMoveis/Bem[1]", "DescricaoBem", "AUTOMOVEL"}},
                        Documento::GanhosCapital);

        Etapa("moeda estrangeira " + std::to_string(vez));
        Menu({"Alt+P", "Q"}, "moeda estrangeira");
        Caixa("IMPORTAÇÃO DO PROGRAMA QUENVIX 2006", [&] {
            Teclas("Alt+S");
            SelecionarEImportar(
                "Importação do Demonstrativo de Ganhos de Capital Moeda Estrangeira", false, [&] {
                    if (vez == 2)
                        Caixa("Já há Demonstrativo de Ganhos de Capital Moeda Estrangeira preenchido",
                              "Alt+S");
                    Caixa("Importação realizada com sucesso");
                });
        });
        ConferirNoDisco({{"REAIS/Variacao[1]", "CPFContribuinte", Cpf},
                         {"REAIS/Variacao[1]", "NumeroItem", "1"},
                         {"REAIS/Variacao[1]/IdentificacaoVC", "DescricaoBem", "APARTAMENTO EM LISBOA"}},
                        Documento::VariacaoCambial);
    }
}

} // namespace
} // namespace zirk::caixapreta
