#pragma once

#include "model/common/IdDeclaracao.h"
#include "model/common/Pendencia.h"

#include <string>

namespace zirk {

// The sheet of exempt and non-taxable incomes of a declaration: what the declarant types. The lines
// carried over from the rural result, the capital-gains and the foreign-currency demonstratives and
// the profits and dividends, and the totals that add them, are its registry's
// (CadastroRendIsentosNaoTributaveis).
class RendIsentosNaoTributaveis
{
public:
    static constexpr const char *Ficha = "Rendimentos Isentos e Não-tributáveis";
    // Line 6: the exempt part of the pensions of a declarant aged 65 or more.
    static constexpr double LimiteAposentadoria = 16249.44;
    static constexpr size_t TamanhoDescricao = 60;

    explicit RendIsentosNaoTributaveis(IdDeclaracao id)
        : m_id(std::move(id))
    {
    }

    const IdDeclaracao &GetIdDeclaracao() const { return m_id; }

    // Every amount but the dependants' is kept cut to cents, as the sheet shows it.
    const std::string &GetIsentoDescricao() const { return m_isentoDescricao; }
    void SetIsentoDescricao(const std::string &valor);
    double GetIsentoLucros() const { return m_isentoLucros; }
    void SetIsentoLucros(double valor);
    double GetIsentoIndenizacao() const { return m_isentoIndenizacao; }
    void SetIsentoIndenizacao(double valor);
    double GetIsentoPeculio() const { return m_isentoPeculio; }
    void SetIsentoPeculio(double valor);
    // A value above the limit is kept as well: the check reports it.
    double GetIsentoAposentadoria() const { return m_isentoAposentadoria; }
    void SetIsentoAposentadoria(double valor);
    double GetIsentoPoupanca() const { return m_isentoPoupanca; }
    void SetIsentoPoupanca(double valor);
    double GetIsentoPensao() const { return m_isentoPensao; }
    void SetIsentoPensao(double valor);
    double GetIsentoPatrimonio() const { return m_isentoPatrimonio; }
    void SetIsentoPatrimonio(double valor);
    double GetIsentoOutros() const { return m_isentoOutros; }
    void SetIsentoOutros(double valor);
    double GetIsentoBolsa() const { return m_isentoBolsa; }
    void SetIsentoBolsa(double valor);
    double GetIsentoSocio() const { return m_isentoSocio; }
    void SetIsentoSocio(double valor);
    // The capital-gain exemptions the declarant informs beside the transported ones.
    double GetAvisoUnico() const { return m_avisoUnico; }
    void SetAvisoUnico(double valor);
    double GetAvisoMoeda() const { return m_avisoMoeda; }
    void SetAvisoMoeda(double valor);
    double GetAvisoPequeno() const { return m_avisoPequeno; }
    void SetAvisoPequeno(double valor);
    double GetAvisoOutros() const { return m_avisoOutros; }
    void SetAvisoOutros(double valor);
    // Kept as given.
    double GetRendDependentes() const { return m_rendDependentes; }
    void SetRendDependentes(double valor) { m_rendDependentes = valor; }

    // The capital-gain exemptions the declarant typed.
    double CalcularAvisoTotalInformado() const;
    double ObterTotalDependentes() const { return m_rendDependentes; }

    void Validar(ListaPendencias &pendencias) const;

private:
    IdDeclaracao m_id;
    std::string m_isentoDescricao;
    double m_isentoLucros = 0;
    double m_isentoIndenizacao = 0;
    double m_isentoPeculio = 0;
    double m_isentoAposentadoria = 0;
    double m_isentoPoupanca = 0;
    double m_isentoPensao = 0;
    double m_isentoPatrimonio = 0;
    double m_isentoOutros = 0;
    double m_isentoBolsa = 0;
    double m_isentoSocio = 0;
    double m_avisoUnico = 0;
    double m_avisoMoeda = 0;
    double m_avisoPequeno = 0;
    double m_avisoOutros = 0;
    double m_rendDependentes = 0;
};

} // namespace zirk
