// The line documents of the delivery text format: a file that is read, written and read again holds
// the same lines; each line, fitted to a record of every field type, is refused only with EInvalido,
// and a record that took a line writes a line that reads back the same. Control numbers are taken
// on lines of any length.
#include "ApoioFuzz.h"

#include "model/common/Excecoes.h"
#include "model/common/Texto.h"
#include "textformat/DocumentoTXT.h"
#include "textformat/HashAdaptor.h"
#include "textformat/TRegistroZirkTXT.h"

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

    DocumentoLinhas gravado(DocumentoTXT::TipoDeclaracao, pasta + "SAIDA.DEC");
    gravado.AdicionarLinhas(lido.GetLinhas());
    gravado.Gravar();
    DocumentoLinhas relido(DocumentoTXT::TipoDeclaracao, pasta + "SAIDA.DEC");
    relido.Ler();
    fuzz::Exigir(relido.GetLinhas() == lido.GetLinhas(), "o documento gravado não relê as mesmas linhas");
    return 0;
}
