#pragma once

#include "common/FalhaEsperada.h"
#include "model/common/DataHora.h"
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

template<class D> struct Amostra;

template<> struct Amostra<ListaBensXML>
{
    static void Preencher(Bem &bem)
    {
        bem.SetDiscriminacao("Apartamento na Rua Á, nº 10 & garagem <2 vagas>");
        bem.SetCodigo("11");
        bem.SetLocalizacao(Bem::Exterior);
        bem.SetCodigoPais(249);
        bem.SetValorAnoAnterior(1234.5);
        bem.SetValorAnoAtual(99999999999.99);
    }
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
    static std::string Gravado()
    {
        return "<Divida Discriminacao=\"Banco X, CNPJ 11.222.333/0001-81 &amp; &lt;Caixa> &quot;Á&quot;\" "
               "Codigo=\"11\" ValorAnoAnterior=\"0,07\" ValorAnoAtual=\"10000000000\"/>";
    }
};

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
        dependente.SetNome("Ana Souza");
        dependente.SetDataNascimento(DataHora::Codificar(2000, 2, 29));
    }
    // The running key's counter covers the key in use.
    static std::string Gravado()
    {
        return "<Dependentes ultimoNroOrdem=\"1\"><Dependente Codigo=\"21\" ChaveBeneficiario=\"1\" "
               "CPF=\"11144477735\" Nome=\"Ana Souza\" DataNascimento=\"29/02/2000\"/></Dependentes>";
    }
    static void ConferirLido(const Dependente &lido, const IdDeclaracao &)
    {
        EXPECT_EQ(MensagemDaFalha<EErroZirk>([&] { lido.ValidarCPF(CPFDeclarante); }),
                  "Numero de inscrição no CPF do dependente não pode ser o mesmo do declarante")
            << "read with the declarant's CPF";
    }
};

template<> struct Amostra<ListaPagamentosXML>
{
    static void Preencher(Pagamento &pagamento)
    {
        pagamento.SetNome("Escola Á & Cia");
        pagamento.SetChaveDependente(2);
        pagamento.SetCodigo("03");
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
    static std::string ChaveDaLista() { return ListaRendEspecificacoesXML::Chaves().back(); }
    static void Preencher(RendEspecificacao &rendimento)
    {
        rendimento.SetChave(7);
        rendimento.SetNome("Indenização por rescisão & <outros>");
        rendimento.SetValor(99999999999.99);
    }
    static std::string Gravado()
    {
        return "<RendEspecificacao Chave=\"7\" Nome=\"Indenização por rescisão &amp; &lt;outros>\" "
               "Valor=\"99999999999,99\"/>";
    }
};

template<> struct Amostra<ListaRendLucrosDividendosXML>
{
    static std::string ChaveDaLista() { return ListaRendLucrosDividendosXML::Lista; }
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
    static bool ChaveDaLista() { return true; }
    static void Preencher(RendPJ &rendimento)
    {
        rendimento.SetCGCCPF("11.222.333/0001-81");
        rendimento.SetNomeFontePagadora("Indústria Á & Cia <Ltda>");
        rendimento.SetRendimentos(99999999999.99);
        rendimento.SetImpostoRetidoFonte(1234.5);
        rendimento.SetDecimoTerceiro(0.01);
        rendimento.SetPrevidenciaOficial(7.25);
        rendimento.SetEhDependente(true);
        rendimento.SetCpfBeneficiario("111.444.777-35");
    }
    static std::string Gravado()
    {
        return "<Dependente><RendPJ CGCCPF=\"11222333000181\" NomeFontePagadora=\"Indústria Á &amp; Cia "
               "&lt;Ltda>\" RedimentoPJ=\"99999999999,99\" ImpostoRetidoFonte=\"1234,5\" "
               "DecimoTerceiro=\"0,01\" PrevidenciaOficial=\"7,25\" EhDependente=\"true\" "
               "CpfBeneficiario=\"11144477735\"/></Dependente>";
    }
};

template<> struct Amostra<ListaRendimentosPFXML>
{
    static constexpr int Indice = 3;
    static void Preencher(RendimentoPFExterior &mes)
    {
        mes.SetRendPF(1234.5);
        mes.SetRendExterior(0.01);
        mes.SetPrevidenciaOficial(99999999999.99);
        mes.SetDeducaoDependentes(252.72);
        mes.SetPensaoAlimenticia(7);
        mes.SetLivroCaixa(8.5);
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
    static std::string Gravado()
    {
        return "<RendimentoPFExterior Mes=\"12\" RendPF=\"0,99\" RendExterior=\"99999999999,99\" "
               "PrevidenciaOficial=\"1,01\" DeducaoDependentes=\"126,36\" PensaoAlimenticia=\"-0,5\" "
               "LivroCaixa=\"3\" CarneLeao=\"4,75\"/></RendsPFDependente>";
    }
};

template<> struct Amostra<ListaReceitasDespesasARXML>
{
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
    static std::string Gravado()
    {
        return "<DividasAR><DividaAR Discriminacao=\"Banco Á &amp; Cia\" Pais=\"Exterior\" "
               "ContraidaAnoAnterior=\"0,01\" ContraidaAnoAtual=\"1234,5\" PagaAnoAtual=\"-7\"/></DividasAR>";
    }
};

template<> struct Amostra<ListaRebanhoARXML>
{
    static bool ChaveDaLista() { return true; }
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
        for (int m = 0; m < GanhosLiquidosPerdas::QuantidadeMercados; ++m) {
            mes.GetGCComuns().SetValor(GanhosLiquidosPerdas::Mercado(m), m + 0.25);
            mes.GetGCDayTrade().SetValor(GanhosLiquidosPerdas::Mercado(m), -(m + 0.75));
        }
    }
    static std::string Gravado()
    {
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
        return "<RendaVariavelPlanilha Mes=\"3\" ResutadoLiqMes=\"1,5\" ResutadoNegMesAnt=\"-2,5\" "
               "BaseCalculoImposto=\"3,5\" PrejuizoCompensar=\"4,5\" AliquotaImposto=\"0,2\" "
               "ImpostoDevido=\"0,7\" ImpostoPago=\"0,1\"/><RendaVariavelPlanilha Mes=\"4\" "
               "ResutadoLiqMes=\"0\"";
    }
};

} // namespace zirk::teste
