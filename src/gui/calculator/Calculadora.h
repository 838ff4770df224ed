#pragma once

#include <string>
#include <vector>

namespace zirk {

// The numbers of the desk calculator and what its window shows: the entry typed, the number on the
// display, the operand and operation waiting for the second number, the memory, the display text
// (12 cells, with the '.' and ',' between them), the paper tape and the indicators. The numbers live
// as long as the object (the whole run); the tape and the indicators start again with each window.
// Arithmetic is done in extended precision; a failure shows on the display and leaves a tape line.
class Calculadora
{
public:
    // The decimals shown when the user is not typing.
    enum class Casas { Duas, Quatro, Livres };

    static constexpr int Celulas = 12;
    static constexpr const char *TextoErro = "        Erro";
    static constexpr const char *TextoDivisaoPorZero = "      Erro/0";
    static constexpr const char *TextoOverflow = "    Overflow";
    static constexpr const char *TextoUnderflow = "   Underflow";
    static constexpr const char *LinhaErro = "** Erro **";

    Calculadora();

    void Digito(int digito);
    void Virgula();
    // '+', '-', 'x' or '/'.
    void Operacao(char operacao);
    void Igual();
    // AC: everything but the memory; a second AC in a row also clears the memory.
    void LimparTudo();
    // CE: the last character typed, or the operation just chosen.
    void Limpar();
    void TrocarSinal();
    void LimparMemoria();
    // M+ ('+') or M-- ('-').
    void OperarMemoria(char sinal);
    void RecuperarMemoria();
    void SetCasas(Casas casas);
    // A key as the window receives it: '\b' Backspace, '\r' Enter, any other character as typed.
    // "M" followed by "+", "-", "C" or "R" is a memory command.
    void Tecla(char tecla);
    // A new window: the display shown again, the tape empty and the indicators hidden.
    void Reabrir();

    const std::string &Visor() const { return m_visor; }
    bool Negativo() const { return m_negativo; }
    bool MemoriaIndicada() const { return m_memoriaIndicada; }
    // The operation whose indicator is shown, or '\0'.
    char OperacaoIndicada() const { return m_operacaoIndicada; }
    const std::vector<std::string> &Fita() const { return m_fita; }
    long double Atual() const { return m_atual; }
    long double Memoria() const { return m_memoria; }

private:
    void Mostrar(bool digitando);
    bool Calcular();
    void Falhar(const char *texto);
    void Anotar(const std::string &linha) { m_fita.push_back(linha); }
    void EntradaDoAtual();

    std::string m_entrada;
    long double m_atual = 0;
    long double m_primeiro = 0;
    char m_pendente = '\0';
    bool m_novaEntrada = false;
    bool m_teclaMemoria = false;
    long double m_memoria = 0;
    Casas m_casas = Casas::Duas;

    std::string m_visor;
    bool m_negativo = false;
    bool m_memoriaIndicada = false;
    char m_operacaoIndicada = '\0';
    std::vector<std::string> m_fita;
};

} // namespace zirk
