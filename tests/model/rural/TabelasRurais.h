#pragma once

#include "common/model/TabelasDeTeste.h"

namespace zirk::teste {

// The test tables with the rows the rural records look up: activities, conditions of exploration and
// kinds of asset (the countries come with the test tables).
class TabelasRurais : public TabelasDeTeste
{
public:
    TabelasRurais()
    {
        auto &r = **this;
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
};

} // namespace zirk::teste
