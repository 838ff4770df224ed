/*
 * Checks how a key is read from the header of a file and how a header is made from a declaration.
 * In the first direction a list of records gives a key, or last year's receipt number, and an
 * invalid CPF is refused. In the other, GerarHeader fills one 374-character record, either from a
 * plain set of data that tests copy and change in a few places, or from a declaration held in
 * memory whose figures have to be gathered first. The operating system comes through a provider,
 * so a test can state any platform it likes.
 */
#include "textformat/declaration/FabricaDeclaracaoCentralTXT.h"

#include "../DeclaracaoEmMemoria.h"
#include "common/FalhaEsperada.h"
#include "model/common/ClasseNumeroRecibo.h"
#include "model/common/Excecoes.h"
#include "model/declaration/ColecaoRendimentosPF.h"
#include "model/declaration/DeclaracaoCompleta.h"
#include "model/declaration/DeclaracaoSimplificada.h"
#include "model/declaration/FamiliaRendimentosPF.h"
#include "textformat/declaration/ProvedorSistemaOperacionalLocal.h"
#include "textformat/kit/DocumentoTXT.h"

#include <gtest/gtest.h>

namespace zirk {
namespace {

using teste::Aceito;
using teste::Campo;
using teste::MensagemDaFalha;
using Fabrica = FabricaDeclaracaoCentralTXT;

const std::string &Cpf = teste::DeclaracaoEmMemoria::Cpf;

// A header of that file kind as a file would give it, one field changed.
std::unique_ptr<ListaRegistros> Cabecalhos(int tipo, const std::string &campo, const std::string &valor)
{
    auto cabecalho = Fabrica::CriarRegistro(tipo, "ZI");
    cabecalho->ObterCampo("SISTEMA").SetConteudo("ZIRK");
    cabecalho->ObterCampo("NR_CPF").SetConteudo(Cpf);
    cabecalho->ObterCampo("NM_NOME").SetConteudo("Ana de Araújo");
    cabecalho->ObterCampo("IN_RETIFICADORA").SetConteudo("0");
    cabecalho->ObterCampo("IN_GERADA").SetConteudoBooleano(true);
    cabecalho->ObterCampo("IN_COMPLETA").SetConteudoBooleano(true);
    // The field under test is set last, so it replaces a value given above: asking for IN_COMPLETA
    // "N" undoes the true just set. The rest stays good enough to be read as a key.
    cabecalho->ObterCampo(campo).SetConteudo(valor);
    auto lista = std::make_unique<ListaRegistros>();
    lista->Adicionar(std::move(cabecalho));
    return lista;
}

TEST(FabricaDeclaracaoCentralTXTTest, RegistrosVaziosComOLayoutDoCodigo)
{
    struct Caso
    {
        int tipo;
        std::string codigo;
        int tamanho;
    };
    for (const Caso &caso :
         {Caso {DocumentoTXT::TipoDeclaracao, "ZI", 374}, Caso {DocumentoTXT::TipoDeclaracao, "16", 461},
          Caso {DocumentoTXT::TipoDeclaracaoAnterior, "ZI", 374},
          Caso {DocumentoTXT::TipoRecibo, "RC", 131}}) {
        auto registro = Fabrica::CriarRegistro(caso.tipo, caso.codigo);
        EXPECT_EQ(registro->TamanhoRegistro(), caso.tamanho) << caso.codigo;
        EXPECT_FALSE(registro->GetOpcional());
        EXPECT_FALSE(registro->TemConteudo());
    }
    EXPECT_TRUE(Fabrica::CriarRegistroOpcional(DocumentoTXT::TipoDeclaracao, "27", true)->GetOpcional());
    EXPECT_FALSE(Fabrica::CriarRegistroOpcional(DocumentoTXT::TipoDeclaracao, "27", false)->GetOpcional());
}

TEST(FabricaDeclaracaoCentralTXTTest, ChaveLidaDoCabecalho)
{
    IdDeclaracaoPtr id = Fabrica::LerIdDeclaracao(
        *Cabecalhos(DocumentoTXT::TipoDeclaracao, "NR_RECIBO_DECLARACAO_TRANSMITIDA", "1234567890"));
    // Both the identifier and the CPF of the key come from NR_CPF; the header has no identifier of
    // its own to offer.
    EXPECT_EQ(id->GetIDDeclaracao(), Cpf);
    EXPECT_EQ(id->GetCPF(), Cpf);
    EXPECT_EQ(id->GetNome(), "ANA DE ARAUJO");
    EXPECT_TRUE(id->GetGerada());
    EXPECT_EQ(id->GetRecibo(), "1234567890");
    EXPECT_EQ(id->GetRetificadora(), 0);
    EXPECT_TRUE(id->GetCompleta());

    // A "1" marks a rectifying declaration. "S" does not, although IN_COMPLETA uses it for yes,
    // and neither does a blank; both fall back to 0 without an error.
    for (const auto &[indicador, retificadora] :
         std::vector<std::pair<std::string, int>> {{"1", 1}, {"S", 0}, {"", 0}})
        EXPECT_EQ(
            Fabrica::LerIdDeclaracao(*Cabecalhos(DocumentoTXT::TipoDeclaracao, "IN_RETIFICADORA", indicador))
                ->GetRetificadora(),
            retificadora)
            << indicador;
}

TEST(FabricaDeclaracaoCentralTXTTest, ChaveDoAnoAnteriorNuncaGerada)
{
    IdDeclaracaoPtr id = Fabrica::LerIdDeclaracaoExercicioAnterior(
        *Cabecalhos(DocumentoTXT::TipoDeclaracaoAnterior, "IN_COMPLETA", "N"));
    EXPECT_EQ(id->GetIDDeclaracao(), Cpf);
    EXPECT_EQ(id->GetCPF(), Cpf);
    EXPECT_EQ(id->GetNome(), "ANA DE ARAUJO");
    EXPECT_FALSE(id->GetCompleta());
    // The header built above has IN_GERADA true, so this shows that the reader for last year's
    // files does not take the flag over. The receipt number likewise stays empty.
    EXPECT_FALSE(id->GetGerada());
    EXPECT_TRUE(id->GetRecibo().empty());
}

// The CPF of a file becomes the name of a folder: only a valid one becomes a key.
TEST(FabricaDeclaracaoCentralTXTTest, SoUmCpfValidoViraChave)
{
    const std::string invalido = "Número de inscrição no CPF inválido";
    // The path and the dotted number are both eleven characters long, so length alone would let
    // them through. For 123456789 the right check digits are 09, which makes 00 wrong. Eleven ones
    // do satisfy the check-digit sums (54 and 65 both leave 10 when divided by 11, giving 1 and
    // 1), so repeated digits need a refusal of their own. An empty CPF has a separate message.
    const std::vector<std::pair<std::string, std::string>> casos = {
        {Cpf, Aceito},
        {"../../tmp/x", invalido},
        {"12345678900", invalido}, // wrong check digits
        {"1234567890", invalido},
        {"123.456.789", invalido},
        {"11111111111", invalido},
        {"", "Número de inscrição no CPF em branco"},
    };
    for (const auto &[cpf, falha] : casos) {
        EXPECT_EQ(MensagemDaFalha<EInvalido>([&] {
                      Fabrica::LerIdDeclaracao(*Cabecalhos(DocumentoTXT::TipoDeclaracao, "NR_CPF", cpf));
                  }),
                  falha)
            << cpf;
        EXPECT_EQ(MensagemDaFalha<EInvalido>([&] {
                      Fabrica::LerIdDeclaracaoExercicioAnterior(
                          *Cabecalhos(DocumentoTXT::TipoDeclaracaoAnterior, "NR_CPF", cpf));
                  }),
                  falha)
            << cpf;
    }
    EXPECT_EQ(MensagemDaFalha<EInvalido>([] { Fabrica::LerIdDeclaracao(ListaRegistros()); }),
              "Arquivo não é declaração ZIRK.\rOperação cancelada.");
}

// Hands out the version a case gives, none for an unknown one.
class ProvedorDeTeste : public IProvedorSistemaOperacional
{
public:
    explicit ProvedorDeTeste(std::optional<VersaoSistemaOperacional> versao)
        : m_versao(std::move(versao))
    {
    }
    std::optional<VersaoSistemaOperacional> ObterVersao() const override { return m_versao; }

private:
    std::optional<VersaoSistemaOperacional> m_versao;
};

TEST(SistemaOperacionalTest, NomeEVersaoPelaTabela)
{
    using P = VersaoSistemaOperacional::Plataforma;
    struct Caso
    {
        P plataforma;
        int maior, menor;
        std::string servico, nome, versao;
    };
    // The version is the major and minor numbers written one after the other with no separator, so
    // 3.10 gives "310" and 4.0 gives "40". For Windows 95 and 98 the service text, with its
    // leading blank, also picks the release: " B" and " C" both mean OSR2. A pair missing from the
    // table, such as 4.20, has an empty name but keeps its version.
    const std::vector<Caso> casos = {
        {P::Win32s, 3, 10, "", "Win32s on Windows 3.1", "310"},
        {P::Windows9x, 4, 0, "", "Windows 95", "40"},
        {P::Windows9x, 4, 0, " C", "Windows 95 OSR2", "40"},
        {P::Windows9x, 4, 0, " B", "Windows 95 OSR2", "40"},
        {P::Windows9x, 4, 10, "", "Windows 98", "410"},
        {P::Windows9x, 4, 10, " A", "Windows 98 SE", "410"},
        {P::Windows9x, 4, 90, "", "Windows ME", "490"},
        {P::Windows9x, 4, 20, "", "", "420"},
        {P::WindowsNT, 3, 51, "", "Windows NT", "351"},
        {P::WindowsNT, 4, 0, "", "Windows NT", "40"},
        {P::WindowsNT, 5, 0, "", "Windows 2000", "50"},
        {P::WindowsNT, 5, 1, "Service Pack 2", "Windows XP", "51"},
        {P::WindowsNT, 5, 2, "", "Windows .NET Server", "52"},
        {P::WindowsNT, 6, 0, "", "", "60"}, // later versions keep only their digits
        {P::Outra, 6, 1, "", "", "61"},
    };
    for (const Caso &caso : casos) {
        const ProvedorDeTeste provedor(
            VersaoSistemaOperacional {caso.plataforma, caso.maior, caso.menor, caso.servico});
        EXPECT_EQ(Fabrica::ObterNomeSistemaOperacional(provedor), caso.nome) << caso.versao << caso.servico;
        EXPECT_EQ(Fabrica::ObterVersaoSistemaOperacional(provedor), caso.versao) << caso.nome;
    }
    // No version at all is a different case from a version outside the table: here the name is a
    // fixed text and the version is empty, while there the name is empty and the digits remain.
    const ProvedorDeTeste desconhecido(std::nullopt);
    EXPECT_EQ(Fabrica::ObterNomeSistemaOperacional(desconhecido), "SO não identificado");
    EXPECT_EQ(Fabrica::ObterVersaoSistemaOperacional(desconhecido), "");
}

TEST(SistemaOperacionalTest, SistemaEmUsoForaDaTabela)
{
    const ProvedorSistemaOperacionalLocal sistema;
    // This asks the machine that runs the test, so it holds only where the system can be
    // identified and is not in the table. One of the listed Windows versions would return its name
    // and fail here.
    EXPECT_EQ(Fabrica::ObterNomeSistemaOperacional(sistema), "");
    const std::string versao = Fabrica::ObterVersaoSistemaOperacional(sistema);
    EXPECT_GE(versao.size(), 2u);
    EXPECT_LE(versao.size(), 10u); // the header's room for it
}

// A complete declaration whose every field of the header has something to show.
DadosCabecalho DadosCompletos()
{
    DadosCabecalho dados;
    dados.completa = true;
    dados.retificadora = 0;
    dados.gerada = true;
    dados.cpf = Cpf;
    dados.nome = "Ana de Araújo";
    dados.nascimento = *DataHora::TextoParaData("05/03/1970");
    dados.uf = "RJ";
    dados.municipio = "6001";
    dados.municipioComDescricao = true;
    // GerarNumero adds two check digits to the ten given. The header's field for last year's
    // receipt shows only the first ten again, "1234567890".
    dados.reciboUltimaDeclaracao = ClasseNumeroRecibo::GerarNumero("1234567890");
    dados.reciboTransmitido = "9876543210";
    dados.cpfConjuge = "98765432100";
    dados.cpfInventariante = "11144477735";
    dados.obrigatoria = true;
    dados.impostoDevido = 1234.56;
    dados.saldo = 100;
    dados.fontes[0] = "11222333000181";
    dados.fontes[1] = "98765432100";
    // The same dependant stands here and in the full list below, so the second slot of the header
    // stays blank unless a test adds others.
    dados.dependentesMaioresRendimentos[0] = "52998224725";
    dados.cpfsDependentes = {"52998224725"};
    dados.beneficiariosDespesaMedica[0] = "11444777000161";
    dados.beneficiarioPensao = "11144477735";
    dados.retidoFonteTitular = 10;
    dados.nomeSistema = "Windows XP";
    dados.versaoSistema = "51";
    return dados;
}

TEST(GerarHeaderTest, CabecalhoCampoACampo)
{
    auto lista = Fabrica::GerarHeader(DadosCompletos());
    ASSERT_EQ(lista->Quantidade(), 1u);
    const std::string linha = lista->Itens()[0]->GerarLinha();
    EXPECT_EQ(linha.size(), 374u);
    EXPECT_EQ(linha.substr(0, 39), "ZIRK    200720061700012345678909   1100");
    // NR_HASH is "0" because the hash is not known until the whole document is closed.
    // NR_RECIBO_ULTIMA_DEC_EX_ATUAL is blank because the declaration is not a rectifying one.
    // IN_RESULTADO_IMPOSTO is "1" for a balance of 100 without direct debit, and IN_IMPOSTO_PAGO
    // is "1" for the 10 withheld from the holder.
    const std::vector<std::pair<std::string, std::string>> esperados = {
        {"NM_NOME", "ANA DE ARAUJO"},
        {"SG_UF", "RJ"},
        {"NR_HASH", "0"},
        {"IN_CERTIFICAVEL", "1"},
        {"DT_NASCIM", "05031970"},
        {"IN_COMPLETA", "S"},
        {"IN_RESULTADO_IMPOSTO", "1"},
        {"IN_GERADA", "S"},
        {"NR_RECIBO_ULTIMA_DEC_EX_ATUAL", ""},
        {"IN_PLATAFORMAQMZ ", "1"},
        {"NOME_SO", "WINDOWS XP"},
        {"VERSAO_SO", "51"},
        {"NR_RECIBO_DECLARACAO_TRANSMITIDA", "9876543210"},
        {"CD_MUNICIPIO", "6001"},
        {"NR_CONJ", "98765432100"},
        {"OBRIGAT_ENTREGA", "1"},
        {"NR_RECIBO_ULTIMA_DEC_EX_ANTERIOR", "1234567890"},
        {"NR_BASE_FONTE_MAIOR", "11222333000181"},
        {"NR_BASE_FONTE_DOIS", "98765432100"},
        {"NR_BASE_FONTE_TRES", ""},
        {"CPF_DEPE_REND_MAIOR", "52998224725"},
        {"CPF_DEPE_REND_DOIS", ""},
        {"BASE_BENEF_DESP_MED_MAIOR", "11444777000161"},
        {"BASE_BENEF_DESP_MED_DOIS", ""},
        {"CPF_DEST_PENSAO_ALIMENT_MAIOR", "11144477735"},
        {"IN_SEGURANCA", "2"},
        {"IN_IMPOSTO_PAGO", "1"},
        {"CPF_INVENTARIANTE", "11144477735"},
    };
    for (const auto &[nome, conteudo] : esperados)
        EXPECT_EQ(Campo(*lista, nome), conteudo) << nome;
    // The amount is written in cents without a decimal mark, padded with zeros to 13 digits:
    // 1234.56 becomes 123456.
    EXPECT_EQ(lista->Itens()[0]->ObterCampo("VR_IMPDEVIDO").GetConteudoFormatado(), "0000000123456");
    // Columns 353 to 364, right before the ten characters of the control number that end the 374.
    EXPECT_EQ(linha.substr(352, 12), std::string(12, ' ')); // the two fillers
}

TEST(GerarHeaderTest, ResultadoDoImposto)
{
    struct Caso
    {
        double saldo;
        bool debito;
        std::string resultado;
    };
    // One cent to pay is enough for "1", or for "3" when it goes by direct debit. The debit flag
    // has no effect on a refund, "2", or on a zero balance, "0".
    for (const Caso &caso :
         {Caso {0.01, false, "1"}, Caso {0.01, true, "3"}, Caso {-5, true, "2"}, Caso {0, true, "0"}}) {
        DadosCabecalho dados = DadosCompletos();
        dados.saldo = caso.saldo;
        dados.debitoAutomatico = caso.debito;
        EXPECT_EQ(Campo(*Fabrica::GerarHeader(dados), "IN_RESULTADO_IMPOSTO"), caso.resultado) << caso.saldo;
    }
}

TEST(GerarHeaderTest, RetificadoraESegurancaDoReciboAnterior)
{
    struct Caso
    {
        int retificadora;
        std::string reciboUltima, retificadoraNoArquivo, seguranca, reciboAtual;
    };
    const std::string doze = ClasseNumeroRecibo::GerarNumero("1234567890");
    // IN_SEGURANCA is "0" for the rectifying case, even with a good receipt number. Otherwise it
    // is "2" for a receipt number that is accepted and "1" for one that is missing or not
    // accepted: 123456784 and 123456785 differ only in the last digit and fall on different sides.
    // A value of 255 counts as not rectifying.
    const std::vector<Caso> casos = {
        {1, doze, "1", "0", "1122334455"}, // the receipt replaced, cut to 10
        {0, "", "0", "1", ""},
        {255, "", "0", "1", ""},
        {0, "123456784", "0", "1", ""},
        {0, "123456785", "0", "2", ""},
        {0, doze, "0", "2", ""},
    };
    for (const Caso &caso : casos) {
        DadosCabecalho dados = DadosCompletos();
        dados.retificadora = caso.retificadora;
        dados.reciboUltimaDeclaracao = caso.reciboUltima;
        // Given in every case, so the blanks expected in the table show that it reaches the header
        // only when the declaration is rectifying.
        dados.reciboDeclaracaoAnterior = "112233445566";
        auto lista = Fabrica::GerarHeader(dados);
        EXPECT_EQ(Campo(*lista, "IN_RETIFICADORA"), caso.retificadoraNoArquivo) << caso.reciboUltima;
        EXPECT_EQ(Campo(*lista, "IN_SEGURANCA"), caso.seguranca) << caso.reciboUltima;
        EXPECT_EQ(Campo(*lista, "NR_RECIBO_ULTIMA_DEC_EX_ATUAL"), caso.reciboAtual) << caso.reciboUltima;
    }
}

TEST(GerarHeaderTest, SomaDosIndicadoresDeImpostoPago)
{
    struct Caso
    {
        std::string nome;
        bool completa;
        double DadosCabecalho::*imposto;
        int soma;
    };
    // Each kind of tax adds its own power of two: 1 withheld, 2 carnê-leão, 4 complementary, 8
    // paid abroad, 16 Lei 11.033. The simplified form has one carnê-leão figure that raises 2 and
    // 4 together, hence 6, and it ignores the complementary and foreign fields.
    const std::vector<Caso> casos = {
        {"retido do titular", true, &DadosCabecalho::retidoFonteTitular, 1},
        {"retido dos dependentes", false, &DadosCabecalho::retidoFonteDependentes, 1},
        {"carnê-leão dos dependentes", true, &DadosCabecalho::carneLeaoDependentes, 2},
        {"carnê-leão na simplificada", false, &DadosCabecalho::carneLeaoTitular, 6},
        {"complementar", true, &DadosCabecalho::impostoComplementar, 4},
        {"complementar na simplificada", false, &DadosCabecalho::impostoComplementar, 0},
        {"pago no exterior", true, &DadosCabecalho::impostoPagoExteriorDedutivel, 8},
        {"exterior na simplificada", false, &DadosCabecalho::impostoPagoExteriorDedutivel, 0},
        {"lei 11.033", true, &DadosCabecalho::retidoFonteLei11033, 16},
        {"lei 11.033 na simplificada", false, &DadosCabecalho::retidoFonteLei11033, 16},
    };
    for (const Caso &caso : casos) {
        DadosCabecalho dados = DadosCompletos();
        dados.completa = caso.completa;
        // The shared data has 10 withheld from the holder, which would add 1 to every sum. It is
        // cleared before the case sets its own field, since in the first case that is the same
        // field.
        dados.retidoFonteTitular = 0;
        dados.*caso.imposto = 0.01;
        EXPECT_EQ(Campo(*Fabrica::GerarHeader(dados), "IN_IMPOSTO_PAGO"), std::to_string(caso.soma))
            << caso.nome;
    }
    DadosCabecalho todos = DadosCompletos();
    for (double DadosCabecalho::*imposto :
         {&DadosCabecalho::carneLeaoTitular, &DadosCabecalho::impostoComplementar,
          &DadosCabecalho::impostoPagoExteriorDedutivel, &DadosCabecalho::retidoFonteLei11033})
        todos.*imposto = 1;
    // The 10 withheld is still there from the shared data, so all five add up: 1 + 2 + 4 + 8 + 16.
    EXPECT_EQ(Campo(*Fabrica::GerarHeader(todos), "IN_IMPOSTO_PAGO"), "31");
    // Only amounts above zero count; negative ones leave their indicator out just as zeros do.
    todos.retidoFonteTitular = todos.carneLeaoTitular = todos.impostoComplementar = -1;
    todos.impostoPagoExteriorDedutivel = todos.retidoFonteLei11033 = 0;
    EXPECT_EQ(Campo(*Fabrica::GerarHeader(todos), "IN_IMPOSTO_PAGO"), "0");
}

TEST(GerarHeaderTest, DependentesCompletadosSoNoModeloCompleto)
{
    const char *vagas[]
        = {"CPF_DEPE_REND_MAIOR", "CPF_DEPE_REND_DOIS", "CPF_DEPE_REND_TRES", "CPF_DEPE_REND_QUATRO"};
    struct Caso
    {
        bool completa;
        std::string maior;
        std::vector<std::string> esperados;
    };
    const std::vector<std::string> cpfs = {"52998224725", "11144477735", "98765432100"};
    // In the complete form the dependants with incomes come first and the free slots are then
    // filled from the full list in its own order, leaving out a CPF already named. With
    // 11144477735 in front, 52998224725 and 98765432100 follow and the fourth slot stays blank.
    // The simplified form writes none, although the list is given.
    const std::vector<Caso> casos = {
        {false, "", {"", "", "", ""}},
        {true, "", {"52998224725", "11144477735", "98765432100", ""}},
        // The dependant with incomes keeps the first slot and is not named twice.
        {true, "11144477735", {"11144477735", "52998224725", "98765432100", ""}},
    };
    for (const Caso &caso : casos) {
        DadosCabecalho dados = DadosCompletos();
        dados.completa = caso.completa;
        dados.dependentesMaioresRendimentos[0] = caso.maior;
        dados.cpfsDependentes = cpfs;
        auto lista = Fabrica::GerarHeader(dados);
        for (size_t i = 0; i < 4; ++i)
            EXPECT_EQ(Campo(*lista, vagas[i]), caso.esperados[i]) << caso.completa << " " << vagas[i];
    }
}

TEST(GerarHeaderTest, SimplificadaSemBeneficiariosEEnderecos)
{
    DadosCabecalho dados = DadosCompletos();
    dados.completa = false;
    auto simplificada = Fabrica::GerarHeader(dados);
    EXPECT_EQ(Campo(*simplificada, "IN_COMPLETA"), "N");
    // The data still has a medical payee and a pension recipient, so the blanks come from the form
    // chosen and not from missing values.
    for (const char *nome :
         {"BASE_BENEF_DESP_MED_MAIOR", "BASE_BENEF_DESP_MED_DOIS", "CPF_DEST_PENSAO_ALIMENT_MAIOR"})
        EXPECT_EQ(Campo(*simplificada, nome), "") << nome;

    dados.enderecoExterior = true;
    auto exterior = Fabrica::GerarHeader(dados);
    // An address abroad overrides the state and the town code, although the data still says RJ and
    // 6001.
    EXPECT_EQ(Campo(*exterior, "SG_UF"), "EX");
    EXPECT_EQ(Campo(*exterior, "CD_MUNICIPIO"), "9701");

    dados.enderecoExterior = false;
    dados.municipioComDescricao = false;
    EXPECT_EQ(Campo(*Fabrica::GerarHeader(dados), "CD_MUNICIPIO"), "0000");
}

// A complete declaration over registries in memory.
class HeaderDaDeclaracaoTest : public ::testing::Test, protected teste::DeclaracaoEmMemoria
{
protected:
    // The base classes are built before this member, so the reference binds to a declaration that
    // already exists.
    DeclaracaoCompleta &declaracao = completa;
};

TEST_F(HeaderDaDeclaracaoTest, ValoresLidosDaDeclaracaoCompleta)
{
    declaracao.SetNumeroReciboUltimaDeclaracao("123456785");
    // This 1 and the 3 below raise 4 and 16, the carnê-leão of 5 raises 2, and the 10 withheld
    // from the first income raises 1. Together they give the 23 expected in IN_IMPOSTO_PAGO.
    declaracao.SetImpostoComplementar(1);
    declaracao.SetImpRendaFonteLei(3);
    cadastros.mesesTitular->itens.GetColecao().BuscarPorMes(1)->SetCarneLeao(5);
    cadastros.repositorioInventariante->registro.SetCPFInventariante("11144477735");
    cadastros.repositorioConjuge->registro.SetCPF("39053344705");
    Rendimento(false, "11222333000181", 1000, 10);
    // The dependant's income of 3000 is above the holder's 1000, so its payer must come first in
    // the header although it is added second and nothing was withheld on it.
    Rendimento(true, "11444777000161", 3000, 0, "52998224725");
    // Added before the dependant who has the income, yet expected in the second slot: income
    // decides the first one and the list only fills what is left.
    Dependente("98765432100");
    Dependente("52998224725");
    // Payment code 07 feeds the medical payee of the header and code 12 the pension recipient.
    Pagar("07", "11444777000161", 200);
    Pagar("12", "39053344705", 50);

    auto lista = Fabrica::GerarHeader(declaracao);
    const std::vector<std::pair<std::string, std::string>> esperados = {
        {"NR_CPF", Cpf},
        {"NM_NOME", "ANA DE ARAUJO"},
        {"SG_UF", "SP"},
        {"CD_MUNICIPIO", "7107"},
        {"DT_NASCIM", "15081970"},
        {"IN_COMPLETA", "S"},
        {"NR_RECIBO_DECLARACAO_TRANSMITIDA", "9876543210"},
        {"NR_CONJ", "39053344705"},
        {"OBRIGAT_ENTREGA", declaracao.VerificarObrigatoriedade() ? "1" : "0"},
        {"NR_RECIBO_ULTIMA_DEC_EX_ANTERIOR", "123456785"},
        {"NR_BASE_FONTE_MAIOR", "11444777000161"},
        {"NR_BASE_FONTE_DOIS", "11222333000181"},
        {"CPF_DEPE_REND_MAIOR", "52998224725"},
        {"CPF_DEPE_REND_DOIS", "98765432100"}, // completed from the list of dependants
        {"CPF_DEPE_REND_TRES", ""},
        {"BASE_BENEF_DESP_MED_MAIOR", "11444777000161"},
        {"CPF_DEST_PENSAO_ALIMENT_MAIOR", "39053344705"},
        {"IN_SEGURANCA", "2"},
        {"IN_IMPOSTO_PAGO", "23"}, // withheld, carnê-leão, complementary, Lei 11.033
        {"CPF_INVENTARIANTE", "11144477735"},
    };
    for (const auto &[nome, conteudo] : esperados)
        EXPECT_EQ(Campo(*lista, nome), conteudo) << nome;
    EXPECT_DOUBLE_EQ(lista->Itens()[0]->ObterCampo("VR_IMPDEVIDO").GetConteudoDecimal(),
                     declaracao.CalcularImpostoDevido());
    EXPECT_TRUE(declaracao.TemImpostoARestituir()); // the tax withheld exceeds a tax of zero
    EXPECT_EQ(Campo(*lista, "IN_RESULTADO_IMPOSTO"), "2");

    cadastros.repositorioContribuinte->registro.GetEndereco().SetTipoEndereco(1);
    auto exterior = Fabrica::GerarHeader(declaracao);
    EXPECT_EQ(Campo(*exterior, "SG_UF"), "EX");
    EXPECT_EQ(Campo(*exterior, "CD_MUNICIPIO"), "9701");
}

TEST_F(HeaderDaDeclaracaoTest, ValoresLidosDaDeclaracaoSimplificada)
{
    cadastros.id.SetCompleta(false);
    // In the simplified form this amount is read as carnê-leão, so it gives 2 + 4 = 6 and not the
    // 4 of a complementary payment.
    cadastros.repositorioRendImpostoPago->registro.SetImpComplementarPFImpPago(5);
    Dependente("98765432100");
    Pagar("07", "11444777000161", 200);

    auto lista = Fabrica::GerarHeader(simplificada);
    EXPECT_EQ(Campo(*lista, "IN_COMPLETA"), "N");
    EXPECT_EQ(Campo(*lista, "IN_IMPOSTO_PAGO"), "6"); // carnê-leão alone
    EXPECT_EQ(Campo(*lista, "CPF_DEPE_REND_MAIOR"), "");
    EXPECT_EQ(Campo(*lista, "BASE_BENEF_DESP_MED_MAIOR"), "");

    // Adds 16 to the 6 already there, so this amount counts as the Lei 11.033 share and not as
    // ordinary withholding, which would give 7.
    cadastros.repositorioRendImpostoPago->registro.SetImpRendFonteTit(2);
    EXPECT_EQ(Campo(*Fabrica::GerarHeader(simplificada), "IN_IMPOSTO_PAGO"), "22");
}

TEST_F(HeaderDaDeclaracaoTest, ReciboDoAnoAnteriorCompletadoComOsDigitos)
{
    const auto ler = [&](const std::string &hash) {
        Fabrica::LerReciboExercicioAnterior(
            *Cabecalhos(DocumentoTXT::TipoDeclaracaoAnterior, "NR_HASH", hash), declaracao);
        return declaracao.GetNumeroReciboUltimaDeclaracao();
    };
    // The hash field of last year's header serves as the receipt number: its ten digits are kept,
    // leading zeros included, and two check digits are added to make twelve.
    const std::string recibo = ler("0012345678");
    EXPECT_EQ(recibo.substr(0, 10), "0012345678");
    EXPECT_EQ(recibo.size(), 12u);
    EXPECT_NO_THROW(ClasseNumeroRecibo::Validar(recibo));
    // The second call replaces the number set by the first. A hash of "0" is not refused; it gets
    // its check digits like the other.
    EXPECT_EQ(ler("0"), ClasseNumeroRecibo::GerarNumero("0"));
}

} // namespace
} // namespace zirk
