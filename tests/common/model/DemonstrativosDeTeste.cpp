/*
 * Makes the mock answer each transport query with a fresh copy of transportesGanhosCapital, so
 * totals changed after construction are seen.
 */
#include "common/model/DemonstrativosDeTeste.h"

namespace zirk::teste {

DemonstrativosDeTeste::DemonstrativosDeTeste()
{
    ON_CALL(*repositorioGanhosCapital, RecuperarTransportes).WillByDefault([this](const IdDeclaracao &) {
        return std::make_unique<TransportesGanhoCapital>(transportesGanhosCapital);
    });
}

DemonstrativosDeTeste::~DemonstrativosDeTeste() = default;

} // namespace zirk::teste
