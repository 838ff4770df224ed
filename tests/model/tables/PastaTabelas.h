#pragma once

#include "common/PastaTemporaria.h"
#include "common/model/TabelaArquivo.h"
#include "model/common/GravacaoSegura.h"
#include "model/common/TIni.h"
#include "model/tables/CadastroTabelas.h"
#include "model/tables/RepositorioTabelasArquivo.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace zirk::teste {

// A tables folder of its own for each test: the settings point at it, and a fresh file repository
// reads from it. The settings and the write-failure hook are put back afterwards.
class PastaTabelasTest : public ::testing::Test
{
protected:
    PastaTabelasTest() { ApontarTabelas(pasta.Texto()); }
    ~PastaTabelasTest() override
    {
        GravacaoSegura::DefinirSimuladorFalha(nullptr);
        TIni::Iniciar(std::filesystem::current_path().string());
    }

    // The settings file of the test folder names `pastaTabelas` as the tables folder.
    void ApontarTabelas(const std::string &pastaTabelas)
    {
        pasta.Escrever(TIni::NomeArquivo, "[DirTabBases]\r\nDir=" + pastaTabelas + "\r\n");
        TIni::Iniciar(pasta.Texto());
    }

    void Escrever(const std::string &nome, const std::vector<std::string> &linhas, bool trailerCorreto = true)
    {
        EscreverTabela(pasta, nome, linhas, trailerCorreto);
    }

    // The registry over the test's repository, made at the first call.
    CadastroTabelas &Cadastro()
    {
        if (!cadastro)
            cadastro = std::make_unique<CadastroTabelas>(repositorio);
        return *cadastro;
    }

    // Code and description of every row from the iterator's cursor on.
    static std::vector<std::pair<std::string, std::string>> Linhas(IIteratorTabela &tabela)
    {
        std::vector<std::pair<std::string, std::string>> linhas;
        while (tabela.TemProximo()) {
            ElementoTabela *linha = tabela.Proximo();
            linhas.emplace_back(linha->GetCodigo(), linha->GetDescricao());
        }
        return linhas;
    }

    PastaTemporaria pasta;
    std::shared_ptr<RepositorioTabelasArquivo> repositorio = std::make_shared<RepositorioTabelasArquivo>();
    std::unique_ptr<CadastroTabelas> cadastro;
};

using ListaLinhas = std::vector<std::pair<std::string, std::string>>;

} // namespace zirk::teste
