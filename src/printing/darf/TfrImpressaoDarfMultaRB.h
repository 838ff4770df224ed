#pragma once

#include "printing/kit/IVisualizacaoImpressao.h"
#include "printing/kit/Relatorio.h"

#include <string>

namespace zirk {

class GravacaoSegura;
struct DadosDarf;

// The DARF of a late-delivery fine: the two-copy page of the quota DARF filled from the fine notice
// of the receipt file and the declarant of the delivery file beside it, under a name of its own
// ("<CPF>-Darf-Multa por atraso-ZIRK 2007", NomeDoDocumento), never the receipt's. A receipt without a real
// notice, or a file that cannot be read, raises the error and nothing is printed: a DARF with part
// of its values is never sent.
class TfrImpressaoDarfMultaRB
{
public:
    // `pasta` and `arquivo` as for the receipt (the folder ending in its separator and the delivery
    // file's name); `cpf` is the masked CPF printed in box 03.
    static DadosDarf Ler(const std::string &cpf, const std::string &pasta, const std::string &arquivo);
    static relatorio::Relatorio Montar(const std::string &cpf, const std::string &pasta,
                                       const std::string &arquivo);
    static bool ImprimirDarfMulta(const std::string &cpf, const std::string &pasta,
                                  const std::string &arquivo,
                                  relatorio::IVisualizacaoImpressao &visualizacao);
    static int GravarPdf(const std::string &cpf, const std::string &pasta, const std::string &arquivo,
                         const std::string &caminho, const GravacaoSegura &disco);

    static constexpr const char *CodigoReceita = "5320";
    static constexpr const char *PeriodoApuracao = "02/05/2007";
    static constexpr const char *SemNotificacao
        = "O recibo desta declaração não possui notificação de multa por atraso na entrega.";
};

} // namespace zirk
