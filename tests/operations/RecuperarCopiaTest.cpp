#include "operations/imports/RecuperarCopia.h"

#include "DeclaracaoParaEntrega.h"
#include "FalhasDeDisco.h"
#include "InstalacaoVelixa.h"
#include "base/files/GravacaoSegura.h"
#include "base/text/Cp1252.h"
#include "base/text/DataHora.h"
#include "common/FalhaEsperada.h"
#include "common/base/ApresentadorGravador.h"
#include "facade/TesteComFachada.h"
#include "model/capitalgains/BemImovelGanhoCapital.h"
#include "model/capitalgains/CadastroGanhosCapital.h"
#include "model/common/Validador.h"
#include "model/declaration/Alimentando.h"
#include "model/declaration/Bem.h"
#include "model/declaration/CadastroAlimentandos.h"
#include "model/declaration/CadastroBens.h"
#include "model/declaration/CadastroDeclaracoes.h"
#include "model/declaration/CadastroDependentes.h"
#include "model/declaration/CadastroPagamentos.h"
#include "model/declaration/CadastroRendLucrosDividendos.h"
#include "model/declaration/CadastroRendimentosPFExterior.h"
#include "model/declaration/ColecaoRendimentosPF.h"
#include "model/declaration/Contribuinte.h"
#include "model/declaration/Dependente.h"
#include "model/declaration/FamiliaRendLucrosDividendos.h"
#include "model/declaration/Pagamento.h"
#include "model/declaration/RendLucrosDividendos.h"
#include "model/foreigncurrency/CadastroVariacaoCambial.h"
#include "model/foreigncurrency/VariacaoCambialMEstrangeira.h"
#include "model/foreigncurrency/VariacaoCambialReais.h"
#include "model/kit/Ordenacao.h"
#include "model/variableincome/CadastroRendaVariavel.h"
#include "model/variableincome/FamiliaRendaVariavel.h"
#include "model/variableincome/RendaVariavel.h"
#include "operations/delivery/GeradorTXT.h"
#include "operations/delivery/TransmissorTXT.h"
#include "textformat/ChaveDeTeste.h"
#include "textformat/declaration/FabricaDeclaracaoCentralTXT.h"
#include "textformat/declaration/TRegistroZirkTXT.h"
#include "textformat/foreigncurrency/TRegistroVCTXT.h"
#include "textformat/kit/ArquivosEntrega.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <sstream>
#include <sys/stat.h>

namespace zirk {
namespace {

namespace fs = std::filesystem;
using Ambiente = teste::AmbienteDeclaracoes;

const std::string Cpf = "12345678909";

std::string LerArquivo(const std::string &caminho)
{
    std::ifstream entrada(caminho, std::ios::binary);
    std::ostringstream conteudo;
    conteudo << entrada.rdbuf();
    return conteudo.str();
}

class RecuperarCopiaTest : public teste::TesteComFachada
{
protected:
    RecuperarCopiaTest()
        : id(teste::GuardarParaEntrega(*fachada, Cpf))
    {
        for (const char *pasta : {GeradorTXT::PastaGravadas, GeradorTXT::PastaTransmitidas})
            fs::create_directory(chave.pasta / pasta);
        auto bem = std::make_unique<Bem>();
        bem->SetDiscriminacao("APARTAMENTO NA PRAIA");
        fachada->Lista<CadastroBens>(id).Incluir(std::move(bem));
        fachada->Lista<CadastroBens>(id).Salvar();
        fachada->Cadastro<CadastroDeclaracoes>().LimparReferenciasRepositorio();
    }

    std::string Copia(const teste::PastaTemporaria &pasta)
    {
        GeradorTXT(fachada, chave.configuracao, mensagens).GravarCopiaSeguranca(id, pasta.Texto());
        return GeradorTXT::MontarNomeArquivo(id, ArquivosEntrega::ExtensaoCopia, pasta.Texto());
    }
    std::vector<std::string> Guardados() const
    {
        return {ambiente.Ler(Ambiente::CaminhoDEC(Cpf)), ambiente.Ler(Ambiente::CaminhoGC(Cpf)),
                ambiente.Ler(Ambiente::CaminhoVC(Cpf))};
    }
    int Restaurar(const std::string &arquivo) { return RestaurarTodos({arquivo}).restauradas; }
    RecuperarCopia::Restauracao RestaurarTodos(const std::vector<std::string> &arquivos)
    {
        return RecuperarCopia::RestaurarCopiaSeguranca(fachada, chave.configuracao, mensagens, arquivos);
    }
    std::vector<std::string> Textos()
    {
        std::vector<std::string> textos;
        for (const PedidoMensagem &pedido : mensagens->pedidos)
            textos.push_back(pedido.texto);
        return textos;
    }

    teste::ChaveDeTeste chave;
    teste::MensagensGravadas mensagens;
    teste::PastaTemporaria saida;
    IdDeclaracao id;
};

// The copy read back gives the same copy again: every field of every record came back.
TEST_F(RecuperarCopiaTest, CopiaRestauradaIgualCampoACampo)
{
    const std::string copia = Copia(saida);
    const std::string antes = LerArquivo(copia);
    fachada->Cadastro<CadastroDeclaracoes>().ExcluirDeclaracao(id);

    EXPECT_TRUE(RestaurarTodos({copia}).Concluida());
    EXPECT_TRUE(Textos().empty()) << "the success is told by whoever ran the restore";
    teste::PastaTemporaria outra;
    EXPECT_EQ(LerArquivo(Copia(outra)), antes);
    EXPECT_TRUE(fs::is_empty(chave.pasta / GeradorTXT::PastaGravadas));
}

// The copy holds the occupation's codes only: the restored declaration has the descriptions the
// tables give them again, in memory and in the store.
TEST_F(RecuperarCopiaTest, OcupacaoRestauradaComAsDescricoesDasTabelas)
{
    Contribuinte &contribuinte = *fachada->Registro<CadastroContribuintes>(id).Recuperar();
    contribuinte.SetNaturezaOcupacao(ElementoTabela("11", "Empregado de empresa do setor privado"));
    contribuinte.SetOcupacaoPrincipal(ElementoTabela("102", "Gerente"));
    fachada->Registro<CadastroContribuintes>(id).Salvar();
    const std::string copia = Copia(saida);
    fachada->Cadastro<CadastroDeclaracoes>().ExcluirDeclaracao(id);

    ASSERT_EQ(Restaurar(copia), 1);
    for (const bool relida : {false, true}) {
        SCOPED_TRACE(relida ? "relida do armazenamento" : "em memória");
        if (relida)
            fachada->Cadastro<CadastroDeclaracoes>().LimparReferenciasRepositorio();
        const Contribuinte &restaurado = *fachada->Registro<CadastroContribuintes>(id).Recuperar();
        EXPECT_EQ(restaurado.GetNaturezaOcupacao().GetCodigo(), "11");
        EXPECT_EQ(restaurado.GetNaturezaOcupacao().GetDescricao(), "Empregado de empresa do setor privado");
        EXPECT_EQ(restaurado.GetOcupacaoPrincipal().GetCodigo(), "102");
        EXPECT_EQ(restaurado.GetOcupacaoPrincipal().GetDescricao(), "Gerente");
    }
}

// The run is a success, for whoever ran it to tell, only when something was restored and no failure stopped
// it: a failure after a copy was restored keeps that copy, and tells no success; nor does a run that
// restored nothing.
TEST_F(RecuperarCopiaTest, ConcluidaSoSemFalha)
{
    const std::string copia = Copia(saida);
    fachada->Cadastro<CadastroDeclaracoes>().ExcluirDeclaracao(id);
    const RecuperarCopia::Restauracao interrompida
        = RestaurarTodos({copia, (saida / "AUSENTE.DBK").string()});
    EXPECT_EQ(interrompida.restauradas, 1);
    EXPECT_TRUE(interrompida.interrompida);
    EXPECT_FALSE(interrompida.Concluida());
    ASSERT_EQ(Textos().size(), 1u);
    EXPECT_EQ(mensagens->pedidos[0].tipo, TipoMensagem::Erro);

    mensagens->respostas = {ResultadoModal::Nao};
    const RecuperarCopia::Restauracao recusada = RestaurarTodos({copia});
    EXPECT_EQ(recusada.restauradas, 0);
    EXPECT_FALSE(recusada.interrompida);
    EXPECT_FALSE(recusada.Concluida());
}

// Whatever is wrong with the file, the declaration already stored keeps every byte, even after the
// user agreed to replace it.
TEST_F(RecuperarCopiaTest, ArquivoRuimNaoTocaNaDeclaracaoGuardada)
{
    const std::string copia = Copia(saida);
    const std::string original = LerArquivo(copia);
    const std::string cpfInvalido = TMsgErro::FmtMsgErr(
        "%s", {teste::MensagemDaFalha<std::exception>([] { Validador::ValidarCPF("12345678900"); })});
    struct Caso
    {
        const char *nome;
        std::function<void()> danificar;
        std::string falha;
    };
    const Caso casos[] = {
        {"linha alterada",
         [&] {
             std::string texto = original;
             texto[texto.find("\r\n") + 30] ^= 1;
             std::ofstream(copia, std::ios::binary) << texto;
         },
         ""},
        {"CPF inválido no cabeçalho",
         [&] {
             std::string texto = original;
             texto.replace(texto.find(Cpf), Cpf.size(), "12345678900");
             std::ofstream(copia, std::ios::binary) << texto;
         },
         cpfInvalido},
        {"recibo de outro CPF",
         [&] {
             std::ofstream(copia, std::ios::binary) << original;
             teste::EscreverRecibo(ArquivosEntrega::Recibo(copia), "11144477735");
         },
         RecuperarCopia::ReciboCorrompido},
    };
    const std::vector<std::string> guardados = Guardados();
    for (const Caso &caso : casos) {
        caso.danificar();
        mensagens->pedidos.clear();
        mensagens->respostas = {ResultadoModal::Sim};
        EXPECT_EQ(Restaurar(copia), 0) << caso.nome;
        ASSERT_EQ(mensagens->pedidos.size(), 1u) << caso.nome;
        EXPECT_EQ(mensagens->pedidos[0].tipo, TipoMensagem::Erro) << caso.nome;
        if (!caso.falha.empty()) {
            EXPECT_EQ(mensagens->pedidos[0].texto, caso.falha) << caso.nome;
        }
        EXPECT_EQ(Guardados(), guardados) << caso.nome;
        fs::remove(ArquivosEntrega::Recibo(copia));
    }
}

// A copy whose capital-gains properties stand out of the order the program writes them in is stored in
// that order, so that restoring it, copying and restoring again stores the same files; one that names
// a property twice (its details could be either's) is refused, and the stored declaration stays.
TEST_F(RecuperarCopiaTest, BensDeGanhoDeCapitalLidosNaOrdemDaCopiaERepetidosRecusados)
{
    fachada->Cadastro<CadastroGanhosCapital>().RecuperarBensImoveis(id);
    for (const int numero : {1, 2}) {
        auto imovel = std::make_unique<BemImovelGanhoCapital>();
        imovel->SetCPFContribuinte(Cpf);
        imovel->SetNumeroItem(numero);
        imovel->SetDescricaoBem("Casa " + std::to_string(numero));
        imovel->SetAlienacao(1000.0 * numero);
        fachada->Cadastro<CadastroGanhosCapital>().IncluirBemImovel(id, std::move(imovel));
    }
    fachada->Cadastro<CadastroGanhosCapital>().SalvarBensImoveis(id);
    fachada->Cadastro<CadastroDeclaracoes>().LimparReferenciasRepositorio();
    const std::string copia = Copia(saida);
    const std::string original = LerArquivo(copia);
    // The copy with its properties' lines ("60") changed where they stand.
    const auto comOsImoveis = [&](const std::function<void(std::vector<std::string> &)> &mudar) {
        std::vector<std::string> linhas, imoveis;
        size_t lugar = 0;
        std::istringstream texto(original);
        for (std::string linha; std::getline(texto, linha);) {
            if (linha.rfind("60", 0) != 0)
                linhas.push_back(linha + "\n");
            else if (imoveis.emplace_back(linha + "\n"); imoveis.size() == 1)
                lugar = linhas.size();
        }
        mudar(imoveis);
        linhas.insert(linhas.begin() + static_cast<std::ptrdiff_t>(lugar), imoveis.begin(), imoveis.end());
        std::ofstream saidaCopia(copia, std::ios::binary | std::ios::trunc);
        for (const std::string &linha : linhas)
            saidaCopia << linha;
    };
    mensagens->respostas = {ResultadoModal::Sim};
    ASSERT_EQ(Restaurar(copia), 1) << Textos().back();
    const std::vector<std::string> guardados = Guardados();

    comOsImoveis([](std::vector<std::string> &imoveis) { std::reverse(imoveis.begin(), imoveis.end()); });
    mensagens->respostas = {ResultadoModal::Sim};
    ASSERT_EQ(Restaurar(copia), 1) << Textos().back();
    EXPECT_EQ(Guardados(), guardados) << "read in the order the copy is written";

    comOsImoveis([](std::vector<std::string> &imoveis) { imoveis.push_back(imoveis.front()); });
    mensagens->pedidos.clear();
    mensagens->respostas = {ResultadoModal::Sim};
    EXPECT_EQ(Restaurar(copia), 0);
    EXPECT_EQ(Textos().back(),
              "O arquivo traz mais de uma vez o bem de número 1 (registro 60). Nenhum dado foi lido.");
    EXPECT_EQ(Guardados(), guardados);
}

// A month whose only value is a tax withheld (under Lei 11.033, or January's day-trade tax withheld in
// the year before) comes back from the copy, and so do the net gains it lowers.
TEST_F(RecuperarCopiaTest, MesSoComImpostoRetidoVoltaDaCopia)
{
    IIteratorRendaVariavel &meses = *fachada->Lista<CadastroRendaVariavel>(id).Recuperar();
    meses.BuscarPorMes(1)->SetIRFonteDayTradeAnteriorJaneiro(7.5);
    meses.BuscarPorMes(2)->GetGCComuns().SetValor(GanhosLiquidosPerdas::MercVistaAcoes, 1000);
    meses.BuscarPorMes(3)->SetImpostoRendaFonteLei(12.34);
    fachada->Lista<CadastroRendaVariavel>(id).Salvar();
    const double ganhos = fachada->Cadastro<CadastroRendaVariavel>().CalcularGanhosLiquidosRendaVariavel(id);
    ASSERT_NEAR(ganhos, 987.66, 1e-9);
    fachada->Cadastro<CadastroDeclaracoes>().LimparReferenciasRepositorio();
    const std::string copia = Copia(saida);
    fachada->Cadastro<CadastroDeclaracoes>().ExcluirDeclaracao(id);

    ASSERT_EQ(Restaurar(copia), 1);
    const auto restaurada = Montar();
    EXPECT_DOUBLE_EQ(restaurada->Cadastro<CadastroRendaVariavel>().CalcularGanhosLiquidosRendaVariavel(id),
                     ganhos);
    EXPECT_DOUBLE_EQ(
        restaurada->Lista<CadastroRendaVariavel>(id).Recuperar()->BuscarPorMes(3)->GetImpostoRendaFonteLei(),
        12.34);
    EXPECT_DOUBLE_EQ(restaurada->Lista<CadastroRendaVariavel>(id)
                         .Recuperar()
                         ->BuscarPorMes(1)
                         ->GetIRFonteDayTradeAnteriorJaneiro(),
                     7.5);
}

// A dependant, an alimony beneficiary and a profit line that never drew a key are written with key 0,
// and the copy holding them is restored.
TEST_F(RecuperarCopiaTest, ItensSemChaveVoltamDaCopia)
{
    auto dependente = std::make_unique<Dependente>(Cpf);
    dependente->SetNome("FILHO SEM CHAVE");
    fachada->Lista<CadastroDependentes>(id).Incluir(std::move(dependente));
    fachada->Lista<CadastroDependentes>(id).Salvar();
    auto alimentando = std::make_unique<Alimentando>();
    alimentando->SetNome("ALIMENTANDO SEM CHAVE");
    fachada->Lista<CadastroAlimentandos>(id).Incluir(std::move(alimentando));
    fachada->Lista<CadastroAlimentandos>(id).Salvar();
    auto lucro = std::make_unique<RendLucrosDividendos>();
    lucro->SetTipo(RendLucrosDividendos::Titular);
    lucro->SetCNPJ("11222333000181");
    lucro->SetNome("EMPRESA SEM CHAVE");
    lucro->SetValor(100);
    fachada->Lista<CadastroRendLucrosDividendos>(id, FamiliaRendLucrosDividendos::Lista)
        .Incluir(std::move(lucro));
    fachada->Lista<CadastroRendLucrosDividendos>(id, FamiliaRendLucrosDividendos::Lista).Salvar();
    fachada->Cadastro<CadastroDeclaracoes>().LimparReferenciasRepositorio();
    const std::string copia = Copia(saida);
    const std::string antes = LerArquivo(copia);
    fachada->Cadastro<CadastroDeclaracoes>().ExcluirDeclaracao(id);

    ASSERT_EQ(Restaurar(copia), 1) << (Textos().empty() ? "" : Textos().back());
    const auto restaurada = Montar();
    ASSERT_EQ(restaurada->Lista<CadastroDependentes>(id).Recuperar(0)->Quantidade(), 1);
    EXPECT_EQ(restaurada->Lista<CadastroDependentes>(id).Recuperar(0)->GetItem(0)->GetNome(),
              "FILHO SEM CHAVE");
    ASSERT_EQ(restaurada->Lista<CadastroAlimentandos>(id).Recuperar()->Quantidade(), 1);
    ASSERT_EQ(restaurada->Lista<CadastroRendLucrosDividendos>(id, FamiliaRendLucrosDividendos::Lista)
                  .Recuperar()
                  ->Quantidade(),
              1);
    teste::PastaTemporaria outra;
    EXPECT_EQ(LerArquivo(Copia(outra)), antes);
}

// Many payments of one code keep the order they were entered in: a copy restored and written again is
// the same copy, hash and control record included.
TEST_F(RecuperarCopiaTest, PagamentosDeUmCodigoNaOrdemDeEntrada)
{
    for (int i = 0; i < 150; ++i) {
        auto pagamento = std::make_unique<Pagamento>(Cpf);
        pagamento->SetCodigo("10");
        pagamento->SetNIBeneficiario("11222333000181");
        pagamento->SetNome("MEDICO " + std::to_string(i));
        pagamento->SetValorPago(100 + i);
        fachada->Lista<CadastroPagamentos>(id).Incluir(std::move(pagamento));
    }
    fachada->Lista<CadastroPagamentos>(id).Salvar();
    fachada->Cadastro<CadastroDeclaracoes>().LimparReferenciasRepositorio();
    const std::string copia = Copia(saida);
    const std::string antes = LerArquivo(copia);
    teste::PastaTemporaria segunda;
    EXPECT_EQ(LerArquivo(Copia(segunda)), antes);
    fachada->Cadastro<CadastroDeclaracoes>().ExcluirDeclaracao(id);

    ASSERT_EQ(Restaurar(copia), 1);
    teste::PastaTemporaria outra;
    EXPECT_EQ(LerArquivo(Copia(outra)), antes);
}

// A copy changed by hand and sealed again: every line's control number computed anew after `mudar`
// has changed its record.
void Resselar(const std::string &copia, const std::function<void(TRegistroTXT &)> &mudar)
{
    std::istringstream linhas(LerArquivo(copia));
    std::string linha, resultado;
    for (bool cabecalho = true; std::getline(linhas, linha); cabecalho = false) {
        linha.pop_back(); // the CR of CRLF
        if (!cabecalho) {
            const std::string codigo = linha.substr(0, 2);
            // The foreign-currency records ("70" on) have layouts of their own.
            std::unique_ptr<TRegistroTXT> registro;
            if (codigo >= "70" && codigo <= "78")
                registro = std::make_unique<TRegistroVCTXT>(DocumentoTXT::TipoDeclaracao, codigo);
            else
                registro = FabricaDeclaracaoCentralTXT::CriarRegistro(DocumentoTXT::TipoDeclaracao, codigo);
            registro->LerLinha(Cp1252::ParaUtf8(linha));
            mudar(*registro);
            TRegistroZirkTXT::DefinirNumeroControle(*registro);
            linha = Cp1252::DeUtf8(registro->GerarLinha());
        }
        resultado += linha + "\r\n";
    }
    std::ofstream(copia, std::ios::binary | std::ios::trunc) << resultado;
}

// The foreign-currency records of a copy, each without its control number, in no order: the items
// and their parts with the numbers they go by, wherever their lines stand.
std::multiset<std::string> RegistrosMoedaEstrangeira(const std::string &copia)
{
    std::multiset<std::string> registros;
    std::istringstream linhas(LerArquivo(copia));
    for (std::string linha; std::getline(linhas, linha);)
        if (linha.substr(0, 2) >= "70" && linha.substr(0, 2) <= "78")
            registros.insert(linha.substr(0, linha.size() - 11)); // control number and CR
    return registros;
}

// A sealed copy whose foreign-currency items stand out of the order the program writes them in, or
// are numbered with a gap, comes back with each item's parts under its own number, and restoring,
// copying and restoring again stores the same declaration and writes the same copy: the instalments of
// two items received on one day, which the file orders by date alone, no longer trade places (and, in
// the file, numbers) at every copy. A copy that names one item of a person twice, whose parts could be
// either's, is refused and the stored declaration stays.
TEST_F(RecuperarCopiaTest, ItensDeMoedaEstrangeiraNaOrdemDaCopiaERepetidosRecusados)
{
    CadastroVariacaoCambial &cambial = fachada->Cadastro<CadastroVariacaoCambial>();
    cambial.RecuperarVariacoesCambiaisReais(id);
    const auto identificar = [](VariacaoCambial &item, ApuracaoVC &apuracao, int numero) {
        item.SetCPFContribuinte(Cpf);
        item.SetNumeroItem(numero);
        apuracao.SetAlienacao(1000.0 * numero);
        auto identificacao = std::make_unique<IdentificacaoVC>();
        identificacao->SetDescricaoBem("APARTAMENTO " + std::to_string(numero));
        return identificacao;
    };
    const auto parcela = [](PrazoVC &prazo, int numero) {
        prazo.SetDataRecebimentoParcela(DataHora::Codificar(2006, 3, 10));
        prazo.SetNumeroOrdem(1);
        prazo.SetRecebidoParcela(100.0 * numero);
    };
    for (const int numero : {1, 2}) {
        VariacaoCambialReais reais;
        reais.SetIdentificacaoVC(identificar(reais, reais, numero));
        std::vector<std::unique_ptr<PrazoVC>> parcelas;
        parcela(*parcelas.emplace_back(std::make_unique<PrazoVC>()), numero);
        reais.SetColecaoPrazoVCReal(std::make_unique<ColecaoPrazoVCReal>(std::move(parcelas)));
        cambial.IncluirVariacaoCambialReais(id, reais);
        VariacaoCambialMEstrangeira estrangeira;
        estrangeira.SetIdentificacaoVC(identificar(estrangeira, estrangeira, numero));
        std::vector<std::unique_ptr<PrazoVCEstrangeira>> estrangeiras;
        parcela(*estrangeiras.emplace_back(std::make_unique<PrazoVCEstrangeira>()), numero);
        estrangeira.SetColecaoPrazoVCE(std::make_unique<ColecaoPrazoVCEstrangeira>(std::move(estrangeiras)));
        cambial.IncluirVariacaoCambialMoedaEstrangeira(id, estrangeira);
    }
    cambial.SalvarVariacaoCambial(id);
    fachada->Cadastro<CadastroDeclaracoes>().LimparReferenciasRepositorio();
    const std::string copia = Copia(saida);
    const std::string original = LerArquivo(copia);

    struct Caso
    {
        const char *nome;
        std::function<int(int)> numero;
        std::string falha;
    };
    const std::vector<Caso> casos {
        {"fora de ordem", [](int numero) { return 3 - numero; }, ""},
        {"com lacuna", [](int numero) { return numero == 1 ? 9 : numero; }, ""},
        {"repetido", [](int) { return 1; },
         "O arquivo traz mais de uma vez o bem de número 1 (registro 71). Nenhum dado foi lido."},
    };
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.nome);
        std::ofstream(copia, std::ios::binary | std::ios::trunc) << original;
        Resselar(copia, [&](TRegistroTXT &registro) {
            if (registro.GetCodigo() >= "70" && registro.GetCodigo() <= "75")
                registro.ObterCampo("NR_ITEM").SetConteudoInteiro(caso.numero(registro.Inteiro("NR_ITEM")));
        });
        const std::vector<std::string> antes = Guardados();
        mensagens->pedidos.clear();
        mensagens->respostas = {ResultadoModal::Sim};
        if (!caso.falha.empty()) {
            EXPECT_EQ(Restaurar(copia), 0);
            EXPECT_EQ(Textos().back(), caso.falha);
            EXPECT_EQ(Guardados(), antes);
            continue;
        }
        ASSERT_EQ(Restaurar(copia), 1) << Textos().back();
        const std::vector<std::string> restaurada = Guardados();
        teste::PastaTemporaria outra;
        const std::string segunda = Copia(outra);
        EXPECT_EQ(RegistrosMoedaEstrangeira(segunda), RegistrosMoedaEstrangeira(copia));

        mensagens->respostas = {ResultadoModal::Sim};
        ASSERT_EQ(Restaurar(segunda), 1) << Textos().back();
        EXPECT_EQ(Guardados(), restaurada);
        teste::PastaTemporaria terceira;
        EXPECT_EQ(LerArquivo(Copia(terceira)), LerArquivo(segunda));
    }
}

// A sealed copy with a capital-gains record that belongs to no asset of the copy (a sale under
// another CPF than its asset's, the months of a kind of asset the copy has none of that number) is
// refused and the stored declaration stays: restored, the record would be dropped and its asset left
// without its sale or its months, without a word.
TEST_F(RecuperarCopiaTest, RegistroDeGanhoDeCapitalSemSeuBemRecusado)
{
    fachada->Cadastro<CadastroGanhosCapital>().RecuperarBensImoveis(id);
    for (const int numero : {1, 2}) {
        auto imovel = std::make_unique<BemImovelGanhoCapital>();
        imovel->SetCPFContribuinte(Cpf);
        imovel->SetNumeroItem(numero);
        imovel->SetAlienacao(1000.0 * numero);
        imovel->SetIndFichaPrazo(true);
        fachada->Cadastro<CadastroGanhosCapital>().IncluirBemImovel(id, std::move(imovel));
    }
    fachada->Cadastro<CadastroGanhosCapital>().SalvarBensImoveis(id);
    fachada->Cadastro<CadastroDeclaracoes>().LimparReferenciasRepositorio();
    const std::string copia = Copia(saida);
    const std::string original = LerArquivo(copia);
    const std::vector<std::string> antes = Guardados();

    struct Caso
    {
        const char *nome;
        std::function<void(TRegistroTXT &)> mudar;
        std::string falha;
    };
    const std::vector<Caso> casos {
        {"venda sob outro CPF",
         [](TRegistroTXT &registro) {
             if (registro.GetCodigo() == "63" && registro.Inteiro("NR_ITEM") == 2)
                 registro.ObterCampo("NR_CPF").SetConteudo("98765432100");
         },
         "O registro 63 do bem de número 2 do CPF 98765432100 não pertence a nenhum bem do arquivo. "
         "Nenhum dado foi lido."},
        {"meses de bem móvel",
         [](TRegistroTXT &registro) {
             if (registro.GetCodigo() == "66" && registro.Inteiro("NR_ITEM") == 1)
                 registro.ObterCampo("CD_NATUR").SetConteudoInteiro(2);
         },
         "O registro 66 do bem de número 1 do CPF 12345678909 não pertence a nenhum bem do arquivo. "
         "Nenhum dado foi lido."},
    };
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.nome);
        std::ofstream(copia, std::ios::binary | std::ios::trunc) << original;
        Resselar(copia, caso.mudar);
        mensagens->pedidos.clear();
        mensagens->respostas = {ResultadoModal::Sim};
        EXPECT_EQ(Restaurar(copia), 0);
        EXPECT_EQ(Textos().back(), caso.falha);
        EXPECT_EQ(Guardados(), antes);
    }
}

// A sealed copy with what the program never writes (quotas chosen for a declaration with tax to
// refund, an all-zero block of the dependants' months): restored, copied and restored again, the
// store holds the same declaration both times.
TEST_F(RecuperarCopiaTest, CopiaAlteradaESeladaRestauradaECopiadaVoltaIgual)
{
    fachada->Cadastro<CadastroDeclaracoes>().ExcluirDeclaracao(id);
    id = teste::GuardarParaEntrega(*fachada, Cpf, 10000, 5000);
    fachada->Lista<CadastroRendimentosPFExterior>(id, true).Recuperar()->BuscarPorMes(1)->SetRendPF(100);
    fachada->Lista<CadastroRendimentosPFExterior>(id, true).Salvar();
    fachada->Cadastro<CadastroDeclaracoes>().LimparReferenciasRepositorio();
    const std::string copia = Copia(saida);
    Resselar(copia, [](TRegistroTXT &registro) {
        if (registro.GetCodigo() == "16")
            registro.ObterCampo("NR_QUOTAS").SetConteudoInteiro(1);
        if (registro.GetCodigo() == "22" && registro.ObterCampo("E_DEPENDENTE").GetConteudo() == "S")
            registro.ObterCampo("VR_RENDTO").SetConteudoDecimal(0);
    });
    fachada->Cadastro<CadastroDeclaracoes>().ExcluirDeclaracao(id);
    ASSERT_EQ(Restaurar(copia), 1) << Textos().back();
    const std::vector<std::string> primeira = Guardados();

    teste::PastaTemporaria outra;
    const std::string segunda = Copia(outra);
    fachada->Cadastro<CadastroDeclaracoes>().ExcluirDeclaracao(id);
    ASSERT_EQ(Restaurar(segunda), 1) << Textos().back();
    EXPECT_EQ(Guardados(), primeira);
}

TEST_F(RecuperarCopiaTest, DeclaracaoExistenteSoComConfirmacao)
{
    const std::string copia = Copia(saida);
    IdDeclaracao &guardada
        = fachada->Cadastro<CadastroDeclaracoes>().RecuperarDeclaracao(id)->GetIdDeclaracao();
    guardada.SetNome("NOME DIGITADO DEPOIS");
    fachada->Cadastro<CadastroDeclaracoes>().SalvarDeclaracao(guardada);
    fachada->Cadastro<CadastroDeclaracoes>().PodeAbrirDeclaracao(id); // the store writes what it holds open
    const std::vector<std::string> guardados = Guardados();

    mensagens->respostas = {ResultadoModal::Nao};
    EXPECT_EQ(Restaurar(copia), 0);
    EXPECT_EQ(Guardados(), guardados);
    EXPECT_EQ(Textos().size(), 1u);

    mensagens->respostas = {ResultadoModal::Sim};
    EXPECT_EQ(Restaurar(copia), 1);
    EXPECT_EQ(Montar()->Cadastro<CadastroDeclaracoes>().RecuperarIdDeclaracao(Cpf)->GetNome(),
              "ANA DE ARAUJO"); // as the file writes it
}

// A file of the stored declaration replaced by a link: the restore, which would have to keep it aside,
// is refused with the file and the reason before the question whether to replace the declaration, and
// nothing of it changes.
TEST_F(RecuperarCopiaTest, LigacaoNaDeclaracaoGuardadaRecusadaAntesDaPergunta)
{
    const std::string copia = Copia(saida);
    const std::string gc = ambiente.DirDados() + Ambiente::CaminhoGC(Cpf);
    teste::PastaTemporaria outra;
    outra.Escrever("meu.txt", "meu arquivo");
    fs::remove(gc);
    fs::create_symlink(outra.Caminho() / "meu.txt", gc);
    const std::string dec = ambiente.Ler(Ambiente::CaminhoDEC(Cpf));
    mensagens->respostas = {ResultadoModal::Sim};
    EXPECT_EQ(Restaurar(copia), 0);
    EXPECT_EQ(Textos(),
              (std::vector<std::string> {"Repositório XML - Erro guardando a reserva do arquivo " + gc + "!"
                                         + GravacaoSegura::Causa("", ELOOP) + "."}));
    EXPECT_EQ(ambiente.Ler(Ambiente::CaminhoDEC(Cpf)), dec);
    EXPECT_TRUE(fs::is_symlink(gc));
    EXPECT_EQ(outra.Ler("meu.txt"), "meu arquivo");
}

// "Não" over the declaration the program holds open: not one of its files is written again.
TEST_F(RecuperarCopiaTest, NaoDeixaOsArquivosDaGuardadaIntactos)
{
    const std::string copia = Copia(saida);
    fachada->Cadastro<CadastroDeclaracoes>().RecuperarDeclaracao(id);
    struct Estado
    {
        std::string conteudo;
        ino_t inode;
        bool operator==(const Estado &) const = default;
    };
    const auto estados = [&] {
        std::vector<Estado> lidos;
        for (const std::string &caminho :
             {Ambiente::CaminhoDEC(Cpf), Ambiente::CaminhoGC(Cpf), Ambiente::CaminhoVC(Cpf)}) {
            struct stat info
            {
            };
            ::stat((ambiente.Pasta() / caminho).c_str(), &info);
            lidos.push_back({ambiente.Ler(caminho), info.st_ino});
        }
        return lidos;
    };
    const std::vector<Estado> antes = estados();

    mensagens->respostas = {ResultadoModal::Nao};
    EXPECT_EQ(Restaurar(copia), 0);
    EXPECT_TRUE(estados() == antes);
}

// Over a stored declaration that differs from the copy, on a disk that fills at any of the restore's
// writes, and with the program killed at any of its steps: the stored declaration stays whole and
// alone, or the restored one takes its place whole.
class RecuperarCopiaSobreGuardadaTest : public RecuperarCopiaTest
{
protected:
    RecuperarCopiaSobreGuardadaTest()
        : copia(Copia(saida))
    {
        auto bem = std::make_unique<Bem>();
        bem->SetDiscriminacao("CASA NO CAMPO");
        fachada->Lista<CadastroBens>(id).Incluir(std::move(bem));
        fachada->Lista<CadastroBens>(id).Salvar();
        fachada->Cadastro<CadastroDeclaracoes>().LimparReferenciasRepositorio();
    }

    bool RestaurarConfirmando()
    {
        mensagens->respostas = {ResultadoModal::Sim};
        return Restaurar(copia) == 1;
    }

    std::string copia;
    teste::FalhasDeDisco falhas {ambiente};
};

TEST_F(RecuperarCopiaSobreGuardadaTest, DiscoCheioEmQualquerEscritaNaoMudaNada)
{
    EXPECT_GT(falhas.FalharCadaEscrita([&] { return RestaurarConfirmando(); }), 5);
    EXPECT_EQ(Montar()->Lista<CadastroBens>(id).Recuperar(OrdemEntrada)->Quantidade(), 1);
}

TEST_F(RecuperarCopiaSobreGuardadaTest, ParadaEmQualquerPassoDeixaUmaDeclaracaoInteira)
{
    EXPECT_GT(falhas.PararEmCadaPasso([&] { return RestaurarConfirmando(); }), 5);
}

// A delivered file with its receipt: the pair is filed in both folders and the declaration comes
// back written, with the receipt number of the file's header.
TEST_F(RecuperarCopiaTest, EntregaComReciboVoltaComOReciboEArquivada)
{
    teste::InstalacaoVelixa velixa {chave.configuracao};
    const std::string entrega
        = GeradorTXT(fachada, chave.configuracao, mensagens).GravarArquivoEntrega(id, saida.Texto());
    const TransmissorTXT::Entrega transmitida
        = TransmissorTXT::Transmitir(*fachada, chave.configuracao, entrega, 0, nullptr);
    ASSERT_TRUE(transmitida.Entregue()) << transmitida.mensagem;
    const std::string recibo
        = Montar()->Cadastro<CadastroDeclaracoes>().RecuperarIdDeclaracao(Cpf)->GetRecibo();
    fachada->Cadastro<CadastroDeclaracoes>().ExcluirDeclaracao(id);

    EXPECT_EQ(Restaurar(entrega), 1);
    const IdDeclaracaoPtr restaurada = Montar()->Cadastro<CadastroDeclaracoes>().RecuperarIdDeclaracao(Cpf);
    EXPECT_TRUE(restaurada->GetGerada());
    EXPECT_EQ(restaurada->GetRecibo(), recibo);
    const std::string nome = fs::path(entrega).filename().string();
    for (const char *pasta : {GeradorTXT::PastaGravadas, GeradorTXT::PastaTransmitidas})
        for (const std::string &arquivo : {nome, fs::path(ArquivosEntrega::Recibo(nome)).string()})
            EXPECT_TRUE(fs::exists(chave.pasta / pasta / arquivo)) << pasta << "/" << arquivo;
}

} // namespace
} // namespace zirk
