#pragma once

#include <memory>

namespace zirk {

// A controller that only forwards: it holds the registry of one part of the declaration, and the
// facade calls that registry's operation of the same meaning through it. It adds no check, no
// conversion and no catching, so every failure of the registry reaches the caller unchanged. The
// registry lives as long as some controller or other registry holds it: one shared by two
// controllers is freed once, when the last of them goes.
template<class Cadastro> class Controlador
{
public:
    using TipoCadastro = Cadastro;

    explicit Controlador(std::shared_ptr<Cadastro> cadastro)
        : m_cadastro(std::move(cadastro))
    {
    }
    virtual ~Controlador() = default;

    Cadastro &operator*() const { return *m_cadastro; }
    Cadastro *operator->() const { return m_cadastro.get(); }

private:
    std::shared_ptr<Cadastro> m_cadastro;
};

} // namespace zirk
