#pragma once

#include "gui/sheets/kit/LigacaoCampos.h"
#include "gui/sheets/kit/TFrameGenerico.h"

#include <QAbstractButton>
#include <QGridLayout>
#include <QLineEdit>
#include <QVBoxLayout>

#include <functional>

namespace zirk {

// The facade's operations on a record of which the declaration has one: those of the door of its
// registry (Da, IFachadaZirk::Registro), or any two calls of the facade.
template<class T> struct OperacoesRegistro
{
    std::function<T *(IFachadaZirk &, const IdDeclaracao &)> recuperar;
    std::function<void(IFachadaZirk &, const IdDeclaracao &)> salvar;

    template<class C> static OperacoesRegistro Da()
    {
        return {[](IFachadaZirk &f, const IdDeclaracao &id) { return f.Registro<C>(id).Recuperar(); },
                [](IFachadaZirk &f, const IdDeclaracao &id) {
                    f.Registro<C>(id).Salvar();
                }};
    }
};

// A sheet that shows the one record of its kind: the record comes from the facade on loading, each
// edit reaches it at once and marks the sheet, and the record is written when the sheet is left. A
// sheet gives the record's operations, binds its fields in `campos` and lays them out in Detalhe.
template<class T> class FichaRegistro : public TFrameGenerico
{
public:
    FichaRegistro(const ContextoFicha &contexto, OperacoesRegistro<T> operacoes, QWidget *pai = nullptr)
        : TFrameGenerico(contexto, pai)
        , campos([this] { return m_registro; }, [this] { SetModificado(true); }, Mensagens(), Recusas())
        , m_operacoes(operacoes)
        , m_detalhe(new QGridLayout)
    {
        auto *layout = new QVBoxLayout(this);
        layout->addLayout(m_detalhe);
        layout->addStretch();
    }

    void Carregar(const IdDeclaracao &id) override
    {
        m_id = id;
        PreencherCaixas();
        m_registro = m_operacoes.recuperar(Fachada(), id);
        if (m_registro)
            campos.Mostrar(*m_registro);
    }

    void CarregarPendencia(const IdDeclaracao &id, const Pendencia &pendencia) override
    {
        Carregar(id);
        FocarCampoPendente(pendencia, campos.CamposPendentes());
    }

    void Salvar() override
    {
        m_operacoes.salvar(Fachada(), m_id);
        SetModificado(false);
    }

    T *Registro() const { return m_registro; }
    QWidget *ControleDe(const std::string &rotulo) const { return campos.ControleDe(rotulo); }

protected:
    virtual void PreencherCaixas() { }
    QGridLayout *Detalhe() const { return m_detalhe; }
    // Takes the record from the facade again, without showing it: after the store has had another
    // declaration open, the record read before is gone.
    void Reler() { m_registro = m_operacoes.recuperar(Fachada(), m_id); }
    const IdDeclaracao &Id() const { return m_id; }

    // Ties a button to the dialog that itemises the list behind one of the money fields (`Quadro::Ligar`,
    // TfmAuxiliarRendimentosTribExclusiva's): pressed, the dialog reads the declaration loaded then and
    // shows its boxes through the sheet's, and the value carried back is checked as leaving the field is.
    template<class Quadro>
    void LigarQuadro(QAbstractButton *botao, TCurrencyEdit *campo, std::string lista,
                     QLineEdit *descricao = nullptr)
    {
        Quadro::Ligar(
            botao, campo, std::move(lista), [this]() -> IFachadaZirk & { return Fachada(); },
            [this] { return m_id; }, Mensagens(), [this, campo] { campos.Conferir(campo); }, descricao);
    }

    LigacaoCampos<T> campos;

private:
    OperacoesRegistro<T> m_operacoes;
    IdDeclaracao m_id;
    T *m_registro = nullptr;
    QGridLayout *m_detalhe;
};

} // namespace zirk
