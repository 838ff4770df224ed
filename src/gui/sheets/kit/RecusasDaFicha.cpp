#include "gui/sheets/kit/RecusasDaFicha.h"

#include <algorithm>

namespace zirk {

void RecusasDaFicha::Marcar(QWidget &campo)
{
    Incluir(m_campos, campo);
}

void RecusasDaFicha::Desmarcar(const QWidget *campo)
{
    Excluir(m_campos, campo);
}

void RecusasDaFicha::MarcarNaSaida(QWidget &campo)
{
    Incluir(m_naSaida, campo);
}

void RecusasDaFicha::DesmarcarNaSaida(const QWidget *campo)
{
    Excluir(m_naSaida, campo);
}

QWidget *RecusasDaFicha::Campo() const
{
    if (QWidget *campo = Digitavel(m_campos))
        return campo;
    return CampoNaSaida();
}

void RecusasDaFicha::Incluir(std::vector<QPointer<QWidget>> &campos, QWidget &campo)
{
    if (std::find(campos.begin(), campos.end(), &campo) == campos.end())
        campos.emplace_back(&campo);
}

void RecusasDaFicha::Excluir(std::vector<QPointer<QWidget>> &campos, const QWidget *campo)
{
    std::erase_if(campos, [campo](const QPointer<QWidget> &marcado) { return !marcado || marcado == campo; });
}

QWidget *RecusasDaFicha::Digitavel(const std::vector<QPointer<QWidget>> &campos)
{
    for (const QPointer<QWidget> &campo : campos)
        if (campo && campo->isVisible() && campo->isEnabled())
            return campo;
    return nullptr;
}

} // namespace zirk
