// Writes what the program makes of the benchmarks' heavy declaration, in both models, into a folder:
// the delivery file, its backup copy and the printed reports (declaration, DARF, the
// rural and variable-income statements), and the pending issues found before the delivery. Two
// builds' folders are compared by tools/comparar_saidas.sh, which says what differs beyond the dates.
//   gravar_saidas_bancada FOLDER
#include "bench/comum/DeclaracaoPesada.h"
#include "model/common/Pendencia.h"
#include "model/declaration/CadastroDeclaracoes.h"
#include "model/declaration/Declaracao.h"
#include "printing/darf/TfrImpressaoDarfRB.h"
#include "printing/declaration/TfrImpressaoDeclaracao.h"
#include "printing/statements/TfrImpressaoAtividadeRural.h"
#include "printing/statements/TfrImpressaoRendaVariavel.h"
#include "printing/statements/TfrImpressaoRendaVariavelPlanilha.h"
#include "textformat/RepositorioDeclaracaoCentralTXT.h"

#include <QGuiApplication>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>

namespace zirk {
namespace {

namespace fs = std::filesystem;
using bench::DeclaracaoPesada;

// Goes into the declaration and into the names of the .DBK and .DEC files, so both stay in step.
const std::string Cpf = "12345678909";

// Writes one line per pending issue, in list order, with its five values split by bars. An
// existing file is replaced, and a declaration without issues leaves an empty one.
void GravarPendencias(Declaracao &declaracao, const fs::path &arquivo)
{
    ListaPendencias pendencias;
    declaracao.VerificarPendencias(pendencias);
    std::ofstream saida(arquivo);
    for (const Pendencia &pendencia : pendencias)
        saida << pendencia.Erro << " | " << pendencia.Ficha << " | " << pendencia.Campo << " | "
              << pendencia.Mensagem << " | " << pendencia.Item << '\n';
}

void GravarModelo(bool completa, const fs::path &destino)
{
    const std::string modelo = completa ? "completa" : "simplificada";
    // The key, the declaration and the facade used below all come from this object, so it has to
    // live until the last copy is done.
    DeclaracaoPesada ambiente({}, completa);
    const IdDeclaracao &id = ambiente.Chave();
    Declaracao &declaracao
        = *ambiente.Fachada().Cadastro<CadastroDeclaracoes>().RecuperarDeclaracao(DeclaracaoPesada::Id);
    // Comes before the first output because the check, and later the backup copy, work on this
    // same object.
    declaracao.GetIdDeclaracao().SetCPF(Cpf);
    GravarPendencias(declaracao, destino / (modelo + "-pendencias.txt"));

    TfrImpressaoDeclaracao(ambiente.Fachada())
        .GravarPdf(id, nullptr, (destino / (modelo + "-declaracao.pdf")).string());
    TfrImpressaoDarfRB(ambiente.Fachada())
        .GravarPdf(1, false, id, (destino / (modelo + "-darf.pdf")).string());
    // In the simplified model, false gives simplificada-rural.pdf and true gives
    // simplificada-rural-exterior.pdf.
    for (bool exterior : {false, true})
        TfrImpressaoAtividadeRural(ambiente.Fachada())
            .GravarPdf(id, exterior,
                       (destino / (modelo + (exterior ? "-rural-exterior.pdf" : "-rural.pdf"))).string());
    TfrImpressaoRendaVariavel(ambiente.Fachada())
        .GravarPdf(id, (destino / (modelo + "-renda-variavel.pdf")).string());
    TfrImpressaoRendaVariavelPlanilha(ambiente.Fachada())
        .GravarPdf(id, (destino / (modelo + "-planilha.pdf")).string());

    const std::string copia = ambiente.Caminho(Cpf + ".DBK");
    // The repository is a temporary, so its destructor has run by the end of this statement,
    // before the file is copied.
    RepositorioDeclaracaoCentralTXT(DocumentoTXT::TipoDeclaracao, copia, {}, ambiente.FachadaCompartilhada())
        .GravarComoCopia(declaracao);
    // Without overwrite_existing, a second run into the same folder would throw here.
    fs::copy_file(copia, destino / (modelo + ".DBK"), fs::copy_options::overwrite_existing);

    // This name is the same for both models, so the copy is named after the model; otherwise the
    // second would replace the first.
    const std::string nome = Cpf + "-ZIRK-2007-2006-ORIGI.DEC";
    RepositorioDeclaracaoCentralTXT(DocumentoTXT::TipoDeclaracao, ambiente.Caminho(nome), {},
                                    ambiente.FachadaCompartilhada())
        .GravarParaEntrega(DeclaracaoPesada::Id);
    fs::copy_file(ambiente.Caminho(nome), destino / (modelo + ".DEC"), fs::copy_options::overwrite_existing);
}

} // namespace
} // namespace zirk

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::cerr << "uso: " << argv[0] << " PASTA\n";
        return 2;
    }
    // Has to come before QGuiApplication, which picks its platform when constructed. Offscreen
    // lets the PDFs be made without a display, and the final 0 keeps a platform already set in the
    // environment.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QGuiApplication aplicacao(argc, argv);
    const std::filesystem::path destino = argv[1];
    // Creates missing parent folders too and accepts a folder that already exists. It has to run
    // first, since opening an output file does not create its folder.
    std::filesystem::create_directories(destino);
    for (bool completa : {false, true})
        zirk::GravarModelo(completa, destino);
    return 0;
}
