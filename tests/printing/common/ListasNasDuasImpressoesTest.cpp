/*
 * Types the same three items into the lists of a declaration and of its rural demonstrative, sorts
 * some of the lists by code, prints everything and compares the order of names in each print with
 * the order the sheet gives. The fixture types the items and wraps the text mode and rural prints,
 * each of which writes a file and returns its text. The test must sort first, read the sheets next
 * and print last, since the sheets' order is what the prints are held to. Order is judged by where
 * each name first appears in the text, so every list needs names of its own.
 */
#include "base/files/GravacaoSegura.h"
#include "common/PastaTemporaria.h"
#include "model/declaration/Bem.h"
#include "model/declaration/CadastroBens.h"
#include "model/declaration/CadastroDependentes.h"
#include "model/declaration/CadastroDividas.h"
#include "model/declaration/CadastroEleicoes.h"
#include "model/declaration/CadastroPagamentos.h"
#include "model/declaration/CadastroRendLucrosDividendos.h"
#include "model/declaration/CadastroRendPJ.h"
#include "model/declaration/Dependente.h"
#include "model/declaration/Divida.h"
#include "model/declaration/Eleicao.h"
#include "model/declaration/Pagamento.h"
#include "model/declaration/RendLucrosDividendos.h"
#include "model/declaration/RendPJ.h"
#include "model/kit/Ordenacao.h"
#include "model/rural/BemAR.h"
#include "model/rural/CadastroBensAR.h"
#include "model/rural/CadastroDividasAR.h"
#include "model/rural/CadastroIdentificacaoAR.h"
#include "model/rural/DividaAR.h"
#include "model/rural/IdentificacaoAR.h"
#include "printing/declaration/DeclaracaoImpressaDeTeste.h"
#include "printing/statements/TfrImpressaoAtividadeRural.h"
#include "printing/text/ImpressaoDeclaracaoTXT.h"
#include "printing/text/SistemaImpressaoDeTeste.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace zirk::teste {
namespace {

// Three items of a list in the order they were typed: a code, a payment's code in the same order (one
// that names no dependant, so that no other line repeats a dependant's name) and the name each print
// shows.
struct Item
{
    // Kept as text, since the setters take codes as strings and a leading zero, as in 01, counts.
    const char *codigo;
    const char *pagamento;
    const char *nome;
};
// By code the items go 11, 21, 31, and by payment code 01, 09, 10: both give BRAVO, CHARLIE, ALFA.
// As typed, CHARLIE comes last; sorted, ALFA does. The test tells the two orders apart by that
// last name, so a new item or code must keep this difference.
constexpr Item Digitados[] {{"31", "10", "ALFA"}, {"11", "01", "BRAVO"}, {"21", "09", "CHARLIE"}};

// Every list of the declaration and of the rural demonstrative, three items each, typed out of the
// order of their codes, and some of them then sorted by code on their sheets: the report, the text
// mode and the demonstrative must each print every list as its sheet shows it.
class ListasNasDuasImpressoesTest : public DeclaracaoImpressaDeTeste
{
protected:
    ListasNasDuasImpressoesTest()
    {
        for (const Item &item : Digitados)
            Incluir(item);
    }

    // Adds one item to each list. Every list puts its own word before the name (CASA ALFA, TRATOR
    // ALFA), because the prints are searched as one long text and a bare ALFA would be found in
    // whichever list is printed first.
    void Incluir(const Item &digitado)
    {
        IFachadaZirk &f = *fachada;
        const std::string nome = digitado.nome;
        auto dependente = std::make_unique<Dependente>(a.GetCPF());
        dependente->SetCodigo(digitado.codigo);
        dependente->SetNome("DEPENDENTE " + nome);
        f.Lista<CadastroDependentes>(a).Incluir(std::move(dependente));
        auto pagamento = std::make_unique<Pagamento>(a.GetCPF());
        pagamento->SetCodigo(digitado.pagamento);
        pagamento->SetNome("CLINICA " + nome);
        pagamento->SetNIBeneficiario("11222333000181");
        pagamento->SetValorPago(100);
        f.Lista<CadastroPagamentos>(a).Incluir(std::move(pagamento));
        auto bem = std::make_unique<Bem>();
        bem->SetCodigo(digitado.codigo);
        bem->SetDiscriminacao("CASA " + nome);
        f.Lista<CadastroBens>(a).Incluir(std::move(bem));
        auto divida = std::make_unique<Divida>();
        divida->SetCodigo(digitado.codigo);
        divida->SetDiscriminacao("EMPRESTIMO " + nome);
        f.Lista<CadastroDividas>(a).Incluir(std::move(divida));
        auto doacao = std::make_unique<Eleicao>();
        doacao->SetNI("11222333000181");
        doacao->SetDescricao("PARTIDO " + nome);
        doacao->SetValorDoacao(50);
        f.Lista<CadastroEleicoes>(a).Incluir(std::move(doacao));
        // The holder's incomes and the dependants' are two lists of one type, chosen by the flag.
        // Their prefixes differ too, and neither is contained in the other, so a search for one
        // never stops at the other.
        for (const bool dependentes : {false, true}) {
            auto rendimento = std::make_unique<RendPJ>();
            rendimento->SetNomeFontePagadora((dependentes ? "PAGADORA " : "EMPREGADORA ") + nome);
            rendimento->SetCGCCPF("11222333000181");
            if (dependentes)
                rendimento->SetCpfBeneficiario("98765432100");
            rendimento->SetRendimentos(1000);
            f.Lista<CadastroRendPJ>(a, dependentes).Incluir(std::move(rendimento));
        }
        auto lucro = std::make_unique<RendLucrosDividendos>();
        lucro->SetTipo("Titular");
        lucro->SetCNPJ("11222333000181");
        lucro->SetNome("ACOES " + nome);
        lucro->SetValor(10);
        f.Lista<CadastroRendLucrosDividendos>(a, std::string(FamiliaRendLucrosDividendos::Lista))
            .Incluir(std::move(lucro));

        auto imovel = std::make_unique<IdentificacaoAR>();
        // A property takes only the first digit of the code: 3, 1 and 2, which sort into the same
        // order as 31, 11 and 21.
        imovel->SetCodigo(std::string(1, digitado.codigo[0]));
        imovel->SetNomeImovel("FAZENDA " + nome);
        f.Lista<CadastroIdentificacaoAR>(a, false).Incluir(std::move(imovel));
        auto bemRural = std::make_unique<BemAR>();
        bemRural->SetCodigo(digitado.codigo);
        bemRural->SetDiscriminacao("TRATOR " + nome);
        f.Lista<CadastroBensAR>(a, false).Incluir(std::move(bemRural));
        auto dividaRural = std::make_unique<DividaAR>();
        // No code is set on a rural debt, and the test leaves this list in the order of entry.
        dividaRural->SetDiscriminacao("CUSTEIO " + nome);
        f.Lista<CadastroDividasAR>(a, false).Incluir(std::move(dividaRural));
    }

    // The text mode's whole declaration, as the program prints it.
    std::string ImprimirTexto()
    {
        // The test printing system is given the temporary folder, where the finished job is then
        // read back as saida.prn.
        auto sistema = std::make_shared<SistemaImpressaoDeTeste>(saida.Caminho());
        ExecucaoImpTexto execucao(sistema);
        // A failed print is recorded without stopping, so the text read below is still compared
        // and shows what did come out.
        EXPECT_TRUE(ImpressaoDeclaracaoTXT::ImprimirDeclaracaoTexto(execucao, fachada, a, nullptr, "S/ACENTO",
                                                                    TMsgErro()));
        return saida.Ler("saida.prn");
    }

    std::string ImprimirDemonstrativoRural()
    {
        // The PDF goes to the environment's folder, not to the one that takes the text mode's
        // output, and its text is extracted for the same search by name.
        const std::string pdf = (ambiente.Pasta() / "rural.pdf").string();
        EXPECT_GE(TfrImpressaoAtividadeRural(*fachada).GravarPdf(a, false, pdf, GravacaoSegura {}), 1);
        return LeitorPdf::Texto(pdf);
    }

    // Holds the text mode's output for the length of one test.
    PastaTemporaria saida;
};

// The names of a list in the order a print shows them: by the first place each one is found.
std::vector<std::string> NaOrdemImpressa(const std::string &texto, std::vector<std::string> nomes)
{
    // A name that is missing gives npos, the largest position, so after this failure is noted it
    // sorts behind the names that were found.
    for (const std::string &nome : nomes)
        EXPECT_NE(texto.find(nome), std::string::npos) << nome << " is not printed";
    // Sorts by position in the text. If the sheet gives BRAVO, CHARLIE, ALFA but the print shows
    // ALFA first, the result starts with ALFA and no longer equals the sheet's list. Being stable,
    // the sort leaves several missing names in the order they came in.
    std::stable_sort(nomes.begin(), nomes.end(), [&texto](const std::string &x, const std::string &y) {
        return texto.find(x) < texto.find(y);
    });
    return nomes;
}

// Reads one text from each item in the order the iterator holds them. The reader is a pointer to a
// getter, which std::invoke calls on the item, so one template serves lists of unrelated types.
template<class Iterador, class Leitura> std::vector<std::string> Nomes(const Iterador &itens, Leitura nome)
{
    std::vector<std::string> nomes;
    for (int i = 0; i < itens->Quantidade(); ++i)
        nomes.push_back(std::invoke(nome, *itens->GetItem(i)));
    return nomes;
}

TEST_F(ListasNasDuasImpressoesTest, CadaImpressaoMostraAsListasNaOrdemDaFicha)
{
    // Sorting has to come before the sheets are read and before anything is printed. The lists
    // sorted here are the ones marked true in the tables below; a change in one place needs the
    // same change in the other.
    IFachadaZirk &f = *fachada;
    // The sheets that sort by code are left sorted; the others keep the order of entry.
    f.Lista<CadastroDependentes>(a).MudarOrdenacao(OrdemCodigo);
    f.Lista<CadastroPagamentos>(a).MudarOrdenacao(OrdemCodigo);
    f.Lista<CadastroBens>(a).MudarOrdenacao(OrdemCodigo);
    f.Lista<CadastroDividas>(a).MudarOrdenacao(OrdemCodigo);
    f.Lista<CadastroIdentificacaoAR>(a, false).MudarOrdenacao(OrdemCodigo);
    f.Lista<CadastroBensAR>(a, false).MudarOrdenacao(OrdemCodigo);

    struct Lista
    {
        // Names the list in failure messages only; it is not searched for in the prints.
        const char *nome;
        std::vector<std::string> naFicha;
        // Whether the list was sorted by code above, and so must not end with the last item typed.
        bool ordenada;
    };
    const std::string lucros = FamiliaRendLucrosDividendos::Lista;
    // Asks for the list in its current order, which is the one last set on the sheet, so that
    // reading it here does not impose another.
    const auto naFicha = [](const auto &porta, auto nome) {
        return Nomes(porta.Recuperar(OrdemAtual), nome);
    };
    const std::vector<Lista> declaracao {
        {"dependants", naFicha(f.Lista<CadastroDependentes>(a), &Dependente::GetNome), true},
        {"payments", naFicha(f.Lista<CadastroPagamentos>(a), &Pagamento::GetNome), true},
        {"assets", naFicha(f.Lista<CadastroBens>(a), &Bem::GetDiscriminacao), true},
        {"debts", naFicha(f.Lista<CadastroDividas>(a), &Divida::GetDiscriminacao), true},
        {"donations", naFicha(f.Lista<CadastroEleicoes>(a), &Eleicao::GetDescricao), false},
        {"holder's incomes", naFicha(f.Lista<CadastroRendPJ>(a, false), &RendPJ::GetNomeFontePagadora),
         false},
        {"dependants' incomes", naFicha(f.Lista<CadastroRendPJ>(a, true), &RendPJ::GetNomeFontePagadora),
         false},
        {"profits", naFicha(f.Lista<CadastroRendLucrosDividendos>(a, lucros), &RendLucrosDividendos::GetNome),
         false},
    };
    const std::vector<Lista> rural {
        {"properties", naFicha(f.Lista<CadastroIdentificacaoAR>(a, false), &IdentificacaoAR::GetNomeImovel),
         true},
        {"rural assets", naFicha(f.Lista<CadastroBensAR>(a, false), &BemAR::GetDiscriminacao), true},
        {"rural debts", naFicha(f.Lista<CadastroDividasAR>(a, false), &DividaAR::GetDiscriminacao), false},
    };

    // Each print is made once and searched for all its lists. The text mode's one job carries both
    // the declaration and the rural lists, and so is checked against both tables.
    const std::string relatorio = Imprimir(nullptr);
    const std::string demonstrativo = ImprimirDemonstrativoRural();
    const std::string texto = ImprimirTexto();
    const auto conferir
        = [](const std::vector<Lista> &listas, const std::string &impresso, const char *onde) {
              for (const Lista &lista : listas) {
                  SCOPED_TRACE(std::string(lista.nome) + " in " + onde);
                  // Guards the call to back() on the next check. Being fatal, it leaves the
                  // lambda, so the remaining lists of this print go unchecked while the other
                  // prints are still compared.
                  ASSERT_EQ(lista.naFicha.size(), 3u);
                  // Else the sheet's order is the order of entry, and a print of either would pass.
                  EXPECT_EQ(lista.naFicha.back().ends_with("CHARLIE"), !lista.ordenada);
                  // The names go in as the sheet orders them and must come out unchanged.
                  EXPECT_EQ(NaOrdemImpressa(impresso, lista.naFicha), lista.naFicha);
              }
          };
    conferir(declaracao, relatorio, "the report");
    conferir(declaracao, texto, "the text mode");
    conferir(rural, demonstrativo, "the rural demonstrative");
    conferir(rural, texto, "the text mode");
}

} // namespace
} // namespace zirk::teste
