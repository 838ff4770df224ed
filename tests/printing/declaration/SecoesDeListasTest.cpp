/*
 * Checks how the list sections of the printed declaration come out: their order, values, totals,
 * and the effect of the model, the selection and the sheet's sorting. The fixture fills the lists
 * once through the facade; a test may add items or change records, then prints and searches the
 * text. NaOrdem does the bulk of the checking by walking forward through that text, so the
 * expected strings must be listed in print order. Item codes, entry order and amounts are shared
 * by several tests, and changing one in the constructor moves the totals and sequences expected
 * further down.
 */
#include "printing/declaration/SecoesDeListas.h"

#include "base/text/DataHora.h"
#include "model/declaration/Bem.h"
#include "model/declaration/CadastroBens.h"
#include "model/declaration/CadastroDependentes.h"
#include "model/declaration/CadastroDividas.h"
#include "model/declaration/CadastroEleicoes.h"
#include "model/declaration/CadastroInventariantes.h"
#include "model/declaration/CadastroPagamentos.h"
#include "model/declaration/Conjuge.h"
#include "model/declaration/Dependente.h"
#include "model/declaration/Divida.h"
#include "model/declaration/Eleicao.h"
#include "model/declaration/FamiliaDependentes.h"
#include "model/declaration/Inventariante.h"
#include "model/declaration/Pagamento.h"
#include "model/kit/Ordenacao.h"
#include "printing/common/EnderecoImpresso.h"
#include "printing/common/SrVisible.h"
#include "printing/declaration/DeclaracaoImpressaDeTeste.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace zirk::teste {
namespace {

// A complete declaration with every list filled: dependants, payments of each kind of second line,
// assets in Brazil and abroad, a debt, three campaign donations, a spouse and an executor.
class SecoesDeListasTest : public DeclaracaoImpressaDeTeste
{
protected:
    // The base constructor has already run, so the facade is built and `a` carries the CPF handed
    // to the dependants and payments.
    SecoesDeListasTest()
    {
        auto maria = std::make_unique<Dependente>(a.GetCPF());
        maria->SetCodigo("21");
        maria->SetNome("MARIA DE SOUZA");
        maria->SetCPF("98765432100");
        maria->SetDataNascimento(DataHora::Codificar(1995, 8, 2));
        fachada->Lista<CadastroDependentes>(a).Incluir(std::move(maria));
        auto jose = std::make_unique<Dependente>(a.GetCPF());
        jose->SetCodigo("22");
        jose->SetNome("JOSE SEM DOCUMENTOS");
        fachada->Lista<CadastroDependentes>(a).Incluir(std::move(jose));
        // The key is read back after the insertion, to link a payment to Maria. Item 0 is hers
        // both by entry and by code, as 21 comes before 22.
        const int chaveMaria
            = fachada->Lista<CadastroDependentes>(a).Recuperar(0)->GetItem(0)->GetChaveBeneficiario();

        Pagar("03", "COLEGIO BOM", "11222333000181", 1500.25, chaveMaria);
        // 9999 stands for a key no dependant has, so the second line of this payment has no name
        // to show.
        Pagar("03", "COLEGIO SEM ALUNO", "11222333000181", 10, 9999);
        // This payment has no NI; the NIT set on the returned pointer is what its second line
        // prints, as 123.45678.90-1.
        auto domestica = Pagar("18", "INSS", "", 900, 0);
        domestica->SetNIT("12345678901");

        // The assets add up to 100000 + 300000 + 5 = 400.005,00 for the earlier year and 120000.50
        // + 310000 + 6 = 430.006,50 for the later one, the totals expected in print.
        Possuir("11", "CASA EM BRASILIA", 0, 0, 100000, 120000.5);
        Possuir("31", "APARTAMENTO EM NOVA YORK", 1, 249, 300000, 310000);
        // Country 777 has no description in the tables, so the code prints without a country name.
        Possuir("41", "CONTA EM LUGAR NENHUM", 1, 777, 5, 6);

        auto divida = std::make_unique<Divida>();
        divida->SetCodigo("11");
        divida->SetDiscriminacao("EMPRESTIMO BANCARIO");
        divida->SetValorAnoAnterior(2000);
        divida->SetValorAnoAtual(1000.75);
        fachada->Lista<CadastroDividas>(a).Incluir(std::move(divida));

        // The donations differ just in their description, which is what tells the three printed
        // rows apart.
        for (const char *partido : {"PARTIDO A", "PARTIDO B", "COMITE C"}) {
            auto doacao = std::make_unique<Eleicao>();
            doacao->SetNI("11222333000181");
            doacao->SetDescricao(partido);
            doacao->SetValorDoacao(50);
            fachada->Lista<CadastroEleicoes>(a).Incluir(std::move(doacao));
        }

        Inventariante *inventariante = fachada->Registro<CadastroInventariantes>(a).Recuperar();
        inventariante->SetCPFInventariante("98765432100");
        inventariante->SetNomeInventariante("CARLOS INVENTARIANTE");
        inventariante->SetEndInventariante("RUA DO ESPOLIO 10");
    }

    // Adds a payment and returns a pointer to it, so the caller can fill fields that few payments
    // have. The list owns the object; the caller must not delete it.
    Pagamento *Pagar(const char *codigo, const char *nome, const char *ni, double valor, int chave)
    {
        auto pagamento = std::make_unique<Pagamento>(a.GetCPF());
        // Taken before the move below, which leaves `pagamento` null.
        Pagamento *incluido = pagamento.get();
        pagamento->SetCodigo(codigo);
        pagamento->SetNome(nome);
        pagamento->SetNIBeneficiario(ni);
        pagamento->SetValorPago(valor);
        pagamento->SetChaveDependente(chave);
        fachada->Lista<CadastroPagamentos>(a).Incluir(std::move(pagamento));
        return incluido;
    }

    // `local` is 0 for Brazil and 1 for abroad, where `pais` is the numeric country code. `antes`
    // and `agora` are the values at the end of the earlier and the later year.
    void Possuir(const char *codigo, const char *texto, int local, int pais, double antes, double agora)
    {
        auto bem = std::make_unique<Bem>();
        bem->SetCodigo(codigo);
        bem->SetDiscriminacao(texto);
        bem->SetLocalizacao(local);
        bem->SetCodigoPais(pais);
        bem->SetValorAnoAnterior(antes);
        bem->SetValorAnoAtual(agora);
        fachada->Lista<CadastroBens>(a).Incluir(std::move(bem));
    }

    // Each text found in order, each one after the one before.
    static void NaOrdem(const std::string &texto, const std::vector<std::string> &partes)
    {
        std::size_t desde = 0;
        for (const std::string &parte : partes) {
            const auto achado = texto.find(parte, desde);
            // ASSERT leaves this helper at the first missing text, but the calling test carries on
            // with its next statement.
            ASSERT_NE(achado, std::string::npos)
                << "\"" << parte << "\" depois da posição " << desde << " em:\n"
                << texto;
            // Moves past the match, so a text listed twice needs two occurrences: the second
            // "MARIA DE SOUZA" has to come after the payment's caption, not from the dependants'
            // list.
            desde = achado + parte.size();
        }
    }
};

TEST_F(SecoesDeListasTest, CadaListaComSeusValoresNaOrdem)
{
    fachada->Registro<CadastroConjuges>(a).Recuperar()->SetBensComunsInformados(1);
    // 0 selects the complete layout of the spouse section, the one with "Base de cálculo" and
    // "RESULTADO" expected below.
    fachada->Registro<CadastroConjuges>(a).Recuperar()->SetEhSimplificada(0);
    const std::string texto = Imprimir(nullptr);
    // Saved before the checks, so the PDF is there to look at when one of them fails.
    GuardarPdf("bens_impressos.pdf");
    NaOrdem(texto,
            {"DEPENDENTES", "MARIA DE SOUZA", "02/08/1995", "987.654.321-00", "JOSE SEM DOCUMENTOS",
             "TOTAL DE DEDUÇÃO COM DEPENDENTES",
             // Payments: the dependant's name, nothing for an unknown key, the masked NIT.
             "PAGAMENTOS E DOAÇÕES EFETUADOS", "COLEGIO BOM", "11.222.333/0001-81", "1.500,25",
             "Nome do dependente/alimentando:", "MARIA DE SOUZA", "COLEGIO SEM ALUNO", "INSS",
             "NIT: 123.45678.90-1",
             // Assets: Brazil, a known country and an unknown one; totals of both years.
             "DECLARAÇÃO DE BENS E DIREITOS", "SITUAÇÃO EM", "31/12/2005", "31/12/2006", "CASA EM BRASILIA",
             "120.000,50", "BRASIL", "APARTAMENTO EM NOVA YORK", "249", "ESTADOS UNIDOS",
             "CONTA EM LUGAR NENHUM", "777", "TOTAL", "400.005,00", "430.006,50", "DÍVIDAS E ÔNUS REAIS",
             "EMPRESTIMO BANCARIO", "2.000,00", "1.000,75", "TOTAL", "DOAÇÕES A PARTIDOS POLÍTICOS",
             "PARTIDO A", "PARTIDO B", "COMITE C", "INFORMAÇÕES DO CÔNJUGE", "Base de cálculo", "RESULTADO",
             "ESPÓLIO", "CPF do inventariante:", "987.654.321-00", "CARLOS INVENTARIANTE",
             "RUA DO ESPOLIO 10"});
    // The unknown key leaves its second line without a caption: the caption shows once, for Maria.
    const auto primeiro = texto.find("Nome do dependente/alimentando:");
    // NaOrdem above already reports a caption that is missing; this check rules out a second one.
    EXPECT_EQ(texto.find("Nome do dependente/alimentando:", primeiro + 1), std::string::npos);
    // Three donations under one header.
    EXPECT_EQ(texto.find("NOME DO CANDIDATO", texto.find("NOME DO CANDIDATO") + 1), std::string::npos);
}

// The simplified model: its own sections between the incomes and the lists, no dependants and no
// payments, the same lists after them.
TEST_F(SecoesDeListasTest, SimplificadaComAsListasNaOrdemDoModelo)
{
    // The lists were filled while the key said complete. Changing the flag on the key is enough to
    // print the other model from the same data.
    a.SetCompleta(false);
    const std::string texto = Imprimir(nullptr);
    NaOrdem(
        texto,
        {"IDENTIFICAÇÃO DO CONTRIBUINTE", "RECEBIDOS DE PESSOAS JURÍDICAS PELO TITULAR",
         "RECEBIDOS DE PESSOAS JURÍDICAS PELOS DEPENDENTES", "DEMAIS RENDIMENTOS E IMPOSTO PAGO DO TITULAR",
         "DEMAIS RENDIMENTOS E IMPOSTO PAGO DOS DEPENDENTES", "TRANSPORTES", "DECLARAÇÃO DE BENS E DIREITOS",
         "CASA EM BRASILIA", "DÍVIDAS E ÔNUS REAIS", "DOAÇÕES A PARTIDOS POLÍTICOS", "COMITE C",
         "INFORMAÇÕES DO CÔNJUGE", "ESPÓLIO", "CARLOS INVENTARIANTE", "RESUMO"});
    // Maria and the payments are still stored, so their absence comes from the model and not from
    // empty lists.
    EXPECT_EQ(texto.find("MARIA DE SOUZA"), std::string::npos);
    EXPECT_EQ(texto.find("PAGAMENTOS E DOAÇÕES EFETUADOS"), std::string::npos);
}

// Any selection that prints the spouse prints the layout the spouse's data call for, a fresh
// selection included.
TEST_F(SecoesDeListasTest, ConjugeNoLayoutDosSeusDadosSobQualquerSelecao)
{
    SrVisible padrao;
    SrVisible soConjugeComp;
    // Leaves the complete spouse switch on and the simplified one off. Paired below with
    // simplified data, it shows that the data choose the layout, not which of the two switches is
    // on.
    soConjugeComp.Desligar(SrVisible::ConjugeSimp);
    SrVisible nenhum;
    nenhum.Desligar(SrVisible::ConjugeComp);
    nenhum.Desligar(SrVisible::ConjugeSimp);
    struct Caso
    {
        const char *nome;
        const SrVisible *selecao;
        int simplificada;
        const char *esperado;
    };
    // Each case gives a selection, the spouse's simplified flag and a caption found in the layout
    // that flag calls for.
    const Caso casos[] {
        {"toda, completa", nullptr, 0, "Total do imposto pago"},
        {"toda, simplificada", nullptr, 1, "Carnê-leão e imposto complementar"},
        {"padrão, completa", &padrao, 0, "Total do imposto pago"},
        {"padrão, simplificada", &padrao, 1, "Carnê-leão e imposto complementar"},
        {"só o cônjuge completo marcado, simplificada", &soConjugeComp, 1,
         "Carnê-leão e imposto complementar"},
    };
    // The same record is changed before each print, so the cases differ just in the flag and the
    // selection.
    Conjuge *conjuge = fachada->Registro<CadastroConjuges>(a).Recuperar();
    conjuge->SetBensComunsInformados(1);
    conjuge->SetCPF("98765432100");
    conjuge->SetBaseCalculo(4321.5);
    for (const Caso &caso : casos) {
        conjuge->SetEhSimplificada(caso.simplificada);
        const std::string texto = Imprimir(caso.selecao);
        const auto titulo = texto.find("INFORMAÇÕES DO CÔNJUGE");
        ASSERT_NE(titulo, std::string::npos) << caso.nome;
        // Searching from the section title keeps an equal caption earlier in the report from
        // satisfying the check.
        EXPECT_NE(texto.find(caso.esperado, titulo), std::string::npos) << caso.nome << "\n" << texto;
        EXPECT_NE(texto.find("4.321,50", titulo), std::string::npos) << caso.nome;
    }
    // The spouse is still filled in here, so the missing title is due to both switches being off.
    EXPECT_EQ(Imprimir(&nenhum).find("INFORMAÇÕES DO CÔNJUGE"), std::string::npos);
}

TEST_F(SecoesDeListasTest, DescricaoDoPaisPeloCodigoNumerico)
{
    EXPECT_EQ(EnderecoImpresso::DescricaoPais(*fachada, 249), "ESTADOS UNIDOS");
    EXPECT_EQ(EnderecoImpresso::DescricaoPais(*fachada, 5), "AFEGANISTAO");
    // An unknown code gives an empty text instead of an error.
    EXPECT_EQ(EnderecoImpresso::DescricaoPais(*fachada, 777), "");
}

// The lists sorted by code on their sheets print in that order, not in the order they were entered,
// and printing leaves each sheet's order as it was (the sheet and the print share the list).
TEST_F(SecoesDeListasTest, ListasOrdenadasPorCodigoImpressasNaOrdemDaFichaQueSeMantem)
{
    // The items added here come last by entry but not by code: dependant 11 after 21 and 22,
    // payment 01 after 03 and 18, asset 21 after 41, debt 01 after 11. Entry order and code order
    // therefore give different reports.
    auto antonio = std::make_unique<Dependente>(a.GetCPF());
    antonio->SetCodigo("11");
    antonio->SetNome("ANTONIO DE SOUZA");
    fachada->Lista<CadastroDependentes>(a).Incluir(std::move(antonio));
    Pagar("01", "CLINICA ALFA", "11222333000181", 80, 0);
    Possuir("21", "TERRENO EM GOIANIA", 0, 0, 1, 2);
    auto financiamento = std::make_unique<Divida>();
    financiamento->SetCodigo("01");
    financiamento->SetDiscriminacao("FINANCIAMENTO DA CASA");
    fachada->Lista<CadastroDividas>(a).Incluir(std::move(financiamento));

    // Collects one text per item, in the list's present order; `nome` is a pointer to the getter,
    // which std::invoke calls on the item.
    const auto nomes = [](const auto &lista, auto nome) {
        std::vector<std::string> obtidos;
        for (int i = 0; i < lista->Quantidade(); ++i)
            obtidos.push_back(std::invoke(nome, *lista->GetItem(i)));
        return obtidos;
    };
    struct Lista
    {
        // Recovers the list in the given order and returns its names, so the same function serves
        // to sort before printing and to look at the order afterwards.
        std::function<std::vector<std::string>(int ordenacao)> nomes;
        std::vector<std::string> porCodigo;
    };
    const Lista listas[] {
        {[&](int o) {
             return nomes(fachada->Lista<CadastroDependentes>(a).Recuperar(o), &Dependente::GetNome);
         },
         {"ANTONIO DE SOUZA", "MARIA DE SOUZA", "JOSE SEM DOCUMENTOS"}},
        {[&](int o) { return nomes(fachada->Lista<CadastroBens>(a).Recuperar(o), &Bem::GetDiscriminacao); },
         {"CASA EM BRASILIA", "TERRENO EM GOIANIA", "APARTAMENTO EM NOVA YORK", "CONTA EM LUGAR NENHUM"}},
        {[&](int o) {
             return nomes(fachada->Lista<CadastroDividas>(a).Recuperar(o), &Divida::GetDiscriminacao);
         },
         {"FINANCIAMENTO DA CASA", "EMPRESTIMO BANCARIO"}},
    };
    // Asking for OrdemCodigo sorts the shared list, as its sheet would, and confirms the starting
    // point before printing.
    for (const Lista &lista : listas)
        ASSERT_EQ(lista.nomes(OrdemCodigo), lista.porCodigo);
    // Called for its sorting alone. Payments stay out of the table above because two of them share
    // code 03, which leaves their order between themselves open; for the same reason the print
    // check looks for plain "COLEGIO".
    fachada->Lista<CadastroPagamentos>(a).Recuperar(OrdemCodigo);

    const std::string texto = Imprimir(nullptr);
    NaOrdem(texto,
            {"DEPENDENTES", "ANTONIO DE SOUZA", "MARIA DE SOUZA", "JOSE SEM DOCUMENTOS",
             "PAGAMENTOS E DOAÇÕES EFETUADOS", "CLINICA ALFA", "COLEGIO", "INSS",
             "DECLARAÇÃO DE BENS E DIREITOS", "CASA EM BRASILIA", "TERRENO EM GOIANIA",
             "APARTAMENTO EM NOVA YORK", "CONTA EM LUGAR NENHUM", "DÍVIDAS E ÔNUS REAIS",
             "FINANCIAMENTO DA CASA", "EMPRESTIMO BANCARIO"});
    // OrdemAtual asks for no new sorting, so a print that had reordered the shared list would show
    // here.
    for (const Lista &lista : listas)
        EXPECT_EQ(lista.nomes(OrdemAtual), lista.porCodigo);
    EXPECT_EQ(fachada->Lista<CadastroPagamentos>(a).Recuperar(OrdemAtual)->GetItem(0)->GetNome(),
              "CLINICA ALFA");
}

} // namespace
} // namespace zirk::teste
