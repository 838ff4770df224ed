#pragma once

#include "base/files/GravacaoSegura.h"
#include "common/store/AmbienteDeclaracoes.h"
#include "facade/FabricaZirk.h"
#include "facade/FachadaZirk.h"
#include "store/core/TravaDeclaracao.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace zirk::teste {

// What an operation over stored declarations must leave as it found when it fails, and whole when it
// is killed: the data folder, as the store reads it when it next starts.
class FalhasDeDisco
{
public:
    using Operacao = std::function<bool()>; // true when the operation reports success

    // `saida`: a folder the operation writes into besides the data folder (its files are compared too).
    explicit FalhasDeDisco(const AmbienteDeclaracoes &ambiente, std::string saida = "")
        : m_ambiente(ambiente)
        , m_saida(std::move(saida))
    {
    }

    // Every folder (with a final '/') and every file with its bytes, after a start of the store. The
    // locks and the temporary files of writes that were cut off are left out: the first is taken over
    // and the second removed by the store in time, and neither is read as data.
    std::map<std::string, std::string> Retrato() const
    {
        Iniciar();
        std::map<std::string, std::string> retrato;
        const std::string &dados = m_ambiente.DirDados();
        for (const auto &item : std::filesystem::recursive_directory_iterator(dados)) {
            const std::string nome = std::filesystem::relative(item.path(), dados).generic_string();
            if (item.is_directory())
                retrato[nome + "/"] = "";
            else if (item.path().filename().string().front() != '.')
                retrato[nome] = m_ambiente.Ler(nome);
        }
        if (!m_saida.empty())
            for (const auto &item : std::filesystem::directory_iterator(m_saida))
                if (item.is_regular_file())
                    retrato["saída: " + item.path().filename().string()] = Ler(item.path());
        return retrato;
    }

    // Runs the operation with its write N failing as on a full disk, for N = 1, 2, ... until it makes
    // fewer than N writes. A run whose write failed reports a failure and leaves the data folder as it
    // was; the last run succeeds. Gives the number of writes of the operation. The lock of the open
    // declaration is no data, and a lock that cannot be written is done without: its writes are not
    // counted.
    int FalharCadaEscrita(const Operacao &operacao) const
    {
        const auto antes = Retrato();
        for (int n = 1;; ++n) {
            int escritas = 0;
            m_ambiente.SimularFalha([&](const std::string &caminho, GravacaoSegura::Etapa etapa) {
                return etapa == GravacaoSegura::Etapa::Escrita
                    && caminho.find(TravaDeclaracao::NomeArquivo) == std::string::npos && ++escritas == n;
            });
            const bool sucesso = operacao();
            m_ambiente.SimularFalha(nullptr);
            if (escritas < n) {
                EXPECT_TRUE(sucesso) << "sem falha";
                EXPECT_FALSE(TemReserva()) << "sem falha";
                return n - 1;
            }
            EXPECT_FALSE(sucesso) << "escrita " << n << " falhou";
            EXPECT_FALSE(TemReserva()) << "escrita " << n << " falhou";
            EXPECT_EQ(Retrato(), antes) << "escrita " << n << " falhou";
            if (::testing::Test::HasFailure())
                return n;
        }
    }

    // Runs the operation in a child process that stops dead before its step k (every write, rename
    // and deletion of a file is a step; nothing is undone or cleaned, as in a killed process), for
    // k = 1, 2, ... until it runs to its end. After each stop, the next start of the store finds the
    // data folder as it was or as the whole operation leaves it; `aposParada`, when given, then looks at
    // it further (what the program does next over it). Gives the number of steps.
    int PararEmCadaPasso(const Operacao &operacao, const std::function<void()> &aposParada = {}) const
    {
        const std::string &dados = m_ambiente.DirDados();
        const std::string copia = dados.substr(0, dados.size() - 1) + ".antes";
        std::filesystem::copy(dados, copia, std::filesystem::copy_options::recursive);
        const auto antes = Retrato();
        EXPECT_EQ(Rodar(operacao, 0), Terminou);
        const auto depois = Retrato();
        EXPECT_NE(depois, antes);
        for (int k = 1;; ++k) {
            std::filesystem::remove_all(dados);
            std::filesystem::copy(copia, dados, std::filesystem::copy_options::recursive);
            const int fim = Rodar(operacao, k);
            if (fim == Terminou)
                return k - 1;
            EXPECT_EQ(fim, Parou) << "passo " << k;
            const auto retrato = Retrato();
            EXPECT_TRUE(retrato == antes || retrato == depois) << "parada no passo " << k;
            if (aposParada) {
                SCOPED_TRACE("parada no passo " + std::to_string(k));
                aposParada();
            }
            if (::testing::Test::HasFailure())
                return k;
        }
    }

    // An operation that raises on failure, as one that says whether it succeeded.
    static Operacao Lancando(std::function<void()> operacao)
    {
        return [operacao = std::move(operacao)] {
            try {
                operacao();
                return true;
            } catch (const std::exception &) {
                return false;
            }
        };
    }

private:
    static constexpr int Parou = 10;

    // Whether any declaration's folder holds a reserve, as the files are now (no start between).
    bool TemReserva() const
    {
        for (const auto &item : std::filesystem::recursive_directory_iterator(m_ambiente.DirDados()))
            if (item.path().filename().string().find("reserva") != std::string::npos)
                return true;
        return false;
    }
    static constexpr int Terminou = 11;

    // A start of the store over the data folder, as the next run of the program makes it.
    void Iniciar() const { FabricaZirk::MontarFachada(m_ambiente.DirDados()); }

    // The exit code of a child process that runs the operation and stops dead before its step
    // `parada` (never when 0).
    int Rodar(const Operacao &operacao, int parada) const
    {
        const pid_t filho = ::fork();
        if (filho == 0) {
            int passos = 0;
            m_ambiente.SimularFalha([&](const std::string &, GravacaoSegura::Etapa) {
                if (++passos == parada)
                    ::_exit(Parou);
                return false;
            });
            const bool sucesso = operacao();
            ::_exit(sucesso ? Terminou : 1);
        }
        int estado = 0;
        ::waitpid(filho, &estado, 0);
        return WIFEXITED(estado) ? WEXITSTATUS(estado) : -1;
    }

    static std::string Ler(const std::filesystem::path &arquivo)
    {
        std::ifstream entrada(arquivo, std::ios::binary);
        std::ostringstream conteudo;
        conteudo << entrada.rdbuf();
        return conteudo.str();
    }

    const AmbienteDeclaracoes &m_ambiente;
    std::string m_saida;
};

} // namespace zirk::teste
