#include "operations/imports/FormatoVariacaoCambial.h"

#include "model/common/Excecoes.h"
#include "operations/imports/DocumentoVCTXT.h"
#include "operations/imports/LoteVariacaoCambial.h"
#include "textformat/LeitorVariacaoCambial.h"

namespace zirk {

std::vector<std::string> FormatoVariacaoCambial::Mascaras(IFachadaZirk &fachada, const IdDeclaracao &id) const
{
    return ArquivosDasPessoas(fachada, id, Extensao);
}

std::unique_ptr<LoteImportacao> FormatoVariacaoCambial::Ler(const std::string &caminho) const
{
    DocumentoVCTXT documento(caminho);
    documento.Ler();
    documento.VerificarSistema();
    documento.VerificarLinhas();
    const LeitorVariacaoCambial leitor(documento);
    // The exporting program always ends with the person's totals: a file without them ended early.
    if (leitor.Registros().De("78").empty())
        throw EInvalido(DocumentoVCTXT::Corrompido + std::string("78."));
    VerificarPessoa(leitor.Registros(), caminho);
    auto lote = std::make_unique<LoteVariacaoCambial>();
    lote->transportes = leitor.Transportes();
    lote->reais = leitor.Reais();
    lote->estrangeiras = leitor.Estrangeiras();
    lote->mistas = leitor.Mistas();
    lote->especies = leitor.Especies();
    return lote;
}

} // namespace zirk
