#pragma once

namespace zirk {

// Whether the imports a sheet offers by itself when it loads are taken. They are not while the main
// window shows the sheets again after an import: the user, who has just had the import before him,
// would be offered it again for ever. One per run of the program, among the services the composition
// root hands the main window.
class OfertasDeImportacao
{
public:
    bool Suspensas() const { return m_suspensas; }

    // While one lives, no sheet's offer is taken.
    class Suspensao
    {
    public:
        explicit Suspensao(OfertasDeImportacao &ofertas)
            : m_ofertas(ofertas)
            , m_anterior(ofertas.m_suspensas)
        {
            m_ofertas.m_suspensas = true;
        }
        ~Suspensao() { m_ofertas.m_suspensas = m_anterior; }
        Suspensao(const Suspensao &) = delete;
        Suspensao &operator=(const Suspensao &) = delete;

    private:
        OfertasDeImportacao &m_ofertas;
        bool m_anterior;
    };

private:
    bool m_suspensas = false;
};

} // namespace zirk
