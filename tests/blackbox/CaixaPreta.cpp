/*
 * Plays a person's journey through the program by typing keys on an X screen, and judges it by the
 * boxes the program tells of in its output, by the keys its windows took and by the XML file it
 * writes. Steps mostly type ahead and only note which box they expect; ConferirCaixas later pairs
 * those expectations, in order, with the boxes read from the output. Counters of what has been
 * settled are shared by the checks, so each check starts where the last one stopped. A check that
 * fails throws through Falhar with the step's name, and TearDown then runs the last checks that
 * still make sense and ends the program.
 */
#include "CaixaPreta.h"

#include "common/SaidaDeTeste.h"
#include "common/printing/LeitorPdf.h"
#include "common/store/DiferencasXml.h"
#include "common/x11/TeclasX.h"

#include <algorithm>
#include <fstream>
#include <iomanip>
#include <set>
#include <sstream>
#include <stdexcept>
#include <thread>

namespace zirk::caixapreta {

namespace {

// Long enough for the slowest step on a loaded machine; a step that holds takes a few milliseconds.
constexpr auto LimiteDisco = std::chrono::seconds(15);
constexpr auto LimiteInicio = std::chrono::seconds(30);
// Compared as the start of the title only, so a title that goes on after it still counts as the
// main window.
constexpr const char *TituloPrincipal = "ZIRK 2007";

std::chrono::milliseconds Ms(std::chrono::seconds segundos)
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(segundos);
}

// gtest gives a null test info outside a running test, so this may be called only from SetUp, the
// test's body or TearDown. The name keeps the folders of different tests apart.
std::string NomeDoTeste()
{
    const auto *teste = ::testing::UnitTest::GetInstance()->current_test_info();
    return std::string(teste->test_suite_name()) + "." + teste->name();
}

// A file name of the step's name.
std::string NomeDeArquivo(const std::string &texto)
{
    std::string nome;
    // The loop takes unsigned char because std::isalnum is undefined for negative values, which
    // the bytes of accented letters are where char is signed. Each byte that is no letter or digit
    // gives one underscore: "nova declaracao" becomes "nova_declaracao".
    for (unsigned char c : texto)
        nome += std::isalnum(c) ? static_cast<char>(c) : '_';
    return nome;
}

} // namespace

// The order matters: the typist needs the screen's connection, and AntesDeIniciar gets the
// program's folder while nothing runs in it yet, so a test can lay out files that the start will
// find.
void CaixaPreta::SetUp()
{
    m_tela = std::make_unique<TelaX>();
    m_datilografo = std::make_unique<Datilografo>(m_tela->Conexao());
    m_programa = std::make_unique<ProgramaEmPasta>(teste::ArquivoDeSaida("programas/" + NomeDoTeste()));
    // Pictures are numbered from the start of each run, so those of an earlier, longer run would
    // otherwise stay mixed with the new ones.
    std::filesystem::remove_all(teste::ArquivoDeSaida("telas/" + NomeDoTeste()));
    AntesDeIniciar(*m_programa);
    m_programa->Iniciar();
    // A person starts typing once the program's window is there: the main window is the first to take
    // the keyboard with the program's title; the start may show and hide another window first.
    const bool mostrada = EsperarAte(
        [this] {
            const Window janela = m_tela->JanelaComTeclado();
            if (janela && m_tela->Titulo(janela).rfind(TituloPrincipal, 0) == 0)
                m_principal = janela;
            // The program's end also stops the wait, so a crash at the start is not waited on for
            // the whole thirty seconds; the test after the wait tells the two cases apart.
            return m_principal != 0 || !m_programa->EmExecucao();
        },
        Ms(LimiteInicio));
    if (!mostrada || !m_programa->EmExecucao())
        Falhar("the main window never took the keyboard");
}

// gtest calls this even when SetUp threw part way, so the program and the screen are each tested
// for null. Failures are added with ADD_FAILURE rather than thrown, so that the later checks and
// the end of the program still take place.
void CaixaPreta::TearDown()
{
    // No journey closes the program: one that ended on its own (a crash, a kill) before the journey did
    // fails, whatever the checks before its end found.
    if (m_programa && !m_programa->EmExecucao() && !m_fimEsperado && !HasFailure())
        ADD_FAILURE() << "step '" << m_etapa << "': the program ended before the journey did";
    // The boxes shown since the last check are held too; the screen is kept as the journey ends.
    if (m_programa && (m_programa->EmExecucao() || m_fimEsperado) && !HasFailure()) {
        Etapa("fim");
        // A check that fails here still lets the program be ended below.
        try {
            ConferirCaixas();
        } catch (const std::exception &falha) {
            ADD_FAILURE() << falha.what();
        }
    } else if (m_tela) {
        // ConferirCaixas takes a picture of its own, so only the path that skips it needs one
        // here.
        Foto("fim");
    }
    // A fault the program met and told nobody of (an exception no rule of its own tells) fails the journey,
    // whatever reached the files.
    if (m_programa)
        for (const std::string &falha : FalhasNaSaida(m_programa->Saida()))
            ADD_FAILURE() << "step '" << m_etapa << "': the program met a fault it told nobody of: " << falha;
    if (m_programa) {
        if (HasFailure())
            std::cerr << "Program folder: " << m_programa->Pasta() << "\n" << m_programa->Saida();
        // The output is printed before this point and the folders are looked at after it, so that
        // files written while the program ends are seen too. The object goes last, as its folder's
        // path is still asked for.
        m_programa->Encerrar();
        // Whatever the journey did, the user's own configuration is no file of the program's, and the
        // program's folder holds no file of Qt's dialogs.
        for (const auto &arquivo : m_programa->ArquivosNaConfiguracaoDoUsuario())
            ADD_FAILURE() << "the program wrote into the user's configuration: " << arquivo;
        EXPECT_FALSE(std::filesystem::exists(m_programa->Pasta() / "QtProject.conf"))
            << "Qt's dialogs wrote what they remember into the program's folder";
        m_programa.reset();
    }
}

void CaixaPreta::Foto(const std::string &nome)
{
    // The counter rises before it is written, so the first picture is number 01. With the width of
    // two, names sort in the order taken up to 99: a third picture named "conferencia fim" is
    // saved as 03_conferencia_fim.png.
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

void CaixaPreta::Campos(const std::vector<std::string> &textos)
{
    // The last text is typed without leaving its field, so the caller decides how the focus moves
    // on. Writing i + 1 < size() rather than i < size() - 1 keeps an empty list from wrapping
    // round to a huge count.
    for (size_t i = 0; i + 1 < textos.size(); ++i)
        Campo(textos[i]);
    if (!textos.empty())
        Digitar(textos.back());
}

// Plays a journey written as one string: plain text is typed, <key> is pressed, and
// <caixa:text|key> expects a box and answers it. "abc<Tab><caixa:Abrir|Alt+S>" types abc, presses
// Tab, then answers the box saying "Abrir" with Alt+S. Every '<' starts a key and needs its '>',
// so that sign cannot be typed as text this way.
void CaixaPreta::Executar(const std::string &teclas)
{
    std::string texto;
    const auto digitarTexto = [&] {
        if (!texto.empty())
            Digitar(texto);
        texto.clear();
    };
    for (size_t i = 0; i < teclas.size();) {
        if (teclas[i] != '<') {
            texto += teclas[i++];
            continue;
        }
        // The text gathered so far goes out before the key, or the program would get the two in
        // the wrong order.
        digitarTexto();
        const size_t fim = teclas.find('>', i);
        const std::string tecla = teclas.substr(i + 1, fim - i - 1);
        if (tecla.rfind("caixa:", 0) == 0) {
            const std::string caixa = tecla.substr(6);
            // A box written without '|' gets the default answer of Caixa.
            const size_t resposta = caixa.find('|');
            if (resposta == std::string::npos)
                Caixa(caixa);
            else
                Caixa(caixa.substr(0, resposta), caixa.substr(resposta + 1));
        } else
            Teclas(tecla);
        i = fim + 1;
    }
    digitarTexto();
}

void CaixaPreta::Caixa(const std::string &trecho, const std::string &resposta)
{
    Caixa(trecho, [&] { Teclas(resposta); });
}

// The step's name is handed over with the box, because the box is often checked only when a later
// step is under way, and the failure must name the step that expected it.
void CaixaPreta::Caixa(const std::string &trecho, const std::function<void()> &resposta)
{
    m_datilografo->Caixa(trecho, m_etapa, resposta);
}

// The check runs inside the box's own answer, while the box is marked as being answered.
// ConferirCaixas therefore waits for it to show but accepts that it is open, and holds its keys
// and its closing at a later check.
void CaixaPreta::CaixaLida(const std::string &trecho, const std::string &resposta)
{
    Caixa(trecho, [&] {
        ConferirCaixas();
        std::this_thread::sleep_for(teste::TeclasX::LeituraDePessoa);
        Teclas(resposta);
    });
}

void CaixaPreta::CaixaLidaAntes(const std::string &trecho, const std::function<void()> &adiante,
                                const std::string &resposta)
{
    m_datilografo->CaixaAntes(trecho, m_etapa, adiante, [&] {
        // The boxes typed for come after it: only this one is waited for.
        EsperarACaixa(trecho);
        std::this_thread::sleep_for(teste::TeclasX::LeituraDePessoa);
        Teclas(resposta);
    });
}

// Waits for the box to show, without the reading pause of CaixaLida and without settling anything:
// the box is still to be held by the next ConferirCaixas.
void CaixaPreta::CaixaSemTecla(const std::string &trecho, const std::string &resposta)
{
    Caixa(trecho, [&] {
        EsperarACaixa(trecho);
        Teclas(resposta);
    });
}

void CaixaPreta::EsperarACaixa(const std::string &trecho)
{
    const bool mostrada = Esperar(
        [&] {
            // Only boxes after those already settled count, or an earlier box with the same words
            // would end the wait at once. With three settled and four shown, just the fourth is
            // looked at; the min below keeps the start within the list.
            const std::vector<CaixaMostrada> mostradas = CaixasMostradas();
            return std::any_of(
                mostradas.begin()
                    + static_cast<std::ptrdiff_t>(std::min(m_caixasConferidas, mostradas.size())),
                mostradas.end(), [&](const CaixaMostrada &caixa) { return caixa.Diz(trecho); });
        },
        LimiteDisco);
    if (!mostrada)
        Falhar("the box saying '" + trecho + "' never showed");
}

// Gives false when the time runs out, leaving the caller to tell what was missed, but throws when
// the program ends before the journey asked it to.
bool CaixaPreta::Esperar(const std::function<bool()> &condicao, std::chrono::seconds limite)
{
    bool terminou = false;
    const bool cumprida = EsperarAte(
        [&] {
            // Tested before the condition, so that an unexpected end stops the wait at the next
            // poll. Once the end is expected, the condition goes on being tried, as the output can
            // still be read after the program is gone.
            terminou = !m_fimEsperado && !m_programa->EmExecucao();
            return terminou || condicao();
        },
        Ms(limite));
    if (terminou)
        Falhar("the program ended before the journey did (" + m_programa->Fim() + ")");
    return cumprida;
}

// Read anew from the whole output on each call, so a box's index counts from the first box of the
// journey; m_caixasConferidas relies on that.
std::vector<CaixaMostrada> CaixaPreta::CaixasMostradas() const
{
    return CaixasNaSaida(m_programa->Saida());
}

void CaixaPreta::ConferirTitulo(const std::string &esperado)
{
    // Kept outside the wait so that the failure can quote the last title seen.
    std::string titulo;
    if (!EsperarAte(
            [&] {
                titulo = Tela().Titulo(Tela().JanelaAtiva());
                return titulo == esperado;
            },
            std::chrono::seconds(5)))
        Falhar("the title bar shows '" + titulo + "', not '" + esperado + "'");
}

std::string CaixaPreta::TextoDaCaixa(const std::string &trecho) const
{
    const std::vector<CaixaMostrada> mostradas = CaixasMostradas();
    // Searched from the end: when several boxes said the same, the latest one answers. An empty
    // string comes back when none did.
    const auto caixa = std::find_if(mostradas.rbegin(), mostradas.rend(),
                                    [&](const CaixaMostrada &mostrada) { return mostrada.Diz(trecho); });
    return caixa == mostradas.rend() ? std::string() : caixa->texto;
}

std::string CaixaPreta::NomesDasTeclas(const std::vector<TeclaDigitada> &teclas) const
{
    if (teclas.empty())
        return "no key";
    std::string nomes;
    for (const TeclaDigitada &tecla : teclas)
        nomes += (nomes.empty() ? "" : " ") + m_datilografo->Nome(tecla);
    return nomes;
}

// Pairs the boxes not yet settled with the expectations not yet settled, by position alone. One
// box missing or too many therefore shifts the pairs after it, and the first divergence told is
// the one to look at. The counters are only read here; ConferirCaixas moves them.
std::vector<std::string> CaixaPreta::DivergenciasDasCaixas(const std::vector<CaixaMostrada> &mostradas) const
{
    const std::vector<CaixaEsperada> &esperadas = m_datilografo->Esperadas();
    std::vector<std::string> divergencias;
    // One Alt letter, one control, in every box and window the program shows.
    for (size_t m = m_caixasConferidas; m < mostradas.size(); ++m)
        for (const std::string &letra : mostradas[m].letrasRepetidas)
            divergencias.push_back("the box '" + mostradas[m].titulo
                                   + "' gives one Alt letter to several controls, " + letra);
    // The longer of the two lists sets the count, so both a box that never came and one too many
    // are told. With 5 boxes shown and 2 settled, against 4 expected and 2 settled, it is max(3,
    // 2) = 3, and the third box has no expectation. The inner min keeps the unsigned subtraction
    // from wrapping.
    const size_t quantas = std::max(mostradas.size() - std::min(mostradas.size(), m_caixasConferidas),
                                    esperadas.size() - m_esperadasConferidas);
    for (size_t i = 0; i < quantas; ++i) {
        const size_t m = m_caixasConferidas + i;
        const size_t e = m_esperadasConferidas + i;
        if (m >= mostradas.size()) {
            divergencias.push_back("step '" + esperadas[e].etapa + "': the box saying '" + esperadas[e].trecho
                                   + "' never showed");
            continue;
        }
        const CaixaMostrada &mostrada = mostradas[m];
        std::vector<TeclaDigitada> teclas;
        // Modifiers are dropped before the comparison with the answer, so the Alt held for Alt+S
        // does not count as a key of its own.
        std::copy_if(
            mostrada.teclas.begin(), mostrada.teclas.end(), std::back_inserter(teclas),
            [this](const TeclaDigitada &tecla) { return !m_datilografo->Modificadora(tecla.codigo); });
        const std::string descricao = "'" + mostrada.titulo + "' (" + mostrada.texto + ")";
        if (e >= esperadas.size()) {
            divergencias.push_back("a box no step expected showed: " + descricao + "; it took "
                                   + NomesDasTeclas(teclas));
            continue;
        }
        const CaixaEsperada &esperada = esperadas[e];
        const std::string onde = "step '" + esperada.etapa + "': ";
        if (!mostrada.Diz(esperada.trecho)) {
            divergencias.push_back(onde + "a box saying '" + esperada.trecho
                                   + "' was expected; the program showed " + descricao);
            continue;
        }
        // While its answer is still being typed, a box has only part of its keys and is rightly
        // open. Its text has been checked above; the rest waits for a check made after the answer.
        if (esperada.respondendo)
            continue;
        // The keys must be the same in number and order, so one key too many fails as much as a
        // wrong one.
        if (teclas != esperada.resposta)
            divergencias.push_back(onde + "the box '" + esperada.trecho + "' was answered by "
                                   + NomesDasTeclas(esperada.resposta)
                                   + ", and the keys that reached it were " + NomesDasTeclas(teclas));
        if (!mostrada.fechada)
            divergencias.push_back(onde + "the box '" + esperada.trecho + "' is still open");
    }
    return divergencias;
}

// Finds keys that were typed for a box that never came and that a window took instead. The whole
// output is gone through each time, but only keys not yet told in an earlier call are returned.
std::vector<std::string> CaixaPreta::TeclasSemCaixaTomadas(const std::vector<CaixaMostrada> &mostradas)
{
    const auto &intervalos = m_datilografo->TeclasSemCaixa();
    std::vector<std::string> tomadas;
    for (const TeclaTomada &tomada : TeclasNaSaida(m_programa->Saida())) {
        // A modifier alone does nothing where it lands (the Alt of a key the window manager keeps for
        // itself reaches the window that has the keyboard).
        if (m_datilografo->Modificadora(tomada.tecla.codigo))
            continue;
        // Such a key is known by its time alone: it counts when it was taken within one of the
        // typist's intervals without a box.
        const auto intervalo = std::find_if(
            intervalos.begin(), intervalos.end(),
            [&](const Datilografo::Intervalo &candidato) { return candidato.Contem(tomada.tempo); });
        if (intervalo == intervalos.end())
            continue;
        const auto caixa
            = std::find_if(mostradas.begin(), mostradas.end(),
                           [&](const CaixaMostrada &mostrada) { return mostrada.numero == tomada.caixa; });
        // Some intervals allow a window that is no box to take the key. A key that landed in a box
        // is told whatever the interval allows.
        if (caixa == mostradas.end() && intervalo->janelaPodeTomar)
            continue;
        const std::string onde = caixa == mostradas.end()
            ? std::string("a window that is no box (the main window)")
            : "the box '" + caixa->titulo + "' (" + caixa->texto + ")";
        tomadas.push_back("a key typed for a box that never came, " + m_datilografo->Nome(tomada.tecla)
                          + ", reached " + onde);
    }
    // With two keys told before and three found now, only the third is returned. The count is set
    // to all found, so that the next call starts after them.
    const size_t avisadas = std::min(m_teclasSemCaixaAvisadas, tomadas.size());
    m_teclasSemCaixaAvisadas = tomadas.size();
    return {tomadas.begin() + static_cast<std::ptrdiff_t>(avisadas), tomadas.end()};
}

// Finds the keys sent since the last check that no window of the program told of taking, after
// giving them time to arrive, and tells where the X server sent each.
std::vector<std::string> CaixaPreta::TeclasNaoTomadas()
{
    const std::vector<Datilografo::Enviada> &enviadas = m_datilografo->Enviadas();
    std::vector<size_t> naoTomadas;
    Esperar(
        [&] {
            // Each poll replaces the list, so after the wait it holds just the keys still missing.
            // That is why the result of the wait itself is not needed.
            naoTomadas
                = EnviadasNaoTomadas(enviadas, m_enviadasConferidas, TeclasNaSaida(m_programa->Saida()));
            return naoTomadas.empty();
        },
        LimiteDisco);
    std::vector<std::string> perdidas;
    for (const size_t i : naoTomadas) {
        const Datilografo::Enviada &enviada = enviadas[i];
        // The process that owned the focus separates three cases: the program had the key and did
        // not pass it on, no process is known for the window, or another program got it.
        const std::string janela = enviada.processo == m_programa->Processo()
            ? ", a window of the program, which never handed it on to any of its windows"
            : enviada.processo == 0 ? ", which names no program (no window, the root, or a window gone since)"
                                    : ", a window of another program";
        perdidas.push_back("the key " + m_datilografo->Nome(enviada.tecla) + ", key " + std::to_string(i + 1)
                           + " of the journey, never reached the program's windows: the X server sent it to "
                           + enviada.foco + janela);
    }
    // Lost keys are counted as settled too, so that the same key is not told again at the next
    // check.
    m_enviadasConferidas = enviadas.size();
    return perdidas;
}

// Waits for the expected boxes, keeps a picture, gathers every divergence of boxes and keys, and
// throws once with them all. Only when nothing diverged are the box counters moved, so after a
// failure the report still lists the boxes since the last good check.
void CaixaPreta::ConferirCaixas()
{
    const std::vector<CaixaEsperada> &esperadas = m_datilografo->Esperadas();
    std::vector<CaixaMostrada> mostradas;
    // Every box expected has shown, and each that its answer was to close has closed, or another box
    // than those expected came.
    Esperar(
        [&] {
            // The list of the last poll is the one compared below, so a box that shows after it is
            // left for the next check.
            mostradas = CaixasMostradas();
            for (size_t e = m_esperadasConferidas; e < esperadas.size(); ++e) {
                // Turns the place of an expectation into that of its box. With 4 boxes and 3
                // expectations settled, expectation 4 belongs to box 4 + 4 - 3 = 5.
                const size_t m = m_caixasConferidas + e - m_esperadasConferidas;
                // A box still being answered may be open; without that exception, a check made
                // from inside its answer would wait its whole limit for a box that only the answer
                // closes.
                if (m >= mostradas.size() || (!mostradas[m].fechada && !esperadas[e].respondendo))
                    return false;
            }
            return true;
        },
        LimiteDisco);
    Foto("conferencia " + m_etapa);
    // Esperar sees an end only while it waits; this catches one that came after its condition was
    // met. The picture above is taken first, so a failure here still has one.
    if (!m_programa->EmExecucao() && !m_fimEsperado)
        Falhar("the program has ended");
    // Failures are collected rather than thrown one by one, since a box that never came and a key
    // that went astray often explain each other.
    std::vector<std::string> falhas = DivergenciasDasCaixas(mostradas);
    // A key typed for a box that never came is no key any window must take, so none is waited for; the
    // program is, before what its windows took is read: on a loaded machine it reads the key later.
    if (!m_datilografo->TeclasSemCaixa().empty())
        EsperarOPrograma();
    for (std::string &tomada : TeclasSemCaixaTomadas(mostradas))
        falhas.push_back(std::move(tomada));
    for (const std::string &perdida : TeclasNaoTomadas())
        falhas.push_back(perdida);
    if (!falhas.empty()) {
        std::string relato;
        for (const std::string &falha : falhas)
            relato += falha + "\n";
        Falhar(relato + "The boxes shown since the last check:\n" + CaixasComoTexto(m_caixasConferidas));
    }
    // A box whose answer is still being typed is held again at the next check, with the boxes after it.
    size_t conferidas = 0;
    // Stops at the first box still being answered, even if later ones are done: of done, being
    // answered, done, only the first is settled. Settling is by count, so no box in the middle can
    // be skipped.
    while (m_esperadasConferidas + conferidas < esperadas.size()
           && !esperadas[m_esperadasConferidas + conferidas].respondendo)
        ++conferidas;
    // Worked out before the counter moves, or the boxes just settled would be added twice.
    const bool todas = m_esperadasConferidas + conferidas == esperadas.size();
    m_esperadasConferidas += conferidas;
    // With no answer pending, every box shown so far is settled. Otherwise both counters move by
    // the same number, which keeps each waiting box paired with its expectation.
    m_caixasConferidas = todas ? std::max(mostradas.size(), m_caixasConferidas + conferidas)
                               : m_caixasConferidas + conferidas;
}

// Keys are listed with their modifiers, unlike in DivergenciasDasCaixas, so a report shows all
// that reached the box. An index past the last box gives an empty text.
std::string CaixaPreta::CaixasComoTexto(size_t primeira) const
{
    const std::vector<CaixaMostrada> mostradas = CaixasMostradas();
    std::ostringstream texto;
    for (size_t i = primeira; i < mostradas.size(); ++i) {
        const CaixaMostrada &caixa = mostradas[i];
        texto << "  '" << caixa.titulo << "' (" << caixa.texto << "): keys " << NomesDasTeclas(caixa.teclas)
              << "; " << (caixa.fechada ? "closed by '" + caixa.resposta + "'" : std::string("open")) << "\n";
    }
    return texto.str();
}

// Once the program has ended there is no window to ask about, so its output is given instead. All
// open boxes are named, not only those since the last check.
std::string CaixaPreta::Situacao()
{
    if (!m_programa->EmExecucao())
        return "the program has ended; its output:\n" + m_programa->Saida();
    std::string situacao = "the active window is '" + m_tela->Titulo(m_tela->JanelaAtiva()) + "'";
    for (const CaixaMostrada &caixa : CaixasMostradas())
        if (!caixa.fechada)
            situacao += "; open: '" + caixa.titulo + "' (" + caixa.texto + ")";
    return situacao;
}

// The journey ends at the first check that fails: no key is typed after it into a program already
// astray, and no later wait runs its whole time out.
void CaixaPreta::Falhar(const std::string &oQue)
{
    // Never returns, and callers count on it: what follows a call to Falhar runs only when the
    // check held. gtest reports the exception as the test's failure, while TearDown catches its
    // own.
    throw std::runtime_error("step '" + m_etapa + "': " + oQue + "; " + Situacao());
}

void CaixaPreta::CriarDeclaracao(const std::string &cpf, const std::string &nome, Modelo modelo)
{
    Etapa("nova declaracao");
    // ArquivoDaDeclaracao builds its path from this number, so it must be set before the new
    // declaration is looked for on disk.
    m_cpf = cpf;
    Teclas("Ctrl+N");
    Caixa("Importação de dados", "Alt+N");
    Caixa("Nova declaração", [&] {
        // The CPF's last digit takes the focus to the name; Enter asks for the model.
        Digitar(cpf);
        Digitar(nome);
        Teclas("Return");
        // The box asking for the model opens while "Nova declaração" is still being answered, so
        // it is expected inside that answer.
        Caixa("OPÇÃO DE DECLARAÇÃO", modelo == Modelo::Completa ? "Alt+D" : "Alt+S");
    });
}

// posicao is the number of times Down is pressed after Alt+F, so a change in the order of the
// program's menu changes which form a given number opens.
void CaixaPreta::Ficha(int posicao, const std::string &nome)
{
    Etapa(nome);
    Teclas("Alt+F");
    Teclas("Down", posicao);
    Teclas("Return");
}

void CaixaPreta::Menu(const std::vector<std::string> &teclas, const std::string &nome)
{
    Etapa(nome);
    for (const std::string &tecla : teclas)
        Teclas(tecla);
}

void CaixaPreta::FecharDeclaracao()
{
    Etapa("fechar a declaracao");
    Teclas("Alt+D");
    Teclas("F");
}

void CaixaPreta::AbrirDeclaracao()
{
    Etapa("abrir a declaracao");
    Teclas("Ctrl+A");
    Caixa("Abrir declaração");
}

void CaixaPreta::GravarPeloDialogo(const std::function<void()> &depois)
{
    Etapa("gravar para entrega");
    Teclas("Ctrl+G");
    Caixa("fechar a atual", "Alt+S");
    Caixa("Gravação de Declaração", [&] {
        Tab();
        Teclas("Space");
        Teclas("Alt+G");
        // Runs inside the dialog's answer, so that the boxes the recording brings up may be
        // expected while the dialog is still open.
        depois();
    });
}

void CaixaPreta::Assistente(const std::function<void()> &paginas)
{
    Menu({"Alt+P", "p"}, "assistente");
    Caixa("Assistente para preenchimento via Comprovante de Rendimentos", paginas);
}

void CaixaPreta::FonteNoAssistente(const std::string &nome, const std::string &cnpj)
{
    Teclas("Alt+N");
    Campo(nome);
    Digitar(cnpj);
    Teclas("Alt+N");
}

std::vector<Esperado> CaixaPreta::ImoveisRuraisNoDisco(const std::vector<ImovelRural> &imoveis)
{
    std::vector<Esperado> esperados;
    for (size_t i = 0; i < imoveis.size(); ++i) {
        // The path counts elements from 1 and the vector from 0, so the first property is looked
        // for at IdAR[1].
        const std::string no = "ATIVIDADERURAL_BRASIL/IdsAR/IdAR[" + std::to_string(i + 1) + "]";
        const ImovelRural &imovel = imoveis[i];
        esperados.insert(esperados.end(),
                         {{no, "Codigo", imovel.codigo},
                          {no, "NomeImovel", imovel.nome},
                          {no, "LocalizacaoImovel", imovel.localizacao},
                          {no, "NumeroDVN", imovel.numeroDVN},
                          {no, "Area", imovel.area},
                          {no, "Participacao", imovel.participacao},
                          {no, "CondicaoExploracao", imovel.condicao}});
    }
    return esperados;
}

// No key here leads to the date's field: the focus must already be in it. The two boxes that
// leaving the form brings up must come in the order given.
void CaixaPreta::NascimentoPelaPendencia()
{
    Etapa("campo da pendencia");
    Digitar("15031970");
    Tab();
    SairDaFicha();
    Caixa("título eleitoral em branco");
    Caixa("devem ser respondidas");
    // The date is typed as digits only, 15031970, and must be kept with its slashes.
    ConferirNoDisco({{"Contribuinte", "DataNascimento", "15/03/1970"}});
}

void CaixaPreta::DigitarRendimentoPJ(const std::string &decimoTerceiro)
{
    Ficha(RendPJ, "rendimento");
    // Campos does not leave the last field, so the focus is still on the value of decimoTerceiro
    // when this returns.
    Campos({"EMPRESA UM", "11222333000181", "30000", "1500", "5000", decimoTerceiro});
}

void CaixaPreta::DigitarRendimentoARestituir()
{
    Ficha(RendPJ, "rendimento com imposto a restituir");
    Campos({"EMPRESA DOIS", "11222333000181", "24000", "1200", "4000", "0"});
}

void CaixaPreta::DigitarConta(const ContaBancaria &conta)
{
    Campos({conta.banco, conta.agencia, conta.dvAgencia, conta.conta, conta.dvConta});
}

// Expects the same five values that DigitarConta types, so one ContaBancaria serves for both
// typing and checking.
std::vector<Esperado> CaixaPreta::ContaNoDisco(const ContaBancaria &conta)
{
    const std::string bancarias = "DadosDeclaracao/InformacoesBancarias";
    return {{bancarias, "CodigoBanco", conta.banco},
            {bancarias, "CodigoAgencia", conta.agencia},
            {bancarias, "DVAgencia", conta.dvAgencia},
            {bancarias, "ContaCorrente", conta.conta},
            {bancarias, "DVContaCorrente", conta.dvConta}};
}

void CaixaPreta::DigitarConjuge()
{
    Campo("52998224725");
    Teclas("Space");
    Tab();
    Campos({"30000", "2500,5", "300", "1200", "5000"});
}

std::vector<Esperado> CaixaPreta::ConjugeNoDisco()
{
    // Only three of the values DigitarConjuge types are looked for: the CPF, and the first and
    // last of its amounts.
    return {{"Contribuinte/Conjuge", "CPF", "52998224725"},
            {"Contribuinte/Conjuge", "BaseCalculo", "30000"},
            {"Contribuinte/Conjuge", "RendTribExclusiva", "5000"}};
}

// A person takes the mouse once the screen shows what was typed: the program has taken every key typed
// before (a click is no key, and nothing keeps it behind them).
void CaixaPreta::ClicarNaJanelaPrincipal(int x, int y)
{
    ConferirCaixas();
    // The caller gives the point relative to the main window, and it is turned into a place on the
    // screen for the click, so the journey does not depend on where the window stands.
    const auto [naTelaX, naTelaY] = m_tela->NaTela(m_principal, x, y);
    m_datilografo->Clicar(naTelaX, naTelaY);
}

// Only asks for the close and waits for nothing. If the program is to end by it, FimDoPrograma
// must follow, or the end is taken for a crash.
void CaixaPreta::FecharPeloGerente()
{
    m_tela->FecharPeloGerente(m_principal);
}

void CaixaPreta::FimDoPrograma()
{
    // Set before the wait: from here on, Esperar and TearDown no longer take the program's end for
    // a failure.
    m_fimEsperado = true;
    if (!EsperarAte([this] { return !m_programa->EmExecucao(); }, Ms(LimiteDisco)))
        Falhar("the program never ended");
    if (!m_programa->TerminouBem())
        Falhar("the program did not end cleanly");
}

void CaixaPreta::ImprimirEmPdf(const std::filesystem::path &pdf)
{
    Etapa("impressao");
    Teclas("Ctrl+P");
    ImprimirPeloDialogo(pdf);
}

// The choice, the preview and the file dialog open one over the other, so each is expected inside
// the answer of the one before. The check of all of them can come only after the outermost answer
// is complete.
void CaixaPreta::ImprimirPeloDialogo(const std::filesystem::path &pdf)
{
    Caixa("Selecione o que você deseja imprimir", [&] {
        Teclas("Alt+I");
        VisualizarEImprimirEmPdf(pdf);
        // The print dialog closes itself once the print is over.
        Caixa("Fim da impressão.");
    });
    // The print job has ended once the box that tells of its end has been answered: the file is whole.
    ConferirCaixas();
}

void CaixaPreta::VisualizarEImprimirEmPdf(const std::filesystem::path &pdf)
{
    Etapa("visualizacao");
    Caixa("Visualizar impressão", [&] {
        Teclas("Ctrl+P");
        ImprimirNoArquivoPdf(pdf);
    });
}

void CaixaPreta::ImprimirNoArquivoPdf(const std::filesystem::path &pdf)
{
    Etapa("dialogo de impressao");
    // The file of the PDF printer, reached by its label's key ("Arquivo de &saída", Qt's dialog in the
    // program's language), typed over the name it proposes.
    Caixa("Gravar arquivo PDF", [&] {
        Teclas("Alt+S");
        // End and then Shift+Home mark the whole proposed name wherever the cursor stood, so the
        // path replaces it instead of being added to it.
        Teclas("End");
        Teclas("Shift+Home");
        Digitar(pdf.string());
        Teclas("Return");
    });
}

void CaixaPreta::ConferirPapelA4(const std::filesystem::path &pdf)
{
    const std::vector<std::string> tamanhos = teste::LeitorPdf::TamanhosDasPaginas(pdf.string());
    if (tamanhos.empty())
        throw std::runtime_error(pdf.string() + " has no page");
    // A4 is 210 by 297 mm; at 72 points to an inch of 25.4 mm that is 595.3 by 841.9, which rounds
    // to 595 x 842.
    for (size_t pagina = 0; pagina < tamanhos.size(); ++pagina)
        if (tamanhos[pagina] != "595 x 842")
            throw std::runtime_error(pdf.string() + ", page " + std::to_string(pagina + 1) + ", is "
                                     + tamanhos[pagina] + " points, not A4's 595 x 842");
}

void CaixaPreta::ConferirImpresso(const std::filesystem::path &pdf, const std::vector<std::string> &trechos)
{
    // Lines are compared with runs of spaces made one and leading spaces dropped: "  Nome   total"
    // becomes "Nome total". The texts looked for must therefore have single spaces, and each must
    // stand within one line.
    std::vector<std::string> linhas;
    std::istringstream texto(teste::LeitorPdf::Texto(pdf.string()));
    for (std::string linha; std::getline(texto, linha);) {
        std::string simples;
        for (char c : linha)
            if (c != ' ' || (!simples.empty() && simples.back() != ' '))
                simples += c;
        linhas.push_back(simples);
    }
    // All the missing texts are gathered first, so that one failure names every one of them.
    std::string faltam;
    for (const std::string &trecho : trechos)
        if (std::none_of(linhas.begin(), linhas.end(),
                         [&](const std::string &linha) { return linha.find(trecho) != std::string::npos; }))
            faltam += " '" + trecho + "'";
    if (!faltam.empty())
        throw std::runtime_error(pdf.string() + " prints no line with" + faltam);
}

std::string CaixaPreta::PastaRealcada()
{
    // Emptied first, so that a text found afterwards is not one left there earlier. Nothing copied
    // within a second and a half gives an empty string, not a failure.
    m_tela->EsvaziarAreaDeTransferencia();
    Teclas("Ctrl+C");
    std::string texto;
    EsperarAte(
        [&] {
            texto = m_tela->AreaDeTransferencia();
            return !texto.empty();
        },
        std::chrono::milliseconds(1500));
    return texto;
}

// Each kind of document has its own prefix beside the same CPF folder: for a CPF of 123 the
// declaration is Dados/123/DEC123.xml and the capital gains file is Dados/123/GC123.xml.
std::filesystem::path CaixaPreta::ArquivoDaDeclaracao(Documento documento) const
{
    const char *prefixo = documento == Documento::GanhosCapital ? "GC"
        : documento == Documento::VariacaoCambial               ? "VC"
                                                                : "DEC";
    return Pasta() / "Dados" / m_cpf / (prefixo + m_cpf + ".xml");
}

// A file that cannot be opened reads as an empty text, so a wait on a file not yet written just
// tries again.
std::string CaixaPreta::Ler(const std::filesystem::path &arquivo) const
{
    std::ifstream entrada(arquivo, std::ios::binary);
    std::ostringstream texto;
    texto << entrada.rdbuf();
    return texto.str();
}

void CaixaPreta::ConferirNoDisco(const std::vector<Esperado> &esperados, Documento documento)
{
    std::vector<std::string> elementos;
    for (const Esperado &esperado : esperados) {
        // Only the first part of each path is kept, once each, to show that part of the file in a
        // failure: "DadosDeclaracao/InformacoesBancarias" gives "DadosDeclaracao". A path without
        // a slash is kept whole.
        const std::string elemento = esperado.caminho.substr(0, esperado.caminho.find('/'));
        if (std::find(elementos.begin(), elementos.end(), elemento) == elementos.end())
            elementos.push_back(elemento);
    }
    ConferirArquivo([&](const std::string &xml) { return teste::Divergencias(xml, esperados); }, elementos,
                    documento);
}

void CaixaPreta::ConferirConteudo(const ConteudoEsperado &esperado)
{
    ConferirArquivo([&](const std::string &xml) { return esperado.Divergencias(xml); },
                    {esperado.caminho.empty() ? esperado.item : esperado.caminho});
}

// Holds the whole file against an earlier text of it. Fields in mudados must have changed to the
// values given, fields in feitos may change to anything, and a change in any other field fails.
void CaixaPreta::ConferirArquivoInteiro(const std::string &antes,
                                        const std::map<std::string, std::string> &mudados,
                                        const std::set<std::string> &feitos)
{
    ConferirArquivo(
        [&](const std::string &xml) {
            std::vector<std::string> divergencias;
            const std::map<std::string, std::string> diferencas = teste::DiferencasEntreTextos(antes, xml);
            for (const auto &[campo, valores] : diferencas) {
                const auto mudado = mudados.find(campo);
                // A difference reads as old, arrow, new, with the values in quotes: "10" -> "25"
                // leaves "25". The last arrow is taken because an old value could hold one itself,
                // and 4 is the arrow's length with its spaces.
                const size_t seta = valores.rfind(" -> ");
                const std::string valor = seta == std::string::npos ? valores : valores.substr(seta + 4);
                if (feitos.contains(campo))
                    continue;
                if (mudado == mudados.end())
                    divergencias.push_back(campo + " changed: " + valores);
                else if (valor != "\"" + mudado->second + "\"")
                    divergencias.push_back(campo + ": '" + mudado->second + "' expected, " + valores);
            }
            // The first loop sees only fields that differ, so an expected change that never
            // happened has to be looked for from this side.
            for (const auto &[campo, valor] : mudados)
                if (!diferencas.contains(campo))
                    divergencias.push_back(campo + ": '" + valor + "' expected, unchanged");
            return divergencias;
        },
        {});
}

// A key still missing after the wait is no failure here, and m_enviadasConferidas is not moved, so
// the next ConferirCaixas still tells of it.
void CaixaPreta::EsperarAsTeclas()
{
    const std::vector<Datilografo::Enviada> &enviadas = m_datilografo->Enviadas();
    Esperar(
        [&] {
            return EnviadasNaoTomadas(enviadas, m_enviadasConferidas, TeclasNaSaida(m_programa->Saida()))
                .empty();
        },
        LimiteDisco);
    EsperarOPrograma();
}

// A program that has ended as the journey asked answers no more. A key the program held behind the one
// before it is sent again through the server as the program answers a ping, and may reach it after the
// next ping: while the program tells something new between two pings (a key taken), it is pinged again.
void CaixaPreta::EsperarOPrograma()
{
    constexpr int MaisPings = 10;
    size_t contado = m_programa->Saida().size();
    // The first ping never ends the loop; a later one does when the output did not grow since the
    // ping before. Sizes of 100, then 140, then 140 stop at the second ping. The limit is 12
    // pings, so a program that keeps writing cannot hold the journey for ever.
    for (int ping = 0; ping < 2 + MaisPings && m_programa->EmExecucao(); ++ping) {
        m_tela->Responde(m_principal, Ms(LimiteDisco));
        const size_t agora = m_programa->Saida().size();
        if (ping >= 1 && agora == contado)
            return;
        contado = agora;
    }
}

// Counts copies and pastes as they are typed, for CopiadoDeOutroPrograma to compare with what the
// screen saw. Pastes count only after another program's text was put on the clipboard and before
// the program copies: two pastes, a copy and one more paste leave the count at two.
void CaixaPreta::Teclas(const std::string &combinacao, int vezes)
{
    // The match is on the exact text of the combination, so both cases of the letter are listed;
    // another way of writing one would go uncounted.
    static const std::set<std::string> Copias = {"Ctrl+C", "Ctrl+c", "Ctrl+X", "Ctrl+x"};
    static const std::set<std::string> Colagens = {"Ctrl+V", "Ctrl+v", "Shift+Insert"};
    if (Copias.contains(combinacao))
        m_copiasNoPrograma += vezes;
    // Once the program has copied, it pastes its own text.
    else if (Colagens.contains(combinacao) && m_copiasNoPrograma == 0 && m_colagensDoCopiado)
        *m_colagensDoCopiado += vezes;
    m_datilografo->Pressionar(combinacao, vezes);
}

// The keys the program holds for a window still to come (a box a field's entering opens) are read from the
// server, and told, before they reach the window they wait for: the copies they make are seen on the
// clipboard, one change of its owner each, and their pastes of the text another program copied by that
// program's giving it.
void CaixaPreta::CopiadoDeOutroPrograma(const std::string &texto)
{
    EsperarAsTeclas();
    Esperar(
        [this] {
            return m_tela->CopiasDeOutrasJanelas() >= m_copiasNoPrograma
                && (!m_colagensDoCopiado || m_tela->ColagensDoCopiado() >= *m_colagensDoCopiado);
        },
        LimiteDisco);
    // Both counts start again with each text from outside. They are cleared, and the new text is
    // put on the clipboard, only after the wait, because a paste still on its way would otherwise
    // get the new text instead of the old one.
    m_copiasNoPrograma = 0;
    m_colagensDoCopiado = 0;
    m_tela->Copiar(texto);
}

// Waits until the file holds what divergir asks for, and fails with the divergences of the last
// reading. The keys are waited for first, so that the time limit covers the writing of the file
// and not the typing still under way.
void CaixaPreta::ConferirArquivo(const std::function<std::vector<std::string>(const std::string &)> &divergir,
                                 const std::vector<std::string> &mostrar, Documento documento)
{
    EsperarAsTeclas();
    std::vector<std::string> divergencias;
    std::string xml;
    const bool conferido = Esperar(
        [&] {
            // Read again at each poll, since the program may write the file at any moment of the
            // wait, or in part when it is first read.
            xml = Ler(ArquivoDaDeclaracao(documento));
            divergencias = divergir(xml);
            return divergencias.empty();
        },
        LimiteDisco);
    if (!conferido) {
        std::ostringstream mensagem;
        mensagem << ArquivoDaDeclaracao(documento) << " does not hold what was typed:\n";
        for (const std::string &divergencia : divergencias)
            mensagem << "  " << divergencia << "\n";
        for (const std::string &elemento : mostrar)
            mensagem << "The file holds " << elemento << " as:\n" << teste::ElementoComoTexto(xml, elemento);
        mensagem << "The boxes shown since the last check:\n" << CaixasComoTexto(m_caixasConferidas);
        Falhar(mensagem.str());
    }
    // A file that holds the right values is not enough: the boxes shown on the way are checked as
    // well before the journey goes on.
    ConferirCaixas();
}

} // namespace zirk::caixapreta
