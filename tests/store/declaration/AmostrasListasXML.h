/*
 * Pairs, for each list family, code that fills a model item with the exact XML text expected for
 * it. Preencher sets the fields through the model's setters, and Gravado returns the text with
 * decimal commas, dd/mm/yyyy dates and escaped characters already in place. The two halves share
 * no values, so a field added or changed in one has to be changed by hand in the other, in the
 * position the file gives it. The three capital-gain families build both halves from the common
 * pieces in PartesBemGanhoCapital.
 */
#pragma once

#include "base/text/DataHora.h"
#include "common/FalhaEsperada.h"
#include "store/capitalgains/GanhosCapitalXML.h"
#include "store/declaration/AlimentandosXML.h"
#include "store/declaration/BensXML.h"
#include "store/declaration/DependentesXML.h"
#include "store/declaration/DividasXML.h"
#include "store/declaration/EleicoesXML.h"
#include "store/declaration/PagamentosXML.h"
#include "store/declaration/RendEspecificacoesXML.h"
#include "store/declaration/RendLucrosDividendosXML.h"
#include "store/declaration/RendPJXML.h"
#include "store/declaration/RendimentosPFXML.h"
#include "store/rural/BensARXML.h"
#include "store/rural/DividasARXML.h"
#include "store/rural/IdentificacaoARXML.h"
#include "store/rural/RebanhoARXML.h"
#include "store/rural/ReceitasDespesasARXML.h"
#include "store/rural/ReceitasDespesasExteriorARXML.h"
#include "store/variableincome/RendaVariavelPlanilhaXML.h"
#include "store/variableincome/RendaVariavelXML.h"

#include <gtest/gtest.h>

#include <string>

// One sample item of each list family of the store, for the suite that writes it, reads it back and
// writes it again (FamiliasListaXMLTest.cpp). Each specialisation names
//   static void Preencher(Item &);   every field away from its default, with values that show a fault:
//                                    money with cents, the largest amount, accents and the characters
//                                    XML escapes, texts the model cleans up
//   static std::string Gravado();    the sample as the file holds it, written out by hand: a field the
//                                    description forgets to write is missing from the file
// and, where the family has them:
//   static constexpr int Indice;     a family of fixed rows: the row filled in place (its index is kept)
//   static Chave ChaveDaLista();     a family of several lists: the list the sample goes in
//   static void ConferirLido(const Item &, const IdDeclaracao &);   what the family's reading adds

namespace zirk::teste {

// The declarant of the sample declaration: items read for it carry this CPF.
inline const std::string CPFDeclarante = "12345678909";

// Declared but never defined: a family without a specialisation of its own fails to compile as
// soon as a member of its sample is used, instead of going untested unnoticed.
template<class D> struct Amostra;

template<> struct Amostra<ListaBensXML>
{
    // The largest amount, 99999999999.99, has thirteen significant digits. A double keeps fifteen,
    // so the text 99999999999,99 reads back to the same number and is written the same way again.
    static void Preencher(Bem &bem)
    {
        bem.SetDiscriminacao("Apartamento na Rua Á, nº 10 & garagem <2 vagas>");
        bem.SetCodigo("11");
        bem.SetLocalizacao(Bem::Exterior);
        bem.SetCodigoPais(249);
        bem.SetValorAnoAnterior(1234.5);
        bem.SetValorAnoAtual(99999999999.99);
    }
    // Inside an attribute only the ampersand, the less-than sign and the double quote are escaped;
    // the greater-than sign stays as it is, hence "&lt;2 vagas>". The enumerated Localizacao is
    // written as its number, here 1 for Exterior.
    static std::string Gravado()
    {
        return "<Bem Discriminacao=\"Apartamento na Rua Á, nº 10 &amp; garagem &lt;2 vagas>\" Codigo=\"11\" "
               "Localizacao=\"1\" CodigoPais=\"249\" ValorAnoAnterior=\"1234,5\" "
               "ValorAnoAtual=\"99999999999,99\"/>";
    }
};

// A free text keeps the punctuation the model strips from numbers; a large amount has no exponent.
template<> struct Amostra<ListaDividasXML>
{
    static void Preencher(Divida &divida)
    {
        divida.SetDiscriminacao("Banco X, CNPJ 11.222.333/0001-81 & <Caixa> \"Á\"");
        divida.SetCodigo("11");
        divida.SetValorAnoAnterior(0.07);
        divida.SetValorAnoAtual(1e10);
    }
    // 0.07 has no exact binary form and must still come out as 0,07, with its leading zero and no
    // trailing digits. 1e10 is a whole number and so has neither comma nor decimals.
    static std::string Gravado()
    {
        return "<Divida Discriminacao=\"Banco X, CNPJ 11.222.333/0001-81 &amp; &lt;Caixa> &quot;Á&quot;\" "
               "Codigo=\"11\" ValorAnoAnterior=\"0,07\" ValorAnoAtual=\"10000000000\"/>";
    }
};

// The plainest kind of family: no list key, no fixed row and no counter, so the expected text is
// the bare element. NI is given as digits alone, so this sample does not test the removal of
// punctuation.
template<> struct Amostra<ListaEleicoesXML>
{
    static void Preencher(Eleicao &eleicao)
    {
        eleicao.SetDescricao("Comitê Financeiro Único");
        eleicao.SetNI("11222333000181");
        eleicao.SetValorDoacao(150.75);
    }
    static std::string Gravado()
    {
        return "<Eleicao Descricao=\"Comitê Financeiro Único\" NI=\"11222333000181\" "
               "ValorDoacao=\"150,75\"/>";
    }
};

template<> struct Amostra<ListaDependentesXML>
{
    static void Preencher(Dependente &dependente)
    {
        dependente.SetCodigo("21");
        dependente.SetChaveBeneficiario(1);
        dependente.SetCPF("11144477735");
        dependente.SetNome(
            "Ângela Maria da Conceição Gonçalves de Albuquerque Araújo Sá"); // the longest the sheet takes
        // A leap day, which exists in 2000 because that year divides by 400. Codificar takes year,
        // month, day, while the file holds the reverse order: 29/02/2000.
        dependente.SetDataNascimento(DataHora::Codificar(2000, 2, 29));
    }
    // The running key's counter covers the key in use.
    static std::string Gravado()
    {
        return "<Dependentes ultimoNroOrdem=\"1\"><Dependente Codigo=\"21\" ChaveBeneficiario=\"1\" "
               "CPF=\"11144477735\" Nome=\"Ângela Maria da Conceição Gonçalves de Albuquerque Araújo Sá\" "
               "DataNascimento=\"29/02/2000\"/></Dependentes>";
    }
    // What is passed to ValidarCPF is the declarant's number, not the dependant's own 11144477735.
    // The call can only fail with this message if reading gave the item the declarant's CPF to
    // compare with, since the expected XML has no such attribute. The declaration's identifier is
    // not needed here.
    static void ConferirLido(const Dependente &lido, const IdDeclaracao &)
    {
        EXPECT_EQ(MensagemDaFalha<EErroZirk>([&] { lido.ValidarCPF(CPFDeclarante); }),
                  "Numero de inscrição no CPF do dependente não pode ser o mesmo do declarante")
            << "read with the declarant's CPF";
    }
};

// Codigo is text, so "03" keeps its leading zero, whereas ChaveDependente is a number. Unlike the
// dependants' list, nothing here carries a counter, so the key 2 shows up in the item alone.
template<> struct Amostra<ListaPagamentosXML>
{
    static void Preencher(Pagamento &pagamento)
    {
        pagamento.SetNome("Escola Á & Cia");
        pagamento.SetChaveDependente(2);
        pagamento.SetCodigo("03");
        // The punctuated forms are there to exercise the setters: 123.45678.91-9 must be held as
        // 12345678919 and 11.222.333/0001-81 as 11222333000181, both as text.
        pagamento.SetNIT("123.45678.91-9");
        pagamento.SetNIBeneficiario("11.222.333/0001-81");
        pagamento.SetValorPago(1234.5);
        pagamento.SetValorDedutivel(0.1);
    }
    // The numbers are kept without their punctuation.
    static std::string Gravado()
    {
        return "<Pagamento Nome=\"Escola Á &amp; Cia\" ChaveDependente=\"2\" Codigo=\"03\" "
               "NIT=\"12345678919\" "
               "NIBeneficiario=\"11222333000181\" ValorPago=\"1234,5\" ValorDedutivel=\"0,1\"/>";
    }
};

// The counter stands on the enclosing element, so the expected text includes that element. With a
// single item whose key is 3, ultimoNroOrdem must be 3: it follows the highest key in use and not
// the number of items, which would give 1.
template<> struct Amostra<ListaAlimentandosXML>
{
    static void Preencher(Alimentando &alimentando)
    {
        alimentando.SetChave(3);
        alimentando.SetNome("Bia & Caio Ávila");
    }
    static std::string Gravado()
    {
        return "<Alimentandos ultimoNroOrdem=\"3\"><Alimentando Chave=\"3\" Nome=\"Bia &amp; Caio Ávila\"/>"
               "</Alimentandos>";
    }
};

template<> struct Amostra<ListaRendEspecificacoesXML>
{
    // Takes the last of the family's keys instead of naming one, so the sample stays valid if the
    // set of keys changes, as long as it is not empty: back() on an empty container is undefined.
    static std::string ChaveDaLista() { return ListaRendEspecificacoesXML::Chaves().back(); }
    static void Preencher(RendEspecificacao &rendimento)
    {
        rendimento.SetChave(7);
        rendimento.SetNome("Indenização por rescisão & <outros>");
        rendimento.SetValor(99999999999.99);
    }
    // The enclosing list element is left out, so this text alone does not tell in which of the
    // family's lists the item was written.
    static std::string Gravado()
    {
        return "<RendEspecificacao Chave=\"7\" Nome=\"Indenização por rescisão &amp; &lt;outros>\" "
               "Valor=\"99999999999,99\"/>";
    }
};

template<> struct Amostra<ListaRendLucrosDividendosXML>
{
    static std::string ChaveDaLista() { return ListaRendLucrosDividendosXML::Lista; }
    // The CNPJ goes in with its punctuation and is expected back as fourteen digits. One cent,
    // 0.01, is the smallest amount the samples use and must be written as 0,01 without an
    // exponent.
    static void Preencher(RendLucrosDividendos &rendimento)
    {
        rendimento.SetChave(4);
        rendimento.SetTipo("2");
        rendimento.SetCNPJ("33.000.167/0001-01");
        rendimento.SetNome("Petróleo S.A. & Cia");
        rendimento.SetValor(0.01);
    }
    static std::string Gravado()
    {
        return "<RendLucrosDividendos Chave=\"4\" Tipo=\"2\" CNPJ=\"33000167000101\" "
               "Nome=\"Petróleo S.A. &amp; Cia\" Valor=\"0,01\"/>";
    }
};

// In the dependants' list, where the flag and the beneficiary's CPF are written.
template<> struct Amostra<ListaRendPJXML>
{
    // The list key of this family is a bool, and true picks the dependants' list. It has to agree
    // with SetEhDependente(true) below and with the Dependente element around the expected text.
    static bool ChaveDaLista() { return true; }
    static void Preencher(RendPJ &rendimento)
    {
        rendimento.SetCGCCPF("11.222.333/0001-81");
        rendimento.SetNomeFontePagadora(
            "Indústria Á & Cia <Ltda> Comércio de Peças e Serviços Gerais"); // the longest the sheet takes
        rendimento.SetRendimentos(99999999999.99);
        rendimento.SetImpostoRetidoFonte(1234.5);
        rendimento.SetDecimoTerceiro(0.01);
        rendimento.SetPrevidenciaOficial(7.25);
        rendimento.SetEhDependente(true);
        rendimento.SetCpfBeneficiario("111.444.777-35");
    }
    // The amount given to SetRendimentos is expected under the attribute RedimentoPJ. That
    // spelling belongs to the file, so it must not be brought in line with the setter's name.
    static std::string Gravado()
    {
        return "<Dependente><RendPJ CGCCPF=\"11222333000181\" NomeFontePagadora=\"Indústria Á &amp; Cia "
               "&lt;Ltda> Comércio de Peças e Serviços Gerais\" RedimentoPJ=\"99999999999,99\" "
               "ImpostoRetidoFonte=\"1234,5\" "
               "DecimoTerceiro=\"0,01\" PrevidenciaOficial=\"7,25\" EhDependente=\"true\" "
               "CpfBeneficiario=\"11144477735\"/></Dependente>";
    }
};

template<> struct Amostra<ListaRendimentosPFXML>
{
    // The row's index is also its month: Preencher does not set Mes, yet the text starts with
    // Mes="3". A sample that replaced the row instead of filling it would lose that number.
    static constexpr int Indice = 3;
    static void Preencher(RendimentoPFExterior &mes)
    {
        mes.SetRendPF(1234.5);
        mes.SetRendExterior(0.01);
        mes.SetPrevidenciaOficial(99999999999.99);
        mes.SetDeducaoDependentes(252.72);
        mes.SetPensaoAlimenticia(7);
        mes.SetLivroCaixa(8.5);
        // A negative whole amount: the sign is kept and no decimals are added, so -9 is written as
        // -9.
        mes.SetCarneLeao(-9);
    }
    static std::string Gravado()
    {
        return "<RendimentoPFExterior Mes=\"3\" RendPF=\"1234,5\" RendExterior=\"0,01\" "
               "PrevidenciaOficial=\"99999999999,99\" DeducaoDependentes=\"252,72\" PensaoAlimenticia=\"7\" "
               "LivroCaixa=\"8,5\" CarneLeao=\"-9\"/>";
    }
};

template<> struct Amostra<ListaRendimentosPFDependenteXML>
{
    // The last month of the year, picked so that the closing tag of the list can follow straight
    // after the row in the expected text. With an earlier month another row would stand between
    // them.
    static constexpr int Indice = 12;
    static void Preencher(RendimentoPFExterior &mes)
    {
        mes.SetRendPF(0.99);
        mes.SetRendExterior(99999999999.99);
        mes.SetPrevidenciaOficial(1.01);
        mes.SetDeducaoDependentes(126.36);
        mes.SetPensaoAlimenticia(-0.5);
        mes.SetLivroCaixa(3);
        mes.SetCarneLeao(4.75);
    }
    // Item type, element name and attributes are the same as in the previous family. The closing
    // RendsPFDependente tag is what ties this text to the dependants' list, so it must stay at the
    // end.
    static std::string Gravado()
    {
        return "<RendimentoPFExterior Mes=\"12\" RendPF=\"0,99\" RendExterior=\"99999999999,99\" "
               "PrevidenciaOficial=\"1,01\" DeducaoDependentes=\"126,36\" PensaoAlimenticia=\"-0,5\" "
               "LivroCaixa=\"3\" CarneLeao=\"4,75\"/></RendsPFDependente>";
    }
};

template<> struct Amostra<ListaReceitasDespesasARXML>
{
    // Row 7 comes out as Mes="7", again without being set by Preencher. The element is called RDAR
    // here and in the next family too; the first attribute, Mes or CodigoPais, tells them apart.
    static constexpr int Indice = 7;
    static void Preencher(ReceitaDespesaAR &mes)
    {
        mes.SetReceitaBrutaMensal(99999999999.99);
        mes.SetDespesaCusteioInvestimento(0.01);
    }
    static std::string Gravado()
    {
        return "<RDAR Mes=\"7\" ReceitaBrutaMensal=\"99999999999,99\" DespesaCusteioInvestimento=\"0,01\"/>";
    }
};

// These items are added freely, one per country, so there is no Indice. As the sample is the only
// item, the text can include both the opening and the closing RDsAR tag.
template<> struct Amostra<ListaReceitasDespesasExteriorARXML>
{
    static void Preencher(ReceitaDespesaExteriorAR &pais)
    {
        pais.SetCodigoPais(249);
        pais.SetReceitaBrutaTotal(99999999999.99);
        pais.SetDespesaCusteioInvestimento(0.07);
        pais.SetResultadoDolar(-12.5);
    }
    static std::string Gravado()
    {
        return "<RDsAR><RDAR CodigoPais=\"249\" ReceitaBrutaTotal=\"99999999999,99\" "
               "DespesaCusteioInvestimento=\"0,07\" ResultadoDolar=\"-12,5\"/></RDsAR>";
    }
};

// The rural lists kept once per set: the sample in the Exterior set, whose name its Pais carries.
template<> struct Amostra<ListaIdentificacaoARXML>
{
    // True selects the Exterior set. SetPais("Exterior") below must match this choice, since the
    // set's name is also written in the item's own Pais attribute.
    static bool ChaveDaLista() { return true; }
    static void Preencher(IdentificacaoAR &imovel)
    {
        imovel.SetPais("Exterior");
        imovel.SetCodigo("11");
        imovel.SetNomeImovel("Fazenda & <Sítio> \"Á\"");
        imovel.SetLocalizacaoImovel("Estrada 7, km 3");
        imovel.SetArea(1234.5);
        imovel.SetParticipacao(99.99);
        imovel.SetCondicaoExploracao("2");
        imovel.SetNumeroDVN("10000003");
    }
    // The double quotes in the name become &quot;, without which the attribute would end early and
    // the file could not be parsed. The comma in the address needs no escape, being plain text and
    // not a decimal sign.
    static std::string Gravado()
    {
        return "<IdsAR><IdAR Pais=\"Exterior\" Codigo=\"11\" NomeImovel=\"Fazenda &amp; &lt;Sítio> "
               "&quot;Á&quot;\" "
               "LocalizacaoImovel=\"Estrada 7, km 3\" Area=\"1234,5\" Participacao=\"99,99\" "
               "CondicaoExploracao=\"2\" NumeroDVN=\"10000003\"/></IdsAR>";
    }
};

template<> struct Amostra<ListaBensARXML>
{
    static bool ChaveDaLista() { return true; }
    // Pais and PaisBem are separate fields: the first is the text naming the set, the second a
    // number, written as 249. Giving them such different values shows at once if one is written in
    // the other's place.
    static void Preencher(BemAR &bem)
    {
        bem.SetPais("Exterior");
        bem.SetPaisBem(249);
        bem.SetDiscriminacao("Trator & <grade> \"Á\"");
        bem.SetCodigo("11");
        bem.SetValorAnoAtual(99999999999.99);
    }
    static std::string Gravado()
    {
        return "<BensAR><BemAR Pais=\"Exterior\" PaisBem=\"249\" Discriminacao=\"Trator &amp; &lt;grade> "
               "&quot;Á&quot;\" Codigo=\"11\" ValorAnoAtual=\"99999999999,99\"/></BensAR>";
    }
};

template<> struct Amostra<ListaDividasARXML>
{
    static bool ChaveDaLista() { return true; }
    static void Preencher(DividaAR &divida)
    {
        divida.SetPais("Exterior");
        divida.SetDiscriminacao("Banco Á & Cia");
        divida.SetContraidaAnoAnterior(0.01);
        divida.SetContraidaAnoAtual(1234.5);
        divida.SetPagaAnoAtual(-7);
    }
    // Discriminacao comes before Pais here, unlike in the other rural lists, where Pais is the
    // first attribute. The order of the text is the file's and does not follow the order of the
    // setters above.
    static std::string Gravado()
    {
        return "<DividasAR><DividaAR Discriminacao=\"Banco Á &amp; Cia\" Pais=\"Exterior\" "
               "ContraidaAnoAnterior=\"0,01\" ContraidaAnoAtual=\"1234,5\" PagaAnoAtual=\"-7\"/></DividasAR>";
    }
};

template<> struct Amostra<ListaRebanhoARXML>
{
    static bool ChaveDaLista() { return true; }
    // This family needs both a list key and a row index: the sample is row 2 of the Exterior set.
    // The row number is written as Codigo="2", and Preencher leaves it untouched.
    static constexpr int Indice = 2;
    static void Preencher(RebanhoAR &rebanho)
    {
        rebanho.SetPais("Exterior");
        rebanho.SetEstoqueInicial(1234.5);
        rebanho.SetAquisicoes(0.01);
        rebanho.SetNascidos(99999999999.99);
        rebanho.SetConsumosPerdas(7.25);
        rebanho.SetVendas(-3);
    }
    static std::string Gravado()
    {
        return "<RebanhoAR Pais=\"Exterior\" Codigo=\"2\" EstoqueInicial=\"1234,5\" Aquisicoes=\"0,01\" "
               "Nascidos=\"99999999999,99\" ConsumosPerdas=\"7,25\" Vendas=\"-3\"/>";
    }
};

template<> struct Amostra<ListaRendaVariavelXML>
{
    static constexpr int Indice = 2;
    static void Preencher(RendaVariavel &mes)
    {
        mes.SetIRFonteDayTradeMes(1.5);
        mes.SetIRFonteDayTradeAnteriorJaneiro(2.5);
        mes.SetImpostoPago(3.5);
        mes.SetImpostoRendaFonteLei(4.5);
        mes.SetResultNegAteMesAnteriorOpComuns(-5.5);
        mes.SetResultNegAteMesAnteriorOpDayTrade(99999999999.99);
        // Each market gets its own value in each table: market 3 holds 3.25 in GCComuns and -3.75
        // in GCDayTrade. A swap of two markets, or of the two tables, therefore changes the text.
        // Quarters are exact in binary, so no rounding enters.
        for (int m = 0; m < GanhosLiquidosPerdas::QuantidadeMercados; ++m) {
            mes.GetGCComuns().SetValor(GanhosLiquidosPerdas::Mercado(m), m + 0.25);
            mes.GetGCDayTrade().SetValor(GanhosLiquidosPerdas::Mercado(m), -(m + 0.75));
        }
    }
    static std::string Gravado()
    {
        // The names must stand in the order of the Mercado enumeration, because position m is
        // paired with Mercado(m). The assertion below checks only how many there are; a wrong
        // order shows up when the texts are compared.
        static const char *const mercados[] = {
            "MercVistaAcoes",    "MercVistaOuro",       "MercVistaOuroFora", "MercOpcoesAcoes",
            "MercOpcoesOuro",    "MercOpcoesForaBolsa", "MercOpcoesOutros",  "MercFuturoDolarEUA",
            "MercFuturoIndices", "MercFuturoJuros",     "MercFuturoOutros",  "MercTermoAcoesOuro",
            "MercTermoOutros",
        };
        static_assert(std::size(mercados) == GanhosLiquidosPerdas::QuantidadeMercados);
        std::string comuns, dayTrade;
        for (int m = 0; m < GanhosLiquidosPerdas::QuantidadeMercados; ++m) {
            comuns += std::string(" ") + mercados[m] + "=\"" + std::to_string(m) + ",25\"";
            // The minus sign is written as text because market 0 needs it too: its value is -0.75,
            // and the integer part alone, 0, would print without a sign and give 0,75.
            dayTrade += std::string(" ") + mercados[m] + "=\"-" + std::to_string(m) + ",75\"";
        }
        return "<RendaVariavel Mes=\"2\" IRFonteDayTradeMes=\"1,5\" IRFonteDayTradeAnteriorJaneiro=\"2,5\" "
               "ImpostoPago=\"3,5\" ImpostoRendaFonteLei=\"4,5\" ResultNegAteMesAnteriorOpComuns=\"-5,5\" "
               "ResultNegAteMesAnteriorOpDayTrade=\"99999999999,99\"><GCComuns"
            + comuns + "/><GCDayTrade" + dayTrade + "/></RendaVariavel>";
    }
};

template<> struct Amostra<ListaRendaVariavelPlanilhaXML>
{
    static constexpr int Indice = 3;
    static void Preencher(RendaVariavelPlanilha &mes)
    {
        mes.SetResutadoLiqMes(1.5);
        mes.SetResutadoNegMesAnt(-2.5);
        mes.SetBaseCalculoImposto(3.5);
        mes.SetPrejuizoCompensar(4.5);
        mes.SetAliquotaImposto(0.2);
        mes.SetImpostoDevido(0.7);
        mes.SetImpostoPago(0.1);
    }
    // A month of zeros is written as well.
    static std::string Gravado()
    {
        // The text runs on into row 4, which the sample never touched, and stops in the middle of
        // its tag. It is thus a stretch of the file and not well-formed XML by itself, so it must
        // be looked for as text and not parsed.
        return "<RendaVariavelPlanilha Mes=\"3\" ResutadoLiqMes=\"1,5\" ResutadoNegMesAnt=\"-2,5\" "
               "BaseCalculoImposto=\"3,5\" PrejuizoCompensar=\"4,5\" AliquotaImposto=\"0,2\" "
               "ImpostoDevido=\"0,7\" ImpostoPago=\"0,1\"/><RendaVariavelPlanilha Mes=\"4\" "
               "ResutadoLiqMes=\"0\"";
    }
};

// The parts the three kinds of capital-gain assets share, filled alike and written alike.
struct PartesBemGanhoCapital
{
    // Takes the base class that real estate and movable goods have in common. The sample for
    // company shares does not use this pair; there the acquisition dates are in the rows of the
    // cost sheet.
    static void PreencherOperacao(BemComumImovelMovelGanhoCapital &bem)
    {
        bem.SetDataAquisicao(DataHora::Codificar(1990, 3, 2));
        bem.SetDescricaoOperacao("Permuta à vista");
    }
    // This and the other attribute pieces start with a space and end after a closing quote, so
    // they can be joined in any number behind an element name or another attribute. The caller
    // adds the bracket that closes the tag.
    static std::string Operacao()
    {
        return " DataAquisicao=\"02/03/1990\" DescricaoOperacao=\"Permuta à vista\"";
    }

    static void PreencherIdentificacao(BemGanhoCapital &bem)
    {
        bem.SetCPFContribuinte("11144477735");
        bem.SetCGCCPFAdquirente("22233344405");
        bem.SetNomeAdquirente("Bia & Cia");
        bem.SetIndFichaIdentif(true);
        bem.SetIndFichaCalculo(true);
        bem.SetIndFichaPrazo(true);
        bem.SetIndFichaApuracao(true);
        bem.SetIndConjuntoBensBaixoVlr(true);
        bem.SetIndAlienacaoPrazo(true);
    }
    // All seven-word-like flags aside, logical fields are written as the lower-case word true, the
    // one text the reader takes for a true value.
    static std::string Identificacao()
    {
        return " CPFContribuinte=\"11144477735\" CGCCPFAdquirente=\"22233344405\" "
               "NomeAdquirente=\"Bia &amp; Cia\" IndFichaIdentif=\"true\" IndFichaCalculo=\"true\" "
               "IndFichaPrazo=\"true\" IndFichaApuracao=\"true\" IndConjuntoBensBaixoVlr=\"true\" "
               "IndAlienacaoPrazo=\"true\"";
    }

    // Neighbouring amounts differ by one cent, so two fields exchanged in the description are
    // noticed. Only Alienacao breaks the run, holding the largest amount.
    static void PreencherApuracao(BemGanhoCapital &bem)
    {
        bem.SetIndBemIsentoPeqValor(true);
        bem.SetDataAlienacao(DataHora::Codificar(2006, 6, 15));
        bem.SetAlienacao(99999999999.99);
        bem.SetCusto(2.02);
        bem.SetResultado1(2.03);
        bem.SetGanhoCapital(2.04);
        bem.SetImpostoDevido(2.05);
        bem.SetImpostoRendaFonte(2.06);
        bem.SetImpostoAposComp(2.07);
        bem.SetIsento(2.08);
        bem.SetExclusivo(2.09);
        bem.SetImpostoPago(2.1);
        bem.SetTotalRecebidoPrazo(2.11);
        bem.SetDescricaoBem("Casa à beira-mar & <terreno>");
        bem.SetNumeroItem(3);
        bem.SetResultado2(2.12);
    }
    // Trailing zeros are dropped: 2.1 is expected as 2,1 and not 2,10, while 2.11 keeps both
    // decimals.
    static std::string Apuracao()
    {
        return " IndBemIsentoPeqValor=\"true\" DataAlienacao=\"15/06/2006\" Alienacao=\"99999999999,99\" "
               "Custo=\"2,02\" Resultado1=\"2,03\" GanhoCapital=\"2,04\" ImpostoDevido=\"2,05\" "
               "ImpostoRendaFonte=\"2,06\" ImpostoAposComp=\"2,07\" Isento=\"2,08\" Exclusivo=\"2,09\" "
               "ImpostoPago=\"2,1\" TotalRecebidoPrazo=\"2,11\" "
               "DescricaoBem=\"Casa à beira-mar &amp; &lt;terreno>\" NumeroItem=\"3\" Resultado2=\"2,12\"";
    }

    // Twelve monthly rows, every value of month m its own: m + i/100 for the i-th value.
    static void PreencherMeses(BemGanhoCapital &bem)
    {
        ColecaoCalculoPrazoGanhoCapital::Linhas meses;
        for (int m = 1; m <= 12; ++m) {
            auto mes = std::make_unique<CalculoPrazoGanhoCapital>();
            // Cents over 100: the double nearest the decimal, as the reader makes it of the text.
            auto v = [m](int i) {
                // For month 2 and i = 3 this is 203 / 100.0, the double closest to 2.03. Adding 2
                // and 0.03 rounds twice and may end one step away, which would fail an exact
                // comparison with the value read.
                return (m * 100 + i) / 100.0;
            };
            mes->SetMesRecebimento(m);
            mes->SetRecebido(v(1));
            mes->SetPercentDiferimento(v(2));
            mes->SetGanhoCapital(v(3));
            mes->SetImpostoDevido(v(4));
            mes->SetImpostoRendaFonte(v(5));
            mes->SetImpostoAposComp(v(6));
            mes->SetImpostoPago(v(7));
            mes->SetAplicado(v(8));
            mes->SetPercentAplica(v(9));
            // The value for i = 10 is skipped on purpose: it would be written as m,1, without the
            // second decimal that the text built in Meses puts after each comma.
            mes->SetGanhoAposAplica(v(11));
            mes->SetImpDevAplica(v(12));
            meses.push_back(std::move(mes));
        }
        // The collection takes ownership of the twelve rows and the item takes the collection, so
        // the local vector must not be used afterwards.
        bem.SetColecaoCPGC(std::make_unique<ColecaoCalculoPrazoGanhoCapital>(std::move(meses)));
    }
    // The amounts are put together from the month and the cents as text, never from doubles, so
    // the expected text does not depend on the number formatting it is meant to check. Month 12
    // with "07" gives 12,07.
    static std::string Meses()
    {
        std::string meses = "<ColecaoCPGC>";
        for (int m = 1; m <= 12; ++m) {
            auto v = [m](const char *centavos) {
                return "\"" + std::to_string(m) + "," + centavos + "\"";
            };
            meses += "<CPGC MesRecebimento=\"" + std::to_string(m) + "\" Recebido=" + v("01")
                + " PercentDiferimento=" + v("02") + " GanhoCapital=" + v("03") + " ImpostoDevido=" + v("04")
                + " ImpostoRendaFonte=" + v("05") + " ImpostoAposComp=" + v("06") + " ImpostoPago=" + v("07")
                + " Aplicado=" + v("08") + " PercentAplica=" + v("09") + " GanhoAposAplica=" + v("11")
                + " ImpDevAplica=" + v("12") + "/>";
        }
        return meses + "</ColecaoCPGC>";
    }
};

template<> struct Amostra<ListaBensImoveisGanhoCapitalXML>
{
    static void Preencher(BemImovelGanhoCapital &bem)
    {
        bem.SetCustoPermuta(1.01);
        bem.SetFatorReducao60(1.02);
        bem.SetValorReducao60(1.03);
        bem.SetValorResultadoAposReduc60(1.04);
        bem.SetFatorReducao35(1.05);
        bem.SetValorReducao35(1.06);
        bem.SetValorResultadoAposReduc35(1.07);
        bem.SetValorAplicado(1.08);
        bem.SetPercentualAplicado(1.09);
        bem.SetValorGanhoAposValorAplicado(1.1);
        bem.SetValorImpostoDevidoAposReAplicado(1.11);
        bem.SetTotalReducaoDiferida(1.12);
        bem.SetEnderecoLogradouro("Rua Á & B");
        bem.SetEnderecoNumero("10");
        bem.SetEnderecoComplemento("ap 1");
        bem.SetEnderecoBairro("Centro");
        bem.SetEnderecoCEP("70000000");
        bem.SetEnderecoMunicipio("Brasília");
        bem.SetEnderecoUF("DF");
        bem.SetIndRedAmpliacaoReforma(true);
        bem.SetIndRedAquisParcelada(true);
        bem.SetIndPropriedadeOutroImov(true);
        bem.SetIndOutraAlienacao(true);
        bem.SetIndUnicoImovel(true);
        bem.SetIndFichaReducao(true);
        bem.SetIndReducaoUnica(true);
        bem.SetResultado3(1.13);
        PartesBemGanhoCapital::PreencherOperacao(bem);
        PartesBemGanhoCapital::PreencherIdentificacao(bem);
        // These two are text codes, not logical flags, so they are written as S and P instead of
        // true. In the file they stand between the identification and the assessment attributes,
        // and Gravado joins them in at that point.
        bem.SetIndReforma("S");
        bem.SetIndMP252("P");
        PartesBemGanhoCapital::PreencherApuracao(bem);

        std::vector<std::unique_ptr<ReformaImovelGanhoCapital>> reformas;
        // Builds one row and moves it into the vector captured by reference. It may be called only
        // before the vector itself is moved into the collection below.
        auto reforma = [&reformas](const char *ano, const char *mes, double parcela, double coeficiente,
                                   double reducaoParcela, double reducaoFinal) {
            auto r = std::make_unique<ReformaImovelGanhoCapital>();
            r->SetAno(ano);
            r->SetMes(mes);
            r->SetParcela(parcela);
            r->SetCoeficienteCusto(coeficiente);
            r->SetPercentualReducaoParcela(reducaoParcela);
            r->SetPercentualReducaoFinal(reducaoFinal);
            reformas.push_back(std::move(r));
        };
        reforma("1997", "5", 3.01, 3.02, 3.03, 3.04);
        // A second row shows that the collection keeps several items and their order. Its values
        // lie a tenth above those of the first, 3.11 against 3.01, so mixed rows are visible.
        reforma("1998", "6", 3.11, 3.12, 3.13, 3.14);
        bem.SetColecaoReforma(std::make_unique<ColecaoReformaImovelGanhoCapital>(std::move(reformas)));
        std::vector<std::unique_ptr<ReducaoImovelGanhoCapital>> reducoes;
        auto reducao = std::make_unique<ReducaoImovelGanhoCapital>();
        reducao->SetPercentualReducao(4.01);
        reducao->SetReducao(4.02);
        reducao->SetAno("1985");
        reducao->SetParcela(4.03);
        reducao->SetCoeficienteCusto(4.04);
        reducao->SetPassivelReducao(4.05);
        reducoes.push_back(std::move(reducao));
        bem.SetColecaoReducao(std::make_unique<ColecaoReducaoImovelGanhoCapital>(std::move(reducoes)));
        PartesBemGanhoCapital::PreencherMeses(bem);
    }
    // The attributes come first, in the order own fields, operation, identification, the two
    // codes, assessment. The piece that begins with a bracket ends the opening tag, and the child
    // collections follow as Reforma, Reducao and the monthly rows.
    static std::string Gravado()
    {
        return "<Bem CustoPermuta=\"1,01\" FatorReducao60=\"1,02\" ValorReducao60=\"1,03\" "
               "ValorResultadoAposReduc60=\"1,04\" FatorReducao35=\"1,05\" ValorReducao35=\"1,06\" "
               "ValorResultadoAposReduc35=\"1,07\" ValorAplicado=\"1,08\" PercentualAplicado=\"1,09\" "
               "ValorGanhoAposValorAplicado=\"1,1\" ValorImpostoDevidoAposReAplicado=\"1,11\" "
               "TotalReducaoDiferida=\"1,12\" EnderecoLogradouro=\"Rua Á &amp; B\" EnderecoNumero=\"10\" "
               "EnderecoComplemento=\"ap 1\" EnderecoBairro=\"Centro\" EnderecoCEP=\"70000000\" "
               "EnderecoMunicipio=\"Brasília\" EnderecoUF=\"DF\" IndRedAmpliacaoReforma=\"true\" "
               "IndRedAquisParcelada=\"true\" IndPropriedadeOutroImov=\"true\" IndOutraAlienacao=\"true\" "
               "IndUnicoImovel=\"true\" IndFichaReducao=\"true\" IndReducaoUnica=\"true\" Resultado3=\"1,13\""
            + PartesBemGanhoCapital::Operacao() + PartesBemGanhoCapital::Identificacao()
            + " IndReforma=\"S\" IndMP252=\"P\"" + PartesBemGanhoCapital::Apuracao()
            + "><ColecaoReforma>"
              "<Reforma Ano=\"1997\" Mes=\"5\" Parcela=\"3,01\" CoeficienteCusto=\"3,02\" "
              "PercentualReducaoParcela=\"3,03\" PercentualReducaoFinal=\"3,04\"/>"
              "<Reforma Ano=\"1998\" Mes=\"6\" Parcela=\"3,11\" CoeficienteCusto=\"3,12\" "
              "PercentualReducaoParcela=\"3,13\" PercentualReducaoFinal=\"3,14\"/>"
              "</ColecaoReforma><ColecaoReducao>"
              "<Reducao PercentualReducao=\"4,01\" Reducao=\"4,02\" Ano=\"1985\" Parcela=\"4,03\" "
              "CoeficienteCusto=\"4,04\" PassivelReducao=\"4,05\"/>"
              "</ColecaoReducao>"
            + PartesBemGanhoCapital::Meses() + "</Bem>";
    }
};

// Movable goods add no fields of their own here: the sample consists of the shared parts only. A
// change in PartesBemGanhoCapital therefore reaches this family in full, on both the filling and
// the text side.
template<> struct Amostra<ListaBensMoveisGanhoCapitalXML>
{
    static void Preencher(BemMovelGanhoCapital &bem)
    {
        PartesBemGanhoCapital::PreencherOperacao(bem);
        PartesBemGanhoCapital::PreencherIdentificacao(bem);
        PartesBemGanhoCapital::PreencherApuracao(bem);
        PartesBemGanhoCapital::PreencherMeses(bem);
    }
    static std::string Gravado()
    {
        // With no child collection other than the months, the opening tag is closed right after
        // the assessment attributes. The element is named Bem, as for real estate.
        return "<Bem" + PartesBemGanhoCapital::Operacao() + PartesBemGanhoCapital::Identificacao()
            + PartesBemGanhoCapital::Apuracao() + ">" + PartesBemGanhoCapital::Meses() + "</Bem>";
    }
};

template<> struct Amostra<ListaParticipacoesGanhoCapitalXML>
{
    // The own fields come before the shared ones, as they do in the text. PreencherOperacao is
    // absent because this type has neither of those two attributes in its expected text.
    static void Preencher(BemParticipacaoSocietariaGanhoCapital &bem)
    {
        bem.SetCNPJSociedade("33000167000101");
        bem.SetNomeSociedade("Petróleo S.A. & Cia");
        bem.SetCidadeSociedade("Rio de Janeiro");
        bem.SetSiglaUF("RJ");
        bem.SetIndFichaCusto(true);
        bem.SetEspecie("A");
        PartesBemGanhoCapital::PreencherIdentificacao(bem);
        PartesBemGanhoCapital::PreencherApuracao(bem);

        std::vector<std::unique_ptr<PlanilhaApuracaoCusto>> planilha;
        // One row of the cost sheet, with amounts from 5.01 to 5.09 in the order the attributes
        // are written. The item number and the two codes are integers and come out without a
        // comma.
        auto linha = std::make_unique<PlanilhaApuracaoCusto>();
        linha->SetNumeroItem(1);
        linha->SetCodigoEspecie(2);
        linha->SetDataAquisicao(DataHora::Codificar(2000, 5, 5));
        linha->SetCodigoHistorico(3);
        linha->SetQuantidadeEntrada(5.01);
        linha->SetCustoEntrada(5.02);
        linha->SetCoeficienteCusto(5.03);
        linha->SetCustoAtualizado(5.04);
        linha->SetQuantidadeSaida(5.05);
        linha->SetCustoSaida(5.06);
        linha->SetQuantidadeSaldo(5.07);
        linha->SetSaldo(5.08);
        linha->SetSaldoCustoMedioPonderado(5.09);
        planilha.push_back(std::move(linha));
        bem.SetColecaoPACGC(std::make_unique<ColecaoPlanilhaApuracaoCustoGanhoCapital>(std::move(planilha)));

        std::vector<std::unique_ptr<CustoAquisicaoParticipacaoSocietaria>> custos;
        auto custo = std::make_unique<CustoAquisicaoParticipacaoSocietaria>();
        custo->SetCodigoEspecie(4);
        custo->SetDescricaoEspecie("ON & PN");
        // A whole quantity is written as 150, with no decimals, next to a ValorPonderado of 6,01
        // in the same row.
        custo->SetQuantidadeAlienada(150);
        custo->SetValorPonderado(6.01);
        custo->SetValorCusto(1234.5);
        custos.push_back(std::move(custo));
        bem.SetColecaoCAGC(std::make_unique<ColecaoCustoAquisicaoGanhoCapital>(std::move(custos)));
        PartesBemGanhoCapital::PreencherMeses(bem);
    }
    // The element is PS, not Bem. Its collections are expected as PACGC, CAGC and last the monthly
    // rows, each complete with its closing tag, so a row left over or missing inside them would
    // alter the text.
    static std::string Gravado()
    {
        return "<PS CNPJSociedade=\"33000167000101\" NomeSociedade=\"Petróleo S.A. &amp; Cia\" "
               "CidadeSociedade=\"Rio de Janeiro\" SiglaUF=\"RJ\" IndFichaCusto=\"true\" Especie=\"A\""
            + PartesBemGanhoCapital::Identificacao() + PartesBemGanhoCapital::Apuracao()
            + "><ColecaoPACGC>"
              "<PAC NumeroItem=\"1\" CodigoEspecie=\"2\" DataAquisicao=\"05/05/2000\" CodigoHistorico=\"3\" "
              "QuantidadeEntrada=\"5,01\" CustoEntrada=\"5,02\" CoeficienteCusto=\"5,03\" "
              "CustoAtualizado=\"5,04\" "
              "QuantidadeSaida=\"5,05\" CustoSaida=\"5,06\" QuantidadeSaldo=\"5,07\" Saldo=\"5,08\" "
              "SaldoCustoMedioPonderado=\"5,09\"/>"
              "</ColecaoPACGC><ColecaoCAGC>"
              "<CAPS CodigoEspecie=\"4\" DescricaoEspecie=\"ON &amp; PN\" QuantidadeAlienada=\"150\" "
              "ValorPonderado=\"6,01\" ValorCusto=\"1234,5\"/>"
              "</ColecaoCAGC>"
            + PartesBemGanhoCapital::Meses() + "</PS>";
    }
};

} // namespace zirk::teste
