/*
 * Turns raw fuzzer bytes into a declaration file and an optional receipt with their control
 * numbers, hash and signature filled in, and takes, restores and compares snapshots of a folder.
 * Sealing has a fixed order: the declaration's lines get their control numbers, its header then
 * gets the hash, and the receipt comes last because its signature is made from that hash. A
 * snapshot maps relative paths to bytes, so that a target can put a known state back before an
 * input and compare the folder afterwards.
 */
#include "ApoioEntrega.h"

#include "ApoioFuzz.h"
#include "ApoioImportacao.h"

#include "base/text/Texto.h"
#include "model/common/Excecoes.h"
#include "model/common/Formatador.h"
#include "model/declaration/CadastroDeclaracoes.h"
#include "operations/delivery/GeradorTXT.h"
#include "textformat/checksum/HashAdaptor.h"
#include "textformat/declaration/DocumentoAjusteTXT.h"
#include "textformat/declaration/FabricaDeclaracaoCentralTXT.h"
#include "textformat/declaration/RepositorioDeclaracaoCentralTXT.h"
#include "textformat/kit/ArquivosEntrega.h"

#include <plixor32.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <vector>

namespace zirk::fuzz {

namespace {

namespace fs = std::filesystem;

constexpr size_t TamanhoControle = 10;
constexpr std::string_view InicioRecibo = "\nHC";

// A signing key of the work folder, which the program reads to check a receipt.
void GarantirChaveAssinatura()
{
    // The initialiser of a local static runs once per process, so the key file is written at the
    // first call and later inputs pay nothing for it.
    static const bool escrita = [] {
        EscreverArquivo(
            PastaTrabalho() + "PLIXOR32.INI",
            "[Assinatura]\r\nChave=00112233445566778899aabbccddeeff00112233445566778899aabbccddeeff\r\n");
        return true;
    }();
    (void)escrita;
}

// The line without its last ten characters, as the program writes a line: upper case, no accents.
std::string Corpo(const std::string &linha)
{
    // A line of 25 characters keeps its first 15. One of ten or fewer gives an empty body, which
    // also keeps the subtraction from wrapping around below zero.
    const size_t comprimento = Texto::Comprimento(linha);
    const size_t corpo = comprimento > TamanhoControle ? comprimento - TamanhoControle : 0;
    return Formatador::NormalizarTexto(Texto::Copiar(linha, 0, corpo));
}

std::vector<std::string> Linhas(int tipo, const std::string &caminho)
{
    DocumentoAjusteTXT lido(tipo, caminho);
    lido.Ler();
    return lido.GetLinhas();
}

void Gravar(int tipo, const std::string &caminho, const std::vector<std::string> &linhas,
            const std::string *hash = nullptr)
{
    DocumentoAjusteTXT documento(tipo, caminho);
    documento.AdicionarLinhas(linhas);
    // Without a hash the lines are written just as given, which is what the receipt needs. With
    // one, the calculation works on a copy and takes in the lines added above, so they must
    // already carry their final control numbers.
    if (hash) {
        std::string calculado = *hash;
        documento.CalcularHash(calculado);
        try {
            documento.GravarHash(calculado);
        } catch (const EInvalido &) {
            // A file without a header that reads stays as it is: its refusal is the reader's to find.
        }
    }
    documento.DesligarBackup();
    documento.Gravar();
}

void SelarDeclaracao(int tipo, const std::string &caminho)
{
    std::vector<std::string> linhas = Linhas(tipo, caminho);
    for (size_t i = 1; i < linhas.size(); ++i) {
        const std::string corpo = Corpo(linhas[i]);
        linhas[i] = corpo + HashAdaptor::NumeroControle(corpo);
    }
    const std::string hash;
    Gravar(tipo, caminho, linhas, &hash);
}

// The signature the transmission gives the reception line: of "000" and the line's CPF, the
// declaration's hash and the moment of reception the line holds. A line whose fields do not read
// stays as it is.
std::string Assinada(const std::string &linha, const std::string &hash)
{
    auto rc = FabricaDeclaracaoCentralTXT::CriarRegistro(DocumentoTXT::TipoRecibo, "RC");
    try {
        rc->LerLinha(linha);
        int momento[6];
        const char *campos[6] = {"DIAREC", "MESREC", "ANOREC", "HORAREC", "MINREC", "SEGREC"};
        for (int i = 0; i < 6; ++i)
            momento[i] = rc->ObterCampo(campos[i]).GetConteudoInteiro();
        char assinatura[11] = {};
        // The folder must be set before signing, since the key file written by
        // GarantirChaveAssinatura lies there. The buffer holds a signature of ten characters and
        // its terminating zero.
        PlixorDefinirPasta(PastaTrabalho().c_str());
        PlixorAssinar(assinatura, ("000" + rc->ObterCampo("NR_CPF").GetConteudo()).c_str(), hash.c_str(),
                      momento[0], momento[1], momento[2], momento[3], momento[4], momento[5]);
        rc->ObterCampo("ASSINATURA").SetConteudo(assinatura);
    } catch (const Exception &) {
        return linha;
    }
    return rc->GerarLinha();
}

void SelarRecibo(int tipo, const std::string &declaracao, const std::string &recibo)
{
    std::string hash;
    try {
        // Read back from the declaration on disk, so SelarDeclaracao must have run first. When the
        // declaration is refused the hash stays empty and the receipt is sealed all the same.
        hash = RepositorioDeclaracaoCentralTXT(tipo, declaracao).ObterHash();
    } catch (const EInvalido &) {
    }
    std::vector<std::string> linhas = Linhas(DocumentoTXT::TipoRecibo, recibo);
    std::string anterior = "0";
    for (std::string &linha : linhas) {
        // The signature goes in before the control number is worked out, because that number
        // covers the signed text; in the other order it would no longer match.
        if (Texto::Copiar(linha, 0, 2) == "RC")
            linha = Assinada(linha, hash);
        const std::string corpo = Corpo(linha);
        // Each number feeds the next: the first line is chained from "0", the second from the
        // first line's number, and so on. Changing or moving one line therefore means recomputing
        // those after it.
        anterior = HashAdaptor::NumeroControleEncadeado(corpo, anterior);
        linha = corpo + anterior;
    }
    Gravar(DocumentoTXT::TipoRecibo, recibo, linhas);
}

} // namespace

std::string EscreverSelado(std::string_view entrada, int tipo, const std::string &caminho)
{
    GarantirChaveAssinatura();
    // The match begins at the line break, so adding 1 leaves the break with the declaration and
    // starts the receipt at "HC". In "AB\nHC1" the match is at 2: the declaration is "AB\n" and
    // the receipt "HC1". An "HC" at the very start of the input has no break before it and does
    // not split it.
    const size_t inicioRecibo = entrada.find(InicioRecibo);
    const std::string_view declaracao
        = entrada.substr(0, inicioRecibo == std::string_view::npos ? entrada.size() : inicioRecibo + 1);
    EscreverArquivo(caminho, declaracao);
    SelarDeclaracao(tipo, caminho);
    const std::string recibo = ArquivosEntrega::Recibo(caminho);
    std::error_code erro;
    // Removes the receipt an earlier input may have left at this path, which would otherwise be
    // taken with the new declaration. A missing file is no error here.
    fs::remove(recibo, erro);
    if (inicioRecibo == std::string_view::npos)
        return {};
    EscreverArquivo(recibo, entrada.substr(inicioRecibo + 1));
    SelarRecibo(tipo, caminho, recibo);
    return recibo;
}

std::map<std::string, std::string> ArquivosDaPasta(const std::string &pasta)
{
    std::map<std::string, std::string> arquivos;
    std::error_code erro;
    // Folders are recorded too, under a name ending in '/' with empty content, so that a folder
    // created or removed shows up as a difference even when it holds no file.
    for (fs::recursive_directory_iterator item(pasta, erro), fim; !erro && item != fim; item.increment(erro))
        if (item->is_regular_file())
            arquivos[fs::relative(item->path(), pasta).string()] = LerArquivo(item->path().string());
        else if (item->is_directory())
            arquivos[fs::relative(item->path(), pasta).string() + "/"];
    return arquivos;
}

void RestaurarPasta(const std::string &pasta, const std::map<std::string, std::string> &arquivos)
{
    // Names are appended directly to pasta, which must therefore end in '/'. The final '/' of a
    // recorded name tells a folder from a file.
    EsvaziarPasta(pasta);
    for (const auto &[nome, conteudo] : arquivos) {
        if (!nome.empty() && nome.back() == '/')
            fs::create_directories(pasta + nome);
        else
            EscreverArquivo(pasta + nome, conteudo);
    }
}

namespace {

// The text around the first place where it differs from the other.
std::string EmVolta(const std::string &texto, const std::string &outro)
{
    const size_t limite = std::min(texto.size(), outro.size());
    size_t onde = 0;
    while (onde < limite && texto[onde] == outro[onde])
        ++onde;
    // Shows up to 200 bytes before the difference within a window of 400: a difference at 500
    // gives bytes 300 to 699, one at 50 gives 0 to 399. When one text is the beginning of the
    // other, the difference is at the end of the shorter.
    const size_t inicio = onde > 200 ? onde - 200 : 0;
    return texto.substr(inicio, 400);
}

std::string PrimeiraDiferenca(const std::map<std::string, std::string> &antes,
                              const std::map<std::string, std::string> &depois)
{
    // Missing and changed files are looked for first, in name order; an added file is reported
    // when there are none of those.
    for (const auto &[nome, conteudo] : antes) {
        const auto outro = depois.find(nome);
        if (outro == depois.end())
            return nome + " sumiu";
        if (outro->second != conteudo)
            return nome + " mudou:\n--- antes\n" + EmVolta(conteudo, outro->second) + "\n--- depois\n"
                + EmVolta(outro->second, conteudo);
    }
    for (const auto &[nome, conteudo] : depois)
        if (!antes.count(nome))
            return nome + " apareceu";
    return {};
}

} // namespace

void ExigirIguais(const std::map<std::string, std::string> &antes,
                  const std::map<std::string, std::string> &depois, const char *oQue)
{
    if (antes == depois)
        return;
    // Printed before Exigir, which aborts and does not return.
    std::fprintf(stderr, "%s\n", PrimeiraDiferenca(antes, depois).c_str());
    Exigir(false, oQue);
}

const std::map<std::string, std::string> &DadosComDeclaracao(const std::string &cpf)
{
    // Kept per CPF. The first call for a CPF empties the data folder and leaves the new
    // declaration there; later calls return the snapshot without touching the folder, so a caller
    // that needs those files on disk must use RestaurarPasta. The reference returned stays valid
    // as other CPFs are added.
    static std::map<std::string, std::map<std::string, std::string>> feitas;
    if (const auto feita = feitas.find(cpf); feita != feitas.end())
        return feita->second;
    EsvaziarPasta(DirDados());
    auto fachada = NovoPrograma(DirDados());
    IdDeclaracao id(cpf);
    id.SetCPF(cpf);
    id.SetNome("DECLARACAO JA GUARDADA");
    id.SetCompleta(true);
    fachada->Cadastro<CadastroDeclaracoes>().RecuperarDeclaracao(id);
    fachada->Cadastro<CadastroDeclaracoes>().SalvarDeclaracao(id);
    fachada->Cadastro<CadastroDeclaracoes>().LimparReferenciasRepositorio();
    return feitas[cpf] = ArquivosDaPasta(DirDados());
}

} // namespace zirk::fuzz
