#pragma once

#include "model/declaration/IRepositorioRendIsentosNaoTributaveis.h"
#include "model/declaration/RendIsentosNaoTributaveis.h"
#include "model/kit/NaDeclaracao.h"

#include <memory>

namespace zirk {

class CadastroResultadoAR;
class CadastroGanhosCapital;
class CadastroVariacaoCambial;
class CadastroRendLucrosDividendos;

// The exempt and non-taxable incomes: the record the declarant types, and the lines carried over from
// the rural result, the capital-gains and foreign-currency demonstratives and the profits and
// dividends, worked out afresh on every call from their registries.
class CadastroRendIsentosNaoTributaveis : public CadastroRegistro<RendIsentosNaoTributaveis>
{
public:
    CadastroRendIsentosNaoTributaveis(std::shared_ptr<IRepositorioRendIsentosNaoTributaveis> repositorio,
                                      std::shared_ptr<CadastroResultadoAR> resultadoAR,
                                      std::shared_ptr<CadastroGanhosCapital> ganhosCapital,
                                      std::shared_ptr<CadastroVariacaoCambial> variacaoCambial,
                                      std::shared_ptr<CadastroRendLucrosDividendos> lucrosDividendos);

    // The exempt part of the rural results of Brasil and Exterior.
    double CalcularIsentoRural(const IdDeclaracao &id);
    double ObterTransportePequeno(const IdDeclaracao &id);
    double ObterTransporteUnico(const IdDeclaracao &id);
    double ObterTransporteOutros(const IdDeclaracao &id);
    double ObterTransporteMoeda(const IdDeclaracao &id);
    // The reduction the delivery file carries: other real estate and foreign currency.
    double ObterTransporteReducao(const IdDeclaracao &id);
    double CalcularAvisoTotalTransportado(const IdDeclaracao &id);
    // Line 04: the capital-gain exemptions, informed and transported.
    double CalcularAvisoTotalTransporte(const IdDeclaracao &id);
    // The profits and dividends lines of the dependants.
    double CalcularLucrosDividendosDependentes(const IdDeclaracao &id);
    double CalcularTotal(const IdDeclaracao &id);
    // The total less what the dependants received; never below 0.
    double CalcularTotalTitular(const IdDeclaracao &id);

private:
    std::shared_ptr<CadastroResultadoAR> m_resultadoAR;
    std::shared_ptr<CadastroGanhosCapital> m_ganhosCapital;
    std::shared_ptr<CadastroVariacaoCambial> m_variacaoCambial;
    std::shared_ptr<CadastroRendLucrosDividendos> m_lucrosDividendos;
};

// The exempt incomes of the complete model.
template<>
struct NaDeclaracao<CadastroRendIsentosNaoTributaveis>
    : VerificadaNaFicha<Modelos::Completa, EtapaVerificacao::Rendimentos, RendIsentosNaoTributaveis::Ficha>
{
};

} // namespace zirk
