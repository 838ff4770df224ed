#pragma once

#include "base/files/GravacaoSegura.h"

#include <memory>
#include <string>
#include <utility>

namespace zirk::teste {

// A disk whose failures a test switches while it runs: the objects under test are handed Disco()
// once, and Simular then changes which steps fail from that moment on (none with nullptr). Every
// disk it gave shares the switch, so the switch is no part of this object's own state.
class DiscoSimulado
{
public:
    GravacaoSegura Disco() const
    {
        return GravacaoSegura(
            [simulador = m_simulador](const std::string &caminho, GravacaoSegura::Etapa etapa) {
                return *simulador && (*simulador)(caminho, etapa);
            });
    }

    void Simular(GravacaoSegura::SimuladorFalha simulador) const { *m_simulador = std::move(simulador); }

private:
    std::shared_ptr<GravacaoSegura::SimuladorFalha> m_simulador
        = std::make_shared<GravacaoSegura::SimuladorFalha>();
};

} // namespace zirk::teste
