#pragma once

#include "gui/sheets/kit/FichaGradeBase.h"

#include <functional>
#include <memory>

namespace zirk {

// The facade's operations on the rows of a grid sheet: those of the door of the rows' registry (Da,
// IFachadaZirk::Lista), or calls of the sheet's own (the herds' set, the one shown).
template<class Iterador> struct OperacoesGrade
{
    std::function<std::shared_ptr<Iterador>(IFachadaZirk &, const IdDeclaracao &)> recuperar;
    std::function<void(IFachadaZirk &, const IdDeclaracao &)> salvar;

    template<class C> static OperacoesGrade Da()
    {
        return {[](IFachadaZirk &f, const IdDeclaracao &id) { return f.Lista<C>(id).Recuperar(); },
                [](IFachadaZirk &f, const IdDeclaracao &id) {
                    f.Lista<C>(id).Salvar();
                }};
    }
};

// A sheet whose data are the fixed rows of one family (the twelve months, the five species), shown in
// its grid. Every loading ends an editing under way, which belongs to the rows shown before, reads the
// rows and shows them; every cell typed is stored in its row at once, and the rows are written when
// the sheet is left. A sheet gives the rows' operations and describes its grid with MontarGrade.
template<class Iterador> class FichaGrade : public FichaGradeBase
{
public:
    FichaGrade(const ContextoFicha &contexto, OperacoesGrade<Iterador> operacoes, const char *nomeGrade,
               QWidget *pai = nullptr)
        : FichaGradeBase(contexto, nomeGrade, pai)
        , m_operacoes(std::move(operacoes))
    {
    }

    void Carregar(const IdDeclaracao &id) override
    {
        Grade().Concluir();
        AntesDeLer(id);
        m_id = id;
        Reler();
        MostrarLinhas();
        SetPrimeiroControle(Tabela());
    }

    void Salvar() override
    {
        Grade().Concluir();
        GravarLinhas();
    }

protected:
    // What a sheet does before the rows of `id` are read, while the rows shown until now are still
    // its own.
    virtual void AntesDeLer(const IdDeclaracao &) { }
    // Shows the rows just read; a sheet that computes lines or shows more than its grid does it here.
    virtual void MostrarLinhas() { Grade().Mostrar(); }
    // Takes the rows from the facade again, without showing them.
    void Reler() { m_linhas = m_operacoes.recuperar(Fachada(), m_id); }
    // Writes the rows as they stand, the cell being typed left as it is.
    void GravarLinhas()
    {
        if (m_linhas)
            m_operacoes.salvar(Fachada(), m_id);
    }

    // The rows shown; nullptr before the first loading.
    Iterador *Linhas() const { return m_linhas.get(); }
    const IdDeclaracao &Id() const { return m_id; }

private:
    OperacoesGrade<Iterador> m_operacoes;
    IdDeclaracao m_id;
    std::shared_ptr<Iterador> m_linhas;
};

} // namespace zirk
