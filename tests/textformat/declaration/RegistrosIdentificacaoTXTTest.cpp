/*
 * Checks that the records of the declarant, the spouse and the estate's executor hold the expected
 * columns, and that reading them gives back what was set. A test fills the in-memory declaration
 * inherited by the fixture, generates a record list from it, and then either compares single
 * columns through Campo or passes the list through PelaLinha and reads it into new objects. The
 * same content is also read as last year's declaration, which uses separate readers for the
 * declarant and the spouse. The two sides differ on purpose in places: text comes back normalised,
 * and some values are dropped, completed or replaced by a rule of the writer or the reader.
 * Setters must run before the record is generated, since the list is what the readers see.
 */
#include "textformat/declaration/FabricaDeclaracaoCentralTXT.h"

#include "../DeclaracaoEmMemoria.h"
#include "common/FalhaEsperada.h"
#include "model/common/ClasseNumeroRecibo.h"
#include "model/common/Excecoes.h"
#include "model/common/Formatador.h"
#include "model/declaration/InformacoesBancarias.h"
#include "model/declaration/Inventariante.h"
#include "textformat/declaration/RegistrosIdentificacaoTXT.h"
#include "textformat/kit/DocumentoTXT.h"

#include <gtest/gtest.h>

namespace zirk {
namespace {

using Fabrica = FabricaDeclaracaoCentralTXT;
using teste::Campo;
using teste::PelaLinha;

// The declaration is a base class, so test bodies reach completa, simplificada and Declarante()
// directly. GoogleTest builds a new fixture object for each test, so what one test sets does not
// reach the next.
class RegistrosIdentificacaoTXTTest : public ::testing::Test, protected teste::DeclaracaoEmMemoria
{
protected:
    // A declarant abroad with every field of the address given.
    void MudarParaExterior()
    {
        Endereco &endereco = Declarante().GetEndereco();
        endereco.SetTipoEndereco(Endereco::NoExterior);
        endereco.SetCidade("Lisboa");
        endereco.SetCodigoExterior("123");
        endereco.SetCodigoPais("351");
        // Nine characters with a hyphen and a letter, so a reader or writer that kept digits
        // alone, or cut at eight, would be noticed.
        endereco.SetCEP("1000-001A");
    }

    // What a restored declaration reads from a file written from this one.
    struct Restaurada
    {
        // The flag picks between two separate paths. Last year's path fills contribuinte and
        // returns, leaving outra as it was built; this year's path fills both members.
        explicit Restaurada(const ListaRegistros &registros, bool anoAnterior = false)
        {
            // The address is put in place before either reader runs, and it belongs to this
            // Contribuinte, so nothing compared later can come from the source declarant's
            // address.
            contribuinte.SetEndereco(std::make_unique<Endereco>());
            if (anoAnterior) {
                Fabrica::LerContribuinteExercicioAnterior(
                    *PelaLinha(registros, DocumentoTXT::TipoDeclaracaoAnterior), contribuinte);
                return;
            }
            // One reread list serves the three readers, each of which takes its own part of the
            // declarant's record.
            auto relidos = PelaLinha(registros);
            Fabrica::LerContribuinte(*relidos, contribuinte);
            Fabrica::LerDadosDeclaracao(*relidos, outra.completa);
            Fabrica::LerInformacoesBancarias(*relidos, outra.completa);
        }
        // Separate from the declarant inside outra: LerContribuinte fills this object, while the
        // answers and the bank data go to outra.completa. Tests must look for each value on the
        // right side.
        Contribuinte contribuinte;
        teste::DeclaracaoEmMemoria outra;
    };
};

TEST_F(RegistrosIdentificacaoTXTTest, DeclaranteCampoACampo)
{
    Endereco &endereco = Declarante().GetEndereco();
    endereco.SetComplemento("Apto 12");
    endereco.SetDDDFone("11");
    endereco.SetNumeroFone("55551234");
    InformacoesBancarias &banco = completa.GetInformacoesBancarias();
    banco.SetCodigoBanco("001");
    banco.SetCodigoAgencia("1234");
    banco.SetDVAgencia("5");
    banco.SetContaCorrente("987654");
    banco.SetDVContaCorrente("X");
    banco.SetDebitoAutomatico(true);
    completa.SetMudancaEndereco(1);
    // The rectifying answer has to be 1 for the replaced receipt set on the next line to appear in
    // NR_RECIBO_ORIG; with 255 that column stays empty even though the number is set.
    completa.SetRetificadora(1);
    completa.SetNumeroReciboDeclaracaoAnterior("112233445566");
    completa.SetNumeroReciboUltimaDeclaracao(ClasseNumeroRecibo::GerarNumero("1234567890"));
    completa.SetNumeroQuotas(3);
    // Two payers are needed to show a choice: the one with 60000 is expected as
    // NR_FONTE_PRINCIPAL, not the one with 1000. The result is also not a refund, so the 3 quotas
    // stay as set; with a refund they would be written as 0.
    Rendimento(false, "11222333000181", 60000, 0);
    Rendimento(false, "11444777000161", 1000, 0);

    auto lista = Fabrica::GerarRegistroContribuinte(completa);
    // An assertion rather than an expectation, because the next line indexes the first record and
    // must not run on an empty list.
    ASSERT_EQ(lista->Quantidade(), 1u);
    // A field added, removed or resized changes this total unless another change offsets it, even
    // when the values below still match.
    EXPECT_EQ(lista->Itens()[0]->GerarLinha().size(), 461u);
    // These are the written forms, not the values as set. "Apto 12" becomes capitals, yes and no
    // answers become S and N, and the birth date is day, month and year without separators. CD_EX
    // and CD_PAIS stay empty for an address in Brazil, and the receipt of the previous year is cut
    // to its first 10 digits.
    const std::vector<std::pair<std::string, std::string>> esperados = {
        {"NR_REG", "16"},
        {"NR_CPF", Cpf},
        {"NM_NOME", "ANA DE ARAUJO"},
        {"TIP_LOGRA", "RUA"},
        {"NM_LOGRA", "DAS FLORES"},
        {"NR_NUMERO", "100"},
        {"NM_COMPLEM", "APTO 12"},
        {"NM_BAIRRO", "CENTRO"},
        {"NR_CEP", "01310100"},
        {"CD_MUNICIP", "7107"},
        {"NM_MUNICIP", "SAO PAULO"},
        {"SG_UF", "SP"},
        {"CD_EX", ""},
        {"CD_PAIS", ""},
        {"NR_DDD_TELEFONE", "11"},
        {"NR_TELEFONE", "55551234"},
        {"DT_NASCIM", "15081970"},
        {"NR_TITELEITOR", "1234567890108"},
        {"CD_OCUP", "101"},
        {"CD_NATUR", "11"},
        {"NR_QUOTAS", "3"},
        {"IN_COMPLETA", "S"},
        {"IN_RETIFICADORA", "S"},
        {"IN_GERADO", "N"},
        {"IN_ENDERECO", "S"},
        {"NR_RECIBO_ORIG", "112233445566"},
        {"NR_BANCO", "001"},
        {"NR_AGENCIA", "1234"},
        {"NR_DV_AGENCIA", "5"},
        {"NR_CONTA", "987654"},
        {"NR_DV_CONTA", "X"},
        {"IN_DEB_AUTO", "S"},
        {"NR_FONTE_PRINCIPAL", "11222333000181"},
        {"NR_RECIBO_ULTIMA_DEC_ANO_ANTERIOR", "1234567890"},
    };
    // Expectations let the loop go on after a mismatch, and the column name in the message tells
    // which entry failed.
    for (const auto &[nome, conteudo] : esperados)
        EXPECT_EQ(Campo(*lista, nome), conteudo) << nome;
}

TEST_F(RegistrosIdentificacaoTXTTest, RespostasEmBrancoEReciboSoDaRetificadora)
{
    // 255 stands for a question left unanswered. It is written as a single blank, distinct from
    // both S and N, and it does not count as rectifying, so the receipt set below is left out.
    completa.SetRetificadora(255);
    completa.SetMudancaEndereco(255);
    completa.SetNumeroReciboDeclaracaoAnterior("112233445566");
    cadastros.id.SetCompleta(false);
    // The code 7107 comes without a name here, so the writer puts 0000 in CD_MUNICIP instead of a
    // code it cannot match with a name.
    Declarante().GetEndereco().SetMunicipio({"7107", ""}); // never looked up in the table
    auto lista = Fabrica::GerarRegistroContribuinte(simplificada);
    EXPECT_EQ(Campo(*lista, "IN_COMPLETA"), "N");
    EXPECT_EQ(Campo(*lista, "IN_RETIFICADORA"), " ");
    EXPECT_EQ(Campo(*lista, "IN_ENDERECO"), " ");
    EXPECT_EQ(Campo(*lista, "NR_RECIBO_ORIG"), "");
    EXPECT_EQ(Campo(*lista, "CD_MUNICIP"), "0000");
    // No income was added in this test, so there is no payer to name and the column is empty
    // rather than zeros.
    EXPECT_EQ(Campo(*lista, "NR_FONTE_PRINCIPAL"), "");
    EXPECT_EQ(Campo(*lista, "IN_DEB_AUTO"), "N");
}

// A municipality's code without its name, which the program never writes, is read as the program
// writes a code it does not trust: a file read, written and read again gives the same municipality.
TEST_F(RegistrosIdentificacaoTXTTest, MunicipioSemNomeLidoComoOProgramaOEscreve)
{
    auto lista = Fabrica::GerarRegistroContribuinte(completa);
    // The columns are overwritten after generation to get a pair the writer would not give. The
    // code is not already 0000, so finding 0000 afterwards proves that the reader replaced it.
    lista->Itens().front()->ObterCampo("CD_MUNICIP").SetConteudo("0001");
    lista->Itens().front()->ObterCampo("NM_MUNICIP").SetConteudo("");
    Restaurada restaurada(*lista);
    EXPECT_EQ(restaurada.contribuinte.GetEndereco().GetMunicipio().GetCodigo(), "0000");
    EXPECT_EQ(restaurada.contribuinte.GetEndereco().GetMunicipio().GetDescricao(), "");
}

TEST_F(RegistrosIdentificacaoTXTTest, DeclaranteNoExteriorIdaEVolta)
{
    MudarParaExterior();
    auto lista = Fabrica::GerarRegistroContribuinte(completa);
    // Abroad, the city takes the place of the municipality's name, in capitals, and SG_UF is the
    // fixed EX. CD_MUNICIP is empty, unlike the 0000 of a Brazilian municipality without a name.
    const std::vector<std::pair<std::string, std::string>> esperados = {
        {"TIP_LOGRA", ""},  {"SG_UF", "EX"},          {"CD_EX", "123"},        {"CD_PAIS", "351"},
        {"CD_MUNICIP", ""}, {"NM_MUNICIP", "LISBOA"}, {"NR_CEP", "1000-001A"},
    };
    for (const auto &[nome, conteudo] : esperados)
        EXPECT_EQ(Campo(*lista, nome), conteudo) << nome;

    // Both years' readers start from the same list and must agree on the whole address, so a rule
    // changed in one of them has to be changed in the other.
    for (bool anoAnterior : {false, true}) {
        Restaurada restaurada(*lista, anoAnterior);
        const Endereco &lido = restaurada.contribuinte.GetEndereco();
        EXPECT_EQ(lido.GetTipoEndereco(), Endereco::NoExterior) << anoAnterior;
        EXPECT_EQ(lido.GetCidade(), "LISBOA") << anoAnterior;
        EXPECT_EQ(lido.GetCodigoExterior(), "123") << anoAnterior;
        EXPECT_EQ(lido.GetCodigoPais(), "351") << anoAnterior;
        EXPECT_EQ(lido.GetUF().GetCodigo(), "EX") << anoAnterior;
        // Last year's file as well: a postal code abroad keeps its ninth character.
        EXPECT_EQ(lido.GetCEP(), "1000-001A") << anoAnterior;
    }
}

TEST_F(RegistrosIdentificacaoTXTTest, RestituicaoNaoTemQuotas)
{
    Rendimento(false, "11222333000181", 20000, 3000);
    completa.SetNumeroQuotas(5);
    // Guards the premise: if 20000 of income with 3000 as the last argument stopped giving a
    // refund, the zero quotas below would prove nothing.
    ASSERT_TRUE(completa.TemImpostoARestituir());
    EXPECT_EQ(Campo(*Fabrica::GerarRegistroContribuinte(completa), "NR_QUOTAS"), "0");
    // The 5 set above is gone from the declaration too, not just from the written column.
    EXPECT_EQ(completa.GetNumeroQuotas(), 0);
}

TEST_F(RegistrosIdentificacaoTXTTest, DeclaranteIdaEVolta)
{
    Endereco &endereco = Declarante().GetEndereco();
    endereco.SetComplemento("Apto 12");
    endereco.SetDDDFone("11");
    endereco.SetNumeroFone("55551234");
    InformacoesBancarias &banco = completa.GetInformacoesBancarias();
    banco.SetCodigoBanco("237");
    // Codes with leading zeros, here 0686 and the account digits 01 below, show that these fields
    // travel as text; passing through a number would return 686 and 1.
    banco.SetCodigoAgencia("0686");
    banco.SetDVAgencia("6");
    banco.SetContaCorrente("12345");
    banco.SetDVContaCorrente("01");
    banco.SetDebitoAutomatico(true);
    // One answer is no and the other is yes, so a reader that swapped the two columns would fail.
    completa.SetMudancaEndereco(0);
    completa.SetRetificadora(1);
    completa.SetNumeroReciboDeclaracaoAnterior("112233445566");
    completa.SetNumeroQuotas(2);
    // Keeps the result from being a refund, otherwise the 2 quotas would come back as 0.
    Rendimento(false, "11222333000181", 60000, 0);

    auto lista = Fabrica::GerarRegistroContribuinte(completa);
    Restaurada restaurada(*lista);
    restaurada.outra.completa.SetDeclaracaoConjunta(1);
    Restaurada restauradaDeNovo(*lista); // the answer on joint declaration is never read
    const Contribuinte &lido = restaurada.contribuinte;
    EXPECT_EQ(lido.GetTituloEleitoral(), "1234567890108");
    EXPECT_EQ(lido.GetDataNascimento(), Declarante().GetDataNascimento());
    EXPECT_EQ(lido.GetNaturezaOcupacao().GetCodigo(), "11");
    EXPECT_EQ(lido.GetOcupacaoPrincipal().GetCodigo(), "101");
    const Endereco &lidoEndereco = lido.GetEndereco();
    EXPECT_EQ(lidoEndereco.GetTipoEndereco(), Endereco::NoBrasil);
    EXPECT_EQ(lidoEndereco.GetTipoLogradouro(), "RUA");
    EXPECT_EQ(lidoEndereco.GetLogradouro(), "DAS FLORES");
    EXPECT_EQ(lidoEndereco.GetNumero(), "100");
    // Compared with the normalised text, not with "Apto 12" as set: the capitals are applied on
    // the way to the file and cannot be undone on reading.
    EXPECT_EQ(lidoEndereco.GetComplemento(), "APTO 12");
    EXPECT_EQ(lidoEndereco.GetBairro(), "CENTRO");
    EXPECT_EQ(lidoEndereco.GetCEP(), "01310100");
    EXPECT_EQ(lidoEndereco.GetMunicipio().GetCodigo(), "7107");
    EXPECT_EQ(lidoEndereco.GetMunicipio().GetDescricao(), "SAO PAULO");
    EXPECT_EQ(lidoEndereco.GetUF().GetCodigo(), "SP");
    EXPECT_EQ(lidoEndereco.GetDDDFone(), "11");
    EXPECT_EQ(lidoEndereco.GetNumeroFone(), "55551234");

    Declaracao &lida = restaurada.outra.completa;
    EXPECT_EQ(lida.GetMudancaEndereco(), 0);
    EXPECT_EQ(lida.GetRetificadora(), 1);
    EXPECT_EQ(lida.GetNumeroQuotas(), 2);
    EXPECT_EQ(lida.GetNumeroReciboDeclaracaoAnterior(), "112233445566");
    EXPECT_EQ(restauradaDeNovo.outra.completa.GetDeclaracaoConjunta(), 0);
    const InformacoesBancarias &lidoBanco = lida.GetInformacoesBancarias();
    EXPECT_TRUE(lidoBanco.GetDebitoAutomatico());
    EXPECT_EQ(lidoBanco.GetCodigoBanco(), "237");
    EXPECT_EQ(lidoBanco.GetCodigoAgencia(), "0686");
    EXPECT_EQ(lidoBanco.GetDVAgencia(), "6");
    EXPECT_EQ(lidoBanco.GetContaCorrente(), "12345");
    EXPECT_EQ(lidoBanco.GetDVContaCorrente(), "01");
}

TEST_F(RegistrosIdentificacaoTXTTest, ReciboDoAnoAnteriorVoltaComOsDigitos)
{
    const std::string doze = ClasseNumeroRecibo::GerarNumero("1234567890");
    struct Caso
    {
        std::string guardado, lido;
    };
    // A receipt of 12 digits loses its last two in the file, and the reader works them out again
    // from the 10 that remain. That is why a stored 10-digit number comes back longer than it went
    // in. The 9-digit one cannot be completed and is returned unchanged.
    const std::vector<Caso> casos = {
        {doze, doze}, // cut to 10 in the file, completed again
        {"1234567890", doze},
        {"123456785", "123456785"}, // neither 10 nor 12 digits: as it is
        {"", ""},
    };
    for (const Caso &caso : casos) {
        completa.SetNumeroReciboUltimaDeclaracao(caso.guardado);
        // The generated list is a temporary that lives until the constructor ends. This is enough
        // because Restaurada reads everything there and keeps no reference to the list.
        Restaurada restaurada(*Fabrica::GerarRegistroContribuinte(completa));
        EXPECT_EQ(restaurada.outra.completa.GetNumeroReciboUltimaDeclaracao(), caso.lido) << caso.guardado;
    }

    // A declaration that is not rectifying does not take the replaced receipt.
    completa.SetRetificadora(0);
    auto lista = Fabrica::GerarRegistroContribuinte(completa);
    // The receipt is placed in the record by hand, as none was set on completa. The empty value
    // expected below is therefore the reader's decision, based on the answer 0, and not a column
    // that was empty from the start.
    lista->Itens()[0]->ObterCampo("NR_RECIBO_ORIG").SetConteudo("112233445566");
    Restaurada restaurada(*lista);
    EXPECT_EQ(restaurada.outra.completa.GetRetificadora(), 0);
    EXPECT_EQ(restaurada.outra.completa.GetNumeroReciboDeclaracaoAnterior(), "");
}

TEST_F(RegistrosIdentificacaoTXTTest, SemRegistroDoDeclaranteNaoEDeclaracao)
{
    // The declarant's record is mandatory: its four readers all refuse an empty list with the same
    // message, compared to the letter, carriage return included. The spouse's and executor's
    // readers instead accept an empty list and leave their target alone.
    Contribuinte contribuinte;
    const std::string mensagem = "Arquivo não é declaração ZIRK.\rOperação cancelada.";
    EXPECT_EQ(
        teste::MensagemDaFalha<EInvalido>([&] { Fabrica::LerContribuinte(ListaRegistros(), contribuinte); }),
        mensagem);
    EXPECT_EQ(teste::MensagemDaFalha<EInvalido>(
                  [&] { Fabrica::LerContribuinteExercicioAnterior(ListaRegistros(), contribuinte); }),
              mensagem);
    EXPECT_EQ(
        teste::MensagemDaFalha<EInvalido>([&] { Fabrica::LerDadosDeclaracao(ListaRegistros(), completa); }),
        mensagem);
    EXPECT_EQ(teste::MensagemDaFalha<EInvalido>(
                  [&] { Fabrica::LerInformacoesBancarias(ListaRegistros(), completa); }),
              mensagem);
}

// ---- the spouse

TEST_F(RegistrosIdentificacaoTXTTest, ConjugeSemNadaInformadoNaoDeixaLinha)
{
    // The writer still returns one record for a spouse with no data. It is marked optional and
    // reports no content although NR_CPF holds the declarant's number, so that column alone does
    // not count as content.
    auto lista = Fabrica::GerarRegistroConjuge(completa);
    ASSERT_EQ(lista->Quantidade(), 1u);
    EXPECT_TRUE(lista->Itens()[0]->GetOpcional());
    EXPECT_FALSE(lista->Itens()[0]->TemConteudo());
    EXPECT_EQ(Campo(*lista, "NR_CPF"), Cpf);

    // The spouse's own CPF is enough to turn the record into one with content. A new list is
    // generated, since the earlier one was built before this change.
    ConjugeDaDeclaracao().SetCPF("39053344705");
    EXPECT_TRUE(Fabrica::GerarRegistroConjuge(completa)->Itens()[0]->TemConteudo());
}

TEST_F(RegistrosIdentificacaoTXTTest, ConjugeNasColunasDoSeuModelo)
{
    struct Caso
    {
        // The answer decides which columns receive the tax withheld and the carnê-leão; the
        // strings are the expected amounts in cents.
        int simplificada;
        std::string tipo, retidoS, leaoS, impostoC;
    };
    // With 1, the 300 withheld goes to VR_RETIDO_S as 30000 and the 50 to VR_LEAO_S as 5000. With
    // 0, the 300 moves to VR_IMPOSTO_C and the 50 is not written in VR_LEAO_S. An unanswered 255
    // uses the same columns as 0 but leaves IN_TIPO empty.
    const std::vector<Caso> casos = {
        {1, "S", "30000", "5000", "0"},
        {0, "N", "0", "0", "30000"},
        {255, "", "0", "0", "30000"},
    };
    Conjuge &conjuge = ConjugeDaDeclaracao();
    conjuge.SetCPF("39053344705");
    conjuge.SetBaseCalculo(1000.50);
    conjuge.SetImpostoRetidoFonte(300);
    conjuge.SetCarneLeao(50);
    conjuge.SetRendIsentos(200);
    conjuge.SetRendTribExclusiva(100.25);
    for (const Caso &caso : casos) {
        conjuge.SetEhSimplificada(caso.simplificada);
        auto lista = Fabrica::GerarRegistroConjuge(completa);
        const TRegistroTXT &registro = *lista->Itens()[0];
        // Passing through a number drops the leading zeros, so the comparison does not depend on
        // the column's width: 1000.50 is checked as 100050.
        const auto colunas = [&](const char *campo) {
            return std::to_string(std::stoll(registro.ObterCampo(campo).GetConteudoFormatado()));
        };
        EXPECT_EQ(Campo(*lista, "NR_CONJ"), "39053344705");
        EXPECT_EQ(Campo(*lista, "IN_TIPO"), caso.tipo) << caso.simplificada;
        EXPECT_EQ(Campo(*lista, "BENS_COMUNS"), "");
        EXPECT_EQ(colunas("VR_BASE"), "100050");
        EXPECT_EQ(colunas("VR_RETIDO_S"), caso.retidoS) << caso.simplificada;
        EXPECT_EQ(colunas("VR_LEAO_S"), caso.leaoS) << caso.simplificada;
        EXPECT_EQ(colunas("VR_IMPOSTO_C"), caso.impostoC) << caso.simplificada;
        EXPECT_EQ(colunas("VR_ISENTO_C"), "20000");
        EXPECT_EQ(colunas("VR_EXCLUSIVO_C"), "10025");
        // The total depends on the case, so the expected value is calculated from the same spouse
        // after its model was set.
        EXPECT_DOUBLE_EQ(registro.ObterCampo("VR_TOTALCONJ").GetConteudoDecimal(),
                         conjuge.CalcularResultado());
    }
}

TEST_F(RegistrosIdentificacaoTXTTest, ConjugeIdaEVolta)
{
    Conjuge &conjuge = ConjugeDaDeclaracao();
    conjuge.SetCPF("39053344705");
    conjuge.SetBaseCalculo(1000.50);
    conjuge.SetImpostoRetidoFonte(300);
    conjuge.SetCarneLeao(50);
    conjuge.SetRendIsentos(200);
    conjuge.SetRendTribExclusiva(100.25);
    for (int simplificada : {1, 0}) {
        conjuge.SetEhSimplificada(simplificada);
        auto relidos = PelaLinha(*Fabrica::GerarRegistroConjuge(completa));
        Contribuinte contribuinte;
        Fabrica::LerConjuge(*relidos, contribuinte);
        const Conjuge &lido = contribuinte.GetConjuge();
        EXPECT_EQ(lido.GetCPF(), "39053344705");
        EXPECT_DOUBLE_EQ(lido.GetBaseCalculo(), 1000.50);
        // BENS_COMUNS is written empty, yet the reader reports 1 for it, whichever model was
        // chosen.
        EXPECT_EQ(lido.GetBensComunsInformados(), 1);
        EXPECT_EQ(lido.GetEhSimplificada(), simplificada);
        EXPECT_DOUBLE_EQ(lido.GetImpostoRetidoFonte(), 300);
        // The 50 survives the trip just for the simplified model; in the other one it has no
        // column to come back from and reads as 0.
        EXPECT_DOUBLE_EQ(lido.GetCarneLeao(), simplificada == 1 ? 50 : 0) << simplificada;
        EXPECT_DOUBLE_EQ(lido.GetRendIsentos(), 200);
        EXPECT_DOUBLE_EQ(lido.GetRendTribExclusiva(), 100.25);

        Contribuinte novo;
        // Last year's reader takes over the CPF but not the amounts or the model, which belong to
        // the year that ended.
        Fabrica::LerConjugeExercicioAnterior(*PelaLinha(*relidos, DocumentoTXT::TipoDeclaracaoAnterior),
                                             novo);
        EXPECT_EQ(novo.GetConjuge().GetCPF(), "39053344705");
        EXPECT_DOUBLE_EQ(novo.GetConjuge().GetBaseCalculo(), 0);
        EXPECT_DOUBLE_EQ(novo.GetConjuge().GetImpostoRetidoFonte(), 0);
        // Compared with a newly built spouse, so the check holds whatever the default answer is.
        EXPECT_EQ(novo.GetConjuge().GetEhSimplificada(), Conjuge().GetEhSimplificada());
    }

    Contribuinte intocado;
    // A value set beforehand shows that reading an empty list does not clear the spouse.
    intocado.GetConjuge().SetCPF("39053344705");
    Fabrica::LerConjuge(ListaRegistros(), intocado);
    Fabrica::LerConjugeExercicioAnterior(ListaRegistros(), intocado);
    EXPECT_EQ(intocado.GetConjuge().GetCPF(), "39053344705");
}

// ---- the estate's executor

TEST_F(RegistrosIdentificacaoTXTTest, InventarianteSoQuandoInformado)
{
    // Unlike the spouse, an executor with nothing given produces no record at all, so the list is
    // empty.
    EXPECT_TRUE(GerarRegistro<RegistroInventarianteTXT>(completa)->Vazia());

    // Any one of the executor's fields is enough for a record: here the name, further down the
    // address. NR_CPF still identifies the declarant, while the executor's own number, NR_INVENT,
    // stays empty.
    InventarianteDaDeclaracao().SetNomeInventariante("José da Silva");
    auto soNome = GerarRegistro<RegistroInventarianteTXT>(completa);
    ASSERT_EQ(soNome->Quantidade(), 1u);
    EXPECT_TRUE(soNome->Itens()[0]->GetOpcional());
    EXPECT_EQ(Campo(*soNome, "NR_CPF"), Cpf);
    EXPECT_EQ(Campo(*soNome, "NR_INVENT"), "");
    EXPECT_EQ(Campo(*soNome, "NM_INVENT"), "JOSE DA SILVA");

    // The name is cleared first so that the address is the sole reason for the record to exist.
    InventarianteDaDeclaracao().SetNomeInventariante("");
    InventarianteDaDeclaracao().SetEndInventariante("Rua A 1");
    EXPECT_EQ(Campo(*GerarRegistro<RegistroInventarianteTXT>(completa), "END_INVENT"), "RUA A 1");
}

TEST_F(RegistrosIdentificacaoTXTTest, InventarianteIdaEVolta)
{
    struct Caso
    {
        std::string cpf, nome, endereco;
    };
    // An executor known by name only comes back without a CPF, not with eleven zeros.
    for (const Caso &caso : {Caso {"111.444.777-35", "José da Silva", "Rua A, 1"}, Caso {"", "José", ""},
                             Caso {"01234567890", "", ""}}) {
        // The same executor is reused by the three cases, so each must set all three fields, empty
        // ones included, or values of the previous case would remain.
        Inventariante &inventariante = InventarianteDaDeclaracao();
        inventariante.SetCPFInventariante(caso.cpf);
        inventariante.SetNomeInventariante(caso.nome);
        inventariante.SetEndInventariante(caso.endereco);
        auto relidos = PelaLinha(*GerarRegistro<RegistroInventarianteTXT>(completa));
        // The expected number is taken from the getter instead of the case, because the first case
        // is given with punctuation and the comparison is with the form the executor holds.
        const std::string cpf = inventariante.GetCPFInventariante();

        Inventariante atual, anterior;
        LerRegistro<RegistroInventarianteTXT>(*relidos, atual);
        // The list already reread is sent through once more as last year's type, and the same
        // reader handles both; the executor has to come out equal in the two.
        LerRegistro<RegistroInventarianteTXT>(*PelaLinha(*relidos, DocumentoTXT::TipoDeclaracaoAnterior),
                                              anterior);
        for (const Inventariante *lido : {&atual, &anterior}) {
            EXPECT_EQ(lido->GetCPFInventariante(), cpf) << caso.nome;
            // Names and addresses lose accents and lower case when written, so the case's text is
            // normalised before it is compared.
            EXPECT_EQ(lido->GetNomeInventariante(), Formatador::NormalizarTexto(caso.nome)) << caso.nome;
            EXPECT_EQ(lido->GetEndInventariante(), Formatador::NormalizarTexto(caso.endereco)) << caso.nome;
        }
    }

    Inventariante intocado;
    intocado.SetNomeInventariante("Maria");
    LerRegistro<RegistroInventarianteTXT>(ListaRegistros(), intocado);
    LerRegistro<RegistroInventarianteTXT>(ListaRegistros(), intocado);
    EXPECT_EQ(intocado.GetNomeInventariante(), "Maria");
}

} // namespace
} // namespace zirk
