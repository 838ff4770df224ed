// The files the heavy declaration makes, of both models, into a folder: the delivery file, the backup
// copy and the declaration report in PDF. tools/comparar_entregas.sh makes them from two builds and
// compares them, so that a change meant to keep the program's output shows that it did.
#include "base/files/GravacaoSegura.h"
#include "base/messages/TMsgErro.h"
#include "base/settings/TIni.h"
#include "bench/comum/DeclaracaoPesada.h"
#include "model/declaration/CadastroDeclaracoes.h"
#include "model/declaration/Declaracao.h"
#include "operations/delivery/GeradorTXT.h"
#include "printing/declaration/TfrImpressaoDeclaracao.h"

#include <QGuiApplication>

#include <cstdlib>
#include <filesystem>
#include <iostream>

namespace zirk {
namespace {

using bench::DeclaracaoPesada;

const std::string Cpf = "12345678909";

// The model's files, each renamed with the model's name so that both models share the folder.
void GravarArquivos(bool completa, const std::filesystem::path &destino)
{
    DeclaracaoPesada ambiente({}, completa);
    IdDeclaracao &chave = ambiente.Fachada()
                              .Cadastro<CadastroDeclaracoes>()
                              .RecuperarDeclaracao(ambiente.Chave())
                              ->GetIdDeclaracao();
    chave.SetCPF(Cpf);
    const std::string modelo = completa ? "completa" : "simplificada";
    const std::string pasta = ambiente.Caminho("");
    GeradorTXT gerador(ambiente.FachadaCompartilhada(), TIni(), TMsgErro());
    const std::filesystem::path entrega = gerador.GravarArquivoEntrega(chave, pasta);
    std::filesystem::copy_file(entrega, destino / (modelo + ".DEC"),
                               std::filesystem::copy_options::overwrite_existing);
    gerador.GravarCopiaSeguranca(chave, pasta);
    std::filesystem::copy_file(std::filesystem::path(pasta) / entrega.filename().replace_extension(".DBK"),
                               destino / (modelo + ".DBK"),
                               std::filesystem::copy_options::overwrite_existing);
    TfrImpressaoDeclaracao(ambiente.Fachada())
        .GravarPdf(chave, nullptr, (destino / (modelo + ".pdf")).string(), GravacaoSegura {});
}

} // namespace
} // namespace zirk

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::cerr << "uso: entregas_bancada PASTA\n";
        return 2;
    }
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QGuiApplication aplicacao(argc, argv);
    const std::filesystem::path destino(argv[1]);
    std::filesystem::create_directories(destino);
    for (const bool completa : {false, true})
        zirk::GravarArquivos(completa, destino);
    return 0;
}
