#pragma once

#include "model/foreigncurrency/Especie.h"
#include "model/foreigncurrency/IRepositorioVariacaoCambial.h"
#include "model/foreigncurrency/VariacaoCambialMEstrangeira.h"
#include "model/foreigncurrency/VariacaoCambialMista.h"
#include "model/foreigncurrency/VariacaoCambialReais.h"
#include "model/kit/NaDeclaracao.h"

#include <memory>

namespace zirk {

// The registry of the foreign-currency demonstrative: each operation names a kind or a part of the
// repository's and adds nothing to it. The declaration reads the transport totals; the import of
// the exporting program's file clears, adds and saves.
class CadastroVariacaoCambial
{
public:
    explicit CadastroVariacaoCambial(std::shared_ptr<IRepositorioVariacaoCambial> repositorio);

    std::shared_ptr<IIteratorVariacaoCambial> RecuperarVariacoesCambiaisReais(const IdDeclaracao &id);
    std::shared_ptr<IIteratorVariacaoCambial>
    RecuperarVariacoesCambiaisMoedaEstrangeira(const IdDeclaracao &id);
    std::shared_ptr<IIteratorVariacaoCambial> RecuperarVariacoesCambiaisMistas(const IdDeclaracao &id);
    std::shared_ptr<IIteratorVariacaoCambial> RecuperarVariacoesCambiaisEspecie(const IdDeclaracao &id);

    void IncluirVariacaoCambialReais(const IdDeclaracao &id, const VariacaoCambialReais &item);
    void IncluirVariacaoCambialMoedaEstrangeira(const IdDeclaracao &id,
                                                const VariacaoCambialMEstrangeira &item);
    void IncluirVariacaoCambialMista(const IdDeclaracao &id, const VariacaoCambialMista &item);
    void IncluirVariacaoCambialEspecie(const IdDeclaracao &id, const Especie &item);

    bool PossuiVariacoesCambiais(const IdDeclaracao &id);
    bool PossuiVariacoesCambiaisDoContribuinte(const IdDeclaracao &id, const std::string &oitoPrimeiros);
    void ExcluirVariacoesCambiaisDoContribuinte(const IdDeclaracao &id, const std::string &oitoPrimeiros);
    void LimparVariacaoCambial(const IdDeclaracao &id);
    void SalvarVariacaoCambial(const IdDeclaracao &id);

    TransportesVariacaoCambial RecuperarTransportesVariacaoCambial(const IdDeclaracao &id);
    std::vector<TransportesVariacaoCambial> RecuperarItensTransporteVariacaoCambial(const IdDeclaracao &id);
    void IncluirTransporteVariacaoCambial(const IdDeclaracao &id,
                                          const TransportesVariacaoCambial &transporte);

private:
    std::shared_ptr<IRepositorioVariacaoCambial> m_repositorio;
};

// The foreign-currency demonstrative adds no issue to the declaration's pending list.
template<> struct NaDeclaracao<CadastroVariacaoCambial> : SemVerificacao
{
};

} // namespace zirk
