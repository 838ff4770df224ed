#pragma once

#include "common/model/ContribuinteEmOrdem.h"
#include "facade/TesteComFachada.h"
#include "model/declaration/CadastroContribuintes.h"
#include "model/declaration/CadastroDeclaracoes.h"
#include "operations/delivery/EntregaDeclaracao.h"
#include "textformat/declaration/RepositorioDeclaracaoCentralTXT.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace zirk::teste {

// Declarations filled through the facade of one program, written beside its data folder as a
// delivery file or a backup copy, and restored into the empty data folder of another.
class ArquivoDeDeclaracao : public TesteComFachada
{
protected:
    using Linhas = std::vector<std::string>;

    IdDeclaracao Criar(const std::string &cpf, bool completa)
    {
        IdDeclaracao id(cpf);
        id.SetCPF(cpf);
        id.SetNome("Ana de Araújo");
        id.SetCompleta(completa);
        fachada->Cadastro<CadastroDeclaracoes>().RecuperarDeclaracao(id);
        *fachada->Registro<CadastroContribuintes>(id).Recuperar() = std::move(*ContribuinteEmOrdem());
        fachada->Registro<CadastroContribuintes>(id).Salvar();
        return id;
    }

    static std::string Codigo(const std::string &linha) { return linha.substr(0, 2); }

    std::string Caminho(const std::string &nome) const { return ambiente.Pasta().Texto() + nome; }

    RepositorioDeclaracaoCentralTXT Repositorio(const std::string &nome, std::shared_ptr<IFachadaZirk> sobre,
                                                int tipo = DocumentoTXT::TipoDeclaracao) const
    {
        return RepositorioDeclaracaoCentralTXT(tipo, Caminho(nome), DocumentoTXT::Progresso {},
                                               std::move(sobre));
    }

    static std::string Nome(const IdDeclaracao &id, const std::string &extensao)
    {
        return id.GetCPF() + "-ZIRK-2007-2006-ORIGI" + extensao;
    }

    Linhas LinhasDoArquivo(const std::string &nome) const
    {
        const std::string bytes = ambiente.Pasta().Ler(nome);
        Linhas linhas;
        for (size_t inicio = 0, fim; (fim = bytes.find("\r\n", inicio)) != std::string::npos;
             inicio = fim + 2)
            linhas.push_back(bytes.substr(inicio, fim - inicio));
        return linhas;
    }

    static std::vector<std::string> Codigos(const Linhas &linhas)
    {
        std::vector<std::string> codigos;
        for (const std::string &linha : linhas)
            codigos.push_back(Codigo(linha));
        return codigos;
    }

    // The delivery file, written as the program writes it.
    void GravarEntrega(const IdDeclaracao &id)
    {
        EntregaDeclaracao::Gravar(fachada, id, Caminho(Nome(id, ".DEC")));
    }

    void GravarCopia(const IdDeclaracao &id, const std::string &nome, std::shared_ptr<FachadaZirk> de)
    {
        Repositorio(nome, de).GravarComoCopia(*de->Cadastro<CadastroDeclaracoes>().RecuperarDeclaracao(id));
    }

    // The backup copy read into another program's empty data folder.
    std::shared_ptr<FachadaZirk> Restaurar(const std::string &nome)
    {
        auto destino = FabricaZirk::MontarFachada(vazio.DirDados(), tabelas.Compartilhado());
        RepositorioDeclaracaoCentralTXT repositorio = Repositorio(nome, destino);
        IdDeclaracaoPtr chave = repositorio.LerIdDeclaracao();
        repositorio.LerDeclaracao(*chave);
        return destino;
    }

    // The restored declaration writes the same copy, line for line after the header: every field
    // came back, and what is computed from them agrees. Gives the program over the restored folder.
    std::shared_ptr<FachadaZirk> ConferirCopiaRestaurada(const IdDeclaracao &id)
    {
        GravarCopia(id, Nome(id, ".DBK"), fachada);
        auto restaurada = Restaurar(Nome(id, ".DBK"));
        GravarCopia(id, "restaurada.DBK", restaurada);
        const Linhas original = LinhasDoArquivo(Nome(id, ".DBK"));
        const Linhas copia = LinhasDoArquivo("restaurada.DBK");
        EXPECT_EQ(copia.size(), original.size());
        for (size_t i = 1; i < std::min(original.size(), copia.size()); ++i)
            EXPECT_EQ(copia[i], original[i]) << "linha " << i;
        return restaurada;
    }

    AmbienteDeclaracoes vazio;
};

} // namespace zirk::teste
