#pragma once

#include "gui/TFrameGenerico.h"
#include "gui/sheets/kit/QuadroResumo.h"

#include <QLabel>
#include <QVBoxLayout>

#include <functional>

namespace zirk {

// A sheet that only shows values: the values object V is computed anew through the facade at every
// loading and shown in the rows of `quadro`, which the sheet adds in its constructor. Nothing is
// typed, so nothing is saved.
template<class V> class FichaResumo : public TFrameGenerico
{
public:
    using Calculo = std::function<V(IFachadaZirk &, const IdDeclaracao &)>;

    FichaResumo(const ContextoFicha &contexto, Calculo calcular, const QString &texto = {},
                QWidget *pai = nullptr)
        : TFrameGenerico(contexto, pai)
        , quadro(new QuadroResumo<V>)
        , m_calcular(std::move(calcular))
    {
        auto *layout = new QVBoxLayout(this);
        if (!texto.isEmpty()) {
            auto *topo = new QLabel(texto);
            topo->setWordWrap(true);
            layout->addWidget(topo);
        }
        layout->addWidget(quadro);
        layout->addStretch();
    }

    void Carregar(const IdDeclaracao &id) override
    {
        SetModificado(false);
        quadro->Mostrar(m_calcular(Fachada(), id));
    }

    void Salvar() override { SetModificado(false); }

protected:
    // A summary record filled by the computation of its kind of the facade's registry Classe.
    template<class Classe, class Registro> static Calculo Calcular(void (Classe::*calcular)(Registro &))
    {
        return [calcular](IFachadaZirk &fachada, const IdDeclaracao &id) {
            Registro registro(id);
            (fachada.Cadastro<Classe>().*calcular)(registro);
            return registro;
        };
    }

    QuadroResumo<V> *quadro;

private:
    Calculo m_calcular;
};

} // namespace zirk
