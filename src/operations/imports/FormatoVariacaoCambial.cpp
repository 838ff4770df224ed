#include "operations/imports/FormatoVariacaoCambial.h"

#include "operations/imports/DocumentoVCTXT.h"
#include "operations/imports/LoteVariacaoCambial.h"
#include "textformat/foreigncurrency/LeitorVariacaoCambial.h"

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
    // The records the file holds are imported, the person's totals among them when there are any: a
    // file cut short is refused by the check of its lines.
    const LeitorVariacaoCambial leitor(documento);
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
