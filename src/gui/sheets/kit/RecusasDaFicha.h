#pragma once

#include <QPointer>
#include <QWidget>

#include <vector>

namespace zirk {

// The fields of a sheet (or of a dialog) whose value stands refused: told once, never stored, the field
// still showing it to be corrected. Every binding of the sheet's fields marks its refusals here, so that
// the sheet, left for another, knows it must stay; and names here each field whose leaving it checks.
class RecusasDaFicha
{
public:
    // A field whose value is checked as it is left.
    void Conferir(QWidget &campo) { m_conferidos.emplace_back(&campo); }
    const std::vector<QPointer<QWidget>> &Conferidos() const { return m_conferidos; }

    void Marcar(QWidget &campo);
    void Desmarcar(const QWidget *campo);
    // The first field still refused that a person can type into, else none.
    QWidget *Campo() const;

private:
    std::vector<QPointer<QWidget>> m_conferidos;
    std::vector<QPointer<QWidget>> m_campos;
};

} // namespace zirk
