/*
 * Prints one quota's DARF through the bar-code library instead of drawing it. The quota's data are
 * read first and the value is checked against the room in the bar code; then the 17 texts are laid
 * out, and only then is the print dialog opened. The dialog answers through a callback, which
 * passes the chosen destination to the adaptor and makes the library call. Error text and
 * cancelled flag are kept from one call to the next, so they tell of the latest attempt.
 */
#include "printing/darf/ImpressaoDarf.h"

#include "base/messages/TMsgErro.h"
#include "base/text/NumeroTexto.h"
#include "model/common/IdDeclaracao.h"
#include "printing/common/NomeDoDocumento.h"
#include "printing/darf/DadosDarf.h"
#include "printing/darf/DarfAdaptor.h"
#include "printing/kit/IVisualizacaoImpressao.h"
#include "printing/kit/SuporteImpressao.h"

#include <QCoreApplication>
#include <QPrinter>

#include <algorithm>
#include <memory>

namespace zirk {

namespace {

// The collection code carries the value in 11 digits, its cents included.
constexpr std::size_t DigitosDoValor = 11;

bool CabeNoCodigoDeBarras(const std::string &valor)
{
    return static_cast<std::size_t>(
               std::count_if(valor.begin(), valor.end(), [](char c) { return c >= '0' && c <= '9'; }))
        <= DigitosDoValor;
}

} // namespace

std::string ImpressaoDarf::NomeDocumento(const IdDeclaracao &id, int quota)
{
    return NomeDoDocumento::De(id.GetCPFFormatado(), NomeDoDocumento::DarfCodigoBarras(quota));
}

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
    m_erro.clear();
    m_cancelada = false;
    // The library would answer nothing for it: the person is told why before any printer is asked for.
    if (!CabeNoCodigoDeBarras(dados.valor)) {
        m_erro = TMsgErro::FmtMsgErr(ValorGrandeDemais, {dados.valor});
        return false;
    }
    DarfAdaptor adaptor(m_pasta);
    // The position of each text is its meaning to the library. Fine and interest are "0,00", so
    // the total repeats the principal.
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
    // Taken as cancelled until the callback runs: if the dialog ends without calling it, the flag
    // stays true and m_erro stays empty.
    m_cancelada = true;
    const std::unique_ptr<QPrinter> impressora
        = relatorio::SuporteImpressao::Modulo().NovaImpressora(NomeDocumento(id, quota));
    return visualizacao.ImprimirExterno(*impressora,
                                        [&](const relatorio::IVisualizacaoImpressao::Destino &destino) {
                                            // From here on a failure belongs to the library, not
                                            // to the person's choice. The adaptor is held by
                                            // reference, so the callback has to run before this
                                            // method returns.
                                            m_cancelada = false;
                                            adaptor.impressora = destino.impressora;
                                            adaptor.arquivoPdf = destino.arquivoPdf;
                                            const int resultado = adaptor.ChamarDarfPreto();
                                            m_erro = adaptor.GetErro();
                                            // Only the low byte of the answer decides: 1 is
                                            // success, while 0 and 256 both count as not printed.
                                            return (resultado & 0xFF) != 0;
                                        });
}

} // namespace zirk
