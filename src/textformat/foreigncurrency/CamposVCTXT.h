#pragma once

#include "model/foreigncurrency/ApuracaoVCEstrangeira.h"
#include "model/foreigncurrency/ApuracaoVCReal.h"
#include "model/foreigncurrency/CustoAlienacaoEspecie.h"
#include "model/foreigncurrency/IdentificacaoVC.h"
#include "model/foreigncurrency/ImpostoConsolidadoMistoVC.h"
#include "model/foreigncurrency/PrazoVC.h"
#include "model/foreigncurrency/PrazoVCEstrangeira.h"
#include "model/foreigncurrency/TransportesVariacaoCambial.h"
#include "textformat/kit/CampoTXT.h"

namespace zirk {

class Especie;

// The field tables of the foreign-currency records "70" to "78", shared by the declaration file and
// the foreign-currency program's export file, which carry the same layouts. The frame (code, CPF,
// origin and item number) is each reader's own.
class CamposVCTXT
{
public:
    CamposVCTXT() = delete;

    static const CamposTXT<IdentificacaoVC> &Identificacao(); // "70"
    static const CamposTXT<ApuracaoVCReal> &ApuracaoReal(); // "71"
    static const CamposTXT<PrazoVC> &PrazoReal(); // "72"
    static const CamposTXT<ApuracaoVCEstrangeira> &ApuracaoEstrangeira(); // "73"
    static const CamposTXT<PrazoVCEstrangeira> &PrazoEstrangeira(); // "74"
    static const CamposTXT<ImpostoConsolidadoMistoVC> &Consolidado(); // "75"
    static const CamposTXT<CustoAlienacaoEspecie> &VendaEspecie(); // "76" but its country and currency
    static const CamposTXT<zirk::Especie> &Especie(); // "77"
    static const CamposTXT<TransportesVariacaoCambial> &Transporte(); // "78"
};

} // namespace zirk
