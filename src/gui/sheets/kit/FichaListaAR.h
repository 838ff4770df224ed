#pragma once

#include "gui/sheets/kit/FichaLista.h"
#include "model/kit/Ordenacao.h"
#include "model/rural/AtividadeRural.h"

#include <QApplication>

#include <functional>
#include <memory>
#include <string>

namespace zirk {

// The operations of a family of the rural activity (registry C), each on the set (false Brasil, true
// Exterior) that `exterior` names at the moment of the call.
template<class T> struct OperacoesAR
{
    std::function<OperacoesLista<T>(std::function<bool()>)> ligar;

    template<class C> static OperacoesAR Da()
    {
        return {[](std::function<bool()> exterior) {
            return OperacoesLista<T>::Pela(
                [exterior](IFachadaZirk &f, const IdDeclaracao &id) { return f.Lista<C>(id, exterior()); });
        }};
    }
};

// A list sheet of the rural activity: one object serves the Brasil and the Exterior node, each with
// its own list in the store. Every loading takes the set of the node shown; leaving one set for the
// other first drops the untouched items of the set left and writes its list, so that nothing of
// one set is ever shown or saved in the other. A sheet says which items are untouched and how it
// changes with the set.
template<class T> class FichaListaAR : public FichaLista<T>
{
public:
    using Base = FichaLista<T>;

    // `titulo` is the sheet's title without the set, which every loading appends.
    FichaListaAR(const ContextoFicha &contexto, const OperacoesAR<T> &operacoes, std::string titulo,
                 DescricaoLista descricao, QWidget *pai = nullptr)
        : Base(contexto, operacoes.ligar([this] { return m_exterior; }), std::move(descricao), pai)
        , m_operacoes(operacoes.ligar([this] { return m_exterior; }))
        , m_titulo(std::move(titulo))
    {
    }

    void Carregar(const IdDeclaracao &id) override
    {
        // The field being edited hands its value to the item of the set it belongs to.
        if (this->isAncestorOf(QApplication::focusWidget()))
            this->setFocus();
        const bool exterior = this->GetLocal() == AtividadeRural::Exterior;
        if (m_carregada && exterior != m_exterior)
            FecharConjunto(id);
        m_exterior = exterior;
        m_carregada = true;
        this->SetNomeFicha(AtividadeRural::Ficha(m_titulo, Pais()));
        AjustarAoConjunto();
        if (DescartaAoCarregar() && DescartarIntocados(id))
            m_operacoes.salvar(this->Fachada(), id);
        Base::Carregar(id);
        // Each loading starts in the order of entry.
        if (this->Descricao().Ordenavel() && this->rbCodigo()->isChecked())
            this->rbNroitem()->click();
    }

    bool Exterior() const { return m_exterior; }
    const char *Pais() const { return AtividadeRural::Pais(m_exterior); }

protected:
    // An item with nothing typed in it.
    virtual bool Intocado(const T &item) const = 0;
    // Controls shown or placed by set.
    virtual void AjustarAoConjunto() { }
    // Whether loading drops the untouched items of the list first.
    virtual bool DescartaAoCarregar() const { return false; }

    // A new item belongs to the set of the sheet.
    void AoInserir(T &item) override { item.SetPais(Pais()); }

private:
    // The set left: its untouched items go and its whole list is written (the edits it holds too: the
    // activation on the other node cleared the modified mark), while the sheet still works on it.
    void FecharConjunto(const IdDeclaracao &id)
    {
        DescartarIntocados(id);
        m_operacoes.salvar(this->Fachada(), id);
    }

    // Returns whether it dropped any.
    bool DescartarIntocados(const IdDeclaracao &id)
    {
        auto lista = m_operacoes.recuperar(this->Fachada(), id, OrdemEntrada);
        bool descartou = false;
        for (int i = lista->Quantidade() - 1; i >= 0; --i) {
            T *item = lista->GetItem(i);
            if (Intocado(*item)) {
                m_operacoes.excluir(this->Fachada(), id, item);
                descartou = true;
            }
        }
        return descartou;
    }

    OperacoesLista<T> m_operacoes;
    std::string m_titulo;
    bool m_exterior = false;
    bool m_carregada = false;
};

} // namespace zirk
