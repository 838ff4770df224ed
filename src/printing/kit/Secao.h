#pragma once

#include "printing/kit/FonteDados.h"
#include "printing/kit/Linha.h"
#include "printing/kit/Lista.h"

#include <memory>
#include <string>
#include <variant>
#include <vector>

namespace zirk::relatorio {

// A section of a report: fixed lines and lists stacked in the order they were added, drawn in a box.
// A hidden section takes no room, so the sections after it move up. A section with a substitute
// prints the substitute in its place when its first visible list has no record.
class Secao
{
public:
    using Parte = std::variant<Banda, Lista>;

    explicit Secao(std::string nome);

    // Fixed lines; their fields are read from the section's values (record 0).
    Secao &Linhas(Banda banda);
    Secao &ComLista(Lista lista);
    Secao &Valores(std::shared_ptr<const FonteDados> fonte);
    Secao &Substituta(Secao substituta);
    // The whole section on one page: it starts a new page rather than break, unless it is taller than
    // a page.
    Secao &MantidaJunta();
    Secao &SemMoldura();

    const std::string &Nome() const { return m_nome; }
    void Mostrar(bool visivel) { m_visivel = visivel; }
    bool Visivel() const { return m_visivel; }
    Lista *ProcurarLista(const std::string &nome);

    // The section that prints: itself, or its substitute when its list is empty.
    const Secao &Impressa() const;

    const std::vector<Parte> &Partes() const { return m_partes; }
    const FonteDados *GetValores() const { return m_valores.get(); }
    bool GetMantidaJunta() const { return m_mantidaJunta; }
    bool GetMoldura() const { return m_moldura; }

private:
    const Lista *PrimeiraListaVisivel() const;

    std::string m_nome;
    std::vector<Parte> m_partes;
    std::shared_ptr<const FonteDados> m_valores;
    std::shared_ptr<const Secao> m_substituta;
    bool m_visivel = true;
    bool m_mantidaJunta = false;
    bool m_moldura = true;
};

} // namespace zirk::relatorio
