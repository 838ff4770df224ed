/*
 * Checks the import of the capital gains export file, whose lines each end in a check value, into
 * the declaration's properties, movable assets, shares and totals. Registros() builds a whole file
 * from the field layouts, giving each field a value, and keeps the text of its columns. After the
 * import, tables of getters turn the stored objects back into column text, which must equal what
 * was written. Other tests damage, cut or mix the same lines and compare the stored files with the
 * snapshot taken by the constructor. The tests find records by their position in Registros(), so
 * its order is part of what they rely on.
 */
#include "operations/imports/DocumentoZenkTXT.h"
#include "operations/imports/FormatoGanhoCapital.h"
#include "operations/imports/GanhoCapitalCRC.h"
#include "textformat/kit/RegistrosPorCodigo.h"

#include "../FalhasDeDisco.h"
#include "LayoutsExportados.h"
#include "TesteImportacao.h"
#include "base/messages/TMsgErro.h"
#include "base/text/Cp1252.h"
#include "base/text/DataHora.h"
#include "common/FalhaEsperada.h"
#include "model/capitalgains/BemImovelGanhoCapital.h"
#include "model/capitalgains/BemMovelGanhoCapital.h"
#include "model/capitalgains/BemParticipacaoSocietariaGanhoCapital.h"
#include "model/capitalgains/CadastroGanhosCapital.h"
#include "model/capitalgains/ColecaoCalculoPrazoGanhoCapital.h"
#include "model/capitalgains/CustoAquisicaoParticipacaoSocietaria.h"
#include "model/capitalgains/FamiliaGanhosCapital.h"
#include "model/capitalgains/FamiliaRegistrosGanhoCapital.h"
#include "model/capitalgains/ReducaoImovelGanhoCapital.h"
#include "model/capitalgains/ReformaImovelGanhoCapital.h"
#include "model/capitalgains/TransportesGanhoCapital.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <functional>

namespace zirk {
namespace {

using teste::Campo;
using teste::Escrito;
using teste::EscritorRegistros;

// The person whose records are imported; Outro owns the assets stored beforehand and the records
// that must be refused.
const std::string Cpf = "12345678909";
const std::string Outro = "98765432100";

// The line closed by "NR_CONTROLE": five digits the program leaves as zeros, then the weighted sum of
// every character before the last five, written as its last five digits.
std::string Selar(const std::string &corpo)
{
    // The five zeros take part in the sum: each adds its character code, 48, times its weight, so
    // they must be appended before the loop. A sealed line is therefore ten characters longer than
    // its body.
    const std::string antes = corpo + "00000";
    unsigned long long soma = 0;
    int peso = 1;
    // The sum runs over the code page 1252 bytes that reach the file. In UTF-8 an accented letter
    // has two bytes and would shift the weights of all that follows. The unsigned type keeps bytes
    // above 127 positive.
    for (const unsigned char c : Cp1252::DeUtf8(antes)) {
        soma += (c % GanhoCapitalCRC::Modulo) * static_cast<unsigned long long>(peso);
        // The weight goes from 1 to PesoMaximo and then back to 1, since PesoMaximo % PesoMaximo +
        // 1 is 1.
        peso = peso % GanhoCapitalCRC::PesoMaximo + 1;
    }
    const std::string digitos = std::to_string(soma % 100000);
    // The remainder may have fewer than five digits and is padded on the left: 197 becomes 00197.
    return antes + std::string(5 - digitos.size(), '0') + digitos;
}

// The header has 8 + 211 = 219 characters and, unlike the records, no check value. The name of the
// program fills the first eight, which is what the test with another program's header changes.
std::string Cabecalho(const std::string &sistema = "ZENK2006")
{
    return teste::LinhaExportada().Texto(sistema, 8).Texto("2006", 211).Linha();
}

// A value of the model as the file's columns hold it.
template<class T>
using Conferencia = std::pair<const char *, std::function<std::string(const T &, const Campo &)>>;

// Scales the number by the field's decimals and rounds it before comparing, so that the noise of a
// double does not matter: 12.34 in an "N13,2" field becomes 1234 and then 0000000001234. A type
// without a comma has no decimals and is scaled by 1, which lets integer getters use this too.
template<class T, class G> Conferencia<T> Valor(const char *nome, G get)
{
    return {nome, [get](const T &item, const Campo &campo) {
                const double escala = std::pow(10.0, EscritorRegistros::Decimais(campo));
                return EscritorRegistros::Coluna(
                    campo,
                    std::to_string(std::llround(static_cast<double>(std::invoke(get, item)) * escala)));
            }};
}

// Compares with the letter of the column, S for true and N for false; a blank column has already
// been turned into N by Conferir.
template<class T, class G> Conferencia<T> Indicador(const char *nome, G get)
{
    return {nome, [get](const T &item, const Campo &) {
                return std::string(std::invoke(get, item) ? "S" : "N");
            }};
}

// The model's text is padded again to the field's width, with zeros before an N field and blanks
// after the others, so text stored without its padding still equals the columns.
template<class T, class G> Conferencia<T> Texto(const char *nome, G get)
{
    return {nome, [get](const T &item, const Campo &campo) {
                return EscritorRegistros::Coluna(campo, std::string(std::invoke(get, item)));
            }};
}

// Dates are compared as the eight digits of the file, day first: 15 June 2006 is 15062006.
template<class T, class G> Conferencia<T> Data(const char *nome, G get)
{
    return {nome, [get](const T &item, const Campo &) {
                return DataHora::DataParaTextoDDMMAAAA(std::invoke(get, item));
            }};
}

// Compares one stored object with one written record, column by column. The table may name only
// fields of that record's layout: CampoDe throws for another name, so a mistyped one fails the
// test instead of being skipped.
template<class T>
void Conferir(const Escrito &escrito, const T &item, const std::vector<Conferencia<T>> &conferencias)
{
    // Serves only to look up a field by name, so neither its empty CPF nor its check function is
    // used.
    static const EscritorRegistros nenhum(teste::LayoutsGanhoCapital(), "", Selar);
    for (const auto &[nome, valor] : conferencias) {
        const Campo &campo = nenhum.CampoDe(escrito.codigo, nome);
        // An indicator left blank, where it may be, reads as no.
        const std::string &escrita = escrito.colunas.at(nome);
        const std::string esperada = campo.tipo == "I1" && escrita == " " ? "N" : escrita;
        EXPECT_EQ(valor(item, campo), esperada) << escrito.codigo << " " << nome;
    }
}

// The columns that the records "60", "61" and "62" share, whose getters have the same names in the
// three classes. Each test adds the columns of its own kind of asset. VR_RESULTPRAZO stays out
// because a property holds it in GetResultado3 and the other two in GetResultado2.
template<class B> std::vector<Conferencia<B>> DaVenda()
{
    return {
        Texto<B>("NR_ADQUIR", &B::GetCGCCPFAdquirente),
        Texto<B>("NM_ADQUIR", &B::GetNomeAdquirente),
        Indicador<B>("IN_PRAZO", &B::GetIndAlienacaoPrazo),
        Valor<B>("VR_CUSTO", &B::GetCusto),
        Valor<B>("VR_RESULTVISTA", &B::GetResultado1),
        Valor<B>("VR_GANHODECAPITAL", &B::GetGanhoCapital),
        Valor<B>("VR_IMPOSTODEVIDO", &B::GetImpostoDevido),
        Valor<B>("VR_ISENTO", &B::GetIsento),
        Valor<B>("VR_EXCLUSIVO", &B::GetExclusivo),
        Indicador<B>("IN_PEQUENOVALOR", &B::GetIndBemIsentoPeqValor),
        Indicador<B>("IN_FICHAIDENT", &B::GetIndFichaIdentif),
        Indicador<B>("IN_FICHAAPURACAO", &B::GetIndFichaApuracao),
        Indicador<B>("IN_FICHAPRAZO", &B::GetIndFichaPrazo),
        Indicador<B>("IN_FICHACALCULO", &B::GetIndFichaCalculo),
        Indicador<B>("IN_BAIXO", &B::GetIndConjuntoBensBaixoVlr),
    };
}

// The columns of a record "64", compared with the row of its month; the property and share tests
// both use it.
std::vector<Conferencia<CalculoPrazoGanhoCapital>> DoPrazo()
{
    using P = CalculoPrazoGanhoCapital;
    return {Valor<P>("VR_RECEB", &P::GetRecebido),
            Valor<P>("PC_DIFER", &P::GetPercentDiferimento),
            Valor<P>("VR_IMPPAGO", &P::GetImpostoPago),
            Valor<P>("VR_GANHO", &P::GetGanhoCapital),
            Valor<P>("VR_IMPDEV", &P::GetImpostoDevido),
            Valor<P>("VR_IMP_RENDA_FONTE", &P::GetImpostoRendaFonte),
            Valor<P>("VR_IMP_DEV_APOS_COMP", &P::GetImpostoAposComp),
            Valor<P>("VR_APLICA", &P::GetAplicado),
            Valor<P>("PC_APLICA", &P::GetPercentAplica),
            Valor<P>("VR_GANHOAPOSAPLICA", &P::GetGanhoAposAplica),
            Valor<P>("VR_IMPDEVAPLICA", &P::GetImpDevAplica)};
}

class ImportacaoGanhoCapitalTest : public teste::TesteImportacao
{
protected:
    // The highest number is neither the last one nor the count: going on from the last would give
    // 3, and from the count 4, which is taken. Only going on from the maximum gives 5. The
    // snapshot follows the save, so it holds these three properties.
    ImportacaoGanhoCapitalTest()
    {
        // Properties of another person numbered 1, 4 and 2: the imported ones go on from 5.
        for (int numero : {1, 4, 2}) {
            auto bem = std::make_unique<BemImovelGanhoCapital>();
            bem->SetCPFContribuinte(Outro);
            bem->SetNumeroItem(numero);
            bem->SetDescricaoBem("CASA " + std::to_string(numero));
            fachada->Cadastro<CadastroGanhosCapital>().IncluirBemImovel(a, std::move(bem));
        }
        fachada->Cadastro<CadastroGanhosCapital>().SalvarBensImoveis(a);
        GuardarAntes();
    }

    // A whole file: two properties (deferred and single reduction), a movable asset and shares, with
    // their parts and a few that belong to none.
    std::vector<Escrito> Registros()
    {
        // A new writer on each call starts its counter at zero, so two calls give the same lines
        // character by character. The tests that import the file twice need this.
        EscritorRegistros e(teste::LayoutsGanhoCapital(), Cpf, Selar);
        // Positions count from 0: the totals are 0, the properties 1 and 2, the movable asset 3,
        // the shares 4, the assessments 5 and 6, the instalments 7 to 10, the costs 11 and 12, the
        // reductions 13 to 15 and the improvements 16 and 17. CD_NATUR ties a "63" or "64" to a
        // property with 1, to a movable asset with 2 and to shares with 3. A record added in the
        // middle moves the positions used by the tests.
        return {
            e.Registro("16"),
            e.Registro("60",
                       {{"NR_ITEM", "1"}, {"IN_PERCENTUNICO", "N"}, {"IN_REFORMA", "S"}, {"IN_MP252", "M"}}),
            e.Registro("60",
                       {{"NR_ITEM", "2"}, {"IN_PERCENTUNICO", "S"}, {"IN_REFORMA", "N"}, {"IN_BAIXO", " "}}),
            e.Registro("61", {{"NR_ITEM", "1"}}),
            e.Registro("62", {{"NR_ITEM", "1"}, {"IN_ESPECIE", "A"}, {"IN_PEQUENOVALOR", " "}}),
            e.Registro("63", {{"CD_NATUR", "1"}, {"NR_ITEM", "1"}}),
            e.Registro("63", {{"CD_NATUR", "2"}, {"NR_ITEM", "1"}, {"VR_IMPOSTO", "0"}}),
            e.Registro("64", {{"CD_NATUR", "1"}, {"NR_ITEM", "1"}, {"NR_MES", "3"}}),
            e.Registro("64", {{"CD_NATUR", "1"}, {"NR_ITEM", "1"}, {"NR_MES", "13"}}),
            e.Registro("64", {{"CD_NATUR", "3"}, {"NR_ITEM", "1"}, {"NR_MES", "5"}}),
            e.Registro("64", {{"CD_NATUR", "3"}, {"NR_ITEM", "1"}, {"NR_MES", "5"}}),
            e.Registro("65", {{"NR_ITEM", "1"}, {"CD_ESPECIE", "2"}}),
            e.Registro("65", {{"NR_ITEM", "1"}, {"CD_ESPECIE", "7"}}),
            e.Registro("66", {{"NR_ITEM", "1"}}),
            e.Registro("66", {{"NR_ITEM", "1"}}),
            e.Registro("66", {{"NR_ITEM", "2"}}),
            e.Registro("68", {{"NR_ITEM", "1"}, {"NR_MES", "7"}}),
            e.Registro("68", {{"NR_ITEM", "2"}, {"NR_MES", "8"}}),
        };
    }

    // The header takes index 0, so record i of the list is line i + 1.
    static std::vector<std::string> Linhas(const std::vector<Escrito> &registros)
    {
        std::vector<std::string> linhas {Cabecalho()};
        for (const Escrito &registro : registros)
            linhas.push_back(registro.linha);
        return linhas;
    }

    void Importar(const std::vector<std::string> &linhas)
    {
        TesteImportacao::Importar(FormatoGanhoCapital(), Exportado("12345678.ge6", linhas));
    }

    // Leaves out the constructor's three properties, which belong to Outro. The pointers are
    // borrowed from the list that was read and must not be deleted.
    std::vector<BemImovelGanhoCapital *> Imoveis()
    {
        std::vector<BemImovelGanhoCapital *> bens;
        const auto lidos = Relido().Cadastro<CadastroGanhosCapital>().RecuperarBensImoveis(a);
        for (int i = 0; i < lidos->Quantidade(); ++i)
            if (lidos->GetItem(i)->GetCPFContribuinte() == Cpf)
                bens.push_back(lidos->GetItem(i));
        return bens;
    }
};

TEST_F(ImportacaoGanhoCapitalTest, EveryFieldOfThePropertiesReachesTheFiles)
{
    const std::vector<Escrito> r = Registros();
    Importar(Linhas(r));

    using B = BemImovelGanhoCapital;
    // Starts from the columns shared by all assets and adds those that only a property has; the
    // same table then serves both properties.
    std::vector<Conferencia<B>> conferencias = DaVenda<B>();
    const std::vector<Conferencia<B>> proprias {
        Texto<B>("TX_BEM", &B::GetDescricaoBem),
        Texto<B>("TX_OPER", &B::GetDescricaoOperacao),
        Texto<B>("NM_LOGRA", &B::GetEnderecoLogradouro),
        Texto<B>("NR_NUMERO", &B::GetEnderecoNumero),
        Texto<B>("NM_COMPLEM", &B::GetEnderecoComplemento),
        Texto<B>("NM_BAIRRO", &B::GetEnderecoBairro),
        Texto<B>("NR_CEP", &B::GetEnderecoCEP),
        Texto<B>("NM_MUNICIP", &B::GetEnderecoMunicipio),
        Texto<B>("SG_UF", &B::GetEnderecoUF),
        Indicador<B>("IN_P1", &B::GetIndRedAmpliacaoReforma),
        Indicador<B>("IN_P2", &B::GetIndRedAquisParcelada),
        Indicador<B>("IN_OUTRIMO", &B::GetIndPropriedadeOutroImov),
        Indicador<B>("IN_OUTRALI", &B::GetIndOutraAlienacao),
        Indicador<B>("IN_PERCENTUNICO", &B::GetIndReducaoUnica),
        Valor<B>("VR_RESULTREDUZIDO", &B::GetResultado2),
        Valor<B>("VR_RESULTPRAZO", &B::GetResultado3),
        Indicador<B>("IN_UNICOIMOVEL", &B::GetIndUnicoImovel),
        Indicador<B>("IN_FICHAREDUCAO", &B::GetIndFichaReducao),
        Valor<B>("VR_REDUCAO", &B::GetTotalReducaoDiferida),
        Texto<B>("IN_REFORMA", &B::GetIndReforma),
        Texto<B>("IN_MP252", &B::GetIndMP252),
        Valor<B>("FT_REDUCMP60", &B::GetFatorReducao60),
        Valor<B>("VR_REDUCMP60", &B::GetValorReducao60),
        Valor<B>("VR_RESULTREDMP60", &B::GetValorResultadoAposReduc60),
        Valor<B>("FT_REDUCMP35", &B::GetFatorReducao35),
        Valor<B>("VR_REDUCMP35", &B::GetValorReducao35),
        Valor<B>("VR_RESULTREDMP35", &B::GetValorResultadoAposReduc35),
        Valor<B>("PC_APLICA", &B::GetPercentualAplicado),
        Valor<B>("VR_GANHOAPOSAPLICA", &B::GetValorGanhoAposValorAplicado),
        Valor<B>("VR_IMPDEVAPLICA", &B::GetValorImpostoDevidoAposReAplicado),
    };
    conferencias.insert(conferencias.end(), proprias.begin(), proprias.end());

    const auto imoveis = Imoveis();
    // Checked with ASSERT, since the lines below index the vector and would read past its end if
    // one were missing.
    ASSERT_EQ(imoveis.size(), 2u);
    // The first property: the record "60", its assessment, its deferred reductions and improvements.
    const B &diferida = *imoveis[0];
    // The property is put together from several records: "60" gives most of its fields, while the
    // dates, the sale value and the tax paid come from the "63" of nature 1 at position 5.
    Conferir(r[1], diferida, conferencias);
    Conferir<B>(r[5], diferida,
                {Data<B>("DT_AQUIS", &B::GetDataAquisicao), Data<B>("DT_ALIEN", &B::GetDataAlienacao),
                 Valor<B>("VR_ALIEN", &B::GetAlienacao), Valor<B>("VR_IMPOSTO", &B::GetImpostoPago),
                 Valor<B>("VR_CUSTPERMUTA", &B::GetCustoPermuta),
                 Valor<B>("VR_APLICA", &B::GetValorAplicado)});
    using R = ReducaoImovelGanhoCapital;
    const auto &reducoes = diferida.GetColecaoReducao().GetLista();
    // Records 13 and 14 name item 1 and become its two reductions, in file order; record 15 names
    // item 2 and must not turn up here.
    ASSERT_EQ(reducoes.size(), 2u);
    for (size_t i = 0; i < 2; ++i)
        Conferir<R>(r[13 + i], *reducoes[i],
                    {Texto<R>("NR_ANO", &R::GetAno), Valor<R>("VR_PARCELA", &R::GetParcela),
                     Valor<R>("PC_COEF", &R::GetCoeficienteCusto),
                     Valor<R>("VR_PASRED", &R::GetPassivelReducao),
                     Valor<R>("PC_REDUC", &R::GetPercentualReducao), Valor<R>("VR_REDUC", &R::GetReducao)});
    using F = ReformaImovelGanhoCapital;
    const auto &reformas = diferida.GetColecaoReforma().GetLista();
    // Only record 16 names this property; 17 names the second one.
    ASSERT_EQ(reformas.size(), 1u);
    Conferir<F>(r[16], *reformas[0],
                {Texto<F>("NR_ANO", &F::GetAno), Texto<F>("NR_MES", &F::GetMes),
                 Valor<F>("VR_PARCELA", &F::GetParcela), Valor<F>("PC_PARC", &F::GetCoeficienteCusto),
                 Valor<F>("PC_RED_PAR", &F::GetPercentualReducaoParcela),
                 Valor<F>("PC_REDUC", &F::GetPercentualReducaoFinal)});
    // The row is fetched by month: record 7 has NR_MES 3.
    Conferir(r[7], *diferida.GetColecaoCPGC().GetItem(3), DoPrazo());

    // The second: one reduction of the record's own percentage and amount, though a "66" names it; no
    // improvements; a blank low-value indicator is no.
    const B &unica = *imoveis[1];
    Conferir(r[2], unica, conferencias);
    // IN_PERCENTUNICO is S, so the only reduction is made from the "60" itself, its percentage
    // from VR_REDUNICO and its amount from VR_REDUCAO. Record 15 adds nothing. Record 17 is left
    // out as well, because IN_REFORMA is N.
    ASSERT_EQ(unica.GetColecaoReducao().Quantidade(), 1);
    Conferir<R>(r[2], *unica.GetColecaoReducao().Primeiro(),
                {Valor<R>("VR_REDUNICO", &R::GetPercentualReducao), Valor<R>("VR_REDUCAO", &R::GetReducao)});
    EXPECT_EQ(unica.GetColecaoReforma().Quantidade(), 0);
}

TEST_F(ImportacaoGanhoCapitalTest, EveryFieldOfTheMovableAssetTheSharesAndTheTotalsReachesTheFiles)
{
    const std::vector<Escrito> r = Registros();
    Importar(Linhas(r));

    using M = BemMovelGanhoCapital;
    // A movable asset keeps its tax in the "61" record, so VR_IMPOSTOPAGO is part of this table,
    // which is compared after the assessment has also been read.
    std::vector<Conferencia<M>> doMovel = DaVenda<M>();
    doMovel.insert(doMovel.end(),
                   {Texto<M>("TX_BEM", &M::GetDescricaoBem), Texto<M>("TX_OPER", &M::GetDescricaoOperacao),
                    Valor<M>("VR_RESULTPRAZO", &M::GetResultado2),
                    Valor<M>("VR_IMPOSTOPAGO", &M::GetImpostoPago)});
    const auto moveis = Relido().Cadastro<CadastroGanhosCapital>().RecuperarBensMoveis(a);
    ASSERT_EQ(moveis->Quantidade(), 1);
    const M &movel = *moveis->GetItem(0);
    Conferir(r[3], movel, doMovel);
    // Its assessment without tax keeps the tax of the record "61".
    Conferir<M>(r[6], movel,
                {Data<M>("DT_AQUIS", &M::GetDataAquisicao), Data<M>("DT_ALIEN", &M::GetDataAlienacao),
                 Valor<M>("VR_ALIEN", &M::GetAlienacao)});
    // Numbers run apart for each kind of asset: the stored properties go up to 4, but no movable
    // asset was there before.
    EXPECT_EQ(movel.GetNumeroItem(), 1);

    using P = BemParticipacaoSocietariaGanhoCapital;
    std::vector<Conferencia<P>> daParticipacao = DaVenda<P>();
    // Shares take their sale date and value from their own record "62"; the file has no "63" of
    // nature 3.
    daParticipacao.insert(
        daParticipacao.end(),
        {Texto<P>("NR_SOC", &P::GetCNPJSociedade), Texto<P>("NM_SOC", &P::GetNomeSociedade),
         Texto<P>("NM_CIDADE", &P::GetCidadeSociedade), Texto<P>("SG_UF", &P::GetSiglaUF),
         Data<P>("DT_ALIEN", &P::GetDataAlienacao), Valor<P>("VR_ALIEN", &P::GetAlienacao),
         Valor<P>("VR_RESULTPRAZO", &P::GetResultado2), Indicador<P>("IN_FICHACUSTO", &P::GetIndFichaCusto),
         Texto<P>("IN_ESPECIE", &P::GetEspecie), Valor<P>("VR_IMPOSTOPAGO", &P::GetImpostoPago)});
    const auto participacoes = Relido().Cadastro<CadastroGanhosCapital>().RecuperarParticipacoes(a);
    ASSERT_EQ(participacoes->Quantidade(), 1);
    const P &participacao = *participacoes->GetItem(0);
    Conferir(r[4], participacao, daParticipacao);
    using K = CustoAquisicaoParticipacaoSocietaria;
    const auto &custos = participacao.GetColecaoCAGC().GetLista();
    // Both costs are kept, even the one of species 7, for which there is no description. Species 2
    // is described from its code, as the file carries no text for it.
    ASSERT_EQ(custos.size(), 2u);
    Conferir<K>(r[11], *custos[0],
                {Valor<K>("CD_ESPECIE", &K::GetCodigoEspecie),
                 Valor<K>("QT_ALIEN", &K::GetQuantidadeAlienada),
                 Valor<K>("VR_PONDER", &K::GetValorPonderado), Valor<K>("VR_CUSTO", &K::GetValorCusto)});
    EXPECT_EQ(custos[0]->GetDescricaoEspecie(), "Ação ordinária nominativa");
    EXPECT_EQ(custos[1]->GetDescricaoEspecie(), "");
    // Two records of May: the later one is the month's row; both count in the totals.
    Conferir(r[10], *participacao.GetColecaoCPGC().GetItem(5), DoPrazo());

    using T = TransportesGanhoCapital;
    const auto transportes = Relido().Cadastro<CadastroGanhosCapital>().RecuperarItensTransporte(a);
    ASSERT_EQ(transportes.size(), 1u);
    // The totals come from the single "16" record as written; they are not expected to equal sums
    // of the imported assets.
    Conferir<T>(
        r[0], *transportes[0],
        {Valor<T>("VR_EXCLUSIVO", &T::GetTotalExclusivo), Valor<T>("VR_PEQUENO", &T::GetTotalPequenoValor),
         Valor<T>("VR_UNICOIMOVEL", &T::GetTotalUnicoImovel), Valor<T>("VR_REDUCAO", &T::GetTotalReducao),
         Valor<T>("VR_IMPOSTOPAGO", &T::GetTotalImpostoPago)});
    EXPECT_EQ(transportes[0]->GetCPFContribuinte(), Cpf);
}

TEST_F(ImportacaoGanhoCapitalTest, InstalmentsCountInTheTotalsEvenOutsideTheYearAndOfTheirNatureOnly)
{
    const std::vector<Escrito> r = Registros();
    Importar(Linhas(r));

    // Turns the digits of a column back into an amount: 0000000001234 is 12.34. The division by
    // 100 fits only fields with two decimals.
    const auto valor = [&](size_t i, const char *campo) {
        return std::stod(r[i].colunas.at(campo)) / 100;
    };
    // The reference stays good after the temporary vector is gone, because the vector holds only
    // pointers to the properties.
    const BemImovelGanhoCapital &imovel = *Imoveis()[0];
    // Months 3 and 13 of the property; May of the shares is not its.
    EXPECT_NEAR(imovel.GetTotalRecebidoPrazo(), valor(7, "VR_RECEB") + valor(8, "VR_RECEB"), 1e-6);
    EXPECT_NEAR(imovel.GetImpostoRendaFonte(),
                valor(7, "VR_IMP_RENDA_FONTE") + valor(8, "VR_IMP_RENDA_FONTE"), 1e-6);
    // Month 5 has instalments only under nature 3, so the property's row for May must be empty
    // although its item number, 1, is the same.
    EXPECT_DOUBLE_EQ(imovel.GetColecaoCPGC().GetItem(5)->GetRecebido(), 0.0);
    const auto participacao = Relido().Cadastro<CadastroGanhosCapital>().RecuperarParticipacoes(a);
    // The two instalments of May share one row, where the later replaces the earlier, yet the
    // total adds both.
    EXPECT_NEAR(participacao->GetItem(0)->GetImpostoAposComp(),
                valor(9, "VR_IMP_DEV_APOS_COMP") + valor(10, "VR_IMP_DEV_APOS_COMP"), 1e-6);
}

TEST_F(ImportacaoGanhoCapitalTest, ThePersonsAssetsAreNumberedAfterEveryonesAndReplacedByASecondImport)
{
    // The second import must first remove what the first one brought, or the person would have
    // four properties.
    Importar(Linhas(Registros()));
    Importar(Linhas(Registros()));

    const auto imoveis = Relido().Cadastro<CadastroGanhosCapital>().RecuperarBensImoveis(a);
    // Three properties of Outro and two imported ones. The imported ones take 5 and 6 again after
    // the second import, not 7 and 8, so the replaced ones do not count for the numbering.
    ASSERT_EQ(imoveis->Quantidade(), 5);
    EXPECT_EQ(Imoveis()[0]->GetNumeroItem(), 5);
    EXPECT_EQ(Imoveis()[1]->GetNumeroItem(), 6);
    EXPECT_EQ(Relido().Cadastro<CadastroGanhosCapital>().RecuperarItensTransporte(a).size(), 1u);
}

TEST_F(ImportacaoGanhoCapitalTest, ADamagedFileLeavesTheStoredFilesAsTheyWereAndSaysWhy)
{
    const std::vector<Escrito> r = Registros();
    const std::string corrompido = DocumentoZenkTXT::Corrompido;
    // Drops the ten characters that Selar added, five zeros and five check digits, so that a
    // changed body can be sealed again.
    const auto corpo = [&](size_t i) {
        return r[i].linha.substr(0, r[i].linha.size() - 10);
    };
    // Puts the given line in the place of record i; the 1 added is for the header.
    const auto com = [&](size_t i, const std::string &linha) {
        std::vector<std::string> linhas = Linhas(r);
        linhas[i + 1] = linha;
        return linhas;
    };
    // The text changes but the old check value stays, so the sum no longer matches. The choice
    // between A and B makes sure that the character really differs.
    std::string trocada = r[3].linha;
    trocada[20] = trocada[20] == 'A' ? 'B' : 'A';
    // The seventh character from the end is one of the five zeros, which shows that they are
    // covered by the sum too.
    std::string noControle = r[5].linha;
    noControle[noControle.size() - 7] = noControle[noControle.size() - 7] == '1' ? '2' : '1';
    std::string movelSemBaixo = corpo(3);
    // This line and the one with a blank value are sealed again after the change, so they pass the
    // check value and are refused only when the field is read.
    movelSemBaixo[366] = ' ';
    std::string semValor = corpo(5);
    semValor.replace(32, 13, std::string(13, ' '));
    std::vector<std::string> outroPrograma = Linhas(r);
    outroPrograma[0] = Cabecalho("TALV2006");
    std::vector<std::string> semCabecalho = Linhas(r);
    semCabecalho.erase(semCabecalho.begin());
    std::vector<std::string> desconhecido = Linhas(r);
    // The sealed line has 13 + 10 = 23 characters. The first 17 keep the body and four zeros, and
    // the added 9 makes the ending 00009, which is not the sum of what comes before. Even a record
    // of unknown code must have a right check value.
    desconhecido.push_back(Selar("99" + Cpf).substr(0, 17) + "9");
    std::vector<std::string> curtissima = Linhas(r);
    // The line is shorter than a check value, and even than a code, so the message shows the
    // single character as the code.
    curtissima.push_back("6");
    // A quantity of shares the model's integer cannot hold.
    const std::string quantidadeEnorme
        = EscritorRegistros(teste::LayoutsGanhoCapital(), Cpf, Selar)
              .Registro("65", {{"NR_ITEM", "1"}, {"CD_ESPECIE", "2"}, {"QT_ALIEN", "9999999999"}})
              .linha;
    struct Caso
    {
        const char *dano;
        std::vector<std::string> linhas;
        std::string mensagem;
    };
    // Lines whose check value no longer matches give the message of corruption with the record's
    // code. Those sealed again reach the later checks, of the length, blank fields and ranges. The
    // short line is sealed after the cut for that reason: otherwise the sum would refuse it before
    // its length did.
    const std::vector<Caso> casos {
        {"linha curta", com(5, Selar(corpo(5).substr(0, corpo(5).size() - 1))),
         "Tamanho da linha (106) diferente do tamanho do registro 63 (107)."},
        {"caractere trocado", com(3, trocada), corrompido + "61."},
        {"controle trocado", com(5, noControle), corrompido + "63."},
        {"cabeçalho de outro programa", outroPrograma, DocumentoZenkTXT::SistemaInvalido},
        {"sem cabeçalho", semCabecalho, DocumentoZenkTXT::SistemaInvalido},
        {"registro desconhecido sem controle", desconhecido, corrompido + "99."},
        {"linha menor que o valor de controle", curtissima, corrompido + "6."},
        {"valor em branco", com(5, Selar(semValor)), "Campo VR_ALIEN (numérico) em branco."},
        {"bem móvel sem indicador de baixo valor", com(3, Selar(movelSemBaixo)),
         "Erro acessando campo tipo I como booleano - conteúdo =  "},
        {"quantidade maior que um inteiro", com(11, quantidadeEnorme),
         "Valor 9999999999 fora da faixa no campo QT_ALIEN do registro 65."},
    };
    // The files must equal the snapshot after each case, so a case that changed them would also
    // show in those that follow.
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.dano);
        EXPECT_EQ(teste::MensagemDaFalha<EInvalido>([&] { Importar(caso.linhas); }), caso.mensagem);
        EXPECT_EQ(Arquivos(), antes);
    }
}

// A file cut anywhere in its header is refused with the format's own message and changes nothing; one
// that ends with its header brings nothing, and the other person's assets stay.
TEST_F(ImportacaoGanhoCapitalTest, AFileCutInItsHeaderIsRefusedAndOneEndingWithItBringsNothing)
{
    ImportarCortesDoCabecalho(
        FormatoGanhoCapital(), "12345678.ge6", Linhas(Registros()), "ZE", Cabecalho().size(), [&] {
            // The person has no asset, and the three that remain are those the constructor stored
            // for Outro.
            EXPECT_TRUE(Imoveis().empty());
            EXPECT_EQ(Relido().Cadastro<CadastroGanhosCapital>().RecuperarBensImoveis(a)->Quantidade(), 3);
        });
}

// The person's totals are one record among the others: a file without them brings what it holds.
TEST_F(ImportacaoGanhoCapitalTest, AFileWithoutThePersonsTotalsBringsTheRecordsItHolds)
{
    std::vector<Escrito> registros = Registros();
    // The "16" record is the first one. From here on the positions are one lower than in
    // Registros(), so nothing below uses them.
    registros.erase(registros.begin());
    Importar(Linhas(registros));

    EXPECT_EQ(Imoveis().size(), 2u);
    EXPECT_TRUE(Relido().Cadastro<CadastroGanhosCapital>().RecuperarItensTransporte(a).empty());
}

// A record of another person, whatever its code, refuses the whole file: importing it twice could
// not replace what the first import brought.
TEST_F(ImportacaoGanhoCapitalTest, ARecordOfAnotherPersonRefusesTheFile)
{
    EscritorRegistros outro(teste::LayoutsGanhoCapital(), Outro, Selar);
    for (const char *codigo : {"16", "60", "61", "62", "63", "64", "65", "66", "68"}) {
        SCOPED_TRACE(codigo);
        std::vector<std::string> linhas = Linhas(Registros());
        // The same two fixed values serve all nine codes: the writer looks up only the names found
        // in the record's layout and ignores the rest. The foreign record comes last, after a
        // complete file of the right person, so the refusal must also undo or hold back what was
        // read before it.
        linhas.push_back(outro.Registro(codigo, {{"NR_ITEM", "1"}, {"CD_NATUR", "1"}}).linha);
        // The second round shows that the first refusal left nothing behind that would let the
        // file in.
        for (int vez = 0; vez < 2; ++vez) {
            EXPECT_EQ(teste::MensagemDaFalha<EInvalido>([&] { Importar(linhas); }),
                      TMsgErro::FmtMsgErr(RegistrosPorCodigo::OutraPessoa, {codigo, Outro, "12345678.ge6"}));
            EXPECT_EQ(Arquivos(), antes);
        }
    }
}

// Imported twice, a file of one person leaves the stored files as the first import left them.
TEST_F(ImportacaoGanhoCapitalTest, ImportingAFileTwiceChangesNothingTheSecondTime)
{
    Importar(Linhas(Registros()));
    // Taken after the first import, not from the constructor's snapshot, because the first import
    // does change the files.
    const std::vector<std::string> primeira = Arquivos();
    Importar(Linhas(Registros()));
    EXPECT_EQ(Arquivos(), primeira);
}

TEST_F(ImportacaoGanhoCapitalTest, AnUnknownRecordWithItsCheckValueIsLeftAside)
{
    std::vector<std::string> linhas = Linhas(Registros());
    // The check value is right here, unlike in the damaged "99" line, so the unknown code alone
    // does not refuse the file.
    linhas.push_back(Selar("99" + Cpf + "QUALQUER COISA"));
    Importar(linhas);

    EXPECT_EQ(Imoveis().size(), 2u);
}

TEST(GanhoCapitalCRCTest, TheSumKeepsItsLastFiveDigitsOrIsPaddedToFive)
{
    // A short number gets zeros on the left and a long one loses its leading digits: 654321 keeps
    // 54321.
    EXPECT_EQ(GanhoCapitalCRC::CompletarZeros(123, 5), "00123");
    EXPECT_EQ(GanhoCapitalCRC::CompletarZeros(654321, 5), "54321");
    EXPECT_EQ(GanhoCapitalCRC::CompletarZeros(12345, 5), "12345");
    // "A" is 65: weight 1, then "B" 66 with weight 2.
    EXPECT_EQ(GanhoCapitalCRC::CalcularCrcLinha("AB"), "00197");
}

TEST_F(ImportacaoGanhoCapitalTest, TheMasksAreTheFilesOfTheHolderAndOfEachDependant)
{
    // The copy changes only the CPF, and the list is expected to hold just the holder's mask, made
    // of the first eight digits of 11122233344.
    IdDeclaracao id = a;
    id.SetCPF("11122233344");
    EXPECT_EQ(FormatoGanhoCapital().Mascaras(*fachada, id), std::vector<std::string> {"11122233.ge6"});
}

// A disk that fills at any write of the import leaves the stored files as they were, and nothing else.
TEST_F(ImportacaoGanhoCapitalTest, ADiskThatFillsAtAnyWriteChangesNothing)
{
    // The lines are built once outside the action, so every attempt imports the same file.
    const std::vector<std::string> linhas = Linhas(Registros());
    teste::FalhasDeDisco falhas(ambiente);
    // The count must be above zero, or no write would have failed and the test would have tried
    // nothing. The two properties found afterwards show that the import was completed once the
    // failures were over.
    EXPECT_GT(falhas.FalharCadaEscrita(teste::FalhasDeDisco::Lancando([&] { Importar(linhas); })), 0);
    EXPECT_EQ(Imoveis().size(), 2u);
}

// A kill at any step of the import leaves the declaration as it was or as the whole import leaves it.
TEST_F(ImportacaoGanhoCapitalTest, AKillAtAnyStepLeavesOneWholeDeclaration)
{
    const std::vector<std::string> linhas = Linhas(Registros());
    teste::FalhasDeDisco falhas(ambiente);
    // As with the failing writes, a count of zero would mean that the import was never stopped at
    // a step.
    EXPECT_GT(falhas.PararEmCadaPasso(teste::FalhasDeDisco::Lancando([&] { Importar(linhas); })), 0);
}

} // namespace
} // namespace zirk
