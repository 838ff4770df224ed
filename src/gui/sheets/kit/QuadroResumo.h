#pragma once

#include "base/text/NumeroTexto.h"
#include "gui/controls/NovosControles.h"

#include <QGridLayout>
#include <QLabel>
#include <QWidget>

#include <functional>
#include <utility>
#include <vector>

namespace zirk {

// Rows of values that are only shown: headings, and captions with the value beside them in a sunken
// label named for the tests, each value read from a values object of type V (a summary record) by its
// reading. The rows stand in the order they are added; Mostrar writes every value as money text.
template<class V> class QuadroResumo : public QWidget
{
public:
    using Leitura = std::function<double(const V &)>;

    explicit QuadroResumo(QWidget *pai = nullptr)
        : QWidget(pai)
        , m_grade(new QGridLayout(this))
    {
        m_grade->setContentsMargins(0, 0, 0, 0);
        m_grade->setColumnStretch(0, 1);
    }

    void Titulo(const QString &texto)
    {
        auto *titulo = new QLabel("<b>" + texto.toHtmlEscaped() + "</b>");
        m_grade->addWidget(titulo, m_linhas++, 0, 1, 2);
    }

    TBevelLabel *Valor(const char *nome, const QString &legenda, Leitura ler)
    {
        auto *rotulo = new QLabel(legenda);
        rotulo->setWordWrap(true);
        auto *valor = NovosControles::Valor(nome);
        m_grade->addWidget(rotulo, m_linhas, 0);
        m_grade->addWidget(valor, m_linhas++, 1);
        m_valores.emplace_back(valor, std::move(ler));
        return valor;
    }

    void Mostrar(const V &valores) const
    {
        for (const auto &[rotulo, ler] : m_valores)
            rotulo->SetTexto(NumeroTexto::FormatarNumero(ler(valores), 2));
    }

private:
    QGridLayout *m_grade;
    int m_linhas = 0;
    std::vector<std::pair<TBevelLabel *, Leitura>> m_valores;
};

} // namespace zirk
