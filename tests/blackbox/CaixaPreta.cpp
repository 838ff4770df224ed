#include "CaixaPreta.h"

#include "common/SaidaDeTeste.h"

#include <fstream>
#include <iomanip>
#include <sstream>
#include <stdexcept>

namespace zirk::caixapreta {

namespace {

// Long enough for the slowest step on a loaded machine; a step that holds takes a few milliseconds.
constexpr auto LimiteJanela = std::chrono::seconds(15);
constexpr auto LimiteDisco = std::chrono::seconds(15);
constexpr auto LimiteInicio = std::chrono::seconds(30);
constexpr const char *TituloPrincipal = "ZIRK 2007";

std::chrono::milliseconds Ms(std::chrono::seconds segundos)
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(segundos);
}

std::string NomeDoTeste()
{
    const auto *teste = ::testing::UnitTest::GetInstance()->current_test_info();
    return std::string(teste->test_suite_name()) + "." + teste->name();
}

// A file name of the step's name.
std::string NomeDeArquivo(const std::string &texto)
{
    std::string nome;
    for (unsigned char c : texto)
        nome += std::isalnum(c) ? static_cast<char>(c) : '_';
    return nome;
}

} // namespace

void CaixaPreta::SetUp()
{
    m_tela = std::make_unique<TelaX>();
    m_teclado = std::make_unique<TecladoX>(m_tela->Conexao());
    m_programa = std::make_unique<ProgramaEmPasta>(teste::ArquivoDeSaida("programas/" + NomeDoTeste()));
    std::filesystem::remove_all(teste::ArquivoDeSaida("telas/" + NomeDoTeste()));
    AntesDeIniciar(*m_programa);
    m_programa->Iniciar();
    // The main window is the first to take the keyboard with the program's title; the start may show
    // and hide another window first.
    const bool mostrada = EsperarAte(
        [this] {
            const Window janela = m_tela->JanelaComTeclado();
            if (janela && m_tela->Titulo(janela).rfind(TituloPrincipal, 0) == 0)
                m_principal = janela;
            return m_principal != 0 || !m_programa->EmExecucao();
        },
        Ms(LimiteInicio));
    if (!mostrada || !m_programa->EmExecucao())
        Falhar("the main window never took the keyboard");
}

void CaixaPreta::TearDown()
{
    if (m_tela)
        Foto("fim");
    if (m_programa) {
        if (HasFailure())
            std::cerr << "Program folder: " << m_programa->Pasta() << "\n" << m_programa->Saida();
        m_programa->Encerrar();
    }
}

void CaixaPreta::Etapa(const std::string &nome)
{
    m_etapa = nome;
    Foto(nome);
}

void CaixaPreta::Foto(const std::string &nome)
{
    std::ostringstream arquivo;
    arquivo << "telas/" << NomeDoTeste() << "/" << std::setw(2) << std::setfill('0') << ++m_fotos << "_"
            << NomeDeArquivo(nome) << ".png";
    m_tela->SalvarImagem(teste::ArquivoDeSaida(arquivo.str()));
}

void CaixaPreta::Campo(const std::string &texto, int tabs)
{
    Digitar(texto);
    Tab(tabs);
}

std::string CaixaPreta::Situacao()
{
    const Window janela = m_tela->JanelaAtiva();
    std::string situacao = "the active window is '" + m_tela->Titulo(janela) + "'";
    if (!m_programa->EmExecucao())
        return "the program has ended; its output:\n" + m_programa->Saida();
    if (janela && janela != m_principal && m_tela->JanelaComTeclado() == janela) {
        const std::string texto = TextoDaCaixa();
        if (!texto.empty())
            situacao += ", which says: " + texto;
    }
    return situacao;
}

void CaixaPreta::Falhar(const std::string &oQue)
{
    throw std::runtime_error("step '" + m_etapa + "': " + oQue + "; " + Situacao());
}

Window CaixaPreta::EsperarJanela(const std::string &titulo)
{
    Window janela = 0;
    if (!EsperarAte(
            [&] {
                janela = m_tela->JanelaComTeclado();
                return janela && m_tela->Titulo(janela).find(titulo) != std::string::npos;
            },
            Ms(LimiteJanela)))
        Falhar("no window titled '" + titulo + "' took the keyboard");
    return janela;
}

Window CaixaPreta::EsperarOutraJanela(Window atual)
{
    Window janela = 0;
    if (!EsperarAte(
            [&] {
                janela = m_tela->JanelaComTeclado();
                return janela && janela != atual;
            },
            Ms(LimiteJanela)))
        Falhar("no other window than '" + m_tela->Titulo(atual) + "' took the keyboard");
    return janela;
}

Window CaixaPreta::EsperarNovaCaixa(Window anterior)
{
    Window janela = 0;
    if (!EsperarAte(
            [&] {
                janela = m_tela->JanelaComTeclado();
                return janela && janela != anterior && janela != m_principal;
            },
            Ms(LimiteJanela)))
        Falhar("no window came after '" + m_tela->Titulo(anterior) + "'");
    return janela;
}

void CaixaPreta::EsperarJanelaPrincipal()
{
    if (!EsperarAte([this] { return PrincipalComTeclado(); }, Ms(LimiteJanela)))
        Falhar("the keyboard never came back to the main window");
}

std::string CaixaPreta::TextoDaCaixa()
{
    m_tela->EsvaziarAreaDeTransferencia();
    m_teclado->Pressionar("Ctrl+C");
    std::string texto;
    // A dialog that copies nothing leaves the clipboard to the test: its text is empty.
    EsperarAte(
        [&] {
            texto = m_tela->AreaDeTransferencia();
            return !texto.empty();
        },
        std::chrono::milliseconds(1500));
    return texto;
}

void CaixaPreta::ResponderCaixa(const std::string &trecho, const std::string &tecla)
{
    const Window caixa = EsperarOutraJanela(m_principal);
    const std::string texto = TextoDaCaixa();
    // The box is answered all the same, so that the journey goes on to its next steps.
    if (texto.find(trecho) == std::string::npos)
        ADD_FAILURE() << "step '" << m_etapa << "': a box was to say '" << trecho << "'; it says: " << texto;
    Teclas(tecla);
    EsperarOutraJanela(caixa);
}

void CaixaPreta::CriarDeclaracao(const std::string &cpf, const std::string &nome, Modelo modelo)
{
    Etapa("nova declaracao");
    m_cpf = cpf;
    Teclas("Ctrl+N");
    EsperarJanela("Importação de dados");
    Teclas("Alt+N");
    const Window nova = EsperarJanela("Nova declaração");
    // The CPF's last digit takes the focus to the name.
    Digitar(cpf);
    Digitar(nome);
    Teclas("Return");
    EsperarOutraJanela(nova);
    Foto("opcao do modelo");
    Teclas(modelo == Modelo::Completa ? "Alt+D" : "Alt+S");
    EsperarJanelaPrincipal();
}

void CaixaPreta::Ficha(int posicao, const std::string &nome)
{
    Teclas("Alt+F");
    Teclas("Down", posicao);
    Teclas("Return");
    Etapa(nome);
}

void CaixaPreta::Menu(const std::vector<std::string> &teclas, const std::string &nome)
{
    for (const std::string &tecla : teclas)
        Teclas(tecla);
    Etapa(nome);
}

void CaixaPreta::FecharDeclaracao()
{
    Etapa("fechar a declaracao");
    Teclas("Alt+D");
    Teclas("F");
    EsperarJanelaPrincipal();
}

void CaixaPreta::AbrirDeclaracao()
{
    Etapa("abrir a declaracao");
    Teclas("Ctrl+A");
    EsperarJanela("Abrir declaração");
    Teclas("Return");
    EsperarJanelaPrincipal();
}

std::filesystem::path CaixaPreta::ArquivoDaDeclaracao() const
{
    return Pasta() / "Dados" / m_cpf / ("DEC" + m_cpf + ".xml");
}

std::string CaixaPreta::Ler(const std::filesystem::path &arquivo) const
{
    std::ifstream entrada(arquivo, std::ios::binary);
    std::ostringstream texto;
    texto << entrada.rdbuf();
    return texto.str();
}

void CaixaPreta::ConferirNoDisco(const std::vector<Esperado> &esperados)
{
    std::vector<std::string> divergencias;
    std::string xml;
    const bool conferido = EsperarAte(
        [&] {
            xml = Ler(ArquivoDaDeclaracao());
            divergencias = teste::Divergencias(xml, esperados);
            return divergencias.empty();
        },
        Ms(LimiteDisco));
    if (conferido)
        return;
    std::ostringstream mensagem;
    mensagem << "step '" << m_etapa << "': " << ArquivoDaDeclaracao() << " does not hold what was typed:\n";
    for (const std::string &divergencia : divergencias)
        mensagem << "  " << divergencia << "\n";
    std::vector<std::string> mostrados;
    for (const Esperado &esperado : esperados) {
        const std::string elemento = esperado.caminho.substr(0, esperado.caminho.find('/'));
        if (std::find(mostrados.begin(), mostrados.end(), elemento) != mostrados.end())
            continue;
        mostrados.push_back(elemento);
        mensagem << "The file holds " << elemento << " as:\n" << teste::ElementoComoTexto(xml, elemento);
    }
    mensagem << Situacao();
    ADD_FAILURE() << mensagem.str();
}

std::filesystem::path CaixaPreta::EsperarArquivo(const std::filesystem::path &pasta, const std::string &fim)
{
    std::filesystem::path achado;
    EsperarAte(
        [&] {
            std::error_code erro;
            for (const auto &entrada : std::filesystem::directory_iterator(pasta, erro)) {
                const std::string nome = entrada.path().filename().string();
                if (nome.size() >= fim.size()
                    && nome.compare(nome.size() - fim.size(), fim.size(), fim) == 0) {
                    achado = entrada.path();
                    return true;
                }
            }
            return false;
        },
        Ms(LimiteDisco));
    return achado;
}

} // namespace zirk::caixapreta
