#pragma once

#include "ArquivoExportado.h"
#include "common/FalhaEsperada.h"
#include "facade/TesteComFachada.h"
#include "model/common/Excecoes.h"
#include "model/declaration/CadastroDeclaracoes.h"
#include "model/declaration/Declaracao.h"
#include "operations/imports/FormatoImportacao.h"
#include "operations/imports/ImportacaoArquivo.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace zirk::teste {

// An import test: declaration A over a real facade, the export file written into the test's folder,
// and what the stored files held before the import, to compare with afterwards.
class TesteImportacao : public TesteComFachada
{
protected:
    // The three documents of A as the disk holds them.
    std::vector<std::string> Arquivos() const
    {
        return {ambiente.Ler(AmbienteDeclaracoes::CaminhoDEC("A")),
                ambiente.Ler(AmbienteDeclaracoes::CaminhoGC("A")),
                ambiente.Ler(AmbienteDeclaracoes::CaminhoVC("A"))};
    }

    // Writes what the declaration holds so far, as the program writes it, and keeps the files'
    // contents.
    void GuardarAntes()
    {
        fachada->Cadastro<CadastroDeclaracoes>().SalvarDeclaracao(
            fachada->Cadastro<CadastroDeclaracoes>().RecuperarDeclaracao(a)->GetIdDeclaracao());
        fachada->Cadastro<CadastroDeclaracoes>().LimparReferenciasRepositorio();
        antes = Arquivos();
    }

    std::string Exportado(const std::string &nome, const std::vector<std::string> &linhas) const
    {
        const std::string caminho = (ambiente.Pasta() / nome).string();
        EscreverExportado(caminho, linhas);
        return caminho;
    }

    void Importar(const FormatoImportacao &formato, const std::string &caminho)
    {
        ImportacaoArquivo::Importar(*fachada, a, formato, caminho);
        relido.reset();
    }

    // Every cut of the file `nome` from 10 bytes to just past its header's line end: inside the header
    // it is refused with the length error of its layout (`codigoCabecalho`, `cabecalho` characters) and
    // changes nothing; at the header's end the file holds no record, and the import brings nothing of
    // the person (`nadaDaPessoa` checks it).
    void ImportarCortesDoCabecalho(const FormatoImportacao &formato, const std::string &nome,
                                   const std::vector<std::string> &linhas, const std::string &codigoCabecalho,
                                   size_t cabecalho, const std::function<void()> &nadaDaPessoa)
    {
        const std::string caminho = Exportado(nome, linhas);
        const std::string inteiro = ambiente.Pasta().Ler(nome);
        for (size_t corte = 10; corte <= cabecalho + 2; ++corte) {
            SCOPED_TRACE(corte);
            std::ofstream(caminho, std::ios::binary | std::ios::trunc) << inteiro.substr(0, corte);
            if (corte == cabecalho || corte == cabecalho + 2) {
                Importar(formato, caminho);
                nadaDaPessoa();
                continue;
            }
            const std::vector<std::string> anteriores = Arquivos();
            EXPECT_EQ(MensagemDaFalha<EInvalido>([&] { Importar(formato, caminho); }),
                      "Tamanho da linha (" + std::to_string(corte) + ") diferente do tamanho do registro "
                          + codigoCabecalho + " (" + std::to_string(cabecalho) + ").");
            EXPECT_EQ(Arquivos(), anteriores);
        }
    }

    // Every cut of the file `nome`, from nothing to the whole file: each is read or refused with no
    // change to the stored files; a cut that leaves no whole record of `codigo`, or that ends inside
    // such a record, is always refused.
    void ImportarCadaCorte(const FormatoImportacao &formato, const std::string &nome,
                           const std::vector<std::string> &linhas, const std::string &codigo)
    {
        const std::string caminho = Exportado(nome, linhas);
        const std::string inteiro = ambiente.Pasta().Ler(nome);
        const size_t primeiro = inteiro.find("\r\n" + codigo) + 2;
        const size_t fimDoPrimeiro = inteiro.find("\r\n", primeiro);
        for (size_t corte = 0; corte <= inteiro.size(); ++corte) {
            SCOPED_TRACE(corte);
            const std::string cortado = inteiro.substr(0, corte);
            std::ofstream(caminho, std::ios::binary | std::ios::trunc) << cortado;
            const size_t inicioDaUltima
                = cortado.rfind("\r\n") == std::string::npos ? 0 : cortado.rfind("\r\n") + 2;
            const size_t fimDaUltima = inteiro.find("\r\n", inicioDaUltima);
            const bool registroPartido
                = cortado.compare(inicioDaUltima, codigo.size(), codigo) == 0 && corte < fimDaUltima;
            const auto anteriores = Arquivos();
            bool recusado = false;
            try {
                Importar(formato, caminho);
            } catch (const EInvalido &) {
                recusado = true;
            }
            if (recusado) {
                EXPECT_EQ(Arquivos(), anteriores);
            }
            if (corte < fimDoPrimeiro || registroPartido) {
                EXPECT_TRUE(recusado);
            }
        }
    }

    // Another program over the same folder: what it reads is what the files hold.
    IFachadaZirk &Relido()
    {
        if (!relido)
            relido = Montar();
        return *relido;
    }

    std::vector<std::string> antes;

private:
    std::shared_ptr<FachadaZirk> relido;
};

} // namespace zirk::teste
