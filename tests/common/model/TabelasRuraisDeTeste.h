#pragma once

#include "common/model/RepositorioTabelasMemoria.h"

namespace zirk::teste {

// The rows the rural records look up, added to the test tables: activities, conditions of
// exploration and kinds of asset (the countries come with the test tables).
inline void AcrescentarTabelasRurais(RepositorioTabelasMemoria &r)
{
    r.SetTipoAtividadesRurais({{"10", "Agricultura"},
                               {"11", "Pecuária"},
                               {"12", "Extração vegetal"},
                               {"13", "Apicultura"},
                               {"14", "Avicultura"},
                               {"15", "Pesca"},
                               {"20", "Outra"},
                               {"99", "Outras atividades"}});
    r.SetCondicoesExploracao({{"1", "Proprietário"}, {"2", "Condômino"}, {"3", "Parceiro"}});
    r.SetTipoBensAR({{"01", "Terra nua"}, {"02", "Benfeitorias"}, {"03", "Máquinas"}});
}

} // namespace zirk::teste
