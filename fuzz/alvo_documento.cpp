// The line documents of the delivery text format: a file that is read, written and read again holds
// the same lines; each line, fitted to a record of every field type, is refused only with EInvalido,
// and a record that took a line writes a line that reads back the same. Control numbers are taken
// on lines of any length. The same file, taken as a declaration file, last year's file and a
// delivery receipt, is verified and its key read with nothing but EInvalido for a refusal, and a
// key read is always a CPF of 11 digits; the demonstratives' records, the foreign-currency ones with
// their own layouts, are read as any other. The repository over the file, under a delivery file's own
// name and under last year's ".F2B", reads its key, validates it, gives its hash and checks it as a
// receipt with nothing but EInvalido for a refusal; a file whose key reads is read into that
// declaration of an empty data folder, or taken over as last year's, refused with nothing but
// EInvalido.
#include "ApoioFuzz.h"

#include "base/text/Texto.h"
#include "facade/FabricaZirk.h"
#include "facade/FachadaZirk.h"
#include "model/common/Excecoes.h"
#include "model/declaration/CadastroDeclaracoes.h"
#include "textformat/checksum/HashAdaptor.h"
#include "textformat/declaration/DocumentoAjusteTXT.h"
#include "textformat/declaration/FabricaDeclaracaoCentralTXT.h"
#include "textformat/declaration/LayoutsZirk.h"
#include "textformat/declaration/RepositorioDeclaracaoCentralTXT.h"
#include "textformat/declaration/TRegistroZirkTXT.h"
#include "textformat/kit/DocumentoTXT.h"

using namespace zirk;

namespace {

// One field of each kind between the frame of the declaration family.
class RegistroMisto : public TRegistroZirkTXT
{
public:
    RegistroMisto() { DefinirLayout(DocumentoTXT::TipoDeclaracao, "16"); }

    void DefinirLayout(int, const std::string &codigo) override
    {
        IniciarLayout(codigo);
        AdicionarCampoControle("NR_REG", "C2", true);
        AdicionarCampoControle("NR_CPF", "C11", true);
        AdicionarCampo("NM_NOME", "C6");
        AdicionarCampo("VR_VALOR", "N7,2");
        AdicionarCampo("QT_ITENS", "N3");
        AdicionarCampo("IN_SIM", "I1");
        AdicionarCampo("DT_DATA", "D");
        AdicionarCampoControle("NR_CONTROLE", "N10", true);
    }
};

class DocumentoLinhas : public DocumentoTXT
{
public:
    using DocumentoTXT::DocumentoTXT;

    std::vector<std::string> ConverterRegistrosEmLinhas(const ListaRegistros &registros) override
    {
        std::vector<std::string> linhas;
        for (const TRegistroTXT *registro : registros.Itens())
            linhas.push_back(registro->GerarLinha());
        return linhas;
    }

    std::unique_ptr<ListaRegistros> ConverterLinhasEmRegistros(const std::vector<std::string> &linhas, int,
                                                               const std::string &) override
    {
        auto registros = std::make_unique<ListaRegistros>();
        for (const std::string &linha : linhas)
            registros->Adicionar(std::make_unique<RegistroMisto>())->LerLinha(linha);
        return registros;
    }
};

void ConferirRegistro(const std::string &linha)
{
    HashAdaptor::NumeroControle(linha);
    RegistroMisto registro;
    try {
        registro.LerLinha(Texto::AjustarDireita(linha, static_cast<size_t>(registro.TamanhoRegistro())));
    } catch (const EInvalido &) {
        return;
    }
    const std::string gerada = registro.GerarLinha();
    RegistroMisto relido;
    relido.LerLinha(gerada);
    fuzz::Exigir(relido.GerarLinha() == gerada, "a linha gerada não relê a mesma");
    fuzz::Exigir(relido.ObterCampo("VR_VALOR").GetConteudoDecimal()
                     == registro.ObterCampo("VR_VALOR").GetConteudoDecimal(),
                 "o valor mudou na ida e volta");
    relido.ObterCampo("QT_ITENS").GetConteudoInteiro();
    relido.ObterCampo("DT_DATA").GetConteudoData();
    try {
        relido.VerificarNumeroControle();
    } catch (const EInvalido &) {
        relido.VerificarNumeroControle(); // the recomputed number is kept and now verifies
    }
}

template<class F> void Recusavel(F &&passo)
{
    try {
        passo();
    } catch (const EInvalido &) {
    }
}

// The key of a file names a folder: nothing but 11 digits may come out of a header.
IdDeclaracaoPtr ChaveLida(DocumentoAjusteTXT &documento)
{
    IdDeclaracaoPtr chave;
    Recusavel([&] {
        auto cabecalhos = documento.ObterRegistros(std::string(LayoutsZirk::CodigoCabecalho));
        chave = documento.GetTipo() == DocumentoTXT::TipoDeclaracao
            ? FabricaDeclaracaoCentralTXT::LerIdDeclaracao(*cabecalhos)
            : FabricaDeclaracaoCentralTXT::LerIdDeclaracaoExercicioAnterior(*cabecalhos);
    });
    if (chave)
        fuzz::Exigir(chave->GetIDDeclaracao().size() == 11 && Texto::SoDigitos(chave->GetIDDeclaracao()),
                     "a chave lida não é um CPF");
    return chave;
}

void ConferirDeclaracao(const std::string &arquivo, const std::vector<std::string> &linhas)
{
    for (int tipo : {DocumentoTXT::TipoDeclaracao, DocumentoTXT::TipoDeclaracaoAnterior}) {
        DocumentoAjusteTXT documento(tipo, arquivo);
        documento.AdicionarLinhas(linhas);
        Recusavel([&] { documento.VerificarLinhas(); });
        IdDeclaracao qualquer("12345678909");
        qualquer.SetCPF("12345678909");
        IdDeclaracaoPtr chave = ChaveLida(documento);
        const IdDeclaracao &id = chave ? *chave : qualquer;
        if (tipo == DocumentoTXT::TipoDeclaracao)
            Recusavel([&] { documento.VerificarHeader(id); });
        else
            Recusavel([&] { documento.VerificarHeaderExercicioAnterior(id, true); });
        for (const char *codigo : {"16", "27", "40", "53", "63", "70", "74", "76", "T9", "R9"})
            Recusavel([&] { documento.ObterRegistros(codigo); });
    }
    DocumentoAjusteTXT recibo(DocumentoTXT::TipoRecibo, arquivo);
    recibo.AdicionarLinhas(linhas);
    IdDeclaracao id("12345678909");
    id.SetCPF("12345678909");
    Recusavel([&] { recibo.VerificarRecibo(id); });
    Recusavel([&] { recibo.VerificarReciboExercicioAnterior(id); });
}

void ConferirRepositorio(const std::string &arquivo)
{
    IdDeclaracao id("12345678909");
    id.SetCPF("12345678909");
    RepositorioDeclaracaoCentralTXT declaracao(DocumentoTXT::TipoDeclaracao, arquivo);
    Recusavel([&] {
        declaracao.LerIdDeclaracao();
        declaracao.ValidarArquivo();
    });
    Recusavel([&] {
        const std::string hash = declaracao.ObterHash();
        fuzz::Exigir(hash.size() <= 10 && Texto::SoDigitos(hash), "o hash lido não é um número de controle");
    });
    RepositorioDeclaracaoCentralTXT anterior(DocumentoTXT::TipoDeclaracaoAnterior, arquivo);
    Recusavel([&] { anterior.ValidarArquivoExercicioAnterior(); });
    RepositorioDeclaracaoCentralTXT recibo(DocumentoTXT::TipoRecibo, arquivo);
    Recusavel([&] { recibo.VerificarRecibo(id, ""); });
    Recusavel([&] { recibo.RegistroRecibo().VerificarRecibo("0123456789", fuzz::PastaTrabalho()); });
}

// One program over the work folder's data folder for the whole run.
const std::shared_ptr<FachadaZirk> &Programa()
{
    static const std::shared_ptr<FachadaZirk> fachada = [] {
        auto nova = FabricaZirk::MontarFachada(fuzz::DirDados(), fuzz::DirTabelas());
        return nova;
    }();
    return fachada;
}

// Each reading starts from an empty data folder and a store that holds nothing.
void Esvaziar(const IdDeclaracao &chave)
{
    Programa()->Cadastro<CadastroDeclaracoes>().LimparReferenciasRepositorio();
    fuzz::EsvaziarPasta(fuzz::DirDados());
}

void ConferirLeituraDaDeclaracao(const std::string &arquivo, const std::string &anterior)
{
    const std::shared_ptr<FachadaZirk> &fachada = Programa();
    RepositorioDeclaracaoCentralTXT repositorio(DocumentoTXT::TipoDeclaracao, arquivo, {}, fachada);
    IdDeclaracaoPtr chave;
    Recusavel([&] { chave = repositorio.LerIdDeclaracao(); });
    if (chave) {
        Esvaziar(*chave);
        Recusavel([&] { repositorio.LerDeclaracao(*chave); });
    }
    RepositorioDeclaracaoCentralTXT doAnoAnterior(DocumentoTXT::TipoDeclaracaoAnterior, anterior, {},
                                                  fachada);
    IdDeclaracaoPtr chaveAnterior;
    Recusavel([&] { chaveAnterior = doAnoAnterior.LerIdDeclaracaoExercicioAnterior(); });
    if (chaveAnterior) {
        Esvaziar(*chaveAnterior);
        Recusavel([&] { doAnoAnterior.ImportarExercicioAnterior(*chaveAnterior); });
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *dados, size_t tamanho)
{
    const std::string pasta = fuzz::PastaTrabalho() + "documento/";
    fuzz::EsvaziarPasta(pasta);
    fuzz::EscreverArquivo(pasta + "ENTRADA.DEC", fuzz::ComoTexto(dados, tamanho));

    DocumentoLinhas lido(DocumentoTXT::TipoDeclaracao, pasta + "ENTRADA.DEC");
    lido.Ler();
    for (const std::string &linha : lido.GetLinhas())
        ConferirRegistro(linha);
    ConferirDeclaracao(pasta + "ENTRADA.DEC", lido.GetLinhas());
    for (const char *nome : {"12345678909-ZIRK-2007-2006-ORIGI.DEC", "ANTERIOR.F2B"}) {
        fuzz::EscreverArquivo(pasta + nome, fuzz::ComoTexto(dados, tamanho));
        ConferirRepositorio(pasta + nome);
    }
    ConferirLeituraDaDeclaracao(pasta + "12345678909-ZIRK-2007-2006-ORIGI.DEC", pasta + "ANTERIOR.F2B");

    DocumentoLinhas gravado(DocumentoTXT::TipoDeclaracao, pasta + "SAIDA.DEC");
    gravado.AdicionarLinhas(lido.GetLinhas());
    gravado.Gravar();
    DocumentoLinhas relido(DocumentoTXT::TipoDeclaracao, pasta + "SAIDA.DEC");
    relido.Ler();
    fuzz::Exigir(relido.GetLinhas() == lido.GetLinhas(), "o documento gravado não relê as mesmas linhas");
    return 0;
}
