#pragma once

#include "gui/sheets/foreigncurrency/VisorVariacaoCambial.h"
#include "model/foreigncurrency/Especie.h"

#include <QPointer>

#include <vector>

namespace zirk {

class CustoAlienacaoEspecie;
class TZirkNavigator;

// The sales of foreign cash: one item per currency and owner, with its totals and its alienation
// records, shown one at a time and browsed with the navigator of the group "Consulta".
class TfmVarCambialAlienacaoEspecie : public VisorVariacaoCambial<Especie>
{
public:
    static constexpr const char *Titulo = "Moeda Estrangeira - Espécie";

    explicit TfmVarCambialAlienacaoEspecie(const ContextoFicha &contexto);

    // The navigator of the item shown; null on the list.
    TZirkNavigator *Navegador() const;

protected:
    QString Descricao(const Especie &item) const override;
    std::vector<AbaVista> AbasDe(const Especie &item) override;
    QString NumeroNaLista(int numero) const override { return QStringLiteral("0%1").arg(numero); }
    void AoMostrarItem(int numero) override;

private:
    // The record's values on the first tab; none clears them.
    static std::vector<std::pair<QString, QString>> ValoresDoRegistro(const CustoAlienacaoEspecie *registro);
    void MostrarRegistro(std::size_t indice);

    // The records of the item shown, owned by the item.
    std::vector<const CustoAlienacaoEspecie *> m_registros;
    std::size_t m_atual = 0;
    // Made with the item's page, and gone with it.
    QPointer<TZirkNavigator> m_navegador;
};

} // namespace zirk
