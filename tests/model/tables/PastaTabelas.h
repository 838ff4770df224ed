#pragma once

#include "common/PastaTemporaria.h"
#include "common/base/DiscoSimulado.h"
#include "common/model/TabelaArquivo.h"
#include "model/tables/CadastroTabelas.h"
#include "model/tables/RepositorioTabelasArquivo.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace zirk::teste {

// A tables folder of its own for each test, and a fresh file repository that reads from it, with the
// registry over it. The repository writes on a disk whose failures the test switches (`disco`).
class PastaTabelasTest : public ::testing::Test
{
protected:
    // A fresh repository over the tables folder `pasta` (ending in '/').
    void ApontarTabelas(const std::string &outra)
    {
        pastaTabelas = outra;
        repositorio = std::make_shared<RepositorioTabelasArquivo>(pastaTabelas, disco.Disco());
        cadastro.reset();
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
    DiscoSimulado disco;
    std::string pastaTabelas = pasta.Texto();
    std::shared_ptr<RepositorioTabelasArquivo> repositorio
        = std::make_shared<RepositorioTabelasArquivo>(pastaTabelas, disco.Disco());
    std::unique_ptr<CadastroTabelas> cadastro;
};

using ListaLinhas = std::vector<std::pair<std::string, std::string>>;

} // namespace zirk::teste
