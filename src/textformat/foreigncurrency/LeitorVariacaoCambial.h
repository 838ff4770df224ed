#pragma once

#include "model/foreigncurrency/Especie.h"
#include "model/foreigncurrency/TransportesVariacaoCambial.h"
#include "model/foreigncurrency/VariacaoCambialMEstrangeira.h"
#include "model/foreigncurrency/VariacaoCambialMista.h"
#include "model/foreigncurrency/VariacaoCambialReais.h"
#include "textformat/kit/RegistrosPorCodigo.h"

#include <memory>
#include <vector>

namespace zirk {

// The foreign-currency items of records "70" to "78", read alike from the delivery file and from the
// foreign-currency program's export file, which carry the same layouts. Each item keeps the CPF and
// the number its records give; its parts are the records of the same contributor, origin and number,
// and of a part given twice the last record wins. The items of each kind are taken in the file's
// order or, when an order is given, in that order. Reading stores nothing.
class LeitorVariacaoCambial
{
public:
    template<class T> using Itens = std::vector<std::unique_ptr<T>>;

    // Where an item's result comes from, in "CD_ORIGEM".
    static constexpr int OrigemReais = 1;
    static constexpr int OrigemMoedaEstrangeira = 2;
    static constexpr int OrigemMista = 3;

    // Under an order, a file that names one item of a person twice (the same kind and number, so that
    // its parts could be either's; a cash item's go by its currency) is refused here with EInvalido
    // RegistrosPorCodigo::BemRepetido.
    explicit LeitorVariacaoCambial(DocumentoTXT &documento, const RegistrosPorCodigo::Ordem &ordem = nullptr);

    const RegistrosPorCodigo &Registros() const { return m_registros; }

    // One per "78".
    std::vector<TransportesVariacaoCambial> Transportes() const;
    // One per "71" of origin 1, with the identification of its "70" and its instalments "72".
    Itens<VariacaoCambialReais> Reais() const;
    // One per "73" of origin 2, with the identification of its "70" and its instalments "74".
    Itens<VariacaoCambialMEstrangeira> Estrangeiras() const;
    // One per "70" of origin 3, with its "71" and "73" (each part only when its record is there) and
    // its consolidated taxes "75".
    Itens<VariacaoCambialMista> Mistas() const;
    // One per "77", with every sale "76" of the same contributor and currency, the last of which names
    // its country.
    Itens<Especie> Especies() const;
    // EInvalido naming the record for the first "70" whose origin is none of the three.
    void VerificarOrigens() const;

private:
    // Items of several people may share a kind and a number, whose parts go by the person too; one
    // person's may not.
    static bool MesmaPessoa(const TRegistroTXT &a, const TRegistroTXT &b);

    RegistrosPorCodigo m_registros;
    std::vector<const TRegistroTXT *> m_reais, m_estrangeiras, m_mistas, m_especies;
};

} // namespace zirk
