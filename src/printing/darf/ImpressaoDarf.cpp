#include "printing/darf/ImpressaoDarf.h"

#include "base/text/NumeroTexto.h"
#include "printing/darf/DadosDarf.h"
#include "printing/darf/DarfAdaptor.h"
#include "printing/darf/TfrImpressaoDarfRB.h"
#include "printing/kit/IVisualizacaoImpressao.h"
#include "printing/kit/SuporteImpressao.h"

#include <QCoreApplication>
#include <QPrinter>

#include <memory>

namespace zirk {

ImpressaoDarf::ImpressaoDarf(IFachadaZirk &fachada, std::string pastaBiblioteca)
    : m_fachada(fachada)
    , m_pasta(std::move(pastaBiblioteca))
{
}

std::string ImpressaoDarf::PastaDoPrograma()
{
    return QCoreApplication::applicationDirPath().toStdString();
}

bool ImpressaoDarf::ImprimirDarfCodigoBarras(int quota, const IdDeclaracao &id,
                                             relatorio::IVisualizacaoImpressao &visualizacao)
{
    const DadosDarf dados = DadosDarf::Ler(m_fachada, id, quota);
    DarfAdaptor adaptor(m_pasta);
    adaptor.textos = {dados.nome,
                      dados.telefone,
                      DadosDarf::PeriodoApuracao,
                      dados.cpf,
                      DadosDarf::CodigoReceita,
                      "",
                      dados.vencimento,
                      dados.valor,
                      "0,00",
                      "0,00",
                      dados.valor,
                      Programa,
                      "Quota " + NumeroTexto::InteiroParaTexto(quota),
                      dados.vencimento,
                      " ",
                      " ",
                      "1"};
    m_erro.clear();
    m_cancelada = true;
    const std::unique_ptr<QPrinter> impressora
        = relatorio::SuporteImpressao::Modulo().NovaImpressora(TfrImpressaoDarfRB::NomeDocumento(id, quota));
    return visualizacao.ImprimirExterno(*impressora,
                                        [&](const relatorio::IVisualizacaoImpressao::Destino &destino) {
                                            m_cancelada = false;
                                            adaptor.impressora = destino.impressora;
                                            adaptor.arquivoPdf = destino.arquivoPdf;
                                            const int resultado = adaptor.ChamarDarfPreto();
                                            m_erro = adaptor.GetErro();
                                            return (resultado & 0xFF) != 0;
                                        });
}

} // namespace zirk
