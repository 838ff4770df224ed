// The restore of a backup copy or delivery file over a stored declaration of the same CPF, the user
// agreeing to replace it. Each input is sealed first (control numbers, the header's hash, a signed
// receipt when it brings one), so that the records themselves are read. A restore that fails
// leaves every file of the data folder as it was; one that succeeds is a fixed point: the restored
// declaration copied and that copy restored gives the same stored files.
#include "ApoioEntrega.h"
#include "ApoioFuzz.h"
#include "ApoioImportacao.h"
#include "ApresentadorFuzz.h"

#include "base/messages/TMsgErro.h"
#include "base/settings/TIni.h"
#include "model/declaration/CadastroDeclaracoes.h"
#include "operations/delivery/GeradorTXT.h"
#include "operations/imports/ImportadorTXT.h"
#include "operations/imports/RecuperarCopia.h"
#include "textformat/kit/DocumentoTXT.h"

#include <filesystem>
#include <map>
#include <memory>

using namespace zirk;

namespace {

const std::string Cpf = "12345678909";
const std::string NomeArquivo = Cpf + "-ZIRK-2007-2006-ORIGI.DBK";

bool Restaurar(const std::string &arquivo)
{
    const auto mensagens = std::make_shared<fuzz::ApresentadorFuzz>();
    const int restauradas
        = RecuperarCopia::RestaurarCopiaSeguranca(fuzz::NovoPrograma(fuzz::DirDados()),
                                                  TIni(fuzz::PastaTrabalho()), TMsgErro(mensagens), {arquivo})
              .restauradas;
    fuzz::Exigir((restauradas == 1) == (mensagens->erros == 0), "a restauração não disse se falhou");
    return restauradas == 1;
}

// The backup copy of the declaration the file restored, written by the program into the folder.
std::string Copia(const std::string &restaurado, const std::string &pasta)
{
    auto fachada = fuzz::NovoPrograma(fuzz::DirDados());
    IdDeclaracaoPtr id = fachada->Cadastro<CadastroDeclaracoes>().RecuperarIdDeclaracao(
        ImportadorTXT(fachada).LerIdDeclaracao(restaurado)->GetIDDeclaracao());
    fuzz::Exigir(id != nullptr, "a declaração restaurada não está na lista");
    fuzz::EsvaziarPasta(pasta);
    std::filesystem::create_directories(pasta);
    GeradorTXT(fachada, TIni(fuzz::PastaTrabalho()), TMsgErro(std::make_shared<fuzz::ApresentadorFuzz>()))
        .GravarCopiaSeguranca(*id, pasta);
    fachada->Cadastro<CadastroDeclaracoes>().LimparReferenciasRepositorio();
    return GeradorTXT::MontarNomeArquivo(*id, ArquivosEntrega::ExtensaoCopia, pasta);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *dados, size_t tamanho)
{
    const std::map<std::string, std::string> &existente = fuzz::DadosComDeclaracao(Cpf);
    fuzz::RestaurarPasta(fuzz::DirDados(), existente);
    const std::string entrada = fuzz::PastaTrabalho() + "restauracao/" + NomeArquivo;
    fuzz::EsvaziarPasta(fuzz::PastaTrabalho() + "restauracao/");
    fuzz::EscreverSelado(fuzz::ComoTexto(dados, tamanho), DocumentoTXT::TipoDeclaracao, entrada);

    if (!Restaurar(entrada)) {
        fuzz::ExigirIguais(existente, fuzz::ArquivosDaPasta(fuzz::DirDados()),
                           "uma restauração recusada mudou a pasta de dados");
        return 0;
    }
    const std::map<std::string, std::string> restaurada = fuzz::ArquivosDaPasta(fuzz::DirDados());
    fuzz::Exigir(Restaurar(Copia(entrada, fuzz::PastaTrabalho() + "copia/")),
                 "a cópia da declaração restaurada não restaura");
    fuzz::ExigirIguais(restaurada, fuzz::ArquivosDaPasta(fuzz::DirDados()),
                       "restaurar, copiar e restaurar de novo mudou a declaração guardada");
    return 0;
}
