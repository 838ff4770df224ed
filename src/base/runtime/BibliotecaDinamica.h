#pragma once

#include "base/runtime/Exception.h"

#include <string>

namespace zirk {

// A library that could not be opened, or that lacks a function asked of it. The message names the
// library and what is missing; `Motivo` is the system loader's own reason, for a caller that words
// the failure its own way.
class EBibliotecaDinamica : public Exception
{
public:
    EBibliotecaDinamica(std::string mensagem, std::string motivo)
        : Exception(std::move(mensagem))
        , m_motivo(std::move(motivo))
    {
    }
    const std::string &Motivo() const noexcept { return m_motivo; }

private:
    std::string m_motivo;
};

// A library the program opens by itself, with the system's loader, and the functions looked up in it:
// the one place that calls the loader, so that every such library fails with the same messages and
// is found the same way. The object is the loaded library: whoever opens it holds it, and the library
// is closed with the object unless it is opened to stay with the program.
class BibliotecaDinamica
{
public:
    // Closed when the object goes, or kept loaded until the program ends: a library whose objects or
    // settings outlive the call that used them (the printing module hands out an object of its own)
    // stays.
    enum class Permanencia { ComOObjeto, ComOPrograma };

    // The file at `caminho`, which must name its folder: a bare name would send the loader to the
    // search path, where another file of that name could be found. Raises EBibliotecaDinamica.
    static BibliotecaDinamica Abrir(const std::string &caminho, Permanencia permanencia);
    // Looked for by its bare name as a library the program links is: through the program's run path,
    // which the loader searches only for a call from the program's own code, then the system's
    // folders. Raises EBibliotecaDinamica.
    static BibliotecaDinamica AbrirPeloNome(const std::string &nome, Permanencia permanencia);

    BibliotecaDinamica(BibliotecaDinamica &&outra) noexcept;
    BibliotecaDinamica &operator=(BibliotecaDinamica &&outra) noexcept;
    BibliotecaDinamica(const BibliotecaDinamica &) = delete;
    BibliotecaDinamica &operator=(const BibliotecaDinamica &) = delete;
    ~BibliotecaDinamica();

    // The function of that name, as the type the caller declares it with. Raises EBibliotecaDinamica
    // when the library has none.
    template<class Funcao> Funcao Exigir(const char *nome) const
    {
        return reinterpret_cast<Funcao>(Endereco(nome, true));
    }
    // The same, or nullptr when the library does not offer it (a function only some versions have).
    template<class Funcao> Funcao Procurar(const char *nome) const
    {
        return reinterpret_cast<Funcao>(Endereco(nome, false));
    }

    // The name or path it was opened by, as its messages name it.
    const std::string &Nome() const { return m_nome; }

private:
    BibliotecaDinamica(void *biblioteca, std::string nome, Permanencia permanencia);
    void *Endereco(const char *nome, bool exigida) const;
    void Fechar() noexcept;

    void *m_biblioteca;
    std::string m_nome;
    Permanencia m_permanencia;
};

} // namespace zirk
