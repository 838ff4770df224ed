#pragma once

#include "model/declaration/IRepositorioContribuinte.h"

namespace zirk::teste {

// A single-record repository kept in memory: the same record for every declaration key.
template<class Interface, class T> class RegistroMemoria : public Interface
{
public:
    T *Recuperar(const IdDeclaracao &) override { return &registro; }
    void Salvar(const IdDeclaracao &) override { ++salvamentos; }
    bool PodeAbrirDeclaracao(const IdDeclaracao &) override { return podeAbrir; }
    T registro;
    int salvamentos = 0;
    bool podeAbrir = true;
};

class ContribuinteMemoria : public RegistroMemoria<IRepositorioContribuinte, Contribuinte>
{
public:
    void SetIgnorarErroChecksum(bool) override { }
    bool GetIgnorarErroChecksum() const override { return false; }
};

} // namespace zirk::teste
