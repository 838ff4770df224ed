/*
 * Builds a section by chained calls and settles what prints in its place. Fixed lines and lists
 * share one sequence, so call order is print order. The choice of substitute is made at each call
 * of Impressa, from the lists' state at that moment.
 */
#include "printing/kit/Secao.h"

namespace zirk::relatorio {

Secao::Secao(std::string nome)
    : m_nome(std::move(nome))
{
}

Secao &Secao::Linhas(Banda banda)
{
    m_partes.emplace_back(std::move(banda));
    return *this;
}

Secao &Secao::ComLista(Lista lista)
{
    m_partes.emplace_back(std::move(lista));
    return *this;
}

Secao &Secao::Valores(std::shared_ptr<const FonteDados> fonte)
{
    m_valores = std::move(fonte);
    return *this;
}

Secao &Secao::Substituta(Secao substituta)
{
    // Copies of this section share the one substitute, which is const from here on.
    m_substituta = std::make_shared<const Secao>(std::move(substituta));
    return *this;
}

Secao &Secao::MantidaJunta()
{
    m_mantidaJunta = true;
    return *this;
}

Secao &Secao::SemMoldura()
{
    m_moldura = false;
    return *this;
}

// Finds hidden lists too, and gives null when none has the name. The pointer leads into m_partes,
// so adding a part may invalidate it.
Lista *Secao::ProcurarLista(const std::string &nome)
{
    for (Parte &parte : m_partes) {
        if (auto *lista = std::get_if<Lista>(&parte); lista && lista->Nome() == nome) {
            return lista;
        }
    }
    return nullptr;
}

const Secao &Secao::Impressa() const
{
    const Lista *lista = PrimeiraListaVisivel();
    // With a hidden empty list before a visible one of 3 records, the section itself prints.
    return m_substituta && lista && lista->Vazia() ? *m_substituta : *this;
}

const Lista *Secao::PrimeiraListaVisivel() const
{
    for (const Parte &parte : m_partes) {
        if (const auto *lista = std::get_if<Lista>(&parte); lista && lista->Visivel()) {
            return lista;
        }
    }
    return nullptr;
}

} // namespace zirk::relatorio
