#include "printing/text/SistemaImpressaoQt.h"

#include "printing/kit/SuporteImpressao.h"
#include "printing/text/SaidaImpressoraTexto.h"

#include <QPagedPaintDevice>

namespace zirk {

DadosImpressora SistemaImpressaoQt::ImpressoraPadrao()
{
    const relatorio::SuporteImpressao::Impressora padrao
        = relatorio::SuporteImpressao::Modulo().ImpressoraPadrao();
    if (padrao.nome.empty())
        return {};
    return {padrao.nome, padrao.marcaEModelo, ""};
}

std::unique_ptr<ISaidaImpressao> SistemaImpressaoQt::AbrirImpressoraPadrao(TabelaAcentos::Modo acentuacao)
{
    const std::string nome = ImpressoraPadrao().dispositivo;
    if (nome.empty())
        return SistemaImpressaoLocal::AbrirImpressoraPadrao(acentuacao);
    return std::make_unique<SaidaImpressoraTexto>(NovaImpressora(nome), acentuacao);
}

std::unique_ptr<QPagedPaintDevice> SistemaImpressaoQt::NovaImpressora(const std::string &nome)
{
    return relatorio::SuporteImpressao::Modulo().ImpressoraDeNome(nome);
}

} // namespace zirk
