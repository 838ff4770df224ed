/*
 * Reads from the trees of both models how each sheet class is made, then serves requests for
 * sheets from that table. Criar hands back a live sheet or has Fabricar build one, and Fabricar
 * prefers a creator put in by Registrar over the table. The map of instances holds weak pointers,
 * so the callers decide how long a shared sheet lives.
 */
#include "gui/mainwindow/CatalogoFichas.h"

#include <stdexcept>

namespace zirk {

CatalogoFichas::CatalogoFichas()
{
    for (const bool completa : {true, false})
        for (const NoArvore &no : ArvoreFichas::Nos(completa)) {
            if (no.Grupo())
                continue;
            // emplace leaves an existing entry alone, so the first node met sets how the class is
            // made and later nodes are compared with it.
            const auto [fabrica, nova] = m_fabricas.emplace(*no.classe, no.fabrica);
            if (!nova && !(fabrica->second == no.fabrica))
                throw std::logic_error("Ficha registrada de dois modos: " + no.texto);
        }
}

// A live shared sheet is not replaced: Criar goes on returning it until its last holder lets go.
void CatalogoFichas::Registrar(ClasseFicha classe, Criador criador)
{
    if (criador)
        m_substitutas[classe] = std::move(criador);
    else
        m_substitutas.erase(classe);
}

const FabricaFicha &CatalogoFichas::FabricaDe(ClasseFicha classe) const
{
    const auto fabrica = m_fabricas.find(classe);
    if (fabrica == m_fabricas.end())
        throw std::logic_error("Ficha desconhecida");
    return fabrica->second;
}

// The registry is asked even for a class with a substitute, so Criar throws for a class that no
// node names.
bool CatalogoFichas::InstanciaUnica(ClasseFicha classe) const
{
    return !FabricaDe(classe).porArvore;
}

std::shared_ptr<TFrameGenerico> CatalogoFichas::Criar(ClasseFicha classe, const std::string &titulo,
                                                      const ContextoFicha &contexto)
{
    if (!InstanciaUnica(classe))
        return Fabricar(classe, titulo, contexto);
    std::weak_ptr<TFrameGenerico> &instancia = m_instancias[classe];
    if (auto viva = instancia.lock())
        return viva;
    // The weak pointer is set after the making, so a creator that throws leaves it empty and the
    // next request tries again.
    auto nova = Fabricar(classe, titulo, contexto);
    instancia = nova;
    return nova;
}

std::shared_ptr<TFrameGenerico> CatalogoFichas::Fabricar(ClasseFicha classe, const std::string &titulo,
                                                         const ContextoFicha &contexto) const
{
    auto substituta = m_substitutas.find(classe);
    auto ficha = substituta != m_substitutas.end() ? substituta->second(contexto)
                                                   : FabricaDe(classe).fazer(contexto, m_partilha);
    // The creator must return a sheet, as its title is set without a test for null.
    ficha->SetNomeFicha(titulo);
    return ficha;
}

} // namespace zirk
