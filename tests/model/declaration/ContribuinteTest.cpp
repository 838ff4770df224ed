/*
 * Tests the checks of the taxpayer's record and of its address, spouse, inventariante and
 * procurador. Most tests start from a sample without issues, change a field or two, and compare
 * the complete issue list with the expected one. Validar collects errors and warnings in a list,
 * the single checks throw, and a failure of the reference tables passes through to the caller.
 * Validar adds to the list it is given, so a test that reuses a list clears it first. The last
 * tests go through the registries, over repositories that either hold one record in memory or
 * refuse to work.
 */
#include "common/model/ContribuinteEmOrdem.h"
#include "common/model/RepositorioRegistroMemoria.h"
#include "common/model/TabelasDeTeste.h"
#include "model/declaration/CadastroContribuintes.h"
#include "model/declaration/CadastroInventariantes.h"
#include "model/declaration/ExcecoesSaida.h"
#include "model/declaration/RepositorioProcuradorAusente.h"
#include "model/tables/CadastroTabelas.h"

#include <gtest/gtest.h>

namespace zirk {
namespace {

// Includes the section, since the taxpayer's check also reports issues that belong to the spouse's
// form.
struct Item
{
    bool erro;
    std::string ficha, campo, mensagem;
    bool operator==(const Item &) const = default;
};

std::ostream &operator<<(std::ostream &os, const Item &i)
{
    return os << (i.erro ? "erro" : "aviso") << " " << i.ficha << " [" << i.campo << "] " << i.mensagem;
}

// These records are not rows of a list, so their issues must carry item number 0. It is checked
// here and left out of Item.
std::vector<Item> Itens(const ListaPendencias &lista)
{
    std::vector<Item> r;
    for (const auto &p : lista) {
        EXPECT_EQ(p.Item, 0);
        r.push_back({p.Erro, p.Ficha, p.Campo, p.Mensagem});
    }
    return r;
}

const std::string Identificacao = "Identificação do Contribuinte";

using teste::ContribuinteEmOrdem;
using teste::EnderecoEmSaoPaulo;

class ContribuinteTest : public ::testing::Test
{
protected:
    std::vector<Item> Pendencias(const Contribuinte &c)
    {
        ListaPendencias lista;
        c.Validar(lista, tabelas.Cadastro());
        return Itens(lista);
    }
    // Checks an address by itself, so a case about the address cannot pick up issues from the rest
    // of the taxpayer.
    std::vector<Item> Pendencias(const Endereco &e)
    {
        ListaPendencias lista;
        e.Validar(lista, tabelas.Cadastro());
        return Itens(lista);
    }

    teste::TabelasDeTeste tabelas;
};

TEST_F(ContribuinteTest, NovoComecaPelaDataDeNascimento)
{
    Contribuinte novo;
    EXPECT_EQ(novo.GetDataNascimento(), DataVazia);
    auto pendencias = Pendencias(novo);
    // Stops the test on an empty list, where reading pendencias[0] would be undefined.
    ASSERT_FALSE(pendencias.empty());
    EXPECT_EQ(pendencias[0],
              (Item {true, Identificacao, "Data de Nascimento", "Data de nascimento em branco"}));
    // The other tests rely on this: an issue in the sample itself would appear in the results of
    // each test that starts from it.
    EXPECT_TRUE(Pendencias(*ContribuinteEmOrdem()).empty());
}

TEST_F(ContribuinteTest, NaturezaEOcupacao)
{
    const std::string espolio
        = "Código de Ocupação Principal não é permitido quando a natureza da ocupação é Espólio (código 81 )";
    const std::string ocupacao = "Código de Ocupação Principal", natureza = "Código de Natureza da Ocupação";
    struct Caso
    {
        std::string natureza, ocupacao;
        std::vector<Item> esperado;
    };
    // Nature 81 refuses an occupation and passes with a blank one. Natures 13, 61, 71 and 72 pass
    // with a blank one as well, and 62 does not even mind 999. Nature 12 needs a known occupation:
    // blank and 10 fail, 202 passes. With the unknown nature 99 the fault reported is the nature,
    // not the occupation.
    const std::vector<Caso> casos = {
        {"81", "", {}},
        {"81", "101", {{true, Identificacao, ocupacao, espolio}}},
        {"13", "", {}},
        {"61", "", {}},
        {"62", "999", {}},
        {"71", "", {}},
        {"72", "", {}},
        {"12", "", {{true, Identificacao, ocupacao, "Código de Ocupação Principal em branco ou inválido"}}},
        {"12", "10", {{true, Identificacao, ocupacao, "Código de Ocupação Principal em branco ou inválido"}}},
        {"12", "202", {}},
        {"99",
         "101",
         {{true, Identificacao, natureza, "Código de Natureza da Ocupação em branco ou inválido"}}},
    };
    for (const Caso &caso : casos) {
        auto c = ContribuinteEmOrdem();
        c->SetNaturezaOcupacao({caso.natureza, ""});
        c->SetOcupacaoPrincipal({caso.ocupacao, ""});
        EXPECT_EQ(Pendencias(*c), caso.esperado) << caso.natureza << "/" << caso.ocupacao;
    }
    // The direct check throws for 81 although the case with 81 and a blank occupation has no
    // issue. The exception type marks a special nature for the caller to handle, not a wrong code.
    EXPECT_THROW(ContribuinteEmOrdem()->ValidarNaturezaOcupacao("81", tabelas.Cadastro()),
                 ENaturezaOcupacaoEspolio);
}

TEST_F(ContribuinteTest, DataETituloEleitoral)
{
    struct Caso
    {
        TDateTime data;
        std::string titulo;
        std::vector<Item> esperado;
    };
    const std::string dn = "Data de Nascimento", titulo = "Título Eleitoral";
    // The lower limit is inclusive: 1 January 1877 passes and the day before does not. The
    // messages for too early and too late differ by the final full stop, so both texts have to be
    // kept exactly. Problems with the voter number are warnings; 1234567890108 passes and the same
    // number ending in 9 does not.
    const std::vector<Caso> casos = {
        {DataHora::Codificar(1877, 1, 1), "0043568701007", {}},
        {DataHora::Codificar(1876, 12, 31), "1234567890108", {{true, Identificacao, dn, "Data inválida."}}},
        {DataHora::Codificar(2007, 1, 1), "1234567890108", {{true, Identificacao, dn, "Data inválida"}}},
        {DataHora::Codificar(1970, 1, 1),
         "",
         {{false, Identificacao, titulo, "Número do título eleitoral em branco. Informe-o, se houver"}}},
        {DataHora::Codificar(1970, 1, 1),
         "123456789010",
         {{false, Identificacao, titulo, "Número do título eleitoral inválido"}}},
        {DataHora::Codificar(1970, 1, 1),
         "1234567890109",
         {{false, Identificacao, titulo, "Número do título eleitoral inválido"}}},
    };
    for (const Caso &caso : casos) {
        auto c = ContribuinteEmOrdem();
        c->SetDataNascimento(caso.data);
        c->SetTituloEleitoral(caso.titulo);
        EXPECT_EQ(Pendencias(*c), caso.esperado) << DataHora::DataParaTexto(caso.data) << " " << caso.titulo;
    }
}

TEST_F(ContribuinteTest, CpfDoConjuge)
{
    auto c = ContribuinteEmOrdem();
    // The constructor receives the declarant's CPF and SetCPF the spouse's own. The number is a
    // well-formed CPF, so the issue comes from the two being equal.
    c->SetConjuge(std::make_unique<Conjuge>("12345678909"));
    c->GetConjuge().SetCPF("12345678909");
    EXPECT_EQ(Pendencias(*c),
              (std::vector<Item> {{true, "Informações do Cônjuge", "CPF do Cônjuge",
                                   "Numero de inscrição no CPF do Cônjuge não pode ser o mesmo do "
                                   "declarante"}}));
    // The check digits for 111444777 are 35, so this number fails at its last digit.
    c->GetConjuge().SetCPF("11144477734");
    EXPECT_EQ(Pendencias(*c),
              (std::vector<Item> {{true, "Informações do Cônjuge", "CPF do Cônjuge",
                                   "Número de inscrição no CPF inválido"}}));
    // Blanks mean that no CPF was given, which is accepted for a spouse.
    c->GetConjuge().SetCPF("   ");
    EXPECT_TRUE(Pendencias(*c).empty());
}

TEST_F(ContribuinteTest, EnderecoNoExteriorSemPais)
{
    auto c = ContribuinteEmOrdem();
    // Taken by reference, so that the changes reach the address inside the taxpayer that Validar
    // reads.
    Endereco &e = c->GetEndereco();
    e.SetTipoEndereco(Endereco::NoExterior);
    e.SetCodigoExterior("002");
    e.SetCidade("LISBOA");
    EXPECT_EQ(Pendencias(*c),
              (std::vector<Item> {{true, Identificacao, "Código do País",
                                   "Endereço inválido. Código do país em branco ou inválido"}}));
    // The country code is accepted without leading zeros.
    e.SetCodigoPais("5");
    EXPECT_TRUE(Pendencias(*c).empty());
}

TEST_F(ContribuinteTest, TabelaDanificadaNaoPassaComoSemPendencia)
{
    auto c = ContribuinteEmOrdem();
    c->GetEndereco().SetTipoEndereco(Endereco::NoExterior);
    // The failure has to leave Validar as an exception. A list returned as if the check had been
    // completed could look free of issues only because the tables were unreadable.
    tabelas->SetFalha(std::make_exception_ptr(EInOutBasesError::ErroChecksum("Paises.txt")));
    ListaPendencias lista;
    EXPECT_THROW(c->Validar(lista, tabelas.Cadastro()), EInOutBasesError);
}

// A text of `vezes` times `par`, without four equal letters in a row.
std::string Alternado(const std::string &par, int vezes)
{
    // Twenty times a pair of letters gives forty characters, the longest street name allowed; the
    // callers append one more letter to go past it.
    std::string texto;
    for (int i = 0; i < vezes; ++i)
        texto += par;
    return texto;
}

TEST_F(ContribuinteTest, RegrasDoEndereco)
{
    struct Caso
    {
        const char *nome;
        // Applied to a fresh sample address in each case, so the cases do not depend on their
        // order.
        std::function<void(Endereco &)> mudar;
        std::vector<Item> esperado;
    };
    auto erro = [&](const char *campo, const char *mensagem) {
        return Item {true, Identificacao, campo, mensagem};
    };
    // Two rules recur below. Four equal characters in a row are refused, and blanks count too, but
    // a house number of equal digits, "1111", is fine while "SSSS" is not. Lengths are counted in
    // characters after trimming: twenty times "ÃO" with blanks at both ends is forty characters,
    // though each accented letter takes two bytes in UTF-8, so counting bytes would refuse it.
    const std::vector<Caso> casos = {
        {"em ordem", [](Endereco &) {}, {}},
        {"sem tipo",
         [](Endereco &e) { e.SetTipoLogradouro("  "); },
         {erro("Tipo do Logradouro", " Tipo do logradouro em branco")}},
        {"sem logradouro nem complemento",
         [](Endereco &e) { e.SetLogradouro(" "); },
         {erro("Nome do Logradouro", "Endereço inválido")}},
        {"só o complemento",
         [](Endereco &e) {
             // A complement makes up for the missing street name; the case before, with a blank
             // name and no complement, is refused.
             e.SetLogradouro("");
             e.SetComplemento("BLOCO B");
         },
         {}},
        {"quatro letras iguais",
         [](Endereco &e) { e.SetLogradouro("AAAA"); },
         {erro("Nome do Logradouro", "Logradouro inválido")}},
        {"quatro brancos",
         [](Endereco &e) { e.SetComplemento("A    B"); },
         {erro("Complemento do Logradouro", "Complemento inválido")}},
        {"bairro repetido", [](Endereco &e) { e.SetBairro("XXXXX"); }, {erro("Bairro", "Bairro inválido")}},
        {"número de dígitos iguais", [](Endereco &e) { e.SetNumero("1111"); }, {}},
        {"número com letras iguais",
         [](Endereco &e) { e.SetNumero("SSSS"); },
         {erro("Número", "Número inválido")}},
        // Longer than the delivery file's columns: named before the write, which it would stop.
        {"logradouro de 40 letras", [](Endereco &e) { e.SetLogradouro(Alternado("AB", 20)); }, {}},
        {"logradouro de 41 letras",
         [](Endereco &e) { e.SetLogradouro(Alternado("AB", 20) + "C"); },
         {erro("Nome do Logradouro", "Nome do Logradouro com mais de 40 caracteres")}},
        {"logradouro de 40 letras acentuadas, com brancos nas pontas",
         [](Endereco &e) { e.SetLogradouro("  " + Alternado("ÃO", 20) + " "); },
         {}},
        {"número, complemento e bairro longos",
         [](Endereco &e) {
             // The lengths are 7, 23 and 21 against limits of 6, 21 and 19. Each field gets its
             // own error, so one long field does not hide the next.
             e.SetNumero("1234567");
             e.SetComplemento("BLOCO 1 APARTAMENTO 101");
             e.SetBairro("JARDIM DAS AMERICAS 2");
         },
         {erro("Número", "Número com mais de 6 caracteres"),
          erro("Complemento do Logradouro", "Complemento do Logradouro com mais de 21 caracteres"),
          erro("Bairro", "Bairro com mais de 19 caracteres")}},
        {"UF fora da tabela",
         [](Endereco &e) {
             // The abbreviation has to match in case: lower-case letters are not found in the
             // table.
             e.SetUF({"sp", ""});
         },
         {erro("UF", "UF em branco ou sigla inválida")}},
        {"CEP curto",
         [](Endereco &e) { e.SetCEP("0131010"); },
         {erro("CEP", "CEP inválido. Informe-o com oito dígitos numéricos"),
          {false, Identificacao, "CEP", "CEP não pertence ao município."}}},
        {"CEP com letra",
         [](Endereco &e) { e.SetCEP("0131010A"); },
         {erro("CEP", "CEP inválido. Informe-o com oito dígitos numéricos"),
          {false, Identificacao, "CEP", "CEP não pertence ao município."}}},
        {"CEP de outro município",
         [](Endereco &e) { e.SetCEP("13010000"); },
         {{false, Identificacao, "CEP", "CEP não pertence ao município."}}},
        {"CEP na segunda faixa", [](Endereco &e) { e.SetCEP("08000000"); }, {}},
        {"CEP vazio",
         [](Endereco &e) { e.SetCEP(""); },
         {erro("CEP", "CEP inválido. Informe-o com oito dígitos numéricos")}},
        {"sem município",
         [](Endereco &e) {
             // The code is filled in and the name is blank, which is enough to count as missing.
             e.SetMunicipio({"7107", "  "});
         },
         {erro("Município", "Endereço inválido. Falta nome do município")}},
        {"e-mail ruim",
         [](Endereco &e) { e.SetEmail("joao@@exemplo.com"); },
         {erro("Correio Eletrônico", "Correio eletrônico inválido")}},
        {"e-mail bom", [](Endereco &e) { e.SetEmail("joao@exemplo.com.br"); }, {}},
        {"exterior completo",
         [](Endereco &e) {
             // The type of street and the UF may be blank abroad, and the CEP may be any short
             // text, without the eight digits required in Brazil.
             e.SetTipoEndereco(Endereco::NoExterior);
             e.SetTipoLogradouro("");
             e.SetCodigoExterior("001");
             e.SetCidade("BERLIM");
             e.SetCEP("ABC");
             e.SetUF({});
         },
         {}},
        {"exterior sem representação nem cidade",
         [](Endereco &e) {
             // Code 003 is refused, while 001 and 002 pass in other cases. The missing city is
             // still reported after it.
             e.SetTipoEndereco(Endereco::NoExterior);
             e.SetCodigoExterior("003");
         },
         {erro("Cod. EX", "Código do exterior em branco/inválido"),
          erro("Cidade", "Endereço inválido. Falta nome da cidade")}},
        {"cidade longa no exterior",
         [](Endereco &e) {
             // Forty-one characters, one more than the limit; the remaining fields are as in the
             // complete foreign address, so the length is the one fault left.
             e.SetTipoEndereco(Endereco::NoExterior);
             e.SetTipoLogradouro("");
             e.SetCodigoExterior("001");
             e.SetCidade(Alternado("BE", 20) + "M");
             e.SetCEP("ABC");
             e.SetUF({});
         },
         {erro("Cidade", "Cidade com mais de 40 caracteres")}},
    };
    for (const Caso &caso : casos) {
        Endereco e = EnderecoEmSaoPaulo();
        caso.mudar(e);
        // For the CEP, a wrong length or a letter gives the format error and the municipality
        // warning together. An empty CEP gives just the error, and a well-formed one from
        // elsewhere, 13010000, just the warning.
        EXPECT_EQ(Pendencias(e), caso.esperado) << caso.nome;
    }
}

TEST_F(ContribuinteTest, ChecagensDeTelefoneSaoAvisos)
{
    // A new address counts as one in Brazil, where "351" is refused as an area code. The same text
    // passes once the address is abroad, so the type has to be set before these checks. Five
    // digits are too many even there.
    Endereco e;
    EXPECT_THROW(e.ValidarDDDFone("1"), EAvisoZirk);
    EXPECT_THROW(e.ValidarDDDFax("1a"), EAvisoZirk);
    EXPECT_NO_THROW(e.ValidarDDDFone("11"));
    EXPECT_THROW(e.ValidarDDDFone("351"), EAvisoZirk);
    e.SetTipoEndereco(Endereco::NoExterior);
    EXPECT_NO_THROW(e.ValidarDDDFone("351"));
    EXPECT_THROW(e.ValidarDDDFax("12345"), EAvisoZirk);
}

TEST(Endereco, Setters)
{
    Endereco e;
    // In Brazil the setter cuts the text to eight characters; abroad it keeps all nine. The type
    // of address therefore has to be set before the CEP, or a foreign code would be cut short.
    e.SetCEP("123456789");
    EXPECT_EQ(e.GetCEP(), "12345678");
    e.SetTipoEndereco(Endereco::NoExterior);
    e.SetCEP("123456789");
    EXPECT_EQ(e.GetCEP(), "123456789");
    // An unknown type falls back to Brazil instead of being stored.
    e.SetTipoEndereco(7);
    EXPECT_EQ(e.GetTipoEndereco(), Endereco::NoBrasil);
    e.SetEmail("a@b.c");
    e.SetContactarViaEmail(true);
    // Clearing the e-mail also withdraws the consent to be contacted by it, so the flag cannot
    // remain set without an address.
    e.SetEmail("");
    EXPECT_FALSE(e.GetContactarViaEmail());
    EXPECT_TRUE(Endereco::VerificarRepeticao("RUA    A"));
    EXPECT_FALSE(Endereco::VerificarRepeticao("RUA AAA"));
    // In UTF-8 the bytes of these letters alternate, so a search for four equal bytes would find
    // nothing; the comparison has to go by character.
    EXPECT_TRUE(Endereco::VerificarRepeticao("ÁÁÁÁ"));
}

TEST(Conjuge, ResultadoEImposto)
{
    Conjuge c("12345678909");
    EXPECT_EQ(c.GetBensComunsInformados(), 255);
    EXPECT_EQ(c.GetEhSimplificada(), 255);
    c.SetBaseCalculo(10000);
    c.SetImpostoRetidoFonte(1500);
    c.SetCarneLeao(500);
    // 10000 - 1500 - 500 = 8000, and the tax paid is 1500 + 500 = 2000.
    EXPECT_DOUBLE_EQ(c.CalcularResultado(), 8000);
    EXPECT_DOUBLE_EQ(c.CalcularTotalImpostoPago(), 2000);
    c.SetRendIsentos(10);
    c.SetRendTribExclusiva(5);
    // Exempt and exclusively taxed income are added on top: 8000 + 10 + 5 = 8015.
    EXPECT_DOUBLE_EQ(c.CalcularResultado(), 8015);
    c.SetBaseCalculo(1000);
    c.SetCarneLeao(0);
    c.SetRendIsentos(0);
    c.SetRendTribExclusiva(0);
    // 1000 - 1500 would be -500; the result stops at zero.
    EXPECT_DOUBLE_EQ(c.CalcularResultado(), 0);
    EXPECT_NO_THROW(c.ValidarCPF("   "));
    // A blank CPF is normally accepted, as the line above shows, but here it equals the
    // declarant's, and that refusal takes precedence.
    EXPECT_THROW(Conjuge("").ValidarCPF(""), EErroZirk) << "both CPFs empty";
}

TEST(Inventariante, Pendencias)
{
    // A wholly empty record is valid, since a declaration need not have an inventariante. Once a
    // field is filled in, the CPF is required and then the name.
    Inventariante vazio;
    ListaPendencias lista;
    vazio.Validar(lista);
    EXPECT_TRUE(lista.empty());

    Inventariante soEndereco;
    soEndereco.SetEndInventariante("RUA A, 1");
    // Neither the CPF nor the name is set, yet the CPF alone is reported; the missing name comes
    // up once there is a CPF.
    soEndereco.Validar(lista);
    EXPECT_EQ(Itens(lista),
              (std::vector<Item> {
                  {true, "Espólio", "N.º do CPF do Inventariante", "Número de inscrição no CPF em branco"}}));

    Inventariante completo;
    // The setter strips the punctuation, so the stored value is digits alone.
    completo.SetCPFInventariante("123.456.789-09");
    EXPECT_EQ(completo.GetCPFInventariante(), "12345678909");
    lista.clear();
    completo.Validar(lista);
    EXPECT_EQ(
        Itens(lista),
        (std::vector<Item> {{true, "Espólio", "Nome do Inventariante", "Falta nome do inventariante"}}));
    // No address has been given to this record, and none is required.
    completo.SetNomeInventariante("MARIA DA SILVA");
    lista.clear();
    completo.Validar(lista);
    EXPECT_TRUE(lista.empty());
}

TEST(Procurador, CpfInvalidoEhAviso)
{
    Procurador p;
    p.SetCPF("12345678909");
    EXPECT_EQ(p.GetCPFFormatado(), "123.456.789-09");
    // Three digits cannot fill the CPF pattern, so the formatted text is the input unchanged.
    p.SetCPF("123");
    EXPECT_EQ(p.GetCPFFormatado(), "123");
    EXPECT_THROW(p.ValidarCPF("12345678900"), ECPFProcurador);
    // Handlers for EAvisoZirk also catch this type, which keeps a wrong CPF of the procurador at
    // the level of a warning.
    EXPECT_TRUE((std::is_base_of_v<EAvisoZirk, ECPFProcurador>));
    EXPECT_NO_THROW(p.ValidarCPF("12345678909"));
}

TEST(Procurador, SemArmazenamentoRecusaComMensagemClara)
{
    CadastroProcuradores procuradores(std::make_shared<RepositorioProcuradorAusente>());
    IdDeclaracao id("1");
    try {
        // Reading already throws, instead of handing out an empty record whose contents could
        // never be saved. The text is compared with the repository's own constant, so a change of
        // wording is made in one place.
        procuradores.Recuperar(id);
        FAIL();
    } catch (const Exception &e) {
        EXPECT_EQ(e.Mensagem(), RepositorioProcuradorAusente::Mensagem);
    }
    EXPECT_THROW(procuradores.Salvar(id), Exception);
}

using teste::ContribuinteMemoria;
using teste::RegistroMemoria;

TEST_F(ContribuinteTest, CadastrosValidamORegistroDaDeclaracao)
{
    // Kept by the test as well as by the registry, so that the number of saves can be read
    // afterwards.
    auto repositorio = std::make_shared<ContribuinteMemoria>();
    CadastroContribuintes contribuintes(repositorio);
    IdDeclaracao id("1");
    ListaPendencias lista;
    contribuintes.Validar(id, lista, tabelas.Cadastro());
    // The record in memory is still blank, so the first issue is the same as for a new taxpayer.
    // at() throws on an empty list, where [] would be undefined.
    EXPECT_EQ(lista.at(0).Mensagem, "Data de nascimento em branco");
    contribuintes.Salvar(id);
    EXPECT_EQ(repositorio->salvamentos, 1);
    EXPECT_TRUE(contribuintes.PodeAbrirDeclaracao(id));

    auto inventariantes = std::make_shared<RegistroMemoria<IRepositorioInventariante, Inventariante>>();
    // With a name and no CPF the record is no longer empty, and the missing CPF is the single
    // issue expected.
    inventariantes->registro.SetNomeInventariante("X");
    lista.clear();
    CadastroInventariantes(inventariantes).Validar(id, lista);
    EXPECT_EQ(lista.size(), 1u);
}

} // namespace
} // namespace zirk
