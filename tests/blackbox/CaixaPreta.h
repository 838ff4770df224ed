#pragma once

#include "ProgramaEmPasta.h"
#include "TecladoX.h"
#include "TelaX.h"
#include "common/store/EsperadoNoXml.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace zirk::caixapreta {

using teste::Esperado;

// A key journey through the built program: started in a program folder of its own on the test's
// display, typed into with keys only, and judged by the files it writes. Each step has a name, which
// every failure gives together with what the screen and the files held then; a picture of the screen
// is taken at each step (build/tests/blackbox/telas/<test>/).
class CaixaPreta : public ::testing::Test
{
protected:
    enum class Modelo { Completa, Simplificada };

    void SetUp() override;
    void TearDown() override;
    // What is done with the laid-out program folder before the program starts there: nothing here.
    virtual void AntesDeIniciar(ProgramaEmPasta &) { }

    // The step under way, named in every failure from now on; the screen as the step begins is kept.
    void Etapa(const std::string &nome);
    void Foto(const std::string &nome);

    void Digitar(const std::string &texto) { m_teclado->Digitar(texto); }
    void Teclas(const std::string &combinacao, int vezes = 1) { m_teclado->Pressionar(combinacao, vezes); }
    void Tab(int vezes = 1) { Teclas("Tab", vezes); }
    // Typed, then that many Tabs.
    void Campo(const std::string &texto, int tabs = 1);

    // Waits for a window of that title to take the keyboard; the failure tells which window has it.
    Window EsperarJanela(const std::string &titulo);
    // Waits for another window than the one that has the keyboard now (a dialog whose title is the
    // program's own), or for the keyboard to come back to the main window.
    Window EsperarOutraJanela(Window atual);
    void EsperarJanelaPrincipal();
    // Waits for a box or dialog over the main window to take the keyboard.
    Window EsperarCaixa() { return EsperarOutraJanela(m_principal); }
    // Waits for a box or dialog other than `anterior` (one that opens as `anterior` closes).
    Window EsperarNovaCaixa(Window anterior);
    bool PrincipalComTeclado() const { return m_tela->JanelaComTeclado() == m_principal; }
    // The text of the message box that has the keyboard, as its Ctrl+C copies it.
    std::string TextoDaCaixa();
    // The message box that has the keyboard: its text must hold `trecho` (else the test fails and goes
    // on); it is answered with the key, and the keyboard goes to another window.
    void ResponderCaixa(const std::string &trecho, const std::string &tecla = "Return");

    // Ctrl+N, no import of last year's data, the CPF and name typed, and the model chosen.
    void CriarDeclaracao(const std::string &cpf, const std::string &nome, Modelo modelo);
    // The sheet at that position of the "Fichas" menu, which lists the sheets of the group shown (a
    // group's entry shows its first sheet and makes the menu list its sheets); the step takes its name.
    void Ficha(int posicao, const std::string &nome);
    // The keys of a menu (as "Alt+P", "D"), the step named.
    void Menu(const std::vector<std::string> &teclas, const std::string &nome);
    // Declaração > Fechar: the sheet shown stores what was typed, and the declaration is closed.
    void FecharDeclaracao();
    // Ctrl+A and Enter: the first stored declaration opens again.
    void AbrirDeclaracao();

    std::filesystem::path Pasta() const { return m_programa->Pasta(); }
    const ProgramaEmPasta &Programa() const { return *m_programa; }
    std::filesystem::path ArquivoDaDeclaracao() const;
    std::string Ler(const std::filesystem::path &arquivo) const;
    // Waits for the declaration's file to hold every expected value; a failure lists each value that
    // differs and the elements the file held.
    void ConferirNoDisco(const std::vector<Esperado> &esperados);
    // Waits for a file to exist in the folder whose name ends with `fim`; its path, or empty.
    std::filesystem::path EsperarArquivo(const std::filesystem::path &pasta, const std::string &fim);

    TelaX &Tela() { return *m_tela; }
    std::string Situacao();
    [[noreturn]] void Falhar(const std::string &oQue);

private:
    std::unique_ptr<TelaX> m_tela;
    std::unique_ptr<TecladoX> m_teclado;
    std::unique_ptr<ProgramaEmPasta> m_programa;
    Window m_principal = 0;
    std::string m_etapa = "start";
    std::string m_cpf;
    int m_fotos = 0;
};

} // namespace zirk::caixapreta
