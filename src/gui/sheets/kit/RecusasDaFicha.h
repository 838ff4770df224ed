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
    // A refusal told as the field was left by a field that shows its stored value again (a grid's cell,
    // typed again at once): it holds the sheet as the others do, until the person types into the field
    // again or the sheet is left for good.
    void MarcarNaSaida(QWidget &campo);
    void DesmarcarNaSaida(const QWidget *campo);
    void EsquecerNaSaida() { m_naSaida.clear(); }
    // The first field refused as it was left that a person can type into, else none.
    QWidget *CampoNaSaida() const { return Digitavel(m_naSaida); }
    // The first field still refused that a person can type into, else none.
    QWidget *Campo() const;

private:
    static void Incluir(std::vector<QPointer<QWidget>> &campos, QWidget &campo);
    static void Excluir(std::vector<QPointer<QWidget>> &campos, const QWidget *campo);
    static QWidget *Digitavel(const std::vector<QPointer<QWidget>> &campos);

    std::vector<QPointer<QWidget>> m_conferidos;
    std::vector<QPointer<QWidget>> m_campos;
    std::vector<QPointer<QWidget>> m_naSaida;
};

} // namespace zirk
