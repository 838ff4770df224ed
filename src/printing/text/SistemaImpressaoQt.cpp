#include "printing/text/SistemaImpressaoQt.h"

#include "printing/kit/IVisualizacaoImpressao.h"
#include "printing/kit/SuporteImpressao.h"
#include "printing/text/SaidaVisualizacaoTexto.h"

namespace zirk {

SistemaImpressaoQt::SistemaImpressaoQt(NovaVisualizacao novaVisualizacao)
    : m_novaVisualizacao(std::move(novaVisualizacao))
{
}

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
    return std::make_unique<SaidaVisualizacaoTexto>(m_novaVisualizacao(), acentuacao);
}

} // namespace zirk
