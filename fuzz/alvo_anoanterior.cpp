// Last year's delivery file or backup copy taken into this year's declaration of its CPF, over a
// declaration already stored, the user agreeing to replace it. Each input is sealed first (control
// numbers, the header's hash, a signed receipt when it brings one), so that the records themselves
// are read. An import that fails leaves every file of the data folder as it was; importing the same
// file again leaves the stored files as the first import left them.
#include "ApoioEntrega.h"
#include "ApoioFuzz.h"
#include "ApoioImportacao.h"
#include "ApresentadorFuzz.h"

#include "base/messages/TMsgErro.h"
#include "base/settings/TIni.h"
#include "operations/imports/ImportaExercicioAnterior.h"
#include "textformat/kit/DocumentoTXT.h"

#include <map>
#include <memory>

using namespace zirk;

namespace {

const std::string Cpf = "12345678909";

// Whether the import went through: it shows an error when it does not.
bool Importar(const std::string &arquivo)
{
    const auto mensagens = std::make_shared<fuzz::ApresentadorFuzz>();
    ImportaExercicioAnterior::Importar(
        fuzz::NovoPrograma(fuzz::DirDados()), TIni(fuzz::PastaTrabalho()), TMsgErro(mensagens), false,
        [&](const std::string &) { return std::vector<std::string> {arquivo}; });
    return mensagens->erros == 0;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *dados, size_t tamanho)
{
    const std::map<std::string, std::string> &existente = fuzz::DadosComDeclaracao(Cpf);
    fuzz::RestaurarPasta(fuzz::DirDados(), existente);
    const std::string pasta = fuzz::PastaTrabalho() + "anoanterior/";
    fuzz::EsvaziarPasta(pasta);
    const std::string arquivo = pasta + Cpf + "-ZIRK-2006-2005-ORIGI.DEC";
    fuzz::EscreverSelado(fuzz::ComoTexto(dados, tamanho), DocumentoTXT::TipoDeclaracaoAnterior, arquivo);

    if (!Importar(arquivo)) {
        fuzz::ExigirIguais(existente, fuzz::ArquivosDaPasta(fuzz::DirDados()),
                           "uma importação recusada mudou a pasta de dados");
        return 0;
    }
    const std::map<std::string, std::string> importada = fuzz::ArquivosDaPasta(fuzz::DirDados());
    fuzz::Exigir(Importar(arquivo), "o arquivo importado não importa de novo");
    fuzz::ExigirIguais(importada, fuzz::ArquivosDaPasta(fuzz::DirDados()),
                       "importar o mesmo arquivo de novo mudou a declaração guardada");
    return 0;
}
