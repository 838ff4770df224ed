// The dialogs worked by keys alone, typed on at once as a person who knows them types: a window that a box
// closes over stays in sight, a list of declarations is walked by its arrows, a step that a button opens
// takes the keys typed right after the button, the refund's bank code speaks as it is typed, and a name
// dialog holds the name it refuses.
#include "CaixaPreta.h"
#include "common/PastaTemporaria.h"

namespace zirk::caixapreta {
namespace {

constexpr const char *TituloPendencias = "Verificação de Pendências";

class DialogosPorTeclas : public CaixaPreta
{
protected:
    // Waits for the window titled `titulo` to be the one on top of the screen, with the keyboard: the
    // window a person sees is the one the keys go to.
    void ConferirEmCima(const std::string &titulo)
    {
        std::string emCima;
        const bool vista = EsperarAte(
            [&] {
                const Window janela = Tela().JanelaDeCima();
                emCima = Tela().Titulo(janela);
                return emCima == titulo && Tela().JanelaComTeclado() == janela;
            },
            std::chrono::seconds(5));
        Foto("em cima " + titulo);
        if (!vista)
            ADD_FAILURE() << "the window on top of the screen is '" << emCima << "', not '" << titulo
                          << "' with the keyboard; " << Situacao();
    }
};

// The accessibility box (F11) and the plain list of the issues (Alt+S) opened in the pending-issue window
// close over it: the window stays on top, with the keyboard, where the person sees it, and the issue
// chosen after them by its arrows takes the date typed.
TEST_F(DialogosPorTeclas, PendenciasAVistaDepoisDasCaixas)
{
    NovaCompleta();
    Ficha(Bens, "outra ficha");
    LigarAcessibilidade();
    Etapa("pendencias");
    Teclas("F5");
    Caixa(TituloPendencias, [this] {
        Teclas("F11");
        Caixa("Acessibilidade", "Return");
        Etapa("depois da acessibilidade");
        ConferirEmCima(TituloPendencias);
        Teclas("Alt+S");
        Caixa("Selecione", "Escape");
        Etapa("depois da lista simples");
        ConferirEmCima(TituloPendencias);
        // The first issue, the birth date left blank, followed by Enter.
        Teclas("Down");
        Teclas("Return");
    });
    NascimentoPelaPendencia();
}

// The pending issues asked for on the payments sheet of a new declaration, where nothing was typed: the
// sheet left for the issue chosen checks nothing of its empty item, and the date typed at once after the
// issue's Enter reaches the birth date.
TEST_F(DialogosPorTeclas, PendenciaDesdeUmaFichaSemNadaDigitado)
{
    NovaCompleta();
    Ficha(Pagamentos, "pagamentos sem nada digitado");
    LigarAcessibilidade();
    Etapa("pendencias");
    Teclas("F5");
    Caixa(TituloPendencias, [this] {
        Teclas("F11");
        Caixa("Acessibilidade", "Return");
        Teclas("Down");
        Teclas("Return");
    });
    NascimentoPelaPendencia();
}

// "Abrir declaração" opens with its list under the keys: the arrows, up and down, choose the second of two
// declarations, and Enter opens it; the date typed on its identification reaches its file.
TEST_F(DialogosPorTeclas, AbrirDeclaracaoPelasSetas)
{
    CriarDeclaracao("11144477735", "ANA DE SOUZA", Modelo::Completa);
    FecharDeclaracao();
    CriarDeclaracao("52998224725", "BRUNO LIMA", Modelo::Simplificada);
    FecharDeclaracao();
    Etapa("abrir pelas setas");
    Teclas("Ctrl+A");
    Caixa("Abrir declaração", [this] {
        // Listed by name (or by CPF: the same order), Ana first; the last row stays the last.
        Teclas("Down", 2);
        Teclas("Up");
        Teclas("Down");
        Teclas("Return");
    });
    Ficha(Identificacao, "identificacao de bruno");
    Tab();
    Campo("07091981");
    Ficha(Espolio, "saida da identificacao");
    Caixa("título eleitoral em branco");
    Caixa("devem ser respondidas");
    ConferirNoDisco({{"Contribuinte", "DataNascimento", "07/09/1981"}});
}

// "A&vançar >" of the backup copy opens the tree of folders with the keyboard in it: the folders typed
// right after Alt+V ("+" and each name) reach the tree; Enter chooses the folder and Enter again writes the
// copy there.
TEST_F(DialogosPorTeclas, ArvoreDaCopiaLogoDepoisDeAvancar)
{
    CriarDeclaracao("52998224725", "BRUNO LIMA", Modelo::Simplificada);
    teste::PastaTemporaria destino;
    Etapa("copia de seguranca");
    Teclas("Ctrl+B");
    Caixa("fechar a atual", "Alt+S");
    // The present data kept (Enter).
    Caixa("A cópia de segurança pode ser gravada de duas formas");
    Caixa("Gravação de Cópia de Segurança", [&] {
        // The only declaration, marked by Space in the list that has the keyboard.
        Teclas("Space");
        Teclas("Alt+V");
        Etapa("arvore de pastas");
        Teclas("Home");
        for (const auto &parte : destino.Caminho().relative_path())
            Digitar("+" + parte.string());
        // The copy is confirmed only in the test's own folder, whose name nothing else on the machine has.
        const std::string realcada = PastaRealcada();
        if (realcada != destino.Caminho().filename().string())
            Falhar("the tree of folders highlights '" + realcada + "', not the test's folder "
                   + destino.Texto() + ": the copy is not confirmed");
        // Enter chooses the folder, and "&Gravar" (Alt+G) writes the copy there.
        Teclas("Return");
        Teclas("Alt+G");
        Caixa("Gravação concluída com sucesso");
    });
    ConferirCaixas();
    bool copiada = false;
    for (const auto &entrada : std::filesystem::directory_iterator(destino.Caminho()))
        copiada = copiada || entrada.path().filename() == "52998224725-ZIRK-2007-2006-ORIGI.DBK";
    EXPECT_TRUE(copiada) << "no backup copy in " << destino.Caminho();
}

// The bank of the refund, asked before the write: a whole code that no bank has is told as its third
// digit is typed ("Código de Banco Inválido"), an empty code as it is left, under "Atenção"; the code of a
// bank typed then is taken with the account, which the declaration keeps although its pending errors stop
// the write.
TEST_F(DialogosPorTeclas, CodigoDoBancoDaRestituicao)
{
    CriarDeclaracao("11144477735", "CARLA MENDES", Modelo::Completa);
    DigitarRendimentoARestituir();
    GravarPeloDialogo([this] {
        Etapa("conta da restituicao");
        Caixa("Dados da Restituição", [this] {
            Digitar("99");
            Digitar("9");
            Caixa("Código de Banco Inválido", "Return");
            Teclas("BackSpace", 3);
            Tab();
            Caixa("O código do banco deve ter 3 dígitos", "Return");
            Teclas("Shift+Tab");
            DigitarConta({"341", "4321", "0", "13579", "2"});
            Teclas("Return");
        });
        // Nothing of the taxpayer was typed: the write stops there.
        Caixa("erros impeditivos", "Alt+N");
        Teclas("Escape");
    });
    ConferirNoDisco(ContaNoDisco({"341", "4321", "0", "13579", "2"}));
}

// The alimentandos' chooser of an education payment, by its keys: a name added with a digit ("PEDRO 3")
// and confirmed by Enter, and one renamed so ("BIA 3") and confirmed by Alt+O, are each told once, the
// name dialog staying with the keyboard in the name: the correction typed at once replaces the name told,
// and the alimentando the chooser's Alt+O picks is the corrected one, in the file with the payment that
// points at it.
TEST_F(DialogosPorTeclas, NomeDoAlimentandoRecusadoFicaNoDialogo)
{
    NovaCompleta();
    Ficha(Pagamentos, "pagamento de alimentando");
    Campo("05");
    Caixa("Despesas com instrução do alimentando", [this] {
        Etapa("alimentando acrescentado");
        Teclas("Alt+D");
        Caixa("Nome", [this] {
            Digitar("PEDRO 3");
            Teclas("Return");
            Caixa("Nome inválido");
            Digitar("PEDRO SOUZA");
            Teclas("Return");
        });
        Etapa("alimentando renomeado");
        Teclas("Alt+E");
        Caixa("Nome", [this] {
            Digitar("BIA 3");
            Teclas("Alt+O");
            Caixa("Nome inválido");
            Digitar("BIA SOUZA");
            Teclas("Alt+O");
        });
        Teclas("Alt+O");
    });
    // The chooser gives the keyboard to the beneficiary's name.
    Digitar("ESCOLA ALFA");
    SairDaFicha();
    ConferirNoDisco({{"Alimentandos/Alimentando", "Nome", "BIA SOUZA"},
                     {"Alimentandos/Alimentando", "Chave", "1"},
                     {"Pagamentos/Pagamento", "Codigo", "05"},
                     {"Pagamentos/Pagamento", "ChaveDependente", "1"},
                     {"Pagamentos/Pagamento", "Nome", "ESCOLA ALFA"}});
}

} // namespace
} // namespace zirk::caixapreta
