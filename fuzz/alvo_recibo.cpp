// The delivery receipt and its fine notice, read beside their delivery file. Each input (the
// delivery file's lines, then the receipt's from its "HC" line) is sealed first: the file's control
// numbers and hash, the receipt chained and signed as the transmission writes it, so that the
// readers get past the checks to the records. The check of a receipt against its file answers yes
// or no and raises nothing; the receipt's report, the fine's DARF and the question whether a fine
// notice is there are refused with EInvalido only, and the DARF is refused whenever the receipt
// holds no fine notice.
#include "ApoioEntrega.h"
#include "ApoioFuzz.h"

#include "base/settings/TIni.h"
#include "model/common/Excecoes.h"
#include "operations/delivery/ConferenciaRecibo.h"
#include "printing/darf/DadosDarf.h"
#include "printing/darf/TfrImpressaoDarfMultaRB.h"
#include "printing/receipt/TfrImpressaoReciboRB.h"
#include "textformat/kit/DocumentoTXT.h"

using namespace zirk;

namespace {

const std::string Cpf = "12345678909";
const std::string CpfFormatado = "123.456.789-09";
const std::string NomeArquivo = Cpf + "-ZIRK-2007-2006-ORIGI.DEC";

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *dados, size_t tamanho)
{
    const std::string pasta = fuzz::PastaTrabalho() + "recibo/";
    fuzz::EsvaziarPasta(pasta);
    const std::string recibo = fuzz::EscreverSelado(fuzz::ComoTexto(dados, tamanho),
                                                    DocumentoTXT::TipoDeclaracao, pasta + NomeArquivo);
    if (recibo.empty())
        return 0;

    IdDeclaracao id(Cpf);
    id.SetCPF(Cpf);
    // The signature's key is read from the application folder the settings name.
    const TIni configuracao(fuzz::PastaTrabalho());
    ConferenciaRecibo::Confere(pasta + NomeArquivo, recibo, id, configuracao, false);
    ConferenciaRecibo::Confere(pasta + NomeArquivo, recibo, id, configuracao, true);
    fuzz::Aceito<EInvalido>([&] { TfrImpressaoReciboRB::Montar(CpfFormatado, pasta, NomeArquivo); });
    bool multa = false;
    fuzz::Aceito<EInvalido>([&] { multa = TfrImpressaoReciboRB::TemNotificacaoMulta(pasta, NomeArquivo); });
    const bool darf
        = fuzz::Aceito<EInvalido>([&] { TfrImpressaoDarfMultaRB::Ler(CpfFormatado, pasta, NomeArquivo); });
    fuzz::Exigir(!darf || multa, "um DARF de multa saiu de um recibo sem notificação de multa");
    return 0;
}
