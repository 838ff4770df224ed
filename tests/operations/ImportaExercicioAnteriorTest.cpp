#include "operations/imports/ImportaExercicioAnterior.h"

#include "ArquivoAnoAnterior.h"
#include "DeclaracaoParaEntrega.h"
#include "FalhasDeDisco.h"
#include "base/messages/TMsgErro.h"
#include "common/base/ApresentadorGravador.h"
#include "common/entrega/ArquivoDoAnoAnterior.h"
#include "common/store/EsperadoNoXml.h"
#include "facade/TesteComFachada.h"
#include "model/declaration/Bem.h"
#include "model/declaration/CadastroBens.h"
#include "model/declaration/CadastroDeclaracoes.h"
#include "model/declaration/Contribuinte.h"
#include "model/kit/Ordenacao.h"
#include "operations/delivery/GeradorTXT.h"
#include "textformat/ChaveDeTeste.h"
#include "textformat/kit/ArquivosEntrega.h"
#include "textformat/kit/RegistrosPorCodigo.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace zirk {
namespace {

namespace fs = std::filesystem;
using Ambiente = teste::AmbienteDeclaracoes;

const std::string Cpf = "12345678909";
const std::string Nome = Cpf + "-ZIRK-2006-2005-ORIGI.DEC";

class ImportaExercicioAnteriorTest : public teste::TesteComFachada
{
protected:
    ImportaExercicioAnteriorTest()
        : arquivo((pasta / Nome).string())
    {
        teste::EscreverAnoAnterior(arquivo, Cpf, "ANA DO ANO PASSADO");
    }

    std::optional<IdDeclaracao> Importar(bool comMensagem, std::vector<std::string> arquivos)
    {
        return ImportaExercicioAnterior::Importar(fachada, chave.configuracao, mensagens, comMensagem,
                                                  [&](const std::string &) { return arquivos; });
    }
    std::vector<std::string> Guardados() const
    {
        return {ambiente.Ler(Ambiente::CaminhoDEC(Cpf)), ambiente.Ler(Ambiente::CaminhoGC(Cpf)),
                ambiente.Ler(Ambiente::CaminhoVC(Cpf))};
    }
    std::vector<std::string> Bens(const IdDeclaracao &id)
    {
        std::vector<std::string> nomes;
        auto outroPrograma = Montar();
        auto bens = outroPrograma->Lista<CadastroBens>(id).Recuperar(OrdemEntrada);
        for (int i = 0; i < bens->Quantidade(); ++i)
            nomes.push_back(bens->GetItem(i)->GetDiscriminacao());
        return nomes;
    }
    // This year's declaration of the CPF, already typed and stored.
    IdDeclaracao GuardarExistente()
    {
        IdDeclaracao id = teste::GuardarParaEntrega(*fachada, Cpf);
        fachada->Cadastro<CadastroDeclaracoes>().PodeAbrirDeclaracao(
            id); // the store writes what it holds open
        return id;
    }

    teste::ChaveDeTeste chave;
    teste::MensagensGravadas mensagens;
    teste::PastaTemporaria pasta;
    std::string arquivo;
};

TEST_F(ImportaExercicioAnteriorTest, NovaDeclaracaoComOsDadosDoAnoAnterior)
{
    const std::optional<IdDeclaracao> id = Importar(false, {arquivo});
    ASSERT_TRUE(id);
    EXPECT_EQ(id->GetCPF(), Cpf);
    EXPECT_TRUE(mensagens->pedidos.empty());
    EXPECT_EQ(Bens(*id), std::vector<std::string> {"CASA"});
    EXPECT_EQ(Montar()->Cadastro<CadastroDeclaracoes>().RecuperarIdDeclaracao(Cpf)->GetNome(),
              "ANA DO ANO PASSADO");
}

// Last year's file holds the occupation's codes only: the new declaration has the descriptions the
// tables give them, in memory and in the store, as when the codes are chosen on the sheet.
TEST_F(ImportaExercicioAnteriorTest, OcupacaoComAsDescricoesDasTabelas)
{
    teste::EscreverAnoAnterior(arquivo, Cpf, "ANA DO ANO PASSADO", {},
                               {{"CD_NATUR", "11"}, {"CD_OCUP", "102"}});
    const std::optional<IdDeclaracao> id = Importar(false, {arquivo});
    ASSERT_TRUE(id);
    for (const bool relida : {false, true}) {
        SCOPED_TRACE(relida ? "relida do armazenamento" : "em memória");
        const std::shared_ptr<FachadaZirk> outro = relida ? Montar() : fachada;
        const Contribuinte &importado = *outro->Registro<CadastroContribuintes>(*id).Recuperar();
        EXPECT_EQ(importado.GetNaturezaOcupacao().GetCodigo(), "11");
        EXPECT_EQ(importado.GetNaturezaOcupacao().GetDescricao(), "Empregado de empresa do setor privado");
        EXPECT_EQ(importado.GetOcupacaoPrincipal().GetCodigo(), "102");
        EXPECT_EQ(importado.GetOcupacaoPrincipal().GetDescricao(), "Gerente");
    }
}

// The main window's command: one file, a message, no key to open.
TEST_F(ImportaExercicioAnteriorTest, PeloMenuInformaENaoDevolveChave)
{
    teste::PastaTemporaria outra;
    const std::string minusculo = (outra / (Cpf + "-ZIRK-2006-2005-ORIGI.dec")).string();
    fs::copy_file(arquivo, minusculo);
    EXPECT_FALSE(Importar(true, {minusculo}));
    ASSERT_EQ(mensagens->pedidos.size(), 1u);
    EXPECT_EQ(mensagens->pedidos[0].texto,
              TMsgErro::FmtMsgErr(ImportaExercicioAnterior::NaoEhDeclaracao,
                                  {fs::path(minusculo).filename().string()}));

    mensagens->pedidos.clear();
    EXPECT_FALSE(Importar(true, {arquivo}));
    ASSERT_EQ(mensagens->pedidos.size(), 1u);
    EXPECT_EQ(
        mensagens->pedidos[0].texto,
        TMsgErro::FmtMsgErr(ImportaExercicioAnterior::SucessoUma, {"ANA DO ANO PASSADO", "123.456.789-09"}));
}

// A damaged file is refused before the question; a file that fails half-way through the import
// (a herd of a species the declaration does not have) after the user agreed to the replacement
// leaves the stored declaration as it was, byte for byte.
TEST_F(ImportaExercicioAnteriorTest, ArquivoRuimNaoCustaADeclaracaoExistente)
{
    const IdDeclaracao id = GuardarExistente();
    const std::vector<std::string> guardados = Guardados();

    std::string texto;
    {
        std::ifstream entrada(arquivo, std::ios::binary);
        std::ostringstream conteudo;
        conteudo << entrada.rdbuf();
        texto = conteudo.str();
    }
    texto.replace(texto.find("ANA DO ANO PASSADO"), 3, "EVA");
    std::ofstream(arquivo, std::ios::binary) << texto;
    mensagens->respostas = {ResultadoModal::Sim};
    EXPECT_FALSE(Importar(false, {arquivo}));
    ASSERT_EQ(mensagens->pedidos.size(), 1u);
    EXPECT_EQ(mensagens->pedidos[0].tipo, TipoMensagem::Erro);
    EXPECT_EQ(Guardados(), guardados);

    teste::EscreverAnoAnterior(arquivo, Cpf, "ANA DO ANO PASSADO",
                               {{"53", {{"IN_EXTERIOR", "0"}, {"CD_ESPEC", "9"}, {"QT_ESTFINAL", "7,00"}}}});
    mensagens->pedidos.clear();
    mensagens->respostas = {ResultadoModal::Sim};
    Importar(false, {arquivo});
    ASSERT_EQ(mensagens->pedidos.size(), 2u);
    EXPECT_EQ(mensagens->pedidos[0].tipo, TipoMensagem::Confirmacao);
    EXPECT_NE(mensagens->pedidos[1].texto.find("na importação da declaração do arquivo " + arquivo),
              std::string::npos)
        << mensagens->pedidos[1].texto;
    EXPECT_EQ(Guardados(), guardados);
    EXPECT_EQ(Montar()->Cadastro<CadastroDeclaracoes>().RecuperarIdDeclaracao(Cpf)->GetNome(), id.GetNome());
}

TEST_F(ImportaExercicioAnteriorTest, DeclaracaoExistenteSubstituidaSoComSim)
{
    GuardarExistente();
    const std::vector<std::string> guardados = Guardados();
    mensagens->respostas = {ResultadoModal::Nao};
    const std::optional<IdDeclaracao> semImportar = Importar(false, {arquivo});
    ASSERT_TRUE(semImportar); // the new-declaration road then opens the existing one
    EXPECT_EQ(Guardados(), guardados);

    mensagens->respostas = {ResultadoModal::Sim};
    const std::optional<IdDeclaracao> importada = Importar(false, {arquivo});
    ASSERT_TRUE(importada);
    EXPECT_EQ(Bens(*importada), std::vector<std::string> {"CASA"});
    EXPECT_EQ(Montar()->Lista<CadastroRendPJ>(*importada, false).Recuperar()->Quantidade(), 0);
}

// A receipt beside last year's file that the receipt check refuses (one of the CPF that is no file's
// own, one that cannot be read) is told with its reason, and the declaration is imported without last
// year's receipt number.
TEST_F(ImportaExercicioAnteriorTest, ReciboQueNaoConfereEDito)
{
    const std::string recibo = ArquivosEntrega::Recibo(arquivo);
    for (const std::string &conteudo : {std::string("lixo"), std::string()}) {
        SCOPED_TRACE(conteudo);
        if (conteudo.empty())
            teste::EscreverRecibo(recibo, Cpf);
        else
            pasta.Escrever(fs::path(recibo).filename().string(), conteudo);
        mensagens->pedidos.clear();
        mensagens->respostas = {ResultadoModal::Sim};
        const std::optional<IdDeclaracao> id = Importar(false, {arquivo});
        ASSERT_TRUE(id);
        ASSERT_FALSE(mensagens->pedidos.empty());
        EXPECT_EQ(mensagens->pedidos.back().tipo, TipoMensagem::Aviso);
        EXPECT_EQ(mensagens->pedidos.back().texto.rfind("O recibo " + recibo
                                                            + ", ao lado da declaração de 2006, "
                                                              "não confere com ela (",
                                                        0),
                  0u)
            << mensagens->pedidos.back().texto;
        EXPECT_NE(mensagens->pedidos.back().texto.find(
                      "). A declaração é importada sem o número do recibo de 2006."),
                  std::string::npos);
        EXPECT_EQ(Bens(*id), std::vector<std::string> {"CASA"});
    }
}

// Over this year's declaration, on a disk that fills at any write of the import: the stored files stay
// as they were, and nothing else is stored.
TEST_F(ImportaExercicioAnteriorTest, DiscoCheioEmQualquerEscritaNaoMudaNada)
{
    const IdDeclaracao id = GuardarExistente();
    fachada->Cadastro<CadastroDeclaracoes>().LimparReferenciasRepositorio();
    teste::FalhasDeDisco falhas(ambiente);
    EXPECT_GT(falhas.FalharCadaEscrita([&] {
        mensagens->pedidos.clear();
        mensagens->respostas = {ResultadoModal::Sim};
        Importar(false, {arquivo});
        for (const PedidoMensagem &pedido : mensagens->pedidos)
            if (pedido.tipo == TipoMensagem::Erro)
                return false;
        return true;
    }),
              0);
    EXPECT_EQ(Bens(id), std::vector<std::string> {"CASA"});
}

// Last year's file is one person's: its name, its header and its records carry one CPF. A file named for
// one person whose header, sealed under that name, gives another would make the other's declaration out
// of the first one's records (the spouse's and a dependant's CPF then the declarant's own); one whose
// header agrees with its name and whose records are another's would give them to the person of the
// name. Each is refused with the record and the CPF that disagree, in the import's error box, and the
// data folder stays as it was, the declaration already stored of the name's person too.
TEST_F(ImportaExercicioAnteriorTest, ArquivoDeOutraPessoaRecusadoSemMudarNada)
{
    const std::string daPessoa = "52998224725";
    const std::string outra = "11144477735";
    const std::string nome = daPessoa + "-ZIRK-2006-2005-ORIGI.DBK";
    const std::string caminho = (pasta / nome).string();
    const IdDeclaracao guardada = teste::GuardarParaEntrega(*fachada, daPessoa);
    fachada->Cadastro<CadastroDeclaracoes>().PodeAbrirDeclaracao(
        guardada); // the store writes what it holds open
    struct Caso
    {
        const char *dano;
        std::string cpfDoCabecalho;
        std::string cpfDosRegistros;
        std::string registro;
    };
    const Caso casos[] = {
        {"cabeçalho de outra pessoa", outra, outra, "ZI"},
        {"registros de outra pessoa", daPessoa, outra, "16"},
    };
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.dano);
        teste::ArquivoDoAnoAnterior anoPassado(caso.cpfDosRegistros, "JOAO DE OUTRO");
        anoPassado.Cabecalho({{"NR_CPF", caso.cpfDoCabecalho}})
            .Registro("16", {{"NM_NOME", "JOAO DE OUTRO"}})
            .Registro("25", {{"NR_CHAVE", "1"}, {"NM_DEPEND", "FILHO"}, {"NI_DEPEND", outra}})
            .Registro("29", {{"NR_CONJ", outra}});
        anoPassado.Gravar(caminho);
        const std::vector<std::string> antes = ambiente.Listar();
        const std::string declaracao = ambiente.Ler(Ambiente::CaminhoDEC(daPessoa));
        mensagens->pedidos.clear();
        mensagens->respostas = {ResultadoModal::Sim};

        Importar(true, {caminho});

        const std::string texto
            = TMsgErro::FmtMsgErr(RegistrosPorCodigo::OutraPessoa, {caso.registro, outra, nome});
        ASSERT_EQ(mensagens->pedidos.size(), 1u) << mensagens->pedidos.back().texto;
        EXPECT_EQ(mensagens->pedidos[0].tipo, TipoMensagem::Erro);
        EXPECT_EQ(mensagens->pedidos[0].texto,
                  TMsgErro::FmtMsgErr(ImportaExercicioAnterior::ErroArquivo, {caminho, texto}));
        EXPECT_EQ(ambiente.Listar(), antes);
        EXPECT_EQ(ambiente.Ler(Ambiente::CaminhoDEC(daPessoa)), declaracao);
    }
}

// Last year's file as last year's program wrote it, made from its record layouts alone, with the
// receipt its transmission left: the new declaration takes the identification, the spouse, the
// dependants (numbered anew, without a relation code), the assets and debts that last year ended with
// (their value at the end of last year as this year's previous value, this year's left empty; one that
// ended at zero stays behind) and last year's receipt number.
TEST_F(ImportaExercicioAnteriorTest, ArquivoEscritoPeloLayoutTrazOQueOAnoPassadoTinha)
{
    const std::string outroCpf = "11144477735";
    const std::string nome = outroCpf + "-ZIRK-2006-2005-ORIGI.DEC";
    teste::ArquivoDoAnoAnterior anoPassado(outroCpf, "JOAO DO ANO PASSADO");
    anoPassado.Cabecalho({{"DT_NASCIM", "15031970"}, {"SG_UF", "SP"}})
        .Registro("16",
                  {{"NM_NOME", "JOAO DO ANO PASSADO"},
                   {"TIP_LOGRA", "RUA"},
                   {"NM_LOGRA", "DAS PALMEIRAS"},
                   {"NR_NUMERO", "42"},
                   {"NM_COMPLEM", "CASA 2"},
                   {"NM_BAIRRO", "JARDIM"},
                   {"NR_CEP", "13010100"},
                   {"CD_MUNICIP", "6291"},
                   {"NM_MUNICIP", "CAMPINAS"},
                   {"SG_UF", "SP"},
                   {"NR_DDD_TELEFONE", "19"},
                   {"NR_TELEFONE", "32334455"},
                   {"DT_NASCIM", "15031970"},
                   {"NR_TITELEITOR", "0123456782194"},
                   {"CD_OCUP", "102"},
                   {"CD_NATUR", "11"}})
        .Registro("25",
                  {{"NR_CHAVE", "7"},
                   {"CD_DEPEND", "21"},
                   {"NM_DEPEND", "PEDRO FILHO"},
                   {"DT_NASCIM", "02051995"},
                   {"NI_DEPEND", "52998224725"}})
        .Registro(
            "25",
            {{"NR_CHAVE", "9"}, {"CD_DEPEND", "31"}, {"NM_DEPEND", "ANA MAE"}, {"DT_NASCIM", "10101940"}})
        .Registro("27",
                  {{"CD_BEM", "11"},
                   {"TX_BEM", "APARTAMENTO EM CAMPINAS"},
                   {"VR_ANTER", "8000000"},
                   {"VR_ATUAL", "9000000"}})
        .Registro("27",
                  {{"CD_BEM", "21"}, {"TX_BEM", "CARRO VENDIDO"}, {"VR_ANTER", "3000000"}, {"VR_ATUAL", "0"}})
        .Registro("28",
                  {{"CD_DIV", "11"},
                   {"TX_DIV", "FINANCIAMENTO DO APARTAMENTO"},
                   {"VR_ANTER", "5000000"},
                   {"VR_ATUAL", "4500000"}})
        .Registro("29", {{"NR_CONJ", "39053344705"}, {"VR_BASE", "1234500"}});
    const std::string caminho = (pasta / nome).string();
    anoPassado.Gravar(caminho);
    anoPassado.GravarRecibo(caminho, chave.pasta.Texto());

    const std::optional<IdDeclaracao> id = Importar(false, {caminho});
    ASSERT_TRUE(id) << (mensagens->pedidos.empty() ? "" : mensagens->pedidos.back().texto);
    EXPECT_TRUE(mensagens->pedidos.empty()) << mensagens->pedidos.front().texto;
    EXPECT_EQ(teste::Divergencias(ambiente.Ler(Ambiente::CaminhoDEC(outroCpf)),
                                  {{"IdDeclaracao", "Nome", "JOAO DO ANO PASSADO"},
                                   {"IdDeclaracao", "Completa", "true"},
                                   {"Contribuinte", "DataNascimento", "15/03/1970"},
                                   {"Contribuinte", "TituloEleitoral", "0123456782194"},
                                   {"Contribuinte/Endereco", "TipoLogradouro", "RUA"},
                                   {"Contribuinte/Endereco", "Logradouro", "DAS PALMEIRAS"},
                                   {"Contribuinte/Endereco", "Numero", "42"},
                                   {"Contribuinte/Endereco", "Complemento", "CASA 2"},
                                   {"Contribuinte/Endereco", "Bairro", "JARDIM"},
                                   {"Contribuinte/Endereco", "CEP", "13010100"},
                                   {"Contribuinte/Endereco/UF", "Codigo", "SP"},
                                   {"Contribuinte/Endereco/Municipio", "Codigo", "6291"},
                                   {"Contribuinte/Endereco", "DDDFone", "19"},
                                   {"Contribuinte/Endereco", "NumeroFone", "32334455"},
                                   {"Contribuinte/NaturezaOcupacao", "Codigo", "11"},
                                   {"Contribuinte/OcupacaoPrincipal", "Codigo", "102"},
                                   {"Contribuinte/Conjuge", "CPF", "39053344705"},
                                   {"Dependentes/Dependente[1]", "Nome", "PEDRO FILHO"},
                                   {"Dependentes/Dependente[1]", "CPF", "52998224725"},
                                   {"Dependentes/Dependente[1]", "DataNascimento", "02/05/1995"},
                                   {"Dependentes/Dependente[1]", "Codigo", ""},
                                   {"Dependentes/Dependente[1]", "ChaveBeneficiario", "1"},
                                   {"Dependentes/Dependente[2]", "Nome", "ANA MAE"},
                                   {"Dependentes/Dependente[2]", "DataNascimento", "10/10/1940"},
                                   {"Dependentes/Dependente[2]", "ChaveBeneficiario", "2"},
                                   {"Bens/Bem[1]", "Codigo", "11"},
                                   {"Bens/Bem[1]", "Discriminacao", "APARTAMENTO EM CAMPINAS"},
                                   {"Bens/Bem[1]", "ValorAnoAnterior", "90000"},
                                   {"Bens/Bem[1]", "ValorAnoAtual", "0"},
                                   {"Dividas/Divida[1]", "Codigo", "11"},
                                   {"Dividas/Divida[1]", "Discriminacao", "FINANCIAMENTO DO APARTAMENTO"},
                                   {"Dividas/Divida[1]", "ValorAnoAnterior", "45000"},
                                   {"Dividas/Divida[1]", "ValorAnoAtual", "0"}}),
              std::vector<std::string> {});
    const std::string recibo = Montar()
                                   ->Cadastro<CadastroDeclaracoes>()
                                   .RecuperarDeclaracao(*id)
                                   ->GetNumeroReciboUltimaDeclaracao();
    EXPECT_EQ(recibo.size(), 12u) << recibo;
    EXPECT_EQ(recibo.substr(0, 10), anoPassado.Hash());
}

// This year's delivery file set one year back by its header's layout (the exercise and the base year,
// the hash taken again, the header's number closed again under last year's name) is last year's file
// as far as the layouts go: the columns of this year's header that last year's reads as one filler
// hold this year's values, which the file seals as they stand. It is imported, and what it carries
// is taken.
TEST_F(ImportaExercicioAnteriorTest, EntregaDesteAnoPostaUmAnoAtrasEImportada)
{
    const IdDeclaracao existente = GuardarExistente();
    teste::PastaTemporaria gravadas;
    const std::string deste = GeradorTXT(fachada, chave.configuracao, mensagens)
                                  .GravarArquivoEntrega(existente, gravadas.Texto());
    const std::string nome = Cpf + "-ZIRK-2006-2005-ORIGI.DEC";
    teste::ArquivoDoAnoAnterior::Escrever(
        pasta / nome,
        teste::ArquivoDoAnoAnterior::DoAnoSeguinte(teste::ArquivoDoAnoAnterior::Ler(deste), nome));

    mensagens->pedidos.clear();
    mensagens->respostas = {ResultadoModal::Sim};
    const std::optional<IdDeclaracao> id = Importar(false, {(pasta / nome).string()});
    ASSERT_TRUE(id);
    ASSERT_EQ(mensagens->pedidos.size(), 1u) << mensagens->pedidos.back().texto;
    EXPECT_EQ(mensagens->pedidos[0].tipo, TipoMensagem::Confirmacao);
    EXPECT_EQ(teste::Divergencias(ambiente.Ler(Ambiente::CaminhoDEC(Cpf)),
                                  {{"IdDeclaracao", "Nome", "ANA DE ARAUJO"},
                                   {"Contribuinte/Endereco", "Logradouro", "DAS FLORES"}}),
              std::vector<std::string> {});
    // This year's incomes are not last year's to carry: the declaration is the imported one.
    EXPECT_EQ(Montar()->Lista<CadastroRendPJ>(*id, false).Recuperar()->Quantidade(), 0);
}

} // namespace
} // namespace zirk
